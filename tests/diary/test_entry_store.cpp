// The one writer of entries: stored, updated, read back and deleted, with the
// values bound where the engine binds them and written as literals where it
// cannot, and both ways storing the same.
#include "database_connection.h"
#include "entry_store.h"
#include "record_set.h"
#include "temp_database.h"
#include "without_binding.h"

#include <QTest>

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr const char* kNames = "INSERT INTO medtype (id, name) VALUES (1, 'Lantus'), (2, 'Apidra');"
                               "INSERT INTO medlocation (id, name) VALUES (1, 'Thigh'), (2, 'Arm');";

// Every value with its storage class, as the engine keeps it.
constexpr const char* kStored =
    "SELECT id, ts, quote(medid), typeof(plvl) || ':' || quote(plvl), typeof(plvlprv) || ':' || "
    "quote(plvlprv), "
    "typeof(rtime) || ':' || quote(rtime), typeof(rlvl) || ':' || quote(rlvl), quote(locid), quote(notes) "
    "FROM entry ORDER BY id";

// Throws on text that is not a number, so a slip in a test's own values stops it instead of
// dereferencing an empty optional.
EntryValue Typed(const char* text) {
    const std::optional<EntryValue> value = EntryValue::FromTyped(text);
    if (!value) {
        throw std::invalid_argument(std::string("not a number: ") + text);
    }
    return *value;
}

// The four numbers are typed in awkward ways on purpose: plain, with spaces and a trailing zero,
// without a leading digit and without a trailing one. Ids 1 and 2 are Lantus and Arm in kNames.
// The dose is left null.
Entry Sample(const char* notes = "pizza") {
    Entry entry;
    entry.timestamp = "2024-05-01 08:00:00";
    entry.medicineId = 1;
    entry.locationId = 2;
    entry.smbg = Typed("7");
    entry.calories = Typed(" 6.50 ");
    entry.a1c = Typed(".5");
    entry.carbs = Typed("6.");
    entry.notes = notes;
    return entry;
}

// A connection on the test's diary that binds or, hidden its binding, writes literals.
class Writer {
  public:
    // A failed open is thrown, because QVERIFY here would only return from the constructor and let
    // the test go on without a diary.
    Writer(const TempDatabase& db, bool bound) {
        if (!connection.Open(db.filePath())) {
            throw std::runtime_error("cannot open the diary");
        }
        if (!bound) {
            literals.emplace();
        }
    }
    DatabaseConnection connection;
    // Filled only for the literal path. The guard is not given the connection: it works through
    // the shared sqliteApi, whose CanBind is false while it is in place.
    std::optional<WithoutBinding> literals;
};

// A row for each way an entry can go in.
void BothPaths() {
    // The column name must stay "bound", since the tests fetch it by that name.
    QTest::addColumn<bool>("bound");
    QTest::newRow("bound") << true;
    QTest::newRow("literal") << false;
}

} // namespace

class EntryStoreTests : public QObject {
    Q_OBJECT

  private slots:
    void typedNumbers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("number");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("literal");
        const int integer = static_cast<int>(EntryValue::Kind::kInteger);
        const int real = static_cast<int>(EntryValue::Kind::kReal);
        QTest::newRow("whole") << " +7 " << true << integer << "7";
        // The sign survives in the literal although the kind is integer.
        QTest::newRow("minus zero") << "-0" << true << integer << "-0";
        QTest::newRow("point last") << "6." << true << real << "6.0";
        QTest::newRow("point first") << ".5" << true << real << "0.5";
        // The literal keeps the digits as typed; dropping the last zero is left to the engine,
        // which stores 6.5.
        QTest::newRow("trailing zero kept") << "6.50" << true << real << "6.50";
        // One more than the largest signed 64-bit integer, so it becomes a real although it has no
        // point.
        QTest::newRow("beyond 64 bits") << "9223372036854775808" << true << real << "9223372036854775808";
        // For text that is not a number the kind 0 and the empty literal are mere fillers: the
        // test compares them only when there is a value.
        QTest::newRow("empty") << "" << false << 0 << "";
        QTest::newRow("letters") << "7a" << false << 0 << "";
    }
    void typedNumbers() {
        QFETCH(QString, typed);
        QFETCH(bool, number);
        QFETCH(int, kind);
        QFETCH(QString, literal);
        const std::optional<EntryValue> value = EntryValue::FromTyped(typed.toStdString());
        QCOMPARE(value.has_value(), number);
        if (value) {
            QCOMPARE(static_cast<int>(value->kind()), kind);
            QCOMPARE(QString::fromStdString(value->Literal()), literal);
        }
        // A value made without text is SQL NULL, which is how an unfilled number reaches the
        // statement.
        QVERIFY(EntryValue().IsNull());
        QCOMPARE(EntryValue().Literal(), std::string("NULL"));
    }

    // The statements as the save has always written them, the dose last.
    void literalStatements() {
        Entry entry = Sample("it's");
        entry.dose = *EntryValue::FromTyped("8.5");
        // The statement is optional, and value_or turns a refusal into a readable mismatch. The
        // columns take smbg, calories, carbs and a1c in that order, so "6." appears as 6.0 under
        // rtime and ".5" as 0.5 under rlvl. The quote in the notes is doubled.
        QCOMPARE(EntryInsertStatement(entry).value_or(""),
                 std::string(
                     "INSERT INTO entry (ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes, dose) VALUES "
                     "('2024-05-01 08:00:00', 1, 7, 6.50, 6.0, 0.5, 2, 'it''s', 8.5)"));
        QCOMPARE(EntryUpdateStatement(12, entry).value_or(""),
                 std::string("UPDATE entry SET ts='2024-05-01 08:00:00', medid=1, plvl=7, plvlprv=6.50, "
                             "rtime=6.0, rlvl=0.5, locid=2, notes='it''s', dose=8.5 WHERE id=12"));
        // Nine placeholders in the same column order as the literal form; a column added to one
        // must be added to the other.
        QCOMPARE(InsertEntryStatement(),
                 std::string(
                     "INSERT INTO entry (ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes, dose) VALUES "
                     "(?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Only the time stamp is set, and its text is not checked for being a date; the other
        // eight values come out as NULL.
        Entry empty;
        empty.timestamp = "t";
        QCOMPARE(EntryRowLiteral(empty).value_or(""),
                 std::string("('t', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
    }

    void storedAsTypedEitherWay_data() { BothPaths(); }
    void storedAsTypedEitherWay() {
        QFETCH(bool, bound);
        TempDatabase db;
        db.exec(kNames);
        {
            Writer writer(db, bound);
            // Proves that the Writer really chose the path, as otherwise the literal row could
            // pass by binding.
            QCOMPARE(sqliteApi.CanBind(), bound);
            // A quote cannot end the text early, whichever way it goes.
            QCOMPARE(StoreEntry(writer.connection, Sample("it's'); DELETE FROM entry; --")),
                     EntryWrite::kWritten);
            // The second entry takes the limits: no medicine, no notes, a null number, the largest
            // 64-bit integer and the number one above it.
            Entry edges = Sample();
            edges.medicineId.reset();
            edges.notes.reset();
            edges.smbg = Typed("9223372036854775807");
            edges.calories = Typed("9223372036854775808");
            edges.a1c = Typed("0.1");
            edges.carbs = EntryValue();
            QCOMPARE(StoreEntry(writer.connection, edges), EntryWrite::kWritten);
        }
        // The first row shows the engine's own conversions: 6.50 is kept as real 6.5, while 6.0
        // becomes integer 6 through the affinity of rtime. In the second, 9223372036854775807
        // stays an exact integer and the next number turns real. The DELETE is stored as plain
        // text, and both rows are still there.
        QCOMPARE(TextsOf(db.rows(kStored)),
                 QStringList(
                     {"1|2024-05-01 08:00:00|1|integer:7|real:6.5|integer:6|real:0.5|2|"
                      "'it''s''); DELETE FROM entry; --'",
                      "2|2024-05-01 08:00:00|NULL|integer:9223372036854775807|real:9.2233720368547758078e+18|"
                      "null:NULL|real:0.1|2|NULL"}));
    }

    void nulIsNeverPassed_data() {
        QTest::addColumn<bool>("bound");
        QTest::addColumn<bool>("inTimestamp");
        QTest::newRow("bound, notes") << true << false;
        QTest::newRow("bound, time stamp") << true << true;
        QTest::newRow("literal, notes") << false << false;
        QTest::newRow("literal, time stamp") << false << true;
    }
    void nulIsNeverPassed() {
        QFETCH(bool, bound);
        QFETCH(bool, inTimestamp);
        TempDatabase db;
        db.exec(kNames);
        db.exec("INSERT INTO entry (id, ts, notes) VALUES (1, '2024-01-01 08:00:00', 'kept')");
        // Sample fills both texts, so the notes can be dereferenced. The length 5 is needed to
        // append the zero byte and what follows; a bare literal would end at that byte and append
        // nothing.
        Entry entry = Sample();
        (inTimestamp ? entry.timestamp : *entry.notes) += std::string("\0 cut", 5);
        {
            Writer writer(db, bound);
            // The entry is refused whole instead of being stored with its text cut at the zero
            // byte. Entry 1 exists, so the update's answer cannot be mistaken for kGone.
            QCOMPARE(StoreEntry(writer.connection, entry), EntryWrite::kNotPassable);
            QCOMPARE(UpdateEntry(writer.connection, 1, entry), EntryWrite::kNotPassable);
        }
        // The statement builders refuse too, by returning no text, whichever path the row names.
        QVERIFY(!EntryInsertStatement(entry));
        QVERIFY(!EntryUpdateStatement(1, entry));
        QCOMPARE(TextsOf(db.rows("SELECT id, notes FROM entry")), QStringList({"1|kept"}));
    }

    void updateSaysWhenTheEntryIsGone_data() { BothPaths(); }
    void updateSaysWhenTheEntryIsGone() {
        QFETCH(bool, bound);
        TempDatabase db;
        db.exec(kNames);
        db.exec("INSERT INTO entry (id, ts, notes) VALUES (5, '2024-01-01 08:00:00', 'old')");
        {
            Writer writer(db, bound);
            // No entry has id 6. The update must say so and must not insert one, which the single
            // row read at the end confirms.
            QCOMPARE(UpdateEntry(writer.connection, 6, Sample("nowhere")), EntryWrite::kGone);
            QCOMPARE(UpdateEntry(writer.connection, 5, Sample("new")), EntryWrite::kWritten);
        }
        // The update replaces the old time stamp and fills the medicine and number that were NULL,
        // while the id stays 5.
        QCOMPARE(TextsOf(db.rows("SELECT id, ts, medid, plvl, notes FROM entry")),
                 QStringList({"5|2024-05-01 08:00:00|1|7|new"}));
    }

    void lockedDiaryRefuses_data() { BothPaths(); }
    void lockedDiaryRefuses() {
        QFETCH(bool, bound);
        TempDatabase db;
        db.exec(kNames);
        db.exec("INSERT INTO entry (id, ts, notes) VALUES (5, '2024-01-01 08:00:00', 'old')");
        DatabaseConnection holder;
        QVERIFY(holder.Open(db.filePath()));
        // Takes SQLite's write lock at once, without changing anything. Other connections can
        // still read but cannot write until the COMMIT.
        QVERIFY(holder.Execute("BEGIN IMMEDIATE"));
        {
            Writer writer(db, bound);
            // Entry 5 exists, so a refusal here means the lock and must stay distinct from kGone.
            QCOMPARE(StoreEntry(writer.connection, Sample()), EntryWrite::kRefused);
            QCOMPARE(UpdateEntry(writer.connection, 5, Sample()), EntryWrite::kRefused);
            QVERIFY(!DeleteEntry(writer.connection, 5));
        }
        // The lock is given up before the rows are read back; they must show the old entry alone.
        QVERIFY(holder.Execute("COMMIT"));
        holder.Close();
        QCOMPARE(TextsOf(db.rows("SELECT id, notes FROM entry")), QStringList({"5|old"}));
    }

    // Four entries cover the cases: 5 is complete, 6 is there to survive the delete, 7 names
    // medicine 9, which medtype lacks, and 9 has no medicine or location. Id 8 is left out so that
    // a read can miss.
    void readAndDeleteById() {
        TempDatabase db;
        db.exec(kNames);
        db.exec(
            "INSERT INTO entry (id, ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes) VALUES (5, "
            "'2024-01-01 08:00:00', 2, 7, 6.5, 45, 6.4, 1, 'five');"
            "INSERT INTO entry (id, ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes) VALUES (6, "
            "'2024-01-02 08:00:00', 1, 8, 0, 0, 0, 2, 'six');"
            "INSERT INTO entry (id, ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes) VALUES (7, "
            "'2024-01-03 08:00:00', 9, 8, 0, 0, 0, 2, 'no such medicine');"
            "INSERT INTO entry (id, ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes, dose) VALUES (9, "
            "'2024-01-04 08:00:00', NULL, 5.5, 0, 0, 0, NULL, 'reading', NULL);"
            "UPDATE entry SET dose = 8.5 WHERE id = 5;");
        DatabaseConnection connection;
        QVERIFY(connection.Open(db.filePath()));
        const std::optional<ListedEntry> five = ReadEntry(connection, 5);
        QVERIFY(five);
        QCOMPARE(five->timestamp, std::string("2024-01-01 08:00:00"));
        // Names are looked up from the ids: medid 2 is Apidra and locid 1 is Thigh.
        QCOMPARE(five->medicine, std::string("Apidra"));
        QCOMPARE(five->location, std::string("Thigh"));
        QCOMPARE(five->smbg, std::string("7"));
        QCOMPARE(five->calories, std::string("6.5")); // shortest, as stored
        QCOMPARE(five->carbs, std::string("45"));
        QCOMPARE(five->a1c, std::string("6.4"));
        QCOMPARE(five->notes, std::string("five"));
        QCOMPARE(five->id, std::int64_t(5));
        QCOMPARE(five->dose, std::string("8.5"));
        QVERIFY(!five->withoutMedicine);
        // An entry whose medicine row is gone is found, its name not known; it still names one.
        const std::optional<ListedEntry> seven = ReadEntry(connection, 7);
        QVERIFY(seven);
        // An empty name alone does not tell a lost medicine from none at all. withoutMedicine
        // does: it is false here, where medid is 9, and true for entry 9, where medid is NULL.
        QCOMPARE(seven->medicine, std::string());
        QCOMPARE(seven->location, std::string("Arm"));
        QCOMPARE(seven->dose, std::string());
        QVERIFY(!seven->withoutMedicine);
        // A reading without an injection names none.
        const std::optional<ListedEntry> nine = ReadEntry(connection, 9);
        QVERIFY(nine);
        QCOMPARE(nine->medicine, std::string());
        QCOMPARE(nine->location, std::string());
        QCOMPARE(nine->smbg, std::string("5.5"));
        QVERIFY(nine->withoutMedicine);
        // An unknown id gives an empty optional, as does a deleted one below.
        QVERIFY(!ReadEntry(connection, 8));

        QVERIFY(DeleteEntry(connection, 5));
        QVERIFY(!ReadEntry(connection, 5));
        QVERIFY(ReadEntry(connection, 6));
        connection.Close();
        QCOMPARE(TextsOf(db.rows("SELECT id FROM entry ORDER BY id")), QStringList({"6", "7", "9"}));
    }

    // Many entries, crossing the literal inserts' batches, store the same either way.
    void inserterStoresTheSameEitherWay() {
        // Two full statements and 17 rows over, so the literal path has to start new statements
        // and Flush has a remainder to write.
        constexpr int kEntries = static_cast<int>(EntryInserter::kRowsPerStatement) * 2 + 17;
        QStringList stored[2];
        for (const bool bound : {true, false}) {
            TempDatabase db;
            db.exec(kNames);
            {
                Writer writer(db, bound);
                // Declared after the Writer and so destroyed before it, while the connection is
                // still there. The calls go Prepare, Add for each entry, Flush, then Release.
                EntryInserter inserter(writer.connection);
                inserter.Prepare();
                for (int i = 0; i < kEntries; ++i) {
                    Entry entry = Sample();
                    // Every third number is null and every fifth note is missing, so nulls fall at
                    // changing places within a batch. The quote in the other notes tests the
                    // escaping in each row.
                    entry.smbg = i % 3 == 0 ? EntryValue() : Typed(std::to_string(i).c_str());
                    entry.a1c = Typed((std::to_string(i) + ".25").c_str());
                    entry.notes =
                        i % 5 == 0 ? std::nullopt : std::optional<std::string>("n'" + std::to_string(i));
                    QVERIFY(inserter.Add(entry));
                }
                QVERIFY(inserter.Flush());
                inserter.Release();
            }
            stored[bound ? 0 : 1] = TextsOf(db.rows(kStored));
        }
        // Checked first, because two lists that lack the same rows would still be equal.
        QCOMPARE(stored[0].size(), kEntries);
        QCOMPARE(stored[1], stored[0]);
        // Index 1 is the entry made with i = 1: neither 3 nor 5 divides it, so it has number 1,
        // a1c 1.25 and the note n'1, whose quote is doubled in the output.
        QVERIFY(stored[0].at(1).contains("integer:1|real:6.5|integer:6|real:1.25|2|'n''1'"));
    }

    // Gathered rows are gone once discarded, and nothing is left to flush.
    void discardedRowsAreNotWritten() {
        TempDatabase db;
        {
            // The literal path is the one that gathers rows before writing them, so only there is
            // something left to discard.
            Writer writer(db, false);
            EntryInserter inserter(writer.connection);
            inserter.Prepare();
            QVERIFY(inserter.Add(Sample()));
            inserter.Discard();
            // Flushing with nothing gathered counts as success and must not bring the discarded
            // row back.
            QVERIFY(inserter.Flush());
        }
        QVERIFY(db.rows("SELECT id FROM entry").empty());
    }
};

std::unique_ptr<QObject> MakeEntryStoreTests() {
    return std::make_unique<EntryStoreTests>();
}

#include "test_entry_store.moc"
