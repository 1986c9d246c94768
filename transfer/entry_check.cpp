#include "entry_check.h"

#include "medicine_kind.h"
#include "stored_values.h"
#include "transfer_statements.h"

bool IsStoredTimestamp(std::string_view text) {
    const auto fields = ExactTimestampFields(text);
    return fields && fields->year >= 1 && fields->month >= 1 && fields->month <= 12 && fields->day >= 1 &&
           fields->day <= DaysInMonth(fields->year, fields->month) && fields->hour < 24 &&
           fields->minute < 60 && fields->second < 60;
}

std::optional<EntryValue> ToStoredNumber(const EntryNumber& number) {
    switch (number.kind) {
    case EntryNumber::kNull:
        return EntryValue();
    case EntryNumber::kInteger:
        return EntryValue::FromLiteral(number.text);
    case EntryNumber::kReal: {
        std::string literal = number.text;
        // A real that has no point would be read back as an integer.
        if (literal.find('.') == std::string::npos) {
            literal += ".0";
        }
        return EntryValue::FromLiteral(std::move(literal));
    }
    default:
        break;
    }
    auto literal = NumberLiteral(number.text);
    if (!literal) {
        return std::nullopt;
    }
    return EntryValue::FromLiteral(std::move(*literal));
}

std::string ReadBackText(const EntryValue& value) {
    switch (value.kind()) {
    case EntryValue::Kind::kNull:
        return {};
    case EntryValue::Kind::kInteger:
        return std::to_string(value.Integer());
    case EntryValue::Kind::kReal:
        // Also an integer beyond 64 bits: the engine keeps the nearest real.
        return StoredRealText(value.Real());
    }
    return {};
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

std::string CheckEntry(const TransferEntry& entry, EntryValue (&numbers)[kCheckedNumbers]) {
    if (!entry.timestamp || !IsStoredTimestamp(*entry.timestamp)) {
        return "not a date and time (YYYY-MM-DD HH:MM:SS): " + Shown(entry.timestamp.value_or(""));
    }
    // The engine ends a statement's text at a NUL, as it does for the save.
    for (const auto* text : {&entry.medicine, &entry.site, &entry.notes}) {
        if (*text && text->value().find('\0') != std::string::npos) {
            return "a text holds a NUL character";
        }
    }
    static constexpr const char* kNames[] = {"smbg", "calories", "a1c", "carbs", "dose"};
    const EntryNumber* values[] = {&entry.smbg, &entry.calories, &entry.a1c, &entry.carbs, &entry.dose};
    for (int i = 0; i < kCheckedNumbers; ++i) {
        auto stored = ToStoredNumber(*values[i]);
        if (!stored) {
            return std::string(kNames[i]) + " is not a number: " + Shown(values[i]->text);
        }
        numbers[i] = std::move(*stored);
    }
    if (entry.medicineKind && !MedicineKindOfText(*entry.medicineKind)) {
        return "medicine_kind is not one of rapid, long, mixed, other: " + Shown(*entry.medicineKind);
    }
    return {};
}
