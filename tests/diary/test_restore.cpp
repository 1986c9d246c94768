// Putting a backup in place of the diary, and moving a file aside: the file
// moved aside is the very file (renamed, not copied), and a restore that
// cannot be done changes nothing.
#include "diary_fixture.h"
#include "lock_holder.h"

#include "backup.h"
#include "database_connection.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace {

// Runs RestoreBackup and MoveAside on real files in a temporary folder and checks results by
// bytes, inode numbers and folder listings. Successful runs must leave exactly the expected names,
// with the old file living on under a stamped name together with its journal or write-ahead log.
// Refused runs must give the expected error and leave a snapshot of the folder unchanged. The
// moment passed in is fixed, so the stamped names can be written out in advance.
constexpr const char* kBackup = "backup.s3db";
const QString kCannot = "cannot restore 'tresvn_diab.s3db' from 'backup.s3db': ";

Moment JuneFirst() {
    return LocalMoment(2025, 6, 1, 8);
}

// Builds the name a file gets at JuneFirst: Aside("replaced") gives
// tresvn_diab.s3db.replaced-2025-06-01_080000, the stamp being local time to the second.
std::string Aside(const char* word) {
    return std::string(kDiary) + "." + word + "-2025-06-01_080000";
}

// A good backup that differs from every diary state.
void MakeGoodBackup() {
    MakeFileState(kBackup, "good");
    // Without this extra row the backup could equal a diary in the state "good", and a restore
    // that did nothing would pass.
    ExecOn(kBackup, "INSERT INTO medtype (name) VALUES ('from the backup');");
}

// List comparison depends on order, so the expected names are sorted and the callers may give them
// in any order.
QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

} // namespace

class RestoreTests : public QObject {
    Q_OBJECT

  private slots:
    // Whatever stands at the diary's place now, above all a damaged file.
    void backupTakesTheDiarysPlace_data() {
        QTest::addColumn<QString>("state");
        for (const char* state :
             {"good", "missing", "cut in half", "random bytes", "empty file", "no prefs"}) {
            QTest::newRow(state) << state;
        }
    }
    void backupTakesTheDiarysPlace() {
        QFETCH(QString, state);
        // Starts without a diary, so that the state alone decides what stands in its place.
        TempDatabase db(TempDatabase::kNoFile);
        MakeGoodBackup();
        const std::string backup = ReadFile(kBackup);
        const bool present = state != "missing";
        MakeFileState(kDiary, state);
        const std::string diary = present ? ReadFile(kDiary) : std::string();
        // A rename within a folder keeps the inode number while a copy gets a new one, so this
        // number tells later whether the old file was moved. It is used only when a diary was
        // present.
        const ino_t inode = Inode(kDiary);

        DatabaseConnection connection;
        const FileOutcome restored = RestoreBackup(connection, kBackup, kDiary, JuneFirst());
        QVERIFY2(restored.ok, restored.error.c_str());
        QVERIFY(!connection.isOpen);
        // With no diary to replace there is nothing to move aside, and the path comes back empty.
        QCOMPARE(restored.path, present ? Aside("replaced") : std::string());
        // The whole listing is compared, so a temporary copy or a journal left behind fails the
        // test too.
        QCOMPARE(FolderContents(db.folder()),
                 Sorted(present ? QStringList{kBackup, kDiary, QString::fromStdString(restored.path)}
                                : QStringList{kBackup, kDiary}));
        QVERIFY(ReadFile(kDiary) == backup);
        QVERIFY(ReadFile(kBackup) == backup);
        if (present) {
            QVERIFY(ReadFile(restored.path) == diary);
            QCOMPARE(Inode(restored.path), inode);
        }
    }

    // A writer that died half way left a hot journal beside the diary. It
    // belongs to the replaced file: played into the restored one it would
    // mix two diaries.
    void journalOfTheReplacedDiaryStaysWithIt() {
        TempDatabase db(TempDatabase::kNoFile);
        MakeGoodBackup();
        const std::string backup = ReadFile(kBackup);
        // The writer works on a diary in a folder of its own, so its lock is not on the file being
        // restored; only copies of its half-done state are put there.
        QVERIFY(QDir().mkdir("live"));
        const std::string live = std::string("live/") + kDiary;
        MakeFileState(live, "good");
        // Read before the writer starts: these are the rows that a rollback of its change has to
        // bring back.
        const auto committed = RowsOf(live, "SELECT * FROM medtype ORDER BY id");
        {
            // The files as they stand mid-change are what a crash leaves.
            LockHolder holder(QString::fromStdString(live), LockHolder::kReserved);
            QVERIFY2(holder.held(), qPrintable(holder.problem()));
            QVERIFY(QFile::copy(QString::fromStdString(live), kDiary));
            // SQLite finds a rollback journal by name, the database's name plus "-journal", so the
            // copy must be named after the copied diary.
            QVERIFY(QFile::copy(QString::fromStdString(live + "-journal"), QString(kDiary) + "-journal"));
        }

        DatabaseConnection connection;
        const FileOutcome restored = RestoreBackup(connection, kBackup, kDiary, JuneFirst());
        QVERIFY2(restored.ok, restored.error.c_str());
        // Checked before any query on the restored diary, since opening it beside a hot journal
        // would play the journal in and remove it.
        QVERIFY(!QFile::exists(QString(kDiary) + "-journal"));
        QCOMPARE(RowsOf(kDiary, "SELECT name FROM medtype WHERE name = 'from the backup'").size(),
                 std::size_t{1});
        QVERIFY(ReadFile(kDiary) == backup);
        // The replaced file is opened under its new name, so SQLite finds its journal only if that
        // was renamed to match.
        QCOMPARE(RowsOf(restored.path, "SELECT * FROM medtype ORDER BY id"), committed);
    }

    void unusableBackupChangesNothing_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("error");
        const QString unusable = kCannot + "the backup is not usable: ";
        QTest::newRow("random bytes") << "random bytes" << unusable + "it is not a database";
        QTest::newRow("cut in half") << "cut in half"
                                     << unusable + "it is damaged: the SQLite engine cannot read it";
        // The expected text stops in the middle of the engine's report, whose rest depends on the
        // damage; the test compares only the beginning of the error.
        QTest::newRow("damaged page")
            << "damaged page"
            << unusable + "it is damaged: PRAGMA quick_check reports \"*** in database main";
        QTest::newRow("no prefs") << "no prefs" << unusable + "it lacks the table prefs";
        QTest::newRow("empty file") << "empty file" << unusable + "it is an empty file";
        // A path that is missing or is a folder is refused before the question of a usable
        // database, so these two errors lack the words "not usable".
        QTest::newRow("missing") << "missing" << kCannot + "the backup: no such file";
        QTest::newRow("folder") << "folder" << kCannot + "the backup: it is not a file";
    }
    void unusableBackupChangesNothing() {
        QFETCH(QString, state);
        QFETCH(QString, error);
        TempDatabase db;
        MakeFileState(kBackup, state);
        const auto before = Snapshot(db.folder().toStdString());
        DatabaseConnection connection;
        const FileOutcome restored = RestoreBackup(connection, kBackup, kDiary, JuneFirst());
        QVERIFY(!restored.ok);
        QVERIFY2(QString::fromStdString(restored.error).startsWith(error), restored.error.c_str());
        QVERIFY(Snapshot(db.folder().toStdString()) == before);
    }

    void diaryItselfIsNoBackup() {
        TempDatabase db;
        const auto before = Snapshot(db.folder().toStdString());
        DatabaseConnection connection;
        const FileOutcome restored = RestoreBackup(connection, kDiary, kDiary, JuneFirst());
        QCOMPARE(
            restored.error,
            std::string("cannot restore 'tresvn_diab.s3db' from 'tresvn_diab.s3db': they are the same file"));
        QVERIFY(Snapshot(db.folder().toStdString()) == before);
    }

    // Replacing a diary that another program is changing would lose its change
    // or write it into the replaced file.
    void diaryInUseIsRefused() {
        TempDatabase db;
        MakeGoodBackup();
        // Taken before the lock, because the holder's journal would otherwise be part of it. For
        // the same reason the lock is released before the folder is compared again.
        const auto before = Snapshot(db.folder().toStdString());
        LockHolder holder(kDiary, LockHolder::kReserved);
        QVERIFY2(holder.held(), qPrintable(holder.problem()));
        DatabaseConnection connection;
        const FileOutcome restored = RestoreBackup(connection, kBackup, kDiary, JuneFirst());
        QVERIFY2(holder.release(), qPrintable(holder.problem()));
        QCOMPARE(QString::fromStdString(restored.error), kCannot + "the diary is in use by another program");
        QVERIFY(Snapshot(db.folder().toStdString()) == before);
    }

    void moveAsideRenames_data() {
        QTest::addColumn<QStringList>("companions");
        QTest::newRow("alone") << QStringList{};
        QTest::newRow("with its journal") << QStringList{"-journal"};
        QTest::newRow("with its write-ahead log") << QStringList{"-wal", "-shm"};
    }
    void moveAsideRenames() {
        QFETCH(QStringList, companions);
        TempDatabase db(TempDatabase::kNoFile);
        // A damaged diary is used on purpose: moving it aside must work without the file being
        // readable as a database.
        MakeFileState(kDiary, "cut in half");
        QStringList expected = {QString::fromStdString(Aside("damaged"))};
        for (const QString& suffix : companions) {
            // Random bytes ending in the suffix make each companion's content its own, so two
            // companions swapped in the move would be noticed.
            WriteBytes(kDiary + suffix.toStdString(), RandomBytes(700) + suffix.toUtf8());
            // The suffix goes after the stamp, as in
            // tresvn_diab.s3db.damaged-2025-06-01_080000-wal, so that SQLite still takes the
            // companion as belonging to the moved file.
            expected << expected.first() + suffix;
        }
        const auto before = Snapshot(db.folder().toStdString());
        const ino_t inode = Inode(kDiary);

        const FileOutcome moved = MoveAside(kDiary, "damaged", JuneFirst());
        QVERIFY2(moved.ok, moved.error.c_str());
        QCOMPARE(moved.path, Aside("damaged"));
        QCOMPARE(Inode(moved.path), inode);
        QCOMPARE(FolderContents(db.folder()), Sorted(expected));
        for (const auto& [name, bytes] : before) {
            // Cutting off the 16 characters of the diary's name leaves the suffix: nothing for the
            // diary itself, "-journal" for its journal. Added to the new name, it gives where
            // those bytes must be now.
            QVERIFY(ReadFile(Aside("damaged") + name.substr(std::string(kDiary).size())) == bytes);
        }
    }

    void moveAsideRefuses_data() {
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("error");
        const QString cannot = "cannot move 'tresvn_diab.s3db' aside: ";
        // An empty name stands for a folder without a diary; the other rows name the file that
        // blocks the move.
        QTest::newRow("no file") << "" << cannot + "no such file";
        QTest::newRow("name taken") << "tresvn_diab.s3db.damaged-2025-06-01_080000"
                                    << cannot + "'tresvn_diab.s3db.damaged-2025-06-01_080000' already exists";
        // The diary's own new name is free here and only its journal's is taken. The snapshot must
        // still match, so the diary may not be left renamed without its journal.
        QTest::newRow("journal's name taken")
            << "tresvn_diab.s3db.damaged-2025-06-01_080000-journal"
            << cannot + "'tresvn_diab.s3db.damaged-2025-06-01_080000-journal' already exists";
    }
    void moveAsideRefuses() {
        QFETCH(QString, taken);
        QFETCH(QString, error);
        TempDatabase db(taken.isEmpty() ? TempDatabase::kNoFile : TempDatabase::kSchema);
        if (!taken.isEmpty()) {
            // The diary needs a journal, or the row in which the journal's new name is taken would
            // have nothing to collide.
            WriteBytes(kDiary + std::string("-journal"), RandomBytes(100));
            WriteBytes(taken.toStdString(), "already here");
        }
        const auto before = Snapshot(db.folder().toStdString());
        const FileOutcome moved = MoveAside(kDiary, "damaged", JuneFirst());
        QCOMPARE(QString::fromStdString(moved.error), error);
        QVERIFY(Snapshot(db.folder().toStdString()) == before);
    }
};

std::unique_ptr<QObject> MakeRestoreTests() {
    return std::make_unique<RestoreTests>();
}

#include "test_restore.moc"
