/*
 * Builds the statements that read entries, the first entry and the last use of locations for a
 * period. The select list is put together from a table that runs parallel to PeriodColumn, so a
 * reader can find a value by ColumnIndex whichever kind of diary is open. Day bounds become full
 * time stamps and are compared as text, which matches time order because the fields have fixed
 * width, largest unit first.
 */
#include "period_statements.h"

#include "stored_values.h"

#include <array>

namespace {

// What each PeriodColumn selects, in its order.
constexpr std::array<const char*, kPeriodColumnCount> kPeriodColumns = {
    "entry.id",
    "entry.ts",
    "medtype.name",
    "medlocation.name",
    "entry.plvl",
    "entry.plvlprv",
    "entry.rtime",
    "entry.rlvl",
    "entry.notes",
    "entry.dose",
    "CASE WHEN medtype.id IS NULL THEN NULL ELSE ifnull(medtype.kind, 'other') END",
};

// Columns that a diary without doses does not have; naming one of them there would make the whole
// statement fail.
constexpr bool NeedsDoseColumns(PeriodColumn column) {
    return column == PeriodColumn::kDose || column == PeriodColumn::kMedicineKind;
}

std::string PeriodSelectList(bool withDoses) {
    std::string list;
    for (std::size_t i = 0; i < kPeriodColumns.size(); ++i) {
        list += list.empty() ? "" : ", ";
        const bool shown = withDoses || !NeedsDoseColumns(static_cast<PeriodColumn>(i));
        // A NULL holds the place of a column left out, so the later ones do not shift: kDose stays
        // at 9 and kMedicineKind at 10.
        list += shown ? kPeriodColumns[i] : "NULL";
    }
    return list;
}

} // namespace

std::string PeriodEntriesStatement(std::string_view firstDay, std::string_view lastDay, bool withDoses) {
    static const std::string withDoseColumns = PeriodSelectList(true);
    static const std::string withoutDoseColumns = PeriodSelectList(false);
    return "SELECT " + (withDoses ? withDoseColumns : withoutDoseColumns) +
           " FROM entry LEFT JOIN medtype ON entry.medid=medtype.id "
           "LEFT JOIN medlocation ON entry.locid=medlocation.id WHERE entry.ts >= " +
           SqlTextLiteral(std::string(firstDay) + " 00:00:00") +
           " AND entry.ts <= " + SqlTextLiteral(std::string(lastDay) + " 23:59:59") +
           " ORDER BY entry.ts, entry.id";
}

// A time stamp that does not begin with a digit (an empty one, say) names no day.
const char* const kFirstEntryStatement = "SELECT min(ts) FROM entry WHERE ts >= '0'";

// The latest use through the entry_locid_ts index, one search per location.
std::string LocationLastUseStatement(std::string_view lastDay) {
    // The subquery gives NULL for a location without entries, so its row still appears. An entry
    // at 18:00 on lastDay counts, as the bound is the end of that day.
    return "SELECT medlocation.name, (SELECT max(entry.ts) FROM entry WHERE entry.locid=medlocation.id AND "
           "entry.ts <= " +
           SqlTextLiteral(std::string(lastDay) + " 23:59:59") + ") FROM medlocation ORDER BY medlocation.id";
}
