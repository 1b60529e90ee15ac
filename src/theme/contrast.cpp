/*
 * Measures contrast between colours and picks colours that stay readable. Both pickers rest on
 * contrastRatio(), which flattens translucent colours over white before comparing luminances.
 */
#include "theme/contrast.h"

#include <algorithm>
#include <cmath>

namespace kinora {

namespace {

constexpr Argb kWhite = 0xFFFFFFFF;
constexpr Argb kBlack = 0xFF000000;

double channel(Argb colour, int shift) { return static_cast<double>((colour >> shift) & 0xFF); }

/// The colour as drawn over white (translucent colours only).
Argb overWhite(Argb colour) {
    // Black at alpha 0x80 gives 255 * (1 - 128 / 255) = 127 per channel; an opaque colour comes
    // out unchanged.
    const double alpha = channel(colour, 24) / 255.0;
    Argb opaque = 0xFF000000;
    for (int shift : {16, 8, 0}) {
        const double mixed = channel(colour, shift) * alpha + 255.0 * (1.0 - alpha);
        opaque |= static_cast<Argb>(std::lround(mixed)) << shift;
    }
    return opaque;
}

double luminance(Argb colour) {
    const Argb opaque = overWhite(colour);
    const auto linear = [](double value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(channel(opaque, 16)) + 0.7152 * linear(channel(opaque, 8)) +
           0.0722 * linear(channel(opaque, 0));
}

Argb mix(Argb from, Argb to, double share) {
    Argb mixed = 0xFF000000;
    for (int shift : {16, 8, 0}) {
        const double value = channel(from, shift) + (channel(to, shift) - channel(from, shift)) * share;
        mixed |= static_cast<Argb>(std::lround(value)) << shift;
    }
    return mixed;
}

}  // namespace

double contrastRatio(Argb first, Argb second) {
    const double a = luminance(first);
    const double b = luminance(second);
    // Ordering the two makes the arguments interchangeable, and the 0.05 keeps black from dividing
    // by zero: white against black is 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Argb legibleOn(Argb colour, Argb background, double minimum) {
    if (contrastRatio(colour, background) >= minimum) {
        return colour;
    }
    const Argb opaque = overWhite(colour);
    // Black and white contrast equally with a background of luminance about 0.179, so the chosen
    // end is the one with more room. It reaches at least 4.56 on any background, enough for the
    // default minimum.
    const Argb towards = luminance(background) > 0.18 ? kBlack : kWhite;
    // Twenty steps of 5 % find a legible mix well within a visible shade of the colour.
    for (int step = 1; step <= 20; ++step) {
        const Argb mixed = mix(opaque, towards, step / 20.0);
        if (contrastRatio(mixed, background) >= minimum) {
            return mixed;
        }
    }
    // Reached only when even the pure end colour, tried in the last step, misses the minimum.
    return towards;
}

Argb readableOn(Argb fill, double minimum) {
    if (contrastRatio(kWhite, fill) >= minimum) {
        return kWhite;
    }
    // Neither choice is guaranteed to meet a high minimum, so the stronger contrast wins, and
    // black wins a tie.
    return contrastRatio(kBlack, fill) >= contrastRatio(kWhite, fill) ? kBlack : kWhite;
}

}  // namespace kinora
