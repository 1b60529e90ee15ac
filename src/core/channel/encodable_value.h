#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kinora {

class EncodableValue;

/// A list of values (wire type 12).
using EncodableList = std::vector<EncodableValue>;
/// A map of values (wire type 13). Kept as pairs in the order they were added or received; a
/// received map with a repeated key keeps every pair, and lookups find the first one.
using EncodableMap = std::vector<std::pair<EncodableValue, EncodableValue>>;

/// An integer too large for 64 bits, as the host sent it (wire type 5): its digits as text.
/// Such values can be read but not written.
struct LargeInteger {
    std::string text;
    friend bool operator==(const LargeInteger&, const LargeInteger&) = default;
};

/// One value carried by the host channel.
///
/// Integers come in two widths because the wire has both, but they are one kind of value: an
/// int32 and an int64 holding the same number compare equal, and `integer()` reads either. The
/// encoder picks the width from the number, not from the alternative that holds it.
class EncodableValue {
public:
    using Variant = std::variant<std::monostate,              // null
                                 bool,                        //
                                 std::int32_t,                //
                                 std::int64_t,                //
                                 LargeInteger,                // read only
                                 double,                      //
                                 std::string,                 // UTF-8
                                 std::vector<std::uint8_t>,   //
                                 std::vector<std::int32_t>,   //
                                 std::vector<std::int64_t>,   //
                                 std::vector<double>,         //
                                 std::vector<float>,          //
                                 EncodableList,               //
                                 EncodableMap>;

    EncodableValue() = default;
    EncodableValue(std::nullptr_t) {}
    EncodableValue(bool value) : value_(value) {}
    EncodableValue(std::int32_t value) : value_(value) {}
    EncodableValue(std::int64_t value) : value_(value) {}
    EncodableValue(LargeInteger value) : value_(std::move(value)) {}
    EncodableValue(double value) : value_(value) {}
    EncodableValue(std::string value) : value_(std::move(value)) {}
    EncodableValue(std::string_view value) : value_(std::string(value)) {}
    // Without this a string literal would pick the bool constructor.
    EncodableValue(const char* value) : value_(std::string(value)) {}
    EncodableValue(std::vector<std::uint8_t> value) : value_(std::move(value)) {}
    EncodableValue(std::vector<std::int32_t> value) : value_(std::move(value)) {}
    EncodableValue(std::vector<std::int64_t> value) : value_(std::move(value)) {}
    EncodableValue(std::vector<double> value) : value_(std::move(value)) {}
    EncodableValue(std::vector<float> value) : value_(std::move(value)) {}
    EncodableValue(EncodableList value) : value_(std::move(value)) {}
    EncodableValue(EncodableMap value) : value_(std::move(value)) {}

    const Variant& variant() const { return value_; }

    template <typename T>
    bool is() const {
        return std::holds_alternative<T>(value_);
    }
    /// The held alternative, or nullptr when the value holds another one.
    template <typename T>
    const T* getIf() const {
        return std::get_if<T>(&value_);
    }
    /// The held alternative; throws std::bad_variant_access when the value holds another one.
    template <typename T>
    const T& get() const {
        return std::get<T>(value_);
    }

    bool isNull() const { return is<std::monostate>(); }
    /// True for an int32 or an int64.
    bool isInteger() const { return is<std::int32_t>() || is<std::int64_t>(); }
    /// The number held as an int32 or an int64; empty for every other value.
    std::optional<std::int64_t> integer() const;

    /// For a map: the value of the first pair whose key equals `key`; nullptr when there is none
    /// or when this value is not a map.
    const EncodableValue* find(const EncodableValue& key) const;

    friend bool operator==(const EncodableValue& a, const EncodableValue& b);

private:
    Variant value_;
};

}  // namespace kinora
