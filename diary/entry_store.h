#pragma once

// The one way an entry is written to the diary, read back and deleted. Values
// are bound to a compiled statement where the engine can bind them
// (SqliteApi::CanBind), and written into the statement as literals otherwise;
// both take their columns from kEntryColumns (entry.h).

#include "entry.h"
#include "prepared_statement.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class DatabaseConnection;

// How the write of one entry went.
enum class EntryWrite {
    kWritten,
    // A text holds a NUL: the engine ends a statement's text there, so such a
    // value is never passed, bound or not.
    kNotPassable,
    // The engine refused the statement (a lock held too long, a read-only or
    // damaged file, a full disk).
    kRefused,
    // An update found no entry of its id: deleted meanwhile.
    kGone,
};

// Each on a connection just opened on the diary.
EntryWrite StoreEntry(DatabaseConnection& connection, const Entry& entry);
EntryWrite UpdateEntry(DatabaseConnection& connection, std::int64_t id, const Entry& entry);
bool DeleteEntry(DatabaseConnection& connection, std::int64_t id);

// An entry as the form shows it: the names of its medicine and location
// (empty when not known), its numbers and dose in their shortest exact form
// ("122.8", "120"; the dose empty when not known).
struct ListedEntry {
    std::string timestamp;
    std::string medicine;
    std::string location;
    std::string smbg;
    std::string calories;
    std::string carbs;
    std::string a1c;
    std::string notes;
    std::int64_t id = 0;
    std::string dose;
    // Names no medicine at all: a reading without an injection. An entry whose
    // medicine row is gone names one, only its name is not known.
    bool withoutMedicine = false;
};

// The entry of this id (RecallEntryStatement, for the diary's version) on an
// open connection; nothing when there is none or the file cannot be read.
std::optional<ListedEntry> ReadEntry(DatabaseConnection& connection, std::int64_t id);

// The insert and the update with every value written out as a literal;
// nothing when a value cannot be passed.
std::optional<std::string> EntryInsertStatement(const Entry& entry);
std::optional<std::string> EntryUpdateStatement(std::int64_t id, const Entry& entry);
// One entry's values as a row of a literal insert: "(ts, medid, ..., notes)".
std::optional<std::string> EntryRowLiteral(const Entry& entry);
// The insert of several rows from EntryRowLiteral at once.
std::string InsertEntriesStatement(const std::vector<std::string>& rowLiterals);
// The insert of one entry with a parameter for each column.
std::string InsertEntryStatement();

// Stores many entries in a row, as an import does: through one insert compiled
// once where the engine can bind values, else as literals, kRowsPerStatement
// entries to a statement.
class EntryInserter {
  public:
    static constexpr std::size_t kRowsPerStatement = 200;

    explicit EntryInserter(DatabaseConnection& target) : connection(target) {}

    // Compiles the insert, on a connection already open; without binding
    // nothing is compiled and rows are gathered as literals.
    void Prepare();
    // False when the engine refused the entry or the statement it completed,
    // or a value cannot be passed.
    bool Add(const Entry& entry);
    // Writes the rows gathered so far.
    bool Flush();
    // Forgets the rows gathered so far.
    void Discard() { pending.clear(); }
    // Before the connection closes: the engine will not close it while a statement is compiled.
    void Release() { insert.Release(); }

  private:
    DatabaseConnection& connection;
    PreparedStatement insert;
    std::vector<std::string> pending;
};
