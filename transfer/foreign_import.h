#pragma once

// What the import window and the command line both decide before a foreign
// file goes in: what the file holds (read through once), the diary's glucose
// unit, and the medicine each kind of dose takes.

#include "foreign.h"
#include "medicine_kind.h"

#include <optional>
#include <string>
#include <vector>

class DatabaseConnection;

// What a whole foreign file holds, read once before the preview.
struct ForeignFileFacts {
    // How the records' dates read, and the orders that read them all.
    DateOrderTally dates;
    std::vector<DateOrder> dateOrders;
    // The units the file's readings state (kUnstated among them when some state none).
    bool mgPerDl = false;
    bool mmolPerL = false;
    bool unstated = false;
    // Kinds of dose the file holds.
    bool rapid = false;
    bool longActing = false;
    bool otherInsulin = false;
    // Set when the file cannot be read as its format.
    std::string problem;
};
ForeignFileFacts ScanForeignFile(ForeignReader& reader);

// Both day-first and month-first read every date: the user must say which.
bool DateOrderUndecided(const ForeignFileFacts& facts);
// The order to read with when the user has not said: the one the file
// settles, else (no order reads every date) the one reading the most.
DateOrder FileDateOrder(const ForeignFileFacts& facts);

// The unit the diary's readings are in, by their middle value (below 35 is
// mmol/L, as the Reports window tells it); nothing without readings or when
// the diary cannot be read.
std::optional<FileGlucoseUnit> DiaryReadingsUnit(DatabaseConnection& connection, const std::string& path);

struct DiaryMedicine {
    std::string name;
    MedicineKind kind = MedicineKind::kOther;
};
// The diary's medicines in case-insensitive name order; empty when it cannot be read.
std::vector<DiaryMedicine> ReadDiaryMedicines(DatabaseConnection& connection, const std::string& path);

// The names a new medicine gets when the diary has none of the kind.
inline constexpr const char* kNewRapidMedicine = "rapid-acting insulin";
inline constexpr const char* kNewLongMedicine = "long-acting insulin";
// The medicine doses of a kind take unless the user picks another: the
// remembered one while the diary has it, else the diary's first of the kind,
// else a new one named for the kind.
std::string DefaultMedicineFor(const std::vector<DiaryMedicine>& medicines, MedicineKind kind,
                               const std::string& remembered = {});
// The choices for those medicines: a new medicine's kind is set; one the
// diary has keeps its own.
void ChooseMedicines(ForeignImportChoices& choices, const std::vector<DiaryMedicine>& medicines,
                     const std::string& rapid, const std::string& longActing);

// "mg/dL", "mmol/L"; "" for kUnstated.
const char* FileUnitName(FileGlucoseUnit unit);
// What happens to the readings' unit, for the preview: "converted from mmol/L
// to mg/dL", "in mg/dL, as the diary", "the file does not say; taken as
// mg/dL, the diary's unit".
std::string DescribeUnits(const ForeignFileFacts& facts, FileGlucoseUnit diaryUnit);

// The diary's unit for an import: the one the user chose for the Reports
// window (or --units), else the readings', else the file's own (a new diary
// takes its first file's readings as they are).
FileGlucoseUnit ImportDiaryUnit(std::optional<FileGlucoseUnit> chosen,
                                std::optional<FileGlucoseUnit> readings, const ForeignFileFacts& facts);
