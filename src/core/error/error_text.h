#pragma once

#include <exception>
#include <string>

namespace kinora {

/// The text that views show for a failure: what() of a standard exception (for a backend error,
/// "Exception: " and its message), "Unknown error" for anything else, "" for no failure.
std::string errorText(const std::exception_ptr& error);

}  // namespace kinora
