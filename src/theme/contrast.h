#pragma once

#include "theme/color.h"

namespace kinora {

/// The WCAG contrast ratio of two opaque colours, from 1 (equal) to 21 (black on white). A
/// translucent colour counts as drawn over white.
double contrastRatio(Argb first, Argb second);

/// `colour` when it reaches `minimum` contrast on `background`; otherwise the nearest colour of
/// its hue that does, mixed towards black on a light background or towards white on a dark one.
/// Host colours keep their look where they are legible and are only deepened where they are not.
Argb legibleOn(Argb colour, Argb background, double minimum = 4.5);

/// White or black, whichever reads better on a `fill` of that colour (white when both do).
Argb readableOn(Argb fill, double minimum = 4.5);

}  // namespace kinora
