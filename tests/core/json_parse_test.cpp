/*
 * Pins down what parseJson accepts, in which order it keeps keys, and what its refusals say, then
 * checks the UTF-8 helpers on their own. Inputs are built as plain strings, parsed under a size
 * and a depth limit, and errorOf turns a refusal into its message so that tables of cases can
 * compare texts. The same isValidUtf8 that the later tests examine is used earlier to check the
 * error messages.
 */
#include "core/json/json_parse.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/json/utf8.h"

namespace kinora {
namespace {

using Json = nlohmann::ordered_json;
using ::testing::HasSubstr;
using ::testing::Not;

// 1 << 20 is 1,048,576 bytes. maxDepth is left at its default, which the first test shows to be
// 128 levels.
constexpr JsonLimits kLimits{.maxBytes = 1 << 20};

// Writes every opener, then every closer, so depth 2 gives "[[]]". With an opener such as {"b":
// the innermost value is missing, which makes the text malformed as well as deep.
std::string nested(std::size_t depth, const char* open = "[", const char* close = "]") {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += open;
    for (std::size_t i = 0; i < depth; ++i) text += close;
    return text;
}

// Returns "accepted" when nothing is thrown, so a missing refusal shows up as a text mismatch. An
// exception of another type passes through and fails the test.
std::string errorOf(std::string_view text, JsonLimits limits = kLimits) {
    try {
        parseJson(text, limits);
    } catch (const JsonParseError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(ParseJson, RefusesNestingBeyondTheLimitBeforeReadingIt) {
    // Exactly 128 levels are still accepted. The size is 1 because the outermost array holds the
    // next one.
    EXPECT_EQ(parseJson(nested(kMaxJsonDepth), kLimits).size(), 1u);
    // Positions count from 1, so the 129th bracket is byte 129. The text with 60,000 levels
    // reports the same byte because reading stops at the first level too many.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {nested(kMaxJsonDepth + 1), "invalid JSON at byte 129: arrays and objects are nested deeper than 128 levels"},
        {nested(60'000), "at byte 129:"},
        {R"({"a":)" + nested(200, R"({"b":)", "}") + "}", "nested deeper than 128"},
        {"[" + nested(kMaxJsonDepth, "[", "]"), "nested deeper than 128"},  // cut short: still refused first
    };
    for (const auto& c : cases) {
        EXPECT_THAT(errorOf(c.text), HasSubstr(c.error)) << c.text.substr(0, 20);
    }
    // Brackets inside strings, escaped quotes included, are text.
    const std::string inString = R"(["\"[[[[)" + std::string(300, '[') + R"("])";
    // The string holds one unescaped quote, 4 brackets and 300 more, which makes 305 characters.
    EXPECT_EQ(parseJson(inString, kLimits)[0].get<std::string>().size(), 305u);
    EXPECT_THAT(errorOf(nested(5), {.maxBytes = 100, .maxDepth = 4}), HasSubstr("deeper than 4"));
}

TEST(ParseJson, RefusesTextAboveTheSizeLimit) {
    // The refusal names byte 0 because it concerns the length of the text, before any position in
    // it.
    EXPECT_EQ(errorOf(std::string(11, ' ') , {.maxBytes = 10}),
              "invalid JSON at byte 0: the text has 11 bytes; at most 10 are accepted");
    // A text exactly as long as the limit passes.
    EXPECT_EQ(parseJson("[1]", {.maxBytes = 3}), Json::array({1}));
}

TEST(ParseJson, KeepsKeyOrderAndTheLastValueOfARepeatedKey) {
    // A repeated key takes its last value but stays where it first appeared, so "b" still comes
    // before "a".
    EXPECT_EQ(parseJson(R"({"b":1,"a":2,"b":3})", kLimits).dump(), R"({"b":3,"a":2})");
    // A large object finds repeated keys through its index.
    std::string text = "{";
    for (int i = 0; i < 100; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // The loop leaves a trailing comma, so these two pairs complete the object. Both keys exist
    // already: the size stays 100, and a number may be replaced by a string or a list.
    text += R"("k3":"again","k99":[true]})";
    const Json tree = parseJson(text, kLimits);
    EXPECT_EQ(tree.size(), 100u);
    EXPECT_EQ(tree["k3"], "again");
    EXPECT_EQ(tree["k99"], Json::array({true}));
    EXPECT_EQ(tree.begin().key(), "k0");
    // 18446744073709551615 is the largest unsigned 64-bit number and must come back digit for
    // digit, not rounded through a double.
    EXPECT_EQ(parseJson(R"([{"x":null,"y":1.5,"z":-2,"w":18446744073709551615}, "s", false])", kLimits).dump(),
              R"([{"x":null,"y":1.5,"z":-2,"w":18446744073709551615},"s",false])");
}

TEST(ParseJson, ReadsAHundredThousandKeys) {
    std::string text = R"({"unknown":{)";
    // The finished text has 988,903 bytes, just under the limit of kLimits.
    for (int i = 0; i < 100'000; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
    text += "}}";
    EXPECT_EQ(parseJson(text, kLimits)["unknown"].size(), 100'000u);
}

TEST(ParseJson, ErrorsNameThePositionAndPathWithoutQuotingTheInput) {
    // The unclosed "demo-key" text has 19 bytes, so its end is reported as byte 20, and the empty
    // text fails at byte 1. In {"a":1 "b":2} the position is byte 10, the last byte of the
    // unexpected token.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {R"({"apiKey":"demo-key)",
         R"(invalid JSON at byte 20 in "apiKey": syntax error while parsing value - invalid string: missing closing quote)"},
        {"{\"theme\":{\"colors\":[1,2,\"caf\xC3\xA9 ", R"(in "theme.colors": syntax error)"},
        {"{\"na\xC3\xAFve\":{\"k\":tru}}", "in \"na\xC3\xAFve.k\": syntax error while parsing value - invalid literal"},
        {R"({"a":1 "b":2})", "at byte 10: syntax error while parsing object - unexpected string literal; expected '}'"},
        {"[1,2", "syntax error while parsing array - unexpected end of input; expected ']'"},
        {"\"\xC3", "invalid string: ill-formed UTF-8 byte"},
        {"", "at byte 1: syntax error while parsing value - unexpected end of input"},
    };
    // Key names may appear in a message as part of the path, but pieces of values may not. "last
    // read" is where nlohmann's own messages quote the input.
    for (const auto& c : cases) {
        const std::string error = errorOf(c.text);
        EXPECT_THAT(error, HasSubstr(c.error)) << c.text;
        EXPECT_TRUE(isValidUtf8(error)) << error;
        EXPECT_THAT(error, Not(HasSubstr("demo-key")));
        EXPECT_THAT(error, Not(HasSubstr("caf")));
        EXPECT_THAT(error, Not(HasSubstr("tru")));
        EXPECT_THAT(error, Not(HasSubstr("last read")));
    }
}

TEST(Utf8, InvalidSequencesAreReplacedAndPrefixesEndOnACharacter) {
    EXPECT_TRUE(isValidUtf8("caf\xC3\xA9 \xF0\x9F\x98\x80"));
    // In order: a lead byte without its continuation, an overlong form, a surrogate, a code point
    // above U+10FFFF, and a continuation byte on its own.
    for (const char* bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
        EXPECT_FALSE(isValidUtf8(bad)) << bad;
        EXPECT_TRUE(isValidUtf8(toValidUtf8(bad))) << bad;
    }
    // Only the broken lead byte becomes U+FFFD. The "z" after it must not be swallowed with it.
    EXPECT_EQ(toValidUtf8("a\xC3z"), "a\xEF\xBF\xBDz");
    // The é takes bytes 4 and 5, so a limit of 4 falls inside it and the prefix goes back to 3
    // bytes.
    EXPECT_EQ(utf8Prefix("caf\xC3\xA9", 4), "caf");
    EXPECT_EQ(utf8Prefix("caf\xC3\xA9", 5), "caf\xC3\xA9");
}

TEST(Utf8, CharactersOfEveryLengthDecodeAndEncodeBack) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // a, é, €, 😀
    std::u32string codePoints;
    std::string encoded;
    // Steps by each character's own length, here 1, 2, 3 and 4 bytes. The assertion has to stop
    // the test on a failed decode, since the lines after it dereference the result.
    for (std::size_t at = 0; at < text.size();) {
        const auto c = utf8CharAt(text, at);
        ASSERT_TRUE(c) << at;
        codePoints += c->codePoint;
        appendUtf8(encoded, c->codePoint);
        at += c->length;
    }
    EXPECT_EQ(codePoints, U"a\u00E9\u20AC\U0001F600");
    EXPECT_EQ(encoded, text);
    EXPECT_FALSE(utf8CharAt("\xC3", 0)) << "truncated";
    EXPECT_FALSE(utf8CharAt("a", 1)) << "past the end";
}

}  // namespace
}  // namespace kinora
