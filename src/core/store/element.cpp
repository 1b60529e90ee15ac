/*
 * Runs the life of a state holder: who observes it, when it builds again and how it is torn down.
 * A change marks the holder dirty and schedules it with the store; the rebuild then happens in
 * flushRebuild if it is observed, or at the next read through ensureBuilt. Listeners are shared
 * objects whose owner pointer tells whether they are still attached, so subscriptions, running
 * notifications and the holder can end in different orders.
 */
#include "core/store/element.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "core/store/store.h"

namespace kinora {

namespace {
std::uint64_t nextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}
}  // namespace

// The locked pointer keeps the listener alive while the owner erases its own reference. A second
// close finds nothing to detach.
void Subscription::close() {
    if (auto listener = listener_.lock()) {
        if (listener->owner != nullptr) {
            listener->owner->removeListener(listener.get());
        }
    }
    listener_.reset();
}

bool Subscription::active() const {
    auto listener = listener_.lock();
    return listener && listener->owner != nullptr;
}

ElementBase::ElementBase(Store& store, ProviderId id, Lifetime lifetime)
    : store_(store), id_(std::move(id)), lifetime_(lifetime), serial_(nextSerial()) {}

ElementBase::~ElementBase() {
    for (auto& listener : listeners_) {
        listener->owner = nullptr;
    }
}

Subscription ElementBase::addListener(std::function<void(const void*, const void*)> onChange) {
    auto listener = std::make_shared<detail::Listener>();
    listener->onChange = std::move(onChange);
    listener->owner = this;
    listeners_.push_back(listener);
    return Subscription(listener);
}

void ElementBase::removeListener(const detail::Listener* listener) {
    const auto found = std::find_if(listeners_.begin(), listeners_.end(),
                                    [&](const auto& entry) { return entry.get() == listener; });
    if (found == listeners_.end()) {
        return;
    }
    (*found)->owner = nullptr;
    listeners_.erase(found);
    if (!listeners_.empty() || disposed_) {
        return;
    }
    // Iterates over a copy because a callback may register another one, which could invalidate the
    // loop's iterators.
    const auto callbacks = onCancel_;
    for (const auto& callback : callbacks) {
        callback();
    }
    if (lifetime_ == Lifetime::autoDispose) {
        store_.scheduleDisposalCheck(*this);
    }
}

void ElementBase::notifyListeners(const void* previous, const void* next) {
    // The snapshot lets callbacks add or remove observers. One added now waits for the next
    // change; one removed now has lost its owner and is skipped.
    const auto snapshot = listeners_;
    for (const auto& listener : snapshot) {
        if (listener->owner == this) {
            listener->onChange(previous, next);
        }
    }
}

void ElementBase::ensureBuilt() {
    if (built_ && !dirty_) {
        return;
    }
    if (building_) {
        throw std::logic_error("a state holder observes itself");
    }
    const RebuildReason reason = pendingReason_;
    if (built_) {
        runDisposeCallbacks();
        onCancel_.clear();
        // The old observations end once the new build has made its own, so holders that both
        // builds observe are not discarded in between.
        auto previousDependencies = std::move(dependencies_);
        dependencies_.clear();
        building_ = true;
        // Cleared before the build, so a change reported while it runs marks the holder dirty
        // again.
        dirty_ = false;
        try {
            performBuild(reason);
        } catch (...) {
            building_ = false;
            throw;
        }
        building_ = false;
        return;
    }
    // Set before the build because markNeedsRebuild ignores unbuilt holders and would lose a
    // change reported meanwhile. A failure resets it, so the next read tries again.
    built_ = true;
    dirty_ = false;
    building_ = true;
    try {
        performBuild(RebuildReason::dependency);
    } catch (...) {
        building_ = false;
        built_ = false;
        throw;
    }
    building_ = false;
}

void ElementBase::markNeedsRebuild(RebuildReason reason) {
    if (disposed_ || !built_) {
        return;
    }
    if (dirty_) {
        // An observed change outranks an invalidation: the view shows its loading state.
        if (reason == RebuildReason::dependency) {
            pendingReason_ = reason;
        }
        return;
    }
    // Only the step from clean to dirty schedules, so several changes before the rebuild cause one
    // request.
    dirty_ = true;
    pendingReason_ = reason;
    store_.scheduleRebuild(*this);
}

// An unobserved holder stays dirty and does no work until someone reads it.
void ElementBase::flushRebuild() {
    if (dirty_ && !disposed_ && !listeners_.empty()) {
        ensureBuilt();
    }
}

void ElementBase::dispose() {
    if (disposed_) {
        return;
    }
    // Set first, so callbacks that dispose again or ask for a rebuild have no effect.
    disposed_ = true;
    cancelWork();
    runDisposeCallbacks();
    onCancel_.clear();
    dependencies_.clear();
}

void ElementBase::runDisposeCallbacks() {
    // Moved out so that each callback runs once; one registered during the loop lands in the
    // emptied list.
    const auto callbacks = std::move(onDispose_);
    onDispose_.clear();
    for (const auto& callback : callbacks) {
        callback();
    }
}

}  // namespace kinora
