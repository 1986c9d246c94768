#pragma once

// What start-up does with the diary file around the banner: today's backup,
// made while the banner shows, and a file that is not a diary named before the
// main window would show it as an empty one.

#include "database_connection.h"
#include "stored_values.h"

#include <QString>

#include <string>

// Today's backup of the diary into backups/ beside it, unless one was made
// today or the file is not a usable diary. Returns what to tell the user when
// the backup failed, empty otherwise; a failure never stops the program.
QString BackUpAtStart(DatabaseConnection& connection, const std::string& diaryPath, Moment now);

// What start-up tells of the diary's kind once the main window shows, and why
// the main window is not to save into it.
struct DiaryKindAtStart {
    QString notice;          // empty: nothing to tell
    std::string saveRefusal; // empty: saves go ahead
};

// A diary of the first kind is upgraded, after today's backup (UpgradeDiaryFile).
// One that cannot be written is left as it is, and the main window's saves are
// refused by the engine as for any read-only diary; one that could not be
// backed up, or a newer program's, is left as it is with saveRefusal said.
// Leaves the connection closed.
DiaryKindAtStart UpgradeAtStart(DatabaseConnection& connection, const std::string& diaryPath, Moment now);

// Looks at the file the main window opens. A file that is not a diary is named
// in a box; a damaged or foreign one can be replaced by its latest backup (the
// file itself moved aside), an empty one too, or made a new diary. False when the
// program is to end instead of showing the main window. Leaves the connection closed.
bool DiaryReadyAtStart(DatabaseConnection& connection, const std::string& diaryPath, Moment now);
