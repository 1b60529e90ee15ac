#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace kinora {

namespace detail {
/// A family key of any type, compared by value.
struct KeyBox {
    virtual ~KeyBox() = default;
    virtual bool equals(const KeyBox& other) const = 0;
    virtual std::size_t hash() const = 0;
};

template <class K>
struct TypedKey final : KeyBox {
    explicit TypedKey(K value) : key(std::move(value)) {}
    bool equals(const KeyBox& other) const override {
        const auto* typed = dynamic_cast<const TypedKey*>(&other);
        return typed != nullptr && typed->key == key;
    }
    std::size_t hash() const override { return std::hash<K>{}(key); }
    K key;
};
}  // namespace detail

/// Identity of one state holder: the provider (or family) it comes from, and its key if keyed.
struct ProviderId {
    const void* origin = nullptr;
    std::shared_ptr<const detail::KeyBox> key;

    bool operator==(const ProviderId& other) const {
        if (origin != other.origin) {
            return false;
        }
        if (key == other.key) {
            return true;
        }
        return key && other.key && key->equals(*other.key);
    }
};

struct ProviderIdHash {
    std::size_t operator()(const ProviderId& id) const {
        const std::size_t base = std::hash<const void*>{}(id.origin);
        return id.key ? base ^ (id.key->hash() + 0x9e3779b97f4a7c15ULL + (base << 6) + (base >> 2))
                      : base;
    }
};

/// Whether a holder lives as long as the store or is discarded once nothing observes it.
enum class Lifetime { keepAlive, autoDispose };

}  // namespace kinora
