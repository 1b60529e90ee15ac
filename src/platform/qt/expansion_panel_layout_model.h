#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <vector>

#include "features/assessments/presentation/expansion/expansion_panel_layout.h"

namespace kinora::qt {

/// The elements of a CustomExpansionPanelList as a list model: its panels and the gaps around the
/// open ones, for the flags in `expanded`. Rows are keyed (the salt is this model): when the flags
/// change, only gaps that appear or go are inserted or removed, so the panels' views stay and
/// animate their change instead of being made anew.
///
/// Roles: `isGap`, `panelIndex` (the panel drawn, or the one the gap stands next to) and `key`,
/// the element's key as text.
class ExpansionPanelLayoutModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)

public:
    enum Role { IsGapRole = Qt::UserRole + 1, PanelIndexRole, KeyRole };

    explicit ExpansionPanelLayoutModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    QVariantList expanded() const { return expanded_; }
    void setExpanded(const QVariantList& expanded);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void expandedChanged();

private:
    using Element = ExpansionPanelElement<std::uintptr_t>;

    QVariantList expanded_;
    std::vector<Element> elements_;
};

}  // namespace kinora::qt
