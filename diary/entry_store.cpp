/*
 * Writes, reads back and deletes entries, with bound parameters where the engine allows and
 * literals otherwise. Both ways walk kEntryColumns, which keeps column names, values and parameter
 * numbers in one order. StoreEntry and UpdateEntry turn away texts holding a NUL, then go through
 * RunBound or RunLiteral. EntryInserter reuses one compiled insert or gathers literal rows in
 * pending; in the second case the last rows reach the diary only through a closing Flush.
 */
#include "entry_store.h"

#include "database_connection.h"
#include "entry_statements.h"
#include "record_set.h"
#include "stored_values.h"

namespace {

bool Passable(const std::string& text) {
    return text.find('\0') == std::string::npos;
}

// The time stamp and the notes are the entry's only text members. The numbers carry literals of
// their own, which are not looked at here.
bool Passable(const Entry& entry) {
    return Passable(entry.timestamp) && (!entry.notes || Passable(*entry.notes));
}

// One value as a literal; nothing for a text the engine would cut at a NUL.
std::optional<std::string> LiteralOf(const std::string& text) {
    if (!Passable(text)) {
        return std::nullopt;
    }
    return SqlTextLiteral(text);
}
// Two kinds of nothing meet here: an absent text gives the literal NULL, which can be stored,
// while an empty result means the text cannot be passed.
std::optional<std::string> LiteralOf(const std::optional<std::string>& text) {
    return text ? LiteralOf(*text) : std::string("NULL");
}
std::optional<std::string> LiteralOf(const std::optional<std::int64_t>& id) {
    return id ? std::to_string(*id) : std::string("NULL");
}
std::optional<std::string> LiteralOf(const EntryValue& number) {
    return number.Literal();
}

// The type of the member pointer picks the LiteralOf overload, as it picks the Bind overload in
// BindEntry. A new type in EntryField therefore needs one of each.
std::optional<std::string> ColumnLiteral(const Entry& entry, const EntryColumn& column) {
    return std::visit([&](auto member) { return LiteralOf(entry.*member); }, column.field);
}

// Texts are bound as they are: they must outlive the statement's Run.
void Bind(PreparedStatement& statement, int parameter, const std::string& text) {
    statement.BindText(parameter, text);
}
void Bind(PreparedStatement& statement, int parameter, const std::optional<std::string>& text) {
    if (text) {
        statement.BindText(parameter, *text);
    } else {
        statement.BindNull(parameter);
    }
}
void Bind(PreparedStatement& statement, int parameter, const std::optional<std::int64_t>& id) {
    if (id) {
        statement.BindInteger(parameter, *id);
    } else {
        statement.BindNull(parameter);
    }
}
// An integer when the literal names one that fits in 64 bits, else the nearest
// double: what the engine makes of the literal.
void Bind(PreparedStatement& statement, int parameter, const EntryValue& number) {
    switch (number.kind()) {
    case EntryValue::Kind::kNull:
        statement.BindNull(parameter);
        break;
    case EntryValue::Kind::kInteger:
        statement.BindInteger(parameter, number.Integer());
        break;
    case EntryValue::Kind::kReal:
        statement.BindReal(parameter, number.Real());
        break;
    }
}

// Every column's value to parameters 1 and on.
void BindEntry(PreparedStatement& statement, const Entry& entry) {
    int parameter = 1;
    for (const EntryColumn& column : kEntryColumns) {
        // entry.*member refers into the caller's entry, not to a copy, so a bound text lives as
        // long as that entry. Nulls are bound too, so a reused statement keeps no value of the
        // entry before.
        std::visit([&](auto member) { Bind(statement, parameter, entry.*member); }, column.field);
        ++parameter;
    }
}

constexpr const char* kInsertInto = "INSERT INTO entry (";

// "INSERT INTO entry (ts, medid, ...) VALUES ".
std::string InsertHead() {
    std::string head = kInsertInto;
    for (int i = 0; i < kEntryColumnCount; ++i) {
        head.append(i > 0 ? ", " : "").append(kEntryColumns[i].name);
    }
    return head + ") VALUES ";
}

// "UPDATE entry SET ts=" + values[0] + ", medid=" + ... + " WHERE id=" + id.
std::string UpdateText(const std::string (&values)[kEntryColumnCount], const std::string& id) {
    std::string statement = "UPDATE entry SET ";
    for (int i = 0; i < kEntryColumnCount; ++i) {
        // Values go in as they stand: a text must already be a quoted literal, or the "?" of
        // UpdateWithParameters.
        statement.append(i > 0 ? ", " : "").append(kEntryColumns[i].name).append("=").append(values[i]);
    }
    return statement + " WHERE id=" + id;
}

// The engine numbers plain "?" marks from left to right: the nine columns take 1 to 9 and the id
// after WHERE takes 10.
std::string UpdateWithParameters() {
    std::string parameters[kEntryColumnCount];
    for (std::string& parameter : parameters) {
        parameter = "?";
    }
    return UpdateText(parameters, "?");
}

// A statement with the entry bound to its first parameters and, when given, id to the next one.
EntryWrite RunBound(DatabaseConnection& connection, const std::string& text, const Entry& entry,
                    std::optional<std::int64_t> id) {
    PreparedStatement statement;
    if (!statement.Prepare(connection, text)) {
        return EntryWrite::kRefused;
    }
    BindEntry(statement, entry);
    // The id follows the columns, as parameter 10 of the update. The insert has no such parameter,
    // so StoreEntry passes nothing.
    if (id) {
        statement.BindInteger(kEntryColumnCount + 1, *id);
    }
    return statement.Run() ? EntryWrite::kWritten : EntryWrite::kRefused;
}

EntryWrite RunLiteral(DatabaseConnection& connection, const std::optional<std::string>& statement) {
    if (!statement) {
        return EntryWrite::kNotPassable;
    }
    return connection.Execute(*statement) ? EntryWrite::kWritten : EntryWrite::kRefused;
}

} // namespace

// The values stand in the order InsertHead names the columns. One text that cannot be passed gives
// up the whole row, so a row is never short of a value.
std::optional<std::string> EntryRowLiteral(const Entry& entry) {
    std::string row = "(";
    for (int i = 0; i < kEntryColumnCount; ++i) {
        const std::optional<std::string> literal = ColumnLiteral(entry, kEntryColumns[i]);
        if (!literal) {
            return std::nullopt;
        }
        row.append(i > 0 ? ", " : "").append(*literal);
    }
    row.push_back(')');
    return row;
}

// Needs at least one row, since SQL accepts nothing that ends at VALUES; Flush returns early when
// it has none.
std::string InsertEntriesStatement(const std::vector<std::string>& rowLiterals) {
    std::string statement = InsertHead();
    for (std::size_t i = 0; i < rowLiterals.size(); ++i) {
        statement.append(i > 0 ? ", " : "").append(rowLiterals[i]);
    }
    return statement;
}

std::string InsertEntryStatement() {
    std::string parameters = "(";
    for (int i = 0; i < kEntryColumnCount; ++i) {
        parameters.append(i > 0 ? ", ?" : "?");
    }
    return InsertHead() + parameters + ")";
}

std::optional<std::string> EntryInsertStatement(const Entry& entry) {
    std::optional<std::string> row = EntryRowLiteral(entry);
    if (!row) {
        return std::nullopt;
    }
    return InsertHead() + *row;
}

std::optional<std::string> EntryUpdateStatement(std::int64_t id, const Entry& entry) {
    std::string values[kEntryColumnCount];
    for (int i = 0; i < kEntryColumnCount; ++i) {
        std::optional<std::string> literal = ColumnLiteral(entry, kEntryColumns[i]);
        if (!literal) {
            return std::nullopt;
        }
        values[i] = std::move(*literal);
    }
    return UpdateText(values, std::to_string(id));
}

EntryWrite StoreEntry(DatabaseConnection& connection, const Entry& entry) {
    // Asked before the way is chosen, because RunBound does not look for a NUL itself. Both ways
    // thus answer kNotPassable for the same entries.
    if (!Passable(entry)) {
        return EntryWrite::kNotPassable;
    }
    if (sqliteApi.CanBind()) {
        return RunBound(connection, InsertEntryStatement(), entry, std::nullopt);
    }
    return RunLiteral(connection, EntryInsertStatement(entry));
}

EntryWrite UpdateEntry(DatabaseConnection& connection, std::int64_t id, const Entry& entry) {
    if (!Passable(entry)) {
        return EntryWrite::kNotPassable;
    }
    const EntryWrite written = sqliteApi.CanBind() ? RunBound(connection, UpdateWithParameters(), entry, id)
                                                   : RunLiteral(connection, EntryUpdateStatement(id, entry));
    if (written != EntryWrite::kWritten) {
        return written;
    }
    // An update whose id matches no row still succeeds, so only the count of changed rows tells
    // that the entry is gone. It must be asked on this connection before any other write. The
    // engine counts a matched row even when its values stay the same, so saving an unchanged entry
    // is not taken for a gone one.
    CSmartDBRecordSet records;
    // -1, when the engine cannot say, is taken as written.
    return ChangedRows(connection, records) == 0 ? EntryWrite::kGone : EntryWrite::kWritten;
}

// True means that the engine ran the statement, not that a row went: deleting an id no longer
// there succeeds as well.
bool DeleteEntry(DatabaseConnection& connection, std::int64_t id) {
    return connection.Execute(DeleteEntryStatement(id));
}

std::optional<ListedEntry> ReadEntry(DatabaseConnection& connection, std::int64_t id) {
    std::optional<ListedEntry> found;
    const std::string statement = RecallEntryStatement(id, ReadableDiaryVersion(connection));
    WalkRows(connection, statement, [&](WalkedRow& row) {
        // As stored: a real in its shortest exact form, so that saving the
        // form again stores the very same value.
        auto text = [&](int column) { return std::string(row.Stored(column).text); };
        // The values follow the member order of ListedEntry, not the column order: the first eight
        // agree, but the id (column 10) comes before the dose (column 8). Reordering the members
        // would put texts in the wrong fields without an error, as most are strings.
        found = ListedEntry{text(0),
                            text(1),
                            text(2),
                            text(3),
                            text(4),
                            text(5),
                            text(6),
                            text(7),
                            ReadInteger(row.EngineText(kListedIdColumn)),
                            text(kListedDoseColumn),
                            row.EngineText(kListedNoMedicineColumn) == "1"};
        return false;
    });
    return found;
}

// The outcome is not kept: Add asks IsPrepared each time, so an insert that could not be compiled
// also leads to literal rows.
void EntryInserter::Prepare() {
    insert.Prepare(connection, InsertEntryStatement());
}

// With a compiled insert, true means the entry was written. With literals it may only mean that
// the row is waiting in pending.
bool EntryInserter::Add(const Entry& entry) {
    if (insert.IsPrepared()) {
        BindEntry(insert, entry);
        return insert.Run();
    }
    std::optional<std::string> row = EntryRowLiteral(entry);
    if (!row) {
        return false;
    }
    pending.push_back(std::move(*row));
    // Rows 1 to 199 only wait. With the 200th, size() < 200 is false, so Flush runs and its result
    // becomes that of Add.
    return pending.size() < kRowsPerStatement || Flush();
}

bool EntryInserter::Flush() {
    if (pending.empty()) {
        return true;
    }
    const bool done = connection.Execute(InsertEntriesStatement(pending));
    // Cleared even when the engine refused the statement, so a later Flush does not try these rows
    // again; the false returned here is the only sign of their loss.
    pending.clear();
    return done;
}
