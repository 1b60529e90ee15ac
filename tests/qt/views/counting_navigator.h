#pragma once

#include "ports/system_navigator.h"

namespace kinora::testing {

/// The platform's navigator as the view tests see it: counts the module's requests to close.
struct CountingNavigator final : SystemNavigator {
    void pop() override { ++closeRequests; }
    int closeRequests = 0;
};

}  // namespace kinora::testing
