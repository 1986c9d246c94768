#include "entry_check.h"

#include "medicine_kind.h"
#include "stored_values.h"
#include "transfer_statements.h"
#include "translate.h"

// The English texts are kUnbalancedQuotes, kInvalidUtf8 and kFieldTooLarge.
std::string UnbalancedQuotesRefusal() {
    return Translate("EntryCheck", "unbalanced quotes");
}

std::string InvalidUtf8Refusal() {
    return Translate("EntryCheck", "not valid UTF-8");
}

std::string FieldTooLargeRefusal() {
    return Translate("EntryCheck", "a field over 10 MB");
}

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
        //: YYYY-MM-DD HH:MM:SS is the form the file must hold; it stays as it is.
        return FormatText(Translate("EntryCheck", "not a date and time (YYYY-MM-DD HH:MM:SS): %1"),
                          {Shown(entry.timestamp.value_or(""))});
    }
    // The engine ends a statement's text at a NUL, as it does for the save.
    for (const auto* text : {&entry.medicine, &entry.site, &entry.notes}) {
        if (*text && text->value().find('\0') != std::string::npos) {
            return Translate("EntryCheck", "a text holds a NUL character");
        }
    }
    static constexpr const char* kNames[] = {"smbg", "calories", "a1c", "carbs", "dose"};
    const EntryNumber* values[] = {&entry.smbg, &entry.calories, &entry.a1c, &entry.carbs, &entry.dose};
    for (int i = 0; i < kCheckedNumbers; ++i) {
        auto stored = ToStoredNumber(*values[i]);
        if (!stored) {
            //: %1 names the field as the file or the mapping calls it (smbg, carbs, glucose, ...): it stays
            //: as it is. %2 is the value, quoted.
            return FormatText(Translate("EntryCheck", "%1 is not a number: %2"),
                              {kNames[i], Shown(values[i]->text)});
        }
        numbers[i] = std::move(*stored);
    }
    if (entry.medicineKind && !MedicineKindOfText(*entry.medicineKind)) {
        //: medicine_kind, rapid, long, mixed and other are the file's own words: they stay as they are.
        return FormatText(
            Translate("EntryCheck", "medicine_kind is not one of rapid, long, mixed, other: %1"),
            {Shown(*entry.medicineKind)});
    }
    return {};
}
