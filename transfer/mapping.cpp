/*
 * Works out how the columns of a CSV file map to diary fields. ParseMappingRequest turns the
 * user's KEY=VALUE text into a request, and ResolveMapping completes it from the start of the
 * file: first the delimiter, then the header line, then the columns, and last the unit, decimal
 * sign and date order, each step resting on those before it. What the request states wins over
 * what is guessed. The steps share one stream and read it from its start, so it is rewound between
 * passes. DescribeMapping puts the result into words.
 */
#include "mapping.h"

#include "foreign.h"
#include "translate.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace {

// Caps the data rows looked at after the header; formats that first appear further down do not
// affect the guesses.
constexpr int kSampleRows = 50;

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which bytes above 127 become where char is signed.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// Only text is lowered, so end must be given in lower case or it never matches.
bool EndsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && Lowered(text.substr(text.size() - end.size())) == end;
}

bool IsColumnNumber(std::string_view name) {
    // A lone "#" is not a number and is looked up as a header text.
    return name.size() > 1 && name[0] == '#';
}

// The column a request names, by header text or "#N"; -1 when it names none.
int FindColumn(const std::string& name, const CsvRecord& header) {
    if (IsColumnNumber(name)) {
        int number = 0;
        const auto read = std::from_chars(name.data() + 1, name.data() + name.size(), number);
        // The whole rest of the name must be digits within the row's width: "#3" gives index 2,
        // while "#0", "#3x" and a number past the last field give -1. A name of this form is not
        // tried as header text afterwards.
        if (read.ec == std::errc() && read.ptr == name.data() + name.size() && number >= 1 &&
            static_cast<std::size_t>(number) <= header.fields.size()) {
            return number - 1;
        }
        return -1;
    }
    // Compares without the surrounding spaces but with case, and the first of several equal titles
    // wins; a later one can be reached by "#N".
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        if (TrimmedText(header.fields[i].text) == TrimmedText(name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Whether text holds a word that names a date or a time: "Date", "Time",
// "Timestamp", "DateTime", "Datum", "Zeit", "Uhrzeit", "When"; not "bedtime".
bool NamesDateOrTime(std::string_view text) {
    // Words are runs of the letters a to z, and a stem must stand at the start of one. "Meter
    // Timestamp" matches because "timestamp" begins with "time", whereas "bedtime" and "update" do
    // not. "uhrzeit" has its stem at the end, so it is compared whole.
    const std::string lowered = Lowered(text);
    std::size_t at = 0;
    while (at < lowered.size()) {
        const std::size_t start = lowered.find_first_of("abcdefghijklmnopqrstuvwxyz", at);
        if (start == std::string::npos) {
            break;
        }
        std::size_t end = lowered.find_first_not_of("abcdefghijklmnopqrstuvwxyz", start);
        end = end == std::string::npos ? lowered.size() : end;
        const std::string_view word = std::string_view(lowered).substr(start, end - start);
        for (std::string_view stem : {"date", "time", "datum", "zeit"}) {
            if (word.substr(0, stem.size()) == stem) {
                return true;
            }
        }
        if (word == "when" || word == "uhrzeit") {
            return true;
        }
        at = end;
    }
    return false;
}

// A cell that can itself be read as a date is data, not a title, so it does not count even when it
// holds a date word.
bool NamesDateLikeColumn(const CsvRecord& record) {
    return std::any_of(record.fields.begin(), record.fields.end(), [](const CsvField& field) {
        return NamesDateOrTime(field.text) && PossibleDateOrders(field.text).empty();
    });
}

// The fields of one line split by delimiter, quotes respected within the line.
std::size_t FieldCount(std::string_view line, char delimiter) {
    // A delimiter within quotes does not split: a;"b;c" has two fields for ';'. A doubled quote
    // flips the flag twice and so leaves it unchanged. The count starts at 1 because a line
    // without the delimiter is one field.
    std::size_t count = 1;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == delimiter && !quoted) {
            ++count;
        }
    }
    return count;
}

// The delimiter splitting the header into the most fields. The header is
// told by its words (title lines before it, and data rows after it with
// decimal commas, must not decide); without such a line, the first line.
char GuessDelimiter(std::istream& input, const MappingRequest& request) {
    std::vector<std::string> lines;
    std::string line;
    for (std::int64_t i = 0; i < kHeaderSearchLines && std::getline(input, line); ++i) {
        lines.push_back(line);
    }
    // getline sets the fail state when it reaches the end of a short file, and seekg does nothing
    // while that is set, so the state is cleared first.
    input.clear();
    input.seekg(0);
    std::vector<std::size_t> headers;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The requested date title also marks a header, which helps when it holds no known date
        // word. A "#N" request is left out, as it says nothing about the header's text.
        const bool named = !request.date.empty() && !IsColumnNumber(request.date) &&
                           lines[i].find(request.date) != std::string::npos;
        if (named || NamesDateOrTime(lines[i])) {
            headers.push_back(i);
        }
    }
    if (headers.empty() && !lines.empty()) {
        headers.push_back(0);
    }
    // The most fields wins; on a tie ("Date;Glucose, mg/dL" splits in two
    // either way), the delimiter that splits the rows after the header alike.
    const auto rowsAlike = [&](std::size_t header, char delimiter, std::size_t count) {
        std::size_t alike = 0;
        // Looks at no more than the five lines after the header.
        for (std::size_t i = header + 1; i < lines.size() && i <= header + 5; ++i) {
            alike += FieldCount(lines[i], delimiter) == count ? 1U : 0U;
        }
        return alike;
    };
    char best = ',';
    // Pairs compare by field count first and by alike rows second. For "Date;Glucose, mg/dL"
    // followed by "2024-05-01;120", the comma scores {2, 0} and the semicolon {2, 1}, so the
    // semicolon wins. On a full tie the earlier candidate stays, and the comma remains when
    // nothing splits a header.
    std::pair<std::size_t, std::size_t> most{1, 0};
    for (const char candidate : {',', ';', '\t'}) {
        for (const std::size_t header : headers) {
            const std::size_t count = FieldCount(lines[header], candidate);
            const std::pair<std::size_t, std::size_t> score{count, rowsAlike(header, candidate, count)};
            if (count > 1 && score > most) {
                best = candidate;
                most = score;
            }
        }
    }
    return best;
}

// Leaves out "#N" requests, since a position fits any wide enough row and cannot tell the header
// from a title or data line. The views point into request, which must outlive them.
std::vector<std::string_view> NamedColumns(const MappingRequest& request) {
    std::vector<std::string_view> names;
    for (const std::string* name :
         {&request.date, &request.time, &request.glucose, &request.carbs, &request.notes}) {
        if (!name->empty() && !IsColumnNumber(*name)) {
            names.emplace_back(*name);
        }
    }
    return names;
}

// Finds the unit anywhere in the title in any case, so "Glucose (MG/DL)" gives kMgPerDl. A title
// without either unit gives kUnstated rather than a default.
FileGlucoseUnit UnitOfTitle(std::string_view title) {
    const std::string lowered = Lowered(title);
    if (lowered.find("mg/dl") != std::string::npos) {
        return FileGlucoseUnit::kMgPerDl;
    }
    if (lowered.find("mmol") != std::string::npos) {
        return FileGlucoseUnit::kMmolPerL;
    }
    return FileGlucoseUnit::kUnstated;
}

// The option's keywords, which stay English.
constexpr const char* kMappingKeys = "date, time, glucose, carbs, notes, units=mgdl|mmol, "
                                     "delimiter=comma|semicolon|tab, decimal=point|comma, dates=iso|dmy|mdy";

std::string NotKeyValue(std::string_view item) {
    //: KEY=VALUE is the form of the mapping's items, as the user types them: it stays as it is.
    return FormatText(Translate("Mapping", "'%1' is not KEY=VALUE"), {item});
}

} // namespace

// Returns a view into the caller's text, which must stay alive while the view is used; text of
// nothing but whitespace gives an empty view.
std::string_view TrimmedText(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

std::string DateOrderName(DateOrder order) {
    switch (order) {
    case DateOrder::kIso:
        return Translate("Mapping", "year-month-day");
    case DateOrder::kDayMonthYear:
        return Translate("Mapping", "day/month/year");
    default:
        return Translate("Mapping", "month/day/year");
    }
}

// Takes one item off the front of text per turn until nothing is left. A key given twice keeps its
// last value. Settings not given stay unset in the request, which is how ResolveMapping knows to
// guess them.
std::optional<MappingRequest> ParseMappingRequest(std::string_view text, std::string& error) {
    MappingRequest request;
    while (!text.empty()) {
        // KEY=VALUE up to the next comma, or KEY="VALUE" with "" for a quote.
        const std::size_t equals = text.find('=');
        const std::size_t comma = text.find(',');
        // The '=' must come before the next comma, or it belongs to a later item: in
        // "time,date=Day" the first item is "time" and is refused. Without a comma the position is
        // npos, the largest value, so the comparison does not refuse the last item.
        if (equals == std::string_view::npos || equals == 0 || equals > comma) {
            error = NotKeyValue(text.substr(0, comma));
            return std::nullopt;
        }
        const std::string_view key = text.substr(0, equals);
        std::string value;
        std::string_view item;
        // Quotes let a column title hold commas and quotes: date="Day, local" names the column
        // Day, local, and "" inside the quotes stands for one quote.
        if (equals + 1 < text.size() && text[equals + 1] == '"') {
            std::size_t at = equals + 2;
            bool closed = false;
            while (at < text.size()) {
                if (text[at] == '"') {
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        value += '"';
                        at += 2;
                        continue;
                    }
                    closed = true;
                    ++at;
                    break;
                }
                value += text[at++];
            }
            // The item is cut out for the error text only. After a closing quote it runs to the
            // next comma, so it shows the extra text; without one it is everything that is left.
            item = text.substr(0, closed ? text.find(',', at) : at);
            if (!closed || (at < text.size() && text[at] != ',')) {
                error = FormatText(closed ? Translate("Mapping", "'%1' has more after its closing quote")
                                          : Translate("Mapping", "'%1' has no closing quote"),
                                   {item});
                return std::nullopt;
            }
            text = at < text.size() ? text.substr(at + 1) : std::string_view();
        } else {
            item = text.substr(0, comma);
            value = std::string(item.substr(equals + 1));
            text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        }
        // Refuses both time= and time="", because an empty name in the request means that the
        // column was not asked for.
        if (value.empty()) {
            error = NotKeyValue(item);
            return std::nullopt;
        }
        if (key == "date") {
            request.date = value;
        } else if (key == "time") {
            request.time = value;
        } else if (key == "glucose") {
            request.glucose = value;
        } else if (key == "carbs") {
            request.carbs = value;
        } else if (key == "notes") {
            request.notes = value;
        } else if (key == "units" && (value == "mgdl" || value == "mmol")) {
            // The key and its value are tested together, so a known key with another value, such
            // as units=grams, falls through to the unknown mapping error that lists the choices.
            request.units = value == "mgdl" ? FileGlucoseUnit::kMgPerDl : FileGlucoseUnit::kMmolPerL;
        } else if (key == "delimiter" && (value == "comma" || value == "semicolon" || value == "tab")) {
            request.delimiter = value == "comma" ? ',' : value == "semicolon" ? ';' : '\t';
        } else if (key == "decimal" && (value == "point" || value == "comma")) {
            request.decimalComma = value == "comma";
        } else if (key == "dates" && (value == "iso" || value == "dmy" || value == "mdy")) {
            request.dates = value == "iso"   ? DateOrder::kIso
                            : value == "dmy" ? DateOrder::kDayMonthYear
                                             : DateOrder::kMonthDayYear;
        } else {
            //: %2 lists the keys and their values, which stay as they are.
            error = FormatText(Translate("Mapping", "unknown mapping '%1' (keys: %2)"), {item, kMappingKeys});
            return std::nullopt;
        }
    }
    // Only the date is required; entries can go without the other columns.
    if (request.date.empty()) {
        //: date=COLUMN is what the user types: "date" stays as it is.
        error = Translate("Mapping", "the mapping needs date=COLUMN");
        return std::nullopt;
    }
    return request;
}

// Picks the header in three steps: the first record holding all the requested titles, then the
// widest one with a date title, then the widest of all. If nothing was read it returns an empty
// record whose line is 0, which ResolveMapping takes as no header. The stream is left where
// reading stopped, so the caller must rewind it.
CsvRecord FindCsvHeader(std::istream& input, char delimiter, const MappingRequest* request) {
    CsvReader reader(input, delimiter);
    std::vector<CsvRecord> records;
    CsvRecord record;
    while (reader.Next(record) && record.line <= kHeaderSearchLines) {
        if (record.error.empty()) {
            records.push_back(record);
        }
    }
    const std::vector<std::string_view> named =
        request ? NamedColumns(*request) : std::vector<std::string_view>();
    if (!named.empty()) {
        for (const CsvRecord& candidate : records) {
            // All titles must be in the same record. When none has them all, the search goes on
            // below, and ResolveMapping then names the column that it could not find.
            if (std::all_of(named.begin(), named.end(), [&](std::string_view name) {
                    return FindColumn(std::string(name), candidate) >= 0;
                })) {
                return candidate;
            }
        }
    }
    const CsvRecord* widestNaming = nullptr;
    const CsvRecord* widest = nullptr;
    for (const CsvRecord& candidate : records) {
        // Strictly wider, so among equally wide records the earliest stays; a header comes before
        // its data rows.
        if (widest == nullptr || candidate.fields.size() > widest->fields.size()) {
            widest = &candidate;
        }
        if (NamesDateLikeColumn(candidate) &&
            (widestNaming == nullptr || candidate.fields.size() > widestNaming->fields.size())) {
            widestNaming = &candidate;
        }
    }
    if (widestNaming != nullptr) {
        return *widestNaming;
    }
    return widest != nullptr ? *widest : CsvRecord{};
}

std::optional<CsvMapping> ResolveMapping(std::istream& sample, const MappingRequest& request,
                                         std::string& error) {
    CsvMapping mapping;
    // The argument of value_or is evaluated even when the request gives a delimiter, so
    // GuessDelimiter runs either way and leaves the stream at its start for FindCsvHeader.
    mapping.delimiter = request.delimiter.value_or(GuessDelimiter(sample, request));
    const CsvRecord header = FindCsvHeader(sample, mapping.delimiter, &request);
    sample.clear();
    sample.seekg(0);
    if (header.line == 0) {
        error = Translate("Mapping", "the file has no header line naming its columns");
        return std::nullopt;
    }
    mapping.headerLine = header.line;
    const std::pair<const std::string*, int*> columns[] = {{&request.date, &mapping.dateColumn},
                                                           {&request.time, &mapping.timeColumn},
                                                           {&request.glucose, &mapping.glucoseColumn},
                                                           {&request.carbs, &mapping.carbsColumn},
                                                           {&request.notes, &mapping.notesColumn}};
    for (const auto& [name, column] : columns) {
        // Stores the index and tests it in one step. Names not requested are passed over, while a
        // requested one that is missing ends the call instead of being dropped.
        if (!name->empty() && (*column = FindColumn(*name, header)) < 0) {
            error = FormatText(Translate("Mapping", "the file has no column '%1'"), {*name});
            return std::nullopt;
        }
    }
    // Without a stated unit, the title of the glucose column decides. The index is within
    // header.fields because FindColumn found it in this same record.
    mapping.glucoseUnit = request.units.value_or(
        mapping.glucoseColumn < 0
            ? FileGlucoseUnit::kUnstated
            : UnitOfTitle(header.fields[static_cast<std::size_t>(mapping.glucoseColumn)].text));

    std::vector<std::string> dates;
    std::vector<std::string> numbersWithComma;
    CsvReader reader(sample, mapping.delimiter);
    CsvRecord record;
    // The row count rises only past the header, so title lines do not use up the sample.
    for (int rows = 0; rows < kSampleRows && reader.Next(record);) {
        if (record.line <= mapping.headerLine) {
            continue;
        }
        ++rows;
        // A short row gives an empty view here and simply adds nothing to the sample; refusing
        // such rows is left to the reader of the whole file.
        const auto field = [&](int column) -> std::string_view {
            return column >= 0 && static_cast<std::size_t>(column) < record.fields.size()
                       ? TrimmedText(record.fields[static_cast<std::size_t>(column)].text)
                       : std::string_view();
        };
        if (!field(mapping.dateColumn).empty()) {
            std::string when(field(mapping.dateColumn));
            if (!field(mapping.timeColumn).empty()) {
                // Joined as MappedCsvReader joins them, so the date order is tried on the same
                // text that the import will read.
                when.append(" ").append(field(mapping.timeColumn));
            }
            dates.push_back(std::move(when));
        }
        for (const int column : {mapping.glucoseColumn, mapping.carbsColumn}) {
            if (field(column).find(',') != std::string_view::npos) {
                numbersWithComma.emplace_back(field(column));
            }
        }
    }
    // Hands the stream back at its start, with the end-of-file state from sampling cleared, so the
    // caller can read the file from the beginning.
    sample.clear();
    sample.seekg(0);
    // A comma in the numbers is a decimal comma when every such number reads
    // with it: "6,3" in quotes in a comma-separated file too.
    mapping.decimalComma = request.decimalComma.value_or(
        !numbersWithComma.empty() &&
        std::all_of(numbersWithComma.begin(), numbersWithComma.end(),
                    [](const std::string& number) { return ReadForeignNumber(number, true).has_value(); }));
    // One date ending in an AM or PM mark is enough to set the flag. It does not influence the
    // choice of date order below.
    for (const std::string& date : dates) {
        mapping.twelveHour = mapping.twelveHour || EndsWithNoCase(date, "am") || EndsWithNoCase(date, "pm") ||
                             EndsWithNoCase(date, "a.m.") || EndsWithNoCase(date, "p.m.");
    }
    // A stated order is taken without trying it on the sampled dates. The return comes after the
    // decimal sign and the twelve-hour flag, which are needed either way.
    if (request.dates) {
        mapping.dates = *request.dates;
        return mapping;
    }
    // The order reading the most sampled dates; the day first when both read them all.
    int best = -1;
    // Only a higher count replaces the choice, so the sequence of this list settles ties.
    // "03/04/2024" and "25/04/2024" both read day first but only one reads month first, as 25 is
    // no month. Without any sampled date each count is 0, and kIso stays because its 0 beat the
    // initial -1.
    for (DateOrder order : {DateOrder::kIso, DateOrder::kDayMonthYear, DateOrder::kMonthDayYear}) {
        const int read =
            static_cast<int>(std::count_if(dates.begin(), dates.end(), [&](const std::string& d) {
                return ReadForeignTime(d, order).has_value();
            }));
        if (read > best) {
            best = read;
            mapping.dates = order;
        }
    }
    return mapping;
}

// Words the resolved mapping, so guessed and requested settings look the same.
std::string DescribeMapping(const CsvMapping& mapping) {
    // A list of settings, one translated whole each, joined by semicolons.
    std::string described = mapping.delimiter == ','   ? Translate("Mapping", "delimiter: comma")
                            : mapping.delimiter == ';' ? Translate("Mapping", "delimiter: semicolon")
                                                       : Translate("Mapping", "delimiter: tab");
    const auto add = [&](const std::string& setting) { described.append("; ").append(setting); };
    add(mapping.decimalComma ? Translate("Mapping", "decimal comma") : Translate("Mapping", "decimal point"));
    //: %1 is the order of the date's fields, such as day/month/year.
    add(FormatText(mapping.twelveHour ? Translate("Mapping", "dates %1, AM/PM times")
                                      : Translate("Mapping", "dates %1, 24-hour times"),
                   {DateOrderName(mapping.dates)}));
    // Mentioned only when lines stand above the header, since those are passed over by the import.
    if (mapping.headerLine > 1) {
        add(FormatText(Translate("Mapping", "header on line %1"), {std::to_string(mapping.headerLine)}));
    }
    // An unstated unit is left out, so the text claims no unit that neither the request nor the
    // title gave.
    if (mapping.glucoseUnit != FileGlucoseUnit::kUnstated) {
        add(mapping.glucoseUnit == FileGlucoseUnit::kMgPerDl ? Translate("Mapping", "glucose in mg/dL")
                                                             : Translate("Mapping", "glucose in mmol/L"));
    }
    return described;
}
