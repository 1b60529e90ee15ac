#pragma once

#include <string_view>
#include <vector>

#include "constants/argb.h"
#include "core/record/record.h"

namespace kinora {

/// The colour that a hexadecimal text denotes: "#3E66B9" and "3E66B9" are opaque, "#803E66B9"
/// keeps its alpha. Throws std::invalid_argument when the text is not hexadecimal.
Argb fromHex(std::string_view text);

/// A colour with ten opaque shades, lighter below 500 and darker above it.
struct ColorSwatch {
    Argb value = 0;
    /// The shades 50, 100, 200, ..., 900, in that order.
    std::vector<Argb> shades{};

    KINORA_RECORD(ColorSwatch, (value, "value"), (shades, "shades"))

    /// The shade with the given key (50, 100, 200, ..., 900).
    Argb shade(int key) const;
};

ColorSwatch toColorSwatch(Argb color);

}  // namespace kinora
