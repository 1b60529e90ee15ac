#pragma once

#include <string>

namespace kinora {

/// The answer of the video slider: how far into the video the handle stands, as the share of its
/// length written with exactly one decimal ("0.4" for 12 s of 30 s, "1.0" at the end). The text
/// does not depend on the locale. A video shorter than a second has a length of 0: its only
/// position is its start, "0.0".
std::string videoSliderAnswer(double positionSeconds, double lengthSeconds);

}  // namespace kinora
