#include "entry_check.h"

#include "stored_values.h"
#include "transfer_statements.h"

#include <charconv>

namespace {

std::string RealText(std::string_view literal) {
    double value = 0;
    std::from_chars(literal.data(), literal.data() + literal.size(), value);
    return StoredRealText(value);
}

} // namespace

bool IsStoredTimestamp(std::string_view text) {
    const auto fields = ExactTimestampFields(text);
    return fields && fields->year >= 1 && fields->month >= 1 && fields->month <= 12 && fields->day >= 1 &&
           fields->day <= DaysInMonth(fields->year, fields->month) && fields->hour < 24 &&
           fields->minute < 60 && fields->second < 60;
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
