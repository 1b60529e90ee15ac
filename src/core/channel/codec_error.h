#pragma once

#include <stdexcept>
#include <string>

namespace kinora {

/// A message on the host channel could not be encoded or decoded.
///
/// Raised for malformed input (truncated data, an unknown type byte, a size past the end, bytes
/// left over after a complete message, nesting that is too deep, text that is not UTF-8) and for
/// values that the wire format cannot carry. The text says what was wrong and where.
class CodecError : public std::runtime_error {
public:
    explicit CodecError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace kinora
