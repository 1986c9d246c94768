#pragma once

// Other programs' CSV: which column holds the date and time (and in which
// order the date is written), the glucose, the carbohydrates and the notes;
// the delimiter and a decimal comma. What the user does not say is guessed
// from the first rows.

#include "csv.h"
#include "transfer_entry.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

enum class DateOrder { kIso, kDayMonthYear, kMonthDayYear };

// "year-month-day", "day/month/year", "month/day/year", in the language the program speaks.
std::string DateOrderName(DateOrder order);

// text without the white space around it.
std::string_view TrimmedText(std::string_view text);

// A glucose unit as a file states it (by a column's title, a setting row, a
// field); kUnstated when the file does not say.
enum class FileGlucoseUnit { kUnstated, kMgPerDl, kMmolPerL };

// What the user asked for; columns by their header text or as "#N" (from 1).
struct MappingRequest {
    std::string date;
    // A column holding the time when the date column holds only the date.
    std::string time;
    std::string glucose;
    std::string carbs;
    std::string notes;
    std::optional<char> delimiter;
    std::optional<bool> decimalComma;
    std::optional<DateOrder> dates;
    // The glucose column's unit; otherwise told by its title ("mg/dL", "mmol/L").
    std::optional<FileGlucoseUnit> units;
};

// The --map form: "date=COLUMN,time=COLUMN,glucose=COLUMN,carbs=COLUMN,notes=COLUMN",
// and optionally units=mgdl|mmol, delimiter=comma|semicolon|tab,
// decimal=point|comma and dates=iso|dmy|mdy. A column's name holding a comma
// is given in double quotes (glucose="Glucose, mg/dL", a quote inside
// doubled). Nothing, with error set, when it is not that form.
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
    int timeColumn = -1;
    FileGlucoseUnit glucoseUnit = FileGlucoseUnit::kUnstated;
    // The line of the header (from 1); the lines before it are titles, not read.
    std::int64_t headerLine = 1;
};

// The header among the first lines of a CSV: with request naming columns by
// their text, the first line holding them all; else the line with the most
// fields among those naming a date-like column ("Date", "Time", "Timestamp",
// ...), the first of equals; else the first line with the most fields.
// Reads from where input is; nothing is put back.
CsvRecord FindCsvHeader(std::istream& input, char delimiter, const MappingRequest* request = nullptr);
// How many lines the header is looked for in.
inline constexpr std::int64_t kHeaderSearchLines = 20;

// The mapping for a file whose first bytes sample reads, or nothing with error set.
std::optional<CsvMapping> ResolveMapping(std::istream& sample, const MappingRequest& request,
                                         std::string& error);

// One line telling the mapping as used, guesses included.
std::string DescribeMapping(const CsvMapping& mapping);

// The file's rows as entries, after its header line. Rows carry no medicine
// or site; glucose in the other unit than diaryUnit is converted (kUnstated:
// kept as read). Read through OpenMappedCsv and ForeignEntrySource.
class MappedCsvSource : public EntrySource {
  public:
    MappedCsvSource(std::istream& input, const CsvMapping& mapping,
                    FileGlucoseUnit diaryUnit = FileGlucoseUnit::kUnstated);
    ~MappedCsvSource() override;
    bool Next(SourceRow& row) override;
    std::uint64_t BytesRead() const override;

  private:
    std::unique_ptr<EntrySource> source;
};
