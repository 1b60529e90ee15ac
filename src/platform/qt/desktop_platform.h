#pragma once

#include <functional>

#include "ports/orientation.h"
#include "ports/status_bar.h"
#include "ports/system_navigator.h"

namespace kinora::qt {

/// On a desktop the host's window has a fixed portrait size; there is no rotation to lock.
class DesktopOrientation final : public Orientation {
public:
    void lockPortraitUp() override { locked_ = true; }
    bool locked() const { return locked_; }

private:
    bool locked_ = false;
};

/// On a desktop there is no system status bar to make transparent.
class DesktopStatusBar final : public StatusBar {
public:
    void setTransparent() override { transparent_ = true; }

private:
    bool transparent_ = false;
};

/// Hands the module's request to close its view to the embedding host.
class HostSystemNavigator final : public SystemNavigator {
public:
    explicit HostSystemNavigator(std::function<void()> requestClose)
        : requestClose_(std::move(requestClose)) {}
    void pop() override { requestClose_(); }

private:
    std::function<void()> requestClose_;
};

}  // namespace kinora::qt
