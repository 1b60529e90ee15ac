#pragma once

namespace kinora {

/// The screen orientations that the module's window allows.
class Orientation {
public:
    virtual ~Orientation() = default;

    /// Allows portrait, upright only: no upside-down portrait, no landscape.
    virtual void lockPortraitUp() = 0;
};

}  // namespace kinora
