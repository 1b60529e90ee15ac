#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/channel/codec_error.h"
#include "core/channel/encodable_value.h"

namespace kinora {

/// The standard message codec of the host channel: one value as a type byte and its payload,
/// little-endian, with fixed-width payloads aligned relative to the start of the message.
///
/// Decoding never trusts the input: every read is bounds-checked, sizes are checked against the
/// bytes that are left before anything is allocated, nesting is capped, and any fault raises
/// CodecError.
class StandardMessageCodec {
public:
    /// Lists and maps nested deeper than this are refused, when reading and when writing.
    static constexpr std::size_t kMaxNestingDepth = 64;

    /// The message holding exactly `value`. Throws CodecError for a LargeInteger (read only), a
    /// size above 2^32 - 1 or nesting deeper than kMaxNestingDepth.
    static std::vector<std::uint8_t> encode(const EncodableValue& value);
    /// The value of a message that holds exactly one value and nothing after it.
    static EncodableValue decode(std::span<const std::uint8_t> message);

    /// Appends `value` to `message`; alignment counts from `message`'s first byte, so a value
    /// may follow other content of the same message.
    static void writeValue(std::vector<std::uint8_t>& message, const EncodableValue& value);
    /// Reads one value of `message` starting at `offset` and moves `offset` past it.
    static EncodableValue readValue(std::span<const std::uint8_t> message, std::size_t& offset);
};

}  // namespace kinora
