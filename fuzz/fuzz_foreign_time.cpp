// Other programs' dates and times: whatever the text, a reading is a stored
// time stamp that reads back as itself; the orders told are those that read;
// a date and time written in any of the forms reads as its fields, and an
// instant in UTC as the same local time as its epoch number.

#include "check.h"
#include "entry_check.h"
#include "foreign.h"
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

// Central European rules, as the tests use: a gap in spring, an hour twice in autumn.
constexpr const char* kZone = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr DateOrder kOrders[] = {DateOrder::kIso, DateOrder::kDayMonthYear, DateOrder::kMonthDayYear};
constexpr const char* kMonths[] = {"Jan",  "February", "mar", "APRIL", "May", "Jun",
                                   "July", "aug",      "Sep", "Oct",   "Nov", "December"};

void CheckAnyText(std::string_view text) {
    const std::vector<DateOrder> told = PossibleDateOrders(text);
    for (const DateOrder order : kOrders) {
        const std::optional<std::string> stamp = ReadForeignTime(text, order);
        bool listed = false;
        for (const DateOrder one : told) {
            listed = listed || one == order;
        }
        FUZZ_REQUIRE(listed == stamp.has_value());
        if (!stamp) {
            continue;
        }
        FUZZ_REQUIRE(IsStoredTimestamp(*stamp));
        // The stored form is year first, without an offset: itself in every order.
        for (const DateOrder again : kOrders) {
            FUZZ_REQUIRE(ReadForeignTime(*stamp, again) == stamp);
        }
    }
}

std::string Printed(const char* format, auto... values) {
    char text[128];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// A date and time in one of the forms, from fields that may be out of range;
// it must read as those fields exactly when they name a moment of the calendar.
void CheckShaped(FuzzedDataProvider& input) {
    const bool twoDigitYear = input.ConsumeBool();
    const int year =
        twoDigitYear ? input.ConsumeIntegralInRange(1970, 2069) : input.ConsumeIntegralInRange(1000, 9999);
    int month = input.ConsumeIntegralInRange(0, 13);
    const int day = input.ConsumeIntegralInRange(0, 32);
    const int hour = input.ConsumeIntegralInRange(0, 24);
    const int minute = input.ConsumeIntegralInRange(0, 60);
    const int second = input.ConsumeIntegralInRange(0, 60);
    const int yy = year % 100;
    // Hour 24 has no 12-hour form: 13 stands for it, which reads as nothing too.
    const int hour12 = hour == 24 ? 13 : hour % 12 == 0 ? 12 : hour % 12;
    const char* half = hour < 12 ? "AM" : "pm";
    std::string text;
    DateOrder order = DateOrder::kIso;
    switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0:
        text = Printed("%04d-%02d-%02dT%02d:%02d:%02d.%03d", year, month, day, hour, minute, second,
                       input.ConsumeIntegralInRange(0, 999));
        break;
    case 1:
        order = DateOrder::kDayMonthYear;
        text = twoDigitYear ? Printed("%d.%d.%02d %02d:%02d:%02d", day, month, yy, hour, minute, second)
                            : Printed("%02d/%02d/%04d %d:%02d:%02d", day, month, year, hour, minute, second);
        break;
    case 2:
        order = DateOrder::kMonthDayYear;
        text = Printed("%d/%d/%04d %d:%02d:%02d %s", month, day, year, hour12, minute, second, half);
        break;
    case 3:
        month = input.ConsumeIntegralInRange(1, 12);
        text = Printed("%s %d, %04d %d:%02d:%02d%s", kMonths[month - 1], day, year, hour12, minute, second,
                       half);
        break;
    case 4:
        month = input.ConsumeIntegralInRange(1, 12);
        text =
            twoDigitYear
                ? Printed("%02d-%s-%02d %02d:%02d:%02d", day, kMonths[month - 1], yy, hour, minute, second)
                : Printed("%d %s %04d %02d:%02d:%02d", day, kMonths[month - 1], year, hour, minute, second);
        break;
    default:
        order = input.ConsumeBool() ? DateOrder::kDayMonthYear : DateOrder::kMonthDayYear;
        text = Printed("%04d/%02d/%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
        break;
    }
    const bool valid = month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
                       hour <= 23 && minute <= 59 && second <= 59;
    const std::optional<std::string> stamp = ReadForeignTime(text, order);
    if (!valid) {
        FUZZ_REQUIRE(!stamp);
        return;
    }
    FUZZ_REQUIRE(stamp == Printed("%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second));
}

// An instant written in UTC reads as the local time of its epoch number.
void CheckInstant(FuzzedDataProvider& input) {
    const std::int64_t moment = input.ConsumeIntegralInRange<std::int64_t>(1000000000, 9999999999);
    const auto time = static_cast<std::time_t>(moment);
    std::tm utc{};
    FUZZ_REQUIRE(gmtime_r(&time, &utc) != nullptr);
    const std::string iso = Printed("%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                                    utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    const std::optional<std::string> fromEpoch = ReadForeignTime(std::to_string(moment), DateOrder::kIso);
    FUZZ_REQUIRE(fromEpoch.has_value());
    FUZZ_REQUIRE(ReadForeignTime(iso, DateOrder::kDayMonthYear) == fromEpoch);
    FUZZ_REQUIRE(ReadForeignTime(std::to_string(moment) + "123", DateOrder::kMonthDayYear) == fromEpoch);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", kZone, 1);
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckAnyText(std::string_view(reinterpret_cast<const char*>(data), size));
    FuzzedDataProvider input(data, size);
    CheckShaped(input);
    CheckInstant(input);
    return 0;
}
