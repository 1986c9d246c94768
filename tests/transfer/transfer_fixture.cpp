/*
 * Makes diaries for the transfer tests, moves text in and out of them through the real import and
 * export, and reads back what was stored. The functions that work on a diary take its path and
 * open a connection of their own, so they share no state and see only what has reached the file.
 * Both ways of importing meet in ImportWith, which picks the reader from the text. A failed setup,
 * export or query is thrown, while an import returns its outcome, because refusals and errors are
 * what the tests examine there. DoseOf and InsertEntry only build SQL for the caller to run.
 */
#include "transfer_fixture.h"

#include "csv.h"
#include "database_connection.h"
#include "diary_file.h"
#include "export.h"
#include "jsonl.h"
#include "stored_values.h"
#include "without_binding.h"

#include <QTest>

#include <memory>
#include <sstream>
#include <stdexcept>

void MakeEmptyDiary(const std::string& path) {
    DatabaseConnection connection;
    if (MakeNewDiary(connection, path, false).failure != NewDiaryFailure::kNone) {
        throw std::runtime_error("cannot make " + path);
    }
}

// Throws on failure, so a broken export cannot pass for an empty text.
std::string ExportText(const std::string& path, TransferFormat format, const std::string& from,
                       const std::string& to) {
    DatabaseConnection connection;
    std::ostringstream out;
    ExportOptions options;
    options.format = format;
    options.from = from;
    options.to = to;
    const ExportOutcome outcome = ExportEntries(connection, path, out, options);
    if (!outcome.ok) {
        throw std::runtime_error("export failed: " + outcome.error);
    }
    return out.str();
}

// A leading { means JSON Lines; everything else counts as CSV, an empty text included. Only text
// is looked at, so in is still at its start. The source reads from in, which has to outlive it.
std::unique_ptr<EntrySource> OwnFormatSource(std::istream& in, const std::string& text) {
    if (text.starts_with('{')) {
        return std::make_unique<JsonLinesSource>(in);
    }
    return std::make_unique<CsvEntrySource>(in);
}

namespace {

// The caller supplies the connection because ImportTextAsLiterals has to act between making it and
// importing.
ImportOutcome ImportWith(DatabaseConnection& connection, const std::string& path, const std::string& text,
                         const ImportOptions& options) {
    std::istringstream in(text);
    const std::unique_ptr<EntrySource> source = OwnFormatSource(in, text);
    return ImportEntries(connection, path, *source, options);
}

} // namespace

ImportOutcome ImportText(const std::string& path, const std::string& text, const ImportOptions& options) {
    DatabaseConnection connection;
    return ImportWith(connection, path, text, options);
}

ImportOutcome ImportTextAsLiterals(const std::string& path, const std::string& text,
                                   const ImportOptions& options) {
    // Loading the engine resolves the functions again: hide them after the connection has.
    DatabaseConnection connection;
    // Needs its name: an unnamed temporary would be gone before the import runs. It is destroyed
    // before the connection, which was declared first.
    const WithoutBinding literals;
    return ImportWith(connection, path, text, options);
}

// Gives one line per entry, its columns joined by |, for comparison as plain text.
QStringList StoredEntries(const std::string& path) {
    DatabaseConnection connection;
    connection.Open(path);
    QStringList rows;
    // Without captures the lambda converts to the C callback SQLite expects, so rows arrives
    // through the void pointer. A return value other than 0 would stop the query.
    auto collect = [](void* out, int columns, char** values, char**) {
        QStringList row;
        for (int i = 0; i < columns; ++i) {
            row << (values[i] != nullptr ? QString::fromUtf8(values[i]) : "<null>");
        }
        static_cast<QStringList*>(out)->append(row.join('|'));
        return 0;
    };
    // typeof with quote tells apart values that print alike: 5 gives integer:5, the text '5' gives
    // text:'5', and NULL gives null:NULL. Notes come as hex, so a | or a NUL in them cannot spoil
    // the line; as hex of NULL is empty, typeof(notes) is needed beside it. The left joins keep
    // entries without a medicine or site, and the id settles the order at equal times.
    const char* query =
        "SELECT entry.ts, medtype.name, medlocation.name, typeof(plvl) || ':' || quote(plvl), "
        "typeof(plvlprv) || ':' || quote(plvlprv), typeof(rtime) || ':' || quote(rtime), "
        "typeof(rlvl) || ':' || quote(rlvl), typeof(notes), hex(notes), typeof(dose) || ':' || quote(dose), "
        "medtype.kind FROM entry "
        "LEFT JOIN medtype ON medid=medtype.id LEFT JOIN medlocation ON locid=medlocation.id "
        "ORDER BY entry.ts, entry.id";
    if (sqliteApi.exec(connection.handle, query, collect, &rows, nullptr) != 0) {
        throw std::runtime_error("cannot read the entries of " + path);
    }
    return rows;
}

// Both arguments are SQL literals, so a time brings its own quotes. It changes all entries of that
// time, and none if it runs before they are inserted.
std::string DoseOf(const std::string& ts, const std::string& dose) {
    return "UPDATE entry SET dose = " + dose + " WHERE ts = " + ts + ";";
}

// Arguments go in as SQL text: strings need their quotes, and NULL is passed as the word. The
// columns map as calories to plvlprv, carbs to rtime and a1c to rlvl. The dose is not set here;
// DoseOf does that afterwards.
std::string InsertEntry(const std::string& ts, const std::string& medid, const std::string& smbg,
                        const std::string& calories, const std::string& carbs, const std::string& a1c,
                        const std::string& locid, const std::string& notes) {
    return "INSERT INTO entry (ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes) VALUES (" + ts + ", " +
           medid + ", " + smbg + ", " + calories + ", " + carbs + ", " + a1c + ", " + locid + ", " + notes +
           ");";
}
