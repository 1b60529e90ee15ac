#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kinora {

/// Whether `text` is well-formed UTF-8: no stray continuation bytes, no truncated sequences, no
/// overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::span<const unsigned char> text);
bool isValidUtf8(std::string_view text);

/// `text` with every ill-formed sequence replaced by U+FFFD, so that a strict decoder can read it.
std::string toValidUtf8(std::string_view text);

/// The longest prefix of `text` of at most `maxBytes` bytes that ends on a character boundary.
std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes);

}  // namespace kinora
