/*
 * Checks, from a table of addresses, when sessionBusWouldLaunch reports that using the session bus
 * would start a new one.
 */
#include "platform/qt/session_bus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace kinora::qt {
namespace {

TEST(SessionBus, OnlyAnAutolaunchAddressOrNoBusAtAllWouldLaunchOne) {
    struct Case {
        std::optional<std::string_view> address;
        bool runtimeSocket;
        bool launches;
    };
    // The runtime socket decides only when there is no address. An autolaunch entry gives true
    // even beside a socket, and also when it comes after another entry in the semicolon-separated
    // list.
    const std::vector<Case> cases = {
        {std::nullopt, false, true},
        {std::nullopt, true, false},
        {"autolaunch:", true, true},
        {"unix:path=/run/user/1000/bus;autolaunch:", false, true},
        {"unix:path=/run/user/1000/bus", false, false},
        {kNoSessionBusAddress, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sessionBusWouldLaunch(c.address, c.runtimeSocket), c.launches)
            << c.address.value_or("<none>") << ", runtime socket " << c.runtimeSocket;
    }
}

}  // namespace
}  // namespace kinora::qt
