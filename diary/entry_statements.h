#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CSmartDBRecordSet;
class DatabaseConnection;

// Statements of the entry operations, built from what the user typed. Texts
// go in as quoted literals, numbers and ids as numbers, never as typed.

// One entry as the form gives it to a save.
struct EntryValues {
    std::string timestamp;
    std::string medicineId; // as its lookup returned it
    std::string smbg;
    std::string calories;
    std::string carbs;
    std::string a1c;
    std::string locationId;
    std::string notes;
};

// The insert (editEntryId below 0) or the update of row editEntryId; nothing
// when a value cannot be passed as its column asks.
std::optional<std::string> SaveEntryStatement(const EntryValues& values, int editEntryId);

// The entry of this id, in the entry list's columns.
std::string RecallEntryStatement(std::int64_t id);

std::string DeleteEntryStatement(int id);

// The entry list's columns for the entries whose notes or time stamp contain text.
std::string SearchEntriesStatement(std::string_view text);

// The entry list: time stamp, medicine name, location name, the four numbers,
// the notes and the id of every entry, oldest first.
extern const char* const kEntryListStatement;
// The medicine of the latest entry: time stamp, medicine id, medicine name.
extern const char* const kLastMedicineStatement;
// Every location name once, and 1 where no entry uses it: unused ones first, then
// the used ones by latest use, the one rested longest first. Nothing when the
// diary holds no entry.
extern const char* const kSuggestLocationsStatement;

// Rows the last statement on the open connection changed, or -1 when the engine cannot say.
std::int64_t ChangedRows(DatabaseConnection& connection, CSmartDBRecordSet& records);
