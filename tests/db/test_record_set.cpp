// Query results held as texts: result codes, the cursor, and how each stored value reads.
#include "database_connection.h"
#include "record_set.h"
#include "stored_values.h"
#include "temp_database.h"

#include <QTest>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::optional<std::string>>;

// Every row's texts, walked the way the windows walk a result.
std::vector<Texts> ReadAll(CSmartDBRecordSet& records) {
    // Reading starts wherever the cursor stands and leaves it at the end, so a caller that wants
    // to walk the same result again must set the cursor back first.
    std::vector<Texts> rows;
    for (; !records.IsEnd(); records.MoveNext()) {
        Texts row;
        for (int i = 0; i < records.columnCount; ++i) {
            const auto text = records.GetText(i);
            // The text is copied because GetText hands out only a view, and the rows must outlive
            // Close. A missing value stays nullopt, apart from an SQL NULL, which reads as an
            // empty text.
            row.push_back(text ? std::optional<std::string>(std::string(*text)) : std::nullopt);
        }
        rows.push_back(row);
    }
    return rows;
}

Texts Column(const std::vector<Texts>& rows, std::size_t column) {
    Texts values;
    for (const auto& row : rows) {
        values.push_back(row.at(column));
    }
    return values;
}

} // namespace

// Qt Test runs init and cleanup around each test function and each data row, so every run has its
// own fresh database and a connection that is not open yet. Tests may therefore change tables
// freely, but must call Run or Open before they query.
class RecordSetTests : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDatabase> db;
    std::unique_ptr<DatabaseConnection> connection;

    // Opens the connection on each call, including a second call in the same test, so Open has to
    // accept a connection that is already open. A failed open gives -1 without running the query.
    int Run(CSmartDBRecordSet& records, const std::string& sql) {
        if (!connection->Open(db->filePath())) {
            return -1;
        }
        return records.Query(*connection, sql);
    }

  private slots:
    void init() {
        db = std::make_unique<TempDatabase>();
        connection = std::make_unique<DatabaseConnection>();
    }
    void cleanup() {
        // Released first, since it may still have the file of db open.
        connection.reset();
        db.reset();
    }

    void newRecordSetHoldsNothing() {
        CSmartDBRecordSet records;
        QVERIFY(!records.hasResult);
        // With no result, cursor and rowCount both stand at -1; a held result without rows has
        // both at 0, as emptyResultIsHeldWithNoRows shows.
        QCOMPARE(records.cursor, -1);
        QCOMPARE(records.rowCount, -1);
        QCOMPARE(records.columnCount, 0);
        QVERIFY(records.IsEnd());
        QVERIFY(!records.GetText(0));
        QVERIFY(!records.Close());
    }

    void queryCodesAreCheckedInOrder() {
        CSmartDBRecordSet records;
        DatabaseConnection noEngine("tresvane_no_such_engine");
        QCOMPARE(records.Query(noEngine, "SELECT 1"), int(CSmartDBRecordSet::kNoLibrary));
        QCOMPARE(records.Query(*connection, "SELECT 1"), int(CSmartDBRecordSet::kNotOpen));
        QVERIFY(!records.hasResult);

        QCOMPARE(Run(records, "SELECT 'first'"), int(CSmartDBRecordSet::kQueryOk));
        // Holding a result outranks a closed connection, and a missing engine outranks both.
        connection->Close();
        QCOMPARE(records.Query(*connection, "SELECT 'second'"), int(CSmartDBRecordSet::kStillHolding));
        QCOMPARE(records.Query(noEngine, "SELECT 'second'"), int(CSmartDBRecordSet::kNoLibrary));
        // Neither refused query touched the held result, and its texts can still be read although
        // the connection is closed.
        QCOMPARE(records.GetText(0), std::optional<std::string_view>("first"));
        QVERIFY(records.Close());
        QVERIFY(!records.Close());
    }

    void statementsWithoutResultColumns_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("syntax error") << "SELEC ts FROM entry";
        QTest::newRow("missing table") << "SELECT * FROM nosuchtable";
        QTest::newRow("missing column") << "SELECT nosuchcolumn FROM entry";
        // A fresh database holds one prefs row, which this would delete if it were run; the count
        // at the end expects it still there.
        QTest::newRow("not a query") << "DELETE FROM prefs";
        // SQLite accepts an empty text without an error but makes no statement from it, so this
        // case cannot be caught by an error code alone.
        QTest::newRow("empty") << "";
    }
    void statementsWithoutResultColumns() {
        QFETCH(QString, sql);
        CSmartDBRecordSet records;
        QCOMPARE(Run(records, sql.toStdString()), int(CSmartDBRecordSet::kNoColumns));
        QVERIFY(!records.hasResult);
        QVERIFY(records.IsEnd());
        QVERIFY(!records.GetText(0));
        QVERIFY(!records.Close());
        // A statement that is not a query is not run either.
        QCOMPARE(db->rows("SELECT count(*) FROM prefs"), std::vector<TempDatabase::Row>{{"1"}});
    }

    // An empty result is still a result. The column names come from the statement, so they are
    // known without a row, and Close has to be called before the next query.
    void emptyResultIsHeldWithNoRows() {
        CSmartDBRecordSet records;
        QCOMPARE(Run(records, "SELECT ts, notes FROM entry"), int(CSmartDBRecordSet::kQueryOk));
        QVERIFY(records.hasResult);
        QCOMPARE(records.rowCount, 0);
        QCOMPARE(records.cursor, 0);
        QCOMPARE(records.columnCount, 2);
        QCOMPARE(records.columnNames, (std::vector<std::string>{"ts", "notes"}));
        QVERIFY(records.IsEnd());
        QVERIFY(!records.GetText(0));
        QVERIFY(records.Close());
    }

    void cursorWalksRowsAndStopsAtTheEnd() {
        db->exec("INSERT INTO medtype (name) VALUES ('a'), ('b')");
        CSmartDBRecordSet records;
        QCOMPARE(Run(records, "SELECT name, id FROM medtype ORDER BY name"), 0);
        QCOMPARE(records.rowCount, 2);
        QCOMPARE(records.GetText(0), std::optional<std::string_view>("a"));
        QVERIFY(!records.GetText(2));
        QVERIFY(!records.GetText(-1));
        records.MoveNext();
        QCOMPARE(records.GetText(0), std::optional<std::string_view>("b"));
        records.MoveNext();
        QVERIFY(records.IsEnd());
        QVERIFY(!records.GetText(0));
        // A move past the end has no effect: the cursor stays at 2, the row count, and does not
        // run on to 3.
        records.MoveNext();
        QCOMPARE(records.cursor, records.rowCount);
        QVERIFY(records.Close());
        QVERIFY(!records.GetText(0));
    }

    // Rows are found again wherever the cursor is put, not only when walked in order.
    void cursorSetDirectlyReadsItsOwnRow() {
        // Each name is its number followed by i % 7 letters, so neighbouring rows differ in length
        // and a wrong row start shows up in the text. Number 58 gives 58xx, because 58 % 7 is 2,
        // while 98 gives just 98.
        db->exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                 "INSERT INTO medtype (name) SELECT i || substr('xxxxxx', 1, i % 7) FROM n");
        CSmartDBRecordSet records;
        QCOMPARE(Run(records, "SELECT id, name FROM medtype ORDER BY id"), 0);
        // The rows are visited forwards and backwards, with the first and last row and neighbours
        // around 16 and 32 among them, so a lookup that depends on the previous position would
        // fail.
        for (int row : {57, 3, 99, 16, 15, 17, 0, 32, 31, 98, 97}) {
            records.cursor = row;
            const std::string id = std::to_string(row + 1);
            QCOMPARE(records.GetText(0), std::optional<std::string_view>(id));
            QCOMPARE(records.GetText(1), std::optional<std::string_view>(
                                             id + std::string(static_cast<std::size_t>((row + 1) % 7), 'x')));
        }
    }

    // A row read whole gives what GetText gives column by column, walked in
    // order across the kept row starts and with the cursor put back.
    void rowReadWholeMatchesColumns() {
        // The two rows written by hand mix NULL, empty, numeric and text values. The 40 generated
        // ones have notes of 0 to 10 letters, since i % 11 sets the length: i = 11 gets an empty
        // note, i = 21 gets all ten letters.
        db->exec(
            "INSERT INTO entry (ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes) VALUES "
            "('2025-01-02 03:04:05', 1, 120, NULL, 6.5, 0, 2, ''), ('x', 2, -1, 1e300, 'text', 3, NULL, 'n');"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
            "INSERT INTO entry (ts, plvl, notes) SELECT 'day ' || i, i * 1.5, substr('abcdefghij', 1, i % "
            "11) "
            "FROM n");
        CSmartDBRecordSet records;
        QCOMPARE(Run(records,
                     "SELECT id, ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes FROM entry ORDER BY id"),
                 0);
        const std::vector<Texts> expected = ReadAll(records);
        QCOMPARE(expected.size(), std::size_t(42));
        std::string_view row[9];
        // Compares the nine views in row with the texts GetText gave for that position. Every
        // expected text can be dereferenced, because inside the result a NULL also reads as an
        // empty text.
        const auto matches = [&](int at) {
            for (std::size_t i = 0; i < 9; ++i) {
                if (row[i] != *expected[static_cast<std::size_t>(at)][i]) {
                    return false;
                }
            }
            return true;
        };
        // ReadAll left the cursor at the end.
        records.cursor = 0;
        for (int at = 0; !records.IsEnd(); records.MoveNext(), ++at) {
            QVERIFY(records.GetRow(row));
            QVERIFY2(matches(at), qPrintable(QString::number(at)));
        }
        QVERIFY(!records.GetRow(row));
        for (int at : {33, 17, 16, 15, 0, 41}) {
            records.cursor = at;
            QVERIFY(records.GetRow(row));
            QVERIFY2(matches(at), qPrintable(QString::number(at)));
            QCOMPARE(std::string(*records.GetText(8)), *expected[static_cast<std::size_t>(at)][8]);
        }
        // An array shorter than the row takes the leading columns. An array longer than the row is
        // refused and left as it was, which the still empty first view shows.
        std::string_view firstThree[3];
        QVERIFY(records.GetRow(firstThree));
        QCOMPARE(firstThree[2], row[2]);
        std::string_view tooMany[10];
        QVERIFY(!records.GetRow(tooMany));
        QCOMPARE(tooMany[0], std::string_view());
    }

    void secondQueryReplacesTheFirstCompletely() {
        db->exec("INSERT INTO medtype (name) VALUES ('Basal'), ('Bolus')");
        CSmartDBRecordSet records;
        QCOMPARE(Run(records, "SELECT 1.5 AS f, 'x' AS t, 3 AS i"), 0);
        QVERIFY(records.Close());
        QCOMPARE(Run(records, "SELECT name FROM medtype ORDER BY id"), 0);
        QCOMPARE(records.columnNames, std::vector<std::string>{"name"});
        QCOMPARE(records.columnTypes, std::vector<StorageClass>{StorageClass::kText});
        QCOMPARE(ReadAll(records), (std::vector<Texts>{{"Basal"}, {"Bolus"}}));
    }

    // Each value reads by its own storage class, whatever the first row held.
    void mixedStorageClassesInOneColumn() {
        // v has no declared type, so SQLite stores each value in the class it was written in: 7
        // stays an integer and 7.0 a float.
        db->exec("CREATE TABLE mixed (n INTEGER PRIMARY KEY, v)");
        // The blob holds the bytes A, B, NUL and C and reads only up to the NUL, as AB. 4294967296
        // is one past the unsigned 32-bit range, the next two are the 64-bit limits, and 1e20 lies
        // beyond them and so is a float.
        db->exec(
            "INSERT INTO mixed (v) VALUES (NULL), (7), (6.5), ('text'), (x'41420043'), (7.0), (-0.25), (''), "
            "(4294967296), (-9223372036854775808), (9223372036854775807), (1e20)");
        CSmartDBRecordSet records;
        QCOMPARE(Run(records, "SELECT v FROM mixed ORDER BY n"), 0);
        // Only the first row counts here, and it holds NULL; the texts below do not follow this
        // type.
        QCOMPARE(records.columnTypes, std::vector<StorageClass>{StorageClass::kNull});
        const Texts expected = {"",
                                "7",
                                "6.500000",
                                "text",
                                "AB",
                                "7.000000",
                                "-0.250000",
                                "",
                                "4294967296",
                                "-9223372036854775808",
                                "9223372036854775807",
                                "100000000000000000000.000000"};
        const Texts actual = Column(ReadAll(records), 0);
        QCOMPARE(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QVERIFY2(actual[i] == expected[i],
                     qPrintable(QString("row %1: %2").arg(i).arg(actual[i].value_or("<none>").c_str())));
        }
    }

    // Floats read as "%f" in the C locale would write them: six decimals, a point.
    void floatsReadWithSixDecimals_data() {
        QTest::addColumn<double>("value");
        // 1e-7 is lost in six decimals, 5e-7 and 2.5e-6 lie at about the halfway point where the
        // last digit is rounded, and the last value is the negative limit of double.
        for (double value :
             {6.5, 0.1, -0.0, 1e-7, 5e-7, 2.5e-6, 123456789.123456789, 1e300, -1.7976931348623157e308}) {
            QTest::newRow(QByteArray::number(value, 'g', 17).constData()) << value;
        }
    }
    void floatsReadWithSixDecimals() {
        QFETCH(double, value);
        // The longest text comes from the last value: a sign, 309 digits, a point and six decimals
        // make 317 characters and a NUL, which fits.
        char expected[400];
        std::snprintf(expected, sizeof expected, "%f", value);
        char literal[64];
        // Seventeen decimals after the leading digit are enough to tell any double from its
        // neighbours: 6.5 becomes 6.50000000000000000e+00.
        std::snprintf(literal, sizeof literal, "%.17e", value); // an exponent keeps it a float
        CSmartDBRecordSet records;
        QCOMPARE(Run(records, std::string("SELECT ") + literal), 0);
        QCOMPARE(records.columnTypes, std::vector<StorageClass>{StorageClass::kFloat});
        QCOMPARE(records.GetText(0), std::optional<std::string_view>(expected));
    }

    void firstRowClassesAreRecordedPerColumn() {
        db->exec("CREATE TABLE classes (a, b, c, d, e)");
        // Every column changes class in the second row, yet columnTypes keeps that of the first.
        // The blob x'00' begins with a NUL and so reads as an empty text.
        db->exec("INSERT INTO classes VALUES (1, 2.5, 'x', x'00', NULL), ('later', 'rows', 1, 2, 3)");
        CSmartDBRecordSet records;
        QCOMPARE(Run(records, "SELECT * FROM classes ORDER BY rowid"), 0);
        QCOMPARE(records.columnTypes,
                 (std::vector<StorageClass>{StorageClass::kInteger, StorageClass::kFloat, StorageClass::kText,
                                            StorageClass::kBlob, StorageClass::kNull}));
        QCOMPARE(ReadAll(records),
                 (std::vector<Texts>{{"1", "2.500000", "x", "", ""}, {"later", "rows", "1", "2", "3"}}));
    }

    void textsComeBackByteForByte_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("apostrophes") << QByteArray("O'Neil's 'quoted'");
        QTest::newRow("double quotes") << QByteArray("say \"hi\"");
        // Unquoted, this would end the literal and drop the entry table; the count on entry at the
        // end works only while that table exists.
        QTest::newRow("sql fragment") << QByteArray("'); DROP TABLE entry; --");
        QTest::newRow("like wildcards") << QByteArray("100% _ \\ done");
        QTest::newRow("line breaks") << QByteArray("one\r\ntwo\nthree\ttab");
        // Holds sequences of two, three and four bytes, and an e followed by a separate combining
        // accent, which must not be merged into one character.
        QTest::newRow("utf-8") << QByteArray(
            "Bolus \xc3\xa9\xc3\xa8 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x92\x89 e\xcc\x81");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("long") << QByteArray(100000, 'x');
    }
    void textsComeBackByteForByte() {
        QFETCH(QByteArray, text);
        const std::string value = text.toStdString();
        QVERIFY(connection->Open(db->filePath()));
        QVERIFY(connection->Execute("INSERT INTO medtype (name) VALUES (" + SqlTextLiteral(value) + ")"));
        CSmartDBRecordSet records;
        // The value passes through SqlTextLiteral twice, once stored and once searched for, so the
        // row is found only when both come out the same.
        QCOMPARE(Run(records, "SELECT name FROM medtype WHERE name=" + SqlTextLiteral(value)), 0);
        QCOMPARE(ReadAll(records), std::vector<Texts>{{value}});
        QCOMPARE(db->rows("SELECT count(*) FROM entry"), std::vector<TempDatabase::Row>{{"0"}});
    }

    // The smallest 64-bit integer has no positive counterpart, since 9223372036854775808 does not
    // fit, so SQLite raises an overflow error in abs on the second row. The first row has been
    // read by then, and it is dropped with the rest.
    void readStoppedByTheEngineHoldsNothing() {
        CSmartDBRecordSet records;
        // The second row overflows while it is computed: the engine stops after one row.
        QCOMPARE(Run(records, "SELECT 1 UNION ALL SELECT abs(-9223372036854775807 - 1)"),
                 int(CSmartDBRecordSet::kReadFailed));
        QVERIFY(!records.hasResult);
        QVERIFY(records.IsEnd());
        QVERIFY(!records.GetText(0));
        QVERIFY(!records.Close());
        QCOMPARE(Run(records, "SELECT 2"), 0);
        QCOMPARE(ReadAll(records), std::vector<Texts>{{"2"}});
    }

    void readOfALockedFileFails() {
        DatabaseConnection writer;
        QVERIFY(writer.Open(db->filePath()));
        QVERIFY(writer.Execute("BEGIN EXCLUSIVE"));
        CSmartDBRecordSet records;
        const int code = Run(records, "SELECT * FROM prefs");
        // The lock can be met while the statement is prepared, when SQLite reads the schema, or
        // only at its first step; either code is right as long as nothing is held.
        QVERIFY2(code == CSmartDBRecordSet::kNoColumns || code == CSmartDBRecordSet::kReadFailed,
                 qPrintable(QString::number(code)));
        QVERIFY(records.IsEnd());
        QVERIFY(!records.Close());
    }

    // Rows walked straight from the engine read as the held result reads them,
    // several floats in one row included.
    void walkedRowsReadAsTheHeldResult_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("mixed classes") << "SELECT n, v, v * 2, 'b' || v, v FROM mixed ORDER BY n";
        // Three floats are read in one row, so the text of one must not overwrite that of another.
        // The constants come back once for each of the seven rows in mixed.
        QTest::newRow("floats side by side") << "SELECT 1.25, 2.5e-7, -3.0, 4 FROM mixed";
        QTest::newRow("no rows") << "SELECT v FROM mixed WHERE n < 0";
    }
    void walkedRowsReadAsTheHeldResult() {
        QFETCH(QString, sql);
        db->exec("CREATE TABLE mixed (n INTEGER PRIMARY KEY, v)");
        db->exec("INSERT INTO mixed (v) VALUES (NULL), (7), (6.5), ('text'), (x'41420043'), (-0.25), ('')");
        CSmartDBRecordSet records;
        QCOMPARE(Run(records, sql.toStdString()), 0);
        const std::vector<Texts> held = ReadAll(records);
        // The vector held owns copies of the texts, so it outlives the result. WalkRows then uses
        // the connection that Run opened.
        QVERIFY(records.Close());

        std::vector<Texts> walked;
        QCOMPARE(WalkRows(*connection, sql.toStdString(),
                          [&walked](WalkedRow& row) {
                              Texts texts;
                              for (int i = 0; i < row.columnCount; ++i) {
                                  texts.emplace_back(std::string(row.Text(i)));
                              }
                              // Read again, out of order: each column's text stands on its own.
                              QCOMPARE(row.Text(0), std::string_view(*texts.front()));
                              // One past the last column reads as an empty text, where GetText of
                              // a record set would give no value.
                              QCOMPARE(row.Text(row.columnCount), std::string_view());
                              // A failed check above returns from the visitor before this line, so
                              // that row is also missing from the final comparison.
                              walked.push_back(texts);
                          }),
                 int(CSmartDBRecordSet::kQueryOk));
        QCOMPARE(walked, held);
    }

    // Numbers as the engine reads them, whatever the storage class.
    void walkedNumbers_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("number");
        QTest::newRow("integer") << "120" << 120.0;
        // Shows that Number does not go by way of the six-decimal text, which would give 6.123457.
        QTest::newRow("float beyond six decimals") << "6.123456789" << 6.123456789;
        QTest::newRow("negative float") << "-0.25" << -0.25;
        QTest::newRow("text of a number") << "'5.5'" << 5.5;
        QTest::newRow("text beginning with a number") << "'12 mg'" << 12.0;
        QTest::newRow("text") << "'high'" << 0.0;
        QTest::newRow("empty text") << "''" << 0.0;
        QTest::newRow("null") << "NULL" << 0.0;
    }
    void walkedNumbers() {
        QFETCH(QString, value);
        QFETCH(double, number);
        QVERIFY(connection->Open(db->filePath()));
        std::vector<double> read;
        QCOMPARE(WalkRows(*connection, "SELECT " + value.toStdString() + ", 7",
                          [&read](WalkedRow& row) {
                              // The statement has two columns, so 2 and -1 are out of range on
                              // either side; both read as 0.
                              read = {row.Number(0), row.Number(1), row.Number(2), row.Number(-1)};
                          }),
                 int(CSmartDBRecordSet::kQueryOk));
        QCOMPARE(read, (std::vector<double>{number, 7.0, 0.0, 0.0}));
    }

    // Integers whole, as the engine reads them (an entry's id).
    void walkedIntegers_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("integer");
        QTest::newRow("integer") << "120" << qint64(120);
        // A double cannot hold this value exactly and would round it up to 9223372036854775808, so
        // the integer must be read without a detour through one.
        QTest::newRow("largest integer") << "9223372036854775807" << qint64(9223372036854775807);
        QTest::newRow("smallest integer") << "-9223372036854775807 - 1" << std::numeric_limits<qint64>::min();
        QTest::newRow("null") << "NULL" << qint64(0);
    }
    void walkedIntegers() {
        QFETCH(QString, value);
        QFETCH(qint64, integer);
        QVERIFY(connection->Open(db->filePath()));
        std::vector<std::int64_t> read;
        QCOMPARE(WalkRows(*connection, "SELECT " + value.toStdString() + ", -7",
                          [&read](WalkedRow& row) {
                              read = {row.Integer(0), row.Integer(1), row.Integer(2), row.Integer(-1)};
                          }),
                 int(CSmartDBRecordSet::kQueryOk));
        QCOMPARE(read, (std::vector<std::int64_t>{integer, -7, 0, 0}));
    }

    // Values as stored, for files that must name exactly what the diary holds.
    void walkedStoredValues_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("storageClass");
        QTest::addColumn<QString>("text");
        QTest::newRow("largest integer")
            << "9223372036854775807" << int(StorageClass::kInteger) << "9223372036854775807";
        QTest::newRow("smallest integer")
            << "-9223372036854775807 - 1" << int(StorageClass::kInteger) << "-9223372036854775808";
        QTest::newRow("zero") << "0" << int(StorageClass::kInteger) << "0";
        QTest::newRow("negative integer") << "-42" << int(StorageClass::kInteger) << "-42";
        QTest::newRow("real, shortest") << "6.5" << int(StorageClass::kFloat) << "6.5";
        QTest::newRow("real beyond six decimals")
            << "0.1234567891" << int(StorageClass::kFloat) << "0.1234567891";
        // No decimals are added: only the storage class still tells this text from the integer -3.
        QTest::newRow("whole real") << "-3.0" << int(StorageClass::kFloat) << "-3";
        // Here .0 is kept, so the text differs from that of the smallest integer, which has the
        // same digits.
        QTest::newRow("whole real with integer digits")
            << "-9223372036854775808.0" << int(StorageClass::kFloat) << "-9223372036854775808.0";
        // The smallest positive double, about 5e-324, is written out without an exponent: 323
        // zeros after the point and then a 5.
        QTest::newRow("subnormal") << "4.9406564584124654e-324" << int(StorageClass::kFloat)
                                   << "0." + QString(323, '0') + "5";
        QTest::newRow("text of a number") << "'6.50'" << int(StorageClass::kText) << "6.50";
        QTest::newRow("text ends at a NUL") << "'a' || char(0) || 'b'" << int(StorageClass::kText) << "a";
        QTest::newRow("empty text") << "''" << int(StorageClass::kText) << "";
        QTest::newRow("null") << "NULL" << int(StorageClass::kNull) << "";
    }
    void walkedStoredValues() {
        QFETCH(QString, value);
        QFETCH(int, storageClass);
        QFETCH(QString, text);
        QVERIFY(connection->Open(db->filePath()));
        std::vector<std::pair<StorageClass, std::string>> read;
        QCOMPARE(WalkRows(*connection, "SELECT " + value.toStdString() + ", 2.5",
                          [&read](WalkedRow& row) {
                              // Columns 2 and -1 do not exist and read as NULL with an empty text,
                              // the same as a stored NULL.
                              for (int column : {0, 1, 2, -1}) {
                                  const StoredView stored = row.Stored(column);
                                  read.emplace_back(stored.storageClass, std::string(stored.text));
                              }
                          }),
                 int(CSmartDBRecordSet::kQueryOk));
        const std::vector<std::pair<StorageClass, std::string>> expected = {
            {static_cast<StorageClass>(storageClass), text.toStdString()},
            {StorageClass::kFloat, "2.5"},
            {StorageClass::kNull, ""},
            {StorageClass::kNull, ""}};
        QCOMPARE(read, expected);
    }

    // A visitor that returns false stops the walk there; that is no failure,
    // and the statement is let go, so the file can close.
    void walkStopsWhenAsked() {
        QVERIFY(connection->Open(db->filePath()));
        std::vector<std::string> seen;
        // The recursion has no limit, so a walk that ignored the visitor's answer would not end.
        const std::string statement = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                                      "SELECT i FROM n";
        QCOMPARE(WalkRows(*connection, statement,
                          [&seen](WalkedRow& row) {
                              seen.emplace_back(row.Text(0));
                              return seen.size() < 3;
                          }),
                 int(CSmartDBRecordSet::kQueryOk));
        QCOMPARE(seen, (std::vector<std::string>{"1", "2", "3"}));
        // SQLite's close reports busy while a statement is unfinished, so 0 shows that the stopped
        // walk has released its own.
        QCOMPARE(sqliteApi.close(connection->handle), 0);
        // The handle was closed without the connection's knowledge, so its fields are set to match
        // before cleanup destroys it.
        connection->handle = nullptr;
        connection->isOpen = false;
    }

    void walkCodes() {
        int rows = 0;
        // This visitor returns nothing, and the walk then goes on to the last row; stopping takes
        // an answer of false.
        const auto count = [&rows](WalkedRow&) { ++rows; };
        DatabaseConnection noEngine("tresvane_no_such_engine");
        QCOMPARE(WalkRows(noEngine, "SELECT 1", count), int(CSmartDBRecordSet::kNoLibrary));
        QCOMPARE(WalkRows(*connection, "SELECT 1", count), int(CSmartDBRecordSet::kNotOpen));
        QVERIFY(connection->Open(db->filePath()));
        QCOMPARE(WalkRows(*connection, "SELEC 1", count), int(CSmartDBRecordSet::kNoColumns));
        QCOMPARE(WalkRows(*connection, "DELETE FROM prefs", count), int(CSmartDBRecordSet::kNoColumns));
        QCOMPARE(db->rows("SELECT count(*) FROM prefs"), std::vector<TempDatabase::Row>{{"1"}});
        QCOMPARE(rows, 0);
        // The engine stops after one row: that row was handed over, and the walk says it failed.
        QCOMPARE(WalkRows(*connection, "SELECT 1 UNION ALL SELECT abs(-9223372036854775807 - 1)", count),
                 int(CSmartDBRecordSet::kReadFailed));
        QCOMPARE(rows, 1);
        // The failed walk left nothing behind that stops the next.
        QCOMPARE(WalkRows(*connection, "SELECT 2 UNION ALL SELECT 3", count),
                 int(CSmartDBRecordSet::kQueryOk));
        // One row from the failed walk and two from this one.
        QCOMPARE(rows, 3);
    }

    void initInstanceResetsTheCounters() {
        CSmartDBRecordSet records;
        QCOMPARE(Run(records, "SELECT 1 AS a, 2 AS b"), 0);
        // Called while a result is held, in place of Close. The next Run succeeds without
        // answering kStillHolding, so the hold is given up as well as the counters.
        QVERIFY(records.InitInstance());
        QCOMPARE(records.cursor, -1);
        QCOMPARE(records.rowCount, -1);
        QCOMPARE(records.columnCount, 0);
        QVERIFY(records.IsEnd());
        // Nothing of the abandoned result may leak into the next one.
        QCOMPARE(Run(records, "SELECT 'x' AS c"), 0);
        QCOMPARE(records.columnNames, std::vector<std::string>{"c"});
        QCOMPARE(ReadAll(records), std::vector<Texts>{{"x"}});
    }

    void heldMemoryStaysCloseToTheTexts() {
        // Short texts make any overhead kept per value or per row weigh most. The ts texts alone
        // are 16 characters each, such as 2011-01-01 00001, or 80,000 for the 5000 rows.
        db->exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
            "INSERT INTO entry (ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes) "
            "SELECT printf('2011-01-01 %05d', i), 1, 100 + i % 50, 400, 30, 6.5, 2, 'note ' || i FROM n");
        CSmartDBRecordSet records;
        QCOMPARE(Run(records, "SELECT ts, plvl, plvlprv, rtime, rlvl, notes FROM entry"), 0);
        QCOMPARE(records.rowCount, 5000);
        QVERIFY(records.TextBytes() > 0);
        // HeldBytes may be at most twice the bytes of text, so everything kept besides the texts
        // has to fit in as much room again.
        QVERIFY2(records.HeldBytes() <= 2 * records.TextBytes(),
                 qPrintable(QStringLiteral("%1 bytes held for %2 bytes of text")
                                .arg(records.HeldBytes())
                                .arg(records.TextBytes())));
    }
};

// The caller owns the returned object and sees it only as a QObject, so it can run the tests
// without the class being declared in a header.
std::unique_ptr<QObject> MakeRecordSetTests() {
    return std::make_unique<RecordSetTests>();
}

#include "test_record_set.moc"
