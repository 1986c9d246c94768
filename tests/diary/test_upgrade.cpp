// The upgrade of a diary of the first kind, made by the program before doses
// and kinds (tests/fixtures/first_kind_diary.s3db, written by that program's
// tresvane-db init and import, with a few rows added by hand): every row kept,
// the old statements still running, done once, never without today's backup,
// and whole or not at all when the process is killed.
#include "diary_fixture.h"

#include "backup.h"
#include "database_connection.h"
#include "diary_file.h"
#include "upgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <csignal>
#include <ctime>
#include <memory>

namespace {

// Copies a stored diary of the old layout into a temporary folder, upgrades it and checks the
// result from outside through separate SQL queries. OldRows records the old columns before and
// after, and KindOf tells from the columns and the version whether a file is wholly old, wholly
// new or in between. The same helpers serve the plain upgrade, the old program's statements, the
// cases where nothing may be changed, and a run of the command line tool killed at various
// moments.
const std::string kFixture = TRESVANE_FIRST_KIND_DIARY;

// Every column of every row the first kind has, with its storage class.
const char* const kOldEntries =
    "SELECT id, quote(ts), quote(medid), quote(plvl), quote(plvlprv), quote(rtime), quote(rlvl), "
    "quote(locid), quote(notes), typeof(plvl), typeof(rtime) FROM entry ORDER BY id";
// The columns are named because the upgrade adds one to this table; with a star the rows would
// differ afterwards even if no old value had changed. quote() keeps NULL apart from text and the
// number 6 apart from the text '6'.
const char* const kOldMedicines = "SELECT id, quote(name) FROM medtype ORDER BY id";
// The last two tables are read with a star, so a column added to either would show up as a
// difference.
const char* const kOldTables[] = {kOldEntries, kOldMedicines, "SELECT * FROM medlocation ORDER BY id",
                                  "SELECT * FROM prefs"};

using Snapshots = std::vector<std::vector<TempDatabase::Row>>;

// Gives one list of rows for each query, in the order of kOldTables, so at(0) holds the entries.
Snapshots OldRows(const std::string& path) {
    Snapshots rows;
    for (const char* query : kOldTables) {
        rows.push_back(RowsOf(path, query));
    }
    return rows;
}

// The table name is joined into the SQL text, so pass only plain names written in the code. A
// table that does not exist gives an empty list.
QStringList Columns(const std::string& path, const std::string& table) {
    QStringList names;
    for (const TempDatabase::Row& row : RowsOf(path, "SELECT name FROM pragma_table_info('" + table + "')")) {
        names.append(QString::fromStdString(row.at(0)));
    }
    return names;
}

std::string Version(const std::string& path) {
    return RowsOf(path, "PRAGMA user_version").at(0).at(0);
}

// The diary as it is: of the first kind (no dose, no kind, version 0) or of
// this program's (both, version 1), and never a mix.
enum class Kind { kFirst, kCurrent, kMixed };
// All three signs must agree. A diary that has both new columns but still version 0, for example,
// is kMixed, the state an interrupted upgrade must never leave.
Kind KindOf(const std::string& path) {
    const bool dose = Columns(path, "entry").contains("dose");
    const bool kind = Columns(path, "medtype").contains("kind");
    const std::string version = Version(path);
    if (!dose && !kind && version == "0") {
        return Kind::kFirst;
    }
    if (dose && kind && version == "1") {
        return Kind::kCurrent;
    }
    return Kind::kMixed;
}

void CopyFixture(const std::string& to) {
    // QFile::copy does not overwrite, so a file already at the target has to go first.
    QFile::remove(QString::fromStdString(to));
    QVERIFY(QFile::copy(QString::fromStdString(kFixture), QString::fromStdString(to)));
    // QFile::copy takes the permissions over too; a fixture checked out read-only would otherwise
    // give a diary that cannot be upgraded.
    QVERIFY(QFile::setPermissions(QString::fromStdString(to), QFile::ReadOwner | QFile::WriteOwner));
}

// The statements of the program before doses and kinds, as it ran them, naming
// their columns: they must still run on an upgraded diary, so that a copy of
// that program left running beside this one keeps working.
const char* const kListColumns = "entry.ts, medtype.name as type, medlocation.name as loc, entry.plvl, "
                                 "entry.plvlprv, entry.rtime, entry.rlvl, entry.notes, entry.id";

} // namespace

// Lets these types be columns of the test data. The macro has to stand outside any namespace and
// before the first use of the types.
Q_DECLARE_METATYPE(DiaryUpgrade)
Q_DECLARE_METATYPE(std::string)

class UpgradeTests : public QObject {
    Q_OBJECT

  private slots:
    void upgradeKeepsEveryRowAndIsDoneOnce() {
        TempDatabase db(TempDatabase::kNoFile);
        CopyFixture(kDiary);
        QCOMPARE(KindOf(kDiary), Kind::kFirst);
        const Snapshots before = OldRows(kDiary);
        // Guards the comparisons below: with an empty fixture, before and after would be equal
        // whatever the upgrade did.
        QVERIFY(before.at(0).size() >= 8);
        // The same moment serves both upgrade calls, so midnight passing in between cannot change
        // which day's backup counts.
        const Moment now = std::time(nullptr);

        DatabaseConnection connection;
        QCOMPARE(UpgradeDiaryFile(connection, kDiary, now), DiaryUpgrade::kUpgraded);
        // The upgrade must leave the connection closed; the checks that follow open the file by
        // its path themselves.
        QVERIFY(!connection.isOpen);
        QCOMPARE(KindOf(kDiary), Kind::kCurrent);
        // Equal in values and storage classes, since the queries read the old columns through
        // quote() and typeof().
        QVERIFY(OldRows(kDiary) == before);
        QCOMPARE(RowsOf(kDiary, "SELECT count(*) FROM entry WHERE dose IS NOT NULL").at(0).at(0),
                 std::string("0"));
        // Only the exact generic names take their kinds.
        QCOMPARE(TextsOf(RowsOf(kDiary, "SELECT name, kind FROM medtype ORDER BY id")),
                 (QStringList{"insulin lispro|rapid", "insulin aspart|rapid", "insulin glulisine|rapid",
                              "regular human insulin|rapid", "NPH insulin|long", "insulin glargine|long",
                              "insulin detemir|long", "insulin degludec|long", "Humalog Mix 25|other",
                              "Insulin Lispro|other", "insulin glargine |other"}));
        QCOMPARE(RowsOf(kDiary, "PRAGMA integrity_check").at(0).at(0), std::string("ok"));
        // Nothing is left of the upgrade's working tables.
        QCOMPARE(RowsOf(kDiary, "SELECT count(*) FROM sqlite_temp_master").at(0).at(0), std::string("0"));
        // Today's backup holds the diary as it was.
        const std::vector<BackupInfo> backups =
            ListBackups(connection, DefaultBackupFolder(kDiary), "tresvn_diab");
        QCOMPARE(backups.size(), std::size_t(1));
        // A backup of the first kind proves the order: it was taken before the upgrade changed the
        // diary.
        QCOMPARE(KindOf(backups.front().path), Kind::kFirst);
        QVERIFY(OldRows(backups.front().path) == before);

        // A second opening finds it done and writes nothing.
        const std::string upgraded = ReadFile(kDiary);
        QCOMPARE(UpgradeDiaryFile(connection, kDiary, now), DiaryUpgrade::kCurrent);
        // Bytes are compared and not rows, so even a transaction that changed no row but touched
        // the file's header would be noticed.
        QVERIFY(ReadFile(kDiary) == upgraded);
        QCOMPARE(ListBackups(connection, DefaultBackupFolder(kDiary), "tresvn_diab").size(), std::size_t(1));
    }

    void upgradedDiaryPassesTheCheck() {
        TempDatabase db(TempDatabase::kNoFile);
        CopyFixture(kDiary);
        DatabaseConnection connection;
        QVERIFY(connection.Open(kDiary));
        // The same check has to accept both kinds: here the diary before its upgrade, further down
        // the one after it.
        QVERIFY(DiaryProblems(connection).empty());
        // UpgradeDiaryFile opens and closes the diary through this same object, so it is handed
        // over closed.
        connection.Close();
        QCOMPARE(UpgradeDiaryFile(connection, kDiary, std::time(nullptr)), DiaryUpgrade::kUpgraded);
        QVERIFY(connection.Open(kDiary));
        QVERIFY(DiaryProblems(connection).empty());
        // A version that could not be read shows up as -1 in the comparison.
        QCOMPARE(ReadDiaryVersion(connection).value_or(-1), 1);
    }

    // Each row is either a query, with an empty check and its own result as expected, or a change,
    // with a check query that reads back what it did.
    void oldStatementsRunOnTheUpgradedDiary_data() {
        QTest::addColumn<std::string>("statement");
        QTest::addColumn<QStringList>("expected"); // rows of a query, or of a check after a change
        QTest::addColumn<std::string>("check");
        const std::string list = std::string("SELECT ") + kListColumns +
                                 " FROM entry, medtype, medlocation WHERE entry.medid=medtype.id AND "
                                 "entry.locid=medlocation.id";
        // The joins in the WHERE clause drop an entry without a medicine or a place: the one of 4
        // March 07:00 has no medicine and is missing here, but appears in the export below, which
        // uses LEFT JOIN.
        QTest::newRow("entry list")
            << list + " ORDER by entry.ts ASC"
            << QStringList{"2024-03-01 07:30:00|insulin lispro|Abdomen left|112|350|45|<null>|breakfast|1",
                           "2024-03-01 12:15:00|insulin lispro|Abdomen right|6.4|<null>|60.5|5.9|lunch, "
                           "\"big\" one|2",
                           "2024-03-01 22:00:00|insulin glargine|Thigh left|7.25|0|0|0|night\ndose|3",
                           "2024-03-03 18:45:00|NPH insulin|Upper arm left|-1|12345678901|1000|0.1||6",
                           "2024-03-04 07:05:00|Insulin Lispro|Buttock "
                           "right|5.5|<null>|<null>|<null>|<null>|8"}
            << std::string();
        QTest::newRow("recall")
            << std::string("SELECT ") + kListColumns +
                   " FROM entry, medtype, medlocation WHERE entry.id=3 AND "
                   "entry.medid=medtype.id AND entry.locid=medlocation.id LIMIT 1"
            << QStringList{"2024-03-01 22:00:00|insulin glargine|Thigh left|7.25|0|0|0|night\ndose|3"}
            << std::string();
        QTest::newRow("search")
            << std::string("SELECT ") + kListColumns +
                   " FROM entry, medtype, medlocation WHERE (entry.notes LIKE '%lunch%' OR "
                   "entry.ts LIKE '%lunch%') AND entry.medid=medtype.id AND "
                   "entry.locid=medlocation.id ORDER by entry.ts ASC"
            << QStringList{"2024-03-01 12:15:00|insulin lispro|Abdomen right|6.4|<null>|60.5|5.9|lunch, "
                           "\"big\" one|2"}
            << std::string();
        // Times are compared as text, which works because the year comes first and the fields have
        // fixed widths: '2024-03-04 07:00:00' sorts after '2024-03-04'.
        QTest::newRow("export")
            << std::string("SELECT entry.ts, medtype.name, medlocation.name, entry.plvl, "
                           "entry.plvlprv, entry.rlvl, entry.rtime, entry.notes FROM entry "
                           "LEFT JOIN medtype ON entry.medid=medtype.id LEFT JOIN medlocation "
                           "ON entry.locid=medlocation.id WHERE entry.ts >= '2024-03-04' "
                           "ORDER BY entry.ts, entry.id")
            << QStringList{"2024-03-04 07:00:00|<null>|Buttock left|HI|<null>|<null>|30|meter said HI",
                           "2024-03-04 07:05:00|Insulin Lispro|Buttock right|5.5|<null>|<null>|<null>|<null>"}
            << std::string();
        // The new columns take their defaults: no dose, and a kind not said.
        QTest::newRow("insert") << std::string(
                                       "INSERT INTO entry (ts, medid, plvl, plvlprv, rtime, rlvl, locid, "
                                       "notes) VALUES ('2024-03-05 08:00:00', 1, 6, 0, 0, 0, 1, 'old')")
                                << QStringList{"2024-03-05 08:00:00|1|6|old|<null>"}
                                << std::string("SELECT ts, medid, plvl, notes, dose FROM entry WHERE id=9");
        // The statement does not name dose, so the check must find it still NULL beside the
        // changed values.
        QTest::newRow("update") << std::string(
                                       "UPDATE entry SET ts='2024-03-01 07:31:00', medid=2, plvl=113, "
                                       "plvlprv=351, rtime=46, rlvl=NULL, locid=2, notes='b' WHERE id=1")
                                << QStringList{"2024-03-01 07:31:00|2|113|46|b|<null>"}
                                << std::string(
                                       "SELECT ts, medid, plvl, rtime, notes, dose FROM entry WHERE id=1");
        // The fixture holds 11 medicines, so the new one is looked up under id 12. The statement
        // gives no kind, and the default "other" must fill it.
        QTest::newRow("new medicine")
            << std::string("INSERT INTO medtype (name) VALUES ('Fiasp')") << QStringList{"Fiasp|other"}
            << std::string("SELECT name, kind FROM medtype WHERE id=12");
    }

    void oldStatementsRunOnTheUpgradedDiary() {
        QFETCH(std::string, statement);
        QFETCH(QStringList, expected);
        QFETCH(std::string, check);
        TempDatabase db(TempDatabase::kNoFile);
        CopyFixture(kDiary);
        DatabaseConnection connection;
        QCOMPARE(UpgradeDiaryFile(connection, kDiary, std::time(nullptr)), DiaryUpgrade::kUpgraded);
        // An empty check marks a query, whose own rows are compared; otherwise the statement is
        // run for its effect first.
        if (check.empty()) {
            QCOMPARE(TextsOf(RowsOf(kDiary, statement)), expected);
        } else {
            ExecOn(kDiary, statement);
            QCOMPARE(TextsOf(RowsOf(kDiary, check)), expected);
        }
    }

    // Without today's backup, on a file that cannot be written and on a newer
    // program's diary, nothing is changed.
    void leftAloneWhenItMayNotBeUpgraded_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<DiaryUpgrade>("expected");
        QTest::newRow("no backup can be made") << "backups is a file" << DiaryUpgrade::kNoBackup;
        QTest::newRow("read-only file") << "read-only file" << DiaryUpgrade::kReadOnly;
        // The diary itself stays writable here, but SQLite has to create its journal beside it,
        // and a read-only folder does not allow that.
        QTest::newRow("read-only folder, backup of today there")
            << "read-only folder" << DiaryUpgrade::kReadOnly;
        QTest::newRow("a newer program's diary") << "version 2" << DiaryUpgrade::kNewer;
    }

    void leftAloneWhenItMayNotBeUpgraded() {
        QFETCH(QString, state);
        QFETCH(DiaryUpgrade, expected);
        TempDatabase db(TempDatabase::kNoFile);
        // The diary gets a folder of its own, so that this one can be made read-only while the
        // temporary folder around it stays writable.
        QVERIFY(QDir().mkdir("in"));
        const std::string path = "in/" + std::string(kDiary);
        CopyFixture(path);
        const Moment now = std::time(nullptr);
        DatabaseConnection connection;
        if (state == "backups is a file") {
            // A plain file under the name of the default backup folder keeps that folder from
            // being made.
            WriteBytes("in/backups", "not a folder");
        } else if (state == "version 2") {
            ExecOn(path, "PRAGMA user_version = 2");
        } else {
            // Today's backup is made while the folder can still be written. Without it the upgrade
            // could stop for want of a backup, and the read-only answer would not be tested.
            QVERIFY(MakeBackup(connection, path, DefaultBackupFolder(path), now).ok);
            // Only the two read-only states depend on file modes, so they alone are skipped; the
            // other two run in any process.
            if (!FileModesBind()) {
                QSKIP("file modes do not bind this process");
            }
            QVERIFY(QFile::setPermissions(state == "read-only file" ? QString::fromStdString(path) : "in",
                                          QFile::ReadOwner | QFile::ExeOwner));
        }
        const std::string before = ReadFile(path);
        const DiaryUpgrade upgrade = UpgradeDiaryFile(connection, path, now);
        // Permissions come back before the first comparison, because a failed QCOMPARE leaves the
        // function at once and the temporary folder could then not be removed.
        QFile::setPermissions("in", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(upgrade, expected);
        QVERIFY(ReadFile(path) == before);
        QVERIFY(!QFileInfo::exists(QString::fromStdString(path) + "-journal"));
        // A read-only diary is the one case here without a refusal text; the other three must give
        // one.
        QCOMPARE(UpgradeRefusal(upgrade).empty(), expected == DiaryUpgrade::kReadOnly);
    }

    // tresvane-db import on a diary of the first kind makes today's backup,
    // upgrades and imports; a kill at any moment leaves either kind whole.
    void killedDuringTheUpgradeLeavesOneKind_data() {
        QTest::addColumn<QString>("moment");
        QTest::newRow("at once") << "at once";
        QTest::newRow("during the backup") << "backup";
        // From the moment the upgrade's transaction first writes, at a few moments on.
        for (const int ms : {0, 5, 20, 50}) {
            // The number travels inside the text, as in "journal 20", and is taken out again by
            // the test.
            QTest::addRow("as the upgrade writes, then %d ms", ms) << QString("journal %1").arg(ms);
        }
        // A bare number is a wait in milliseconds counted from the start of the tool, whatever it
        // is doing by then.
        QTest::newRow("after 30 ms") << "30";
        QTest::newRow("after 120 ms") << "120";
        QTest::newRow("never") << "never";
    }

    // Starts the real tool on a large old diary and kills it at the given moment with SIGKILL,
    // which a process cannot catch, so nothing of its own cleanup runs. The diary must then be
    // wholly of one kind with every old row in place, and a further upgrade must complete it.
    void killedDuringTheUpgradeLeavesOneKind() {
        QFETCH(QString, moment);
        TempDatabase db(TempDatabase::kNoFile);
        CopyFixture(kDiary);
        // Large enough that the backup and the upgrade's update of the
        // medicines take a while: many rows with a generic name.
        ExecOn(kDiary, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400000) "
                       "INSERT INTO medtype (name) SELECT CASE i % 2 WHEN 0 THEN 'insulin aspart' ELSE "
                       "'m' END FROM n;"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                       "INSERT INTO entry (ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes) "
                       "SELECT printf('2022-01-01 %02d:%02d:00', i / 60 % 24, i % 60), 1, i, 0, 0, 0, 1, "
                       "printf('%.*c', 80, 'x') FROM n;");
        // Taken after the bulk inserts, so the comparisons cover the added rows as well as those
        // of the fixture.
        const Snapshots before = OldRows(kDiary);
        // The file has a heading and no rows, so the import itself adds nothing and the old rows
        // must be equal even when the tool runs to its end.
        WriteBytes("header.csv", "timestamp,medicine,site,smbg,calories,a1c,carbs,notes\n");

        QProcess process;
        process.start(TRESVANE_DB_TOOL, {"import", kDiary, "header.csv"});
        QVERIFY(process.waitForStarted());
        const QString journal = QString(kDiary) + "-journal";
        const auto running = [&] { return process.state() == QProcess::Running; };
        if (moment == "backup") {
            // The appearance of the backup folder is the sign that the backup has begun.
            while (running() && !QFileInfo::exists("backups")) {
                QThread::usleep(200);
            }
        } else if (moment.startsWith("journal")) {
            // The journal appears when the upgrade's transaction starts to write. It is polled
            // more often than the folder above, to kill as close to that moment as possible.
            while (running() && !QFileInfo::exists(journal)) {
                QThread::usleep(50);
            }
            // usleep counts microseconds: "journal 20" gives 20, and so a wait of 20000
            // microseconds.
            QThread::usleep(1000 * moment.section(' ', 1).toULong());
        } else if (moment != "at once" && moment != "never") {
            QThread::msleep(moment.toULong());
        }
        bool killedInTransaction = false;
        if (moment == "never") {
            QVERIFY(process.waitForFinished(-1));
            QCOMPARE(process.exitCode(), 0);
        } else {
            ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
            // Has to be looked up before the diary is opened again, since that rolls the journal
            // back and removes it.
            killedInTransaction = QFileInfo::exists(journal);
            QVERIFY(process.waitForFinished(-1));
        }
        // Only the kill without a wait must hit the open transaction. After a wait of some
        // milliseconds the upgrade may already be committed, and either kind is then a valid
        // result.
        if (moment == "journal 0") {
            QVERIFY2(killedInTransaction, "the tool ended before the upgrade wrote");
        }
        // The next opening rolls a hot journal back.
        const Kind kind = KindOf(kDiary);
        QVERIFY(kind != Kind::kMixed);
        if (moment == "never") {
            QCOMPARE(kind, Kind::kCurrent);
        }
        // This holds for both kinds, because OldRows reads only what the first kind has.
        QVERIFY(OldRows(kDiary) == before);
        QCOMPARE(RowsOf(kDiary, "PRAGMA integrity_check").at(0).at(0), std::string("ok"));
        if (kind == Kind::kCurrent) {
            // Half of the 400000 added medicines, those with an even number, are 'insulin aspart'.
            // With the four rapid names of the fixture that makes 200004, so a partly finished
            // update would show as a smaller count.
            QCOMPARE(RowsOf(kDiary, "SELECT count(*) FROM medtype WHERE kind = 'rapid'").at(0).at(0),
                     std::string("200004"));
        }
        // Whatever the kill left, the next upgrade finishes it: a minute later,
        // since a backup cut short leaves its part file under that second's name.
        DatabaseConnection connection;
        const DiaryUpgrade again = UpgradeDiaryFile(connection, kDiary, std::time(nullptr) + 60);
        // What the kill left decides the answer: an old diary is upgraded now, and one that had
        // been committed is only found current.
        QCOMPARE(again, kind == Kind::kFirst ? DiaryUpgrade::kUpgraded : DiaryUpgrade::kCurrent);
        QCOMPARE(KindOf(kDiary), Kind::kCurrent);
        QVERIFY(OldRows(kDiary) == before);
    }
};

std::unique_ptr<QObject> MakeUpgradeTests() {
    return std::make_unique<UpgradeTests>();
}

#include "test_upgrade.moc"
