/*
 * Tells from the session-bus address, or the runtime folder's socket when there is no address,
 * whether connecting would make libdbus launch a bus or wait on one that never answers. The launch
 * check reads the address text and the file system without connecting. The silence check splits
 * the address list into entries, decodes a unix entry's value and opens a real connection to it.
 * One deadline, fixed at the start, covers the whole list. Nothing is kept between calls.
 */
#include "platform/qt/session_bus.h"

#include <QByteArray>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kinora::qt {

namespace {

using Clock = std::chrono::steady_clock;

// Unreachable lets the search go on to the next entry of the list; the other three end it, and of
// those only silent makes the bus count as silent.
enum class Probe { answered, silent, unreachable, unknown };

// Gives -1 for a character that is no hex digit, which unescape uses to recognise a malformed
// escape.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// A value of an address entry, with its %XX escapes decoded (a malformed escape stays as it is).
std::string unescape(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The bound requires both digits to be present, so a "%4" at the end is copied as it is.
        // "%2f" gives 2 * 16 + 15 = 47, a slash.
        if (value[i] == '%' && i + 2 < value.size() && hexDigit(value[i + 1]) >= 0 && hexDigit(value[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(value[i + 1]) * 16 + hexDigit(value[i + 2]));
            // Skips the two digits, so decoded text is never decoded again: "%2541" becomes "%41".
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

// Walks the comma-separated pairs after the colon and decodes the first one whose key matches:
// "unix:path=/tmp/a,guid=1" with key "path" gives "/tmp/a".
std::optional<std::string> entryValue(std::string_view entry, std::string_view key) {
    const std::size_t colon = entry.find(':');
    std::string_view rest = colon == std::string_view::npos ? std::string_view() : entry.substr(colon + 1);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view pair = rest.substr(0, comma);
        // The "=" must follow the key directly, so a longer key that merely starts with it does
        // not match.
        if (pair.size() > key.size() && pair.substr(0, key.size()) == key && pair[key.size()] == '=') {
            return unescape(pair.substr(key.size() + 1));
        }
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return std::nullopt;
}

// Never negative, because poll takes a negative timeout as "wait for ever".
int remainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Connects to one unix socket and sends the first line of the handshake ("\0AUTH EXTERNAL <uid in
// hex>\r\n"); any line back, or the bus closing the connection, is an answer.
Probe probeUnixSocket(const std::string& path, bool abstract, Clock::time_point deadline) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    // Leaves room for the terminating NUL of a path; an abstract name has its leading NUL counted
    // instead.
    if (path.empty() || path.size() + offset >= sizeof address.sun_path) {
        return Probe::unreachable;
    }
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // An abstract name is delimited by this length alone, so a trailing NUL would become part of
    // it; a path's length includes its NUL.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return Probe::unknown;
    }
    Probe result = Probe::silent;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        // A full backlog would block libdbus's connect: that is silence too.
        result = errno == EAGAIN ? Probe::silent : Probe::unreachable;
    } else {
        // The explicit length of 15 keeps the leading NUL byte, at which a plain C string would
        // end.
        std::string hello("\0AUTH EXTERNAL ", 15);
        constexpr char kHex[] = "0123456789abcdef";
        // Encodes the decimal digits of the uid as characters: 1000 is sent as "31303030".
        for (const char digit : std::to_string(::getuid())) {
            hello += kHex[static_cast<unsigned char>(digit) >> 4];
            hello += kHex[static_cast<unsigned char>(digit) & 0x0F];
        }
        hello += "\r\n";
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that could end the process.
        if (::send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(hello.size())) {
            result = Probe::answered;  // the bus is gone already; libdbus will fail at once
        }
        std::string line;
        while (result == Probe::silent) {
            pollfd readable{fd, POLLIN, 0};
            // The time left is computed anew on each pass, so signals and partial lines do not
            // extend the wait.
            const int ready = ::poll(&readable, 1, remainingMs(deadline));
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            if (ready <= 0) {
                break;
            }
            char buffer[256];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            // The text accumulates over reads, so a line end split between two of them is still
            // found.
            if (n <= 0 || line.append(buffer, static_cast<std::size_t>(n)).find("\r\n") != std::string::npos) {
                result = Probe::answered;
            }
        }
    }
    ::close(fd);
    return result;
}

}  // namespace

bool sessionBusWouldLaunch(std::optional<std::string_view> address, bool runtimeSocketExists) {
    // The whole list is searched, so an autolaunch entry behind others counts too.
    if (address) {
        return address->find("autolaunch:") != std::string_view::npos;
    }
    return !runtimeSocketExists;
}

bool sessionBusWouldLaunch() {
    // Qt's own environment functions, which stay safe while other threads read it. libdbus takes
    // an empty address for none.
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    std::error_code error;
    // With the error code argument, a missing or unreadable path gives false instead of an
    // exception.
    const bool runtimeSocket =
        !runtimeDir.isEmpty() &&
        std::filesystem::is_socket(std::filesystem::path(runtimeDir.toStdString()) / "bus", error);
    return sessionBusWouldLaunch(
        !address.isEmpty() ? std::optional<std::string_view>(std::string_view(address.constData(), address.size()))
                   : std::nullopt,
        runtimeSocket);
}


bool sessionBusIsSilent(std::string_view address, std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!address.empty()) {
        const std::size_t semicolon = address.find(';');
        const std::string_view entry = address.substr(0, semicolon);
        address = semicolon == std::string_view::npos ? std::string_view() : address.substr(semicolon + 1);
        if (entry.empty()) {
            continue;
        }
        Probe probe = Probe::unknown;
        if (entry.substr(0, 5) == "unix:") {
            if (const auto path = entryValue(entry, "path")) {
                probe = probeUnixSocket(*path, false, deadline);
            } else if (const auto name = entryValue(entry, "abstract")) {
                probe = probeUnixSocket(*name, true, deadline);
            }
        }
        // An entry that cannot be probed ends the search as not silent, even when later entries
        // could be.
        if (probe != Probe::unreachable) {
            return probe == Probe::silent;
        }
    }
    return false;
}

bool sessionBusIsSilent(std::chrono::milliseconds timeout) {
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty()) {
        return sessionBusIsSilent(std::string_view(address.constData(), static_cast<std::size_t>(address.size())),
                                  timeout);
    }
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    if (runtimeDir.isEmpty()) {
        return false;
    }
    return probeUnixSocket(runtimeDir.toStdString() + "/bus", false, Clock::now() + timeout) == Probe::silent;
}

}  // namespace kinora::qt
