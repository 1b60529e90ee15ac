#pragma once

#include <QObject>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <string>

#include "core/record/record.h"
#include "platform/qt/record_list_model.h"

namespace kinora::qt {

/// One element of a CustomExpansionPanelList as its delegate reads it.
struct ExpansionPanelRow {
    bool isGap = false;
    /// The panel drawn, or the one the gap stands next to.
    int panelIndex = 0;
    /// The value of the element's key: panel i is 2i, the gaps 2i - 1 and 2i + 1. Rows are
    /// matched by it.
    int slot = 0;
    /// The element's salted key as text.
    std::string key{};

    KINORA_RECORD(ExpansionPanelRow, (isGap, "is_gap"), (panelIndex, "panel_index"), (slot, "slot"), (key, "key"))
};

/// The elements of a CustomExpansionPanelList for the flags in `expanded`: its panels and the
/// gaps around the open ones. Rows are keyed (the salt is this model), so when the flags change
/// only gaps that appear or go are inserted or removed, and the panels' views stay and animate
/// their change instead of being made anew.
class ExpansionPanelLayoutModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<bool> expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)
    Q_PROPERTY(kinora::qt::RecordListModelBase* elements READ elements CONSTANT)

public:
    explicit ExpansionPanelLayoutModel(QObject* parent = nullptr);

    QList<bool> expanded() const { return expanded_; }
    void setExpanded(const QList<bool>& expanded);
    RecordListModelBase* elements() { return &elements_; }

signals:
    void expandedChanged();

private:
    QList<bool> expanded_;
    RecordListModel<ExpansionPanelRow> elements_;
};

}  // namespace kinora::qt
