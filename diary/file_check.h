#pragma once

// What kind of file stands where the diary should be, found without reading
// every page: the header, then the table list, which the engine reads from the
// first pages only. The deep check (every page) is PRAGMA quick_check, which
// the backups run on their copies.

#include "result_code.h"

#include <string>
#include <vector>

class DatabaseConnection;

enum class DiaryFileKind {
    kOk,
    kMissing,
    // What the engine leaves when the program starts in a folder without a diary.
    kEmptyFile,
    kNotAFile,
    // The system refuses to read it (permissions); it may be a good diary.
    kUnreadable,
    // No SQLite header: some other file.
    kNotDatabase,
    // An SQLite header, but the engine cannot read the table list (a cut or overwritten file).
    kDamaged,
    kLacksTables,
    // Another program held the file locked for longer than the engine waits.
    kBusy,
};

struct DiaryFileCheck {
    DiaryFileKind kind = DiaryFileKind::kOk;
    // For kLacksTables, in the order of the schema.
    std::vector<std::string> missingTables;
    // For kUnreadable the system's reason; for kNotAFile what it is instead.
    std::string reason;
};

// The tables every diary has, as resources/schema.sql makes them.
const std::vector<std::string>& DiaryTables();

// Looks at the file at path; the connection is left closed. A missing path is
// never created.
DiaryFileCheck CheckDiaryFile(DatabaseConnection& connection, const std::string& path);
// The same, but a file found kOk is left open on the connection, read-only and
// with the busy wait, for a further look at it without opening it again and
// reading its table list a second time; any other kind leaves it closed.
DiaryFileCheck OpenCheckedDiaryFile(DatabaseConnection& connection, const std::string& path);

// One sentence for the user, naming the file as given, e.g.
// "tresvn_diab.s3db is not a Tresvane diary: it lacks the tables medtype, prefs".
std::string DiaryFileMessage(const std::string& name, const DiaryFileCheck& check);

// The same as a clause about the file ("it lacks the table prefs"), for
// sentences that name it otherwise.
std::string DiaryFileReason(const DiaryFileCheck& check);

// --- Shared with the backups ---

// How long a statement waits for another program's lock before giving up.
inline constexpr int kBusyWaitMs = 2000;
// How long an action of a window waits for another program's lock (another
// copy of the program saving, say) before it is refused.
inline constexpr int kActionBusyWaitMs = 3000;

// The rows of one statement as texts (null as empty), and the engine's result
// code: 0 when every row came.
struct EngineAnswer {
    int code = ResultValue(SqliteResult::kOk);
    std::vector<std::vector<std::string>> rows;
};
EngineAnswer AskEngine(DatabaseConnection& connection, const std::string& statement);

// Opens an existing file and lets its statements wait for other programs'
// locks; with readOnly the connection refuses every change (VACUUM INTO too).
// False when the engine cannot open it.
bool OpenExisting(DatabaseConnection& connection, const std::string& path, bool readOnly);

// The tables of DiaryTables() the open file lacks, or the code of the read that failed.
struct TableCheck {
    int code = ResultValue(SqliteResult::kOk);
    std::vector<std::string> missing;
};
TableCheck MissingTables(DatabaseConnection& connection);
