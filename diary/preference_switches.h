#pragma once

#include <optional>
#include <string>
#include <string_view>

class CSmartDBRecordSet;
class DatabaseConnection;

// The one row of table prefs: lastmed, nextloc and warntime, read by position.
extern const char* const kPreferencesStatement;

// "UPDATE prefs set column=value" for one switch.
std::string SwitchStatement(std::string_view column, int value);

// The switches as stored, each read as an int; 0 where the row, the column or
// the value is missing.
struct PreferenceSwitches {
    int lastMed = 0;
    int nextLoc = 0;
    int warnTime = 0;
    // The row is there and holds all three switches.
    bool complete = false;
};

// Opens the file at path first; nothing when it cannot.
std::optional<PreferenceSwitches> ReadPreferenceSwitches(DatabaseConnection& connection,
                                                         CSmartDBRecordSet& records, const std::string& path);
