#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CSmartDBRecordSet;
class DatabaseConnection;

// Statements of the entry operations that read, find and delete; an entry is
// written through entry_store.h. Texts go in as quoted literals. Those that
// read the dose take the diary's version (ReadDiaryVersion, diary_file.h): a
// diary of the first kind has no dose column and reads NULL in its place.

// The entry of this id, in the entry list's columns.
std::string RecallEntryStatement(std::int64_t id, int diaryVersion);

std::string DeleteEntryStatement(std::int64_t id);

// The entry list's columns for the entries whose notes or time stamp contain
// text, or whose time stamp contains storedDate when it is not empty: the text
// as a date in the stored form, where the list shows dates in another.
std::string SearchEntriesStatement(std::string_view text, int diaryVersion, std::string_view storedDate = {});

// The entry list: time stamp, medicine name, location name, the four numbers,
// the notes, the dose, 1 where the entry names no medicine, and the id of
// every entry, oldest first. A name not known (none stored, or its row gone
// from the list) reads as NULL.
const char* EntryListStatement(int diaryVersion);
// The entry list of a diary of this program's kind (kDiaryVersion).
extern const char* const kEntryListStatement;
// The places of the dose, of the "no medicine" flag and of the id among the
// entry list's columns (from 0), after the texts the list and the form show.
inline constexpr int kListedDoseColumn = 8;
inline constexpr int kListedNoMedicineColumn = 9;
inline constexpr int kListedIdColumn = 10;
// The medicine of the latest entry naming a listed one: time stamp, medicine id, medicine name.
extern const char* const kLastMedicineStatement;
// Every location name once, and 1 where no entry uses it: unused ones first, then
// the used ones by latest use, the one rested longest first. Nothing when no
// entry of the diary names a site.
extern const char* const kSuggestLocationsStatement;

// The diary's version for the statements above; this program's own when the
// file cannot say (the statement that follows then meets the same trouble).
int ReadableDiaryVersion(DatabaseConnection& connection);

// Rows the last statement on the open connection changed, or -1 when the engine cannot say.
std::int64_t ChangedRows(DatabaseConnection& connection, CSmartDBRecordSet& records);
