/*
 * Keeps a list of expandable cards and closes the most recently opened one when another would
 * exceed the limit. A tap flips the card's controller, whose listeners run before the group
 * updates its open list. A listener that reads the list therefore sees it without the new change.
 */
#include "common/expanded_tile_controller.h"

#include <algorithm>

namespace kinora {

void ExpandedTileController::setExpanded(bool expanded) {
    expanded_ = expanded;
    // A listener may remove itself (or others) while being told.
    const auto snapshot = listeners_;
    for (const auto& [id, listener] : snapshot) {
        // Looking the id up again keeps a listener that an earlier one removed from running.
        const bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
        if (stillThere) {
            listener();
        }
    }
}

std::size_t ExpandedTileController::addListener(Listener listener) {
    const std::size_t id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void ExpandedTileController::removeListener(std::size_t id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

ExpandedTileGroup::ExpandedTileGroup(std::size_t count, std::size_t maxOpen) : maxOpen_(maxOpen) {
    controllers_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        controllers_.push_back(std::make_unique<ExpandedTileController>());
    }
}

void ExpandedTileGroup::tap(std::size_t index, bool enabled) {
    if (!enabled || index >= controllers_.size()) {
        return;
    }
    controllers_[index]->toggle();
    cardToggled(index);
}

void ExpandedTileGroup::cardToggled(std::size_t index) {
    if (index >= controllers_.size()) {
        return;
    }
    // Erasing first keeps an index from standing in the list twice.
    std::erase(open_, index);
    if (!controllers_[index]->expanded()) {
        return;
    }
    // With maxOpen 2 and cards 0 and 1 open, opening 2 closes 1 and leaves 0, 2; a maxOpen of 0
    // sets no limit.
    if (maxOpen_ > 0 && open_.size() >= maxOpen_) {
        const std::size_t last = open_.back();
        open_.pop_back();
        controllers_[last]->collapse();
    }
    open_.push_back(index);
}

}  // namespace kinora
