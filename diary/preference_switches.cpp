/*
 * Reads the switches from the first row of prefs and builds the statement that changes one of
 * them. Reading turns missing values into 0 and notes separately whether the row was whole.
 */
#include "preference_switches.h"

#include "database_connection.h"
#include "record_set.h"
#include "stored_int.h"

const char* const kPreferencesStatement = "SELECT * FROM prefs limit 1";

namespace {
constexpr int kSwitchCount = 3;

int Switch(const CSmartDBRecordSet& records, int column) {
    const auto text = records.GetText(column);
    return text ? ReadStoredInt(*text) : 0;
}
} // namespace

// There is no WHERE, as the table is meant to hold one row. The column name goes in unquoted, so
// it must be one of the program's own.
std::string SwitchStatement(std::string_view column, int value) {
    return "UPDATE prefs set " + std::string(column) + "=" + std::to_string(value);
}

std::optional<PreferenceSwitches>
ReadPreferenceSwitches(DatabaseConnection& connection, CSmartDBRecordSet& records, const std::string& path) {
    if (!connection.Open(path)) {
        return std::nullopt;
    }
    records.Query(connection, kPreferencesStatement);
    PreferenceSwitches switches;
    switches.lastMed = Switch(records, 0);
    switches.nextLoc = Switch(records, 1);
    switches.warnTime = Switch(records, 2);
    // Tells switches stored as 0 from zeros that stand in for a missing row or column.
    switches.complete = !records.IsEnd() && records.columnCount >= kSwitchCount;
    records.Close();
    return switches;
}
