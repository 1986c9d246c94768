#pragma once

#include <string>
#include <string_view>

// Statements the statistics of a period read. Days are "YYYY-MM-DD" in local
// time, as time stamps store them.

// The columns of PeriodEntriesStatement, in their order: id, ts, medicine name,
// location name, plvl (glucose), plvlprv (calories), rtime (carbohydrates), rlvl
// (lab A1c), notes, dose (insulin units), and the medicine's kind: NULL when the
// entry's medicine row does not exist (none named, or gone), else its stored
// kind text, "other" for a NULL one.
enum class PeriodColumn : int {
    kId,
    kTimestamp,
    kMedicine,
    kSite,
    kSmbg,
    kCalories,
    kCarbs,
    kA1c,
    kNotes,
    kDose,
    kMedicineKind,
};
inline constexpr int kPeriodColumnCount = static_cast<int>(PeriodColumn::kMedicineKind) + 1;

// The column's place in a row of PeriodEntriesStatement.
constexpr int ColumnIndex(PeriodColumn column) {
    return static_cast<int>(column);
}

// Every entry whose time stamp falls on the days first to last, both included,
// oldest first (by time stamp, then id), with the columns of PeriodColumn. A
// medicine or location whose row no longer exists reads as NULL. The bounds
// are text, so the entry_ts index serves them. A diary of the first kind
// (ReadDiaryVersion 0, diary_file.h) has no dose nor kind column: without
// withDoses both read as NULL.
std::string PeriodEntriesStatement(std::string_view firstDay, std::string_view lastDay, bool withDoses);

// The time stamp of the diary's first entry, of those beginning with a digit; NULL when there is none.
extern const char* const kFirstEntryStatement;

// Every location row in stored order: name, and the time stamp of its latest
// entry on or before lastDay (NULL when unused by then), so that a period in the
// past counts its days of rest as they were at its end.
std::string LocationLastUseStatement(std::string_view lastDay);
