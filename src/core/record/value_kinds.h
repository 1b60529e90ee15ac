#pragma once

// The kinds of value that record fields may hold, beyond the plain scalars: optionals, lists,
// text-keyed maps and loadable values (the last with text form and hash only, no JSON). The
// record kit's text form, hash, reader and writer all dispatch on these.

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/store/loadable.h"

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
inline constexpr bool isLoadable = false;
template <class T>
inline constexpr bool isLoadable<Loadable<T>> = true;

template <class T>
inline constexpr bool alwaysFalse = false;

}  // namespace kinora::detail
