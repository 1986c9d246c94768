#pragma once

// Other programs' CSV: which column holds the date and time (and in which
// order the date is written), the glucose, the carbohydrates and the notes;
// the delimiter and a decimal comma. What the user does not say is guessed
// from the first rows.

#include "csv.h"
#include "transfer_entry.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>

enum class DateOrder { kIso, kDayMonthYear, kMonthDayYear };

// What the user asked for; columns by their header text or as "#N" (from 1).
struct MappingRequest {
    std::string date;
    std::string glucose;
    std::string carbs;
    std::string notes;
    std::optional<char> delimiter;
    std::optional<bool> decimalComma;
    std::optional<DateOrder> dates;
};

// The --map form: "date=COLUMN,glucose=COLUMN,carbs=COLUMN,notes=COLUMN", and
// optionally delimiter=comma|semicolon|tab, decimal=point|comma and
// dates=iso|dmy|mdy. Nothing, with error set, when it is not that form.
std::optional<MappingRequest> ParseMappingRequest(std::string_view text, std::string& error);

struct CsvMapping {
    char delimiter = ',';
    bool decimalComma = false;
    DateOrder dates = DateOrder::kIso;
    bool twelveHour = false; // the first rows' times have AM or PM
    // Indexes from 0; -1: not in the file.
    int dateColumn = -1;
    int glucoseColumn = -1;
    int carbsColumn = -1;
    int notesColumn = -1;
};

// The mapping for a file whose first bytes sample reads, or nothing with error set.
std::optional<CsvMapping> ResolveMapping(std::istream& sample, const MappingRequest& request,
                                         std::string& error);

// One line telling the mapping as used, guesses included.
std::string DescribeMapping(const CsvMapping& mapping);

// The stored time stamp of a date and time written in that order, with a
// 24-hour or an AM/PM time (or none: midnight); nothing when it is not one.
std::optional<std::string> MappedTimestamp(std::string_view text, DateOrder order);

// The file's rows as entries, after its header line. Rows carry no medicine or site.
class MappedCsvSource : public EntrySource {
  public:
    MappedCsvSource(std::istream& input, const CsvMapping& mapping);
    bool Next(SourceRow& row) override;
    std::uint64_t BytesRead() const override { return reader.BytesRead(); }

  private:
    CsvMapping mapping;
    CsvReader reader;
    CsvRecord record;
    bool headerRead = false;
};
