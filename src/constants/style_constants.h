#pragma once

#include "theme/color.h"

namespace kinora {

/// Corner radii of the rounded shapes that the screens share.
inline constexpr double kSmallBorderRadiusCircular = 10;
inline constexpr double kMediumBorderRadiusCircular = 20;
inline constexpr double kBigBorderRadiusCircular = 50;

/// 0xFFE0E0E0 at half opacity.
inline constexpr Argb dividerColor = 0x80E0E0E0;

}  // namespace kinora
