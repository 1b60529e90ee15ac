#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

#include "common/expanded_tile_controller.h"

namespace kinora::qt {

/// `ExpandedTileController` in QML: whether one card is open. Made on its own in QML it owns its
/// state; an `ExpandedTileListModel` hands out ones that show the list's cards.
class ExpandedTileControllerModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ExpandedTileController)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)

public:
    explicit ExpandedTileControllerModel(QObject* parent = nullptr);
    ExpandedTileControllerModel(ExpandedTileController& shown, QObject* parent);
    ~ExpandedTileControllerModel() override;

    bool expanded() const { return controller_->expanded(); }
    void setExpanded(bool expanded) { controller_->setExpanded(expanded); }
    Q_INVOKABLE void toggle() { controller_->toggle(); }
    Q_INVOKABLE void collapse() { controller_->collapse(); }

signals:
    /// Emitted on every change request, also when the state stays the same.
    void expandedChanged();

private:
    std::unique_ptr<ExpandedTileController> owned_;
    ExpandedTileController* controller_;
    std::size_t listener_;
};

/// The cards of an `ExpandedTileList`: one controller per card, created when the count is set,
/// and at most `maxOpen` cards open.
class ExpandedTileListModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int maxOpen READ maxOpen WRITE setMaxOpen NOTIFY maxOpenChanged)
    Q_PROPERTY(QList<int> openCards READ openCards NOTIFY openCardsChanged)

public:
    explicit ExpandedTileListModel(QObject* parent = nullptr);
    ~ExpandedTileListModel() override;

    int count() const { return count_; }
    void setCount(int count);
    int maxOpen() const { return maxOpen_; }
    void setMaxOpen(int maxOpen);
    QList<int> openCards() const;

    Q_INVOKABLE kinora::qt::ExpandedTileControllerModel* controllerAt(int index) const;
    /// Card `index` has just been toggled by its header.
    Q_INVOKABLE void cardToggled(int index);

signals:
    void countChanged();
    void maxOpenChanged();
    void openCardsChanged();

private:
    void rebuild();

    int count_ = 0;
    int maxOpen_ = 1;
    std::unique_ptr<ExpandedTileGroup> group_;
    std::vector<ExpandedTileControllerModel*> controllers_;
};

}  // namespace kinora::qt
