// Export, import into a new empty diary, export again: the two files are the
// same bytes, and the new diary holds the same values with the same storage
// classes, for the bad inputs of docs/RELIABILITY.md and for lists whose rows
// were renamed, retired or deleted.
#include "csv.h"
#include "database_connection.h"
#include "sqlite_api.h"
#include "stored_values.h"
#include "transfer_fixture.h"

#include <QTest>

#include <memory>

namespace {

using Statements = std::vector<std::string>;

// The statements are built by joining strings, so text has to be quoted as SQL here. Numbers and
// NULL are passed bare instead, which lets a test choose the storage class.
std::string Text(const std::string& value) {
    return SqlTextLiteral(value);
}

// An entry on its own day with that notes literal; medicine 1 and site 1.
std::string Noted(const std::string& notesLiteral, int day = 1) {
    // The day is padded to two digits, 2 giving 2024-03-02, to keep the timestamp in its fixed
    // form. The notes literal goes in as it stands: Text("") stores an empty text, "NULL" no text.
    return InsertEntry(
        Text("2024-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + " 08:00:00"), "1", "6.5",
        "120", "45", "7.1", "1", notesLiteral);
}

// The values go in unquoted, so SQLite itself reads them as integer, real or NULL. All these
// entries share one timestamp, so a case with several of them also needs the export to keep a
// steady order among equal times.
std::string Numbers(const std::string& smbg, const std::string& calories, const std::string& carbs,
                    const std::string& a1c) {
    return InsertEntry(Text("2024-04-01 12:00:00"), "1", smbg, calories, carbs, a1c, "1", Text("n"));
}

// A megabyte of text with everything a CSV or JSON writer must escape.
std::string MegabyteNote() {
    std::string note;
    // The piece is 16 bytes long, with a two-byte and a four-byte UTF-8 character in it, so 65,536
    // copies make exactly 1 MiB. Whole copies are added, so no character is cut in half. The
    // apostrophe at its end tests the SQL quoting as well.
    const std::string piece = "a,\"b\"\n\r\t\xce\xb1\xf0\x9f\x98\x80' ";
    while (note.size() < 1024 * 1024) {
        note += piece;
    }
    return note;
}

// The ids are given outright because the entries refer to medicines and sites by number.
const Statements kNames = {
    "INSERT INTO medtype (id, name) VALUES (1, 'insulin aspart'), (2, 'NPH insulin')",
    "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left'), (2, 'Thigh right')"};

} // namespace

class RoundTripTests : public QObject {
    Q_OBJECT

  private slots:
    // Each case is a list of statements run in order on a diary that already has kNames, and is
    // tried in both formats.
    void exportImportExportIsByteIdentical_data() {
        QTest::addColumn<TransferFormat>("format");
        QTest::addColumn<Statements>("statements");
        // Order matters within a case: a rename or a deletion must find its row, and a DoseOf
        // follows the entry with its timestamp. Medicine 99 and site 77 have no row at all.
        // 9223372036854775807 is the largest 64-bit integer; one more is read by SQLite as a real,
        // and the trip must keep that difference. Two identical entries must come back as two, not
        // be merged.
        const std::pair<const char*, Statements> cases[] = {
            {"notes of 1 MB", {Noted(Text(MegabyteNote()))}},
            {"every script",
             {Noted(Text("Ελληνικά Кириллица العربية עברית 中文 日本語 한국어 देवनागरी")),
              Noted(Text("mixed: abc שלום 123 مرحبا def"), 2), Noted(Text("e\xcc\x81 and \xc3\xa9"), 3)}},
            {"emoji", {Noted(Text("👩‍👩‍👧‍👦 👍🏽 🇩🇪 🏳️‍🌈"))}},
            {"control characters",
             {Noted(Text(std::string("\x01\x02\x07\x08\x0b\x0c\x0e\x1b\x1f\x7f") +
                         "\xc2\x85\xe2\x80\xa8\xc2\xa0"))}},
            {"line breaks", {Noted(Text("a\nb")), Noted(Text("a\r\nb"), 2), Noted(Text("a\rb\n"), 3)}},
            {"quotes and commas",
             {Noted(Text("\"")), Noted(Text("\"\""), 2), Noted(Text("a,b"), 3), Noted(Text(",\",\n"), 4),
              Noted(Text(" blanks around "), 5)}},
            {"empty and absent notes", {Noted(Text("")), Noted("NULL", 2)}},
            {"SQL fragments",
             {Noted(Text("'); DROP TABLE entry; --")), Noted(Text("' OR '1'='1"), 2),
              Noted(Text("%_\\"), 3)}},
            {"names of 10,000 characters",
             {"INSERT INTO medtype (id, name) VALUES (3, " + Text(std::string(9998, 'm') + ",\"") + ")",
              "INSERT INTO medlocation (id, name) VALUES (3, " + Text("\n" + std::string(9999, 's')) + ")",
              InsertEntry(Text("2024-03-01 08:00:00"), "3", "1", "2", "3", "4", "3", Text("long names"))}},
            {"integers at 64-bit edges",
             {Numbers("9223372036854775807", "-9223372036854775808", "0", "-1"),
              Numbers("4294967296", "-4294967297", "2147483648", "-2147483649")}},
            {"decimals",
             {Numbers("6.5", "0.1", "-0.5", "123456.789"),
              Numbers("0.0000001", "1.0e300", "-1.0e-300", "0.3333333333333333"),
              Numbers("9223372036854775808", "-9223372036854775809", "1.7976931348623157e308",
                      "4.9406564584124654e-324"),
              Numbers("NULL", "NULL", "NULL", "NULL")}},
            {"two identical entries", {Noted(Text("same")), Noted(Text("same"))}},
            {"renamed and retired medicines and sites",
             {Noted(Text("before")), "UPDATE medtype SET name='insulin glargine' WHERE id=1",
              "UPDATE medlocation SET name='-Abdomen left' WHERE id=1",
              InsertEntry(Text("2024-03-02 08:00:00"), "2", "5", "6", "7", "8", "2", Text("other"))}},
            {"entries whose medicine or site row no longer exists",
             {InsertEntry(Text("2024-03-01 08:00:00"), "99", "1", "2", "3", "4", "1", Text("no medicine")),
              InsertEntry(Text("2024-03-02 08:00:00"), "1", "1", "2", "3", "4", "NULL", Text("no site")),
              InsertEntry(Text("2024-03-03 08:00:00"), "NULL", "1", "2", "3", "4", "77", Text("neither")),
              "DELETE FROM medtype WHERE id=2"}},
            {"doses and kinds",
             {"UPDATE medtype SET kind='rapid' WHERE id=1", "UPDATE medtype SET kind='long' WHERE id=2",
              "INSERT INTO medtype (id, name, kind) VALUES (3, 'premix', 'mixed'), (4, 'metformin', 'other')",
              Noted(Text("whole")), DoseOf(Text("2024-03-01 08:00:00"), "12"), Noted(Text("half"), 2),
              DoseOf(Text("2024-03-02 08:00:00"), "4.5"), Noted(Text("none"), 3),
              InsertEntry(Text("2024-03-04 08:00:00"), "2", "1", "2", "3", "4", "1", Text("basal")),
              DoseOf(Text("2024-03-04 08:00:00"), "22"),
              InsertEntry(Text("2024-03-05 08:00:00"), "3", "1", "2", "3", "4", "1", Text("mixed")),
              DoseOf(Text("2024-03-05 08:00:00"), "0.1"),
              InsertEntry(Text("2024-03-06 08:00:00"), "4", "1", "2", "3", "4", "1", Text("tablet"))}},
        };
        // Gives two rows a case, such as "emoji, CSV" and "emoji, JSON Lines", so a failure names
        // the format too.
        for (const auto& [name, statements] : cases) {
            for (const TransferFormat format : {TransferFormat::kCsv, TransferFormat::kJsonLines}) {
                QTest::addRow("%s, %s", name, format == TransferFormat::kCsv ? "CSV" : "JSON Lines")
                    << format << statements;
            }
        }
    }
    // Builds the diary, exports it, imports the text into an empty one and exports that. Equal
    // files show that nothing the format carries was lost; the stored values are then compared
    // directly, since two exports could write a value alike that is stored differently.
    void exportImportExportIsByteIdentical() {
        QFETCH(TransferFormat, format);
        QFETCH(Statements, statements);
        TempDatabase db;
        for (const std::string& statement : kNames) {
            db.exec(statement);
        }
        for (const std::string& statement : statements) {
            db.exec(statement);
        }
        const std::string first = ExportText(db.filePath(), format);
        MakeEmptyDiary("new.s3db");
        // No format is passed, so the import has to tell CSV from JSON Lines by the text itself.
        const ImportOutcome imported = ImportText("new.s3db", first);
        QVERIFY2(imported.written, imported.error.c_str());
        QCOMPARE(imported.refused, std::vector<RefusedRow>());
        // Counted against the source diary, so an entry dropped or merged on the way shows up as a
        // number.
        QCOMPARE(imported.added, static_cast<std::int64_t>(db.rows("SELECT id FROM entry").size()));
        const std::string second = ExportText("new.s3db", format);
        // A failed size check prints two short numbers. The texts can be over a megabyte, so they
        // are compared with QVERIFY, which prints the expression and not the contents.
        QCOMPARE(second.size(), first.size());
        QVERIFY(second == first);
        QCOMPARE(StoredEntries("new.s3db"), StoredEntries(db.filePath()));
    }

    // Values bound to the prepared insert and values written into the
    // statement as literals (an engine without binding) must store the same.
    void boundAndLiteralValuesStoreTheSame_data() {
        QTest::addColumn<TransferFormat>("format");
        QTest::newRow("CSV") << TransferFormat::kCsv;
        QTest::newRow("JSON Lines") << TransferFormat::kJsonLines;
    }
    // One file goes into two new diaries with the same options, once with bound values and once as
    // literals, so a difference between the diaries can come only from the way the values were
    // written.
    void boundAndLiteralValuesStoreTheSame() {
        QFETCH(TransferFormat, format);
        const TempDatabase folder;
        {
            // Otherwise both imports below would take the literal path.
            const DatabaseConnection engine;
            QVERIFY(sqliteApi.CanBind());
        }
        // The first digit stands at the 324th decimal place, which makes this 4.94e-324, the
        // smallest positive double, written without an exponent.
        const std::string subnormal = "0." + std::string(323, '0') + "49406564584124654";
        // 17 digits and 292 zeros make 309 digits, about 1.798e308, the largest finite double.
        const std::string largest = "17976931348623157" + std::string(292, '0');
        std::string note = "\"";
        // Doubles each quote and wraps the note in quotes, so that its commas and line breaks stay
        // within one CSV field.
        for (const char c : MegabyteNote()) {
            note += c == '"' ? "\"\"" : std::string(1, c);
        }
        note += '"';
        // Kept as an array so that sizeof counts past the NUL; a string made from the bare pointer
        // would end at "nul ". The 1 taken off below is the terminator.
        static const char kNul[] = "2024-05-07 08:00:00,a,b,1,2,3,4,nul \0 inside";
        const std::string rows[] = {
            "2024-05-01 08:00:00,a,b,9223372036854775807,-9223372036854775808,0,-1,edges",
            "2024-05-02 08:00:00,a,b,9223372036854775808,-9223372036854775809,-0,+7,beyond",
            "2024-05-03 08:00:00,a,b," + subnormal + "," + largest + ",-" + subnormal + ",6.0,extremes",
            "2024-05-04 08:00:00,a,b,0.0000001,123456.789,.5,6.,decimals",
            "2024-05-05 08:00:00,a,b,2251799813685248.0,4503599627370496,100000000000000000000,"
            "0.3333333333333333,whole reals",
            "2024-05-06 08:00:00,,,,,,," + note,
            std::string(kNul, sizeof kNul - 1),
        };
        // A file of the format's first version, as older programs wrote it.
        std::string csv = std::string(kCsvHeaderVersion1) + "\n";
        for (const std::string& row : rows) {
            csv += row + "\n";
        }
        ImportOptions options;
        // The row with the NUL is refused, and the other six must still be written.
        options.skipRefused = true;
        std::string file = csv;
        // The JSON Lines text is made by importing the CSV and exporting that diary. The NUL row
        // is refused on the way, so it never reaches the JSON file, and the refusal is checked
        // further down for CSV alone.
        if (format == TransferFormat::kJsonLines) {
            MakeEmptyDiary("source.s3db");
            QVERIFY(ImportText("source.s3db", csv, options).written);
            file = ExportText("source.s3db", format);
        }

        MakeEmptyDiary("bound.s3db");
        MakeEmptyDiary("literal.s3db");
        const ImportOutcome bound = ImportText("bound.s3db", file, options);
        const ImportOutcome literal = ImportTextAsLiterals("literal.s3db", file, options);
        QVERIFY2(bound.written, bound.error.c_str());
        QVERIFY2(literal.written, literal.error.c_str());
        // Seven rows less the one with the NUL. Equal counts alone could hide both imports losing
        // the same row.
        QCOMPARE(bound.added, 6);
        QCOMPARE(literal.added, bound.added);
        QCOMPARE(literal.refused, bound.refused);
        const QStringList stored = StoredEntries("bound.s3db");
        QCOMPARE(StoredEntries("literal.s3db"), stored);
        // The two diaries could agree and both be wrong, so the edges are also checked against
        // fixed text: the largest and smallest 64-bit integers stay integers, and one past the
        // largest becomes a real instead of being cut down to fit.
        QVERIFY(stored.at(0).contains("integer:9223372036854775807|integer:-9223372036854775808"));
        QVERIFY(stored.at(1).contains("real:9.2233720368547758078e+18"));
        if (format == TransferFormat::kCsv) {
            QCOMPARE(bound.refused.size(), std::size_t(1));
            QCOMPARE(bound.refused.at(0).reason, std::string("a text holds a NUL character"));
        }
    }

    // The first export of a mixed diary, as a file another computer gets.
    void csvOfAMixedDiary() {
        TempDatabase db;
        for (const std::string& statement : kNames) {
            db.exec(statement);
        }
        // InsertEntry takes carbs before a1c, while the CSV has a1c first: the 45 and the NULL
        // here come out as ",,45". This later entry is inserted first, and the export puts it
        // last, by timestamp.
        db.exec(InsertEntry(Text("2024-03-02 08:00:00"), "1", "6.5", "120", "45", "NULL", "2",
                            Text("a \"b\", c")));
        // Medicine 99 has no row, so both its name and its kind are left empty, while a medicine
        // that exists with no kind set is exported as "other".
        db.exec(InsertEntry(Text("2024-03-01 21:15:00"), "99", "5", "0", "0.25", "6", "1", "NULL"));
        QCOMPARE(
            QByteArray::fromStdString(ExportText(db.filePath(), TransferFormat::kCsv)),
            QByteArray(
                "timestamp,medicine,site,smbg,calories,a1c,carbs,notes,dose,medicine_kind\n"
                "2024-03-01 21:15:00,,Abdomen left,5,0,6,0.25,,,\n"
                "2024-03-02 08:00:00,insulin aspart,Thigh right,6.5,120,,45,\"a \"\"b\"\", c\",,other\n"));
    }

    // An empty string leaves that end of the period open.
    void periodTakesBothDaysWhole_data() {
        QTest::addColumn<std::string>("from");
        QTest::addColumn<std::string>("to");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("everything") << std::string() << std::string() << QStringList{"a", "b", "c", "d"};
        QTest::newRow("from a day") << std::string("2024-03-02") << std::string()
                                    << QStringList{"b", "c", "d"};
        // Entry c is at 23:59:59 on the last day. Compared as plain text its timestamp sorts after
        // "2024-03-02", so a bare comparison with the day would lose it, and b too.
        QTest::newRow("to a day, its last second included")
            << std::string() << std::string("2024-03-02") << QStringList{"a", "b", "c"};
        QTest::newRow("one day") << std::string("2024-03-02") << std::string("2024-03-02")
                                 << QStringList{"b", "c"};
        QTest::newRow("no entry") << std::string("2025-01-01") << std::string() << QStringList{};
    }
    // The entries lie on both sides of the two midnights around 2024-03-02, one second apart, so a
    // bound that is off by a second changes the list.
    void periodTakesBothDaysWhole() {
        QFETCH(std::string, from);
        QFETCH(std::string, to);
        QFETCH(QStringList, notes);
        TempDatabase db;
        db.exec(InsertEntry(Text("2024-03-01 23:59:59"), "1", "1", "1", "1", "1", "1", Text("a")));
        db.exec(InsertEntry(Text("2024-03-02 00:00:00"), "1", "1", "1", "1", "1", "1", Text("b")));
        db.exec(InsertEntry(Text("2024-03-02 23:59:59"), "1", "1", "1", "1", "1", "1", Text("c")));
        db.exec(InsertEntry(Text("2024-03-03 00:00:00"), "1", "1", "1", "1", "1", "1", Text("d")));
        // Splitting at line breaks works because these notes are single letters; a quoted note
        // could span lines.
        const QStringList lines =
            QString::fromStdString(ExportText(db.filePath(), TransferFormat::kCsv, from, to))
                .split('\n', Qt::SkipEmptyParts);
        QStringList exported;
        // The first line is the header, so a period without entries leaves an empty list.
        for (const QString& line : lines.mid(1)) {
            // Counting from zero, field 7 is the notes column. Empty fields before it still count,
            // so a missing medicine or site name doesn't shift it.
            exported << line.section(',', 7, 7);
        }
        QCOMPARE(exported, notes);
    }
};

// Hands the tests out as a plain QObject, owned by the caller, so the class can stay in this
// source file.
std::unique_ptr<QObject> MakeRoundTripTests() {
    return std::make_unique<RoundTripTests>();
}

#include "test_round_trip.moc"
