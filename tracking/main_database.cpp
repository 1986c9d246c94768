/*
 * Builds the connection without the path, so no file opens yet.
 */
#include "main_database.h"

#include "file_check.h"

MainDiary::MainDiary(std::string diaryPath)
    : connection(kSqliteLibraryName, kActionBusyWaitMs), path(std::move(diaryPath)) {}
