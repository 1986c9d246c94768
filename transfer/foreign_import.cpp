/*
 * Settles the questions that stand before an import: in which order to read dates, which glucose
 * unit the diary uses and which medicines take the doses. ScanForeignFile runs a reader to its end
 * and condenses it into ForeignFileFacts, while DiaryReadingsUnit and ReadDiaryMedicines each open
 * the diary, ask one thing and close it again. The remaining functions touch neither file nor
 * diary and decide from those results. ImportDiaryUnit weighs the user's choice, the diary's
 * readings and the file's facts, and its answer is the unit DescribeUnits words for the preview.
 * No state is kept here between calls.
 */
#include "foreign_import.h"

#include "database_connection.h"
#include "diary_file.h"
#include "file_check.h"
#include "record_set.h"
#include "translate.h"

#include <algorithm>
#include <cctype>

namespace {

// Glucose in mmol/L hardly ever passes 35, and mg/dL never comes below it.
constexpr double kMmolMedianBelow = 35;

// Folds byte by byte, enough for ordering names; a letter of several UTF-8 bytes is not folded as
// one letter. The lambda takes unsigned char because std::tolower is undefined for negative
// values.
std::string Lowered(const std::string& text) {
    std::string lowered = text;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

} // namespace

// Uses the reader up: nothing here rewinds it, so reading the records afterwards takes a fresh
// one.
ForeignFileFacts ScanForeignFile(ForeignReader& reader) {
    ForeignFileFacts facts;
    ForeignRecord record;
    for (;;) {
        // A fresh record each round keeps one row's doses or refusal from leaking into the next.
        record = ForeignRecord{};
        if (!reader.Next(record)) {
            break;
        }
        // Tallied before the check below, so dates of refused and skipped records count towards
        // the order too.
        TallyDateOrder(facts.dates, record);
        if (!record.refusal.empty() || !record.skip.empty()) {
            continue;
        }
        if (record.glucose) {
            // A record's own unit wins over the file's; when neither states one, the reading
            // counts as unstated.
            const FileGlucoseUnit unit =
                record.unit != FileGlucoseUnit::kUnstated ? record.unit : reader.FileUnit();
            facts.mgPerDl = facts.mgPerDl || unit == FileGlucoseUnit::kMgPerDl;
            facts.mmolPerL = facts.mmolPerL || unit == FileGlucoseUnit::kMmolPerL;
            facts.unstated = facts.unstated || unit == FileGlucoseUnit::kUnstated;
        }
        facts.rapid = facts.rapid || record.rapidUnits.has_value();
        facts.longActing = facts.longActing || record.longUnits.has_value();
        facts.otherInsulin = facts.otherInsulin || record.otherUnits.has_value();
    }
    facts.dateOrders = OrdersReadingAll(facts.dates);
    // Asked after the loop, because Next returns false both at a normal end and when the file
    // cannot be read.
    facts.problem = reader.FileProblem();
    return facts;
}

bool DateOrderUndecided(const ForeignFileFacts& facts) {
    return !DateOrderProblem(facts.dateOrders).empty();
}

DateOrder FileDateOrder(const ForeignFileFacts& facts) {
    return DecidedDateOrder(facts.dateOrders).value_or(BestDateOrder(facts.dates));
}

std::optional<FileGlucoseUnit> DiaryReadingsUnit(DatabaseConnection& connection, const std::string& path) {
    if (!OpenExisting(connection, path, true)) {
        return std::nullopt;
    }
    // The middle reading; zero stands for a field left empty, not a reading.
    const EngineAnswer answer =
        AskEngine(connection, "SELECT plvl FROM entry WHERE plvl > 0 ORDER BY plvl LIMIT 1 OFFSET "
                              "(SELECT COUNT(*) FROM entry WHERE plvl > 0) / 2");
    // Closed before the answer is judged, so each return below leaves the connection closed.
    connection.Close();
    // A diary without readings gives an offset of 0 and no row, which ends here. With four
    // readings the offset is 2, so the upper of the two middle ones is taken.
    if (answer.code != ResultValue(SqliteResult::kOk) || answer.rows.empty() || answer.rows[0].empty()) {
        return std::nullopt;
    }
    const auto middle = ReadForeignNumber(answer.rows[0][0], false);
    if (!middle) {
        return std::nullopt;
    }
    // A middle of 6.4 means mmol/L and 110 means mg/dL; exactly 35 counts as mg/dL.
    return *middle < kMmolMedianBelow ? FileGlucoseUnit::kMmolPerL : FileGlucoseUnit::kMgPerDl;
}

std::vector<DiaryMedicine> ReadDiaryMedicines(DatabaseConnection& connection, const std::string& path) {
    std::vector<DiaryMedicine> medicines;
    if (!OpenExisting(connection, path, true)) {
        return medicines;
    }
    // The version must be read while the connection is open. Without the insulin columns the query
    // selects NULL as the kind, so rows still have the two fields checked below.
    const bool kinds = DiaryHasInsulinColumns(ReadDiaryVersion(connection).value_or(0));
    const EngineAnswer answer =
        AskEngine(connection, kinds ? "SELECT name, kind FROM medtype WHERE name IS NOT NULL"
                                    : "SELECT name, NULL FROM medtype WHERE name IS NOT NULL");
    connection.Close();
    for (const auto& row : answer.rows) {
        if (row.size() == 2 && !row[0].empty()) {
            medicines.push_back({row[0], MedicineKindOfText(row[1]).value_or(MedicineKind::kOther)});
        }
    }
    // Stable, so names differing only in case keep the order the query gave them.
    std::stable_sort(medicines.begin(), medicines.end(), [](const DiaryMedicine& a, const DiaryMedicine& b) {
        return Lowered(a.name) < Lowered(b.name);
    });
    return medicines;
}

// Names are compared exactly, case included. The remembered name is not checked against the kind,
// and "first" means first in the order of the list passed in.
std::string DefaultMedicineFor(const std::vector<DiaryMedicine>& medicines, MedicineKind kind,
                               const std::string& remembered) {
    const auto named = [&](const std::string& name) {
        return std::any_of(medicines.begin(), medicines.end(),
                           [&](const DiaryMedicine& medicine) { return medicine.name == name; });
    };
    if (!remembered.empty() && named(remembered)) {
        return remembered;
    }
    for (const DiaryMedicine& medicine : medicines) {
        if (medicine.kind == kind) {
            return medicine.name;
        }
    }
    // Every kind but kLong, kOther included, falls back to the rapid-acting name.
    const std::string fresh = kind == MedicineKind::kLong ? kNewLongMedicine : kNewRapidMedicine;
    return fresh;
}

void ChooseMedicines(ForeignImportChoices& choices, const std::vector<DiaryMedicine>& medicines,
                     const std::string& rapid, const std::string& longActing) {
    const auto isNew = [&](const std::string& name) {
        return !name.empty() &&
               std::none_of(medicines.begin(), medicines.end(),
                            [&](const DiaryMedicine& medicine) { return medicine.name == name; });
    };
    choices.rapidMedicine = rapid;
    choices.longMedicine = longActing;
    // Cleared first, so a kind set by an earlier call does not stay with a medicine the diary
    // already has. An empty name counts as no medicine, not as a new one.
    choices.rapidKindIfNew.reset();
    choices.longKindIfNew.reset();
    if (isNew(rapid)) {
        choices.rapidKindIfNew = std::string(MedicineKindText(MedicineKind::kRapid));
    }
    if (isNew(longActing)) {
        choices.longKindIfNew = std::string(MedicineKindText(MedicineKind::kLong));
    }
}

const char* FileUnitName(FileGlucoseUnit unit) {
    switch (unit) {
    case FileGlucoseUnit::kMgPerDl:
        return "mg/dL";
    case FileGlucoseUnit::kMmolPerL:
        return "mmol/L";
    case FileGlucoseUnit::kUnstated:
        break;
    }
    // Empty text rather than null, since callers build a std::string from it.
    return "";
}

FileGlucoseUnit ImportDiaryUnit(std::optional<FileGlucoseUnit> chosen,
                                std::optional<FileGlucoseUnit> readings, const ForeignFileFacts& facts) {
    // A choice of kUnstated counts as no choice.
    if (chosen && *chosen != FileGlucoseUnit::kUnstated) {
        return *chosen;
    }
    if (readings) {
        return *readings;
    }
    // Only a file stating mmol/L and never mg/dL gives mmol/L; mixed units, unstated ones alone or
    // no readings give mg/dL.
    return facts.mmolPerL && !facts.mgPerDl ? FileGlucoseUnit::kMmolPerL : FileGlucoseUnit::kMgPerDl;
}

std::string DescribeUnits(const ForeignFileFacts& facts, FileGlucoseUnit diaryUnit) {
    // Expects a stated unit; kUnstated would leave the diary's name blank in the text.
    const std::string diary = FileUnitName(diaryUnit);
    if (!facts.mgPerDl && !facts.mmolPerL && !facts.unstated) {
        return Translate("ForeignImport", "no glucose readings");
    }
    // A list of what happens to the readings, one translated whole each, joined by semicolons.
    std::string text;
    // For a file with both units and a diary in mg/dL, the untranslated text is "readings in
    // mg/dL, as the diary; converted from mmol/L to mg/dL".
    const auto add = [&](const std::string& part) { text += (text.empty() ? "" : "; ") + part; };
    for (const FileGlucoseUnit unit : {FileGlucoseUnit::kMgPerDl, FileGlucoseUnit::kMmolPerL}) {
        if (!(unit == FileGlucoseUnit::kMgPerDl ? facts.mgPerDl : facts.mmolPerL)) {
            continue;
        }
        //: %1 is the glucose unit (mg/dL or mmol/L) of the file's readings and of the diary.
        add(unit == diaryUnit
                ? FormatText(Translate("ForeignImport", "readings in %1, as the diary"), {diary})
                //: %1 is the file's glucose unit, %2 the diary's (mg/dL or mmol/L).
                : FormatText(Translate("ForeignImport", "converted from %1 to %2"),
                             {FileUnitName(unit), diary}));
    }
    if (facts.unstated) {
        //: %1 is the diary's glucose unit (mg/dL or mmol/L).
        add(FormatText(Translate("ForeignImport",
                                 "the file does not say the unit of its readings; they are taken as %1"),
                       {diary}));
    }
    return text;
}
