/*
 * Builds the SQL for the medicine and location lists and runs the reads of them that windows need.
 * The statement builders touch no database: they join a table name, quoted names and decimal ids
 * into text. The readers take a closed or reusable connection, open the path, run one statement,
 * step through the shared record set and close it again. Their results are copied or converted
 * before that close, because texts from the record set are views.
 */
#include "name_lists.h"

#include "database_connection.h"
#include "record_set.h"
#include "stored_values.h"

bool IsRetiredName(std::string_view name) {
    return name.starts_with('-');
}

// The star gives the columns in table order, and ReadNames relies on this: column 0 is the id,
// column 1 the name.
std::string NamesStatement(std::string_view table) {
    return "SELECT * FROM " + std::string(table);
}

// The table name goes in as it stands, so it must come from the program's constants; the name goes
// through SqlTextLiteral, so a quote in it cannot end the literal.
std::string InsertNameStatement(std::string_view table, std::string_view name) {
    return "INSERT INTO " + std::string(table) + " (name) VALUES (" + SqlTextLiteral(name) + ")";
}

std::string RenameStatement(std::string_view table, int id, std::string_view name) {
    return "UPDATE " + std::string(table) + " SET name=" + SqlTextLiteral(name) +
           " WHERE id=" + std::to_string(id);
}

std::string FindNameStatement(std::string_view table, std::string_view name) {
    return "SELECT * FROM " + std::string(table) + " WHERE name=" + SqlTextLiteral(name) + " LIMIT 1";
}

std::string InsertMedicineStatement(std::string_view name, MedicineKind kind) {
    return "INSERT INTO " + std::string(kMedicineTable) + " (name, kind) VALUES (" + SqlTextLiteral(name) +
           ", " + SqlTextLiteral(MedicineKindText(kind)) + ")";
}

std::string MedicineKindStatement(int id) {
    return "SELECT kind FROM " + std::string(kMedicineTable) + " WHERE id=" + std::to_string(id);
}

std::string SetMedicineKindStatement(int id, MedicineKind kind) {
    return "UPDATE " + std::string(kMedicineTable) + " SET kind=" + SqlTextLiteral(MedicineKindText(kind)) +
           " WHERE id=" + std::to_string(id);
}

std::string DeleteMedicineStatement(int id) {
    return "DELETE FROM medtype where id=" + std::to_string(id);
}

std::string DeleteLocationStatement(int id) {
    return "DELETE FROM medlocation where id=" + std::to_string(id);
}

// The comparison is by content, not by pointer. Whatever is not kMedicineTable is counted by
// locid, so a third table would need its own case here.
std::string EntriesUsingStatement(std::string_view table, int id) {
    const char* column = table == kMedicineTable ? "medid" : "locid";
    return std::string("SELECT count(*) FROM entry WHERE ") + column + "=" + std::to_string(id);
}

// Leaving out row id lets a row keep its own name: if row 4 alone is called "Arm", asking for
// "Arm" with id 4 counts 0, with -1 it counts 1.
std::string OtherRowsNamedStatement(std::string_view table, std::string_view name, int id) {
    return "SELECT count(*) FROM " + std::string(table) + " WHERE name=" + SqlTextLiteral(name) +
           " AND id<>" + std::to_string(id);
}

// An empty name is blank too, since the search then finds nothing. Blanks and tabs are the
// characters looked for; a line break counts as text.
bool IsBlankName(std::string_view name) {
    return name.find_first_not_of(" \t") == std::string_view::npos;
}

std::optional<std::int64_t> ReadCount(DatabaseConnection& connection, CSmartDBRecordSet& records,
                                      const std::string& path, const std::string& statement) {
    if (!connection.Open(path) || records.Query(connection, statement) != CSmartDBRecordSet::kQueryOk) {
        return std::nullopt;
    }
    // Stays without a value if the statement gives no row, while a NULL in the row is read as 0.
    std::optional<std::int64_t> count;
    if (!records.IsEnd()) {
        count = ReadInteger(records.GetText(0).value_or("0"));
    }
    records.Close();
    return count;
}

bool ReadNames(DatabaseConnection& connection, CSmartDBRecordSet& records, const std::string& path,
               std::string_view table, const std::function<void(std::string_view)>& onName) {
    if (!connection.Open(path)) {
        return false;
    }
    records.Query(connection, NamesStatement(table));
    // The callback runs while the record set stands on a row, so it must not start another query
    // on the same records; a null name reaches it as an empty view.
    while (!records.IsEnd()) {
        onName(records.GetText(1).value_or(std::string_view()));
        records.MoveNext();
    }
    records.Close();
    return true;
}

std::optional<std::string> LookupNameId(DatabaseConnection& connection, CSmartDBRecordSet& records,
                                        const std::string& path, std::string_view table,
                                        std::string_view name) {
    if (!connection.Open(path)) {
        return std::nullopt;
    }
    // A list the engine cannot read (locked past the wait, damaged) is not a
    // name that is missing: the caller must not take it for one.
    if (records.Query(connection, FindNameStatement(table, name)) != CSmartDBRecordSet::kQueryOk) {
        records.Close();
        return std::nullopt;
    }
    // An empty id means the list was read and has no such name, which callers must keep apart from
    // the nothing returned above. The text is copied into the string, so it outlives the Close.
    std::string id;
    if (!records.IsEnd()) {
        id = records.GetText(0).value_or(std::string_view());
    }
    records.Close();
    return id;
}

std::optional<MedicineKind> ReadMedicineKind(DatabaseConnection& connection, CSmartDBRecordSet& records,
                                             const std::string& path, int id) {
    if (!connection.Open(path) ||
        records.Query(connection, MedicineKindStatement(id)) != CSmartDBRecordSet::kQueryOk) {
        records.Close();
        return std::nullopt;
    }
    // This start value answers for a missing row; a NULL or a text such as "Rapid", which matches
    // no stored kind exactly, falls back to the same kind below.
    MedicineKind kind = MedicineKind::kOther;
    if (!records.IsEnd()) {
        kind = MedicineKindOfText(records.GetText(0).value_or(std::string_view()))
                   .value_or(MedicineKind::kOther);
    }
    records.Close();
    return kind;
}
