#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CSmartDBRecordSet;
class DatabaseConnection;

// Statements of the entry operations that read, find and delete; an entry is
// written through entry_store.h. Texts go in as quoted literals.

// The entry of this id, in the entry list's columns.
std::string RecallEntryStatement(std::int64_t id);

std::string DeleteEntryStatement(std::int64_t id);

// The entry list's columns for the entries whose notes or time stamp contain text.
std::string SearchEntriesStatement(std::string_view text);

// The entry list: time stamp, medicine name, location name, the four numbers,
// the notes and the id of every entry, oldest first.
extern const char* const kEntryListStatement;
// The id's place among the entry list's columns (from 0), after the texts
// the list and the form show.
inline constexpr int kListedIdColumn = 8;
// The medicine of the latest entry: time stamp, medicine id, medicine name.
extern const char* const kLastMedicineStatement;
// Every location name once, and 1 where no entry uses it: unused ones first, then
// the used ones by latest use, the one rested longest first. Nothing when the
// diary holds no entry.
extern const char* const kSuggestLocationsStatement;

// Rows the last statement on the open connection changed, or -1 when the engine cannot say.
std::int64_t ChangedRows(DatabaseConnection& connection, CSmartDBRecordSet& records);
