#pragma once

#include <stdexcept>

#include "ports/orientation.h"
#include "ports/status_bar.h"
#include "ports/system_navigator.h"

namespace kinora::fakes {

/// Counts the requests to close the module's view; can be told to fail them.
class RecordingSystemNavigator final : public SystemNavigator {
public:
    void pop() override {
        ++pops;
        if (failing) {
            throw std::runtime_error("the platform refused to close the view");
        }
    }
    int pops = 0;
    bool failing = false;
};

class RecordingOrientation final : public Orientation {
public:
    void lockPortraitUp() override { ++portraitLocks; }
    int portraitLocks = 0;
};

class RecordingStatusBar final : public StatusBar {
public:
    void setTransparent() override { ++transparentRequests; }
    int transparentRequests = 0;
};

}  // namespace kinora::fakes
