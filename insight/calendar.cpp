#include "stamp_fields.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

int LeadingDigits(std::string_view text, std::size_t count) {
    int value = 0;
    for (std::size_t i = 0; i < count && i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

} // namespace

StampFields ReadStampFields(std::string_view timestamp) {
    // Read for every entry, twice: the usual, complete form first.
    if (timestamp.size() >= 19) {
        const char* text = timestamp.data();
        const auto digit = [text](int at) { return static_cast<unsigned>(text[at] - '0'); };
        bool complete = true;
        for (const int at : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18}) {
            complete = complete && digit(at) < 10;
        }
        if (complete) {
            const auto two = [&digit](int at) { return static_cast<int>(digit(at) * 10 + digit(at + 1)); };
            return StampFields{CalendarDay{two(0) * 100 + two(2), two(5), two(8)}, two(11), two(14), two(17)};
        }
    }
    // "YYYY-MM-DD HH:MM:SS": a 4-character year, then five 2-character fields,
    // each after one separator of any kind.
    static constexpr std::size_t kStart[] = {0, 5, 8, 11, 14, 17};
    static constexpr std::size_t kTaken[] = {4, 2, 2, 2, 2, 2};
    int field[6] = {};
    for (int i = 0; i < 6; ++i) {
        if (kStart[i] < timestamp.size()) {
            field[i] = LeadingDigits(timestamp.substr(kStart[i]), kTaken[i]);
        }
    }
    return StampFields{CalendarDay{field[0], field[1], field[2]}, field[3], field[4], field[5]};
}

bool IsValidDay(CalendarDay day) {
    return day.month >= 1 && day.month <= 12 && day.day >= 1 && day.day <= DaysInMonth(day.year, day.month);
}

// The civil-from-days and days-from-civil algorithms of H. Hinnant, for any year.
std::int64_t DayNumber(CalendarDay day) {
    const std::int64_t y = day.year - (day.month <= 2 ? 1 : 0);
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
    return Period{AddDays(today, 1 - std::max(n, 1)), today};
}
