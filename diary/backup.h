#pragma once

// Backups of the diary: copies made page by page with the engine's backup API into a folder of their
// own, named after the diary's stem and the local time they were made
// (tresvn_diab.s3db -> tresvn_diab-2025-06-01_080000.s3db), checked before they
// count, thinned out by a daily/weekly/monthly rule, and put back in place of
// the diary on request. Every operation leaves the files as they were when it
// fails.

#include "file_check.h"
#include "stored_values.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class DatabaseConnection;

// What a file operation made (or where it moved a file), or why it failed, for the user.
struct FileOutcome {
    bool ok = false;
    std::string path;
    std::string error;
};

// "2025-06-01_080000": the local time as backups and moved-aside files carry it.
std::string BackupStamp(Moment moment);
// The diary's file name without its extension.
std::string BackupStem(const std::string& diaryPath);
// "backups" beside the diary.
std::string DefaultBackupFolder(const std::string& diaryPath);
std::string BackupFileName(const std::string& stem, Moment made);
// The moment a file name carries when it is one of stem's backups.
std::optional<Moment> BackupNameMoment(const std::string& fileName, const std::string& stem);

// Why the file cannot serve as a diary copy (PRAGMA quick_check finds damage,
// or it lacks one of the diary's tables), or nothing. The file is only read.
std::optional<std::string> BackupProblem(DatabaseConnection& connection, const std::string& path);

// Copies the diary into backupDir (made when missing) as it stands committed:
// another program's open transaction is not in the copy. The copy is written
// under a temporary name, checked with BackupProblem and only then given its
// name; a copy that fails the check is deleted. The connection is left closed.
FileOutcome MakeBackup(DatabaseConnection& connection, const std::string& diaryPath,
                       const std::string& backupDir, Moment now);

// False when backupDir holds a backup of stem made on today's local date.
bool BackupDueToday(const std::string& backupDir, const std::string& stem, Moment today);

// Which backups to keep, given the moments they were made; days, ISO weeks
// and months are those of local time.
//  - daily: the newest backup of each of the 7 most recent days that have one;
//  - weekly: of the backups made on days before the oldest daily one's day,
//    the newest of each of the 4 most recent ISO weeks that have one;
//  - monthly: of the backups made in ISO weeks before the oldest weekly one's
//    week, the newest of each of the 12 most recent months that have one.
// A tier that keeps nothing leaves the next one the same backups it had.
// The tiers never share a backup, so a long history keeps 7 + 4 + 12. The
// newest backup is always kept. Backups stamped later than now are all kept:
// they come from a clock that was ahead, and by it the copy just made would
// look the oldest. Returns the moments kept, newest first.
std::vector<Moment> BackupsToKeep(const std::vector<Moment>& made, Moment now);

struct Rotation {
    std::vector<std::string> removed;
    // Backups that should have gone but could not be removed; they do no harm.
    std::vector<std::string> failed;
};

// Removes stem's backups in backupDir that BackupsToKeep does not keep. Call it
// only after a new copy has passed its check, so that a damaged diary never
// costs a good backup.
Rotation RotateBackups(const std::string& backupDir, const std::string& stem, Moment now);

struct BackupInfo {
    std::string path;
    Moment made = 0;
    std::uintmax_t bytes = 0;
    // Nothing when the copy cannot be read.
    std::optional<std::int64_t> entries;
};

// stem's backups in backupDir, newest first; each is opened read-only to count
// its entries. An absent folder has none.
std::vector<BackupInfo> ListBackups(DatabaseConnection& connection, const std::string& backupDir,
                                    const std::string& stem);

// Renames path to "<path>.<word>-YYYY-MM-DD_HHMMSS" (a damaged diary:
// word "damaged"), byte for byte as it was, with the engine's journal files
// beside it, so that the engine still finds them together. Refuses to replace
// anything already at the new name. FileOutcome::path is the new name.
FileOutcome MoveAside(const std::string& path, const std::string& word, Moment now);

// Puts a copy of the backup in place of the diary: checks the backup, copies it
// beside the diary under a temporary name, moves the current diary aside with
// MoveAside(diaryPath, asideWord, now) when there is one, and renames the copy
// into place. The current diary is held locked meanwhile, so that no program
// writes to it half way; a diary in use is refused. On any failure nothing
// changes. FileOutcome::path is where the replaced diary went (empty when there
// was none).
FileOutcome RestoreBackup(DatabaseConnection& connection, const std::string& backupPath,
                          const std::string& diaryPath, Moment now,
                          const std::string& asideWord = "replaced");

// The start-up backup: nothing when today has one, or when the diary is not a
// usable diary (then the check says why); otherwise MakeBackup, and after a
// good copy RotateBackups.
struct DailyBackupResult {
    enum Outcome { kNotDue, kDiaryNotUsable, kMade, kFailed };
    Outcome outcome = kNotDue;
    DiaryFileCheck diary;
    FileOutcome backup;
    Rotation rotation;
};
DailyBackupResult DailyBackup(DatabaseConnection& connection, const std::string& diaryPath,
                              const std::string& backupDir, Moment now);
