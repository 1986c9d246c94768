#include "diary_file.h"

#include "database_connection.h"
#include "embedded_sql.h"
#include "record_set.h"
#include "stored_int.h"
#include "stored_values.h"
#include "translate.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// The program reads medicines, locations and preferences by position, so their
// leading columns must come in order; entries are read by name. The columns a
// diary of this program's kind adds (user_version 1 and later) are found by
// name, wherever the upgrade put them.
struct TableRule {
    const char* table;
    std::vector<std::string> columns;
    bool byPosition;
    std::vector<std::string> addedColumns;
};

const std::vector<TableRule>& Rules() {
    static const std::vector<TableRule> rules = {
        {"entry",
         {"id", "ts", "medid", "plvl", "plvlprv", "rtime", "rlvl", "locid", "notes"},
         false,
         {"dose"}},
        {"medtype", {"id", "name"}, true, {"kind"}},
        {"medlocation", {"id", "name"}, true, {}},
        {"prefs", {"lastmed", "nextloc", "warntime"}, true, {}},
    };
    return rules;
}

// The engine matches table and column names regardless of case, and so does the check.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Join(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ", ") + item;
    }
    return text.empty() ? "(none)" : text;
}

// One column of every row, lower-cased; nothing when the engine refuses the query.
std::optional<std::vector<std::string>> ColumnValues(DatabaseConnection& connection, const std::string& sql,
                                                     int column) {
    CSmartDBRecordSet records;
    if (records.Query(connection, sql) != CSmartDBRecordSet::kQueryOk) {
        return std::nullopt;
    }
    std::vector<std::string> values;
    for (; !records.IsEnd(); records.MoveNext()) {
        values.push_back(Lower(std::string(records.GetText(column).value_or(""))));
    }
    records.Close();
    return values;
}

bool Contains(const std::vector<std::string>& items, const std::string& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

std::vector<std::string> MissingColumns(const std::vector<std::string>& wanted,
                                        const std::vector<std::string>& present) {
    std::vector<std::string> missing;
    for (const std::string& column : wanted) {
        if (!Contains(present, column)) {
            missing.push_back(column);
        }
    }
    return missing;
}

std::string LacksColumns(const std::string& table, const std::vector<std::string>& columns) {
    //: %1 is a table's name, %2 a list of columns, as the file names them.
    return FormatText(Translate("DiaryFile", "table %1 lacks the column(s) %2"), {table, Join(columns)});
}

std::optional<std::string> ColumnProblem(const TableRule& rule, const std::vector<std::string>& present,
                                         bool withAdded) {
    const std::string table = rule.table;
    const std::vector<std::string> added =
        withAdded ? MissingColumns(rule.addedColumns, present) : std::vector<std::string>();
    if (rule.byPosition) {
        const std::size_t count = std::min(rule.columns.size(), present.size());
        const std::vector<std::string> leading(present.begin(),
                                               present.begin() + static_cast<std::ptrdiff_t>(count));
        if (leading != rule.columns) {
            //: %1 is a table's name, %2 and %3 lists of its columns, as the file names them.
            return FormatText(
                Translate("DiaryFile", "table %1 must start with the columns %2 (it starts with %3)"),
                {table, Join(rule.columns), Join(leading)});
        }
        if (added.empty()) {
            return std::nullopt;
        }
        return LacksColumns(table, added);
    }
    std::vector<std::string> missing = MissingColumns(rule.columns, present);
    missing.insert(missing.end(), added.begin(), added.end());
    if (missing.empty()) {
        return std::nullopt;
    }
    return LacksColumns(table, missing);
}

std::optional<std::string> PrefsRowProblem(DatabaseConnection& connection) {
    const auto count = ColumnValues(connection, "SELECT count(*) FROM prefs", 0);
    if (!count || count->size() != 1) {
        //: prefs is the table's name: it stays as it is.
        return Translate("DiaryFile", "the rows of table prefs cannot be read");
    }
    if (count->front() == "1") {
        return std::nullopt;
    }
    //: prefs is the table's name: it stays as it is; %1 is a number of rows.
    return FormatText(Translate("DiaryFile", "table prefs holds %1 rows; the diary needs exactly one"),
                      {count->front()});
}

// Creating the file exclusively refuses anything already at the path, even a
// dangling link, and makes sure the file removed after a failure is our own.
NewDiaryOutcome CreateNewFile(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        const int error = errno;
        return {error == EEXIST ? NewDiaryFailure::kExists : NewDiaryFailure::kCannotCreate, error};
    }
    ::close(descriptor);
    return {};
}

NewDiaryFailure FillDiary(DatabaseConnection& connection, const std::string& path, bool withDefaults) {
    if (!connection.Open(EnginePath(path))) {
        return NewDiaryFailure::kCannotOpen;
    }
    if (!connection.Execute(kSchemaSql)) {
        return NewDiaryFailure::kTablesRefused;
    }
    if (!withDefaults) {
        return NewDiaryFailure::kNone;
    }
    // Without a medicine the first entry cannot be added.
    if (!connection.Execute(kDefaultMedicinesSql)) {
        return NewDiaryFailure::kMedicinesRefused;
    }
    if (!connection.Execute(kDefaultLocationsSql)) {
        return NewDiaryFailure::kLocationsRefused;
    }
    return NewDiaryFailure::kNone;
}
} // namespace

std::string EnginePath(const std::string& path) {
    return path.starts_with('/') ? path : "./" + path;
}

NewDiaryOutcome MakeNewDiary(DatabaseConnection& connection, const std::string& path, bool withDefaults) {
    const NewDiaryOutcome created = CreateNewFile(path);
    if (created.failure != NewDiaryFailure::kNone) {
        return created;
    }
    const NewDiaryFailure failure = FillDiary(connection, path, withDefaults);
    // Closed first so that the engine rolls back and drops its journal.
    connection.Close();
    if (failure != NewDiaryFailure::kNone) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    return {failure, 0};
}

std::optional<int> ReadDiaryVersion(DatabaseConnection& connection) {
    const auto version = ColumnValues(connection, "PRAGMA user_version", 0);
    if (!version || version->size() != 1) {
        return std::nullopt;
    }
    return ReadStoredInt(version->front());
}

std::vector<std::string> DiaryProblems(DatabaseConnection& connection) {
    // Reading the table list is the first real read: it fails on anything that
    // is not an SQLite database, and nothing further can be learned then.
    const auto tables = ColumnValues(connection, "SELECT name FROM sqlite_master WHERE type = 'table'", 0);
    if (!tables) {
        return {Translate("DiaryFile", "it is not a readable SQLite database")};
    }
    std::vector<std::string> problems;
    // A diary of the first kind lacks the columns added later; the upgrade adds them.
    const std::optional<int> version = ReadDiaryVersion(connection);
    const bool withAdded = version.value_or(0) != 0;
    for (const TableRule& rule : Rules()) {
        if (!Contains(*tables, rule.table)) {
            //: %1 is a table's name: it stays as it is.
            problems.push_back(FormatText(Translate("DiaryFile", "table %1 is missing"), {rule.table}));
            continue;
        }
        const auto columns =
            ColumnValues(connection, "PRAGMA table_info(" + SqlTextLiteral(rule.table) + ")", 1);
        if (!columns) {
            //: %1 is a table's name: it stays as it is.
            problems.push_back(
                FormatText(Translate("DiaryFile", "the columns of table %1 cannot be read"), {rule.table}));
        } else if (auto problem = ColumnProblem(rule, *columns, withAdded)) {
            problems.push_back(*problem);
        }
    }
    if (Contains(*tables, "prefs")) {
        if (auto problem = PrefsRowProblem(connection)) {
            problems.push_back(*problem);
        }
    }
    return problems;
}
