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
