// Checks on texts that arrive from clients.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kinora::backend {

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or values past
// U+10FFFF.
bool isValidUtf8(std::string_view text);

// The text as an error message may quote it: at most maxBytes bytes, cut at a character boundary
// and marked with "…" when shortened.
std::string excerpt(std::string_view text, std::size_t maxBytes = 64);

}  // namespace kinora::backend
