#pragma once

#include <cstddef>
#include <exception>
#include <string>

namespace kinora {

/// The most of a failure's text that a view shows, in bytes: a backend may give a reason of any
/// length, and a dialog has room for a few lines of it.
inline constexpr std::size_t kShownErrorTextBytes = 300;

/// errorText(error) as a view shows it: at most kShownErrorTextBytes bytes, cut on a character
/// boundary, with "…" after a cut.
std::string shownErrorText(const std::exception_ptr& error);

}  // namespace kinora
