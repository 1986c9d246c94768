#pragma once

// Making a new diary file and telling whether a file is one the diary can use.

#include <optional>
#include <string>
#include <vector>

class DatabaseConnection;

// The kind of diary this program writes, kept in the file's PRAGMA user_version.
// 0: the first kind, without the entry's dose and the medicine's kind; 1: with both.
inline constexpr int kDiaryVersion = 1;

// The file's PRAGMA user_version; nothing when it cannot be read. Statements
// that read the dose or the kind ask it first, since a diary of the first kind
// that cannot be upgraded (read-only) is still shown.
std::optional<int> ReadDiaryVersion(DatabaseConnection& connection);
// Whether a diary of this version has the entry's dose and the medicine's kind.
constexpr bool DiaryHasInsulinColumns(int version) {
    return version >= 1;
}

// The path as the engine is to be given it. The engine takes ":memory:" and the
// empty name as in-memory databases; a relative path given with "./" always
// means a file.
std::string EnginePath(const std::string& path);

// What stopped MakeNewDiary.
enum class NewDiaryFailure {
    kNone,
    kExists,           // something is at the path already
    kCannotCreate,     // the file could not be created; see error
    kCannotOpen,       // the engine cannot open the new file
    kTablesRefused,    // the engine refused the schema
    kLocationsRefused, // the engine refused the default locations
    kMedicinesRefused, // the engine refused the default medicines
};

struct NewDiaryOutcome {
    NewDiaryFailure failure = NewDiaryFailure::kNone;
    int error = 0; // errno of kCannotCreate
};

// A new diary at path: the tables, the preferences row and, withDefaults, the
// common insulins and injection sites. Only where nothing is yet, not even a dangling link;
// a file it made and could not fill is removed again. Leaves connection closed.
NewDiaryOutcome MakeNewDiary(DatabaseConnection& connection, const std::string& path, bool withDefaults);

// Everything the open file lacks, empty when the diary can use it. A diary of
// the first kind (user_version 0) is one it can use; one of a later kind must
// also hold the entry's dose and the medicine's kind.
std::vector<std::string> DiaryProblems(DatabaseConnection& connection);
