#pragma once

// The kinds of value that record fields may hold, beyond the plain scalars: optionals, lists and
// text-keyed maps. The record kit's text form, hash, reader and writer all dispatch on these.

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace kinora::detail {

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool isList = false;
template <class T, class A>
inline constexpr bool isList<std::vector<T, A>> = true;

template <class T>
inline constexpr bool isTextMap = false;
template <class V, class C, class A>
inline constexpr bool isTextMap<std::map<std::string, V, C, A>> = true;

template <class T>
inline constexpr bool alwaysFalse = false;

}  // namespace kinora::detail
