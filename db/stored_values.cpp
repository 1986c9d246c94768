#include "stored_values.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace {

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::tm LocalFields(Moment moment) {
    const std::time_t t = static_cast<std::time_t>(moment);
    std::tm fields{};
    localtime_r(&t, &fields);
    return fields;
}

std::string Join3(int a, int b, int c, const char* format) {
    char text[48];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// The number formed by the leading digits of at most `count` characters.
int LeadingDigits(std::string_view text, std::size_t count) {
    int value = 0;
    for (std::size_t i = 0; i < count && i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The places of the digits in "YYYY-MM-DD HH:MM:SS".
constexpr std::size_t kStampDigits[] = {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18};
constexpr std::size_t kStampLength = 19;

// Whether the full length of a time stamp has digits at every field's place.
bool HasAllDigits(std::string_view text) {
    if (text.size() < kStampLength) {
        return false;
    }
    for (const std::size_t at : kStampDigits) {
        if (!IsDigit(text[at])) {
            return false;
        }
    }
    return true;
}

} // namespace

TimestampFields ReadTimestampFields(std::string_view text) {
    // Read for every entry of a period, more than once: the usual, complete form first.
    if (HasAllDigits(text)) {
        const auto two = [text](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
        return TimestampFields{two(0) * 100 + two(2), two(5), two(8), two(11), two(14), two(17)};
    }
    static constexpr std::size_t kStart[] = {0, 5, 8, 11, 14, 17};
    static constexpr std::size_t kTaken[] = {4, 2, 2, 2, 2, 2};
    int field[6] = {};
    for (std::size_t i = 0; i < 6; ++i) {
        if (kStart[i] < text.size()) {
            field[i] = LeadingDigits(text.substr(kStart[i]), kTaken[i]);
        }
    }
    return TimestampFields{field[0], field[1], field[2], field[3], field[4], field[5]};
}

std::optional<TimestampFields> ExactTimestampFields(std::string_view text) {
    if (text.size() != kStampLength || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':' || !HasAllDigits(text)) {
        return std::nullopt;
    }
    return ReadTimestampFields(text);
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::string FormatDatePart(Moment moment) {
    const std::tm f = LocalFields(moment);
    return Join3(f.tm_year + 1900, f.tm_mon + 1, f.tm_mday, "%d-%02d-%02d");
}

std::string FormatTimePart(Moment moment) {
    const std::tm f = LocalFields(moment);
    return Join3(f.tm_hour, f.tm_min, f.tm_sec, "%02d:%02d:%02d");
}

std::string FormatTimestamp(Moment date, Moment time) {
    return FormatDatePart(date) + " " + FormatTimePart(time);
}

std::optional<Moment> ParseEntryTimestamp(std::string_view text) {
    const auto [year, month, day, hour, minute, second] = ReadTimestampFields(text);
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }

    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1; // the calendar rules decide
    errno = 0;
    const std::time_t moment = std::mktime(&local);
    // -1 is also a real moment (one second before 1970 in UTC); errno tells them apart.
    if (moment == static_cast<std::time_t>(-1) && errno != 0) {
        return std::nullopt;
    }
    return static_cast<Moment>(moment);
}

std::string SqlTextLiteral(std::string_view value) {
    std::string literal;
    literal.reserve(value.size() + 2);
    literal.push_back('\'');
    for (char c : value) {
        if (c == '\'') {
            literal.push_back('\'');
        }
        literal.push_back(c);
    }
    literal.push_back('\'');
    return literal;
}

std::int64_t ReadInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulated as a negative number, whose range includes the 64-bit minimum.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        const int digit = text[i] - '0';
        if (value < (kMin + digit) / 10) {
            return negative ? kMin : std::numeric_limits<std::int64_t>::max();
        }
        value = value * 10 - digit;
    }
    if (negative) {
        return value;
    }
    return value == kMin ? std::numeric_limits<std::int64_t>::max() : -value;
}

std::optional<std::string> NumberLiteral(std::string_view typed) {
    while (!typed.empty() && IsBlank(typed.front())) {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && IsBlank(typed.back())) {
        typed.remove_suffix(1);
    }
    std::string sign;
    if (!typed.empty() && (typed.front() == '+' || typed.front() == '-')) {
        if (typed.front() == '-') {
            sign = "-";
        }
        typed.remove_prefix(1);
    }
    std::string whole, fraction;
    bool point = false;
    for (char c : typed) {
        if (c == '.' && !point) {
            point = true;
        } else if (IsDigit(c)) {
            (point ? fraction : whole).push_back(c);
        } else {
            return std::nullopt;
        }
    }
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    // Beyond the largest double the engine would store infinity, which no
    // later save of the recalled entry could pass again.
    double magnitude = 0;
    if (std::from_chars(whole.data(), whole.data() + whole.size(), magnitude).ec ==
        std::errc::result_out_of_range) {
        return std::nullopt;
    }
    // Written out in full ("6." as 6.0, ".5" as 0.5) so every form reads the
    // same to the engine.
    if (!point) {
        return sign + whole;
    }
    return sign + (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction);
}

namespace {
// Below 2^51 the engine keeps a whole real in a NUMERIC column as an integer.
constexpr double kWholeAsInteger = 2251799813685248.0;
} // namespace

std::string StoredRealText(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < kWholeAsInteger) {
        return std::to_string(static_cast<std::int64_t>(value));
    }
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    std::string shown(text, written.ptr);
    // A whole real the engine did not turn into an integer (-2^63) keeps a point,
    // or it would come back as the integer of those digits.
    std::int64_t whole = 0;
    const auto read = std::from_chars(shown.data(), shown.data() + shown.size(), whole);
    if (read.ec == std::errc() && read.ptr == shown.data() + shown.size()) {
        shown += ".0";
    }
    return shown;
}
