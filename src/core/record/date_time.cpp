/*
 * Turns calendar fields and ISO-8601 texts into a count of microseconds since 1970, and that count
 * back into fields and text. Both ways in, build() for given fields and tryParse() for text, meet
 * in microsFromCivil(), which normalizes the fields and checks the range; build() throws on
 * failure and tryParse() returns nullopt. The getters derive their field from micros_ at each
 * call, and format() is built on them. The UTC flag travels beside the count: the getters do not
 * consult it, and it only decides whether a 'Z' is written.
 */
#include "core/record/date_time.h"

#include <cstdlib>
#include <ostream>
#include <stdexcept>

namespace kinora {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;
// The same range as the platform's own date-times: ±100 000 000 days around 1970.
constexpr std::int64_t kMaxDays = 100'000'000;
constexpr std::int64_t kMaxMicros = kMaxDays * kMicrosPerDay;

// Rounds toward negative infinity, where plain division rounds toward zero. One microsecond before
// 1970 must fall on day -1, not on day 0. The code below passes positive divisors.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12, any day count).
constexpr std::int64_t daysFromCivil(std::int64_t year, int month, std::int64_t day) {
    // The year is counted from March, so that a leap day comes last and shifts no month after it.
    // January and February therefore belong to the year before.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = floorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    // The 153 formula gives the days before each month counted from March: 0 for March, 31 for
    // April, 61 for May. The day is simply added, so it need not lie inside the month.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 Gregorian years always have 146097 days. For 1970-01-01 the era is 4 and dayOfEra
    // 135080, which makes 719468; subtracting that puts this date at day 0.
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

// The inverse of daysFromCivil(): day 0 becomes era 4, year 369 of the era and day 306 of that
// year, which is month 10 counted from March, so 1 January 1970.
constexpr Civil civilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = floorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    // Leap days are taken out before dividing by 365. Day 1460 is the 29 February that ends the
    // fourth year: (1460 - 1) / 365 gives 3, where 1460 / 365 would already give 4.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the calendar year they were moved out of.
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

constexpr bool isLeapYear(std::int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int daysInMonth(std::int64_t year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, since it indexes the table; tryParse() checks that before
    // calling.
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Micros since 1970 of a civil date and time, or nullopt when it leaves the supported range.
std::optional<std::int64_t> microsFromCivil(std::int64_t year, std::int64_t month, std::int64_t day,
                                            std::int64_t hour, std::int64_t minute,
                                            std::int64_t second, std::int64_t micros) {
    // Months outside 1 to 12 carry into the year: month 14 of 2023 gives 24289 months, which is
    // year 2024 and month 2. Days and times carry over too, by plain addition.
    const std::int64_t months = year * 12 + (month - 1);
    const std::int64_t normalYear = floorDiv(months, 12);
    const int normalMonth = static_cast<int>(months - normalYear * 12) + 1;
    const std::int64_t days = daysFromCivil(normalYear, normalMonth, 1) + (day - 1);
    // This bound keeps the multiplication below within 64 bits. The extra day on each side lets a
    // time or zone offset bring the result back into range; the exact limit is tested at the end.
    if (days > kMaxDays + 1 || days < -kMaxDays - 1) {
        return std::nullopt;
    }
    std::int64_t total = days * kMicrosPerDay;
    const std::int64_t parts[] = {hour * 3'600 * kMicrosPerSecond, minute * 60 * kMicrosPerSecond,
                                  second * kMicrosPerSecond, micros};
    for (std::int64_t part : parts) {
        // Hours come from callers as any int, and a huge count added to a date near the limit can
        // exceed 64 bits.
        if (__builtin_add_overflow(total, part, &total)) {
            return std::nullopt;
        }
    }
    if (total > kMaxMicros || total < -kMaxMicros) {
        return std::nullopt;
    }
    return total;
}

// Fields that overflow are carried, not refused, so 30 February becomes 1 or 2 March; only a
// result outside the range throws.
DateTime build(bool utc, int year, int month, int day, int hour, int minute, int second,
               int millisecond, int microsecond) {
    const auto micros = microsFromCivil(year, month, day, hour, minute, second,
                                        std::int64_t{millisecond} * 1'000 + microsecond);
    if (!micros) {
        throw std::out_of_range("date-time out of range");
    }
    return DateTime::fromMicrosecondsSinceEpoch(*micros, utc);
}

// Reads ISO-8601 texts left to right; every step either consumes what it expects or fails.
class IsoScanner {
public:
    explicit IsoScanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }
    bool peekIs(char c) const { return !atEnd() && text_[pos_] == c; }
    bool peekIsDigit() const { return !atEnd() && isDigit(text_[pos_]); }
    // Gives '\0' past the end, so callers can look ahead without checking the length.
    char peekAt(std::size_t ahead) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    bool eat(char c) {
        if (!peekIs(c)) {
            return false;
        }
        ++pos_;
        return true;
    }
    // Does no bounds check; call it only after a peek has shown that a character is there.
    char take() { return text_[pos_++]; }

    std::size_t digitRun() const {
        std::size_t end = pos_;
        while (end < text_.size() && isDigit(text_[end])) {
            ++end;
        }
        return end - pos_;
    }

    /// Exactly `count` digits as a number.
    std::optional<std::int64_t> digits(std::size_t count) {
        // Checked before anything is consumed, so a failure leaves the position unchanged. Further
        // digits may follow and stay for the next step.
        if (digitRun() < count) {
            return std::nullopt;
        }
        std::int64_t value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            value = value * 10 + (text_[pos_++] - '0');
        }
        return value;
    }

    /// One or more digits read as a fraction of a second, kept to the microsecond.
    std::optional<std::int64_t> fractionMicros() {
        const std::size_t run = digitRun();
        if (run == 0) {
            return std::nullopt;
        }
        std::int64_t micros = 0;
        for (std::size_t i = 0; i < 6; ++i) {
            // Missing places count as zero and places after the sixth are cut, not rounded: "5"
            // gives 500000 and "1234567" gives 123456. The whole run is consumed either way.
            micros = micros * 10 + (i < run ? text_[pos_ + i] - '0' : 0);
        }
        pos_ += run;
        return micros;
    }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Drops the sign, which the year functions put in front themselves. The width is a minimum, so
// longer numbers are kept whole.
std::string padded(std::int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < static_cast<std::size_t>(width)) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    return digits;
}

std::string fourDigitYear(std::int64_t year) {
    return (year < 0 ? "-" : "") + padded(year, 4);
}

std::string sixDigitYear(std::int64_t year) {
    return (year < 0 ? "-" : "+") + padded(year, 6);
}

}  // namespace

DateTime DateTime::utc(int year, int month, int day, int hour, int minute, int second,
                       int millisecond, int microsecond) {
    return build(true, year, month, day, hour, minute, second, millisecond, microsecond);
}

DateTime DateTime::local(int year, int month, int day, int hour, int minute, int second,
                         int millisecond, int microsecond) {
    return build(false, year, month, day, hour, minute, second, millisecond, microsecond);
}

DateTime DateTime::fromMicrosecondsSinceEpoch(std::int64_t microseconds, bool isUtc) {
    return DateTime(microseconds, isUtc);
}

// Unlike build(), this refuses fields that do not exist, such as 30 February or hour 24, before
// they can be carried over. Without a zone the fields are stored as read and the UTC flag stays
// false.
std::optional<DateTime> DateTime::tryParse(std::string_view text) {
    IsoScanner in(text);

    // Date: [+-]yyyy[yy]-mm-dd, the dashes optional.
    const bool negativeYear = in.peekIs('-');
    if (in.peekIs('+') || in.peekIs('-')) {
        in.take();
    }
    const std::size_t run = in.digitRun();
    // Without a dash after the digits, the last four of the run are month and day: "20240115" has
    // 8 digits, so the year takes 4. With fewer than four digits the subtraction wraps around, but
    // the run < 4 test then refuses the text.
    const std::size_t yearDigits = in.peekAt(run) == '-' ? run : run - 4;
    if (run < 4 || yearDigits < 4 || yearDigits > 6) {
        return std::nullopt;
    }
    const auto year = in.digits(yearDigits);
    in.eat('-');
    const auto month = in.digits(2);
    in.eat('-');
    const auto day = in.digits(2);
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const std::int64_t signedYear = negativeYear ? -*year : *year;
    if (*month < 1 || *month > 12 || *day < 1 ||
        *day > daysInMonth(signedYear, static_cast<int>(*month))) {
        return std::nullopt;
    }

    // Time: hh[:mm[:ss[.fraction]]], the colons optional.
    std::int64_t hour = 0;
    std::int64_t minute = 0;
    std::int64_t second = 0;
    std::int64_t micros = 0;
    bool utc = false;
    std::int64_t offsetMinutes = 0;
    if (!in.atEnd()) {
        if (!in.eat('T') && !in.eat(' ')) {
            return std::nullopt;
        }
        const auto h = in.digits(2);
        if (!h) {
            return std::nullopt;
        }
        hour = *h;
        // An optional two-digit part, with or without a leading colon.
        enum class Part { absent, read, malformed };
        // A colon commits to two digits, so "10:" is malformed while "10" merely has no minutes.
        // When the part is absent, out keeps its zero.
        auto optionalPart = [&in](std::int64_t& out) {
            const bool colon = in.eat(':');
            if (!colon && !in.peekIsDigit()) {
                return Part::absent;
            }
            const auto value = in.digits(2);
            if (!value) {
                return Part::malformed;
            }
            out = *value;
            return Part::read;
        };
        Part minutePart = optionalPart(minute);
        // Seconds are looked for only after minutes, and a fraction only after seconds, so "10.5"
        // is left with unread text and fails at the end.
        Part secondPart = minutePart == Part::read ? optionalPart(second) : Part::absent;
        if (minutePart == Part::malformed || secondPart == Part::malformed) {
            return std::nullopt;
        }
        if (secondPart == Part::read && (in.eat('.') || in.eat(','))) {
            const auto fraction = in.fractionMicros();
            if (!fraction) {
                return std::nullopt;
            }
            micros = *fraction;
        }

        // Zone: Z, or +hh[[:]mm], optionally after a blank.
        if (in.peekIs(' ')) {
            // The blank is accepted only when a zone follows; a trailing blank sees '\0' here and
            // fails.
            const char next = in.peekAt(1);
            if (next != 'Z' && next != 'z' && next != '+' && next != '-') {
                return std::nullopt;
            }
            in.take();
        }
        if (in.eat('Z') || in.eat('z')) {
            utc = true;
        } else if (in.peekIs('+') || in.peekIs('-')) {
            // The zone's minutes reuse optionalPart(), so "+02", "+0230" and "+02:30" are all
            // read.
            const int sign = in.take() == '-' ? -1 : 1;
            const auto offsetHours = in.digits(2);
            std::int64_t offsetMins = 0;
            if (!offsetHours || optionalPart(offsetMins) == Part::malformed || *offsetHours > 23 ||
                offsetMins > 59) {
                return std::nullopt;
            }
            utc = true;
            offsetMinutes = sign * (*offsetHours * 60 + offsetMins);
        }
        // Requiring the end here refuses leftover text after a valid start.
        if (!in.atEnd() || hour > 23 || minute > 59 || second > 59) {
            return std::nullopt;
        }
    }

    const auto total =
        microsFromCivil(signedYear, *month, *day, hour, minute - offsetMinutes, second, micros);
    if (!total) {
        return std::nullopt;
    }
    return DateTime(*total, utc);
}

int DateTime::year() const {
    // The floor division makes times before 1970 count back from the end of the earlier day, so -1
    // microsecond is in 1969.
    return static_cast<int>(civilFromDays(floorDiv(micros_, kMicrosPerDay)).year);
}

int DateTime::month() const {
    return civilFromDays(floorDiv(micros_, kMicrosPerDay)).month;
}

int DateTime::day() const {
    return civilFromDays(floorDiv(micros_, kMicrosPerDay)).day;
}

namespace {
// Lies between 0 and one day less a microsecond, for negative counts too: -1 gives
// 23:59:59.999999. The time getters rely on this to stay non-negative.
std::int64_t microsOfDay(std::int64_t micros) {
    return micros - floorDiv(micros, kMicrosPerDay) * kMicrosPerDay;
}
}  // namespace

int DateTime::hour() const {
    return static_cast<int>(microsOfDay(micros_) / (3'600 * kMicrosPerSecond));
}

int DateTime::minute() const {
    return static_cast<int>(microsOfDay(micros_) / (60 * kMicrosPerSecond) % 60);
}

int DateTime::second() const {
    return static_cast<int>(microsOfDay(micros_) / kMicrosPerSecond % 60);
}

int DateTime::millisecond() const {
    // The remainder is taken before the division: first the microseconds within the second, then
    // whole milliseconds.
    return static_cast<int>(microsOfDay(micros_) % kMicrosPerSecond / 1'000);
}

int DateTime::microsecond() const {
    // Only the part below a millisecond, 0 to 999; millisecond() holds the rest of the fraction.
    return static_cast<int>(microsOfDay(micros_) % 1'000);
}

namespace {

std::string format(const DateTime& value, char separator, bool isoYear) {
    const int year = value.year();
    // Years beyond four digits get a sign and six digits in ISO form, so 12024 becomes "+012024",
    // which tryParse() can read. The plain form writes "12024".
    std::string text =
        isoYear && (year < -9999 || year > 9999) ? sixDigitYear(year) : fourDigitYear(year);
    text += '-' + padded(value.month(), 2) + '-' + padded(value.day(), 2) + separator +
            padded(value.hour(), 2) + ':' + padded(value.minute(), 2) + ':' +
            padded(value.second(), 2) + '.' + padded(value.millisecond(), 3);
    // Three more digits directly after the milliseconds make a six-digit fraction: 5 ms and 7 µs
    // give ".005007".
    if (value.microsecond() != 0) {
        text += padded(value.microsecond(), 3);
    }
    if (value.isUtc()) {
        text += 'Z';
    }
    return text;
}

}  // namespace

std::string DateTime::toIso8601() const {
    return format(*this, 'T', true);
}

std::string DateTime::toText() const {
    return format(*this, ' ', false);
}

std::ostream& operator<<(std::ostream& os, const DateTime& value) {
    return os << value.toText();
}

}  // namespace kinora
