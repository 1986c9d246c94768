#pragma once

// Files other programs and devices write (sensor clouds, meter downloads,
// other diaries): each format reader turns its rows into ForeignRecords, as
// the file states them; ForeignEntrySource then reads the times, converts the
// glucose into the diary's unit, gives doses the medicine the user picked for
// their kind, and hands the import one entry at a time. Qt-free, like the
// rest of the import.

#include "mapping.h"
#include "transfer_entry.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// FileGlucoseUnit, a glucose unit as a file states it, is in mapping.h: the
// mapping of other programs' CSV tells it too.

// 1 mmol/L of glucose in mg/dL, as the diary's statistics use it.
inline constexpr double kMgPerDlPerMmolL = 18.016;

// One row (or object) of another program's file, as the file states it.
struct ForeignRecord {
    // Where the row starts in the file (its line; for JSON, its object's first line).
    std::int64_t line = 0;
    // The date and time as the file writes them; two columns joined by one
    // space. ReadForeignTime reads it once the file's date order is known.
    std::string when;
    // A glucose reading and the unit it is in; sensor: from a continuous
    // sensor (else a meter's, or one typed in).
    std::optional<double> glucose;
    FileGlucoseUnit unit = FileGlucoseUnit::kUnstated;
    bool sensor = false;
    // Insulin units by the kind the file names: rapid-acting (bolus, meal,
    // correction), long-acting (basal), or a kind the file does not tell.
    std::optional<double> rapidUnits;
    std::optional<double> longUnits;
    std::optional<double> otherUnits;
    std::optional<double> carbsGrams;
    std::string notes;
    // Not empty: the row cannot be read, and why (shown with its line).
    std::string refusal;
    // Not empty: the row is of a kind no entry is made of (a device event, a
    // setting, an alarm, a row with no value), and what it is; counted as skipped.
    std::string skip;
};

// Reads one format's records in file order.
class ForeignReader {
  public:
    virtual ~ForeignReader() = default;
    // False at the end of the file.
    virtual bool Next(ForeignRecord& record) = 0;
    virtual std::uint64_t BytesRead() const = 0;
    // Empty while the file reads as its format; else why not, and Next gives no record.
    const std::string& FileProblem() const { return fileProblem; }
    // The unit the file states for all its readings (kUnstated when it does
    // not, or states it per record).
    FileGlucoseUnit FileUnit() const { return fileUnit; }

  protected:
    std::string fileProblem;
    FileGlucoseUnit fileUnit = FileGlucoseUnit::kUnstated;
};

// The start of a file, decoded to UTF-8, that recognition looks at.
struct FileSample {
    // The first lines (at most kSampleLines), line ends removed.
    std::vector<std::string> lines;
    // The whole sample as text (for JSON, which need not have lines); at
    // most kSampleBytes, so it may end inside a line or a JSON value.
    std::string text;
};
inline constexpr std::size_t kSampleLines = 30;
inline constexpr std::size_t kSampleBytes = 64 * 1024;

struct ForeignFormat {
    // The name --format takes: "libreview", "libre-desktop", "dexcom", "carelink",
    // "ipro2", "mysugr", "nightscout", "diaguard".
    const char* id;
    // The name the preview shows: "FreeStyle Libre export (LibreView)".
    const char* name;
    // True when the sample is this format's, told from the content only.
    bool (*recognise)(const FileSample& sample);
    // A reader over the decoded file (UTF-8, no byte-order mark), from its start.
    std::unique_ptr<ForeignReader> (*open)(std::istream& input);
};

// A number as another program writes it: optional sign, digits, a decimal
// point or (decimalComma) comma, surrounding blanks; nothing for an empty
// field or one that is not such a number.
std::optional<double> ReadForeignNumber(std::string_view text, bool decimalComma);

// Every format known, in the order recognition tries them.
const std::vector<ForeignFormat>& ForeignFormats();
// A format's name (ForeignFormat::name) in the language the program speaks,
// for the preview and the messages; the name itself stays English.
std::string ShownFormatName(std::string_view name);
// The format of that id, or null.
const ForeignFormat* ForeignFormatById(std::string_view id);
// The format the sample is of, or null.
const ForeignFormat* RecogniseForeignFormat(const FileSample& sample);

// The file at path as UTF-8 text from its start: a UTF-8 byte-order mark
// skipped, UTF-16 (with a mark, or told by its zero bytes) converted with
// iconv. Null, with error set, when it cannot be read or is not text.
std::unique_ptr<std::istream> OpenDecoded(const std::string& path, std::string& error);
// The first lines of input; puts input back at its start.
FileSample ReadSample(std::istream& input);

// What one file is, told from its content.
enum class ImportContent {
    kTresvaneCsv,
    kTresvaneJsonLines,
    kForeign,   // one of ForeignFormats()
    kOtherCsv,  // a table through the mapping step
    kOtherJson, // JSON of no format known
    kNotText,   // binary, or an encoding that is not UTF-8 or UTF-16
};

// The order a file's numeric dates are written in, when they do not say.
// kIso covers year first; dates with month names or with an offset read in
// any order.
std::vector<DateOrder> PossibleDateOrders(std::string_view when);
// The stored time stamp ("YYYY-MM-DD HH:MM:SS", this computer's local time)
// of a date and time as a file writes them: ISO 8601 with or without "T",
// seconds, fractions and an offset or "Z" (turned into local time); numeric
// dates in order with 2- or 4-digit years; English month names ("Apr 25,
// 2022", "25 Apr 2022", "25-Apr-22"); 24-hour or AM/PM times; epoch seconds
// or milliseconds. Nothing when it is none of them.
std::optional<std::string> ReadForeignTime(std::string_view when, DateOrder order);

// What the sample is; format is set for kForeign.
ImportContent TellContent(const FileSample& sample, const ForeignFormat** format);

// The orders in which every record's date of reader reads (read to its end);
// both day-first and month-first remaining means the file does not tell.
std::vector<DateOrder> FileDateOrders(ForeignReader& reader);

// How many of a file's dates read in each order: records with a date and a
// value, neither refused nor skipped (those are all the import would store).
struct DateOrderTally {
    std::int64_t dated = 0;
    // By DateOrder: kIso, kDayMonthYear, kMonthDayYear.
    std::int64_t reads[3] = {};
};
// Reads reader to its end.
DateOrderTally TallyDateOrders(ForeignReader& reader);
// Counts one record in the tally, when it is one the import would store.
void TallyDateOrder(DateOrderTally& tally, const ForeignRecord& record);
// The orders that read every dated record (as FileDateOrders).
std::vector<DateOrder> OrdersReadingAll(const DateOrderTally& tally);
// The order reading the most dates, for a file no single order reads whole
// (its other rows are refused then); kIso, then day first, on a tie.
DateOrder BestDateOrder(const DateOrderTally& tally);
// The order FileDateOrders' result settles: kIso when every date reads in
// any order (year first, month names, offsets, epoch numbers), else the one
// order left; nothing when both day-first and month-first remain, or none.
std::optional<DateOrder> DecidedDateOrder(const std::vector<DateOrder>& orders);
// Why orders settle nothing when every date reads both day first and month
// first (the user must choose); empty otherwise.
std::string DateOrderProblem(const std::vector<DateOrder>& orders);

// Another program's CSV through the user's mapping, as foreign records.
std::unique_ptr<ForeignReader> OpenMappedCsv(std::istream& input, const CsvMapping& mapping);

// What the user (or the command line) decided for a foreign file.
struct ForeignImportChoices {
    // The diary's glucose unit; readings in the other unit are converted
    // (kUnstated: none are, as for a mapped CSV whose diary's unit is not known).
    FileGlucoseUnit diaryUnit = FileGlucoseUnit::kMgPerDl;
    // The unit taken for readings whose unit the file does not state
    // (kUnstated: the diary's).
    FileGlucoseUnit unstatedUnit = FileGlucoseUnit::kUnstated;
    // Numeric dates' order; nothing: decided from the whole file (and
    // refused when the file does not tell, see DateOrderProblem).
    std::optional<DateOrder> dateOrder;
    // The medicine each kind's doses take (empty: none); its kind is set
    // only when the medicine is new to the diary (rapid, long).
    std::string rapidMedicine;
    std::string longMedicine;
    std::string otherInsulinMedicine;
    std::optional<std::string> rapidKindIfNew;
    std::optional<std::string> longKindIfNew;
};

// The number text an entry takes for a value read from a file: its shortest
// form ("6.3", "120").
std::string ForeignNumberText(double value);

// A glucose value in the unit to; mmol/L to mg/dL is rounded to a whole
// number, mg/dL to mmol/L to one decimal, as meters show them; the same
// unit (or either unit unstated) keeps the value.
double ConvertGlucose(double value, FileGlucoseUnit from, FileGlucoseUnit to);

// A foreign file's rows as entries, for ImportEntries. A record with a
// glucose, a dose, carbohydrates or notes becomes one entry (two when it
// holds doses of two kinds; a dose of 0 units is none); a reading is one
// without an injection. A record holding nothing is skipped as "no value". The
// date order should be settled before (TallyDateOrders on a first reader of
// the file): without one only dates that read in any order are read, and
// the others refused.
class ForeignEntrySource : public EntrySource {
  public:
    ForeignEntrySource(std::unique_ptr<ForeignReader> reader, const ForeignImportChoices& choices);
    bool Next(SourceRow& row) override;
    std::uint64_t BytesRead() const override;

  private:
    std::unique_ptr<ForeignReader> reader;
    ForeignImportChoices choices;
    ForeignRecord record;
    // Further entries of the same record (a dose of another kind each), still
    // to hand over, the last first.
    std::vector<SourceRow> pending;
};
