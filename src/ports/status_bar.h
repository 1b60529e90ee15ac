#pragma once

namespace kinora {

/// The system status bar above the module's window.
class StatusBar {
public:
    virtual ~StatusBar() = default;

    /// Makes the status bar's background fully transparent; its other settings stay the
    /// platform's.
    virtual void setTransparent() = 0;
};

}  // namespace kinora
