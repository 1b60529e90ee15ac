/*
 * Turns a slider position into its share of the video's length, as text with one decimal.
 */
#include "features/assessments/presentation/inputs/video_slider_answer.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kinora {

std::string videoSliderAnswer(double positionSeconds, double lengthSeconds) {
    double share = 0.0;
    // Keeps a zero length or a non-finite number away from the division; the share then stays 0.0.
    if (lengthSeconds > 0 && std::isfinite(positionSeconds) && std::isfinite(lengthSeconds)) {
        share = positionSeconds / lengthSeconds;
    }
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), share,
                                            std::chars_format::fixed, 1);
    if (error != std::errc{}) {
        return "0.0";
    }
    return {text.data(), end};
}

}  // namespace kinora
