/*
 * Turns a delimited table into records, passing over the title lines above its header.
 * TableReader::Next drives the work: it finds the line that has a column for every pattern, keeps
 * its titles and their glucose units, and calls UseHeader so that the format can look up its
 * columns. Rows after that go to ReadRow, for which Field, Number and Glucose read the current
 * row. Column positions hold until the next header, which replaces the titles. The free functions
 * compare titles, split sample lines and read numbers, and recognition and reading share one test
 * for a header's columns.
 */
#include "foreign_table.h"
#include "translate.h"

namespace {

// Changes A to Z only, whatever the locale, so the bytes of UTF-8 letters pass unchanged.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (LowerAscii(text[i]) != LowerAscii(prefix[i])) {
            return false;
        }
    }
    return true;
}

// Tries every start position. The bound is written as a sum because text.size() - part.size()
// would wrap around when part is the longer one.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
        if (StartsWithIgnoringCase(text.substr(at), part)) {
            return true;
        }
    }
    return false;
}

// Column order and extra columns do not matter, and one field may satisfy two patterns. textOf
// lets the same test run over plain strings and over CsvField.
template <typename Fields, typename TextOf, typename Patterns>
bool HasEveryColumn(const Fields& fields, const TextOf& textOf, const Patterns& patterns) {
    for (std::string_view pattern : patterns) {
        bool found = false;
        for (const auto& field : fields) {
            if (TitleMatches(textOf(field), pattern)) {
                found = true;
                break;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

} // namespace

// Removes spaces and tabs only, not line ends. The result is a view into the caller's text and
// lives no longer than that.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Only a is trimmed, so b has to come without blanks around it. Equal sizes turn the prefix test
// into one for equality.
bool SameTitle(std::string_view a, std::string_view b) {
    a = TrimBlanks(a);
    return a.size() == b.size() && StartsWithIgnoringCase(a, b);
}

// The star has a meaning only at the end of the pattern; a pattern of just a star matches every
// title.
bool TitleMatches(std::string_view title, std::string_view pattern) {
    if (!pattern.empty() && pattern.back() == '*') {
        return StartsWithIgnoringCase(TrimBlanks(title), pattern.substr(0, pattern.size() - 1));
    }
    return SameTitle(title, pattern);
}

// Starts with one field, so an empty line gives one empty field and a delimiter at the end adds
// another. For example, a,"b,""c""", splits into a, then b,"c", then an empty field. A quote that
// is never closed runs to the end of the line.
std::vector<std::string> SplitLine(std::string_view line, char delimiter) {
    // One line of the sample, quotes as CsvReader reads them, without its
    // buffer: recognition splits every sample line once a format.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                fields.back().push_back(c);
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                fields.back().push_back(c);
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == delimiter) {
            fields.emplace_back();
        } else {
            fields.back().push_back(c);
        }
    }
    return fields;
}

bool SampleHasHeader(const FileSample& sample, char delimiter, const std::vector<std::string>& patterns) {
    for (std::string_view line : sample.lines) {
        // A byte-order mark left on the first line would hide its first title.
        if (line.starts_with("\xef\xbb\xbf")) {
            line.remove_prefix(3);
        }
        // Cheap first: a line without the delimiter is a title line.
        if (line.find(delimiter) == std::string_view::npos) {
            continue;
        }
        const std::vector<std::string> fields = SplitLine(line, delimiter);
        if (HasEveryColumn(
                fields, [](const std::string& field) -> std::string_view { return field; }, patterns)) {
            return true;
        }
    }
    return false;
}

// A title that names both units counts as mmol/L, because that is looked for first.
FileGlucoseUnit UnitOfTitle(std::string_view title) {
    if (ContainsIgnoringCase(title, "mmol/l")) {
        return FileGlucoseUnit::kMmolPerL;
    }
    if (ContainsIgnoringCase(title, "mg/dl")) {
        return FileGlucoseUnit::kMgPerDl;
    }
    return FileGlucoseUnit::kUnstated;
}

// 5,5 is read with a decimal comma as 5.5. A field with both signs, such as 1,234.5, is passed on
// with the point as the decimal sign.
std::optional<double> ReadFieldNumber(std::string_view text) {
    const bool decimalComma =
        text.find(',') != std::string_view::npos && text.find('.') == std::string_view::npos;
    return ReadForeignNumber(text, decimalComma);
}

// text must not be a view into notes, since appending the separator may move the string's storage.
void AppendNote(std::string& notes, std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty()) {
        return;
    }
    if (!notes.empty()) {
        notes += "; ";
    }
    notes += text;
}

// A value of 0 counts here. Next uses this to tell whether a row has something to keep besides a
// reading outside the range.
bool HoldsValue(const ForeignRecord& record) {
    return record.glucose || record.rapidUnits || record.longUnits || record.otherUnits ||
           record.carbsGrams || !record.notes.empty();
}

// Keeps "not given" apart from 0: nothing, 2 and 3 add up to 5, a lone 0 gives 0, and no values at
// all give nothing.
std::optional<double> SumOf(std::initializer_list<std::optional<double>> values) {
    std::optional<double> sum;
    for (const std::optional<double>& value : values) {
        if (value) {
            sum = sum.value_or(0) + *value;
        }
    }
    return sum;
}

// The header is left for the first call of Next: UseHeader is virtual and cannot reach the derived
// format while this base is being constructed.
TableReader::TableReader(std::istream& input, char delimiter, std::vector<std::string> patterns,
                         std::string name)
    : csv(input, delimiter), headerPatterns(std::move(patterns)), formatName(std::move(name)) {}

// A row that CsvReader found faulty is never the header, and one with fewer fields than patterns
// is turned down before any title is compared.
bool TableReader::RowIsHeader() const {
    if (!row.error.empty() || row.fields.size() < headerPatterns.size()) {
        return false;
    }
    return HasEveryColumn(
        row.fields, [](const CsvField& field) -> std::string_view { return field.text; }, headerPatterns);
}

// Returns true for refused and skipped records too, so that they can be reported. After a file
// problem, further calls return false without reading on.
bool TableReader::Next(ForeignRecord& record) {
    if (!fileProblem.empty()) {
        return false;
    }
    while (csv.Next(row)) {
        // Tested on every row, also after the first header, because a new section may bring other
        // columns or another order of them.
        if (RowIsHeader()) {
            titles.clear();
            titleUnits.clear();
            for (const CsvField& field : row.fields) {
                titles.emplace_back(TrimBlanks(field.text));
                titleUnits.push_back(UnitOfTitle(titles.back()));
            }
            headerFound = true;
            // Comes after both lists are filled, as Column searches titles and UnitFromColumns
            // reads titleUnits at the same positions.
            UseHeader();
            continue;
        }
        if (!headerFound) {
            // Counts rows that are not the header and gives up at number kSampleLines, so a large
            // file of another kind is not read to its end.
            if (++linesBeforeHeader >= kSampleLines) {
                break;
            }
            continue;
        }
        record = ForeignRecord{};
        record.line = row.line;
        if (!row.error.empty()) {
            record.refusal = row.error;
            return true;
        }
        // A row of delimiters and blanks alone gives no record, not even a refused one.
        bool blank = true;
        for (const CsvField& field : row.fields) {
            blank = blank && TrimBlanks(field.text).empty();
        }
        // Must be emptied before ReadRow, where Glucose may set it; otherwise one row's "Lo" would
        // end up in the notes of a later row.
        readingOutsideRange.clear();
        if (blank || !ReadRow(record)) {
            continue;
        }
        // A row with "Lo" and 4 units loses its skip and is kept with the dose and the note; a row
        // with "Lo" alone stays skipped. HoldsValue has to be asked before the note is added,
        // because notes count as a value.
        if (!readingOutsideRange.empty() && record.refusal.empty() && HoldsValue(record)) {
            AppendNote(record.notes, readingOutsideRange);
            record.skip.clear();
        }
        if (record.refusal.empty() && record.skip.empty() && TrimBlanks(record.when).empty()) {
            record.refusal = Translate("ForeignImport", "the row has no date and time");
        }
        return true;
    }
    // Reached at the end of the input as well as after giving up, so a short or empty file gets
    // the same message. Once a header was found, this is the plain end.
    if (!headerFound) {
        std::string columns;
        for (const std::string& pattern : headerPatterns) {
            columns += columns.empty() ? "" : ", ";
            // Patterns must not be empty, as back() needs a character. A closing star is shown as
            // dots: "Historic Glucose*" becomes "Historic Glucose...".
            columns += pattern.back() == '*' ? pattern.substr(0, pattern.size() - 1) + "..." : pattern;
        }
        //: %1 is a number of lines, %2 the other program's column titles (they stay English), %3 the
        //: name of the export, such as "Dexcom Clarity export".
        fileProblem = FormatText(
            Translate("ForeignImport", "no line among the first %1 has the columns %2 of a %3; only English "
                                       "exports are read: export the file again in English, or import it "
                                       "with a mapping of its columns"),
            {std::to_string(kSampleLines), columns, ShownFormatName(formatName)});
    }
    return false;
}

std::optional<std::size_t> TableReader::Column(std::string_view pattern) const {
    for (std::size_t i = 0; i < titles.size(); ++i) {
        if (TitleMatches(titles[i], pattern)) {
            return i;
        }
    }
    return std::nullopt;
}

// Rows may be shorter than the header, hence the size check. The view points into the current row
// and must not be kept past the next read.
std::string_view TableReader::Field(std::optional<std::size_t> column) const {
    if (!column || *column >= row.fields.size()) {
        return {};
    }
    return TrimBlanks(row.fields[*column].text);
}

// Nothing comes back both for an empty field and for one that is not a number; the refusal tells
// them apart. An earlier refusal is kept, so the first faulty column is the one named.
std::optional<double> TableReader::Number(std::optional<std::size_t> column, ForeignRecord& record) const {
    const std::string_view text = Field(column);
    if (text.empty()) {
        return std::nullopt;
    }
    std::optional<double> value = ReadFieldNumber(text);
    if (!value && record.refusal.empty()) {
        //: %1 is the other program's column title, %2 what the row holds there.
        record.refusal = FormatText(Translate("ForeignImport", "%1 holds \"%2\", which is not a number"),
                                    {Title(*column), text});
    }
    return value;
}

void TableReader::Glucose(std::optional<std::size_t> column, bool sensor, ForeignRecord& record) {
    const std::string_view text = Field(column);
    if (text.empty()) {
        return;
    }
    // The whole field has to match, in either case of letters. The record's glucose stays unset,
    // and Next decides whether the skip stands.
    for (std::string_view outside : {"low", "lo", "high", "hi"}) {
        if (SameTitle(text, outside)) {
            //: %1 is what the file holds instead of a number, such as "Lo" or "High".
            record.skip = FormatText(
                sensor ? Translate(
                             "ForeignImport",
                             "a sensor reading of \"%1\", outside the range it measures: no number to store")
                       : Translate(
                             "ForeignImport",
                             "a meter reading of \"%1\", outside the range it measures: no number to store"),
                {text});
            // Kept in the entry's notes, which the diary stores: English, as the readers' other notes.
            readingOutsideRange = "glucose \"" + std::string(text) + "\", outside the range the " +
                                  (sensor ? "sensor" : "meter") + " measures";
            return;
        }
    }
    record.glucose = Number(column, record);
    // May be unstated when the title names no unit; ForeignEntrySource::Next then settles it from
    // the file's unit and the choices.
    record.unit = titleUnits[*column];
    record.sensor = sensor;
}

// Absent columns are passed over, but one title without a unit, or two that differ, leave the
// file's unit unstated. mg/dL, absent and mg/dL give mg/dL; mg/dL with mmol/L gives none. The
// reset at the start drops the unit of an earlier header.
void TableReader::UnitFromColumns(std::initializer_list<std::optional<std::size_t>> glucoseColumns) {
    fileUnit = FileGlucoseUnit::kUnstated;
    for (const std::optional<std::size_t>& column : glucoseColumns) {
        if (!column) {
            continue;
        }
        const FileGlucoseUnit unit = titleUnits[*column];
        if (unit == FileGlucoseUnit::kUnstated ||
            (fileUnit != FileGlucoseUnit::kUnstated && unit != fileUnit)) {
            fileUnit = FileGlucoseUnit::kUnstated;
            return;
        }
        fileUnit = unit;
    }
}
