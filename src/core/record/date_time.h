#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace kinora {

/// A point in time to the microsecond, either in UTC or in local time.
///
/// A local time is kept as its wall-clock reading (the civil date and time, stored as if it were
/// UTC): no time zone is ever consulted, so parsing, printing and comparing are deterministic.
/// Two date-times are equal when they hold the same reading and are both UTC or both local.
class DateTime {
public:
    /// 1970-01-01 00:00:00.000Z.
    constexpr DateTime() = default;

    /// Builds a date-time from civil fields; out-of-range fields carry over (month 13 is January
    /// of the next year). Throws std::out_of_range beyond ±100 000 000 days from 1970.
    static DateTime utc(int year, int month = 1, int day = 1, int hour = 0, int minute = 0,
                        int second = 0, int millisecond = 0, int microsecond = 0);
    static DateTime local(int year, int month = 1, int day = 1, int hour = 0, int minute = 0,
                          int second = 0, int millisecond = 0, int microsecond = 0);
    static DateTime fromMicrosecondsSinceEpoch(std::int64_t microseconds, bool isUtc);

    /// Reads an ISO-8601 text: a date ("2024-01-02" or "20240102"), optionally followed by "T" or
    /// a blank and a time ("03", "03:04", "03:04:05", with a fraction of any length after "." or
    /// ","; digits past the microsecond are dropped), optionally followed by a zone designator
    /// ("Z", "+02:00", "+0200", "-05"). With a designator the result is UTC (the offset applied),
    /// without one it is local. Returns nullopt for anything else, including impossible dates.
    static std::optional<DateTime> tryParse(std::string_view text);

    /// Microseconds since 1970-01-01 00:00 of the reading (for a local time: of its wall clock).
    constexpr std::int64_t microsecondsSinceEpoch() const { return micros_; }
    constexpr bool isUtc() const { return utc_; }

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    int microsecond() const;

    /// "2024-01-02T03:04:05.000Z": three fraction digits, six when the microseconds are not zero,
    /// "Z" for UTC and no designator for a local time.
    std::string toIso8601() const;
    /// "2024-01-02 03:04:05.000Z": like toIso8601 with a blank instead of "T".
    std::string toText() const;

    friend constexpr bool operator==(const DateTime&, const DateTime&) = default;
    friend std::ostream& operator<<(std::ostream& os, const DateTime& value);

private:
    constexpr DateTime(std::int64_t micros, bool utc) : micros_(micros), utc_(utc) {}

    std::int64_t micros_ = 0;
    bool utc_ = true;
};

}  // namespace kinora

template <>
struct std::hash<kinora::DateTime> {
    std::size_t operator()(const kinora::DateTime& value) const noexcept {
        return std::hash<std::int64_t>{}(value.microsecondsSinceEpoch()) ^
               static_cast<std::size_t>(value.isUtc());
    }
};
