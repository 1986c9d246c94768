#pragma once

#include "insight.h"

#include <cstdint>
#include <string_view>

// The local fields of a stored time stamp, read by position as
// ParseEntryTimestamp reads them: the day and the hour come from the text, never
// from a moment, so a day of 23 or 25 hours shifts nothing.
struct StampFields {
    CalendarDay day;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
StampFields ReadStampFields(std::string_view timestamp);
bool IsValidDay(CalendarDay day);

// Days since 1970-01-01 in the proleptic Gregorian calendar, and back.
std::int64_t DayNumber(CalendarDay day);
CalendarDay DayFromNumber(std::int64_t number);
