/*
 * Checks what every record type gets from the record library: equality, hashing, text output,
 * copyWith and field visiting, along with the enum helpers. The samples are Drill, which has
 * nested lists, a map and an optional, and the two-field Cue. Tests build their variants with
 * copyWith from fullDrill, so each differs from the base in one known place.
 */
#include "core/record/record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sample_records.h"

namespace kinora::samples {
namespace {

// These are checked at compile time, so a type that stops being a record breaks the build before a
// test runs.
static_assert(Record<Drill> && Record<Cue>);
static_assert(!Record<std::string>);
static_assert(recordName<Drill> == "Drill");
static_assert(fieldCount<Cue> == 2);

TEST(RecordEquality, ComparesEveryFieldListsInOrderAndNestedRecords) {
    const Drill base = fullDrill();
    EXPECT_EQ(base, fullDrill());
    // The two drills are built separately, so the hash has to depend on contents and not on
    // addresses.
    EXPECT_EQ(hashOf(base), hashOf(fullDrill()));

    // Each entry changes a single thing, at different depths: a direct field, a list element, a
    // nested record, a map value. The local time keeps the same clock digits as the UTC one, so
    // the zone kind itself must count, even on a machine whose local zone is UTC.
    const std::vector<std::pair<const char*, Drill>> changed = {
        {"tags reordered", copyWith(base, [](Drill& d) { std::swap(d.tags[0], d.tags[1]); })},
        {"cue in a list", copyWith(base, [](Drill& d) { d.cues[1].label = "Chest down"; })},
        {"nested variant", copyWith(base, [](Drill& d) { d.variants[0].weight = 1; })},
        {"optional cleared", copyWith(base, [](Drill& d) { d.image.reset(); })},
        {"map value", copyWith(base, [](Drill& d) { d.extras["level"] = 3; })},
        {"utc becomes local",
         copyWith(base, [](Drill& d) { d.createdAt = DateTime::local(2024, 1, 2, 3, 4, 5); })},
        {"enum", copyWith(base, [](Drill& d) { d.phase = Phase::warmUp; })},
    };
    for (const auto& [what, other] : changed) {
        EXPECT_NE(base, other) << what;
        // Unequal values may collide in a hash in general; this asks only that these samples do
        // not, which would show a field being left out.
        EXPECT_NE(hashOf(base), hashOf(other)) << what;
    }
}

TEST(RecordEquality, EqualJsonNumbersOfDifferentKindsHashAlike) {
    const Drill withInteger = copyWith(fullDrill(), [](Drill& d) { d.extras["level"] = 2; });
    const Drill withReal = copyWith(fullDrill(), [](Drill& d) { d.extras["level"] = 2.0; });
    // The JSON library compares 2 and 2.0 as equal, so their hashes must agree or unordered
    // containers would lose keys. The assertion comes first because the hash check means nothing
    // unless the records are equal.
    ASSERT_EQ(withInteger, withReal);
    EXPECT_EQ(std::hash<Drill>{}(withInteger), std::hash<Drill>{}(withReal));
}

TEST(RecordEquality, RecordsServeAsUnorderedMapKeys) {
    std::unordered_map<Drill, int> seen;
    seen[fullDrill()] = 1;
    seen[copyWith(fullDrill(), [](Drill& d) { d.cues.pop_back(); })] = 2;
    // A freshly built equal key must find the first entry, giving 1 + 10 = 11, while the drill
    // with one cue fewer keeps its own entry.
    seen[fullDrill()] += 10;
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.at(fullDrill()), 11);
}

TEST(RecordText, NamesTheRecordAndEachFieldWithItsValue) {
    // The text uses field names, not JSON keys: "timed" and "createdAt" where JSON has is_timed
    // and created_at. Strings are not quoted, an empty optional prints as null, and only the UTC
    // time ends in Z.
    EXPECT_EQ(
        toText(fullDrill()),
        "Drill(id: 7, name: Squat, weight: 2.5, timed: true, phase: Phase.coolDown, "
        "image: https://img/squat.png, tags: [legs, core], "
        "cues: [Cue(id: 1, label: Knees out), Cue(id: 2, label: Chest up)], "
        "extras: {level: 2, props: [box, 0.5]}, createdAt: 2024-01-02 03:04:05.000Z, "
        "mode: pairs, exerciseId: 42, variants: [Drill(id: 8, name: Split squat, weight: 0.0, "
        "timed: false, phase: Phase.main, image: null, tags: [], cues: [], extras: {}, "
        "createdAt: 2024-05-06 00:00:00.000, mode: solo, exerciseId: 0, variants: [])])");

    // Streaming a record must give the same form as toText.
    std::ostringstream printed;
    printed << Cue{.id = 3, .label = "Breathe"};
    EXPECT_EQ(printed.str(), "Cue(id: 3, label: Breathe)");
}

TEST(RecordText, RealsPrintShortestWithPointZeroForIntegralValues) {
    // The digits are the fewest that read back to the same double, which is why 0.1 + 0.2 needs
    // seventeen. Plain notation holds for 1e20 and 0.000001; 1e21 and 1.5e-7 switch to an
    // exponent. Integral values in plain notation get ".0", and negative zero keeps its sign.
    const std::vector<std::pair<double, std::string>> cases = {
        {1.0, "1.0"},
        {0.4, "0.4"},
        {2.5, "2.5"},
        {-3.0, "-3.0"},
        {100.0, "100.0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "100000000000000000000.0"},
        {1e21, "1e+21"},
        {1.5e300, "1.5e+300"},
        {0.000001, "0.000001"},
        {1.5e-7, "1.5e-7"},
        {-0.0, "-0.0"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(toText(value), text) << "for " << text;
    }
}

TEST(RecordCopyWith, ChangesOnlyWhatTheChangeTouches) {
    const Drill original = fullDrill();
    const Drill renamed = copyWith(original, [](Drill& d) { d.name = "Lunge"; });
    EXPECT_EQ(renamed.name, "Lunge");
    // The change runs on a copy, so the source must still hold its old name.
    EXPECT_EQ(original.name, "Squat");
    EXPECT_EQ(copyWith(renamed, [](Drill& d) { d.name = "Squat"; }), original);
}

TEST(RecordFields, VisitsNamesKeysAndValuesInDeclarationOrder) {
    std::vector<std::string> visited;
    // The visitor takes the value as auto because each field has its own type; it is called once
    // per field with the field name, the JSON key and the value.
    forEachField(Cue{.id = 4, .label = "Hold"}, [&](std::string_view name, std::string_view key,
                                                    const auto& value) {
        visited.push_back(std::string(name) + "/" + std::string(key) + "=" + toText(value));
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"id/id=4", "label/label=Hold"}));

    std::vector<std::string> keys;
    forEachField(fullDrill(), [&](std::string_view, std::string_view key, const auto&) {
        keys.emplace_back(key);
    });
    EXPECT_EQ(keys.front(), "id");
    // Position 3 shows the key "is_timed", where the field name would be "timed".
    EXPECT_EQ(keys.at(3), "is_timed");
    EXPECT_EQ(keys.back(), "variants");
}

TEST(RecordEnum, NamesParsesAndPrintsItsValues) {
    for (Phase phase : {Phase::warmUp, Phase::main, Phase::coolDown}) {
        // Each value must survive the trip to its name and back.
        EXPECT_EQ(parseEnum<Phase>(enumName(phase)), phase);
    }
    EXPECT_EQ(enumName(Phase::coolDown), "coolDown");
    // Matching is case-sensitive, and an unknown name gives nullopt, not an exception.
    EXPECT_EQ(parseEnum<Phase>("CoolDown"), std::nullopt);
    EXPECT_EQ(parseEnum<Phase>(""), std::nullopt);
    std::ostringstream printed;
    // Streaming adds the type name in front, while enumName gives the bare value name.
    printed << Phase::warmUp;
    EXPECT_EQ(printed.str(), "Phase.warmUp");
}

}  // namespace
}  // namespace kinora::samples
