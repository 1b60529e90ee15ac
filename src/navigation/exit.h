#pragma once

#include <string_view>

#include "core/store/store.h"
#include "navigation/router.h"

namespace kinora {

/// Pops pages until the current location equals `location`. When the location is no longer on
/// the stack, popping stops at the last page.
void routerPopUntil(Router& router, std::string_view location);

/// Ends the user's visit: sends the usage counters to the host (without waiting for its answer),
/// pops back to the start route and, when no page is left to pop, asks the platform to close the
/// module's view. Errors of the send and of the close request are ignored.
void exitSDK(Store& store);

}  // namespace kinora
