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

// Looks at the file the main window opens. A file that is not a diary is named
// in a box; a damaged or foreign one can be replaced by its latest backup (the
// file itself moved aside), an empty one too, or made a new diary. False when the
// program is to end instead of showing the main window. Leaves the connection closed.
bool DiaryReadyAtStart(DatabaseConnection& connection, const std::string& diaryPath, Moment now);
