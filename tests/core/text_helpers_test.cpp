/*
 * Checks the text helpers against tables of inputs and expected results, from letter case and
 * minutes to joined lists, the {side} marker and shared elements. The rows share no state, so they
 * can be added or reordered freely. Marker handling is tested at two levels: the split that
 * isolates one marker, and the runs that replace them all. Expected strings are compared exactly,
 * blanks and UTF-8 bytes included.
 */
#include "utils/text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kinora {
namespace {

using Texts = std::vector<std::string>;
using Runs = std::vector<TextRun>;

// Only the first character of the whole string goes up; the rest goes down. A character without
// case still takes that first place, so " lead" gets no capital.
TEST(TextHelpers, ToCapitalized) {
    // In "ΣΣ Σ." the second sigma follows a letter and ends its word, so it becomes ς. The third
    // has no letter before it and becomes a plain σ.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"a", "A"},
        {"Z", "Z"},
        {"hELLO wORLD", "Hello world"},
        {"1ST PLACE", "1st place"},
        {" lead", " lead"},  // the first character is the blank
        {"éCOLE", "École"},
        {"ÉLÉVATION", "Élévation"},
        {"üBER ÄRGER", "Über ärger"},
        {"straße", "Straße"},  // ß has no one-letter upper case
        {"ŁÓDŹ ŒUVRE", "Łódź œuvre"},  // Latin Extended-A
        {"ȘTEFAN", "Ștefan"},  // Latin Extended-B
        {"ĐẶNG", "Đặng"},  // Vietnamese, Latin Extended Additional
        {"ÿES", "Ÿes"},  // case partners in different blocks
        {"ΣΚΙΑΣ ΦΩΣ", "Σκιας φως"},  // a sigma that ends a word is final
        {"ΣΣ Σ.", "Σς σ."},
        {"ἀΘΉΝΑ", "Ἀθήνα"},  // polytonic Greek
        {"мОСКВА ЁЛКА", "Москва ёлка"},
        {"ЇЖАК Ґ", "Їжак ґ"},  // Ukrainian beyond the basic Cyrillic letters
        {"աՐԱՄ", "Արամ"},  // Armenian
        {"１ＳＴ", "１ｓｔ"},  // fullwidth forms
        {"日本 ABC", "日本 abc"},  // no case: kept
        {"\xFFÉ\xC3", "\xFFé\xC3"},  // stray bytes pass through and count as characters
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(toCapitalized(input), expected) << '"' << input << '"';
    }
}

TEST(TextHelpers, ToTitleCase) {
    // Runs of spaces shrink to one but are not trimmed at the ends, so "  lower   back " keeps one
    // blank on each side. A tab is part of the word, so the letter after it goes down.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"upper  BODY push", "Upper Body Push"},
        {"  lower   back ", " Lower Back "},
        {"   ", " "},
        {"x", "X"},
        {"core\tSTRENGTH", "Core\tstrength"},  // only the space character separates words
        {"élan VITAL", "Élan Vital"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(toTitleCase(input), expected) << '"' << input << '"';
    }
}

TEST(TextHelpers, ToTotalMinutesFormat) {
    // Division truncates toward zero: 1199 / 60 gives 19, and -61 gives -1 where rounding down
    // would give -2. Hours are not split off, so 3600 is "60".
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {0, "0"}, {59, "0"}, {60, "1"}, {1199, "19"}, {3600, "60"}, {-59, "0"}, {-61, "-1"},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(toTotalMinutesFormat(seconds), expected) << seconds;
    }
}

TEST(TextHelpers, AddBreakLinesToList) {
    // The break goes between items, not after each, so two empty items give one "\n". Only a list
    // without items gives "None".
    const std::vector<std::pair<Texts, std::string>> cases{
        {{}, "None"},
        {{"Squat"}, "Squat"},
        {{"Squat", "Plank", "Lunge"}, "Squat\nPlank\nLunge"},
        {{"", ""}, "\n"},
    };
    for (const auto& [items, expected] : cases) {
        EXPECT_EQ(addBreakLinesToList(items), expected);
    }
}

TEST(TextHelpers, ControlledSplit) {
    // The result has one element without a marker and three with one, even if the text beside it
    // is empty. Only the first marker splits, so a second stays in the last element. The match
    // needs the exact case and the closing brace.
    const std::vector<std::pair<std::string, Texts>> cases{
        {"", {""}},
        {"no marker", {"no marker"}},
        {"{side}", {"", "{side}", ""}},
        {"Balance on your {side} leg", {"Balance on your ", "{side}", " leg"}},
        {"{side} then {side}!", {"", "{side}", " then {side}!"}},
        {"{SIDE} {side", {"{SIDE} {side"}},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(controlledSplit(input), expected) << '"' << input << '"';
    }
}

TEST(TextHelpers, GenerateListText) {
    // A marker becomes two runs, and empty text beside it gives no run, though an empty text alone
    // still gives one. The bilateral flag matters only without a marker: it then appends the two
    // runs to "Reach up", while the first two rows come out equal.
    struct Case {
        std::string text;
        bool bilateral;
        Runs expected;
    };
    // Both replacement runs bring their own leading blank, and the flag is true only on the run
    // that names the side.
    const TextRun left{" Left", true};
    const TextRun side{" Side", false};
    const std::vector<Case> cases{
        {"Balance on your {side} leg",
         true,
         {{"Balance on your ", false}, left, side, {" leg", false}}},
        {"Balance on your {side} leg",
         false,
         {{"Balance on your ", false}, left, side, {" leg", false}}},
        {"{side}", false, {left, side}},
        {"Raise your {side}", true, {{"Raise your ", false}, left, side}},
        {"Reach up", true, {{"Reach up", false}, left, side}},
        {"Reach up", false, {{"Reach up", false}}},
        {"", false, {{"", false}}},
        // Every marker is replaced and the words between markers are kept.
        {"Lift {side} arm, then {side} leg",
         false,
         {{"Lift ", false}, left, side, {" arm, then ", false}, left, side, {" leg", false}}},
        {"{side}{side}", false, {left, side, left, side}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(generateListText("Left", c.bilateral, c.text), c.expected)
            << '"' << c.text << "\" bilateral " << c.bilateral;
    }
    // The side's name comes from the first argument, while the " Side" run stays the same.
    EXPECT_EQ(generateListText("Right", false, "{side}"),
              (Runs{{" Right", true}, {" Side", false}}));
}

TEST(TextHelpers, ElementsAppearInBothList) {
    const std::vector<std::tuple<Texts, Texts, bool>> cases{
        {{}, {}, false},
        {{"core"}, {}, false},
        {{}, {"core"}, false},
        {{"core", "legs"}, {"arms", "legs"}, true},
        {{"core"}, {"Core"}, false},  // case-sensitive
        {{"a", "b"}, {"c", "d"}, false},
    };
    for (const auto& [first, second, expected] : cases) {
        EXPECT_EQ(elementsAppearInBothList(first, second), expected);
    }
    // Elements need not be strings, nor stand at the same index: 3 is third in one list and second
    // in the other.
    EXPECT_TRUE(elementsAppearInBothList(std::vector<int>{1, 2, 3}, std::vector<int>{9, 3}));
    EXPECT_FALSE(elementsAppearInBothList(std::vector<int>{1, 2}, std::vector<int>{3}));
}

}  // namespace
}  // namespace kinora
