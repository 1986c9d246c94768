// The stored time stamp text: reading it by position, and writing a moment
// back, under rules with a daylight-saving gap and overlap every year.

#include "check.h"
#include "stored_values.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Central European rules: UTC+1 in winter, UTC+2 from the last Sunday of March
// at 02:00 to the last Sunday of October at 03:00. In spring 02:00-02:59 never
// happens on the clock, in autumn 02:00-02:59 happens twice.
constexpr const char* kZone = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr std::int64_t kWinter = 3600;
constexpr std::int64_t kSummer = 7200;
constexpr std::int64_t kDay = 86400;

// Days from 1970-01-01 in the proleptic Gregorian calendar. Linear in the day,
// so a day past the month's end counts on into the next month.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

// The date picker goes from 14 September 1752 to the end of 9999, local time.
const std::int64_t kFirstMoment = DaysFromCivil(1752, 9, 14) * kDay - kWinter;
const std::int64_t kLastMoment = DaysFromCivil(10000, 1, 1) * kDay - 1 - kWinter;

std::int64_t UtcOffset(Moment moment) {
    const std::time_t t = static_cast<std::time_t>(moment);
    std::tm fields{};
    FUZZ_REQUIRE(localtime_r(&t, &fields) != nullptr);
    return fields.tm_gmtoff;
}

std::string Text(std::int64_t year, int month, int day, int hour, int minute, int second) {
    char text[64];
    std::snprintf(text, sizeof text, "%lld-%02d-%02d %02d:%02d:%02d", static_cast<long long>(year), month,
                  day, hour, minute, second);
    return text;
}

// The local time stamp of a moment, worked out here from the zone's offset alone.
std::string LocalText(Moment moment) {
    const std::int64_t offset = UtcOffset(moment);
    FUZZ_REQUIRE(offset == kWinter || offset == kSummer);
    const std::int64_t wall = moment + offset;
    const std::int64_t days = (wall >= 0 ? wall : wall - (kDay - 1)) / kDay;
    const std::int64_t second = wall - days * kDay;
    const Civil date = CivilFromDays(days);
    return Text(date.year, date.month, date.day, static_cast<int>(second / 3600),
                static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
}

// The number that the leading digits of text[offset, offset + width) form.
int NumberAt(std::string_view text, std::size_t offset, std::size_t width) {
    if (offset >= text.size()) {
        return 0;
    }
    int value = 0;
    for (char c : text.substr(offset, width)) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

struct Reading {
    Moment moment;
    bool occursTwice;
};

// Checks one reading against the layout and the zone, and returns it.
std::optional<Reading> CheckParse(std::string_view text) {
    // The stored layout puts the fields at these offsets, separators between.
    const int year = NumberAt(text, 0, 4), month = NumberAt(text, 5, 2), day = NumberAt(text, 8, 2);
    const int hour = NumberAt(text, 11, 2), minute = NumberAt(text, 14, 2), second = NumberAt(text, 17, 2);
    const bool inRange =
        month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour <= 23 && minute <= 59 && second <= 59;

    const std::optional<Moment> parsed = ParseEntryTimestamp(text);
    FUZZ_REQUIRE(parsed.has_value() == inRange);
    if (!parsed) {
        return std::nullopt;
    }
    const Moment moment = *parsed;

    // The wall clock reading as seconds, and the two moments that could show it.
    const std::int64_t wall = DaysFromCivil(year, month, day) * kDay + hour * 3600 + minute * 60 + second;
    const bool winterShowsIt = UtcOffset(wall - kWinter) == kWinter;
    const bool summerShowsIt = UtcOffset(wall - kSummer) == kSummer;
    if (winterShowsIt || summerShowsIt) {
        FUZZ_REQUIRE((winterShowsIt && moment == wall - kWinter) ||
                     (summerShowsIt && moment == wall - kSummer));
    } else {
        // A reading the clocks skip: either offset is a fair guess.
        FUZZ_REQUIRE(moment == wall - kWinter || moment == wall - kSummer);
    }

    const std::string shown = FormatTimestamp(moment, moment);
    FUZZ_REQUIRE(shown == LocalText(moment));
    const bool dayExists = day <= DaysInMonth(year, month);
    if (dayExists && (winterShowsIt || summerShowsIt)) {
        FUZZ_REQUIRE(shown == Text(year, month, day, hour, minute, second));
    }
    if (!winterShowsIt && !summerShowsIt) {
        FUZZ_REQUIRE(shown != Text(year, month, day, hour, minute, second));
    }
    return Reading{moment, winterShowsIt && summerShowsIt};
}

// Whatever a reading gave, writing it back and reading that again is stable.
void CheckRoundTrip(std::string_view text) {
    const std::optional<Reading> first = CheckParse(text);
    if (!first) {
        return;
    }
    const std::string shown = FormatTimestamp(first->moment, first->moment);
    // Years before 1000 are written with fewer digits and cannot be read by
    // position; the date picker starts in 1752.
    if (shown.size() != 19) {
        return;
    }
    const std::optional<Reading> second = CheckParse(shown);
    FUZZ_REQUIRE(second.has_value());
    FUZZ_REQUIRE(FormatTimestamp(second->moment, second->moment) == shown);
    // Only a reading that occurs twice may come back as its other occurrence.
    FUZZ_REQUIRE(second->moment == first->moment || second->occursTwice);
}

// A text laid out like a stored time stamp, aimed at the days and hours where
// calendars and clocks have their edges.
std::string ShapedStamp(FuzzedDataProvider& input) {
    static constexpr int kYears[] = {0, 1, 1752, 1899, 1900, 1969, 1970, 2000, 2011, 2012, 2038, 2100, 9999};
    const int year =
        input.ConsumeBool() ? input.PickValueInArray(kYears) : input.ConsumeIntegralInRange(1000, 9999);
    int month = 0, day = 0, hour = 0;
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: // anything near the ranges, out of them by one included
        month = input.ConsumeIntegralInRange(0, 13);
        day = input.ConsumeIntegralInRange(0, 32);
        hour = input.ConsumeIntegralInRange(0, 24);
        break;
    case 1: { // the last Sunday of March or October, around the change of the clocks
        month = input.ConsumeBool() ? 3 : 10;
        const std::int64_t last = DaysFromCivil(year, month, 31);
        const int weekday = static_cast<int>(((last + 4) % 7 + 7) % 7); // 1970-01-01 was a Thursday
        day = 31 - weekday;
        hour = input.ConsumeIntegralInRange(1, 3);
        break;
    }
    default: // month ends and leap days
        month = input.ConsumeBool() ? 2 : input.ConsumeIntegralInRange(1, 12);
        day = input.ConsumeIntegralInRange(28, 31);
        hour = input.ConsumeIntegralInRange(0, 23);
        break;
    }
    const int minute = input.ConsumeIntegralInRange(0, 60);
    const int second = input.ConsumeIntegralInRange(0, 60);
    std::string separators = "-- ::";
    if (input.ConsumeBool()) {
        for (char& c : separators) {
            c = input.ConsumeIntegral<char>();
        }
    }
    char text[64];
    std::snprintf(text, sizeof text, "%04d%c%02d%c%02d%c%02d%c%02d%c%02d", year, separators[0], month,
                  separators[1], day, separators[2], hour, separators[3], minute, separators[4], second);
    std::string stamp(text, 19);
    stamp += input.ConsumeRandomLengthString(4);
    return stamp;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", kZone, 1);
    tzset();
    FUZZ_REQUIRE(UtcOffset(0) == kWinter && UtcOffset(15552000) == kSummer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckRoundTrip(std::string_view(reinterpret_cast<const char*>(data), size));

    FuzzedDataProvider input(data, size);
    CheckRoundTrip(ShapedStamp(input));

    // A date from one moment and a time of day from another, as the two pickers give them.
    const Moment date = input.ConsumeIntegralInRange(kFirstMoment, kLastMoment);
    const Moment time = input.ConsumeIntegralInRange(kFirstMoment, kLastMoment);
    const std::string stamp = FormatTimestamp(date, time);
    FUZZ_REQUIRE(FormatDatePart(date) == LocalText(date).substr(0, 10));
    FUZZ_REQUIRE(FormatTimePart(time) == LocalText(time).substr(11));
    FUZZ_REQUIRE(stamp == LocalText(date).substr(0, 10) + " " + LocalText(time).substr(11));
    FUZZ_REQUIRE(CheckParse(stamp).has_value());
    return 0;
}
