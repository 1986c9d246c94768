#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How values are written into statements and read back from the diary file.

// A moment: seconds since 1970-01-01 UTC, shown and taken in local time.
using Moment = std::int64_t;

// "YYYY-MM-DD" and "HH:MM:SS" of a moment in local time.
std::string FormatDatePart(Moment moment);
std::string FormatTimePart(Moment moment);
// The stored time stamp: the date of one moment and the time of day of another.
std::string FormatTimestamp(Moment date, Moment time);

// The six fields of a stored time stamp, "YYYY-MM-DD HH:MM:SS".
struct TimestampFields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Reads a time stamp by position: a 4-character year, then five 2-character
// fields, each after one separator of any kind; a field is the number its
// leading digits form, 0 when none does or the text ends first. Whether the
// date and time exist is the caller's question.
TimestampFields ReadTimestampFields(std::string_view text);

// The fields of a text written exactly as the diary stores a time stamp: 19
// characters, digits where the fields are, '-', ' ' and ':' between them;
// nothing for any other text. Whether the date and time exist is not checked.
std::optional<TimestampFields> ExactTimestampFields(std::string_view text);

// The days of a month (1 to 12) in the Gregorian calendar, leap years included.
int DaysInMonth(int year, int month);

// Reads a time stamp by position; nothing when the fields give no valid local time.
std::optional<Moment> ParseEntryTimestamp(std::string_view text);

// The value as an SQL string literal: in single quotes, every quote inside doubled.
std::string SqlTextLiteral(std::string_view value);

// Optional leading blanks, an optional sign and the digits that follow; 0 when
// no digit comes first. Saturates at the 64-bit limits.
std::int64_t ReadInteger(std::string_view text);

// The numeric literal for a typed number, or nothing when the text is not one:
// surrounding blanks ignored, an optional sign, digits with at most one decimal
// point and at least one digit.
std::optional<std::string> NumberLiteral(std::string_view typed);

// A real as its shortest decimal that reads back as the same double, never
// in exponent form: 6.5, 0.1, 100000000000000000. A whole value small enough
// for the engine to keep as an integer reads as that integer: 6, 0; any other
// whole real that an integer's digits would name keeps ".0".
std::string StoredRealText(double value);
