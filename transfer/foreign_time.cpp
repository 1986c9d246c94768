// Dates and times as other programs write them, read by a small table of
// forms: nothing is guessed. A date whose numbers could be day or month is
// read in the order asked for; an offset turns the moment into this
// computer's local time.

#include "foreign.h"

#include "entry_check.h"
#include "stored_values.h"

#include <array>
#include <cstdint>
#include <ctime>

namespace {

constexpr std::int64_t kDaySeconds = 86400;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// The digits at the front of text, taken; width 0 when there are none. The
// value is only kept for widths up to 9, which is all a date needs.
struct Digits {
    std::size_t width = 0;
    int value = 0;
};

Digits TakeDigits(std::string_view& text) {
    Digits digits;
    while (digits.width < text.size() && IsDigit(text[digits.width])) {
        if (digits.width < 9) {
            digits.value = digits.value * 10 + (text[digits.width] - '0');
        }
        ++digits.width;
    }
    text.remove_prefix(digits.width);
    return digits;
}

std::string_view TakeLetters(std::string_view& text) {
    std::size_t length = 0;
    while (length < text.size() && IsLetter(text[length])) {
        ++length;
    }
    const std::string_view word = text.substr(0, length);
    text.remove_prefix(length);
    return word;
}

// English month names, full or as their first three letters ("Sept" too); 0 when none.
int MonthOfName(std::string_view word) {
    static constexpr std::array<const char*, 12> kMonths = {"january",   "february", "march",    "april",
                                                            "may",       "june",     "july",     "august",
                                                            "september", "october",  "november", "december"};
    for (std::size_t i = 0; i < kMonths.size(); ++i) {
        const std::string_view name = kMonths[i];
        if (EqualsNoCase(word, name) || EqualsNoCase(word, name.substr(0, 3)) ||
            (i == 8 && EqualsNoCase(word, "sept"))) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

bool IsWeekdayName(std::string_view word) {
    static constexpr std::array<const char*, 7> kDays = {"monday", "tuesday",  "wednesday", "thursday",
                                                         "friday", "saturday", "sunday"};
    for (const std::string_view name : kDays) {
        if (EqualsNoCase(word, name) || EqualsNoCase(word, name.substr(0, 3))) {
            return true;
        }
    }
    return false;
}

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Two-digit years: 00 to 69 are 2000 to 2069, 70 to 99 are 1970 to 1999, as
// the C library's strptime takes them; no meter wrote a date before 1970.
int FullYear(const Digits& year) {
    if (year.width == 4) {
        return year.value;
    }
    return year.value < 70 ? 2000 + year.value : 1900 + year.value;
}

bool IsYear(const Digits& digits) {
    return digits.width == 4 || digits.width == 2;
}

bool IsDayOrMonth(const Digits& digits) {
    return digits.width == 1 || digits.width == 2;
}

// One part of a date: a number, or a month's name.
struct DatePart {
    Digits digits;
    int month = 0; // a month's name; digits unused then
};

bool TakeDatePart(std::string_view& text, DatePart& part) {
    if (!text.empty() && IsLetter(text.front())) {
        part.month = MonthOfName(TakeLetters(text));
        return part.month != 0;
    }
    part.digits = TakeDigits(text);
    return part.digits.width > 0;
}

// Between a month's name and a number: blanks, a comma, a point, a dash or a
// slash, at most three ("Apr. 25, 2022", "25-Apr-22").
bool TakeWordSeparator(std::string_view& text) {
    std::size_t length = 0;
    while (length < text.size() && length < 3 &&
           std::string_view(" ,.-/").find(text[length]) != std::string_view::npos) {
        ++length;
    }
    text.remove_prefix(length);
    return length > 0;
}

// The date at the front of text, taken, or nothing when it is not one of the forms.
std::optional<Date> TakeDate(std::string_view& text, DateOrder order) {
    // A weekday's name before the date says nothing the date does not.
    if (!text.empty() && IsLetter(text.front())) {
        std::string_view rest = text;
        if (IsWeekdayName(TakeLetters(rest)) && TakeWordSeparator(rest)) {
            text = rest;
        }
    }
    DatePart parts[3];
    char separators[2] = {};
    bool named = false;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            std::string_view rest = text;
            if (!TakeWordSeparator(rest)) {
                return std::nullopt;
            }
            if (named || (!rest.empty() && IsLetter(rest.front()))) {
                text = rest;
            } else if (std::string_view("-/.").find(text.front()) != std::string_view::npos) {
                // Between two numbers: one of "-/.", the same both times.
                separators[i - 1] = text.front();
                text.remove_prefix(1);
            } else {
                return std::nullopt;
            }
        }
        if (!TakeDatePart(text, parts[i])) {
            return std::nullopt;
        }
        named = named || parts[i].month != 0;
    }
    Date date;
    if (!named) {
        const Digits &a = parts[0].digits, &b = parts[1].digits, &c = parts[2].digits;
        if (separators[0] != separators[1]) {
            return std::nullopt;
        }
        if (a.width == 4 && IsDayOrMonth(b) && IsDayOrMonth(c)) {
            // Year first is always year, month, day. A two-digit year first is
            // not read: "25/04/22" would then read as 2025-04-22 too.
            date = {a.value, b.value, c.value};
        } else if (IsDayOrMonth(a) && IsDayOrMonth(b) && IsYear(c) && order != DateOrder::kIso) {
            date = order == DateOrder::kDayMonthYear ? Date{FullYear(c), b.value, a.value}
                                                     : Date{FullYear(c), a.value, b.value};
        } else {
            return std::nullopt;
        }
    } else if (parts[0].month != 0 && parts[1].month == 0 && parts[2].month == 0 &&
               IsDayOrMonth(parts[1].digits) && IsYear(parts[2].digits)) {
        date = {FullYear(parts[2].digits), parts[0].month, parts[1].digits.value};
    } else if (parts[1].month != 0 && parts[0].month == 0 && parts[2].month == 0) {
        if (parts[0].digits.width == 4 && IsDayOrMonth(parts[2].digits)) {
            date = {parts[0].digits.value, parts[1].month, parts[2].digits.value};
        } else if (IsDayOrMonth(parts[0].digits) && IsYear(parts[2].digits)) {
            date = {FullYear(parts[2].digits), parts[1].month, parts[0].digits.value};
        } else {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonth(date.year, date.month)) {
        return std::nullopt;
    }
    return date;
}

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Seconds east of UTC, when the text gives an offset.
    std::optional<int> offset;
};

// "AM", "PM", "a.m.", "p.m." in any case, taken: 1 for AM, 2 for PM, 0 for none.
int TakeHalfOfDay(std::string_view& text) {
    for (const auto& [mark, half] :
         {std::pair<std::string_view, int>{"a.m.", 1}, {"p.m.", 2}, {"am", 1}, {"pm", 2}}) {
        if (text.size() >= mark.size() && EqualsNoCase(text.substr(0, mark.size()), mark)) {
            text.remove_prefix(mark.size());
            return half;
        }
    }
    return 0;
}

// "Z", "UTC", "GMT", "+02:00", "+0200", "-05"; nothing taken when there is none,
// false when what follows is not an offset.
bool TakeOffset(std::string_view& text, std::optional<int>& offset) {
    if (text.empty()) {
        return true;
    }
    if (text.front() == 'Z' || text.front() == 'z') {
        text.remove_prefix(1);
        offset = 0;
        return true;
    }
    if (text.size() >= 3 &&
        (EqualsNoCase(text.substr(0, 3), "utc") || EqualsNoCase(text.substr(0, 3), "gmt"))) {
        text.remove_prefix(3);
        offset = 0;
        if (text.empty()) {
            return true;
        }
    }
    if (text.front() != '+' && text.front() != '-') {
        return false;
    }
    const int sign = text.front() == '-' ? -1 : 1;
    text.remove_prefix(1);
    const Digits first = TakeDigits(text);
    int hours = 0;
    int minutes = 0;
    if (first.width == 4) {
        hours = first.value / 100;
        minutes = first.value % 100;
    } else if (first.width == 2) {
        hours = first.value;
        if (!text.empty() && text.front() == ':') {
            text.remove_prefix(1);
            const Digits second = TakeDigits(text);
            if (second.width != 2) {
                return false;
            }
            minutes = second.value;
        }
    } else {
        return false;
    }
    if (hours > 23 || minutes > 59) {
        return false;
    }
    offset = sign * (hours * 3600 + minutes * 60);
    return true;
}

// The time of day that is the whole of text: "14:03", "14:03:22.123", "2:03 PM",
// each with an optional offset after it.
std::optional<TimeOfDay> ReadTimeOfDay(std::string_view text) {
    TimeOfDay time;
    const Digits hour = TakeDigits(text);
    if (hour.width < 1 || hour.width > 2 || text.empty() || text.front() != ':') {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const Digits minute = TakeDigits(text);
    if (minute.width != 2) {
        return std::nullopt;
    }
    time.hour = hour.value;
    time.minute = minute.value;
    if (!text.empty() && text.front() == ':') {
        text.remove_prefix(1);
        const Digits second = TakeDigits(text);
        if (second.width != 2) {
            return std::nullopt;
        }
        time.second = second.value;
        // Fractions of a second are dropped: the diary keeps whole seconds.
        if (text.size() > 1 && (text.front() == '.' || text.front() == ',') && IsDigit(text[1])) {
            text.remove_prefix(1);
            TakeDigits(text);
        }
    }
    text = Trimmed(text);
    const int half = TakeHalfOfDay(text);
    if (half != 0) {
        // 00:30 AM is unusual but says one thing; 0 PM and 13 PM say nothing.
        if (time.hour > 12 || (time.hour == 0 && half == 2)) {
            return std::nullopt;
        }
        time.hour = time.hour % 12 + (half == 2 ? 12 : 0);
    }
    text = Trimmed(text);
    if (!TakeOffset(text, time.offset) || !text.empty()) {
        return std::nullopt;
    }
    if (time.hour > 23 || time.minute > 59 || time.second > 59) {
        return std::nullopt;
    }
    return time;
}

// Days from 1970-01-01 in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The date and time a stamp is made of; whole when they name a time the diary
// can store ("YYYY-MM-DD HH:MM:SS" with a year from 1 to 9999).
using StampFields = TimestampFields;

std::optional<StampFields> Checked(const StampFields& fields) {
    if (fields.year < 1 || fields.year > 9999 || fields.month < 1 || fields.month > 12 || fields.day < 1 ||
        fields.day > DaysInMonth(fields.year, fields.month) || fields.hour < 0 || fields.hour > 23 ||
        fields.minute < 0 || fields.minute > 59 || fields.second < 0 || fields.second > 59) {
        return std::nullopt;
    }
    return fields;
}

// Written by hand: a file's first pass reads every date in three orders, and
// snprintf was most of its time.
std::string StampText(const StampFields& fields) {
    std::string stamp = "0000-00-00 00:00:00";
    const auto put = [&stamp](std::size_t at, int value, std::size_t width) {
        for (std::size_t i = width; i > 0; --i) {
            stamp[at + i - 1] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
    };
    put(0, fields.year, 4);
    put(5, fields.month, 2);
    put(8, fields.day, 2);
    put(11, fields.hour, 2);
    put(14, fields.minute, 2);
    put(17, fields.second, 2);
    return stamp;
}

// This computer's local time at a moment (seconds since 1970 UTC).
std::optional<StampFields> LocalFields(std::int64_t moment) {
    const auto time = static_cast<std::time_t>(moment);
    std::tm fields{};
    if (localtime_r(&time, &fields) == nullptr) {
        return std::nullopt;
    }
    return Checked({fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min,
                    fields.tm_sec});
}

// Seconds (10 digits) or milliseconds (13 digits) since 1970 UTC.
std::optional<StampFields> ReadEpoch(std::string_view text) {
    std::int64_t value = 0;
    for (const char c : text) {
        value = value * 10 + (c - '0');
    }
    return LocalFields(text.size() == 13 ? value / 1000 : value);
}

// The stored date and time of when (see ReadForeignTime), not yet written out.
std::optional<StampFields> ReadForeignFields(std::string_view when, DateOrder order) {
    std::string_view text = Trimmed(when);
    if ((text.size() == 10 || text.size() == 13) &&
        text.find_first_not_of("0123456789") == std::string_view::npos) {
        return ReadEpoch(text);
    }
    const std::optional<Date> date = TakeDate(text, order);
    if (!date) {
        return std::nullopt;
    }
    TimeOfDay time;
    if (!text.empty()) {
        // "T" (ISO 8601), or blanks with perhaps a comma ("Apr 25, 2022, 3:05 PM").
        if (text.front() == 'T') {
            text.remove_prefix(1);
        } else {
            if (text.front() == ',') {
                text.remove_prefix(1);
            }
            const std::size_t blanks = text.find_first_not_of(" \t");
            if (blanks == 0 || blanks == std::string_view::npos) {
                return std::nullopt;
            }
            text.remove_prefix(blanks);
        }
        const auto read = ReadTimeOfDay(text);
        if (!read) {
            return std::nullopt;
        }
        time = *read;
    }
    if (!time.offset) {
        // Without an offset the file writes local time, as the diary keeps it.
        return Checked({date->year, date->month, date->day, time.hour, time.minute, time.second});
    }
    const std::int64_t moment = DaysFromCivil(date->year, date->month, date->day) * kDaySeconds +
                                time.hour * 3600 + time.minute * 60 + time.second - *time.offset;
    return LocalFields(moment);
}

} // namespace

std::optional<std::string> ReadForeignTime(std::string_view when, DateOrder order) {
    const std::optional<StampFields> fields = ReadForeignFields(when, order);
    if (!fields) {
        return std::nullopt;
    }
    return StampText(*fields);
}

std::vector<DateOrder> PossibleDateOrders(std::string_view when) {
    // The order only matters for a date of numbers whose year comes last, and
    // kIso reads none of those: what reads as kIso reads alike in every order.
    // The first pass asks this of every row, most often of ISO dates.
    if (ReadForeignFields(when, DateOrder::kIso)) {
        return {DateOrder::kIso, DateOrder::kDayMonthYear, DateOrder::kMonthDayYear};
    }
    std::vector<DateOrder> orders;
    for (const DateOrder order : {DateOrder::kDayMonthYear, DateOrder::kMonthDayYear}) {
        if (ReadForeignFields(when, order)) {
            orders.push_back(order);
        }
    }
    return orders;
}
