#include "database_connection.h"

#include "translate.h"

#include <string>

DatabaseConnection::DatabaseConnection(const char* libraryName, int waitMs) : busyWaitMs(waitMs) {
    LoadSqlite(*this, libraryName);
}

DatabaseConnection::~DatabaseConnection() {
    // The engine must still be mapped while the connection is closed.
    Close();
    if (libraryLoaded) {
        UnloadSqlite();
        libraryLoaded = false;
    }
    isOpen = false;
}

bool DatabaseConnection::Open(const std::string& path) {
    Close();
    if (!libraryLoaded) {
        return false;
    }
    sqlite3* opened = nullptr;
    if (sqliteApi.open(path.c_str(), &opened) != 0) {
        // The engine hands out a handle even when it cannot open the file.
        sqliteApi.close(opened);
        return false;
    }
    handle = opened;
    isOpen = true;
    if (busyWaitMs > 0) {
        // The pragma touches no page, so it cannot meet a lock; a file it
        // fails on fails the statement that follows as well.
        Execute("PRAGMA busy_timeout = " + std::to_string(busyWaitMs));
    }
    return true;
}

void DatabaseConnection::Close() {
    if (isOpen) {
        sqliteApi.close(handle);
        handle = nullptr;
        isOpen = false;
    }
}

bool DatabaseConnection::Execute(const std::string& statement) {
    if (!isOpen) {
        return false;
    }
    return sqliteApi.exec(handle, statement.c_str(), nullptr, nullptr, nullptr) == 0;
}

std::string ExecutionFailureText(std::string_view statement) {
    //: Followed on the next line by the SQL statement, which stays as it is.
    std::string text = Translate("Database", "Error while Query Execution...\n");
    text += statement;
    return text;
}
