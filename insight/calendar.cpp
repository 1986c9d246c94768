/*
 * Converts between calendar days and a running day count, so that differences and shifts of days
 * become integer arithmetic. DaysBetween and AddDays go through DayNumber and DayFromNumber, which
 * undo each other for real dates. ReadStampFields passes on whatever numbers the time stamp gives;
 * DayOfTimestamp adds the IsValidDay check.
 */
#include "stamp_fields.h"

#include "stored_values.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

StampFields ReadStampFields(std::string_view timestamp) {
    const TimestampFields fields = ReadTimestampFields(timestamp);
    return StampFields{CalendarDay{fields.year, fields.month, fields.day}, fields.hour, fields.minute,
                       fields.second};
}

bool IsValidDay(CalendarDay day) {
    // The month is tested first, so DaysInMonth is called only with 1 to 12.
    return day.month >= 1 && day.month <= 12 && day.day >= 1 && day.day <= DaysInMonth(day.year, day.month);
}

// The civil-from-days and days-from-civil algorithms of H. Hinnant, for any year.
std::int64_t DayNumber(CalendarDay day) {
    // Years are counted from March, which puts the leap day at the end; January and February
    // belong to the year before. 1970-01-01 becomes month 10 of year 1969 and comes out as day 0.
    const std::int64_t y = day.year - (day.month <= 2 ? 1 : 0);
    // Subtracting 399 makes the division round down for negative years, so yearOfEra stays within
    // 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t shiftedMonth = day.month > 2 ? day.month - 3 : day.month + 9;
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDay DayFromNumber(std::int64_t number) {
    const std::int64_t z = number + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const std::int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return CalendarDay{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

int DaysBetween(CalendarDay from, CalendarDay to) {
    return static_cast<int>(DayNumber(to) - DayNumber(from));
}

CalendarDay AddDays(CalendarDay day, int days) {
    return DayFromNumber(DayNumber(day) + days);
}

std::string DayText(CalendarDay day) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    return text;
}

std::optional<CalendarDay> DayOfTimestamp(std::string_view timestamp) {
    const CalendarDay day = ReadStampFields(timestamp).day;
    if (!IsValidDay(day)) {
        return std::nullopt;
    }
    return day;
}

CalendarDay Today() {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    localtime_r(&now, &fields);
    return CalendarDay{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday};
}

Period LastDays(int n, CalendarDay today) {
    // Both ends count, so 7 days reach back 6; n below 1 gives today alone.
    return Period{AddDays(today, 1 - std::max(n, 1)), today};
}
