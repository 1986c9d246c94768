#include "transfer_statements.h"

#include "database_connection.h"
#include "record_set.h"
#include "stored_values.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {
constexpr int kRow = 100;
constexpr int kDone = 101;
// Below 2^51 the engine keeps a whole real in a NUMERIC column as an integer.
constexpr double kWholeAsInteger = 2251799813685248.0;
} // namespace

std::string StoredRealText(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < kWholeAsInteger) {
        return std::to_string(static_cast<std::int64_t>(value));
    }
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    std::string shown(text, written.ptr);
    // A whole real the engine did not turn into an integer (-2^63) keeps a point,
    // or it would come back as the integer of those digits.
    std::int64_t whole = 0;
    const auto read = std::from_chars(shown.data(), shown.data() + shown.size(), whole);
    if (read.ec == std::errc() && read.ptr == shown.data() + shown.size()) {
        shown += ".0";
    }
    return shown;
}

std::string ExportEntriesStatement(std::string_view from, std::string_view to) {
    std::string statement = "SELECT entry.ts, medtype.name, medlocation.name, entry.plvl, entry.plvlprv, "
                            "entry.rlvl, entry.rtime, entry.notes FROM entry "
                            "LEFT JOIN medtype ON entry.medid=medtype.id "
                            "LEFT JOIN medlocation ON entry.locid=medlocation.id";
    std::string where;
    if (!from.empty()) {
        where += " WHERE entry.ts >= " + SqlTextLiteral(from);
    }
    if (!to.empty()) {
        // Every time of the last day sorts below its date followed by a character after the blank.
        where += (where.empty() ? " WHERE" : " AND") + std::string(" entry.ts < ") +
                 SqlTextLiteral(std::string(to) + "!");
    }
    return statement + where + " ORDER BY entry.ts, entry.id";
}

std::string NameRowsStatement(std::string_view table) {
    return "SELECT id, name FROM " + std::string(table) + " ORDER BY id";
}

std::string LargestIdStatement(std::string_view table) {
    return "SELECT coalesce(max(id), 0) FROM " + std::string(table);
}

std::string EntryRowLiteral(std::string_view timestamp, std::string_view medid, std::string_view smbg,
                            std::string_view calories, std::string_view carbs, std::string_view a1c,
                            std::string_view locid, std::string_view notes) {
    std::string row = "(";
    for (const std::string_view value : {timestamp, medid, smbg, calories, carbs, a1c, locid}) {
        row.append(value).append(", ");
    }
    row.append(notes).push_back(')');
    return row;
}

namespace {
constexpr const char* kInsertEntries =
    "INSERT INTO entry (ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes) VALUES ";
} // namespace

std::string InsertEntryStatement() {
    return std::string(kInsertEntries) + "(?, ?, ?, ?, ?, ?, ?, ?)";
}

std::string InsertEntriesStatement(const std::vector<std::string>& rowLiterals) {
    std::string statement = kInsertEntries;
    for (std::size_t i = 0; i < rowLiterals.size(); ++i) {
        if (i > 0) {
            statement += ", ";
        }
        statement += rowLiterals[i];
    }
    return statement;
}

std::string InsertNameWithIdStatement(std::string_view table, std::int64_t id, std::string_view name) {
    return "INSERT INTO " + std::string(table) + " (id, name) VALUES (" + std::to_string(id) + ", " +
           SqlTextLiteral(name) + ")";
}

bool StepRows(DatabaseConnection& connection, const std::string& statement,
              const std::function<bool(const std::vector<StoredValue>&)>& onRow) {
    if (!connection.isOpen) {
        return false;
    }
    sqlite3_stmt* compiled = nullptr;
    sqliteApi.prepare(connection.handle, statement.c_str(), static_cast<int>(statement.size()), &compiled,
                      nullptr);
    if (compiled == nullptr) {
        return false;
    }
    const int columns = sqliteApi.column_count(compiled);
    std::vector<StoredValue> row(static_cast<std::size_t>(columns));
    int code = 0;
    bool stopped = false;
    while (!stopped && (code = sqliteApi.step(compiled)) == kRow) {
        for (int i = 0; i < columns; ++i) {
            StoredValue& value = row[static_cast<std::size_t>(i)];
            value.storageClass = sqliteApi.column_type(compiled, i);
            if (value.storageClass == kNull) {
                value.text.clear();
            } else if (value.storageClass == kFloat) {
                value.text = StoredRealText(sqliteApi.column_double(compiled, i));
            } else {
                // Texts end at their first NUL: the save never stores one.
                const auto* text = reinterpret_cast<const char*>(sqliteApi.column_text(compiled, i));
                value.text.assign(text == nullptr ? "" : text);
            }
        }
        stopped = !onRow(row);
    }
    sqliteApi.finalize(compiled);
    return stopped || code == kDone;
}
