/*
 * Turns diary entries into lines of JSON and reads such lines back as rows for an import. On the
 * way out, each entry becomes one object whose absent values are written as null. On the way in,
 * Next takes the first line as the header, keeps its version for ReadEntry, and then gives one row
 * per non-blank line. A faulty entry line comes back as a row with a refusal and reading goes on,
 * whereas a faulty header sets fileProblem and ends the read.
 */
#include "jsonl.h"

#include "entry_check.h"
#include "stored_values.h"
#include "transfer_statements.h"
#include "translate.h"
#include "utf8.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

#ifndef TRESVANE_VERSION
// A build that does not define the version writes "tresvane 0" in the header. Reading is
// unaffected, since Next checks only the format and version fields.
#define TRESVANE_VERSION "0"
#endif

using Json = nlohmann::ordered_json;

namespace {

// The fields of version 1, then those version 2 added.
constexpr const char* kFields[] = {"timestamp", "medicine", "site",  "smbg", "calories",
                                   "a1c",       "carbs",    "notes", "dose", "medicine_kind"};
// Counts the leading names of kFields, so a field added to the format belongs at the end of that
// array; inserted earlier, it would push a version 1 name out of the first eight.
constexpr std::size_t kVersion1Fields = 8;
// A line holds ten fields of at most 10 MB each, written out with escapes.
constexpr std::size_t kLongestLine = 10 * 6 * kLargestField;

// Null and "" stay distinct: an absent text is written as null, an empty one as an empty string,
// and ReadText keeps that difference.
Json TextValue(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

// The number's stored text is parsed so that it goes out as a bare JSON number: an integer "120"
// becomes 120. Text that is no number goes out as a quoted string, which ReadNumber turns back
// into kText.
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

// False means the value is neither null nor a string. A number is not converted to text, so the
// caller refuses "notes": 5.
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
        // The library's is_number_integer is also true for unsigned values, so the range test has
        // to come before this branch. 9223372036854775807 still lands here; one more is kept as
        // text.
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
    // Tested before the count, because arrays have a size too: an array of ten values would
    // otherwise pass the next check.
    if (!object.is_object()) {
        return Translate("Import", "not a JSON object");
    }
    const std::size_t fields = version >= 2 ? std::size(kFields) : kVersion1Fields;
    if (object.size() != fields) {
        const int found = static_cast<int>(object.size());
        //: %n fields are in the line, %1 are expected.
        return FormatText(Translate("Import", "wrong field count: %n fields, %1 expected", nullptr, found),
                          {std::to_string(fields)});
    }
    // With the count already equal, finding every expected name also proves that no unknown field
    // is present. It must run before the loops below, since operator[] on a const object requires
    // the key to exist.
    for (std::size_t i = 0; i < fields; ++i) {
        if (!object.contains(kFields[i])) {
            //: %1 is the field's name in the file (timestamp, smbg, ...); it stays as it is.
            return FormatText(Translate("Import", "the field %1 is missing"), {kFields[i]});
        }
    }
    std::optional<std::string>* texts[] = {&entry.timestamp, &entry.medicine, &entry.site, &entry.notes,
                                           &entry.medicineKind};
    const char* textFields[] = {"timestamp", "medicine", "site", "notes", "medicine_kind"};
    // medicine_kind is last in both text arrays, so a count of four leaves it out for version 1
    // and entry.medicineKind stays unset. The number arrays do the same with dose; each pair of
    // arrays must keep the same order.
    const int textCount = version >= 2 ? 5 : 4;
    for (int i = 0; i < textCount; ++i) {
        if (!ReadText(object[textFields[i]], *texts[i])) {
            //: %1 is the field's name in the file (timestamp, medicine, ...); it stays as it is.
            return FormatText(Translate("Import", "%1 is not a text"), {textFields[i]});
        }
        // Measured in bytes after the escapes are decoded, so a field is judged by what it holds
        // and not by its length in the file.
        if (*texts[i] && (*texts[i])->size() > kLargestField) {
            return FieldTooLargeRefusal();
        }
    }
    EntryNumber* numbers[] = {&entry.smbg, &entry.calories, &entry.a1c, &entry.carbs, &entry.dose};
    const char* numberFields[] = {"smbg", "calories", "a1c", "carbs", "dose"};
    const int numberCount = version >= 2 ? 5 : 4;
    for (int i = 0; i < numberCount; ++i) {
        if (!ReadNumber(object[numberFields[i]], *numbers[i])) {
            //: %1 names the field as the file or the mapping calls it (smbg, carbs, glucose, ...): it stays
            //: as it is. %2 is the value, quoted.
            return FormatText(Translate("EntryCheck", "%1 is not a number: %2"),
                              {numberFields[i], Shown(object[numberFields[i]].dump())});
        }
    }
    return {};
}

} // namespace

// Next needs this as the first line of the file, so it has to be written before any entry.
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
    // With its default settings dump throws type_error on a string that is not valid UTF-8; that
    // is caught here so one such entry yields nothing instead of an exception.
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
    // Counts the header and blank lines as well, so a row's line number matches what a text editor
    // shows.
    ++lineNumber;
    // Files with CRLF ends leave a '\r' here; without removing it, a blank line would not be empty
    // and would be refused as bad JSON.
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
            // The false argument makes a syntax error give a discarded value instead of an
            // exception. That value is not an object, so the test below rejects it before value()
            // is called, which would throw on anything but an object.
            const Json header = Json::parse(line, nullptr, false);
            if (tooLong || !header.is_object() || header.value("format", Json()) != kJsonLinesFormat) {
                //: %1 is the format's name as the file writes it.
                fileProblem = FormatText(Translate("Import", "the first line does not name the format %1"),
                                         {kJsonLinesFormat});
                return false;
            }
            const Json stated = header.value("version", Json());
            if (!stated.is_number_integer() || stated.get<std::int64_t>() > kJsonLinesVersion) {
                fileProblem = Translate(
                    "Import", "the file is of a later version of the format than this program reads");
                return false;
            }
            version = stated.get<std::int64_t>();
            continue;
        }
        // An over-long line must not pass for a blank one, whatever the buffer holds, or it would
        // vanish without a refusal.
        if (line.empty() && !tooLong) {
            continue;
        }
        row.line = lineNumber;
        // The caller may pass the same row again, so the values and refusal of the previous line
        // are cleared first.
        row.entry = TransferEntry{};
        row.refusal.clear();
        if (tooLong) {
            row.refusal = FieldTooLargeRefusal();
        } else if (!IsValidUtf8(line)) {
            // Checked ahead of parsing to name the real cause; the parser also rejects such bytes,
            // but the row would then be refused as not a JSON object.
            row.refusal = InvalidUtf8Refusal();
        } else {
            const Json object = Json::parse(line, nullptr, false);
            row.refusal = object.is_discarded() ? Translate("Import", "not a JSON object")
                                                : ReadEntry(object, version, row.entry);
        }
        return true;
    }
    return false;
}
