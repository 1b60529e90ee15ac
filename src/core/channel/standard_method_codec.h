#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/channel/codec_error.h"
#include "core/channel/encodable_value.h"

namespace kinora {

/// A call on the host channel: the method's name and its one argument (null when there is none).
struct MethodCall {
    std::string method;
    EncodableValue arguments;
    friend bool operator==(const MethodCall&, const MethodCall&) = default;
};

/// The reply of a call that succeeded.
struct MethodSuccess {
    EncodableValue result;
    friend bool operator==(const MethodSuccess&, const MethodSuccess&) = default;
};

/// The reply of a call that failed.
struct MethodError {
    std::string code;
    std::optional<std::string> message;
    EncodableValue details;
    /// Only some senders add it; when absent the envelope has three values instead of four.
    std::optional<std::string> stackTrace;
    friend bool operator==(const MethodError&, const MethodError&) = default;
};

/// The reply to a call that nobody handled: on the wire, a reply of zero bytes.
struct MethodNotHandled {
    friend bool operator==(const MethodNotHandled&, const MethodNotHandled&) = default;
};

using MethodReply = std::variant<MethodNotHandled, MethodSuccess, MethodError>;

/// The standard method codec: calls and reply envelopes built from values of the standard
/// message codec, sharing its alignment (relative to the start of the whole message) and its
/// checks. Every decoder raises CodecError for malformed input, including bytes left over after
/// the last expected value.
class StandardMethodCodec {
public:
    /// The method name as a string value followed by the argument.
    static std::vector<std::uint8_t> encodeMethodCall(const MethodCall& call);
    static MethodCall decodeMethodCall(std::span<const std::uint8_t> message);

    /// Byte 0 followed by the result.
    static std::vector<std::uint8_t> encodeSuccessEnvelope(const EncodableValue& result);
    /// Byte 1 followed by the code, the message (or null) and the details, then the stack trace
    /// when the error has one.
    static std::vector<std::uint8_t> encodeErrorEnvelope(const MethodError& error);
    /// Any reply: empty for MethodNotHandled, otherwise one of the two envelopes.
    static std::vector<std::uint8_t> encodeReply(const MethodReply& reply);

    /// A success or error envelope, or MethodNotHandled for a reply of zero bytes. An error
    /// envelope may carry a fourth value (a stack trace, string or null) or not.
    static MethodReply decodeEnvelope(std::span<const std::uint8_t> reply);
};

}  // namespace kinora
