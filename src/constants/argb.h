#pragma once

#include <cstdint>

namespace kinora {

/// A colour as a 32-bit ARGB value (0xAARRGGBB).
using Argb = std::uint32_t;

}  // namespace kinora
