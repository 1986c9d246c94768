#pragma once

// The engine's result codes the program tells apart. The engine's functions
// return plain ints; IsResult names the code a return value is compared with.
enum class SqliteResult : int {
    kOk = 0,
    kError = 1,
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kIoError = 10,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADatabase = 26,
    kRow = 100,
    kDone = 101,
};

constexpr int ResultValue(SqliteResult result) {
    return static_cast<int>(result);
}

constexpr bool IsResult(int code, SqliteResult result) {
    return code == ResultValue(result);
}
