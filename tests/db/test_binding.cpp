// Loading the engine, and the connection's open / execute / close discipline.
#include "database_connection.h"
#include "process_state.h"
#include "record_set.h"
#include "temp_database.h"

#include <QTest>

#include <memory>
#include <vector>

namespace {

constexpr const char* kEngineFile = "libsqlite3.so.0";

// Opens the path anew on the given connection, which closes what it had open, and reads the first
// column of the first row. A failed open, a failed query and a missing text all give -1, so use it
// only where -1 is no valid answer.
int QueryOneInteger(DatabaseConnection& connection, const std::string& path, const char* sql) {
    CSmartDBRecordSet records;
    if (!connection.Open(path) || records.Query(connection, sql) != CSmartDBRecordSet::kQueryOk) {
        return -1;
    }
    const auto text = records.GetText(0);
    return text ? std::stoi(std::string(*text)) : -1;
}

} // namespace

class BindingTests : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this before each test function. The engine must be unmapped by then, so a
    // connection that outlives its test is reported at the start of the next one.
    void init() { QVERIFY2(!IsMapped(kEngineFile), "a test left an engine load behind"); }

    void loadsTheEngineByItsBareName() {
        DatabaseConnection connection;
        QVERIFY(connection.libraryLoaded);
        QVERIFY(!connection.isOpen);
        QVERIFY(IsMapped(kEngineFile));
    }

    void refusesAnEngineMissingOneFunction() {
        TempDatabase db;
        // Opened before the incomplete engine is tried, so that there are working calls which the
        // failed load could disturb.
        DatabaseConnection live;
        QVERIFY(live.Open(db.filePath()));

        {
            DatabaseConnection partial(FAKE_ENGINE_NO_DOUBLE);
            QVERIFY(!partial.libraryLoaded);
            // Checked while the refused connection still exists: the library is let go when it is
            // refused, not when the connection is destroyed.
            QVERIFY(!IsMapped(FAKE_ENGINE_NO_DOUBLE));
            QVERIFY(!partial.Open(db.filePath()));
            QVERIFY(!partial.isOpen);
            CSmartDBRecordSet records;
            QCOMPARE(records.Query(partial, "SELECT 1"), int(CSmartDBRecordSet::kNoLibrary));
        }

        // The refused library must not have taken over the calls of the live connection.
        QCOMPARE(QueryOneInteger(live, db.filePath(), "SELECT count(*) FROM prefs"), 1);
    }

    void missingLibraryMakesEveryOperationFail() {
        TempDatabase db;
        DatabaseConnection connection("tresvane_no_such_engine");
        QVERIFY(!connection.libraryLoaded);
        QVERIFY(!connection.Open(db.filePath()));
        QVERIFY(!connection.Execute("DELETE FROM prefs"));
        CSmartDBRecordSet records;
        QCOMPARE(records.Query(connection, "SELECT 1"), int(CSmartDBRecordSet::kNoLibrary));
        // A failed query leaves the record set at its end, so a loop over the records does not
        // run.
        QVERIFY(records.IsEnd());
        QCOMPARE(db.rows("SELECT count(*) FROM prefs"), std::vector<TempDatabase::Row>{{"1"}});
    }

    void secondConnectionGoingLeavesTheFirstWorking() {
        TempDatabase db;
        DatabaseConnection main;
        QVERIFY(main.Open(db.filePath()));
        {
            DatabaseConnection config;
            QVERIFY(config.Open(db.filePath()));
            QVERIFY(config.Execute("INSERT INTO medtype (name) VALUES ('Basal')"));
        }
        // Each connection holds its own load of the engine, so the end of the inner one must not
        // unmap it while the outer one lives.
        QVERIFY(IsMapped(kEngineFile));
        QCOMPARE(QueryOneInteger(main, db.filePath(), "SELECT count(*) FROM medtype"), 1);
    }

    void loadsAndReleasesBalanceOverManyConnections() {
        TempDatabase db;
        for (int i = 0; i < 200; ++i) {
            DatabaseConnection connection;
            QVERIFY(connection.Open(db.filePath()));
        }
        // The first loop loads and releases one at a time; here twenty loads are held together,
        // and the engine may go only with the last of them.
        std::vector<std::unique_ptr<DatabaseConnection>> alive;
        for (int i = 0; i < 20; ++i) {
            alive.push_back(std::make_unique<DatabaseConnection>());
        }
        alive.clear();
        QVERIFY(!IsMapped(kEngineFile));
    }

    void openClosesThePreviousConnectionFirst() {
        TempDatabase db;
        DatabaseConnection connection;
        QVERIFY(connection.Open(db.filePath()));
        // An exclusive lock is held by the open connection until it is closed.
        QVERIFY(connection.Execute("BEGIN EXCLUSIVE"));
        // Without closing first, the old handle would be lost with its exclusive lock still held,
        // and the insert from the other connection would fail.
        QVERIFY(connection.Open(db.filePath()));
        QVERIFY(connection.isOpen);
        DatabaseConnection other;
        QVERIFY(other.Open(db.filePath()));
        QVERIFY2(other.Execute("INSERT INTO medtype (name) VALUES ('x')"),
                 "the first connection still held its lock");
    }

    void failedOpenAfterSuccessLeavesTheHolderClosed() {
        TempDatabase db;
        DatabaseConnection connection;
        QVERIFY(connection.Open(db.filePath()));
        QVERIFY(connection.Execute("BEGIN EXCLUSIVE"));
        // SQLite creates a missing file but not a missing folder, so this open fails, after the
        // earlier connection has already been closed.
        QVERIFY(!connection.Open((db.folder() + "/no/such/folder/diary.s3db").toStdString()));
        QVERIFY(!connection.isOpen);
        QVERIFY(!connection.Execute("SELECT 1"));
        DatabaseConnection other;
        QVERIFY(other.Open(db.filePath()));
        QVERIFY2(other.Execute("INSERT INTO medtype (name) VALUES ('x')"),
                 "the earlier connection was left open");
    }

    void openingAMissingFileCreatesAnEmptyDatabase() {
        TempDatabase db(TempDatabase::kNoFile);
        DatabaseConnection connection;
        QVERIFY(connection.Open(TempDatabase::kFileName));
        QVERIFY(QFile::exists(TempDatabase::kFileName));
        // The new file has no tables, so the insert is refused although the open succeeded.
        QVERIFY(!connection.Execute("INSERT INTO medtype (name) VALUES ('x')"));
    }

    void rejectedStatementKeepsTheConnectionUsable() {
        TempDatabase db;
        DatabaseConnection connection;
        QVERIFY(connection.Open(db.filePath()));
        // Unquoted, abc is read as a column name that does not exist, so the statement is refused
        // and deletes nothing.
        QVERIFY(!connection.Execute("DELETE FROM entry where entry.id=abc"));
        QVERIFY(!connection.Execute("INSERT INTO nosuchtable VALUES (1)"));
        QVERIFY(connection.isOpen);
        QVERIFY(connection.Execute("INSERT INTO medtype (name) VALUES ('Basal')"));
        QCOMPARE(db.rows("SELECT name FROM medtype"), std::vector<TempDatabase::Row>{{"Basal"}});
    }

    void failureTextCarriesTheWholeStatement() {
        QCOMPARE(ExecutionFailureText("DELETE FROM entry where entry.id=12"),
                 std::string("Error while Query Execution...\nDELETE FROM entry where entry.id=12"));
    }
};

// The class is declared only in this file, so the test program creates it through this function
// and handles it as a plain QObject.
std::unique_ptr<QObject> MakeBindingTests() {
    return std::make_unique<BindingTests>();
}

#include "test_binding.moc"
