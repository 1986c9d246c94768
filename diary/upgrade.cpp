/*
 * Brings a diary of version 0 to this program's version by adding the dose and kind columns and
 * filling in the kinds of the default medicines. UpgradeDiaryFile looks at the version, checks
 * write access and has a backup made before it hands the reopened file to UpgradeDiary. That one
 * reads the version again and makes the changes in one transaction, the version number last. Other
 * versions are reported and left as they are.
 */
#include "upgrade.h"

#include "backup.h"
#include "database_connection.h"
#include "diary_file.h"
#include "embedded_sql.h"
#include "file_check.h"
#include "transaction.h"
#include "translate.h"

#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

// Of a version that is neither the first kind nor this program's: a newer
// program's (or one no Tresvane wrote), which this program does not change.
DiaryUpgrade OfVersion(int version) {
    // Callers deal with version 0 first; passed in here it would come back as kNewer.
    return version == kDiaryVersion ? DiaryUpgrade::kCurrent : DiaryUpgrade::kNewer;
}

// The default medicines' script run into a temporary table that shadows
// medtype, so that the names and kinds are those of resources/default_medicines.sql
// and no second list of them is kept here.
constexpr const char* kDefaultKindsTable =
    "CREATE TEMP TABLE medtype (id INTEGER PRIMARY KEY, name TEXT, kind TEXT)";
// The WHERE matters: without it the subquery would give NULL for a medicine the user added, wiping
// the 'other' that the new column gave it. Dropping the temporary medtype lets the plain name mean
// the diary's table again on this connection.
constexpr const char* kGiveDefaultKinds =
    "CREATE TEMP TABLE default_kinds AS SELECT name, kind FROM temp.medtype;"
    "DROP TABLE temp.medtype;"
    "UPDATE main.medtype SET kind = (SELECT default_kinds.kind FROM default_kinds "
    "WHERE default_kinds.name = main.medtype.name) "
    "WHERE name IN (SELECT name FROM default_kinds);"
    "DROP TABLE default_kinds";

// The folder must be writable as well, because SQLite makes its journal beside the file. absolute
// gives a bare file name a folder to test; its own parent path would be empty.
bool Writable(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    return ::access(path.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK) == 0;
}

} // namespace

DiaryUpgrade UpgradeDiary(DatabaseConnection& connection) {
    Transaction transaction(connection, Transaction::Mode::kImmediate);
    if (!transaction.Begun()) {
        return DiaryUpgrade::kRefused;
    }
    // Read inside the transaction, since another program may have upgraded the file after
    // UpgradeDiaryFile looked; adding the columns twice would fail.
    const std::optional<int> version = ReadDiaryVersion(connection);
    if (!version) {
        return DiaryUpgrade::kRefused;
    }
    if (*version != 0) {
        return OfVersion(*version);
    }
    // The order counts: medtype must get its column before the temporary table of that name
    // exists, as SQLite looks up plain names among temporary tables first. The chain stops at the
    // first failure, so Commit is reached only when every step succeeded.
    const bool upgraded = connection.Execute("ALTER TABLE entry ADD COLUMN dose NUMERIC") &&
                          connection.Execute("ALTER TABLE medtype ADD COLUMN kind TEXT DEFAULT 'other'") &&
                          connection.Execute(kDefaultKindsTable) &&
                          connection.Execute(kDefaultMedicinesSql) && connection.Execute(kGiveDefaultKinds) &&
                          connection.Execute("PRAGMA user_version = " + std::to_string(kDiaryVersion)) &&
                          transaction.Commit();
    return upgraded ? DiaryUpgrade::kUpgraded : DiaryUpgrade::kRefused;
}

DiaryUpgrade UpgradeDiaryFile(DatabaseConnection& connection, const std::string& path, Moment now) {
    if (!OpenExisting(connection, path, false)) {
        return DiaryUpgrade::kRefused;
    }
    const std::optional<int> version = ReadDiaryVersion(connection);
    connection.Close();
    if (!version) {
        return DiaryUpgrade::kRefused;
    }
    if (*version != 0) {
        return OfVersion(*version);
    }
    if (!Writable(path)) {
        return DiaryUpgrade::kReadOnly;
    }
    // Made before the first change, so there is a copy in the old form to go back to; without one
    // the upgrade does not start.
    const DailyBackupResult backup = DailyBackup(connection, path, DefaultBackupFolder(path), now);
    if (backup.outcome == DailyBackupResult::kDiaryNotUsable) {
        return DiaryUpgrade::kRefused;
    }
    if (backup.outcome == DailyBackupResult::kFailed) {
        return DiaryUpgrade::kNoBackup;
    }
    if (!OpenExisting(connection, path, false)) {
        return DiaryUpgrade::kRefused;
    }
    const DiaryUpgrade upgrade = UpgradeDiary(connection);
    connection.Close();
    return upgrade;
}

// kRefused and kReadOnly also give an empty text, so empty does not mean the upgrade went through;
// the caller has to word those itself.
std::string UpgradeRefusal(DiaryUpgrade upgrade) {
    switch (upgrade) {
    case DiaryUpgrade::kNewer:
        return Translate("DiaryFile",
                         "the diary was made by a newer version of Tresvane, and this version does "
                         "not change it, so that nothing in it is damaged");
    case DiaryUpgrade::kNoBackup:
        return Translate("DiaryFile",
                         "the diary could not be upgraded to hold insulin doses, because no backup "
                         "of it could be made first");
    default:
        return {};
    }
}
