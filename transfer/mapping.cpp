#include "mapping.h"

#include "entry_check.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSampleRows = 50;

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

// Up to three numbers split by separators from seps; false unless text is exactly that.
bool ReadGroups(std::string_view text, std::string_view seps, int (&values)[3], std::size_t (&widths)[3],
                int groups) {
    std::size_t at = 0;
    for (int i = 0; i < groups; ++i) {
        if (i > 0) {
            if (at >= text.size() || seps.find(text[at]) == std::string_view::npos) {
                return false;
            }
            ++at;
        }
        const std::size_t start = at;
        while (at < text.size() && at - start < 5 && text[at] >= '0' && text[at] <= '9') {
            ++at;
        }
        widths[i] = at - start;
        if (widths[i] == 0 || widths[i] > 4) {
            return false;
        }
        std::from_chars(text.data() + start, text.data() + at, values[i]);
    }
    return at == text.size();
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::string> TimeOfDay(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) {
        return "00:00:00";
    }
    int half = 0; // 1 AM, 2 PM
    if (text.size() > 2 && (EqualsNoCase(text.substr(text.size() - 2), "am") ||
                            EqualsNoCase(text.substr(text.size() - 2), "pm"))) {
        half = EqualsNoCase(text.substr(text.size() - 2), "am") ? 1 : 2;
        text = Trimmed(text.substr(0, text.size() - 2));
    }
    int values[3] = {};
    std::size_t widths[3] = {};
    const bool withSeconds = ReadGroups(text, ":", values, widths, 3);
    if (!withSeconds && !ReadGroups(text, ":", values, widths, 2)) {
        return std::nullopt;
    }
    if (widths[0] > 2 || widths[1] != 2 || (withSeconds && widths[2] != 2)) {
        return std::nullopt;
    }
    int hour = values[0];
    if (half != 0) {
        if (hour < 1 || hour > 12) {
            return std::nullopt;
        }
        hour = hour % 12 + (half == 2 ? 12 : 0);
    }
    char formatted[48];
    std::snprintf(formatted, sizeof formatted, "%02d:%02d:%02d", hour, values[1],
                  withSeconds ? values[2] : 0);
    return std::string(formatted);
}

const char* OrderName(DateOrder order) {
    switch (order) {
    case DateOrder::kIso:
        return "year-month-day";
    case DateOrder::kDayMonthYear:
        return "day/month/year";
    default:
        return "month/day/year";
    }
}

// The column a request names, by header text or "#N"; -1 when it names none.
int FindColumn(const std::string& name, const CsvRecord& header) {
    if (name.size() > 1 && name[0] == '#') {
        int number = 0;
        const auto read = std::from_chars(name.data() + 1, name.data() + name.size(), number);
        if (read.ec == std::errc() && read.ptr == name.data() + name.size() && number >= 1 &&
            static_cast<std::size_t>(number) <= header.fields.size()) {
            return number - 1;
        }
        return -1;
    }
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        if (Trimmed(header.fields[i].text) == Trimmed(name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

char GuessDelimiter(std::string_view firstLine) {
    char best = ',';
    std::ptrdiff_t most = 0;
    for (char candidate : {',', ';', '\t'}) {
        const std::ptrdiff_t count = std::count(firstLine.begin(), firstLine.end(), candidate);
        if (count > most) {
            best = candidate;
            most = count;
        }
    }
    return best;
}

} // namespace

std::optional<MappingRequest> ParseMappingRequest(std::string_view text, std::string& error) {
    MappingRequest request;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos || equals == 0 || equals + 1 == item.size()) {
            error.assign("'").append(item).append("' is not KEY=VALUE");
            return std::nullopt;
        }
        const std::string_view key = item.substr(0, equals);
        const std::string value(item.substr(equals + 1));
        if (key == "date") {
            request.date = value;
        } else if (key == "glucose") {
            request.glucose = value;
        } else if (key == "carbs") {
            request.carbs = value;
        } else if (key == "notes") {
            request.notes = value;
        } else if (key == "delimiter" && (value == "comma" || value == "semicolon" || value == "tab")) {
            request.delimiter = value == "comma" ? ',' : value == "semicolon" ? ';' : '\t';
        } else if (key == "decimal" && (value == "point" || value == "comma")) {
            request.decimalComma = value == "comma";
        } else if (key == "dates" && (value == "iso" || value == "dmy" || value == "mdy")) {
            request.dates = value == "iso"   ? DateOrder::kIso
                            : value == "dmy" ? DateOrder::kDayMonthYear
                                             : DateOrder::kMonthDayYear;
        } else {
            error.assign("unknown mapping '")
                .append(item)
                .append("' (keys: date, glucose, carbs, notes, delimiter=comma|semicolon|tab, "
                        "decimal=point|comma, dates=iso|dmy|mdy)");
            return std::nullopt;
        }
    }
    if (request.date.empty()) {
        error = "the mapping needs date=COLUMN";
        return std::nullopt;
    }
    return request;
}

std::optional<std::string> MappedTimestamp(std::string_view text, DateOrder order) {
    text = Trimmed(text);
    std::size_t split = text.find_first_of(" T");
    const std::string_view datePart = text.substr(0, split);
    const std::string_view timePart = split == std::string_view::npos ? "" : text.substr(split + 1);
    int values[3] = {};
    std::size_t widths[3] = {};
    if (!ReadGroups(datePart, order == DateOrder::kIso ? "-/." : "/.-", values, widths, 3)) {
        return std::nullopt;
    }
    const std::size_t yearAt = order == DateOrder::kIso ? 0 : 2;
    if (widths[yearAt] != 4) {
        return std::nullopt;
    }
    const int year = values[yearAt];
    const int month = order == DateOrder::kIso            ? values[1]
                      : order == DateOrder::kDayMonthYear ? values[1]
                                                          : values[0];
    const int day = order == DateOrder::kIso            ? values[2]
                    : order == DateOrder::kDayMonthYear ? values[0]
                                                        : values[1];
    const auto time = TimeOfDay(timePart);
    if (!time || month > 12 || day > 31) {
        return std::nullopt;
    }
    char date[48];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d ", year, month, day);
    std::string stamp = date + *time;
    return IsStoredTimestamp(stamp) ? std::optional<std::string>(stamp) : std::nullopt;
}

std::optional<CsvMapping> ResolveMapping(std::istream& sample, const MappingRequest& request,
                                         std::string& error) {
    CsvMapping mapping;
    std::string firstLine;
    std::getline(sample, firstLine);
    mapping.delimiter = request.delimiter.value_or(GuessDelimiter(firstLine));
    sample.clear();
    sample.seekg(0);
    CsvReader reader(sample, mapping.delimiter);
    CsvRecord header;
    if (!reader.Next(header) || !header.error.empty()) {
        error = "the file has no header line naming its columns";
        return std::nullopt;
    }
    const std::pair<const std::string*, int*> columns[] = {{&request.date, &mapping.dateColumn},
                                                           {&request.glucose, &mapping.glucoseColumn},
                                                           {&request.carbs, &mapping.carbsColumn},
                                                           {&request.notes, &mapping.notesColumn}};
    for (const auto& [name, column] : columns) {
        if (!name->empty() && (*column = FindColumn(*name, header)) < 0) {
            error = "the file has no column '" + *name + "'";
            return std::nullopt;
        }
    }

    std::vector<std::string> dates;
    bool commaInNumbers = false;
    CsvRecord record;
    for (int i = 0; i < kSampleRows && reader.Next(record); ++i) {
        const auto field = [&](int column) -> std::string_view {
            return column >= 0 && static_cast<std::size_t>(column) < record.fields.size()
                       ? std::string_view(record.fields[static_cast<std::size_t>(column)].text)
                       : std::string_view();
        };
        if (!Trimmed(field(mapping.dateColumn)).empty()) {
            dates.emplace_back(field(mapping.dateColumn));
        }
        for (int column : {mapping.glucoseColumn, mapping.carbsColumn}) {
            commaInNumbers = commaInNumbers || field(column).find(',') != std::string_view::npos;
        }
    }
    mapping.decimalComma = request.decimalComma.value_or(commaInNumbers && mapping.delimiter != ',');
    for (const std::string& date : dates) {
        const std::string_view tail = Trimmed(date);
        mapping.twelveHour =
            mapping.twelveHour || (tail.size() > 2 && (EqualsNoCase(tail.substr(tail.size() - 2), "am") ||
                                                       EqualsNoCase(tail.substr(tail.size() - 2), "pm")));
    }
    if (request.dates) {
        mapping.dates = *request.dates;
        return mapping;
    }
    // The order every sampled date reads in; the day first when both do.
    int best = -1;
    for (DateOrder order : {DateOrder::kIso, DateOrder::kDayMonthYear, DateOrder::kMonthDayYear}) {
        const int read =
            static_cast<int>(std::count_if(dates.begin(), dates.end(), [&](const std::string& d) {
                return MappedTimestamp(d, order).has_value();
            }));
        if (read > best) {
            best = read;
            mapping.dates = order;
        }
    }
    return mapping;
}

std::string DescribeMapping(const CsvMapping& mapping) {
    const char* delimiter = mapping.delimiter == ','   ? "comma"
                            : mapping.delimiter == ';' ? "semicolon"
                                                       : "tab";
    return std::string("delimiter: ") + delimiter + "; decimal " +
           (mapping.decimalComma ? "comma" : "point") + "; dates " + OrderName(mapping.dates) + ", " +
           (mapping.twelveHour ? "AM/PM" : "24-hour") + " times";
}

MappedCsvSource::MappedCsvSource(std::istream& input, const CsvMapping& chosen)
    : mapping(chosen), reader(input, chosen.delimiter) {}

bool MappedCsvSource::Next(SourceRow& row) {
    if (!headerRead) {
        headerRead = true;
        if (!reader.Next(record)) {
            return false;
        }
    }
    if (!reader.Next(record)) {
        return false;
    }
    row.line = record.line;
    row.refusal = record.error;
    row.entry = TransferEntry{};
    const int needed =
        std::max({mapping.dateColumn, mapping.glucoseColumn, mapping.carbsColumn, mapping.notesColumn}) + 1;
    if (row.refusal.empty() && record.fields.size() < static_cast<std::size_t>(needed)) {
        row.refusal = "wrong column count: " + std::to_string(record.fields.size()) + " fields, at least " +
                      std::to_string(needed) + " expected";
    }
    if (!row.refusal.empty()) {
        return true;
    }
    const auto field = [&](int column) -> const std::string* {
        return column < 0 ? nullptr : &record.fields[static_cast<std::size_t>(column)].text;
    };
    const std::string& date = *field(mapping.dateColumn);
    row.entry.timestamp = MappedTimestamp(date, mapping.dates);
    if (!row.entry.timestamp) {
        row.refusal = std::string("not a date and time (") + OrderName(mapping.dates) + "): " + Shown(date);
        return true;
    }
    const auto number = [&](int column) {
        const std::string* text = field(column);
        if (text == nullptr || Trimmed(*text).empty()) {
            return EntryNumber{};
        }
        std::string value(Trimmed(*text));
        if (mapping.decimalComma) {
            std::replace(value.begin(), value.end(), ',', '.');
        }
        return EntryNumber{EntryNumber::kText, value};
    };
    row.entry.smbg = number(mapping.glucoseColumn);
    row.entry.carbs = number(mapping.carbsColumn);
    if (const std::string* notes = field(mapping.notesColumn)) {
        row.entry.notes = *notes;
    }
    return true;
}
