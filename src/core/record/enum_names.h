#pragma once

// Enumerations that know their value names: one declaration gives the enum, its names for JSON and
// for the text form (`TimerState.initial`), and printing.
//
//     KINORA_ENUM(TimerState, initial, started, paused, finished)
//
// Use it at namespace scope, with plain enumerators (no `= value`).

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace kinora {

namespace detail {

constexpr std::size_t countEnumNames(std::string_view list) {
    std::size_t count = 1;
    for (char c : list) {
        count += c == ',' ? 1 : 0;
    }
    return count;
}

template <std::size_t N>
struct EnumNames {
    std::string_view typeName;
    std::array<std::string_view, N> values;
};

constexpr std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// Splits the stringified enumerator list. Evaluated at compile time only, so a bad list becomes a
// compile error pointing at the throw.
template <std::size_t N>
constexpr EnumNames<N> splitEnumNames(std::string_view typeName, std::string_view list) {
    EnumNames<N> names{typeName, {}};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = list.find(',');
        const std::string_view name = trimBlanks(list.substr(0, comma));
        if (name.empty() || name.find_first_of("= ") != std::string_view::npos) {
            throw std::logic_error("KINORA_ENUM takes plain enumerator names only");
        }
        names.values[i] = name;
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return names;
}

}  // namespace detail

/// An enum declared with KINORA_ENUM.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    kinoraEnumNames(value);
};

template <NamedEnum E>
inline constexpr auto enumNamesOf = kinoraEnumNames(E{});

/// The value's name ("initial"); empty for a value outside the declaration.
template <NamedEnum E>
constexpr std::string_view enumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    const auto& names = enumNamesOf<E>.values;
    return index < names.size() ? names[index] : std::string_view{};
}

/// The value whose name is `name` exactly, if any.
template <NamedEnum E>
constexpr std::optional<E> parseEnum(std::string_view name) {
    const auto& names = enumNamesOf<E>.values;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

/// The text form: type name, a dot and the value's name ("TimerState.initial").
template <NamedEnum E>
std::string enumText(E value) {
    std::string text(enumNamesOf<E>.typeName);
    text += '.';
    text += enumName(value);
    return text;
}

}  // namespace kinora

#define KINORA_ENUM(Name, ...)                                                                   \
    enum class Name { __VA_ARGS__ };                                                             \
    constexpr auto kinoraEnumNames(Name) {                                                       \
        return ::kinora::detail::splitEnumNames<::kinora::detail::countEnumNames(#__VA_ARGS__)>( \
            #Name, #__VA_ARGS__);                                                                \
    }                                                                                            \
    inline std::ostream& operator<<(std::ostream& os, Name value) {                              \
        return os << ::kinora::enumText(value);                                                  \
    }
