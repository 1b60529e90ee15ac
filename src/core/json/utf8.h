#pragma once

#include <cstddef>
#include <optional>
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

/// One character of UTF-8 text: its code point and the number of bytes it takes.
struct Utf8Char {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

/// The character that starts at byte `at` of `text`, or none when the bytes there are not a
/// well-formed sequence.
std::optional<Utf8Char> utf8CharAt(std::string_view text, std::size_t at);

/// Appends `codePoint` (a Unicode scalar value) to `text` in UTF-8.
void appendUtf8(std::string& text, char32_t codePoint);

/// The longest prefix of `text` of at most `maxBytes` bytes that ends on a character boundary.
std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes);

}  // namespace kinora
