/*
 * Tests the keys of expansion panels and the list layout that uses them. A key joins a salt with a
 * value, and two keys are equal when both parts are. The layout gives panel i the value 2i and the
 * gap after it 2i + 1, so a panel keeps its key when gaps around it come and go.
 */
#include "features/assessments/presentation/expansion/salted_key.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "features/assessments/presentation/expansion/expansion_panel_layout.h"

namespace kinora {
namespace {

// The quotes keep the text '3' apart from the number 3, and empty text still shows as a pair of
// quotes.
TEST(SaltedKey, TextFormQuotesTextsOnly) {
    EXPECT_EQ((SaltedKey<std::string, int>{"a", 3}.toString()), "[<'a'> <3>]");
    EXPECT_EQ((SaltedKey<int, int>{7, -1}.toString()), "[<7> <-1>]");
    EXPECT_EQ((SaltedKey<int, std::string>{7, "gap"}.toString()), "[<7> <'gap'>]");
    EXPECT_EQ((SaltedKey<std::string, std::string>{"", ""}.toString()), "[<''> <''>]");
    EXPECT_EQ((SaltedKey<double, bool>{2.5, true}.toString()), "[<2.5> <true>]");
}

TEST(SaltedKey, EqualWhenSaltAndValueAreEqualAndHashesAgree) {
    using Key = SaltedKey<std::string, int>;
    const struct {
        Key left;
        Key right;
        bool equal;
    } cases[] = {
        {{"list", 2}, {"list", 2}, true},
        {{"list", 2}, {"list", 3}, false},
        {{"list", 2}, {"other", 2}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.left.toString() << " " << c.right.toString();
        // Unequal keys may share a hash, so hashes are compared for equal ones only.
        if (c.equal) {
            EXPECT_EQ(std::hash<Key>{}(c.left), std::hash<Key>{}(c.right));
        }
    }
    // The fourth entry repeats the first, so three remain.
    const std::unordered_set<Key> keys{{"list", 1}, {"list", 2}, {"other", 1}, {"list", 1}};
    EXPECT_EQ(keys.size(), 3u);
}

/// The layout written as text: "g1" a gap keyed 1, "p2" a panel keyed 2.
std::string layoutText(const std::vector<bool>& expanded) {
    std::string text;
    for (const auto& element : layoutExpansionPanels(std::string("list"), expanded)) {
        // EXPECT is used because ASSERT returns without a value and so can't stand in a function
        // that returns a string.
        EXPECT_EQ(element.key.salt, "list");
        const bool gap = element.kind == ExpansionPanelElement<std::string>::Kind::gap;
        text += (text.empty() ? "" : " ") + std::string(gap ? "g" : "p") + std::to_string(element.key.value);
        if (!gap) {
            EXPECT_EQ(element.key.value, 2 * element.panel);
        }
    }
    return text;
}

TEST(ExpansionPanelLayout, GapsSetOpenPanelsApartFromClosedNeighbours) {
    // A gap stands between two neighbours when at least one is open, never before the first panel
    // or after the last. With only panel 1 of three open, gaps 1 and 3 appear on its two sides.
    const struct {
        std::vector<bool> expanded;
        const char* layout;
    } cases[] = {
        {{}, ""},
        {{false, false, false}, "p0 p2 p4"},
        {{true, false, false}, "p0 g1 p2 p4"},
        {{false, true, false}, "p0 g1 p2 g3 p4"},
        {{true, true}, "p0 g1 p2"},               // open neighbours: one gap between, not two
        {{true, true, false}, "p0 g1 p2 g3 p4"},  // and one after the second unless it is last
        {{false, true, true}, "p0 g1 p2 g3 p4"},
        {{false, false, true}, "p0 p2 g3 p4"},    // only the last open: one gap before, none after
        {{true, false, true}, "p0 g1 p2 g3 p4"},
        {{true}, "p0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layoutText(c.expanded), c.layout);
    }
}

}  // namespace
}  // namespace kinora
