#include "entry_check.h"

#include "stored_values.h"
#include "transfer_statements.h"

#include <charconv>

namespace {

bool Digits(std::string_view text, std::size_t from, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::string RealText(std::string_view literal) {
    double value = 0;
    std::from_chars(literal.data(), literal.data() + literal.size(), value);
    return StoredRealText(value);
}

} // namespace

bool IsStoredTimestamp(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return false;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day) ||
        !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second)) {
        return false;
    }
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysIn(year, month) && hour < 24 &&
           minute < 60 && second < 60;
}

std::optional<StoredNumber> ToStoredNumber(const EntryNumber& number) {
    StoredNumber stored;
    switch (number.kind) {
    case EntryNumber::kNull:
        stored.literal = "NULL";
        return stored;
    case EntryNumber::kInteger:
        stored.isNull = false;
        stored.literal = stored.text = number.text;
        return stored;
    case EntryNumber::kReal:
        stored.isNull = false;
        stored.text = number.text;
        // A real that has no point would be read back as an integer.
        stored.literal = number.text.find('.') == std::string::npos ? number.text + ".0" : number.text;
        return stored;
    default:
        break;
    }
    const auto literal = NumberLiteral(number.text);
    if (!literal) {
        return std::nullopt;
    }
    stored.isNull = false;
    stored.literal = *literal;
    if (literal->find('.') != std::string::npos) {
        stored.text = RealText(*literal);
        return stored;
    }
    std::int64_t whole = 0;
    const auto read = std::from_chars(literal->data(), literal->data() + literal->size(), whole);
    // Beyond 64 bits the engine keeps the nearest real.
    stored.text = read.ec == std::errc() ? std::to_string(whole) : RealText(*literal);
    return stored;
}

std::string Shown(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest) {
        return "'" + std::string(text) + "'";
    }
    // Cut at a character's start so that the reason stays valid UTF-8.
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) {
        --cut;
    }
    return "'" + std::string(text.substr(0, cut)) + "...'";
}

std::string CheckEntry(const TransferEntry& entry, StoredNumber (&numbers)[4]) {
    if (!entry.timestamp || !IsStoredTimestamp(*entry.timestamp)) {
        return "not a date and time (YYYY-MM-DD HH:MM:SS): " + Shown(entry.timestamp.value_or(""));
    }
    // The engine ends a statement's text at a NUL, as it does for the save.
    for (const auto* text : {&entry.medicine, &entry.site, &entry.notes}) {
        if (*text && text->value().find('\0') != std::string::npos) {
            return "a text holds a NUL character";
        }
    }
    static constexpr const char* kNames[] = {"smbg", "calories", "a1c", "carbs"};
    const EntryNumber* values[] = {&entry.smbg, &entry.calories, &entry.a1c, &entry.carbs};
    for (int i = 0; i < 4; ++i) {
        auto stored = ToStoredNumber(*values[i]);
        if (!stored) {
            return std::string(kNames[i]) + " is not a number: " + Shown(values[i]->text);
        }
        numbers[i] = std::move(*stored);
    }
    return {};
}
