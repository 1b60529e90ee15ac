#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/store/provider_id.h"

namespace kinora {

class Store;
class ElementBase;

/// Why a holder builds again.
enum class RebuildReason {
    /// An observed holder changed: a loading value shows the loading view.
    dependency,
    /// `invalidate` / `invalidateSelf`: a loading value keeps showing the previous data.
    invalidation,
};

namespace detail {
struct Listener {
    std::function<void(const void* previous, const void* next)> onChange;
    ElementBase* owner = nullptr;
};
}  // namespace detail

/// One observation of a holder. Closing it (or dropping it) stops the observation; when the last
/// observer of an auto-discarded holder goes, the holder is discarded after the current event.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Listener> listener)
        : listener_(std::move(listener)) {}
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            close();
            listener_ = std::move(other.listener_);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { close(); }

    void close();
    bool active() const;

private:
    std::weak_ptr<detail::Listener> listener_;
};

/// The living instance of a provider in a store: its value, observers and lifecycle callbacks.
class ElementBase {
public:
    ElementBase(Store& store, ProviderId id, Lifetime lifetime);
    virtual ~ElementBase();
    ElementBase(const ElementBase&) = delete;
    ElementBase& operator=(const ElementBase&) = delete;

    const ProviderId& id() const { return id_; }
    Lifetime lifetime() const { return lifetime_; }
    Store& store() const { return store_; }
    std::uint64_t serial() const { return serial_; }
    std::size_t observerCount() const { return listeners_.size(); }
    bool isDirty() const { return dirty_; }

    /// Observes this holder; `onChange(previous, next)` receives pointers to the typed values.
    Subscription addListener(std::function<void(const void*, const void*)> onChange);
    /// Builds on first use, and again when a rebuild is pending.
    void ensureBuilt();
    /// Asks for a rebuild; it runs as a later event (or at the next read, whichever comes first).
    void markNeedsRebuild(RebuildReason reason);
    /// Runs a pending rebuild now if anything still observes this holder.
    void flushRebuild();
    /// Runs the dispose callbacks, stops observing others and cancels pending work.
    void dispose();

    void addOnDispose(std::function<void()> callback) { onDispose_.push_back(std::move(callback)); }
    void addOnCancel(std::function<void()> callback) { onCancel_.push_back(std::move(callback)); }
    void keepSubscription(Subscription subscription) {
        dependencies_.push_back(std::move(subscription));
    }

protected:
    virtual void performBuild(RebuildReason reason) = 0;
    virtual void cancelWork() {}
    void notifyListeners(const void* previous, const void* next);

private:
    friend class Subscription;
    void removeListener(const detail::Listener* listener);
    void runDisposeCallbacks();

    Store& store_;
    ProviderId id_;
    Lifetime lifetime_;
    std::uint64_t serial_;
    std::vector<std::shared_ptr<detail::Listener>> listeners_;
    std::vector<Subscription> dependencies_;
    std::vector<std::function<void()>> onDispose_;
    std::vector<std::function<void()>> onCancel_;
    bool built_ = false;
    bool dirty_ = false;
    bool building_ = false;
    bool disposed_ = false;
    RebuildReason pendingReason_ = RebuildReason::invalidation;
};

/// A holder's value of type T. Observers are told of a new value only when it differs (by
/// equality, where T has one) from the previous.
template <class T>
class Element : public ElementBase {
public:
    using ElementBase::ElementBase;
    using Value = T;

    const T& value() {
        ensureBuilt();
        return *value_;
    }
    /// The value as it is now, without building; null before the first build.
    const T* currentValue() const { return value_.get(); }

    void setValue(T next) {
        std::shared_ptr<const T> previous = std::move(value_);
        value_ = std::make_shared<const T>(std::move(next));
        if (previous && differs(*previous, *value_)) {
            const std::shared_ptr<const T> current = value_;
            notifyListeners(previous.get(), current.get());
        }
    }

private:
    static bool differs(const T& a, const T& b) {
        if constexpr (std::equality_comparable<T>) {
            return !(a == b);
        } else {
            return true;
        }
    }

    std::shared_ptr<const T> value_;
};

}  // namespace kinora
