#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace kinora {

/// Whether one expandable card is open; tells its listeners of every change request.
class ExpandedTileController {
public:
    using Listener = std::function<void()>;

    bool expanded() const { return expanded_; }
    /// Sets the state; listeners are told even when it stays the same.
    void setExpanded(bool expanded);
    void toggle() { setExpanded(!expanded_); }
    void collapse() { setExpanded(false); }

    /// Adds a listener; it stays until the returned id is removed (or the controller goes).
    std::size_t addListener(Listener listener);
    void removeListener(std::size_t id);

private:
    bool expanded_ = false;
    std::size_t nextId_ = 1;
    std::vector<std::pair<std::size_t, Listener>> listeners_;
};

/// The cards of a list and which of them are open: opening a card beyond `maxOpen` closes the
/// card that was opened last.
class ExpandedTileGroup {
public:
    explicit ExpandedTileGroup(std::size_t count, std::size_t maxOpen = 1);

    std::size_t count() const { return controllers_.size(); }
    ExpandedTileController& controller(std::size_t index) { return *controllers_.at(index); }
    /// Indexes of the open cards, oldest first.
    const std::vector<std::size_t>& openCards() const { return open_; }

    /// A tap on the header of card `index`: toggles it (when enabled) and keeps the open list
    /// within `maxOpen`. A disabled card does nothing.
    void tap(std::size_t index, bool enabled = true);
    /// Card `index` has just been toggled (by its own header): keeps the open list in step.
    void cardToggled(std::size_t index);

private:

    std::vector<std::unique_ptr<ExpandedTileController>> controllers_;
    std::vector<std::size_t> open_;
    std::size_t maxOpen_;
};

}  // namespace kinora
