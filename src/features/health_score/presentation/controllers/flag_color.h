#pragma once

#include <string_view>

#include "theme/color.h"

namespace kinora {

/// The fixed traffic-light colours of the body flags.
struct FlagColors {
    static constexpr Argb red = 0xFFF05449;
    static constexpr Argb yellow = 0xFFF1E643;
    static constexpr Argb green = 0xFF38BFA7;
    static constexpr Argb unknown = 0xFF000000;
};

/// The colour of a flag's square by its status, compared exactly: "RED", "YELLOW" and "GREEN" have
/// their colours; any other text ("Red" included) is black.
constexpr Argb flagColor(std::string_view status) {
    if (status == "RED") {
        return FlagColors::red;
    }
    if (status == "YELLOW") {
        return FlagColors::yellow;
    }
    if (status == "GREEN") {
        return FlagColors::green;
    }
    return FlagColors::unknown;
}

/// Which of the three flags the status is, as a screen reader names it: "red", "yellow", "green",
/// or "" for a status without a colour of its own (compared exactly, as `flagColor`).
constexpr std::string_view flagKind(std::string_view status) {
    if (status == "RED") {
        return "red";
    }
    if (status == "YELLOW") {
        return "yellow";
    }
    if (status == "GREEN") {
        return "green";
    }
    return "";
}

}  // namespace kinora
