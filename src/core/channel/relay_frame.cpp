/*
 * Turns relay frames into bytes and a stream of bytes back into frames. The encoder checks both
 * size limits before it writes anything. The reader collects chunks in a buffer, waits until a
 * length and its whole payload are present, steps past them and has the payload checked and copied
 * into a frame. Numbers are handled byte by byte, so the result does not depend on the machine's
 * byte order.
 */
#include "core/channel/relay_frame.h"

#include "core/json/utf8.h"

namespace kinora {
namespace {

constexpr std::size_t kLengthBytes = 4;
/// kind, id and the channel name's length.
constexpr std::size_t kFixedBytes = 1 + 4 + 2;

std::uint32_t readU32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Writes the low `bytes` bytes of `value`, lowest first: 258 in two bytes becomes 2, 1.
void appendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

RelayFrame decodePayload(std::span<const std::uint8_t> payload) {
    if (payload.size() < kFixedBytes) {
        throw RelayFrameError("a frame of " + std::to_string(payload.size()) +
                                  " bytes is shorter than its kind, id and channel length",
                              false);
    }
    // Relies on `closeRequest` being the highest kind and on the values having no gaps.
    if (payload[0] > static_cast<std::uint8_t>(RelayFrameKind::closeRequest)) {
        throw RelayFrameError("unknown frame kind " + std::to_string(payload[0]), false);
    }
    const std::size_t channelLength = payload[5] | static_cast<std::size_t>(payload[6]) << 8;
    // The first size check keeps this subtraction from wrapping. A 10-byte payload leaves 3 bytes,
    // so a channel length of 4 is refused, while 3 gives an empty message.
    if (payload.size() - kFixedBytes < channelLength) {
        throw RelayFrameError("the channel name of a frame runs past its end", false);
    }
    const auto channel = payload.subspan(kFixedBytes, channelLength);
    if (!isValidUtf8(channel)) {
        throw RelayFrameError("the channel name of a frame is not UTF-8", false);
    }
    const auto message = payload.subspan(kFixedBytes + channelLength);
    return RelayFrame{.kind = static_cast<RelayFrameKind>(payload[0]),
                      .id = readU32(payload.data() + 1),
                      .channel = std::string(channel.begin(), channel.end()),
                      .message = std::vector<std::uint8_t>(message.begin(), message.end())};
}

}  // namespace

std::vector<std::uint8_t> encodeRelayFrame(const RelayFrame& frame) {
    if (frame.channel.size() > 0xFFFF) {
        throw RelayFrameError("a channel name of " + std::to_string(frame.channel.size()) +
                                  " bytes does not fit a frame",
                              false);
    }
    // Leaves out the length field itself: a 3-byte channel and a 5-byte message give 7 + 3 + 5 =
    // 15, and 19 bytes on the wire.
    const std::size_t length = kFixedBytes + frame.channel.size() + frame.message.size();
    if (length > kMaxRelayFrameBytes) {
        throw RelayFrameError("a frame of " + std::to_string(length) +
                                  " bytes is above the limit of " +
                                  std::to_string(kMaxRelayFrameBytes),
                              false);
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kLengthBytes + length);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(length), 4);
    bytes.push_back(static_cast<std::uint8_t>(frame.kind));
    appendLittleEndian(bytes, frame.id, 4);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(frame.channel.size()), 2);
    bytes.insert(bytes.end(), frame.channel.begin(), frame.channel.end());
    bytes.insert(bytes.end(), frame.message.begin(), frame.message.end());
    return bytes;
}

void RelayFrameReader::append(std::span<const std::uint8_t> bytes) {
    // Drop what was read before, so the buffer holds at most one partial frame plus the new bytes.
    if (start_ > 0) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
        start_ = 0;
    }
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<RelayFrame> RelayFrameReader::next() {
    if (pendingBytes() < kLengthBytes) {
        return std::nullopt;
    }
    const std::uint32_t length = readU32(buffer_.data() + start_);
    // Checked before waiting for the payload, so an oversized length fails at once instead of
    // letting the buffer grow. `start_` stays put, so another call throws again.
    if (length > kMaxRelayFrameBytes) {
        throw RelayFrameError("a frame of " + std::to_string(length) +
                                  " bytes is above the limit of " +
                                  std::to_string(kMaxRelayFrameBytes) + " bytes",
                              true);
    }
    if (pendingBytes() - kLengthBytes < length) {
        return std::nullopt;
    }
    const auto payload = std::span<const std::uint8_t>(buffer_).subspan(start_ + kLengthBytes, length);
    // Advances before decoding, so a throw from `decodePayload` leaves the reader at the following
    // frame. `payload` still views the buffer, which stays unchanged until `append`.
    start_ += kLengthBytes + length;
    return decodePayload(payload);
}

}  // namespace kinora
