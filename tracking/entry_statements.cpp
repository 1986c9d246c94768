/*
 * Builds the SQL text that saves, looks up, recalls, deletes and searches entries, and leaves
 * running it to the caller. Typed texts pass through SqlTextLiteral and typed numbers through
 * NumberLiteral before they are joined in. The recall and the search share one column list and one
 * join, so their rows start with the same columns.
 */
#include "entry_statements.h"

#include "stored_values.h"

#include <algorithm>

namespace {
// An id as a lookup returns it: an optional minus and digits.
bool IsWholeNumber(std::string_view text) {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    // all_of holds for an empty range, so the empty check is what refuses "" and a lone "-".
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Order counts for reading by position: ts is 0, the medicine's name 1, plvl (SMBG) 3, rlvl (A1c)
// 6.
const char* const kEntryColumns = "entry.ts, medtype.name as type, medlocation.name as loc, entry.plvl, "
                                  "entry.plvlprv, entry.rtime, entry.rlvl, entry.notes";
const char* const kEntryJoin = "entry.medid=medtype.id AND entry.locid=medlocation.id";
} // namespace

std::optional<std::string> SaveEntryStatement(const EntryValues& values, int editEntryId) {
    // Ids go in unquoted, so an empty or non-numeric one has to stop here.
    if (!IsWholeNumber(values.medicineId) || !IsWholeNumber(values.locationId)) {
        return std::nullopt;
    }
    const auto smbg = NumberLiteral(values.smbg);
    const auto calories = NumberLiteral(values.calories);
    const auto carbs = NumberLiteral(values.carbs);
    const auto a1c = NumberLiteral(values.a1c);
    if (!smbg || !calories || !carbs || !a1c) {
        return std::nullopt;
    }
    const std::string ts = SqlTextLiteral(values.timestamp);
    const std::string notes = SqlTextLiteral(values.notes);
    if (editEntryId < 0) {
        return "INSERT INTO entry (ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes) VALUES (" + ts +
               ", " + values.medicineId + ", " + *smbg + ", " + *calories + ", " + *carbs + ", " + *a1c +
               ", " + values.locationId + ", " + notes + ")";
    }
    // When no row has this id, the statement changes nothing and still succeeds.
    return "UPDATE entry SET ts=" + ts + ", medid=" + values.medicineId + ", plvl=" + *smbg +
           ", plvlprv=" + *calories + ", rtime=" + *carbs + ", rlvl=" + *a1c +
           ", locid=" + values.locationId + ", notes=" + notes + " WHERE id=" + std::to_string(editEntryId);
}

std::string LookupNameStatement(std::string_view table, std::string_view name) {
    return "SELECT * FROM " + std::string(table) + " WHERE name=" + SqlTextLiteral(name) + " LIMIT 1";
}

std::string RecallEntryStatement(std::string_view timestamp) {
    // entry.id comes last so that the shared columns keep their positions.
    return std::string("SELECT ") + kEntryColumns +
           ", entry.id FROM entry, medtype, medlocation WHERE entry.ts=" + SqlTextLiteral(timestamp) +
           " AND " + kEntryJoin + " LIMIT 1";
}

std::string DeleteEntryStatement(int id) {
    return "DELETE FROM entry where entry.id=" + std::to_string(id);
}

std::string SearchEntriesStatement(std::string_view text) {
    // "abc" becomes %abc%; the wildcards are added before quoting so that they end up inside the
    // literal.
    std::string anywhere(1, '%');
    anywhere.append(text).push_back('%');
    const std::string pattern = SqlTextLiteral(anywhere);
    return std::string("SELECT ") + kEntryColumns +
           " FROM entry, medtype, medlocation WHERE (entry.notes LIKE " + pattern + " OR entry.ts LIKE " +
           pattern + ") AND " + kEntryJoin + " ORDER by entry.ts ASC";
}
