#pragma once

#include <chrono>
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

/// How long a bus may take to answer the start of a handshake before it counts as silent: a live
/// one answers within milliseconds.
inline constexpr std::chrono::milliseconds kSessionBusAnswerTime{1000};

/// Whether the bus at `address` (a D-Bus address list, tried in order as libdbus does) accepts a
/// connection and then says nothing: the first entry that connects is sent the opening of the
/// authentication handshake, and silent means no answer line within `timeout`. libdbus would
/// wait for that answer for ever, and Qt's accessibility bridge with it on the GUI thread. An
/// entry of a kind that cannot be probed here (other than "unix:path=" or "unix:abstract="), a
/// list where no entry connects, a refusal or a closed connection are not silent: those fail (or
/// work) quickly by themselves.
bool sessionBusIsSilent(std::string_view address, std::chrono::milliseconds timeout);

/// The same question for this process's environment: DBUS_SESSION_BUS_ADDRESS, or the bus socket
/// in the user's runtime folder when it is unset.
bool sessionBusIsSilent(std::chrono::milliseconds timeout = kSessionBusAnswerTime);

}  // namespace kinora::qt
