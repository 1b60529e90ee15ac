/*
 * Pins down the binary format of values, calls and replies, in both directions. A value is a type
 * byte followed by its content, a call is two values in a row, and a reply is a marker byte
 * followed by values. Round trips and exact byte tables fix the valid side, including the padding,
 * which counts from the start of the message. The malformed side checks that bad bytes raise
 * CodecError and nothing else, first with chosen cases, then with cuts at each length and random
 * damage from a fixed seed.
 */
#include "core/channel/standard_message_codec.h"
#include "core/channel/standard_method_codec.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kinora {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The raw bytes without type or size; the expected messages write those two by hand in front.
Bytes textBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Wraps a null in depth lists, so depth 0 is the bare null and depth 2 is a list holding a list
// holding null.
EncodableValue nested(std::size_t depth) {
    EncodableValue value;
    for (std::size_t i = 0; i < depth; ++i) {
        value = EncodableList{value};
    }
    return value;
}

// One value of every kind, nested, with payloads at odd offsets.
EncodableValue richValue() {
    // The keys include an integer, a list and a double, since map keys are not limited to text.
    // The strings of varying length push the aligned number lists to different offsets, so a wrong
    // padding rule is likely to break this value.
    return EncodableMap{
        {"name", "Kinöra"},
        {1, EncodableList{nullptr, true, false, std::int64_t{1} << 40, 2.5}},
        {EncodableList{"key", "as", "list"}, std::vector<std::int32_t>{-1, 7}},
        {2.5, std::vector<std::uint8_t>{0, 255}},
        {"i64", std::vector<std::int64_t>{std::numeric_limits<std::int64_t>::min()}},
        {"f64", std::vector<double>{-0.5, 1e300}},
        {"f32", std::vector<float>{0.25f, -3.0f}},
        {"map", EncodableMap{{"x", EncodableMap{}}, {"y", EncodableList{}}}},
    };
}

TEST(MethodCodecValues, RoundTripEveryKindAtEveryAlignment) {
    // The numbers sit on the edges of the two integer widths; 2^31 is the first positive one that
    // needs 64 bits. The string lengths 253, 254, 65535 and 65536 are the edges of the three size
    // forms. The deepest nesting that is still accepted closes the list.
    const std::vector<EncodableValue> values{
        nullptr,
        true,
        false,
        0,
        std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max(),
        std::int64_t{1} << 31,
        std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::int64_t>::max(),
        0.0,
        -0.0,
        3.141592653589793,
        std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::denorm_min(),
        "",
        "plain",
        "ünïcödé ✓ 🏋",
        std::string(253, 'a'),
        std::string(254, 'b'),
        std::string(65535, 'c'),
        std::string(65536, 'd'),
        std::vector<std::uint8_t>{},
        std::vector<std::uint8_t>{0, 1, 254, 255},
        std::vector<std::int32_t>{},
        std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::min(), 0, 42},
        std::vector<std::int64_t>{std::numeric_limits<std::int64_t>::max(), -2},
        std::vector<double>{},
        std::vector<double>{1.5, -2.25},
        std::vector<float>{1.5f, -2.25f, 1e-30f},
        EncodableList{},
        EncodableList(300, EncodableValue(7)),
        EncodableMap{},
        richValue(),
        nested(StandardMessageCodec::kMaxNestingDepth),
    };
    for (const auto& value : values) {
        EXPECT_EQ(StandardMessageCodec::decode(StandardMessageCodec::encode(value)), value);
        // Alignment counts from the start of the whole message, whatever precedes the value.
        for (std::size_t prefix = 1; prefix < 8; ++prefix) {
            Bytes message(prefix, 0xAA);
            StandardMessageCodec::writeValue(message, value);
            // readValue starts at this offset and moves it past the value, padding included, so at
            // the end it must equal the message size.
            std::size_t offset = prefix;
            EXPECT_EQ(StandardMessageCodec::readValue(message, offset), value) << "prefix " << prefix;
            EXPECT_EQ(offset, message.size());
        }
    }
}

TEST(MethodCodecValues, NanKeepsItsBitPattern) {
    const double nan = std::bit_cast<double>(std::uint64_t{0x7FF8'0000'0000'1234});
    const auto decoded = StandardMessageCodec::decode(StandardMessageCodec::encode(nan));
    // A NaN is not equal to itself, so the bits are compared. The low part 0x1234 shows that the
    // payload is kept as well.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(decoded.get<double>()), 0x7FF8'0000'0000'1234u);
}

// Encoding must give exactly these bytes and decoding must give back the value. Numbers are
// little-endian, and the zeros after a type byte or list size are padding: a float64 at the start
// has its type at offset 0, seven zeros, and its data from offset 8.
TEST(MethodCodecValues, ExactByteLayouts) {
    struct Case {
        const char* name;
        EncodableValue value;
        Bytes bytes;
    };
    // An integer takes the 32-bit form whenever it fits, even when held as int64. Decoding then
    // gives an int32, and the comparison holds only because integers compare by number. String
    // sizes count bytes, so "hé" has size 3. Int32 and float32 lists are padded to 4 bytes, int64
    // and float64 lists to 8.
    const std::vector<Case> cases{
        {"null", nullptr, {0}},
        {"true", true, {1}},
        {"false", false, {2}},
        {"small int", 5, {3, 5, 0, 0, 0}},
        {"small int held as int64", std::int64_t{5}, {3, 5, 0, 0, 0}},
        {"int32 minimum held as int64", std::int64_t{-2147483648}, {3, 0, 0, 0, 0x80}},
        {"2^31", std::int64_t{1} << 31, {4, 0, 0, 0, 0x80, 0, 0, 0, 0}},
        {"-1 as int64 that fits", std::int64_t{-1}, {3, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"float64 at the start", 1.0, {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"float64 after a list header",
         EncodableList{1.5},
         {12, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
        {"utf-8 string", "hé", {7, 3, 'h', 0xC3, 0xA9}},
        {"uint8 list", std::vector<std::uint8_t>{1, 2}, {8, 2, 1, 2}},
        {"int32 list", std::vector<std::int32_t>{1, -1}, {9, 2, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"int64 list", std::vector<std::int64_t>{1}, {10, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"empty float64 list is still aligned", std::vector<double>{}, {11, 0, 0, 0, 0, 0, 0, 0}},
        {"float32 list", std::vector<float>{1.0f}, {14, 1, 0, 0, 0, 0, 0x80, 0x3F}},
        {"map keeps insertion order",
         EncodableMap{{"b", 1}, {"a", nullptr}},
         {13, 2, 7, 1, 'b', 3, 1, 0, 0, 0, 7, 1, 'a', 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StandardMessageCodec::encode(c.value), c.bytes) << c.name;
        EXPECT_EQ(StandardMessageCodec::decode(c.bytes), c.value) << c.name;
    }
}

// Sizes up to 253 take one byte. 254 announces a 16-bit size and 255 a 32-bit one, both
// little-endian: 300 is 0x012C, written 2C 01, and 70000 is 0x11170, written 70 11 01 00. So 254
// itself already needs the longer form.
TEST(MethodCodecValues, SizeForms) {
    struct Case {
        std::size_t length;
        Bytes header;
    };
    const std::vector<Case> cases{
        {253, {7, 253}},
        {254, {7, 254, 254, 0}},
        {300, {7, 254, 0x2C, 0x01}},
        {65535, {7, 254, 0xFF, 0xFF}},
        {65536, {7, 255, 0x00, 0x00, 0x01, 0x00}},
        {70000, {7, 255, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        const Bytes encoded = StandardMessageCodec::encode(std::string(c.length, 'x'));
        // Must be an ASSERT: the next check copies the header bytes and would run past the end of
        // a shorter message.
        ASSERT_EQ(encoded.size(), c.header.size() + c.length) << c.length;
        EXPECT_EQ(Bytes(encoded.begin(), encoded.begin() + static_cast<long>(c.header.size())),
                  c.header)
            << c.length;
        // The same forms count the elements of lists and maps.
        Bytes list = StandardMessageCodec::encode(EncodableList(c.length, EncodableValue()));
        EXPECT_EQ(list[1], c.header[1]) << c.length;
        EXPECT_EQ(list.size(), c.header.size() + c.length) << c.length;
    }
}

TEST(MethodCodecValues, LargeIntegersAreReadAsTextAndNeverWritten) {
    // Type 5 holds the number as text, here 17 characters. It is read as a LargeInteger that keeps
    // this text and is not converted.
    const Bytes message = concat({{5, 17}, textBytes("0x100000000000000")});
    EXPECT_EQ(StandardMessageCodec::decode(message), LargeInteger{"0x100000000000000"});
    EXPECT_THROW(StandardMessageCodec::encode(LargeInteger{"0x1"}), CodecError);
    // A failed write leaves what was already in the message untouched.
    Bytes partial{9};
    // The list's first element can be written and the second cannot, so the failure comes when
    // part of the list may already be in the message. It must be taken back, leaving just the 9.
    EXPECT_THROW(StandardMessageCodec::writeValue(partial, EncodableList{1, LargeInteger{"1"}}),
                 CodecError);
    EXPECT_EQ(partial, Bytes{9});
}

TEST(MethodCodecValues, IntegersCompareByNumberAcrossWidths) {
    EXPECT_EQ(EncodableValue(5), EncodableValue(std::int64_t{5}));
    EXPECT_NE(EncodableValue(5), EncodableValue(6));
    // Only the integer widths are interchangeable; an integer and a double differ even when their
    // numbers match. In the same way integer() gives nothing for 2.0 and does not convert it.
    EXPECT_NE(EncodableValue(5), EncodableValue(5.0));
    EXPECT_NE(EncodableValue("5"), EncodableValue(5));
    EXPECT_NE(EncodableValue(EncodableList{1, 2}), EncodableValue(EncodableList{2, 1}));
    EXPECT_EQ(EncodableValue(std::int64_t{1} << 40).integer(), std::int64_t{1} << 40);
    EXPECT_EQ(EncodableValue(2.0).integer(), std::nullopt);
}

TEST(MethodCodecValues, MapLookupFindsTheFirstEqualKey) {
    // A map is an ordered list of pairs and may hold the same key twice; find returns the first,
    // so 1 and not 3.
    const EncodableValue map = EncodableMap{{"a", 1}, {2, "two"}, {"a", 3}};
    ASSERT_NE(map.find("a"), nullptr);
    EXPECT_EQ(*map.find("a"), EncodableValue(1));
    // The key was stored as a 32-bit 2 and is looked up as a 64-bit one, which works because
    // integers compare by number.
    EXPECT_EQ(*map.find(std::int64_t{2}), EncodableValue("two"));
    EXPECT_EQ(map.find("missing"), nullptr);
    // Asking a value that is not a map gives null, as for a missing key, so callers need no check
    // of the kind first.
    EXPECT_EQ(EncodableValue("not a map").find("a"), nullptr);
}

TEST(MethodCodecValues, NestingIsCappedBothWays) {
    // The limit counts lists around the innermost value: exactly this many pass, one more is
    // refused by the writer and by the reader.
    const std::size_t limit = StandardMessageCodec::kMaxNestingDepth;
    EXPECT_NO_THROW(StandardMessageCodec::encode(nested(limit)));
    EXPECT_THROW(StandardMessageCodec::encode(nested(limit + 1)), CodecError);

    // Builds the message by hand, since the encoder refuses to write one that is too deep. Each
    // level costs two bytes, so 100,000 levels take only 200,001 bytes.
    const auto nestedBytes = [](std::size_t depth) {
        Bytes bytes;
        for (std::size_t i = 0; i < depth; ++i) {
            bytes.insert(bytes.end(), {12, 1});  // a list of one element
        }
        bytes.push_back(0);
        return bytes;
    };
    EXPECT_EQ(StandardMessageCodec::decode(nestedBytes(limit)), nested(limit));
    EXPECT_THROW(StandardMessageCodec::decode(nestedBytes(limit + 1)), CodecError);
    // A hostile message far deeper than the stack could take.
    EXPECT_THROW(StandardMessageCodec::decode(nestedBytes(100000)), CodecError);
}

TEST(MethodCodecCalls, MethodCallLayoutAndRoundTrip) {
    const MethodCall call{"getResult", "{}"};
    // A call has no header of its own: the name as a string value, then the argument as another
    // value.
    const Bytes expected =
        concat({{7, 9}, textBytes("getResult"), {7, 2}, textBytes("{}")});
    EXPECT_EQ(StandardMethodCodec::encodeMethodCall(call), expected);
    EXPECT_EQ(StandardMethodCodec::decodeMethodCall(expected), call);

    const MethodCall rich{"receiveResult", richValue()};
    EXPECT_EQ(StandardMethodCodec::decodeMethodCall(StandardMethodCodec::encodeMethodCall(rich)),
              rich);
}

TEST(MethodCodecCalls, EnvelopesAlignFromTheEnvelopeByte) {
    const Bytes success = StandardMethodCodec::encodeSuccessEnvelope(2.0);
    // The marker byte counts towards the alignment. The type byte sits at offset 1, so six zeros
    // follow before the data begins at offset 8.
    EXPECT_EQ(success, (Bytes{0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40}));
    EXPECT_EQ(StandardMethodCodec::decodeEnvelope(success), MethodReply(MethodSuccess{2.0}));
}

TEST(MethodCodecCalls, EmptyReplyMeansNotHandled) {
    // "Not handled" is expressed by having no bytes at all. A handler's null result is two bytes,
    // the success marker 0 and the null value 0, so the two cannot be confused.
    EXPECT_EQ(StandardMethodCodec::decodeEnvelope(Bytes{}), MethodReply(MethodNotHandled{}));
    EXPECT_TRUE(StandardMethodCodec::encodeReply(MethodNotHandled{}).empty());
    // A handled call whose result is null is something else.
    EXPECT_EQ(StandardMethodCodec::decodeEnvelope(Bytes{0, 0}),
              MethodReply(MethodSuccess{nullptr}));
}

TEST(MethodCodecCalls, ErrorEnvelopeWithAndWithoutStackTrace) {
    // Marker 1 is followed by the code, the message and the details, here the integer 9. A stack
    // trace is an optional fourth value.
    const Bytes head = concat({{1, 7, 4}, textBytes("E404"), {7, 4}, textBytes("gone"), {3, 9, 0, 0, 0}});
    const MethodError threeValues{"E404", "gone", 9, std::nullopt};

    EXPECT_EQ(StandardMethodCodec::decodeEnvelope(head), MethodReply(threeValues));
    // Without a trace the encoder leaves the fourth value out and does not write a null for it,
    // although the decoder accepts that null too.
    EXPECT_EQ(StandardMethodCodec::encodeErrorEnvelope(threeValues), head);

    const Bytes withTrace = concat({head, {7, 5}, textBytes("trace")});
    const MethodError fourValues{"E404", "gone", 9, "trace"};
    EXPECT_EQ(StandardMethodCodec::decodeEnvelope(withTrace), MethodReply(fourValues));
    EXPECT_EQ(StandardMethodCodec::encodeReply(fourValues), withTrace);

    // A null fourth value and a null message are both accepted.
    const Bytes nulls = concat({{1, 7, 1}, textBytes("E"), {0, 0, 0}});
    EXPECT_EQ(StandardMethodCodec::decodeEnvelope(nulls),
              MethodReply(MethodError{"E", std::nullopt, nullptr, std::nullopt}));
}

TEST(MethodCodecMalformed, EveryMalformedInputRaisesCodecError) {
    using Decoder = std::function<void(const Bytes&)>;
    // Each decoder is wrapped to take bytes and drop the result, so one table can cover values,
    // calls and envelopes.
    const Decoder value = [](const Bytes& b) { StandardMessageCodec::decode(b); };
    const Decoder call = [](const Bytes& b) { StandardMethodCodec::decodeMethodCall(b); };
    const Decoder envelope = [](const Bytes& b) { StandardMethodCodec::decodeEnvelope(b); };
    struct Case {
        const char* name;
        Decoder decode;
        Bytes bytes;
    };
    // The sizes of 0xFFFFFFFF claim over four billion bytes or elements with at most two bytes
    // left. They must be refused as CodecError; an allocation failure is another type and would
    // fail the test. A map entry needs at least two bytes, so two entries cannot fit in the three
    // bytes given. Bytes left after a complete value are an error as well.
    const std::vector<Case> cases{
        {"empty message", value, {}},
        {"unknown type byte", value, {15}},
        {"highest type byte", value, {255}},
        {"truncated int32", value, {3, 1, 2}},
        {"truncated int64", value, {4, 1, 2, 3, 4, 5, 6, 7}},
        {"float64 padding past the end", value, {6, 0, 0}},
        {"truncated float64", value, {6, 0, 0, 0, 0, 0, 0, 0, 1, 2}},
        {"string size past the end", value, {7, 5, 'a'}},
        {"truncated 16-bit size", value, {7, 254, 1}},
        {"truncated 32-bit size", value, {7, 255, 1, 0}},
        {"4 GiB string", value, {7, 255, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}},
        {"4 G element list", value, {12, 255, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}},
        {"map with one byte per entry", value, {13, 2, 0, 0, 0}},
        {"4 G element int64 list", value, {10, 255, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}},
        {"float32 list short by one byte", value, {14, 1, 0, 0, 0, 0, 0x80}},
        {"list short of an element", value, {12, 2, 0}},
        {"large integer past the end", value, {5, 3, '1'}},
        {"trailing garbage", value, {0, 0}},
        {"trailing padding", value, {3, 1, 0, 0, 0, 0}},
        {"invalid utf-8 byte", value, {7, 1, 0xFF}},
        {"overlong utf-8", value, {7, 2, 0xC0, 0x80}},
        {"utf-8 surrogate", value, {7, 3, 0xED, 0xA0, 0x80}},
        {"cut utf-8 sequence", value, {7, 1, 0xC3}},
        {"method name is an int", call, {3, 1, 0, 0, 0, 0}},
        {"method name is null", call, {0, 0}},
        {"method call without argument", call, {7, 1, 'a'}},
        {"method call with trailing value", call, {7, 1, 'a', 0, 0}},
        {"empty method call", call, {}},
        {"unknown envelope", envelope, {2, 0}},
        {"success without value", envelope, {0}},
        {"success with trailing value", envelope, {0, 0, 0}},
        {"error code is null", envelope, {1, 0, 0, 0}},
        {"error message is an int", envelope, {1, 7, 1, 'E', 3, 1, 0, 0, 0, 0}},
        {"error without details", envelope, {1, 7, 1, 'E', 0}},
        {"stack trace is a bool", envelope, {1, 7, 1, 'E', 0, 0, 1}},
        {"fifth value in error", envelope, {1, 7, 1, 'E', 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(c.decode(c.bytes), CodecError) << c.name;
    }
}

TEST(MethodCodecMalformed, EveryCutOrExtendedMessageIsRejected) {
    const Bytes call = StandardMethodCodec::encodeMethodCall({"receiveResult", richValue()});
    // Starts at 0, because an empty call is malformed, unlike an empty reply. Each size in a
    // message is given ahead of its content, so a cut at whatever point leaves something missing.
    for (std::size_t length = 0; length < call.size(); ++length) {
        const Bytes cut(call.begin(), call.begin() + static_cast<long>(length));
        EXPECT_THROW(StandardMethodCodec::decodeMethodCall(cut), CodecError) << length;
    }
    Bytes extended = call;
    // The added 0 is a complete null value by itself, so the decoder has to notice the surplus and
    // not just unreadable bytes.
    extended.push_back(0);
    EXPECT_THROW(StandardMethodCodec::decodeMethodCall(extended), CodecError);

    // Only the empty reply is meaningful among the cut envelopes.
    const Bytes error = StandardMethodCodec::encodeErrorEnvelope({"E", "m", richValue(), "t"});
    // Starts at 1 because the empty reply is valid and means "not handled".
    for (std::size_t length = 1; length < error.size(); ++length) {
        const Bytes cut(error.begin(), error.begin() + static_cast<long>(length));
        // Cutting exactly before the stack trace leaves a valid three-value envelope.
        if (length == error.size() - 3) {
            // The trace "t" takes three bytes, 7, 1 and 't', which is where the 3 comes from. A
            // longer trace text in the envelope would need a different number here.
            continue;
        }
        EXPECT_THROW(StandardMethodCodec::decodeEnvelope(cut), CodecError) << length;
    }
}

TEST(MethodCodecMalformed, RandomAndMutatedBytesNeverCrash) {
    // The fixed seed gives the same inputs in each run, so a failure can be repeated.
    std::mt19937 random(20240601);
    const Bytes valid = StandardMethodCodec::encodeMethodCall({"receiveResult", richValue()});
    // Tries the same bytes as a value, a call and an envelope, since damaged input may be valid
    // for one of them. A normal return and a CodecError both pass; another exception leaves the
    // lambda and fails the test.
    const auto decodeAll = [](const Bytes& bytes) {
        for (const auto& decode : std::vector<std::function<void()>>{
                 [&] { StandardMessageCodec::decode(bytes); },
                 [&] { StandardMethodCodec::decodeMethodCall(bytes); },
                 [&] { StandardMethodCodec::decodeEnvelope(bytes); }}) {
            try {
                decode();
            } catch (const CodecError&) {
            }
        }
    };
    for (int round = 0; round < 3000; ++round) {
        // Between 0 and 39 bytes, so the empty message is included.
        Bytes noise(random() % 40);
        for (auto& b : noise) {
            b = static_cast<std::uint8_t>(random());
        }
        decodeAll(noise);

        Bytes mutated = valid;
        // Overwrites one to four bytes and keeps the length. Starting from a valid message gets
        // the damage past the first type byte, into nested sizes and padding that pure noise
        // seldom reaches.
        for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips) {
            mutated[random() % mutated.size()] = static_cast<std::uint8_t>(random());
        }
        decodeAll(mutated);
    }
}

}  // namespace
}  // namespace kinora
