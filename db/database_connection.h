#pragma once

#include "sqlite_api.h"

#include <string>
#include <string_view>

// One engine connection to the diary file. Every operation reopens the file
// (Open closes what the previous operation left open) and leaves it open.
class DatabaseConnection {
  public:
    // waitMs: how long each statement waits for another program's lock
    // before the engine refuses it; 0 refuses at once.
    explicit DatabaseConnection(const char* libraryName = kSqliteLibraryName, int waitMs = 0);
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection&) = delete;
    DatabaseConnection& operator=(const DatabaseConnection&) = delete;

    bool Open(const std::string& path);
    void Close();
    // Runs a statement that returns no rows; only right after a successful Open.
    bool Execute(const std::string& statement);

    sqlite3* handle = nullptr;
    bool libraryLoaded = false;
    bool isOpen = false;
    // Set on the engine right after every Open, so that no reopening loses it.
    int busyWaitMs = 0;
};

// What the windows show when the engine rejects a statement.
std::string ExecutionFailureText(std::string_view statement);
