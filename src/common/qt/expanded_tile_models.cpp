/*
 * Shows to QML which cards are open: the list model builds one group of controllers and wraps each
 * in a controller model that turns its notifications into a signal. A new count or limit replaces
 * the whole group, so pointers handed out earlier by `controllerAt` die with it. `cardToggled`
 * passes a toggle on to the group.
 */
#include "common/qt/expanded_tile_models.h"

namespace kinora::qt {

// The listener is added last because members are initialised in the order they are declared, and
// `listener_` needs `controller_`, which needs `owned_`.
ExpandedTileControllerModel::ExpandedTileControllerModel(QObject* parent)
    : QObject(parent),
      owned_(std::make_unique<ExpandedTileController>()),
      controller_(owned_.get()),
      listener_(controller_->addListener([this] { emit expandedChanged(); })) {}

// `owned_` stays null here; `shown` must outlive this model, whose destructor still calls it.
ExpandedTileControllerModel::ExpandedTileControllerModel(ExpandedTileController& shown, QObject* parent)
    : QObject(parent),
      controller_(&shown),
      listener_(controller_->addListener([this] { emit expandedChanged(); })) {}

ExpandedTileControllerModel::~ExpandedTileControllerModel() { controller_->removeListener(listener_); }

ExpandedTileListModel::ExpandedTileListModel(QObject* parent) : QObject(parent) { rebuild(); }

ExpandedTileListModel::~ExpandedTileListModel() {
    // The controller models listen to the group's controllers: they go first.
    for (ExpandedTileControllerModel* controller : controllers_) {
        // Left to ~QObject as children, they would be deleted only after `group_` is gone.
        delete controller;
    }
}

void ExpandedTileListModel::setCount(int count) {
    count = qMax(0, count);
    if (count == count_) {
        return;
    }
    count_ = count;
    // Done before the signals, so a handler that reads `openCards` or `controllerAt` sees the new
    // group.
    rebuild();
    emit countChanged();
    emit openCardsChanged();
}

void ExpandedTileListModel::setMaxOpen(int maxOpen) {
    maxOpen = qMax(1, maxOpen);
    if (maxOpen == maxOpen_) {
        return;
    }
    maxOpen_ = maxOpen;
    rebuild();
    emit maxOpenChanged();
    emit openCardsChanged();
}

QList<int> ExpandedTileListModel::openCards() const {
    QList<int> open;
    for (std::size_t index : group_->openCards()) {
        open.push_back(static_cast<int>(index));
    }
    return open;
}

ExpandedTileControllerModel* ExpandedTileListModel::controllerAt(int index) const {
    if (index < 0 || index >= count_) {
        return nullptr;
    }
    return controllers_[static_cast<std::size_t>(index)];
}

void ExpandedTileListModel::cardToggled(int index) {
    if (index < 0 || index >= count_) {
        return;
    }
    group_->cardToggled(static_cast<std::size_t>(index));
    emit openCardsChanged();
}

void ExpandedTileListModel::rebuild() {
    for (ExpandedTileControllerModel* controller : controllers_) {
        delete controller;
    }
    controllers_.clear();
    group_ = std::make_unique<ExpandedTileGroup>(static_cast<std::size_t>(count_),
                                                 static_cast<std::size_t>(maxOpen_));
    for (int i = 0; i < count_; ++i) {
        controllers_.push_back(
            new ExpandedTileControllerModel(group_->controller(static_cast<std::size_t>(i)), this));
    }
}

}  // namespace kinora::qt
