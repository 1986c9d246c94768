#pragma once

// Upgrading a diary of the first kind (PRAGMA user_version 0: no entry.dose,
// no medtype.kind) to this program's kind, only once today's backup holds the
// diary as it was, and in one transaction, so that a stop half way leaves the
// old kind whole.

#include "stored_values.h"

#include <string>

class DatabaseConnection;

enum class DiaryUpgrade {
    kCurrent,  // already of this program's kind: nothing done
    kUpgraded, // upgraded now
    kNewer,    // made by a newer program: left alone, and not to be written
    kReadOnly, // the file or its folder cannot be written: left alone
    kNoBackup, // today's backup could not be made: left alone
    kRefused,  // the engine refused (a lock held too long, a full disk, not a diary): rolled back
};

// The upgrade itself on an open connection, without a backup: the two columns
// added at the end of their tables (no row rewritten), the eight generic
// insulins of the default medicines given their kinds where a row has exactly
// that name, and the new user_version, all in one transaction. The version is
// read again under the write lock, so two programs upgrading at once do it once.
DiaryUpgrade UpgradeDiary(DatabaseConnection& connection);

// Opens the diary at path and, for a diary of the first kind that can be
// written, makes sure today's backup exists (DailyBackup) before UpgradeDiary.
// Leaves the connection closed.
DiaryUpgrade UpgradeDiaryFile(DatabaseConnection& connection, const std::string& path, Moment now);

// Why a diary in this state is not to be written, as a clause ("the diary could
// not be upgraded ..."); empty when it may be written or when the engine's own
// refusal says enough (read-only, refused).
std::string UpgradeRefusal(DiaryUpgrade upgrade);
