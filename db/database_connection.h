#pragma once

#include "sqlite_api.h"

#include <string>
#include <string_view>

// One engine connection to the diary file. Every operation reopens the file
// (Open closes what the previous operation left open) and leaves it open.
class DatabaseConnection {
  public:
    explicit DatabaseConnection(const char* libraryName = kSqliteLibraryName);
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
};

// What the windows show when the engine rejects a statement.
std::string ExecutionFailureText(std::string_view statement);
