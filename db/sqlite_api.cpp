/*
 * Finds the SQLite library at run time and fills one shared table of function pointers through
 * which the engine is called. LoadSqlite opens the library, resolves the required functions, then
 * the optional ones, and only then publishes the finished table in sqliteApi; the verdict goes
 * into the connection's libraryLoaded. Each successful load holds one reference on the library,
 * which UnloadSqlite gives back, so loads and unloads must be paired. CanBind and CanCopyPages
 * tell whether the optional groups may be called.
 */
#include "sqlite_api.h"

#include "database_connection.h"

#include <cstring>
#include <dlfcn.h>
#include <string>

SqliteApi sqliteApi;

namespace {

void* OpenLibrary(const char* name) {
    if (std::strchr(name, '/') != nullptr) {
        return dlopen(name, RTLD_NOW | RTLD_LOCAL);
    }
    // Only the versioned file comes with the run-time package; the bare .so
    // exists only where the development files are installed.
    const std::string base = std::string("lib") + name + ".so";
    for (const std::string& file : {base + ".0", base}) {
        if (void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            return handle;
        }
    }
    return nullptr;
}

// Writes null into the slot when the symbol is absent, so an optional function can be tested later
// by its pointer alone.
template <typename Slot> bool Resolve(void* library, const char* symbol, Slot& slot) {
    slot = reinterpret_cast<Slot>(dlsym(library, symbol));
    return slot != nullptr;
}

} // namespace

bool LoadSqlite(DatabaseConnection& connection, const char* libraryName) {
    // Cleared first, so that both early returns below leave the connection marked as unusable.
    connection.libraryLoaded = false;
    void* library = OpenLibrary(libraryName);
    if (library == nullptr) {
        return false;
    }

    // Resolved into a copy: a refused library must not overwrite the table that
    // live connections are calling through.
    SqliteApi api;
    api.library = library;
    // &= does not short-circuit: every required symbol is looked up, and one missing keeps
    // complete false to the end.
    bool complete = true;
    complete &= Resolve(library, "sqlite3_open", api.open);
    complete &= Resolve(library, "sqlite3_exec", api.exec);
    complete &= Resolve(library, "sqlite3_close", api.close);
    complete &= Resolve(library, "sqlite3_column_count", api.column_count);
    complete &= Resolve(library, "sqlite3_prepare", api.prepare);
    complete &= Resolve(library, "sqlite3_finalize", api.finalize);
    complete &= Resolve(library, "sqlite3_column_name", api.column_name);
    complete &= Resolve(library, "sqlite3_column_type", api.column_type);
    complete &= Resolve(library, "sqlite3_step", api.step);
    complete &= Resolve(library, "sqlite3_column_int", api.column_int);
    complete &= Resolve(library, "sqlite3_column_text", api.column_text);
    complete &= Resolve(library, "sqlite3_column_blob", api.column_blob);
    complete &= Resolve(library, "sqlite3_column_double", api.column_double);

    if (!complete) {
        // Drops only the reference taken by this call; a library already in use through sqliteApi
        // keeps its own.
        dlclose(library);
        return false;
    }
    // Absent ones stay null; callers fall back to statements with literal values.
    Resolve(library, "sqlite3_bind_parameter_count", api.bind_parameter_count);
    Resolve(library, "sqlite3_bind_text", api.bind_text);
    Resolve(library, "sqlite3_bind_int64", api.bind_int64);
    Resolve(library, "sqlite3_bind_double", api.bind_double);
    Resolve(library, "sqlite3_bind_null", api.bind_null);
    Resolve(library, "sqlite3_reset", api.reset);
    Resolve(library, "sqlite3_clear_bindings", api.clear_bindings);
    Resolve(library, "sqlite3_column_int64", api.column_int64);
    Resolve(library, "sqlite3_backup_init", api.backup_init);
    Resolve(library, "sqlite3_backup_step", api.backup_step);
    Resolve(library, "sqlite3_backup_finish", api.backup_finish);
    sqliteApi = api;
    connection.libraryLoaded = true;
    return true;
}

// All seven or none: running a statement again also needs reset and clear_bindings, not just the
// bind calls.
bool SqliteApi::CanBind() const {
    return bind_parameter_count != nullptr && bind_text != nullptr && bind_int64 != nullptr &&
           bind_double != nullptr && bind_null != nullptr && reset != nullptr && clear_bindings != nullptr;
}

bool SqliteApi::CanCopyPages() const {
    return backup_init != nullptr && backup_step != nullptr && backup_finish != nullptr;
}

void UnloadSqlite() {
    if (sqliteApi.library != nullptr) {
        dlclose(sqliteApi.library);
    }
}
