#pragma once

#include <optional>
#include <string_view>

namespace kinora::qt {

/// The session-bus address that makes libdbus give up at once: an address of no known kind, which
/// it refuses without connecting or launching anything (GLib reads it as "no bus" too).
inline constexpr char kNoSessionBusAddress[] = "disabled:";

/// Whether libdbus, asked for the session bus, would try to launch one: it does when the address
/// in DBUS_SESSION_BUS_ADDRESS (`address`; unset and empty are none) asks for "autolaunch:", or when there is no address and
/// no bus socket in the user's runtime folder (`runtimeSocketExists`). Launching means a fork and
/// an exec of a helper, which a process with threads of its own should never do: the child starts
/// with a copy of every lock that another thread held at that moment (a sanitizer's allocator
/// lock, for one) and can wait on it for ever, and the parent with it.
bool sessionBusWouldLaunch(std::optional<std::string_view> address, bool runtimeSocketExists);

/// The same question for this process's environment.
bool sessionBusWouldLaunch();

}  // namespace kinora::qt
