#pragma once

#include "database_connection.h"
#include "record_set.h"

#include <string>

// The diary the program works on when none is named: in the current folder.
inline constexpr const char* kDiaryFileName = "tresvn_diab.s3db";

// The main window's diary: the file, and the connection and record set every
// one of its operations goes through. Whoever starts the main window (the
// application, a test) makes it, checks the file with it if need be, and
// hands it to the window, so nothing depends on the order of globals.
class MainDiary {
  public:
    // The connection loads the engine here, with the actions' busy wait.
    explicit MainDiary(std::string diaryPath = kDiaryFileName);
    MainDiary(const MainDiary&) = delete;
    MainDiary& operator=(const MainDiary&) = delete;

    // Opens the file again, closing what the last operation left open.
    bool Open() { return connection.Open(path); }
    DatabaseConnection& Connection() { return connection; }
    CSmartDBRecordSet& Records() { return records; }
    const std::string& Path() const { return path; }
    // The file the following operations open.
    void SetPath(std::string newPath) { path = std::move(newPath); }
    // Why entries are not to be saved into the file (a diary start-up could not
    // upgrade, or a newer program's), as the user is told; empty when they may be.
    void RefuseSaves(std::string why) { saveRefusal = std::move(why); }
    const std::string& SaveRefusal() const { return saveRefusal; }

  private:
    // Destroyed in reverse: the record set before the connection, which gives
    // the engine back last.
    DatabaseConnection connection;
    CSmartDBRecordSet records;
    std::string path;
    std::string saveRefusal;
};
