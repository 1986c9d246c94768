#include "jsonl.h"

#include "entry_check.h"
#include "stored_values.h"
#include "transfer_statements.h"
#include "utf8.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

#ifndef TRESVANE_VERSION
#define TRESVANE_VERSION "0"
#endif

using Json = nlohmann::ordered_json;

namespace {

// The fields of version 1, then those version 2 added.
constexpr const char* kFields[] = {"timestamp", "medicine", "site",  "smbg", "calories",
                                   "a1c",       "carbs",    "notes", "dose", "medicine_kind"};
constexpr std::size_t kVersion1Fields = 8;
// A line holds ten fields of at most 10 MB each, written out with escapes.
constexpr std::size_t kLongestLine = 10 * 6 * kLargestField;

Json TextValue(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

Json NumberValue(const EntryNumber& number) {
    switch (number.kind) {
    case EntryNumber::kInteger: {
        std::int64_t value = 0;
        std::from_chars(number.text.data(), number.text.data() + number.text.size(), value);
        return Json(value);
    }
    case EntryNumber::kReal: {
        double value = 0;
        std::from_chars(number.text.data(), number.text.data() + number.text.size(), value);
        return Json(value);
    }
    case EntryNumber::kText:
        return Json(number.text);
    default:
        return Json(nullptr);
    }
}

bool ReadText(const Json& value, std::optional<std::string>& text) {
    if (value.is_null()) {
        text.reset();
        return true;
    }
    if (!value.is_string()) {
        return false;
    }
    text = value.get<std::string>();
    return true;
}

bool ReadNumber(const Json& value, EntryNumber& number) {
    if (value.is_null()) {
        number = EntryNumber{};
    } else if (value.is_number_unsigned() &&
               value.get<std::uint64_t>() >
                   static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        // Beyond 64 bits the engine keeps the nearest real, as for the same digits in a CSV file.
        number = EntryNumber{EntryNumber::kText, value.dump()};
    } else if (value.is_number_integer()) {
        number = EntryNumber{EntryNumber::kInteger, value.dump()};
    } else if (value.is_number_float()) {
        if (!std::isfinite(value.get<double>())) {
            return false;
        }
        number = EntryNumber{EntryNumber::kReal, StoredRealText(value.get<double>())};
    } else if (value.is_string()) {
        number = EntryNumber{EntryNumber::kText, value.get<std::string>()};
    } else {
        return false;
    }
    return true;
}

// The refusal of an object that is not an entry of the file's version, or empty.
std::string ReadEntry(const Json& object, std::int64_t version, TransferEntry& entry) {
    if (!object.is_object()) {
        return "not a JSON object";
    }
    const std::size_t fields = version >= 2 ? std::size(kFields) : kVersion1Fields;
    if (object.size() != fields) {
        return "wrong field count: " + std::to_string(object.size()) + " fields, " + std::to_string(fields) +
               " expected";
    }
    for (std::size_t i = 0; i < fields; ++i) {
        if (!object.contains(kFields[i])) {
            return std::string("the field ") + kFields[i] + " is missing";
        }
    }
    std::optional<std::string>* texts[] = {&entry.timestamp, &entry.medicine, &entry.site, &entry.notes,
                                           &entry.medicineKind};
    const char* textFields[] = {"timestamp", "medicine", "site", "notes", "medicine_kind"};
    const int textCount = version >= 2 ? 5 : 4;
    for (int i = 0; i < textCount; ++i) {
        if (!ReadText(object[textFields[i]], *texts[i])) {
            return std::string(textFields[i]) + " is not a text";
        }
        if (*texts[i] && (*texts[i])->size() > kLargestField) {
            return kFieldTooLarge;
        }
    }
    EntryNumber* numbers[] = {&entry.smbg, &entry.calories, &entry.a1c, &entry.carbs, &entry.dose};
    const char* numberFields[] = {"smbg", "calories", "a1c", "carbs", "dose"};
    const int numberCount = version >= 2 ? 5 : 4;
    for (int i = 0; i < numberCount; ++i) {
        if (!ReadNumber(object[numberFields[i]], *numbers[i])) {
            return std::string(numberFields[i]) +
                   " is not a number: " + Shown(object[numberFields[i]].dump());
        }
    }
    return {};
}

} // namespace

std::string JsonLinesHeader() {
    Json header;
    header["format"] = kJsonLinesFormat;
    header["version"] = kJsonLinesVersion;
    header["program"] = std::string("tresvane ") + TRESVANE_VERSION;
    return header.dump() + "\n";
}

std::optional<std::string> JsonLinesEntry(const TransferEntry& entry) {
    Json object;
    object["timestamp"] = TextValue(entry.timestamp);
    object["medicine"] = TextValue(entry.medicine);
    object["site"] = TextValue(entry.site);
    object["smbg"] = NumberValue(entry.smbg);
    object["calories"] = NumberValue(entry.calories);
    object["a1c"] = NumberValue(entry.a1c);
    object["carbs"] = NumberValue(entry.carbs);
    object["notes"] = TextValue(entry.notes);
    object["dose"] = NumberValue(entry.dose);
    object["medicine_kind"] = TextValue(entry.medicineKind);
    try {
        return object.dump() + "\n";
    } catch (const Json::type_error&) {
        return std::nullopt;
    }
}

JsonLinesSource::JsonLinesSource(std::istream& in) : input(in) {}

bool JsonLinesSource::ReadLine(bool& tooLong) {
    if (!input.ReadLine(line, kLongestLine, tooLong)) {
        return false;
    }
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

bool JsonLinesSource::Next(SourceRow& row) {
    bool tooLong = false;
    while (ReadLine(tooLong)) {
        if (!headerRead) {
            headerRead = true;
            const Json header = Json::parse(line, nullptr, false);
            if (tooLong || !header.is_object() || header.value("format", Json()) != kJsonLinesFormat) {
                fileProblem = std::string("the first line does not name the format ") + kJsonLinesFormat;
                return false;
            }
            const Json stated = header.value("version", Json());
            if (!stated.is_number_integer() || stated.get<std::int64_t>() > kJsonLinesVersion) {
                fileProblem = "the file is of a later version of the format than this program reads";
                return false;
            }
            version = stated.get<std::int64_t>();
            continue;
        }
        if (line.empty() && !tooLong) {
            continue;
        }
        row.line = lineNumber;
        row.entry = TransferEntry{};
        row.refusal.clear();
        if (tooLong) {
            row.refusal = kFieldTooLarge;
        } else if (!IsValidUtf8(line)) {
            row.refusal = kInvalidUtf8;
        } else {
            const Json object = Json::parse(line, nullptr, false);
            row.refusal = object.is_discarded() ? "not a JSON object" : ReadEntry(object, version, row.entry);
        }
        return true;
    }
    return false;
}
