/*
 * Describes state holders and creates the elements that run them, in four kinds: computed or
 * notifier, each synchronous or asynchronous. A provider or family is a constant description whose
 * address is its identity; it supplies an id and a factory, while the element holds the value, the
 * Ref and, for notifiers, the user's object. Building starts in performBuild, which calls the
 * user's function and passes the result to setValue, where observers are told. Asynchronous
 * elements publish a loading state first and the task's result later. An override keeps the
 * identity and lifetime of the provider and swaps only what the element is built from.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/store/store.h"

namespace kinora {

// ---- holder bases that user code derives from ----

/// A holder whose value is replaced by its own operations. `build` gives the first value (and the
/// value after every rebuild); operations call `setState`.
template <class T>
class Notifier {
public:
    using Value = T;
    virtual ~Notifier() = default;

    virtual T build() = 0;

    // Throws until the first build has delivered a value, so a first build() cannot read it, while
    // a later build() sees the value from before. The reference goes stale at the next setState,
    // which replaces the stored object even when the new value is equal; copy what must outlast
    // it.
    const T& state() const {
        const T* current = element_->currentValue();
        if (current == nullptr) {
            throw std::logic_error("state read before the first build");
        }
        return *current;
    }
    // Needs the element pointer, which is set after construction, so the constructor of a derived
    // class cannot call this. A value set inside build() is replaced by what build() returns.
    void setState(T next) { element_->setValue(std::move(next)); }

protected:
    Ref& ref() { return *ref_; }

private:
    template <class N>
    friend class NotifierElement;
    // Both pointers are non-owning and null until the element's first build sets them. The element
    // owns the notifier, so they stay valid for the notifier's life.
    Element<T>* element_ = nullptr;
    Ref* ref_ = nullptr;
};

/// A holder whose value loads asynchronously: `build` is a task, the value a `Loadable`.
template <class T>
class AsyncNotifier {
public:
    using Value = Loadable<T>;
    virtual ~AsyncNotifier() = default;

    virtual Task<T> build() = 0;

    // Has a value even inside the first build(), because the element stores the loading state
    // before it asks for the task. During a rebuild, that loading state still carries the previous
    // data.
    const Loadable<T>& state() const { return *element_->currentValue(); }
    // Leaves a running build alone: its generation is still current, so its result replaces this
    // value when it arrives.
    void setState(Loadable<T> next) { element_->setValue(std::move(next)); }

protected:
    Ref& ref() { return *ref_; }

private:
    template <class N>
    friend class AsyncNotifierElement;
    Element<Loadable<T>>* element_ = nullptr;
    Ref* ref_ = nullptr;
};

// ---- elements ----

template <class T>
class ComputedElement final : public Element<T> {
public:
    using Builder = std::function<T(Ref&)>;
    ComputedElement(Store& store, ProviderId id, Lifetime lifetime, Builder builder)
        : Element<T>(store, std::move(id), lifetime), builder_(std::move(builder)), ref_(*this) {}

private:
    // The reason is ignored because a synchronous value has no loading state to choose. If the
    // builder throws, setValue is not reached and the old value stays.
    void performBuild(RebuildReason) override { this->setValue(builder_(ref_)); }
    Builder builder_;
    Ref ref_;
};

template <class N>
class NotifierElement final : public Element<typename N::Value> {
public:
    using Factory = std::function<std::unique_ptr<N>()>;
    NotifierElement(Store& store, ProviderId id, Lifetime lifetime, Factory factory)
        : Element<typename N::Value>(store, std::move(id), lifetime),
          factory_(std::move(factory)),
          ref_(*this) {}

    // Requires that a build has run, since the notifier is created there and the pointer is empty
    // before.
    N& notifier() { return *notifier_; }

private:
    void performBuild(RebuildReason) override {
        // The notifier is created once and reused, so its own fields survive rebuilds; only
        // build() runs again. The pointers must be set before that call, because ref() and
        // setState() dereference them.
        if (!notifier_) {
            notifier_ = factory_();
            notifier_->element_ = this;
            notifier_->ref_ = &ref_;
        }
        this->setValue(notifier_->build());
    }
    Factory factory_;
    Ref ref_;
    // Declared after ref_ so that it is destroyed first, while the Ref it points to still exists.
    std::unique_ptr<N> notifier_;
};

/// Runs the build task of an asynchronous holder; a superseded task is dropped with its result.
template <class T>
class AsyncElement : public Element<Loadable<T>> {
public:
    using Element<Loadable<T>>::Element;

protected:
    // Called once per build, after the loading state is stored. An exception thrown by the call
    // itself, before there is a task, leaves through performBuild and does not become an error
    // value.
    virtual Task<T> buildTask() = 0;

private:
    void performBuild(RebuildReason reason) override {
        task_.cancel();
        // Each build takes a new number and its callbacks keep a copy. If build 1 is still loading
        // when build 2 starts, a late result compares 1 with 2 and is dropped.
        const std::uint64_t generation = ++generation_;
        // The reason decides what views show meanwhile: after an invalidation the previous data
        // stays up, after a dependency change the loading view appears. Without a previous value
        // it is plain loading.
        if (const Loadable<T>* previous = this->currentValue()) {
            this->setValue(Loadable<T>::loadingAfter(*previous,
                                                     reason == RebuildReason::invalidation));
        } else {
            this->setValue(Loadable<T>::loading());
        }
        task_ = start(
            buildTask(),
            [this, generation](T value) {
                if (generation == generation_) {
                    this->setValue(Loadable<T>::data(std::move(value)));
                }
            },
            [this, generation](std::exception_ptr error) {
                if (generation == generation_) {
                    this->setValue(Loadable<T>::failure(std::move(error)));
                }
            });
    }
    // Reached from dispose(). Raising the number first makes a result that still arrives stale
    // before the task is cancelled.
    void cancelWork() override {
        ++generation_;
        task_.cancel();
    }

    TaskHandle task_;
    std::uint64_t generation_ = 0;
};

template <class T>
class AsyncComputedElement final : public AsyncElement<T> {
public:
    using Builder = std::function<Task<T>(Ref&)>;
    AsyncComputedElement(Store& store, ProviderId id, Lifetime lifetime, Builder builder)
        : AsyncElement<T>(store, std::move(id), lifetime), builder_(std::move(builder)), ref_(*this) {}

private:
    Task<T> buildTask() override { return builder_(ref_); }
    // If the builder is a coroutine lambda, its captures live in this object and its Ref& refers
    // to ref_, so a running task depends on both members.
    Builder builder_;
    Ref ref_;
};

template <class N>
class AsyncNotifierElement final : public AsyncElement<typename N::Value::ValueType> {
public:
    using T = typename N::Value::ValueType;
    using Factory = std::function<std::unique_ptr<N>()>;
    AsyncNotifierElement(Store& store, ProviderId id, Lifetime lifetime, Factory factory)
        : AsyncElement<T>(store, std::move(id), lifetime), factory_(std::move(factory)), ref_(*this) {}

    // Requires that a build has run, as the notifier does not exist earlier.
    N& notifier() { return *notifier_; }

private:
    Task<T> buildTask() override {
        // Same one-time creation as in the synchronous element: later builds call build() on the
        // same object, with its fields intact. Wiring comes first because the task may use ref()
        // and state() at once.
        if (!notifier_) {
            notifier_ = factory_();
            notifier_->element_ = this;
            notifier_->ref_ = &ref_;
        }
        return notifier_->build();
    }
    Factory factory_;
    Ref ref_;
    std::unique_ptr<N> notifier_;
};

// ---- provider descriptions ----

namespace detail {
/// Common part of every provider: where its holders come from and how long they live.
template <class Element>
class ProviderDescription {
public:
    using ElementType = Element;
    using Value = typename Element::Value;

    ProviderDescription(Lifetime lifetime, std::string name)
        : lifetime_(lifetime), name_(std::move(name)) {}
    // Copying is barred because ids and overrides use the object's address; a copy would be a
    // different provider with separate holders.
    ProviderDescription(const ProviderDescription&) = delete;
    ProviderDescription& operator=(const ProviderDescription&) = delete;

    Lifetime lifetime() const { return lifetime_; }
    const std::string& name() const { return name_; }

private:
    Lifetime lifetime_;
    std::string name_;
};

/// One member of a family: the family and a key.
template <class Family, class K>
struct FamilyMember {
    using ElementType = typename Family::ElementType;
    using Value = typename Family::Value;

    // Non-owning: the family must outlive its members and, because the address serves as the
    // origin, the ids made from them.
    const Family* family;
    K key;

    // Boxes a fresh copy of the key each time. Two calls with equal keys still give equal ids,
    // since comparison and hash go by the key's value; K therefore needs == and std::hash.
    ProviderId id() const { return {family, std::make_shared<detail::TypedKey<K>>(key)}; }
    std::unique_ptr<ElementBase> createElement(Store& store, const ProviderId& id) const {
        return family->createFor(store, id, key);
    }
};

// The cast is unchecked: the id must have a key and come from a family with exactly this K. The
// reference lives only as long as the key box, so callers that keep the key copy it.
template <class K>
const K& keyOf(const ProviderId& id) {
    return static_cast<const TypedKey<K>&>(*id.key).key;
}

template <class N, class K>
std::unique_ptr<N> makeNotifier(const K& key) {
    // Decided at compile time, and conversions count: an N taking a double is chosen for an int
    // key. Otherwise the key is dropped and N must be default constructible.
    if constexpr (std::is_constructible_v<N, const K&>) {
        return std::make_unique<N>(key);
    } else {
        return std::make_unique<N>();
    }
}
}  // namespace detail

/// A computed value: `build(ref)` gives it, again whenever something it watches changes.
template <class T>
class Provider : public detail::ProviderDescription<ComputedElement<T>> {
public:
    using Builder = std::function<T(Ref&)>;
    explicit Provider(Builder builder, Lifetime lifetime = Lifetime::autoDispose, std::string name = {})
        : detail::ProviderDescription<ComputedElement<T>>(lifetime, std::move(name)),
          builder_(std::move(builder)) {}

    // No key, so the address alone identifies the holder and a store can find it again from the
    // same provider object.
    ProviderId id() const { return {this, nullptr}; }
    std::unique_ptr<ElementBase> createElement(Store& store, const ProviderId& id) const {
        // The element receives its own copy of the builder and does not refer back to the
        // provider.
        return std::make_unique<ComputedElement<T>>(store, id, this->lifetime(), builder_);
    }
    Override overrideWith(Builder builder) const {
        // The address ties the override to this provider. The lambda captures the lifetime and
        // builder by value, so it can run later without touching the provider.
        return {this, [lifetime = this->lifetime(), builder](Store& store, const ProviderId& id) {
                    return std::make_unique<ComputedElement<T>>(store, id, lifetime, builder);
                }};
    }
    Override overrideWithValue(T value) const {
        // Each build returns a copy of the captured value. It watches nothing through the Ref, so
        // no dependency can trigger a rebuild.
        return overrideWith([value](Ref&) { return value; });
    }

private:
    Builder builder_;
};

/// A computed value per key (keys compared by value equality).
template <class T, class K>
class ProviderFamily : public detail::ProviderDescription<ComputedElement<T>> {
public:
    using Builder = std::function<T(Ref&, const K&)>;
    explicit ProviderFamily(Builder builder, Lifetime lifetime = Lifetime::autoDispose,
                            std::string name = {})
        : detail::ProviderDescription<ComputedElement<T>>(lifetime, std::move(name)),
          builder_(std::move(builder)) {}

    // Creates no holder; it only pairs the family's address with the key.
    detail::FamilyMember<ProviderFamily, K> operator()(K key) const { return {this, std::move(key)}; }
    Override overrideWith(Builder builder) const {
        return {this, [lifetime = this->lifetime(), builder](Store& store, const ProviderId& id) {
                    // An override covers the whole family and receives only the id, so the key is
                    // recovered from it. It is copied because the builder below runs after this
                    // call has returned.
                    const K key = detail::keyOf<K>(id);
                    return std::make_unique<ComputedElement<T>>(
                        store, id, lifetime, [builder, key](Ref& ref) { return builder(ref, key); });
                }};
    }
    std::unique_ptr<ElementBase> createFor(Store& store, const ProviderId& id, const K& key) const {
        // Binds the key here, turning the two-argument builder into the one-argument form the
        // element expects. Both captures are copies, independent of the family and of the caller's
        // key.
        return std::make_unique<ComputedElement<T>>(
            store, id, this->lifetime(), [builder = builder_, key](Ref& ref) { return builder(ref, key); });
    }

private:
    Builder builder_;
};

/// A notifier holder: the value plus the operations of `N` (a `Notifier<T>`).
template <class N>
class NotifierProvider : public detail::ProviderDescription<NotifierElement<N>> {
public:
    using Factory = std::function<std::unique_ptr<N>()>;
    explicit NotifierProvider(Lifetime lifetime = Lifetime::autoDispose, std::string name = {})
        : detail::ProviderDescription<NotifierElement<N>>(lifetime, std::move(name)) {}

    ProviderId id() const { return {this, nullptr}; }
    std::unique_ptr<ElementBase> createElement(Store& store, const ProviderId& id) const {
        // The factory only runs at the element's first build, so creating the element does not yet
        // construct an N.
        return std::make_unique<NotifierElement<N>>(store, id, this->lifetime(),
                                                    [] { return std::make_unique<N>(); });
    }
    /// Builds the holder with another notifier (a subclass of N, e.g. a fake).
    Override overrideWith(Factory factory) const {
        // The replacement must return a non-null N or subclass, as performBuild dereferences it at
        // once. It gets wired and built just like the standard one.
        return {this, [lifetime = this->lifetime(), factory](Store& store, const ProviderId& id) {
                    return std::make_unique<NotifierElement<N>>(store, id, lifetime, factory);
                }};
    }
};

/// A notifier per key; `N` is constructed from the key when it has such a constructor.
template <class N, class K>
class NotifierProviderFamily : public detail::ProviderDescription<NotifierElement<N>> {
public:
    explicit NotifierProviderFamily(Lifetime lifetime = Lifetime::autoDispose, std::string name = {})
        : detail::ProviderDescription<NotifierElement<N>>(lifetime, std::move(name)) {}

    detail::FamilyMember<NotifierProviderFamily, K> operator()(K key) const {
        return {this, std::move(key)};
    }
    std::unique_ptr<ElementBase> createFor(Store& store, const ProviderId& id, const K& key) const {
        // The key is captured by value because the notifier is made later, at the first build.
        return std::make_unique<NotifierElement<N>>(
            store, id, this->lifetime(), [key] { return detail::makeNotifier<N>(key); });
    }
    /// Builds every member with another notifier (a subclass of N, e.g. a fake).
    Override overrideWith(std::function<std::unique_ptr<N>(const K&)> factory) const {
        return {this, [lifetime = this->lifetime(), factory](Store& store, const ProviderId& id) {
                    // The given factory receives the key even when N has no constructor for it, so
                    // a replacement can vary by key.
                    return std::make_unique<NotifierElement<N>>(
                        store, id, lifetime, [factory, key = detail::keyOf<K>(id)] { return factory(key); });
                }};
    }
};

/// An asynchronous computed value: `build(ref)` is a task.
template <class T>
class AsyncProvider : public detail::ProviderDescription<AsyncComputedElement<T>> {
public:
    using Builder = std::function<Task<T>(Ref&)>;
    explicit AsyncProvider(Builder builder, Lifetime lifetime = Lifetime::autoDispose,
                           std::string name = {})
        : detail::ProviderDescription<AsyncComputedElement<T>>(lifetime, std::move(name)),
          builder_(std::move(builder)) {}

    ProviderId id() const { return {this, nullptr}; }
    std::unique_ptr<ElementBase> createElement(Store& store, const ProviderId& id) const {
        // The copied builder runs again for each rebuild and must return a new task every time.
        return std::make_unique<AsyncComputedElement<T>>(store, id, this->lifetime(), builder_);
    }
    Override overrideWith(Builder builder) const {
        return {this, [lifetime = this->lifetime(), builder](Store& store, const ProviderId& id) {
                    // A replacement still passes through the loading state before its result, so
                    // observers see the same sequence as with the provider's own builder.
                    return std::make_unique<AsyncComputedElement<T>>(store, id, lifetime, builder);
                }};
    }

private:
    Builder builder_;
};

/// An asynchronous notifier holder: the `Loadable` value plus the operations of `N`.
template <class N>
class AsyncNotifierProvider : public detail::ProviderDescription<AsyncNotifierElement<N>> {
public:
    using Factory = std::function<std::unique_ptr<N>()>;
    explicit AsyncNotifierProvider(Lifetime lifetime = Lifetime::autoDispose, std::string name = {})
        : detail::ProviderDescription<AsyncNotifierElement<N>>(lifetime, std::move(name)) {}

    ProviderId id() const { return {this, nullptr}; }
    std::unique_ptr<ElementBase> createElement(Store& store, const ProviderId& id) const {
        // Like the synchronous provider, this defers constructing N to the first build; the
        // element then keeps that one object for its whole life.
        return std::make_unique<AsyncNotifierElement<N>>(store, id, this->lifetime(),
                                                         [] { return std::make_unique<N>(); });
    }
    Override overrideWith(Factory factory) const {
        // The subclass's build() supplies the task, while loading states and the dropping of
        // outdated results stay with the element.
        return {this, [lifetime = this->lifetime(), factory](Store& store, const ProviderId& id) {
                    return std::make_unique<AsyncNotifierElement<N>>(store, id, lifetime, factory);
                }};
    }
};

/// An asynchronous notifier per key.
template <class N, class K>
class AsyncNotifierProviderFamily : public detail::ProviderDescription<AsyncNotifierElement<N>> {
public:
    explicit AsyncNotifierProviderFamily(Lifetime lifetime = Lifetime::autoDispose,
                                         std::string name = {})
        : detail::ProviderDescription<AsyncNotifierElement<N>>(lifetime, std::move(name)) {}

    detail::FamilyMember<AsyncNotifierProviderFamily, K> operator()(K key) const {
        return {this, std::move(key)};
    }
    std::unique_ptr<ElementBase> createFor(Store& store, const ProviderId& id, const K& key) const {
        // Equal keys give equal ids, so the key captured here matches the one in the id the
        // element is stored under.
        return std::make_unique<AsyncNotifierElement<N>>(
            store, id, this->lifetime(), [key] { return detail::makeNotifier<N>(key); });
    }
    Override overrideWith(std::function<std::unique_ptr<N>(const K&)> factory) const {
        return {this, [lifetime = this->lifetime(), factory](Store& store, const ProviderId& id) {
                    // The key is copied out of the id into the inner factory, which outlives this
                    // call.
                    return std::make_unique<AsyncNotifierElement<N>>(
                        store, id, lifetime, [factory, key = detail::keyOf<K>(id)] { return factory(key); });
                }};
    }
};

}  // namespace kinora
