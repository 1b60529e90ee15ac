#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/record/value_hash.h"
#include "core/record/value_text.h"

namespace kinora {

/// The identity of one element that a view lays out: a salt (the view that owns the element) and
/// a value (its place among that view's elements). Keys of different salts never meet, so two
/// lists can number their elements alike.
///
/// Text form: "[<salt> <value>]", a text written as <'text'>: salt "a" and value 3 give
/// "[<'a'> <3>]".
template <class Salt, class Value>
struct SaltedKey {
    Salt salt;
    Value value;

    bool operator==(const SaltedKey&) const = default;

    std::size_t hash() const {
        std::size_t seed = typeid(SaltedKey).hash_code();
        hashCombine(seed, hashOf(salt));
        hashCombine(seed, hashOf(value));
        return seed;
    }

    std::string toString() const {
        std::string out = "[";
        appendPart(out, salt);
        out += ' ';
        appendPart(out, value);
        out += ']';
        return out;
    }

private:
    template <class T>
    static void appendPart(std::string& out, const T& part) {
        if constexpr (std::convertible_to<const T&, std::string_view>) {
            out += "<'";
            out += std::string_view(part);
            out += "'>";
        } else {
            out += '<';
            appendText(out, part);
            out += '>';
        }
    }
};

}  // namespace kinora

template <class Salt, class Value>
struct std::hash<kinora::SaltedKey<Salt, Value>> {
    std::size_t operator()(const kinora::SaltedKey<Salt, Value>& key) const noexcept { return key.hash(); }
};
