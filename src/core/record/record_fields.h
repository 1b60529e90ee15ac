#pragma once

// The field table behind every record: what a KINORA_RECORD declaration turns into, and the
// generic ways to walk it. The declaration macro itself lives in core/record/record.h.

#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/record/value_kinds.h"

namespace kinora {

/// Field option: the key must be present and non-null, or reading fails.
/// Without it the key is optional and the member keeps its default initialiser when the key is
/// absent or null.
struct required {};

/// A per-field conversion between a member of type `M` and its JSON value, named as a field option.
/// `fromJson` receives a non-null value and reports a bad one by throwing JsonReadError.
template <class C, class M>
concept JsonConverterFor = requires(const nlohmann::ordered_json& json, const M& value) {
    { C::fromJson(json) } -> std::convertible_to<M>;
    { C::toJson(value) } -> std::convertible_to<nlohmann::ordered_json>;
};

/// Marks a field that is read and written by the built-in rules of its type.
struct NoConverter {};

/// One field of a record: the member, its name in the text form and its JSON key.
template <class T, class M, bool Required, class Converter>
struct Field {
    using Value = M;
    using ConverterType = Converter;
    static constexpr bool isRequired = Required;
    static constexpr bool hasConverter = !std::same_as<Converter, NoConverter>;

    M T::*member;
    std::string_view name;
    std::string_view key;
};

/// A type declared with KINORA_RECORD.
template <class T>
concept Record = std::is_class_v<T> && requires {
    { T::kinoraRecordName() } -> std::convertible_to<std::string_view>;
    T::kinoraRecordFields();
};

namespace detail {

template <class... Options>
constexpr auto firstConverter() {
    if constexpr (sizeof...(Options) == 0) {
        return std::type_identity<NoConverter>{};
    } else {
        return
            []<class First, class... Rest>(std::type_identity<First>, std::type_identity<Rest>...) {
                if constexpr (!std::same_as<First, required>) {
                    return std::type_identity<First>{};
                } else {
                    return firstConverter<Rest...>();
                }
            }(std::type_identity<Options>{}...);
    }
}

template <class... Options>
struct FieldOptions {
    static constexpr bool isRequired = (std::same_as<Options, required> || ...);
    static constexpr std::size_t converterCount =
        (std::size_t{0} + ... + std::size_t{!std::same_as<Options, required>});
    using Converter = typename decltype(firstConverter<Options...>())::type;
};

template <class T, class... Options, class M>
constexpr auto makeField(M T::*member, std::string_view name, std::string_view key) {
    using Opts = FieldOptions<Options...>;
    static_assert(Opts::converterCount <= 1, "a field takes at most one converter");
    static_assert(std::same_as<typename Opts::Converter, NoConverter> ||
                      JsonConverterFor<typename Opts::Converter, M>,
                  "a field option must be `required` or a converter with static fromJson/toJson "
                  "for the member's type");
    static_assert(!(Opts::isRequired && isOptional<M>),
                  "an optional member reads absent and null as nullopt; it cannot be `required`");
    return Field<T, M, Opts::isRequired, typename Opts::Converter>{member, name, key};
}

// Rejects a declaration that repeats a JSON key. Reached during constant evaluation only, so the
// throw turns into a compile error pointing here.
template <class Fields>
constexpr Fields checkedFields(Fields fields) {
    std::apply(
        [](const auto&... field) {
            const std::string_view keys[] = {std::string_view{}, field.key...};
            const std::size_t count = std::size(keys);
            for (std::size_t i = 1; i < count; ++i) {
                for (std::size_t j = i + 1; j < count; ++j) {
                    if (keys[i] == keys[j]) {
                        throw std::logic_error("a record declares the same JSON key twice");
                    }
                }
            }
        },
        fields);
    return fields;
}

}  // namespace detail

/// The field table of a record, in declaration order.
template <Record T>
inline constexpr auto fieldsOf = detail::checkedFields(T::kinoraRecordFields());

/// The record's type name as used in its text form.
template <Record T>
inline constexpr std::string_view recordName = T::kinoraRecordName();

template <Record T>
inline constexpr std::size_t fieldCount =
    std::tuple_size_v<std::remove_cvref_t<decltype(fieldsOf<T>)>>;

/// Calls `visit(field)` with each field descriptor of `T`, in declaration order.
template <Record T, class F>
constexpr void forEachFieldDescriptor(F&& visit) {
    std::apply([&](const auto&... field) { (std::invoke(visit, field), ...); }, fieldsOf<T>);
}

/// Calls `visit(fieldName, jsonKey, memberValue)` for each field of `record`, in declaration order.
/// The member is passed as a reference (const when `record` is).
template <class R, class F>
requires Record<std::remove_cvref_t<R>>
constexpr void forEachField(R&& record, F&& visit) {
    forEachFieldDescriptor<std::remove_cvref_t<R>>([&](const auto& field) {
        std::invoke(visit, field.name, field.key, record.*(field.member));
    });
}

/// A copy of `record` with the changes that `change` makes to it.
///
///     auto renamed = kinora::copyWith(assessment, [](Assessment& a) { a.label = "Squat"; });
template <Record T, std::invocable<T&> F>
[[nodiscard]] T copyWith(const T& record, F&& change) {
    T copy = record;
    std::invoke(std::forward<F>(change), copy);
    return copy;
}

}  // namespace kinora
