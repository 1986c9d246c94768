/* An engine build that lacks sqlite3_column_double but otherwise acts like a
 * diary whose tables are empty, and opens fine. Because opening succeeds, only the check
 * for a complete set of entry points can keep the diary window from showing.
 * It must not link the real engine, or the missing function would be found
 * through it. */
#include <stddef.h>
#include <string.h>

typedef struct partial_db partial_db;
typedef struct partial_stmt partial_stmt;

/* Handles only have to be distinct from NULL; nothing is ever read through them. */
static char db_token;
static char stmt_token;

enum { kOk = 0, kDone = 101, kNull = 5 };

int sqlite3_open(const char* name, partial_db** db) {
    (void)name;
    *db = (partial_db*)&db_token;
    return kOk;
}
typedef int (*row_callback)(void*, int, char**, char**);

/* The start-up check asks for the diary's tables: name all four, so that the
 * window opens as on a real diary. Every other statement answers nothing. */
int sqlite3_exec(partial_db* db, const char* sql, row_callback cb, void* arg, char** err) {
    static char* const tables[] = {"entry", "medtype", "medlocation", "prefs"};
    (void)db;
    if (err != NULL) {
        *err = NULL;
    }
    if (cb != NULL && strstr(sql, "sqlite_master") != NULL) {
        for (size_t i = 0; i < sizeof tables / sizeof tables[0]; ++i) {
            char* value = tables[i];
            cb(arg, 1, &value, NULL);
        }
    }
    return kOk;
}
int sqlite3_close(partial_db* db) {
    (void)db;
    return kOk;
}
int sqlite3_prepare(partial_db* db, const char* sql, int n, partial_stmt** s, const char** tail) {
    (void)db;
    (void)sql;
    (void)n;
    (void)tail;
    *s = (partial_stmt*)&stmt_token;
    return kOk;
}
int sqlite3_finalize(partial_stmt* s) {
    (void)s;
    return kOk;
}
/* One column named "x" and no rows: every query reads as an empty result. */
int sqlite3_column_count(partial_stmt* s) {
    (void)s;
    return 1;
}
const char* sqlite3_column_name(partial_stmt* s, int i) {
    (void)s;
    (void)i;
    return "x";
}
int sqlite3_column_type(partial_stmt* s, int i) {
    (void)s;
    (void)i;
    return kNull;
}
int sqlite3_step(partial_stmt* s) {
    (void)s;
    return kDone;
}
int sqlite3_column_int(partial_stmt* s, int i) {
    (void)s;
    (void)i;
    return 0;
}
const unsigned char* sqlite3_column_text(partial_stmt* s, int i) {
    (void)s;
    (void)i;
    return NULL;
}
const void* sqlite3_column_blob(partial_stmt* s, int i) {
    (void)s;
    (void)i;
    return NULL;
}
#ifdef PARTIAL_ENGINE_COMPLETE
/* The control build: with this one too the set is complete, and the diary
 * must open on it, which shows that the build without it is refused for the
 * missing function alone. */
double sqlite3_column_double(partial_stmt* s, int i) {
    (void)s;
    (void)i;
    return 0.0;
}
#endif
