#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/async/event_loop.h"
#include "core/async/task.h"
#include "core/store/element.h"
#include "core/store/loadable.h"

namespace kinora {

class Store;

/// Replaces how one provider (or every member of one family) builds, for one store.
struct Override {
    const void* origin = nullptr;
    std::function<std::unique_ptr<ElementBase>(Store&, const ProviderId&)> create;
};

/// A watchable that narrows a holder to one part of its value: observers rebuild only when that
/// part changes (by equality).
template <class P>
const P& unwrap(const P& p) {
    return p;
}
template <class P>
const P& unwrap(std::reference_wrapper<const P> p) {
    return p.get();
}

template <class Source, class Selector>
struct Selected {
    Source source;
    Selector selector;
};

namespace detail {
/// Providers are compared by address, so they are held by reference; family members by value.
template <class P>
auto hold(const P& p) {
    if constexpr (std::is_copy_constructible_v<P>) {
        return p;
    } else {
        return std::cref(p);
    }
}
}  // namespace detail

template <class P, class Selector>
auto select(const P& source, Selector selector) {
    return Selected<decltype(detail::hold(source)), Selector>{detail::hold(source),
                                                              std::move(selector)};
}

/// A holder's view of the store while it builds and lives.
class Ref {
public:
    explicit Ref(ElementBase& self) : self_(self) {}

    /// The current value of `p`; this holder builds again when it changes.
    template <class P>
    auto watch(const P& p);
    /// The current value of `p`, without observing it.
    template <class P>
    auto read(const P& p);
    /// The operations object of a notifier provider.
    template <class P>
    auto& notifier(const P& p);
    /// Calls `onChange(previous, next)` (pointers; previous is null at first) on every change of
    /// `p` for as long as this holder lives (until its next rebuild or its discard).
    template <class P, class F>
    void listen(const P& p, F onChange, bool fireImmediately = false);
    template <class P>
    void invalidate(const P& p);
    void invalidateSelf() { self_.markNeedsRebuild(RebuildReason::invalidation); }
    /// Runs on the next rebuild and on discard.
    void onDispose(std::function<void()> callback) { self_.addOnDispose(std::move(callback)); }
    /// Runs when the last observer of this holder leaves.
    void onCancel(std::function<void()> callback) { self_.addOnCancel(std::move(callback)); }

    Store& store() const { return self_.store(); }
    EventLoop& loop() const;

private:
    ElementBase& self_;
};

/// The one store of a module instance: it creates, keeps and discards every state holder.
class Store {
public:
    explicit Store(EventLoop& loop, std::vector<Override> overrides = {});
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    EventLoop& loop() const { return loop_; }

    template <class P>
    auto read(const P& p) {
        if constexpr (requires { p.selector; }) {
            return p.selector(read(unwrap(p.source)));
        } else {
            return element(p).value();
        }
    }

    template <class P>
    auto& notifier(const P& p) {
        auto& e = element(p);
        e.ensureBuilt();
        return e.notifier();
    }

    /// Observes `p` until the returned subscription is dropped; `onChange(previous, next)` gets
    /// pointers to the old (null at first) and new value.
    template <class P, class F>
    Subscription listen(const P& p, F onChange, bool fireImmediately = false);

    template <class P>
    void invalidate(const P& p) {
        if (ElementBase* existing = find(p.id())) {
            existing->markNeedsRebuild(RebuildReason::invalidation);
        }
    }

    /// Whether the holder of `p` exists now (for tests and diagnostics).
    template <class P>
    bool exists(const P& p) const {
        return find(p.id()) != nullptr;
    }

    /// How many holders of that lifetime exist now (for tests and diagnostics).
    std::size_t holderCount(Lifetime lifetime) const;

    /// Waits for the next settled value (data or error) of an asynchronous holder.
    template <class P>
    auto future(const P& p) -> Task<typename std::decay_t<decltype(std::declval<Store&>().read(p))>::ValueType>;

    /// The element of `p`, created on first use.
    template <class P>
    auto& element(const P& p) {
        using E = typename P::ElementType;
        ProviderId id = p.id();
        if (ElementBase* existing = find(id)) {
            return static_cast<E&>(*existing);
        }
        std::unique_ptr<ElementBase> created;
        if (const Override* replacement = overrideFor(id.origin)) {
            created = replacement->create(*this, id);
        } else {
            created = p.createElement(*this, id);
        }
        return static_cast<E&>(insert(std::move(created)));
    }

    // Used by elements.
    void scheduleDisposalCheck(const ElementBase& element);
    void scheduleRebuild(const ElementBase& element);

private:
    ElementBase* find(const ProviderId& id) const;
    const Override* overrideFor(const void* origin) const;
    ElementBase& insert(std::unique_ptr<ElementBase> element);
    template <class Work>
    void postIfAlive(Work work);

    EventLoop& loop_;
    std::vector<Override> overrides_;
    std::unordered_map<ProviderId, std::unique_ptr<ElementBase>, ProviderIdHash> elements_;
    std::vector<ProviderId> creationOrder_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// ---- template definitions ----

inline EventLoop& Ref::loop() const { return self_.store().loop(); }

namespace detail {
template <class P, class Store>
auto selectedListener(const P& p, Store& store) {
    using Selected = std::decay_t<decltype(p.selector(store.read(unwrap(p.source))))>;
    return std::make_shared<Selected>(p.selector(store.read(unwrap(p.source))));
}
}  // namespace detail

template <class P, class F>
Subscription Store::listen(const P& p, F onChange, bool fireImmediately) {
    if constexpr (requires { p.selector; }) {
        using Source = std::decay_t<decltype(read(unwrap(p.source)))>;
        auto last = detail::selectedListener(p, *this);
        using Part = typename decltype(last)::element_type;
        auto selector = p.selector;
        if (fireImmediately) {
            onChange(static_cast<const Part*>(nullptr), *last);
        }
        return listen(unwrap(p.source), [last, selector, onChange](const Source*, const Source& next) mutable {
            Part part = selector(next);
            if (part == *last) {
                return;
            }
            Part previous = std::exchange(*last, std::move(part));
            onChange(&previous, *last);
        });
    } else {
        auto& e = element(p);
        using T = typename std::decay_t<decltype(e)>::Value;
        e.ensureBuilt();
        Subscription subscription = e.addListener([onChange](const void* previous, const void* next) mutable {
            onChange(static_cast<const T*>(previous), *static_cast<const T*>(next));
        });
        if (fireImmediately) {
            onChange(static_cast<const T*>(nullptr), e.value());
        }
        return subscription;
    }
}

template <class P>
auto Ref::watch(const P& p) {
    auto value = self_.store().read(p);
    self_.keepSubscription(self_.store().listen(
        p, [&self = self_](const auto*, const auto&) { self.markNeedsRebuild(RebuildReason::dependency); }));
    return value;
}

template <class P>
auto Ref::read(const P& p) {
    return self_.store().read(p);
}

template <class P>
auto& Ref::notifier(const P& p) {
    return self_.store().notifier(p);
}

template <class P, class F>
void Ref::listen(const P& p, F onChange, bool fireImmediately) {
    self_.keepSubscription(self_.store().listen(p, std::move(onChange), fireImmediately));
}

template <class P>
void Ref::invalidate(const P& p) {
    self_.store().invalidate(p);
}

template <class P>
auto Store::future(const P& p)
    -> Task<typename std::decay_t<decltype(std::declval<Store&>().read(p))>::ValueType> {
    using L = std::decay_t<decltype(read(p))>;
    using T = typename L::ValueType;
    auto subscription = std::make_shared<Subscription>();
    return awaitCallback(FromCallback<T>([this, held = detail::hold(p), subscription](Completion<T> done) {
        auto settle = [done](const L& value) {
            if (value.hasError()) {
                done.reject(value.error());
            } else {
                done.resolve(value.value());
            }
        };
        const L current = read(unwrap(held));
        if (!current.isLoading()) {
            settle(current);
            return typename FromCallback<T>::Canceller{};
        }
        *subscription = listen(unwrap(held), [settle, weak = std::weak_ptr<Subscription>(subscription)](
                                                 const L*, const L& next) {
            if (next.isLoading()) {
                return;
            }
            if (auto owned = weak.lock()) {
                owned->close();
            }
            settle(next);
        });
        return typename FromCallback<T>::Canceller([subscription] { subscription->close(); });
    }));
}

}  // namespace kinora
