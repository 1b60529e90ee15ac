/*
 * Converts value trees to bytes and back. Writer appends to the caller's vector, choosing a write
 * overload by the type the value holds; Reader walks a span with one moving offset, choosing a
 * case by the type byte. Both recurse into lists and maps with a depth that starts at 0 and grows
 * by one per level. Padding is derived from the vector's size on one side and the offset on the
 * other, so both must count from the same first byte. encode and decode wrap writeValue and
 * readValue, and decode also refuses leftover bytes.
 */
#include "core/channel/standard_message_codec.h"

#include <bit>
#include <limits>
#include <string>
#include <type_traits>

#include "core/json/utf8.h"

namespace kinora {
namespace {

// These numbers are the wire format, so changing one makes existing messages unreadable. A type
// that goes both ways needs a write overload in Writer and a case in Reader::value; kLargeInt has
// only the latter.
enum TypeByte : std::uint8_t {
    kNull = 0,
    kTrue = 1,
    kFalse = 2,
    kInt32 = 3,
    kInt64 = 4,
    kLargeInt = 5,
    kFloat64 = 6,
    kString = 7,
    kUint8List = 8,
    kInt32List = 9,
    kInt64List = 10,
    kFloat64List = 11,
    kList = 12,
    kMap = 13,
    kFloat32List = 14,
};

// A size below 254 is its own single byte. 254 announces a 16-bit size and 255 a 32-bit one, so
// 253 is written as FD, 254 as FE FE 00 and 70000 as FF 70 11 01 00.
constexpr std::uint8_t kSize16 = 254;
constexpr std::uint8_t kSize32 = 255;

// Fixed-width numbers as their unsigned bit pattern, so that byte order is handled in one place.
template <typename T>
auto toBits(T value) {
    if constexpr (sizeof(T) == 1) {
        return std::bit_cast<std::uint8_t>(value);
    } else if constexpr (sizeof(T) == 2) {
        return std::bit_cast<std::uint16_t>(value);
    } else if constexpr (sizeof(T) == 4) {
        return std::bit_cast<std::uint32_t>(value);
    } else {
        // A type of any other width stops the build here.
        static_assert(sizeof(T) == 8);
        return std::bit_cast<std::uint64_t>(value);
    }
}

// Borrows the output vector, which must outlive the writer. A throw in the middle of a value
// leaves partial bytes behind; writeValue is the one that removes them.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}

    void value(const EncodableValue& value, std::size_t depth) {
        // Only the list and map overloads use the depth; the others take it so that one call fits
        // every held type.
        std::visit([&](const auto& held) { write(held, depth); }, value.variant());
    }

private:
    void byte(std::uint8_t b) { out_.push_back(b); }

    template <typename T>
    void number(T value) {
        auto bits = toBits(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            // Shifting the value instead of copying its memory gives lowest byte first on any
            // host: the int32 258 becomes 02 01 00 00.
            out_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
    }

    void align(std::size_t alignment) {
        // The vector's whole size counts, including values written earlier. A double at the start
        // of a message has its type byte at 0, seven zeros at 1 to 7 and its number at 8.
        while (out_.size() % alignment != 0) {
            out_.push_back(0);
        }
    }

    void size(std::size_t n) {
        if (n < kSize16) {
            byte(static_cast<std::uint8_t>(n));
        } else if (n <= std::numeric_limits<std::uint16_t>::max()) {
            byte(kSize16);
            number(static_cast<std::uint16_t>(n));
        } else if (n <= std::numeric_limits<std::uint32_t>::max()) {
            byte(kSize32);
            number(static_cast<std::uint32_t>(n));
        } else {
            throw CodecError("cannot encode a size of " + std::to_string(n) +
                             ": the limit is 2^32 - 1");
        }
    }

    void bytes(std::string_view text) {
        size(text.size());
        out_.insert(out_.end(), text.begin(), text.end());
    }

    template <typename T>
    void typedList(std::uint8_t type, const std::vector<T>& items) {
        byte(type);
        // The count is in elements, not bytes. Three int32 values at the start of a message take
        // 09 03, two zeros of padding and 12 bytes of numbers, 16 bytes in all.
        size(items.size());
        // The payload is aligned even when empty, and a reader follows one rule for every size.
        align(sizeof(T));
        for (const T item : items) {
            number(item);
        }
    }

    void checkDepth(std::size_t depth) const {
        // The depth is the number of containers around this one: the outermost has 0, the 64th
        // level has 63 and passes, and the 65th is refused.
        if (depth >= StandardMessageCodec::kMaxNestingDepth) {
            throw CodecError("cannot encode lists or maps nested deeper than " +
                             std::to_string(StandardMessageCodec::kMaxNestingDepth) + " levels");
        }
    }

    void write(std::monostate, std::size_t) { byte(kNull); }
    void write(bool b, std::size_t) { byte(b ? kTrue : kFalse); }
    void write(std::int32_t n, std::size_t) {
        byte(kInt32);
        number(n);
    }
    void write(std::int64_t n, std::size_t) {
        // A number that fits 32 bits takes the short form, so it reads back as an int32 and not as
        // the int64 it was. 5 takes five bytes with its type byte; 2147483648 takes nine.
        if (n >= std::numeric_limits<std::int32_t>::min() &&
            n <= std::numeric_limits<std::int32_t>::max()) {
            write(static_cast<std::int32_t>(n), 0);
            return;
        }
        byte(kInt64);
        number(n);
    }
    void write(const LargeInteger&, std::size_t) {
        throw CodecError("cannot encode a large integer: the type is read only");
    }
    void write(double d, std::size_t) {
        byte(kFloat64);
        // Padding goes between the type byte and the number, because the reader must see the type
        // before it knows that padding follows.
        align(8);
        number(d);
    }
    void write(const std::string& s, std::size_t) {
        byte(kString);
        bytes(s);
    }
    void write(const std::vector<std::uint8_t>& v, std::size_t) { typedList(kUint8List, v); }
    void write(const std::vector<std::int32_t>& v, std::size_t) { typedList(kInt32List, v); }
    void write(const std::vector<std::int64_t>& v, std::size_t) { typedList(kInt64List, v); }
    void write(const std::vector<double>& v, std::size_t) { typedList(kFloat64List, v); }
    void write(const std::vector<float>& v, std::size_t) { typedList(kFloat32List, v); }
    void write(const EncodableList& list, std::size_t depth) {
        checkDepth(depth);
        byte(kList);
        size(list.size());
        for (const auto& item : list) {
            value(item, depth + 1);
        }
    }
    void write(const EncodableMap& map, std::size_t depth) {
        checkDepth(depth);
        byte(kMap);
        size(map.size());
        // Entries keep the container's order, each key directly before its value. The count above
        // is of entries, so twice as many values follow.
        for (const auto& [key, item] : map) {
            value(key, depth + 1);
            value(item, depth + 1);
        }
    }

    std::vector<std::uint8_t>& out_;
};

// Views the message without owning it. The offset never passes the end: readValue checks the
// starting one, and each later step is covered by a need call first.
class Reader {
public:
    Reader(std::span<const std::uint8_t> message, std::size_t offset)
        : message_(message), offset_(offset) {}

    std::size_t offset() const { return offset_; }

    EncodableValue value(std::size_t depth) {
        // byte() moves the offset, so the position of the type byte is kept for the error text.
        const std::size_t at = offset_;
        const std::uint8_t type = byte();
        switch (type) {
            case kNull:
                return EncodableValue();
            case kTrue:
                return EncodableValue(true);
            case kFalse:
                return EncodableValue(false);
            case kInt32:
                return EncodableValue(number<std::int32_t>());
            case kInt64:
                return EncodableValue(number<std::int64_t>());
            case kLargeInt:
                // The payload has the same form as a string's, a size and UTF-8 text; only the
                // wrapper type differs.
                return EncodableValue(LargeInteger{text()});
            case kFloat64:
                align(8);
                return EncodableValue(number<double>());
            case kString:
                return EncodableValue(text());
            case kUint8List:
                return EncodableValue(typedList<std::uint8_t>());
            case kInt32List:
                return EncodableValue(typedList<std::int32_t>());
            case kInt64List:
                return EncodableValue(typedList<std::int64_t>());
            case kFloat64List:
                return EncodableValue(typedList<double>());
            case kFloat32List:
                return EncodableValue(typedList<float>());
            case kList:
                return EncodableValue(list(depth));
            case kMap:
                return EncodableValue(map(depth));
            default:
                throw CodecError("unknown type byte " + std::to_string(type) + " at offset " +
                                 std::to_string(at));
        }
    }

private:
    std::size_t remaining() const { return message_.size() - offset_; }

    // Comparing the count with what is left, instead of adding it to the offset, cannot overflow.
    // The count is 64 bits wide so that callers can pass products unharmed.
    void need(std::uint64_t count, const char* what) const {
        if (count > remaining()) {
            throw CodecError(std::string("truncated message: ") + what + " at offset " +
                             std::to_string(offset_) + " needs " + std::to_string(count) +
                             " bytes, " + std::to_string(remaining()) + " left");
        }
    }

    std::uint8_t byte() {
        need(1, "a byte");
        return message_[offset_++];
    }

    template <typename T>
    T number() {
        need(sizeof(T), "a number");
        decltype(toBits(T{})) bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            // The byte is widened before the shift. Left as it is, it would be promoted to int,
            // and the shifts of 32 and more that 8-byte numbers need would exceed that width.
            bits |= static_cast<decltype(bits)>(
                static_cast<decltype(bits)>(message_[offset_ + i]) << (8 * i));
        }
        offset_ += sizeof(T);
        return std::bit_cast<T>(bits);
    }

    // Skips the padding before an aligned payload. Its content is not checked.
    void align(std::size_t alignment) {
        // The outer remainder turns a full step into none: with an alignment of 8, offset 3 gives
        // 5 bytes of padding and offset 8 gives 0 instead of 8.
        const std::size_t padding = (alignment - offset_ % alignment) % alignment;
        need(padding, "alignment padding");
        offset_ += padding;
    }

    // Accepts a size in a longer form than it needs, so FE 05 00 reads as 5 just like 05. The
    // result never exceeds 2^32 - 1, which the products computed from it rely on.
    std::size_t size() {
        const std::uint8_t first = byte();
        if (first < kSize16) {
            return first;
        }
        if (first == kSize16) {
            return number<std::uint16_t>();
        }
        return number<std::uint32_t>();
    }

    std::string text() {
        const std::size_t length = size();
        need(length, "a text");
        const auto bytes = message_.subspan(offset_, length);
        // Checked before the offset moves, so that the error names the first byte of the text.
        if (!isValidUtf8(bytes)) {
            throw CodecError("text at offset " + std::to_string(offset_) + " is not valid UTF-8");
        }
        offset_ += length;
        return std::string(bytes.begin(), bytes.end());
    }

    template <typename T>
    std::vector<T> typedList() {
        const std::size_t count = size();
        align(sizeof(T));
        // With at most 2^32 - 1 elements of at most 8 bytes the product stays below 2^35 and
        // cannot wrap. It must come before the reserve, or a short message could claim a huge
        // count and have memory set aside for it.
        need(static_cast<std::uint64_t>(count) * sizeof(T), "a list of numbers");
        std::vector<T> items;
        items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            items.push_back(number<T>());
        }
        return items;
    }

    void checkDepth(std::size_t depth) const {
        // Bounds the recursion between value, list and map. The type byte is already consumed, so
        // the reported offset is the one right after it.
        if (depth >= StandardMessageCodec::kMaxNestingDepth) {
            throw CodecError("lists or maps nested deeper than " +
                             std::to_string(StandardMessageCodec::kMaxNestingDepth) +
                             " levels at offset " + std::to_string(offset_));
        }
    }

    EncodableList list(std::size_t depth) {
        checkDepth(depth);
        const std::size_t count = size();
        need(count, "a list");  // every element takes at least its type byte
        EncodableList items;
        items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            items.push_back(value(depth + 1));
        }
        return items;
    }

    EncodableMap map(std::size_t depth) {
        checkDepth(depth);
        const std::size_t count = size();
        need(2 * static_cast<std::uint64_t>(count), "a map");  // a key and a value per entry
        EncodableMap entries;
        entries.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // Key and value are read in separate statements because the order in which function
            // arguments are evaluated is unspecified; read inside the call below, they could be
            // swapped.
            EncodableValue key = value(depth + 1);
            EncodableValue item = value(depth + 1);
            // Entries are added in message order, and nothing here compares a key with earlier
            // ones.
            entries.emplace_back(std::move(key), std::move(item));
        }
        return entries;
    }

    std::span<const std::uint8_t> message_;
    std::size_t offset_;
};

}  // namespace

std::vector<std::uint8_t> StandardMessageCodec::encode(const EncodableValue& value) {
    std::vector<std::uint8_t> message;
    writeValue(message, value);
    return message;
}

EncodableValue StandardMessageCodec::decode(std::span<const std::uint8_t> message) {
    std::size_t offset = 0;
    EncodableValue value = readValue(message, offset);
    // Two null bytes, for example, hold a complete value and one byte too many, which is refused
    // here.
    if (offset != message.size()) {
        throw CodecError("trailing data: " + std::to_string(message.size() - offset) +
                         " bytes after the value that ends at offset " + std::to_string(offset));
    }
    return value;
}

void StandardMessageCodec::writeValue(std::vector<std::uint8_t>& message,
                                      const EncodableValue& value) {
    // On failure the message is left as it was.
    const std::size_t before = message.size();
    try {
        // The depth starts again at 0 for each value appended to a message, so values that follow
        // each other do not share the nesting limit.
        Writer(message).value(value, 0);
    } catch (...) {
        // A list whose second element cannot be encoded has already written its type, its size and
        // its first element; this drops them. The bare throw passes the original exception on.
        message.resize(before);
        throw;
    }
}

EncodableValue StandardMessageCodec::readValue(std::span<const std::uint8_t> message,
                                               std::size_t& offset) {
    // An offset equal to the size passes and then fails as a truncated message when the type byte
    // is read. A larger one must stop here, since remaining() would wrap around.
    if (offset > message.size()) {
        throw CodecError("read past the end: offset " + std::to_string(offset) + " of " +
                         std::to_string(message.size()) + " bytes");
    }
    Reader reader(message, offset);
    EncodableValue value = reader.value(0);
    // Reached only on success, so the caller's offset is unchanged when reading throws.
    offset = reader.offset();
    return value;
}

}  // namespace kinora
