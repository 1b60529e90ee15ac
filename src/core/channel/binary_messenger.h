#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kinora {

/// The bytes of one message on a named channel.
using ByteMessage = std::vector<std::uint8_t>;
/// Receives the answer to a message. Empty bytes mean that nobody handled the message.
using BinaryReply = std::function<void(ByteMessage reply)>;
/// Handles a message arriving on a channel; must call `reply` exactly once, now or later.
using BinaryMessageHandler = std::function<void(ByteMessage message, BinaryReply reply)>;

/// Byte messages between the module and its host, on named channels. Every message, reply and
/// handler call arrives as an event of the one event loop.
class BinaryMessenger {
public:
    virtual ~BinaryMessenger() = default;

    /// Sends `message` to the other side's handler of `channel`; `reply` receives its answer
    /// (empty when the other side has no handler for the channel).
    virtual void send(const std::string& channel, ByteMessage message, BinaryReply reply) = 0;
    /// Makes `handler` the one handler of `channel`, replacing any earlier one; an empty handler
    /// removes the channel's handler, after which messages on it are answered with empty bytes.
    virtual void setMessageHandler(const std::string& channel, BinaryMessageHandler handler) = 0;
};

}  // namespace kinora
