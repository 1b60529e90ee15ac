/*
 * Validates, repairs, decodes, encodes and cuts UTF-8 text, keeping no state between calls. One
 * helper judges the bytes at a position and returns a length of 1 to 4, or 0 for a fault.
 * Validation, repair and decoding all go by that answer, so they agree on what is well-formed.
 * Encoding and prefix cutting do not consult it and take valid input for granted.
 */
#include "core/json/utf8.h"

#include <cstddef>

namespace kinora {
namespace {

/// The length of the well-formed sequence at `at`, or 0 when the bytes there are not one.
std::size_t sequenceLength(std::span<const unsigned char> text, std::size_t at) {
    // `at` must be below the size, as this read is unchecked.
    const unsigned char lead = text[at];
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // These bounds apply to the second byte only; E0 80 80 fails because 80 is below A0.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            low = 0xA0;  // overlong
        } else if (lead == 0xED) {
            high = 0x9F;  // surrogates
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            low = 0x90;  // overlong
        } else if (lead == 0xF4) {
            high = 0x8F;  // above U+10FFFF
        }
    } else {
        // Leads 80 to C1 and F5 to FF end here.
        return 0;
    }
    // The size test must come first, so that a truncated sequence is refused before its second
    // byte is read.
    if (text.size() - at < length || text[at + 1] < low || text[at + 1] > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (text[at + k] < 0x80 || text[at + k] > 0xBF) {
            return 0;
        }
    }
    return length;
}

std::span<const unsigned char> bytesOf(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

}  // namespace

bool isValidUtf8(std::span<const unsigned char> text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceLength(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

bool isValidUtf8(std::string_view text) { return isValidUtf8(bytesOf(text)); }

std::string toValidUtf8(std::string_view text) {
    const auto bytes = bytesOf(text);
    std::string valid;
    valid.reserve(text.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = sequenceLength(bytes, i);
        if (length == 0) {
            valid += "\xEF\xBF\xBD";
            // Skipping one byte keeps whatever follows: E2 82 41 becomes two replacements and "A".
            ++i;
        } else {
            valid.append(text.substr(i, length));
            i += length;
        }
    }
    return valid;
}

std::optional<Utf8Char> utf8CharAt(std::string_view text, std::size_t at) {
    const auto bytes = bytesOf(text);
    const std::size_t length = at < bytes.size() ? sequenceLength(bytes, at) : 0;
    if (length == 0) {
        return std::nullopt;
    }
    // The lead byte keeps 7, 5, 4 or 3 bits of the code point; each continuation byte adds 6.
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // For E2 82 AC this starts at 2, then becomes 0x82 and finally 0x20AC.
    char32_t codePoint = bytes[at] & kLeadBits[length];
    for (std::size_t k = 1; k < length; ++k) {
        codePoint = (codePoint << 6) | (bytes[at + k] & 0x3F);
    }
    return Utf8Char{codePoint, length};
}

void appendUtf8(std::string& text, char32_t codePoint) {
    const auto byte = [&text](char32_t value) { text += static_cast<char>(value); };
    if (codePoint < 0x80) {
        byte(codePoint);
    } else if (codePoint < 0x800) {
        // U+00E9 gives C3 A9: the top bits 3, then the low six bits 0x29.
        byte(0xC0 | (codePoint >> 6));
        byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        byte(0xE0 | (codePoint >> 12));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    } else {
        byte(0xF0 | (codePoint >> 18));
        byte(0x80 | ((codePoint >> 12) & 0x3F));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    }
}

std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    std::size_t cut = maxBytes;
    // `text[cut]` is the first byte dropped; while it is a continuation byte, the cut would split
    // a character. With "a€" and a limit of 3, the cut moves back to 1.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return text.substr(0, cut);
}

}  // namespace kinora
