#pragma once

// Binding to the SQLite 3 engine, loaded at run time rather than linked, so the
// diary starts (and says what is wrong) on a machine without the engine.

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_backup;

class DatabaseConnection;

// The engine functions the program uses. The first 13, in the order they are
// resolved, are required; the binding of values to a prepared statement is
// optional, as older or cut-down builds may lack it: CanBind says whether a
// statement can be prepared once and run again with new values.
struct SqliteApi {
    void* library = nullptr;

    int (*open)(const char* filename, sqlite3** db) = nullptr;
    int (*exec)(sqlite3* db, const char* sql, int (*callback)(void*, int, char**, char**), void* arg,
                char** errmsg) = nullptr;
    int (*close)(sqlite3* db) = nullptr;
    int (*column_count)(sqlite3_stmt* stmt) = nullptr;
    int (*prepare)(sqlite3* db, const char* sql, int bytes, sqlite3_stmt** stmt, const char** tail) = nullptr;
    int (*finalize)(sqlite3_stmt* stmt) = nullptr;
    const char* (*column_name)(sqlite3_stmt* stmt, int column) = nullptr;
    int (*column_type)(sqlite3_stmt* stmt, int column) = nullptr;
    int (*step)(sqlite3_stmt* stmt) = nullptr;
    int (*column_int)(sqlite3_stmt* stmt, int column) = nullptr;
    const unsigned char* (*column_text)(sqlite3_stmt* stmt, int column) = nullptr;
    const void* (*column_blob)(sqlite3_stmt* stmt, int column) = nullptr;
    double (*column_double)(sqlite3_stmt* stmt, int column) = nullptr;

    // Optional. Parameters are numbered from 1; texts are bound without a copy
    // (the engine's SQLITE_STATIC), so they must outlive the step.
    int (*bind_parameter_count)(sqlite3_stmt* stmt) = nullptr;
    int (*bind_text)(sqlite3_stmt* stmt, int parameter, const char* text, int bytes,
                     void (*destructor)(void*)) = nullptr;
    int (*bind_int64)(sqlite3_stmt* stmt, int parameter, long long value) = nullptr;
    int (*bind_double)(sqlite3_stmt* stmt, int parameter, double value) = nullptr;
    int (*bind_null)(sqlite3_stmt* stmt, int parameter) = nullptr;
    int (*reset)(sqlite3_stmt* stmt) = nullptr;
    int (*clear_bindings)(sqlite3_stmt* stmt) = nullptr;

    // Optional: an integer read whole, without the engine writing it out as text.
    long long (*column_int64)(sqlite3_stmt* stmt, int column) = nullptr;

    // Optional: the engine's copy of a whole database page by page.
    sqlite3_backup* (*backup_init)(sqlite3* destination, const char* destinationName, sqlite3* source,
                                   const char* sourceName) = nullptr;
    int (*backup_step)(sqlite3_backup* backup, int pages) = nullptr;
    int (*backup_finish)(sqlite3_backup* backup) = nullptr;

    bool CanBind() const;
    bool CanCopyPages() const;
};

// Shared by every connection; whether it may be used is each connection's own verdict.
extern SqliteApi sqliteApi;

inline constexpr const char* kSqliteLibraryName = "sqlite3";

// Loads the engine for one connection and records the verdict in its
// libraryLoaded. A bare name such as "sqlite3" is looked up as libsqlite3.so.0,
// then libsqlite3.so; a name containing '/' is used as a path.
bool LoadSqlite(DatabaseConnection& connection, const char* libraryName = kSqliteLibraryName);

// Releases one successful load.
void UnloadSqlite();
