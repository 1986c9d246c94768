// Making backups: the copy and its name, the check that a copy must pass, what
// a failure leaves behind (nothing), once a day, the thinning of the folder,
// the list, and copies made while another program holds the diary.
#include "diary_fixture.h"
#include "lock_holder.h"

#include "backup.h"
#include "database_connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolder = "backups";
// The diary's file name without its extension, with which the names of its backups begin.
constexpr const char* kStem = "tresvn_diab";

// Every query has a fixed row order or reads a table of settings, so that two files can be
// compared row by row. The last one compares the schema but leaves out rootpage, as VACUUM may
// give the tables other pages.
const char* const kDiaryQueries[] = {
    "SELECT * FROM entry ORDER BY id",
    "SELECT * FROM medtype ORDER BY id",
    "SELECT * FROM medlocation ORDER BY id",
    "SELECT * FROM prefs",
    "SELECT type, name, sql FROM sqlite_master ORDER BY name",
};

// The default hour is the 080000 in the expected file names.
Moment JuneFirst(int hour = 8) {
    return LocalMoment(2025, 6, 1, hour);
}

QString Name(Moment made) {
    return QString::fromStdString(BackupFileName(kStem, made));
}

// The backup folder as a daily start from 22 April to 31 May 2025 would have
// left it without thinning: one real copy of a good diary per day, at 08:00.
QStringList FortyDailyBackups() {
    DatabaseConnection connection;
    // Only the first backup is made by MakeBackup. The others are copies of its file under later
    // names, which saves making and checking forty.
    const FileOutcome first = MakeBackup(connection, kDiary, kFolder, LocalMoment(2025, 4, 22));
    if (!first.ok) {
        throw std::runtime_error(first.error);
    }
    QStringList names;
    for (int day = 0; day < 40; ++day) {
        // The day number runs on past the end of April: day 39 asks for 61 April, which has to
        // come out as 31 May.
        const QString name = Name(LocalMoment(2025, 4, 22 + day));
        names << name;
        // Day 0 is the file that MakeBackup has just made, and QFile::copy refuses a target that
        // exists.
        if (day > 0 && !QFile::copy(QString::fromStdString(first.path), QDir(kFolder).filePath(name))) {
            throw std::runtime_error("cannot copy a backup");
        }
    }
    return names;
}

// FolderContents gives the names in sorted order, so lists put together in another order are
// sorted before they are compared.
QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

} // namespace

// Tests of calls that must change nothing take a Snapshot before and after, which shows an added
// or missing file as well as altered bytes. Contents are read back with RowsOf, on a connection
// other than the one that made the copy.
class BackupTests : public QObject {
    Q_OBJECT

  private slots:
    void copyHoldsTheDiary_data() {
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("folder"); // empty: the default
        QTest::addColumn<QString>("expected");
        QTest::newRow("default folder") << kDiary << ""
                                        << "backups/tresvn_diab-2025-06-01_080000.s3db";
        // The path goes into the statement as an SQL literal.
        QTest::newRow("folder with a quote") << kDiary << "Tom's backups"
                                             << "Tom's backups/tresvn_diab-2025-06-01_080000.s3db";
        // None of the three levels exists beforehand, so MakeBackup has to make them all.
        QTest::newRow("nested folders made") << kDiary << "a/b/c"
                                             << "a/b/c/tresvn_diab-2025-06-01_080000.s3db";
        // The default folder lies beside the diary, here in data, and not in the working folder.
        // The stem follows the diary's own name, including its space.
        QTest::newRow("other name in a subfolder") << "data/my diary.db"
                                                   << ""
                                                   << "data/backups/my diary-2025-06-01_080000.s3db";
        QTest::newRow("name the engine would take for memory") << ":memory:"
                                                               << ""
                                                               << "backups/:memory:-2025-06-01_080000.s3db";
    }
    void copyHoldsTheDiary() {
        QFETCH(QString, diary);
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        // The folder starts without a diary, because the row decides under which name one is made.
        TempDatabase db(TempDatabase::kNoFile);
        const std::string path = diary.toStdString();
        // For a bare file name path() is ".", which exists already; for "data/my diary.db" the
        // folder data is made.
        QVERIFY(QDir().mkpath(QFileInfo(diary).path()));
        MakeFileState(path, "good");
        const std::string before = ReadFile(path);

        DatabaseConnection connection;
        const std::string into = folder.isEmpty() ? DefaultBackupFolder(path) : folder.toStdString();
        const FileOutcome made = MakeBackup(connection, path, into, JuneFirst());
        QVERIFY2(made.ok, made.error.c_str());
        QCOMPARE(QString::fromStdString(made.path), expected);
        // MakeBackup opens the connection itself and must hand it back closed.
        QVERIFY(!connection.isOpen);
        // Nothing but the copy: no unfinished part under another name.
        QCOMPARE(FolderContents(QFileInfo(expected).path()), QStringList{QFileInfo(expected).fileName()});
        for (const char* query : kDiaryQueries) {
            QCOMPARE(RowsOf(made.path, query), RowsOf(path, query));
        }
        QCOMPARE(RowsOf(made.path, "PRAGMA quick_check"), std::vector<TempDatabase::Row>{{"ok"}});
        // Making the copy must not alter a single byte of the diary.
        QVERIFY(ReadFile(path) == before);
    }

    void failureLeavesNothing_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("error");
        const QString cannot = "cannot back up 'tresvn_diab.s3db': ";
        const QString deleted = "the copy of 'tresvn_diab.s3db' failed its check and was deleted: ";
        QTest::newRow("missing diary") << "missing" << cannot + "no such file";
        QTest::newRow("folder for a diary") << "folder" << cannot + "it is not a file";
        QTest::newRow("random bytes") << "random bytes" << cannot + "it is not a database";
        // Here the copying itself fails, so the message has the first prefix. The rows below get
        // as far as a finished copy and have the second.
        QTest::newRow("cut in half") << "cut in half" << cannot + "it is damaged";
        // VACUUM INTO copies these without complaint; the check of the copy refuses them.
        QTest::newRow("damaged page")
            << "damaged page" << deleted + "it is damaged: PRAGMA quick_check reports \"*** in database main";
        QTest::newRow("no prefs") << "no prefs" << deleted + "it lacks the table prefs";
        // SQLite takes a file of no bytes for a valid database without tables. The copy therefore
        // succeeds, and its check misses all four tables.
        QTest::newRow("empty file") << "empty file"
                                    << deleted + "it lacks the tables entry, medtype, medlocation, prefs";
    }
    void failureLeavesNothing() {
        QFETCH(QString, state);
        QFETCH(QString, error);
        TempDatabase db(TempDatabase::kNoFile);
        MakeFileState(kDiary, state);
        const auto before = Snapshot(db.folder().toStdString());

        DatabaseConnection connection;
        const FileOutcome made = MakeBackup(connection, kDiary, kFolder, JuneFirst());
        QVERIFY(!made.ok);
        // Only the beginning is compared, since the rest may be the engine's own wording.
        QVERIFY2(QString::fromStdString(made.error).startsWith(error), made.error.c_str());
        // Not even the backup folder it made.
        QVERIFY(Snapshot(db.folder().toStdString()) == before);
    }

    // The check reads the copy as it lies in the file, not as the copying
    // connection wrote it: a backup damaged after it was made is refused, on
    // one opening that is closed again, and the file is only read.
    void checkReadsTheFileAsItLies_data() {
        QTest::addColumn<QString>("damage");  // empty: none
        QTest::addColumn<QString>("problem"); // the beginning of it; empty: none
        QTest::newRow("as made") << ""
                                 << "";
        QTest::newRow("damaged page") << "damaged page"
                                      << "it is damaged: PRAGMA quick_check reports \"*** in database main";
        QTest::newRow("cut in half") << "cut in half"
                                     << "it is damaged: the SQLite engine cannot read it";
        QTest::newRow("no prefs") << "no prefs"
                                  << "it lacks the table prefs";
    }
    // The backup is made from a good diary and damaged only afterwards, so what BackupProblem
    // finds must come from the file at made.path. The snapshot is taken after the damage and shows
    // that the check itself wrote nothing.
    void checkReadsTheFileAsItLies() {
        QFETCH(QString, damage);
        QFETCH(QString, problem);
        TempDatabase db(TempDatabase::kNoFile);
        MakeFileState(kDiary, "good");
        DatabaseConnection connection;
        const FileOutcome made = MakeBackup(connection, kDiary, kFolder, JuneFirst());
        QVERIFY2(made.ok, made.error.c_str());
        if (!damage.isEmpty()) {
            Damage(made.path, damage);
        }
        const auto before = Snapshot(db.folder().toStdString());

        const std::optional<std::string> found = BackupProblem(connection, made.path);
        // Compares both ways: a damaged copy must give a problem, and an untouched one must give
        // none.
        QCOMPARE(found.has_value(), !problem.isEmpty());
        if (found) {
            QVERIFY2(QString::fromStdString(*found).startsWith(problem), found->c_str());
        }
        QVERIFY(!connection.isOpen);
        QVERIFY(Snapshot(db.folder().toStdString()) == before);
    }

    void backupFolderIsAFile() {
        TempDatabase db;
        // A plain file takes the name that the backup folder needs, so the folder cannot be made.
        // MakeBackup must report that and leave the file as it is.
        WriteBytes(kFolder, "not a folder");
        const auto before = Snapshot(db.folder().toStdString());
        DatabaseConnection connection;
        const FileOutcome made = MakeBackup(connection, kDiary, kFolder, JuneFirst());
        QVERIFY(!made.ok);
        QVERIFY2(made.error.starts_with("cannot make the backup folder 'backups': "), made.error.c_str());
        QVERIFY(Snapshot(db.folder().toStdString()) == before);
    }

    // Backup names go down to the second, so two backups with the same moment want the same name.
    // The second must be refused and the first kept.
    void twiceInOneSecond() {
        TempDatabase db;
        DatabaseConnection connection;
        const FileOutcome first = MakeBackup(connection, kDiary, kFolder, JuneFirst());
        QVERIFY2(first.ok, first.error.c_str());
        const std::string copy = ReadFile(first.path);
        // The diary changes between the two calls. If the second backup replaced the first, the
        // bytes would differ in the last comparison.
        db.exec("INSERT INTO medtype (name) VALUES ('Fiasp');");

        const FileOutcome second = MakeBackup(connection, kDiary, kFolder, JuneFirst());
        QVERIFY(!second.ok);
        QCOMPARE(second.error,
                 "cannot back up 'tresvn_diab.s3db': a backup named '" + first.path + "' already exists");
        QCOMPARE(FolderContents(kFolder), QStringList{Name(JuneFirst())});
        QVERIFY(ReadFile(first.path) == copy);
    }

    void dueOncePerDay_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<Moment>("today");
        QTest::addColumn<bool>("due");
        // The last second of the day: a backup made at 08:00 must still count almost 16 hours
        // later.
        const Moment lateJuneFirst = LocalMoment(2025, 6, 1, 23, 59, 59);
        QTest::newRow("no folder") << QStringList{} << lateJuneFirst << true;
        QTest::newRow("made this morning") << QStringList{Name(JuneFirst())} << lateJuneFirst << false;
        // One second lies between the two moments, but the date differs, so a backup is due. The
        // rule goes by the calendar day and not by 24 hours.
        QTest::newRow("made just before midnight") << QStringList{Name(LocalMoment(2025, 5, 31, 23, 59, 59))}
                                                   << LocalMoment(2025, 6, 1, 0, 0, 0) << true;
        QTest::newRow("another diary's")
            << QStringList{"other-2025-06-01_080000.s3db"} << lateJuneFirst << true;
        QTest::newRow("an unfinished copy")
            << QStringList{Name(JuneFirst()) + ".part"} << lateJuneFirst << true;
        // The clock change lies between the two moments, but both have the same local date, so
        // none is due.
        QTest::newRow("before the clocks went forward")
            << QStringList{Name(LocalMoment(2025, 3, 30, 1, 30))} << LocalMoment(2025, 3, 30, 3, 30) << false;
        // If 31 June were carried over it would become 1 July, which is today in this row, and no
        // backup would be due. The name must be rejected instead.
        QTest::newRow("a day that does not exist")
            << QStringList{"tresvn_diab-2025-06-31_080000.s3db"} << LocalMoment(2025, 7, 1) << true;
    }
    void dueOncePerDay() {
        QFETCH(QStringList, files);
        QFETCH(Moment, today);
        QFETCH(bool, due);
        TempDatabase db;
        // Without files the folder is not made either, so the first row asks about a folder that
        // does not exist.
        if (!files.isEmpty()) {
            QVERIFY(QDir().mkdir(kFolder));
        }
        for (const QString& file : files) {
            // The files are empty, yet one with today's name still counts: the answer comes from
            // the names and not from the contents.
            WriteBytes(QDir(kFolder).filePath(file).toStdString(), {});
        }
        QCOMPARE(BackupDueToday(kFolder, kStem, today), due);
    }

    void dailyBackupOncePerDay() {
        TempDatabase db;
        DatabaseConnection connection;
        DailyBackupResult first = DailyBackup(connection, kDiary, kFolder, JuneFirst(8));
        QCOMPARE(first.outcome, DailyBackupResult::kMade);
        QCOMPARE(first.backup.path, std::string("backups/") + BackupFileName(kStem, JuneFirst(8)));

        DailyBackupResult again = DailyBackup(connection, kDiary, kFolder, JuneFirst(20));
        QCOMPARE(again.outcome, DailyBackupResult::kNotDue);
        // The diary is looked at even when no backup is due, so its state is reported on each
        // start.
        QCOMPARE(static_cast<int>(again.diary.kind), static_cast<int>(DiaryFileKind::kOk));
        QCOMPARE(FolderContents(kFolder), QStringList{Name(JuneFirst(8))});

        // Only 23 hours after the first backup, but on a new date, so another is made.
        DailyBackupResult nextDay = DailyBackup(connection, kDiary, kFolder, LocalMoment(2025, 6, 2, 7));
        QCOMPARE(nextDay.outcome, DailyBackupResult::kMade);
        QCOMPARE(FolderContents(kFolder),
                 QStringList({Name(JuneFirst(8)), Name(LocalMoment(2025, 6, 2, 7))}));
    }

    // A good new copy thins the folder: 7 days, then the last of each of 4
    // weeks (Sundays here), then of each month.
    void dailyBackupThinsTheFolder() {
        TempDatabase db;
        const QStringList forty = FortyDailyBackups();
        DatabaseConnection connection;
        const DailyBackupResult result = DailyBackup(connection, kDiary, kFolder, JuneFirst());
        QCOMPARE(result.outcome, DailyBackupResult::kMade);

        // 1 June 2025 is a Sunday. The seven days are 26 May to 1 June, and the four weeks before
        // them end on 25, 18, 11 and 4 May. That leaves 22 to 27 April, of which the last stays
        // for its month. So 12 files remain.
        QStringList kept = {Name(JuneFirst()), Name(LocalMoment(2025, 4, 27))};
        for (const int day : {4, 11, 18, 25, 26, 27, 28, 29, 30, 31}) {
            kept << Name(LocalMoment(2025, 5, day));
        }
        QCOMPARE(FolderContents(kFolder), Sorted(kept));
        QStringList removed;
        for (const std::string& path : result.rotation.removed) {
            removed << QFileInfo(QString::fromStdString(path)).fileName();
        }
        QStringList gone;
        // What should be gone is worked out from the names: of the forty older backups 11 are
        // kept, so 29 must be reported as removed.
        for (const QString& name : forty) {
            if (!kept.contains(name)) {
                gone << name;
            }
        }
        QCOMPARE(Sorted(removed), gone);
        QVERIFY(result.rotation.failed.empty());
    }

    // A damaged diary never costs a good backup: no copy, so no thinning.
    void damagedDiaryKeepsEveryBackup_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("kind");
        // The damaged page lies past the table list, so the diary still passes as kOk when it is
        // first looked at, and only the check of the finished copy fails. In the other two rows
        // the diary is turned down before a copy is tried.
        QTest::newRow("copy fails its check")
            << "damaged page" << static_cast<int>(DailyBackupResult::kFailed)
            << static_cast<int>(DiaryFileKind::kOk);
        QTest::newRow("diary cannot be read")
            << "cut in half" << static_cast<int>(DailyBackupResult::kDiaryNotUsable)
            << static_cast<int>(DiaryFileKind::kDamaged);
        QTest::newRow("diary lacks a table")
            << "no prefs" << static_cast<int>(DailyBackupResult::kDiaryNotUsable)
            << static_cast<int>(DiaryFileKind::kLacksTables);
    }
    void damagedDiaryKeepsEveryBackup() {
        QFETCH(QString, state);
        QFETCH(int, outcome);
        QFETCH(int, kind);
        TempDatabase db;
        FortyDailyBackups();
        // The diary is replaced only after the forty backups are made, as those need a good one to
        // copy.
        MakeFileState(kDiary, state);
        const auto before = Snapshot(db.folder().toStdString());
        DatabaseConnection connection;
        const DailyBackupResult result = DailyBackup(connection, kDiary, kFolder, JuneFirst());
        QCOMPARE(static_cast<int>(result.outcome), outcome);
        QCOMPARE(static_cast<int>(result.diary.kind), kind);
        QVERIFY(result.rotation.removed.empty());
        // The backups, the diary and the names in the folder must all be as before, so the failed
        // copy is gone too.
        QVERIFY(Snapshot(db.folder().toStdString()) == before);
    }

    void listNewestFirst() {
        TempDatabase db;
        MakeFileState(kDiary, "good");
        DatabaseConnection connection;
        const FileOutcome older = MakeBackup(connection, kDiary, kFolder, LocalMoment(2025, 5, 1));
        // Two entries on top of the 300 of the good diary, so the newer backup must count 302 and
        // the older one still 300.
        db.exec("INSERT INTO entry (ts) VALUES ('2025-05-02 10:00:00'), ('2025-05-02 11:00:00');");
        const FileOutcome newer = MakeBackup(connection, kDiary, kFolder, LocalMoment(2025, 5, 2, 12));
        QVERIFY(older.ok && newer.ok);
        const std::string unreadable =
            std::string(kFolder) + "/" + BackupFileName(kStem, LocalMoment(2025, 5, 3));
        // Its name is that of a backup, so it must be listed with its date and size, but without a
        // number of entries.
        WriteBytes(unreadable, RandomBytes(5000));
        // Not backups of this diary.
        WriteBytes("backups/other-2025-05-04_080000.s3db", {});
        WriteBytes("backups/tresvn_diab-2025-05-04_080000.s3db.part", {});
        // A folder can bear the name of a backup. It must not be listed, although the name alone
        // would fit.
        QVERIFY(QDir().mkdir("backups/tresvn_diab-2025-05-05_080000.s3db"));
        const auto before = Snapshot(db.folder().toStdString());

        const std::vector<BackupInfo> list = ListBackups(connection, kFolder, kStem);
        QCOMPARE(list.size(), std::size_t{3});
        // The expected order is that of the moments in the names, newest first: 3 May, 2 May, 1
        // May. The unreadable file was written last and is also the newest by name.
        const std::vector<std::string> paths = {unreadable, newer.path, older.path};
        const std::vector<Moment> made = {LocalMoment(2025, 5, 3), LocalMoment(2025, 5, 2, 12),
                                          LocalMoment(2025, 5, 1)};
        const std::vector<std::optional<std::int64_t>> entries = {std::nullopt, 302, 300};
        for (std::size_t i = 0; i < list.size(); ++i) {
            QCOMPARE(list[i].path, paths[i]);
            QCOMPARE(list[i].made, made[i]);
            QCOMPARE(list[i].bytes, fs::file_size(paths[i]));
            QCOMPARE(list[i].entries, entries[i]);
        }
        QVERIFY(Snapshot(db.folder().toStdString()) == before);
        // A folder that does not exist gives an empty list and no error.
        QVERIFY(ListBackups(connection, "absent", kStem).empty());
    }

    // The copy holds what is committed: another program's open change is not
    // in it. One that holds the diary exclusively is waited for, then named.
    void anotherProgramHoldsTheDiary_data() {
        QTest::addColumn<int>("lock");
        QTest::addColumn<QString>("error");
        // A reserved lock still lets others read, so the copy succeeds and the expected error is
        // empty. An exclusive lock keeps readers out as well.
        QTest::newRow("reserved") << static_cast<int>(LockHolder::kReserved) << "";
        QTest::newRow("exclusive") << static_cast<int>(LockHolder::kExclusive)
                                   << "cannot back up 'tresvn_diab.s3db': it is in use by another program";
    }
    void anotherProgramHoldsTheDiary() {
        QFETCH(int, lock);
        QFETCH(QString, error);
        TempDatabase db;
        MakeFileState(kDiary, "good");
        // The rows and the snapshot are taken before the holder starts, because RowsOf could not
        // read the diary under an exclusive lock.
        const auto committed = RowsOf(kDiary, "SELECT * FROM medtype ORDER BY id");
        const auto entries = RowsOf(kDiary, "SELECT * FROM entry ORDER BY id");
        const auto before = Snapshot(db.folder().toStdString());
        LockHolder holder(kDiary, static_cast<LockHolder::Kind>(lock));
        QVERIFY2(holder.held(), qPrintable(holder.problem()));

        DatabaseConnection connection;
        const FileOutcome made = MakeBackup(connection, kDiary, kFolder, JuneFirst());
        // The lock is released before anything is compared, so a failed comparison does not leave
        // the diary held.
        QVERIFY2(holder.release(), qPrintable(holder.problem()));
        QCOMPARE(QString::fromStdString(made.error), error);
        // Success and failure are told apart by the error compared above: a reserved lock must
        // lead to a full copy, an exclusive one to an unchanged folder without a backup.
        if (made.ok) {
            QCOMPARE(RowsOf(made.path, "SELECT * FROM medtype ORDER BY id"), committed);
            QCOMPARE(RowsOf(made.path, "SELECT * FROM entry ORDER BY id"), entries);
            QCOMPARE(RowsOf(made.path, "PRAGMA quick_check"), std::vector<TempDatabase::Row>{{"ok"}});
        } else {
            QVERIFY(Snapshot(db.folder().toStdString()) == before);
        }
    }
};

// The caller owns the tests. QTest::qExec only borrows the pointer, so main keeps the object until
// its loop is done.
std::unique_ptr<QObject> MakeBackupTests() {
    return std::make_unique<BackupTests>();
}

#include "test_backup.moc"
