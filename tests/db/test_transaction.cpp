// The transaction guard: what it commits stays, what it leaves goes, and it
// tells when another connection holds the lock.
#include "database_connection.h"
#include "temp_database.h"
#include "transaction.h"

#include <QTest>

#include <memory>

namespace {

// Rows come back in id order, so the list can be compared with the order in which the notes were
// inserted.
QStringList Entries(const TempDatabase& db) {
    return TextsOf(db.rows("SELECT notes FROM entry ORDER BY id"));
}

} // namespace

class TransactionTests : public QObject {
    Q_OBJECT

  private slots:
    // The four rows cross both modes with both endings. The note 'before' is stored ahead of the
    // transaction, so it must survive all of them, while 'inside' may survive a commit only.
    void endsAsItsScopeLeavesIt_data() {
        QTest::addColumn<bool>("commit");
        QTest::addColumn<Transaction::Mode>("mode");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("committed, immediate")
            << true << Transaction::Mode::kImmediate << QStringList({"before", "inside"});
        QTest::newRow("committed, deferred")
            << true << Transaction::Mode::kDeferred << QStringList({"before", "inside"});
        QTest::newRow("left, immediate") << false << Transaction::Mode::kImmediate << QStringList({"before"});
        QTest::newRow("left, deferred") << false << Transaction::Mode::kDeferred << QStringList({"before"});
    }
    // The inner block is the point of the test: the guard is destroyed at its closing brace, ahead
    // of the probing BEGIN. SQLite refuses a BEGIN inside an open transaction, so that probe fails
    // if the guard left one behind.
    void endsAsItsScopeLeavesIt() {
        QFETCH(bool, commit);
        QFETCH(Transaction::Mode, mode);
        QFETCH(QStringList, stored);
        TempDatabase db;
        db.exec("INSERT INTO entry (notes) VALUES ('before')");
        DatabaseConnection connection;
        QVERIFY(connection.Open(db.filePath()));
        {
            Transaction transaction(connection, mode);
            QVERIFY(transaction.Begun());
            QVERIFY(connection.Execute("INSERT INTO entry (notes) VALUES ('inside')"));
            if (commit) {
                QVERIFY(transaction.Commit());
            }
        }
        // Nothing is left open either way: a new transaction can begin.
        QVERIFY(connection.Execute("BEGIN"));
        QVERIFY(connection.Execute("COMMIT"));
        // The connection is closed before the file is read back, so the notes found are those that
        // reached the database.
        connection.Close();
        QCOMPARE(Entries(db), stored);
    }

    // BEGIN IMMEDIATE takes the write lock at once, and SQLite grants it to one connection at a
    // time. The guard's own immediate begin must therefore fail, and Commit on a guard that never
    // began must report failure too.
    void beginIsRefusedWhileAnotherConnectionWrites() {
        TempDatabase db;
        DatabaseConnection holder;
        QVERIFY(holder.Open(db.filePath()));
        QVERIFY(holder.Execute("BEGIN IMMEDIATE"));
        DatabaseConnection connection;
        QVERIFY(connection.Open(db.filePath()));
        {
            Transaction transaction(connection, Transaction::Mode::kImmediate);
            QVERIFY(!transaction.Begun());
            QVERIFY(!transaction.Commit());
        }
        // Going without having begun rolled nothing back of the holder's.
        QVERIFY(holder.Execute("INSERT INTO entry (notes) VALUES ('held')"));
        QVERIFY(holder.Execute("COMMIT"));
        holder.Close();
        connection.Close();
        QCOMPARE(Entries(db), QStringList({"held"}));
    }

    void refusedCommitIsRolledBack() {
        TempDatabase db;
        DatabaseConnection connection;
        QVERIFY(connection.Open(db.filePath()));
        DatabaseConnection reader;
        QVERIFY(reader.Open(db.filePath()));
        {
            Transaction transaction(connection, Transaction::Mode::kImmediate);
            QVERIFY(transaction.Begun());
            QVERIFY(connection.Execute("INSERT INTO entry (notes) VALUES ('inside')"));
            // A reader in the middle of its own transaction keeps a rollback
            // journal's commit from taking the exclusive lock.
            QVERIFY(reader.Execute("BEGIN"));
            // A plain BEGIN takes no lock yet. It is this SELECT that takes the shared lock, which
            // the reader then keeps until its COMMIT.
            QVERIFY(reader.Execute("SELECT count(*) FROM entry"));
            QVERIFY(!transaction.Commit());
            QVERIFY(reader.Execute("COMMIT"));
        }
        // This succeeds only if the refused commit left no transaction open on the connection and
        // the reader has let go.
        QVERIFY(connection.Execute("BEGIN IMMEDIATE"));
        QVERIFY(connection.Execute("COMMIT"));
        connection.Close();
        reader.Close();
        QCOMPARE(Entries(db), QStringList());
    }
};

std::unique_ptr<QObject> MakeTransactionTests() {
    return std::make_unique<TransactionTests>();
}

#include "test_transaction.moc"
