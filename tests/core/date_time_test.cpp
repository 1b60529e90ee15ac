/*
 * Checks parsing, comparison and printing of a date-time value that is exact to the microsecond. A
 * value carries its kind, UTC or local, besides its reading: a text with a zone is converted to
 * UTC, and one without stays local. Accepted texts are written out and parsed again, which holds
 * the reader and the writer to each other.
 */
#include "core/record/date_time.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kinora {
namespace {

TEST(DateTime, ParsesIsoTextsToUtcWhenZonedAndLocalOtherwise) {
    // text -> its reading written back as ISO-8601 ("Z" marks a UTC result)
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"2024-01-02", "2024-01-02T00:00:00.000"},
        {"2024-01-02T03:04:05", "2024-01-02T03:04:05.000"},
        {"2024-01-02 03:04:05", "2024-01-02T03:04:05.000"},
        {"2024-01-02T03:04", "2024-01-02T03:04:00.000"},
        {"20240102T030405", "2024-01-02T03:04:05.000"},
        {"2024-01-02T03:04:05.1", "2024-01-02T03:04:05.100"},
        {"2024-01-02T03:04:05,25", "2024-01-02T03:04:05.250"},
        {"2024-01-02T03:04:05.123456789", "2024-01-02T03:04:05.123456"},
        {"2024-01-02T03:04:05.000001Z", "2024-01-02T03:04:05.000001Z"},
        {"2024-01-02T03:04:05z", "2024-01-02T03:04:05.000Z"},
        {"2024-01-02T03:04:05+02:00", "2024-01-02T01:04:05.000Z"},
        {"2024-01-02T01:04:05+0230", "2024-01-01T22:34:05.000Z"},
        {"2024-01-02T22:04:05-05", "2024-01-03T03:04:05.000Z"},
        {"2024-02-29T12:00:00 Z", "2024-02-29T12:00:00.000Z"},
        {"1969-12-31T23:59:59.999999Z", "1969-12-31T23:59:59.999999Z"},
        {"+012345-06-07", "+012345-06-07T00:00:00.000"},
    };
    // An offset is subtracted to reach UTC: 01:04:05+0230 becomes 22:34:05 on the day before, and
    // 22:04:05-05 becomes 03:04:05 on the next day. Digits past the sixth of a fraction are cut,
    // not rounded, so .123456789 ends in 456.
    for (const auto& [text, iso] : cases) {
        const auto parsed = DateTime::tryParse(text);
        // Must stop the test on failure, because the lines below dereference the result.
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(parsed->toIso8601(), iso) << text;
        EXPECT_EQ(parsed->isUtc(), iso.back() == 'Z') << text;
        // Equality includes the kind, so this also fails if the written form loses or gains its Z.
        EXPECT_EQ(DateTime::tryParse(iso), parsed) << iso;
    }
}

TEST(DateTime, RejectsMalformedTexts) {
    // Fields out of range are refused, not carried over: 2023 has no 29 February, and hour 24 is
    // rejected in the time as well as in the offset. Parsing must also use up the whole text, so a
    // trailing blank fails.
    for (const char* text :
         {"", "2024", "2024-1-02", "2024-01-02T", "2024-01-02T3:04", "2024-01-02T03:4",
          "2024-13-01", "2023-02-29", "2024-04-31", "2024-01-00", "2024-01-02T24:00:00",
          "2024-01-02T03:60", "2024-01-02T03:04:05.", "2024-01-02T03:04:05+2",
          "2024-01-02T03:04:05 ", "2024-01-02T03:04:05Zjunk", "2024-01-02X03:04", "abcd-ef-gh",
          "2024-01-02T03:04:05+24:00"}) {
        EXPECT_EQ(DateTime::tryParse(text), std::nullopt) << text;
    }
}

TEST(DateTime, EqualOnlyForTheSameReadingAndTheSameZoneKind) {
    const DateTime utc = DateTime::utc(2024, 1, 2, 3, 4, 5, 6, 7);
    EXPECT_EQ(DateTime::tryParse("2024-01-02T03:04:05.006007Z"), utc);
    EXPECT_EQ(DateTime::tryParse("2024-01-02T05:04:05.006007+02:00"), utc);
    // The same digits in local time are a different value, whatever the machine's zone is.
    EXPECT_NE(DateTime::local(2024, 1, 2, 3, 4, 5, 6, 7), utc);
    // The constructor does carry over: month 13 of 2023 is January 2024, and day 32 of that
    // January is 1 February.
    EXPECT_EQ(DateTime::local(2023, 13, 32), DateTime::local(2024, 2, 1));
    // Equal values need equal hashes, or lookups in unordered containers would miss them.
    EXPECT_EQ(std::hash<DateTime>{}(utc),
              std::hash<DateTime>{}(*DateTime::tryParse("2024-01-02T03:04:05.006007Z")));

    EXPECT_EQ(utc.year(), 2024);
    EXPECT_EQ(utc.month(), 1);
    EXPECT_EQ(utc.day(), 2);
    EXPECT_EQ(utc.hour(), 3);
    EXPECT_EQ(utc.minute(), 4);
    EXPECT_EQ(utc.second(), 5);
    EXPECT_EQ(utc.millisecond(), 6);
    EXPECT_EQ(utc.microsecond(), 7);
}

TEST(DateTime, TextFormUsesABlankAndMarksUtc) {
    EXPECT_EQ(DateTime::utc(2024, 1, 2, 3, 4, 5).toText(), "2024-01-02 03:04:05.000Z");
    EXPECT_EQ(DateTime::local(2024, 1, 2, 3, 4, 5).toText(), "2024-01-02 03:04:05.000");
    // Six fraction digits appear only when the microseconds are not zero; 0 ms and 12 us print as
    // .000012.
    EXPECT_EQ(DateTime::local(2024, 1, 2, 3, 4, 5, 0, 12).toText(), "2024-01-02 03:04:05.000012");
    EXPECT_EQ(DateTime::utc(999, 1, 1).toText(), "0999-01-01 00:00:00.000Z");
    std::ostringstream printed;
    // A default value is the Unix epoch in UTC.
    printed << DateTime{};
    EXPECT_EQ(printed.str(), "1970-01-01 00:00:00.000Z");
}

}  // namespace
}  // namespace kinora
