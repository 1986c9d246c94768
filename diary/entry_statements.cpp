#include "entry_statements.h"

#include "diary_file.h"
#include "record_set.h"
#include "stored_values.h"

// The entry list, the recall and the search read the same columns, in the same
// order, from the same joins; the id last, since time stamps need not be unique.
// Left joins: an entry without a medicine or site (a reading without an
// injection), or whose row is gone from its list, is still listed, its name
// empty. Literals, so the fixed list statements are whole before any code runs.
#define TRESVANE_ENTRY_COLUMNS(dose)                                                                         \
    "entry.ts, medtype.name as type, medlocation.name as loc, entry.plvl, entry.plvlprv, entry.rtime, "      \
    "entry.rlvl, entry.notes, " dose " as dose, entry.medid is null as nomed, entry.id"
#define TRESVANE_ENTRY_JOIN                                                                                  \
    " FROM entry LEFT JOIN medtype ON entry.medid=medtype.id"                                                \
    " LEFT JOIN medlocation ON entry.locid=medlocation.id"

const char* const kEntryListStatement =
    "SELECT " TRESVANE_ENTRY_COLUMNS("entry.dose") TRESVANE_ENTRY_JOIN " ORDER by entry.ts ASC";

// An entry's medicine is that of the latest entry naming a listed one: a
// reading without an injection (no medicine) leaves the usual insulin in place.
const char* const kLastMedicineStatement =
    "SELECT entry.ts as ts, medtype.id as id, medtype.name as type "
    " FROM entry, medtype WHERE entry.medid=medtype.id ORDER by entry.ts "
    "DESC LIMIT 1";

// Each used site ranks by its latest use, so the one rested longest comes first;
// unused ones have no latest use and come before them. The latest use is looked
// up per location (index entry_locid_ts) rather than by grouping every entry,
// so the suggestion costs the same in a long diary. Readings without an
// injection name no site and do not count as injections.
const char* const kSuggestLocationsStatement =
    "select name, max(latest) is null as unused from (select medlocation.name as name, "
    "(select max(entry.ts) from entry where entry.locid=medlocation.id) as latest from medlocation) "
    "where exists (select 1 from entry where entry.locid is not null) group by name "
    "order by (strftime('%s', max(latest)) - strftime('%s', 'now')) asc";

namespace {
// A diary of the first kind has no dose column: its entries read as of unknown dose.
const char* const kEntryListWithoutDose =
    "SELECT " TRESVANE_ENTRY_COLUMNS("NULL") TRESVANE_ENTRY_JOIN " ORDER by entry.ts ASC";
const char* const kListColumns = TRESVANE_ENTRY_COLUMNS("entry.dose");
const char* const kListColumnsWithoutDose = TRESVANE_ENTRY_COLUMNS("NULL");
const char* const kEntryJoin = TRESVANE_ENTRY_JOIN;

const char* ListColumns(int diaryVersion) {
    return DiaryHasInsulinColumns(diaryVersion) ? kListColumns : kListColumnsWithoutDose;
}
} // namespace

#undef TRESVANE_ENTRY_COLUMNS
#undef TRESVANE_ENTRY_JOIN

const char* EntryListStatement(int diaryVersion) {
    return DiaryHasInsulinColumns(diaryVersion) ? kEntryListStatement : kEntryListWithoutDose;
}

std::string RecallEntryStatement(std::int64_t id, int diaryVersion) {
    return std::string("SELECT ") + ListColumns(diaryVersion) + kEntryJoin +
           " WHERE entry.id=" + std::to_string(id) + " LIMIT 1";
}

std::string DeleteEntryStatement(std::int64_t id) {
    return "DELETE FROM entry where entry.id=" + std::to_string(id);
}

std::string SearchEntriesStatement(std::string_view text, int diaryVersion, std::string_view storedDate) {
    const auto anywhere = [](std::string_view part) {
        std::string pattern(1, '%');
        pattern.append(part).push_back('%');
        return SqlTextLiteral(pattern);
    };
    const std::string pattern = anywhere(text);
    std::string dated;
    if (!storedDate.empty()) {
        dated = " OR entry.ts LIKE " + anywhere(storedDate);
    }
    return std::string("SELECT ") + ListColumns(diaryVersion) + kEntryJoin + " WHERE (entry.notes LIKE " +
           pattern + " OR entry.ts LIKE " + pattern + dated + ") ORDER by entry.ts ASC";
}

int ReadableDiaryVersion(DatabaseConnection& connection) {
    return ReadDiaryVersion(connection).value_or(kDiaryVersion);
}

std::int64_t ChangedRows(DatabaseConnection& connection, CSmartDBRecordSet& records) {
    records.Query(connection, "SELECT changes()");
    const std::int64_t changed = records.IsEnd() ? -1 : ReadInteger(records.GetText(0).value_or("-1"));
    records.Close();
    return changed;
}
