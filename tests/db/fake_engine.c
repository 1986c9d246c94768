/* Stands in for an engine build that lacks one function: every entry point
 * the diary uses except sqlite3_column_double. It must not link the real
 * engine, or the missing function would be found through it. */
#include <stddef.h>

typedef struct fake_db fake_db;
typedef struct fake_stmt fake_stmt;

int sqlite3_open(const char* name, fake_db** db) {
    (void)name;
    *db = NULL;
    return 1;
}
int sqlite3_exec(fake_db* db, const char* sql, void* cb, void* arg, char** err) {
    (void)db;
    (void)sql;
    (void)cb;
    (void)arg;
    (void)err;
    return 1;
}
int sqlite3_close(fake_db* db) {
    (void)db;
    return 0;
}
int sqlite3_column_count(fake_stmt* s) {
    (void)s;
    return 0;
}
int sqlite3_prepare(fake_db* db, const char* sql, int n, fake_stmt** s, const char** tail) {
    (void)db;
    (void)sql;
    (void)n;
    (void)tail;
    *s = NULL;
    return 1;
}
int sqlite3_finalize(fake_stmt* s) {
    (void)s;
    return 0;
}
const char* sqlite3_column_name(fake_stmt* s, int i) {
    (void)s;
    (void)i;
    return NULL;
}
int sqlite3_column_type(fake_stmt* s, int i) {
    (void)s;
    (void)i;
    return 5;
}
int sqlite3_step(fake_stmt* s) {
    (void)s;
    return 1;
}
int sqlite3_column_int(fake_stmt* s, int i) {
    (void)s;
    (void)i;
    return 0;
}
const unsigned char* sqlite3_column_text(fake_stmt* s, int i) {
    (void)s;
    (void)i;
    return NULL;
}
const void* sqlite3_column_blob(fake_stmt* s, int i) {
    (void)s;
    (void)i;
    return NULL;
}
