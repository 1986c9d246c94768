#include "entry_statements.h"

#include "record_set.h"
#include "stored_values.h"

// The entry list, the recall and the search read the same columns, in the same
// order, from the same join; the id last, since time stamps need not be unique. Literals, so the fixed list
// statement is whole before any code runs.
#define TRESVANE_ENTRY_COLUMNS                                                                               \
    "entry.ts, medtype.name as type, medlocation.name as loc, entry.plvl, entry.plvlprv, entry.rtime, "      \
    "entry.rlvl, entry.notes, entry.id"
#define TRESVANE_ENTRY_JOIN "entry.medid=medtype.id AND entry.locid=medlocation.id"

const char* const kEntryListStatement =
    "SELECT " TRESVANE_ENTRY_COLUMNS " FROM entry, medtype, medlocation WHERE " TRESVANE_ENTRY_JOIN
    " ORDER by entry.ts ASC";

const char* const kLastMedicineStatement =
    "SELECT entry.ts as ts, medtype.id as id, medtype.name as type "
    " FROM entry, medtype WHERE entry.medid=medtype.id ORDER by entry.ts "
    "DESC LIMIT 1";

// Each used site ranks by its latest use, so the one rested longest comes first;
// unused ones have no latest use and come before them. The latest use is looked
// up per location (index entry_locid_ts) rather than by grouping every entry,
// so the suggestion costs the same in a long diary.
const char* const kSuggestLocationsStatement =
    "select name, max(latest) is null as unused from (select medlocation.name as name, "
    "(select max(entry.ts) from entry where entry.locid=medlocation.id) as latest from medlocation) "
    "where exists (select 1 from entry) group by name "
    "order by (strftime('%s', max(latest)) - strftime('%s', 'now')) asc";

namespace {
const char* const kListColumns = TRESVANE_ENTRY_COLUMNS;
const char* const kEntryJoin = TRESVANE_ENTRY_JOIN;
} // namespace

#undef TRESVANE_ENTRY_COLUMNS
#undef TRESVANE_ENTRY_JOIN

std::string RecallEntryStatement(std::int64_t id) {
    return std::string("SELECT ") + kListColumns +
           " FROM entry, medtype, medlocation WHERE entry.id=" + std::to_string(id) + " AND " + kEntryJoin +
           " LIMIT 1";
}

std::string DeleteEntryStatement(std::int64_t id) {
    return "DELETE FROM entry where entry.id=" + std::to_string(id);
}

std::string SearchEntriesStatement(std::string_view text) {
    std::string anywhere(1, '%');
    anywhere.append(text).push_back('%');
    const std::string pattern = SqlTextLiteral(anywhere);
    return std::string("SELECT ") + kListColumns +
           " FROM entry, medtype, medlocation WHERE (entry.notes LIKE " + pattern + " OR entry.ts LIKE " +
           pattern + ") AND " + kEntryJoin + " ORDER by entry.ts ASC";
}

std::int64_t ChangedRows(DatabaseConnection& connection, CSmartDBRecordSet& records) {
    records.Query(connection, "SELECT changes()");
    const std::int64_t changed = records.IsEnd() ? -1 : ReadInteger(records.GetText(0).value_or("-1"));
    records.Close();
    return changed;
}
