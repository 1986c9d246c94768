/*
 * Reads and writes entries as CSV. CsvReader splits the bytes into records, and CsvEntrySource
 * checks the first one as the header and turns each later one into a TransferEntry or a refusal;
 * CsvEntryLine writes the same columns back. A bad record carries its error and reading goes on
 * after it, whereas a wrong header ends the source. The quoted flag travels with each field
 * because it alone tells null from an empty text.
 */
#include "csv.h"

#include "entry_check.h"
#include "translate.h"
#include "utf8.h"

namespace {
constexpr int kEnd = BufferedInput::kEnd;
} // namespace

CsvReader::CsvReader(std::istream& in, char delimiterChar) : input(in), delimiter(delimiterChar) {}

int CsvReader::Get() {
    const int c = input.Get();
    if (c == '\n') {
        ++line;
    }
    return c;
}

void CsvReader::SkipLine() {
    for (int c = Get(); c != kEnd && c != '\n'; c = Get()) {
    }
}

bool CsvReader::ReadField(CsvField& field, std::string& error) {
    field.text.clear();
    field.quoted = Peek() == '"';
    const auto append = [&](int c) {
        // Bytes beyond the limit are dropped but still read, so the record's end is found and the
        // next one starts in the right place.
        if (field.text.size() < kLargestField) {
            field.text.push_back(static_cast<char>(c));
        } else if (error.empty()) {
            error = FieldTooLargeRefusal();
        }
    };
    if (field.quoted) {
        Get();
        // A quote followed by another stands for one quote, a lone one closes the field: "a""b"
        // gives a"b. An opening quote never closed takes in the rest of the input.
        for (;;) {
            const int c = Get();
            if (c == kEnd) {
                error = UnbalancedQuotesRefusal();
                return false;
            }
            if (c != '"') {
                append(c);
            } else if (Peek() == '"') {
                append(Get());
            } else {
                break;
            }
        }
    }
    // Plain text, or what follows a closing quote, where only a delimiter, a line end or the end
    // of input may come. After a last delimiter this returns at once with an empty field, so "a,"
    // at the end of input makes two fields.
    for (;;) {
        const int c = Peek();
        if (c == kEnd) {
            return false;
        }
        Get();
        if (c == delimiter) {
            return true;
        }
        if (c == '\n') {
            return false;
        }
        // A "\r" without "\n" after it does not end the record; in an unquoted field it is kept as
        // text.
        if (c == '\r' && Peek() == '\n') {
            Get();
            return false;
        }
        if (field.quoted || c == '"') {
            // Text after a closing quote, or a quote inside a field that did not start with one.
            error = UnbalancedQuotesRefusal();
            if (c != '\n') {
                // The rest of the line goes unread, its quotes ignored, so that the next record
                // starts on a fresh line.
                SkipLine();
            }
            return false;
        }
        append(c);
    }
}

bool CsvReader::Next(CsvRecord& record) {
    if (!started) {
        started = true;
        // A byte-order mark some programs put first.
        if (input.Ahead("\xef\xbb\xbf")) {
            // Left in place, the mark would become part of the first field and the header would
            // not match.
            Get();
            Get();
            Get();
        }
    }
    for (;;) {
        if (Peek() == kEnd) {
            return false;
        }
        record.line = line;
        record.error.clear();
        std::size_t count = 0;
        bool more = true;
        while (more) {
            // Fields of the record before are reused and overwritten; the resize below cuts off
            // those a shorter record did not fill.
            if (record.fields.size() <= count) {
                record.fields.emplace_back();
            }
            more = ReadField(record.fields[count++], record.error);
        }
        record.fields.resize(count);
        // A line holding just "" is no blank line: its field is quoted, so it counts as a record.
        if (count == 1 && !record.fields[0].quoted && record.fields[0].text.empty() && record.error.empty()) {
            continue;
        }
        if (record.error.empty()) {
            for (const CsvField& field : record.fields) {
                if (!IsValidUtf8(field.text)) {
                    record.error = InvalidUtf8Refusal();
                    break;
                }
            }
        }
        return true;
    }
}

// Null writes nothing and an empty text writes "", which ReadField tells apart again by the
// quotes. A text such as 5" long comes out as "5"" long".
void AppendCsvField(std::string& out, std::string_view text, bool isNull, char delimiter) {
    if (isNull) {
        return;
    }
    const bool quote =
        text.empty() || text.find_first_of(std::string{'"', '\n', '\r', delimiter}) != std::string_view::npos;
    if (!quote) {
        out.append(text);
        return;
    }
    out.push_back('"');
    for (char c : text) {
        if (c == '"') {
            out.push_back('"');
        }
        out.push_back(c);
    }
    out.push_back('"');
}

namespace {
void AppendText(std::string& out, const std::optional<std::string>& text) {
    AppendCsvField(out, text.value_or(""), !text.has_value());
}
void AppendNumber(std::string& out, const EntryNumber& number) {
    AppendCsvField(out, number.text, number.kind == EntryNumber::kNull);
}
} // namespace

// The order must stay that of kCsvHeader and of the indexes in CsvEntrySource::Next, with dose and
// medicine_kind last.
std::string CsvEntryLine(const TransferEntry& entry) {
    std::string line;
    AppendText(line, entry.timestamp);
    line.push_back(',');
    AppendText(line, entry.medicine);
    line.push_back(',');
    AppendText(line, entry.site);
    for (const EntryNumber* number : {&entry.smbg, &entry.calories, &entry.a1c, &entry.carbs}) {
        line.push_back(',');
        AppendNumber(line, *number);
    }
    line.push_back(',');
    AppendText(line, entry.notes);
    line.push_back(',');
    AppendNumber(line, entry.dose);
    line.push_back(',');
    AppendText(line, entry.medicineKind);
    line.push_back('\n');
    return line;
}

bool IsTresvaneCsvHeader(std::string_view line) {
    return line == kCsvHeader || line == kCsvHeaderVersion1;
}

CsvEntrySource::CsvEntrySource(std::istream& input) : reader(input) {}

bool CsvEntrySource::Next(SourceRow& row) {
    for (;;) {
        if (!reader.Next(record)) {
            return false;
        }
        if (!headerRead) {
            headerRead = true;
            std::string header;
            // The names are compared after unquoting, so a header with quoted names is accepted
            // too.
            for (std::size_t i = 0; i < record.fields.size(); ++i) {
                if (i > 0) {
                    header += ',';
                }
                header += record.fields[i].text;
            }
            if (!record.error.empty() || !IsTresvaneCsvHeader(header)) {
                //: %1 is the header line as the file must hold it; --map is an option of tresvane-db.
                fileProblem =
                    FormatText(Translate("Import", "the first line is not the header %1 of a Tresvane "
                                                   "CSV file; another program's CSV needs --map"),
                               {kCsvHeader});
                return false;
            }
            fieldCount = record.fields.size();
            continue;
        }
        row.line = record.line;
        row.refusal = record.error;
        // Beyond reporting the row, this keeps the indexes used below within record.fields.
        if (row.refusal.empty() && record.fields.size() != fieldCount) {
            const int found = static_cast<int>(record.fields.size());
            //: %n fields are in the row, %1 are expected.
            row.refusal =
                FormatText(Translate("Import", "wrong column count: %n fields, %1 expected", nullptr, found),
                           {std::to_string(fieldCount)});
        }
        // True, so that the caller goes on to the next row. The entry is not touched here and may
        // still hold an earlier row's values, so refusal must be looked at first.
        if (!row.refusal.empty()) {
            return true;
        }
        const auto text = [&](std::size_t i) -> std::optional<std::string> {
            const CsvField& field = record.fields[i];
            if (field.text.empty() && !field.quoted) {
                return std::nullopt;
            }
            return field.text;
        };
        // Nothing is parsed here: the text is passed on as written, and ToStoredNumber decides
        // later whether it is a number.
        const auto number = [&](std::size_t i) {
            const CsvField& field = record.fields[i];
            if (field.text.empty() && !field.quoted) {
                return EntryNumber{};
            }
            return EntryNumber{EntryNumber::kText, field.text};
        };
        // A file of version 1 has neither dose nor kind.
        const bool version2 = fieldCount > 8;
        row.entry = TransferEntry{text(0),
                                  text(1),
                                  text(2),
                                  number(3),
                                  number(4),
                                  number(5),
                                  number(6),
                                  text(7),
                                  version2 ? number(8) : EntryNumber{},
                                  version2 ? text(9) : std::nullopt};
        return true;
    }
}
