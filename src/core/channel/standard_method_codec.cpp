/*
 * Builds calls and replies by writing several message codec values into one buffer, and reads them
 * back in the same order. A call begins directly with its name, a reply with one envelope byte
 * that counts towards the alignment of all that follows. The decoders hand a single offset from
 * read to read, each read moving it past its value, and finish with expectEnd. A reply without any
 * bytes is a valid outcome of its own.
 */
#include "core/channel/standard_method_codec.h"

#include "core/channel/standard_message_codec.h"

namespace kinora {
namespace {

// These are not type bytes of the message codec: a leading 0 in a reply means success, not null.
constexpr std::uint8_t kSuccessEnvelope = 0;
constexpr std::uint8_t kErrorEnvelope = 1;

void expectEnd(std::span<const std::uint8_t> message, std::size_t offset, const char* what) {
    if (offset != message.size()) {
        throw CodecError(std::string("trailing data: ") + std::to_string(message.size() - offset) +
                         " bytes after the " + what + " that ends at offset " +
                         std::to_string(offset));
    }
}

EncodableValue optionalText(const std::optional<std::string>& text) {
    return text ? EncodableValue(*text) : EncodableValue();
}

// A value that must be a string or null.
std::optional<std::string> readOptionalText(std::span<const std::uint8_t> message,
                                            std::size_t& offset, const char* what) {
    // The read moves the offset, so the start of the value is kept for the error text.
    const std::size_t at = offset;
    EncodableValue value = StandardMessageCodec::readValue(message, offset);
    if (value.isNull()) {
        return std::nullopt;
    }
    // An empty string is a present text and stays distinct from null.
    if (const auto* text = value.getIf<std::string>()) {
        return *text;
    }
    throw CodecError(std::string("the ") + what + " at offset " + std::to_string(at) +
                     " is neither a string nor null");
}

}  // namespace

std::vector<std::uint8_t> StandardMethodCodec::encodeMethodCall(const MethodCall& call) {
    std::vector<std::uint8_t> message;
    StandardMessageCodec::writeValue(message, EncodableValue(call.method));
    // Padding continues from the name. The name "ab" fills bytes 0 to 3, so a double argument has
    // its type byte at 4, padding at 5 to 7 and its number at 8.
    StandardMessageCodec::writeValue(message, call.arguments);
    return message;
}

MethodCall StandardMethodCodec::decodeMethodCall(std::span<const std::uint8_t> message) {
    std::size_t offset = 0;
    const EncodableValue name = StandardMessageCodec::readValue(message, offset);
    if (!name.is<std::string>()) {
        throw CodecError("the method name of a call is not a string");
    }
    MethodCall call{name.get<std::string>(), StandardMessageCodec::readValue(message, offset)};
    expectEnd(message, offset, "method call");
    return call;
}

std::vector<std::uint8_t> StandardMethodCodec::encodeSuccessEnvelope(const EncodableValue& result) {
    // The braces make a vector of one byte with this value; parentheses would take the constant as
    // a length and give an empty vector.
    std::vector<std::uint8_t> message{kSuccessEnvelope};
    StandardMessageCodec::writeValue(message, result);
    return message;
}

std::vector<std::uint8_t> StandardMethodCodec::encodeErrorEnvelope(const MethodError& error) {
    std::vector<std::uint8_t> message{kErrorEnvelope};
    StandardMessageCodec::writeValue(message, EncodableValue(error.code));
    // A missing message is still written, as null, because values are told apart by position alone
    // and the details must come third.
    StandardMessageCodec::writeValue(message, optionalText(error.message));
    StandardMessageCodec::writeValue(message, error.details);
    // The stack trace comes last, so it can be left out without shifting another value.
    if (error.stackTrace) {
        StandardMessageCodec::writeValue(message, EncodableValue(*error.stackTrace));
    }
    return message;
}

std::vector<std::uint8_t> StandardMethodCodec::encodeReply(const MethodReply& reply) {
    if (const auto* success = std::get_if<MethodSuccess>(&reply)) {
        return encodeSuccessEnvelope(success->result);
    }
    if (const auto* error = std::get_if<MethodError>(&reply)) {
        return encodeErrorEnvelope(*error);
    }
    // Only MethodNotHandled is left here.
    return {};
}

MethodReply StandardMethodCodec::decodeEnvelope(std::span<const std::uint8_t> reply) {
    if (reply.empty()) {
        return MethodNotHandled{};
    }
    // Reading starts after the envelope byte, but the whole reply is passed on; a span without its
    // first byte would shift all padding by one.
    std::size_t offset = 1;
    if (reply[0] == kSuccessEnvelope) {
        MethodSuccess success{StandardMessageCodec::readValue(reply, offset)};
        expectEnd(reply, offset, "result");
        return success;
    }
    if (reply[0] != kErrorEnvelope) {
        throw CodecError("unknown reply envelope " + std::to_string(reply[0]) +
                         ": expected 0 (success) or 1 (error)");
    }
    MethodError error;
    const EncodableValue code = StandardMessageCodec::readValue(reply, offset);
    if (const auto* text = code.getIf<std::string>()) {
        error.code = *text;
    } else {
        throw CodecError("the error code of an error envelope is not a string");
    }
    error.message = readOptionalText(reply, offset, "error message");
    error.details = StandardMessageCodec::readValue(reply, offset);
    // Bytes left after the details mean that a fourth value is there. A null fourth value and an
    // absent one both leave stackTrace empty.
    if (offset < reply.size()) {
        error.stackTrace = readOptionalText(reply, offset, "stack trace");
    }
    expectEnd(reply, offset, "error envelope");
    return error;
}

}  // namespace kinora
