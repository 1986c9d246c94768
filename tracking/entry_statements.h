#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// The row of table ("medtype" or "medlocation") whose name is exactly name.
std::string LookupNameStatement(std::string_view table, std::string_view name);

// The entry stored with this time stamp, with its medicine and location names and its id.
std::string RecallEntryStatement(std::string_view timestamp);

std::string DeleteEntryStatement(int id);

// The entry list's columns for the entries whose notes or time stamp contain text.
std::string SearchEntriesStatement(std::string_view text);
