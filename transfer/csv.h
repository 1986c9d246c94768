#pragma once

// CSV as RFC 4180 has it: fields split by a delimiter, quoted when they hold
// one, a quote or a line break, quotes inside doubled. Records end at "\n" or
// "\r\n" outside quotes.

#include "buffered_input.h"
#include "transfer_entry.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The header export writes (the format's version 2: dose and medicine_kind
// added at the end), and that of version 1, which import still reads.
inline constexpr const char* kCsvHeader =
    "timestamp,medicine,site,smbg,calories,a1c,carbs,notes,dose,medicine_kind";
inline constexpr const char* kCsvHeaderVersion1 = "timestamp,medicine,site,smbg,calories,a1c,carbs,notes";

struct CsvField {
    std::string text;
    // An empty field written without quotes stands for null, "" for an empty text.
    bool quoted = false;
};

struct CsvRecord {
    std::vector<CsvField> fields;
    std::int64_t line = 0;
    // Empty for a sound record, else one of the readers' refusals.
    std::string error;
};

// Reads records one at a time through a BufferedInput, so a file of any
// length takes the same memory (and a field at most kLargestField).
class CsvReader {
  public:
    explicit CsvReader(std::istream& input, char delimiter = ',');
    // False at the end of the input. A blank line gives no record.
    bool Next(CsvRecord& record);
    std::uint64_t BytesRead() const { return input.BytesRead(); }

  private:
    int Peek() { return input.Peek(); }
    // As BufferedInput::Get, counting the lines.
    int Get();
    void SkipLine();
    // Reads one field into field; true when the record goes on after it.
    bool ReadField(CsvField& field, std::string& error);

    BufferedInput input;
    char delimiter;
    std::int64_t line = 1;
    bool started = false;
};

// Appends one field to out, quoted when it must be; a null field stays empty.
void AppendCsvField(std::string& out, std::string_view text, bool isNull, char delimiter = ',');

// The line of one entry, "\n" included.
std::string CsvEntryLine(const TransferEntry& entry);

// Either header of Tresvane's own CSV.
bool IsTresvaneCsvHeader(std::string_view line);

// Tresvane's own CSV of either version: the header line, then one entry a row.
class CsvEntrySource : public EntrySource {
  public:
    explicit CsvEntrySource(std::istream& input);
    bool Next(SourceRow& row) override;
    std::uint64_t BytesRead() const override { return reader.BytesRead(); }

  private:
    CsvReader reader;
    CsvRecord record;
    bool headerRead = false;
    // The header's: 8 in version 1, 10 in version 2.
    std::size_t fieldCount = 0;
};
