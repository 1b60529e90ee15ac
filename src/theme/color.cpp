/*
 * Parses hexadecimal colours and derives ten opaque shades from a base colour. toColorSwatch()
 * pushes the shades in the order of kShadeKeys, and shade() finds a key by its position there, so
 * the two must change together.
 */
#include "theme/color.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace kinora {

namespace {
constexpr std::array<int, 10> kShadeKeys{50, 100, 200, 300, 400, 500, 600, 700, 800, 900};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strengths below 0.5 move the channel towards 255, those above it towards 0. For channel 100,
// strength 0.1 gives 100 + 155 * 0.4 = 162 and strength 0.9 gives 100 - 100 * 0.4 = 60; 0.5 leaves
// it unchanged.
std::uint32_t tint(std::uint32_t channel, double strength) {
    const double ds = 0.5 - strength;
    const double base = ds < 0 ? static_cast<double>(channel) : 255.0 - channel;
    return static_cast<std::uint32_t>(static_cast<long>(channel) + std::lround(base * ds));
}
}  // namespace

Argb fromHex(std::string_view text) {
    std::string digits(text);
    if (digits.size() == 6 || digits.size() == 7) {
        // The alpha goes in front of a possible '#', which is erased next: "#3E66B9" becomes
        // "ff#3E66B9", then "ff3E66B9".
        digits = "ff" + digits;
    }
    if (const auto hash = digits.find('#'); hash != std::string::npos) {
        digits.erase(hash, 1);
    }
    if (digits.empty() || digits.size() > 8) {
        throw std::invalid_argument("not a hexadecimal colour: " + std::string(text));
    }
    Argb value = 0;
    for (const char c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0) {
            throw std::invalid_argument("not a hexadecimal colour: " + std::string(text));
        }
        value = (value << 4) | static_cast<Argb>(digit);
    }
    return value;
}

Argb ColorSwatch::shade(int key) const {
    // The second bound makes a swatch without shades throw instead of reading past its end.
    for (std::size_t i = 0; i < kShadeKeys.size() && i < shades.size(); ++i) {
        if (kShadeKeys[i] == key) {
            return shades[i];
        }
    }
    throw std::out_of_range("no shade " + std::to_string(key));
}

ColorSwatch toColorSwatch(Argb color) {
    const std::uint32_t r = (color >> 16) & 0xFF;
    const std::uint32_t g = (color >> 8) & 0xFF;
    const std::uint32_t b = color & 0xFF;
    ColorSwatch swatch{.value = color, .shades = {}};
    std::vector<double> strengths{0.05};
    for (int i = 1; i <= 9; ++i) {
        strengths.push_back(0.1 * i);
    }
    for (const double s : strengths) {
        swatch.shades.push_back(0xFF000000u | (tint(r, s) << 16) | (tint(g, s) << 8) | tint(b, s));
    }
    return swatch;
}

}  // namespace kinora
