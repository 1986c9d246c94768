#pragma once

// The statements of export and import, and the one read that steps through a
// result row by row instead of holding it: an export of a million entries
// must not need the memory of a million entries.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DatabaseConnection;

// One value as stored: its storage class (StorageClass of record_set.h) and
// its text. Integers come as the engine's decimal text, so 64-bit values stay
// whole; reals as their shortest exact decimal (StoredRealText); texts as
// stored; null as kNull with no text.
struct StoredValue {
    int storageClass = 5;
    std::string text;
};

// A real as its shortest decimal that reads back as the same double, never
// in exponent form: 6.5, 0.1, 100000000000000000. A whole value small enough
// for the engine to keep as an integer reads as that integer: 6, 0; any other
// whole real that an integer's digits would name keeps ".0".
std::string StoredRealText(double value);

// Every entry with time stamp from..to (either empty: open), in the export's
// columns: time stamp, medicine name, location name, smbg (plvl), calories
// (plvlprv), a1c (rlvl), carbs (rtime), notes. Names of rows that no longer
// exist come as null. Oldest first, entries of one moment in the order they
// were stored. from and to are dates (YYYY-MM-DD); to takes its whole day.
std::string ExportEntriesStatement(std::string_view from, std::string_view to);

// Every medicine or location row, id then name, in id order.
std::string NameRowsStatement(std::string_view table);

// The largest id of a table, or 0 when it is empty.
std::string LargestIdStatement(std::string_view table);

// An insert of several entries at once; each row holds, in order, the time
// stamp literal, medid, plvl, plvlprv, rtime, rlvl, locid and the notes literal,
// every one already an SQL literal.
std::string InsertEntriesStatement(const std::vector<std::string>& rowLiterals);
// One row of it: "(ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes)".
std::string EntryRowLiteral(std::string_view timestamp, std::string_view medid, std::string_view smbg,
                            std::string_view calories, std::string_view carbs, std::string_view a1c,
                            std::string_view locid, std::string_view notes);
// The same insert for one entry with its values bound, in the order above.
enum EntryParameter {
    kTsParameter = 1,
    kMedidParameter,
    kPlvlParameter,
    kPlvlprvParameter,
    kRtimeParameter,
    kRlvlParameter,
    kLocidParameter,
    kNotesParameter
};
std::string InsertEntryStatement();
std::string InsertNameWithIdStatement(std::string_view table, std::int64_t id, std::string_view name);

// Runs statement on the open connection and hands each row to onRow; onRow
// returns false to stop. False when the statement does not compile or the
// engine stops before the end (a stop asked for by onRow is not a failure).
bool StepRows(DatabaseConnection& connection, const std::string& statement,
              const std::function<bool(const std::vector<StoredValue>&)>& onRow);
