/*
 * Builds the statements with which entries are exported and names and medicines are matched and
 * added on import. Values go in as quoted literals or decimal ids, table names as given. Nothing
 * is run here.
 */
#include "transfer_statements.h"

#include "stored_values.h"

// The two NULLs keep the row at ten columns, so its reader needs no second layout. The left joins
// keep entries without a medicine or location.
std::string ExportEntriesStatement(std::string_view from, std::string_view to, bool withDoses) {
    std::string statement = "SELECT entry.ts, medtype.name, medlocation.name, entry.plvl, entry.plvlprv, "
                            "entry.rlvl, entry.rtime, entry.notes, " +
                            std::string(withDoses ? "entry.dose, medtype.kind" : "NULL, NULL") +
                            " FROM entry "
                            "LEFT JOIN medtype ON entry.medid=medtype.id "
                            "LEFT JOIN medlocation ON entry.locid=medlocation.id";
    std::string where;
    // A bare date is a prefix of that day's time stamps and sorts before them: "2024-03-05" lies
    // below "2024-03-05 00:00:00", so the first day is whole.
    if (!from.empty()) {
        where += " WHERE entry.ts >= " + SqlTextLiteral(from);
    }
    // With to "2024-03-05" the bound is "2024-03-05!": 23:59:59 of that day lies below it,
    // 00:00:00 of the next day above.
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

// max gives NULL on an empty table, which coalesce turns into 0, so a caller counting on from it
// starts at id 1.
std::string LargestIdStatement(std::string_view table) {
    return "SELECT coalesce(max(id), 0) FROM " + std::string(table);
}

// The kind is not checked here: a text outside those of medicine_kind.h would be stored and later
// read as kOther.
std::string InsertMedicineWithIdStatement(std::int64_t id, std::string_view name, std::string_view kind) {
    return "INSERT INTO medtype (id, name, kind) VALUES (" + std::to_string(id) + ", " +
           SqlTextLiteral(name) + ", " + SqlTextLiteral(kind) + ")";
}

std::string UpdateMedicineKindStatement(std::int64_t id, std::string_view kind) {
    return "UPDATE medtype SET kind = " + SqlTextLiteral(kind) + " WHERE id = " + std::to_string(id);
}

std::string InsertNameWithIdStatement(std::string_view table, std::int64_t id, std::string_view name) {
    return "INSERT INTO " + std::string(table) + " (id, name) VALUES (" + std::to_string(id) + ", " +
           SqlTextLiteral(name) + ")";
}
