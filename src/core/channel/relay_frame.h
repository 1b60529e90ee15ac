#pragma once

// The framing of the stdio relay, which carries the host channel between the module's process
// and a host in another process (docs/HOST_CHANNEL.md):
//
//     u32 length N (little-endian), then N bytes:
//     u8 kind | u32 id | u16 channel name length C | C bytes of channel name (UTF-8) | message
//
// Frames are read from a byte stream that may arrive in pieces of any size.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kinora {

enum class RelayFrameKind : std::uint8_t {
    /// Host → module: a message on a channel.
    hostMessage = 0,
    /// Module → host: the reply to a host message, with its id.
    moduleReply = 1,
    /// Module → host: a message on a channel.
    moduleMessage = 2,
    /// Host → module: the reply to a module message, with its id.
    hostReply = 3,
    /// Module → host: the module asks the host to close the view that shows it. Id 0, the
    /// module's channel name, no message; nothing is answered.
    closeRequest = 4,
};

struct RelayFrame {
    RelayFrameKind kind = RelayFrameKind::hostMessage;
    std::uint32_t id = 0;
    std::string channel;
    std::vector<std::uint8_t> message;

    friend bool operator==(const RelayFrame&, const RelayFrame&) = default;
};

/// Frames longer than this (not counting the length itself) are refused.
inline constexpr std::size_t kMaxRelayFrameBytes = std::size_t{16} << 20;

/// A frame that breaks the framing rules. `endsStream()` tells a frame whose length cannot be
/// trusted (the stream cannot go on) from a frame that was cut out cleanly but whose content is
/// malformed (it can be skipped).
class RelayFrameError : public std::runtime_error {
public:
    RelayFrameError(const std::string& what, bool endsStream)
        : std::runtime_error(what), endsStream_(endsStream) {}
    bool endsStream() const noexcept { return endsStream_; }

private:
    bool endsStream_;
};

/// The bytes of `frame`, length first. Throws RelayFrameError for a frame above the size limit
/// or a channel name longer than 65535 bytes.
std::vector<std::uint8_t> encodeRelayFrame(const RelayFrame& frame);

/// Cuts a byte stream into frames.
class RelayFrameReader {
public:
    /// Adds bytes as they arrive.
    void append(std::span<const std::uint8_t> bytes);

    /// The next complete frame, or nullopt until more bytes arrive. Throws RelayFrameError: for a
    /// length above kMaxRelayFrameBytes (endsStream), or for a frame whose content is malformed
    /// (shorter than its fixed fields, a cut or non-UTF-8 channel name, an unknown kind), which
    /// is then skipped.
    std::optional<RelayFrame> next();

    /// Bytes received that do not yet form a complete frame.
    std::size_t pendingBytes() const { return buffer_.size() - start_; }

private:
    std::vector<std::uint8_t> buffer_;
    std::size_t start_ = 0;
};

}  // namespace kinora
