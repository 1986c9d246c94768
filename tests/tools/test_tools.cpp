// The tresvane-db command line, run as a separate process the way users run it.
#include "process_state.h"
#include "temp_database.h"
#include "test_runner.h"
#include "test_values.h"
#include "tool_process.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <string>

namespace {

// The name is relative, both in this process and on the tool's command line, so the tests depend
// on TempDatabase's folder being the working directory while they run. Some expected messages
// below spell the name out as tresvn_diab.s3db and must change together with it.
constexpr const char* kDiary = TempDatabase::kFileName;
// The tool reads the path of its SQLite library from this variable; WithoutEngine() sets it to
// make loading fail.
constexpr const char* kEngineVariable = "TRESVANE_SQLITE_LIBRARY";

// TRESVANE_DB_TOOL is a macro that the build must define. The default environment is evaluated at
// each call, so a run sees the variables of this process as they are at that moment.
ToolResult RunTool(const QStringList& arguments,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    return RunProgram(TRESVANE_DB_TOOL, arguments, environment);
}

// This has to be a macro: QVERIFY2 returns from the function it stands in, so a failed run ends
// the test itself, which a helper function could not do. It declares the result under the given
// name for the lines that follow, and being two statements it cannot be the body of an if without
// braces. A non-zero exit status passes here; each test compares exitCode itself. The variadic
// part lets braced lists such as {"check", kDiary} through, which the preprocessor would otherwise
// split at the comma.
#define RUN_TOOL(result, ...)                                                                                \
    const ToolResult result = RunTool(__VA_ARGS__);                                                          \
    QVERIFY2(result.ranCleanly(), qPrintable(result.err))

// Returns bare names, hidden ones included, so that comparing with a one-element list proves that
// nothing else, such as a leftover journal, lies in the folder. A folder that does not exist also
// gives an empty list.
QStringList FolderContents(const QString& folder) {
    // System lists dangling links as well.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// Replaces what the file held. The file is closed when the function returns, so the bytes are on
// their way to the system before the tool is started. A failed check leaves only this helper: the
// test counts as failed, but its next lines still run.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Starts from the full system environment, so the engine's path is the one thing that differs from
// a normal run. Only the child process gets it; TempDatabase in this process is not affected. The
// path is repeated in the messages that the tests without an engine expect.
QProcessEnvironment WithoutEngine() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kEngineVariable, "/nonexistent/libsqlite3.so.0");
    return environment;
}

// count readings, one a day from 2024-01-01, in Tresvane's own CSV.
QByteArray ReadingsCsv(int count) {
    // Eight columns, so each row below needs seven commas.
    QByteArray csv = "timestamp,medicine,site,smbg,calories,a1c,carbs,notes\n";
    for (int day = 0; day < count; ++day) {
        // Only timestamp and smbg are filled: day 0 gives "2024-01-01 08:00:00,,,120,,,,". The
        // dates all differ, so no row can count as a duplicate of another, which the expected "0
        // duplicate" needs.
        csv += QDate(2024, 1, 1).addDays(day).toString(Qt::ISODate).toUtf8() + " 08:00:00,,,120,,,,\n";
    }
    return csv;
}

// The sql column holds the text of each CREATE statement, so comparing these rows compares the
// definitions word for word and not just the table names. The ORDER BY in the three queries makes
// the row order fixed, as QCOMPARE on the vectors depends on it.
const char* const kTablesQuery = "SELECT type, name, sql FROM sqlite_master ORDER BY name";
const char* const kLocationsQuery = "SELECT id, name FROM medlocation ORDER BY id";
const char* const kMedicinesQuery = "SELECT id, name FROM medtype ORDER BY id";

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first to
// fill its table; the test then runs once per row and fetches the columns by name and exact type.
// Each test makes its own TempDatabase, so no test depends on files left by another. The usual
// course is to prepare a folder, run the tool, compare exit status and output, and then look at
// what the run left on disk.
class ToolTests : public QObject {
    Q_OBJECT

  private slots:
    void initMakesADiaryThatCheckAccepts_data() {
        QTest::addColumn<bool>("empty");
        QTest::newRow("with default medicines and locations") << false;
        QTest::newRow("--empty") << true;
    }
    // Ties the two commands together: what init writes must pass check. The content is then
    // compared with a database built from the same SQL in this process.
    void initMakesADiaryThatCheckAccepts() {
        QFETCH(bool, empty);
        // init refuses a path that exists, so the folder has to start without a diary.
        TempDatabase made(TempDatabase::kNoFile);
        RUN_TOOL(init, empty ? QStringList{"init", "--empty", kDiary} : QStringList{"init", kDiary});
        QCOMPARE(init.exitCode, 0);
        // A canonical path can only be worked out for a file that exists, so this comes after the
        // run. It also resolves links, which matters where the temporary folder is reached through
        // one.
        QVERIFY2(init.out.contains(QFileInfo(kDiary).canonicalFilePath()), qPrintable(init.out));
        QCOMPARE(FolderContents(made.folder()), QStringList{kDiary});

        RUN_TOOL(check, {"check", kDiary});
        QCOMPARE(check.exitCode, 0);

        const auto tables = made.rows(kTablesQuery);
        const auto prefs = made.rows("SELECT lastmed, nextloc, warntime FROM prefs");
        const auto locations = made.rows(kLocationsQuery);
        const auto medicines = made.rows(kMedicinesQuery);

        // The same statements applied by hand are what the tool must have built in.
        TempDatabase reference;
        // Both scripts are applied even in the --empty case. That does no harm, since only the
        // table definitions are compared with the reference then, and these scripts' rows are
        // looked at only when init was to add them.
        reference.exec(ReadFile(TRESVANE_LOCATIONS_FILE));
        reference.exec(ReadFile(TRESVANE_MEDICINES_FILE));
        QCOMPARE(tables, reference.rows(kTablesQuery));
        // Exactly one row of zeros, with --empty too, because check rejects a prefs table with no
        // row. Values come back from rows() as text, hence "0" and not 0.
        QCOMPARE(prefs, (std::vector<TempDatabase::Row>{{"0", "0", "0"}}));
        // The row counts must follow the option in both directions: no rows with --empty, some
        // rows without it.
        QCOMPARE(locations.empty(), empty);
        QCOMPARE(medicines.empty(), empty);
        if (!empty) {
            QCOMPARE(locations, reference.rows(kLocationsQuery));
            // SQLite compares text by bytes here, so the capital N puts "NPH insulin" before the
            // names in small letters.
            QCOMPARE(medicines, reference.rows(kMedicinesQuery));
            // The common insulins by their generic names, so that a first entry can be added at once.
            QCOMPARE(TextsOf(made.rows("SELECT name FROM medtype ORDER BY name")),
                     QStringList({"NPH insulin", "insulin aspart", "insulin degludec", "insulin detemir",
                                  "insulin glargine", "insulin glulisine", "insulin lispro",
                                  "regular human insulin"}));
        }
    }

    // Names the engine would read as an in-memory database, or as an option,
    // are still files.
    void initTakesTheNameLiterally_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        // SQLite itself would open ":memory:" without making a file, so finding a file of that
        // name in the folder shows that the tool passed the name on in another form.
        QTest::newRow("in-memory name") << QStringList{"init", ":memory:"} << ":memory:";
        QTest::newRow("leading dash after --") << QStringList{"init", "--", "-diary.s3db"} << "-diary.s3db";
    }
    void initTakesTheNameLiterally() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        TempDatabase db(TempDatabase::kNoFile);
        RUN_TOOL(init, arguments);
        QCOMPARE(init.exitCode, 0);
        QCOMPARE(FolderContents(db.folder()), QStringList{file});
        // The "--" is needed for "-diary.s3db", which would be read as an option without it; for
        // ":memory:" it changes nothing.
        RUN_TOOL(check, {"check", "--", file});
        QCOMPARE(check.exitCode, 0);
    }

    void initLeavesAnExistingPathAlone_data() {
        QTest::addColumn<QString>("kind");
        // The kinds are matched as strings in the test below, so a new one needs its own branch
        // there, or it runs with an empty folder.
        for (const char* kind : {"diary", "random bytes", "empty file", "folder", "dangling link"}) {
            QTest::newRow(kind) << kind;
        }
    }
    void initLeavesAnExistingPathAlone() {
        QFETCH(QString, kind);
        // Only "diary" starts with a database; the other kinds start from an empty folder and are
        // put in place by the branches that follow.
        TempDatabase db(kind == "diary" ? TempDatabase::kSchema : TempDatabase::kNoFile);
        if (kind == "random bytes" || kind == "empty file") {
            WriteFile(kDiary, kind == "empty file" ? QByteArray() : RandomBytes(4096));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(kDiary));
        } else if (kind == "dangling link") {
            // The target does not exist, so a plain existence test, which follows links, would
            // report the path as free. init must still refuse it.
            QVERIFY(QFile::link("nowhere.s3db", kDiary));
        }
        const QFileInfo before(kDiary);
        // isFile() follows links, so it is false for the dangling link as well as for the folder.
        // Both have no bytes to compare and are skipped again after the run.
        const std::string bytesBefore = before.isFile() ? ReadFile(kDiary) : std::string();

        RUN_TOOL(init, {"init", kDiary});
        QCOMPARE(init.exitCode, 1);
        QVERIFY2(init.err.contains("already exists"), qPrintable(init.err));
        QVERIFY(init.out.isEmpty());

        // QFileInfo keeps what it has read, so the state after the run needs an object of its own.
        const QFileInfo after(kDiary);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isDir(), before.isDir());
        // For the dangling link this also shows that nothing was created through it: a
        // "nowhere.s3db" would turn up in the list as a second name.
        QCOMPARE(FolderContents(db.folder()), QStringList{kDiary});
        if (before.isDir()) {
            QVERIFY(FolderContents(kDiary).isEmpty());
        }
        if (before.isFile()) {
            QVERIFY(ReadFile(kDiary) == bytesBefore);
        }
    }

    void initFailsAndLeavesNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("withEngine");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing folder") << "absent/diary.s3db" << true << "cannot create 'absent/diary.s3db'";
        QTest::newRow("empty name") << "" << true << "cannot create ''";
        // The path itself would be fine here, so the failure comes from the engine alone, and the
        // empty folder checked at the end shows that no file was left behind for it.
        QTest::newRow("no engine") << kDiary << false
                                   << "cannot load the SQLite engine (/nonexistent/libsqlite3.so.0)";
    }
    void initFailsAndLeavesNothing() {
        QFETCH(QString, path);
        QFETCH(bool, withEngine);
        QFETCH(QString, message);
        TempDatabase db(TempDatabase::kNoFile);
        // Only the "no engine" row changes the environment; the others must fail for their path
        // while the engine can be loaded.
        RUN_TOOL(init, {"init", path},
                 withEngine ? QProcessEnvironment::systemEnvironment() : WithoutEngine());
        QCOMPARE(init.exitCode, 1);
        QVERIFY2(init.err.contains(message), qPrintable(init.err));
        QVERIFY(init.out.isEmpty());
        QCOMPARE(FolderContents(db.folder()), QStringList());
    }

    // A folder where the engine wants its journal lets the file be created but
    // makes the tables fail, which works the same for the superuser.
    void initRemovesItsFileWhenTheTablesFail() {
        TempDatabase db(TempDatabase::kNoFile);
        const QString journal = QString(kDiary) + "-journal";
        // SQLite names its rollback journal after the database with "-journal" added, so a folder
        // of that name blocks it.
        QVERIFY(QDir().mkdir(journal));
        RUN_TOOL(init, {"init", kDiary});
        QCOMPARE(init.exitCode, 1);
        QVERIFY2(init.err.contains("cannot create a diary at 'tresvn_diab.s3db'"), qPrintable(init.err));
        QVERIFY(init.out.isEmpty());
        // The blocking folder is still there and the diary is not: init has removed the file it
        // had just made, and nothing besides.
        QCOMPARE(FolderContents(db.folder()), QStringList{journal});
    }

    void initFailsInAReadOnlyFolder() {
        // A process that may override file modes, such as one of the superuser, would create the
        // file anyway and the test would fail for no fault of the tool.
        if (!FileModesBind()) {
            QSKIP("file modes do not bind this process (it may override them): run it as ctest does, "
                  "e.g. setpriv --bounding-set=-dac_override,-dac_read_search");
        }
        TempDatabase db(TempDatabase::kNoFile);
        QVERIFY(QDir().mkdir("locked"));
        // Read and execute without write: the folder can be listed and entered, but no name can be
        // added to it.
        QVERIFY(QFile::setPermissions("locked", QFile::ReadOwner | QFile::ExeOwner));
        RUN_TOOL(init, {"init", "locked/diary.s3db"});
        // Writable again before any check can end the test, so the folder can be removed.
        QVERIFY(QFile::setPermissions("locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(init.exitCode, 1);
        QVERIFY2(init.err.contains("cannot create 'locked/diary.s3db'"), qPrintable(init.err));
        QVERIFY(FolderContents("locked").isEmpty());
    }

    // Each fixture is SQL applied to a fresh diary, and an empty one leaves the diary as it is.
    // Each expected text must occur somewhere in the output; texts that end in a line break also
    // fix where the line ends.
    void check_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("fresh diary") << "" << 0
                                     << QStringList{"a usable Tresvane diary with insulin doses\n"};
        // entry may have its columns in any order. The other three tables are held to their
        // leading columns, as the rows further down show.
        QTest::newRow("entry columns in another order")
            << "DROP TABLE entry; CREATE TABLE entry (dose NUMERIC, notes TEXT, locid INTEGER, rlvl NUMERIC, "
               "rtime NUMERIC, "
               "plvlprv NUMERIC, plvl NUMERIC, medid INTEGER, ts TEXT, id INTEGER PRIMARY KEY);"
            << 0 << QStringList{"a usable Tresvane diary"};
        // The version number decides which columns are demanded. With user_version 0 a diary
        // without dose and kind is accepted; the row "doses without their columns" makes the same
        // two changes but keeps the number, and fails.
        QTest::newRow("a diary of the first kind")
            << "ALTER TABLE entry DROP COLUMN dose; ALTER TABLE medtype DROP COLUMN kind; PRAGMA "
               "user_version = 0;"
            << 0
            << QStringList{
                   "a usable Tresvane diary, of the first kind, without insulin doses; it is upgraded "
                   "when opened for writing\n"};
        // A higher number than the tool writes is no error: check still exits with 0 and says that
        // such a diary is only read.
        QTest::newRow("a newer program's diary")
            << "PRAGMA user_version = 2;" << 0
            << QStringList{
                   "a usable Tresvane diary of a newer kind (2) than this version of Tresvane writes; it "
                   "is read but not changed\n"};
        // With version 0 only rlvl may be reported. The line break right after the name makes the
        // test fail if dose were listed behind it.
        QTest::newRow("first kind without an old column")
            << "ALTER TABLE entry DROP COLUMN dose; ALTER TABLE medtype DROP COLUMN kind; "
               "ALTER TABLE entry DROP COLUMN rlvl; PRAGMA user_version = 0;"
            << 1 << QStringList{"table entry lacks the column(s) rlvl\n"};
        QTest::newRow("doses without their columns")
            << "ALTER TABLE entry DROP COLUMN dose; ALTER TABLE medtype DROP COLUMN kind;" << 1
            << QStringList{"table entry lacks the column(s) dose\n",
                           "table medtype lacks the column(s) kind\n"};
        // Column names are compared without regard to case, and further columns after the required
        // ones are allowed.
        QTest::newRow("prefs names in capitals with a fourth column")
            << "DROP TABLE prefs; CREATE TABLE prefs (LastMed INTEGER, NEXTLOC INTEGER, warntime INTEGER, "
               "theme TEXT); INSERT INTO prefs VALUES (1, 2, 3, 'dark');"
            << 0 << QStringList{"a usable Tresvane diary"};

        QTest::newRow("no entry table") << "DROP TABLE entry;" << 1 << QStringList{"table entry is missing"};
        // The name alone is not enough: a view called entry counts as a missing table.
        QTest::newRow("entry is a view") << "DROP TABLE entry; CREATE VIEW entry AS SELECT 1 AS id;" << 1
                                         << QStringList{"table entry is missing"};
        QTest::newRow("no tables at all")
            << "DROP TABLE entry; DROP TABLE medtype; DROP TABLE medlocation; DROP TABLE prefs;" << 1
            << QStringList{"table entry is missing", "table medtype is missing",
                           "table medlocation is missing", "table prefs is missing"};
        // The new table has no dose column either. The expected text has no line break at its end,
        // so further names may follow it in the output.
        QTest::newRow("entry lacks columns")
            << "DROP TABLE entry; CREATE TABLE entry (id INTEGER PRIMARY KEY, ts TEXT, medid INTEGER, "
               "plvl NUMERIC, plvlprv NUMERIC, rtime NUMERIC, locid INTEGER);"
            << 1 << QStringList{"table entry lacks the column(s) rlvl, notes"};
        // All three names are present, so only their position is wrong. The message quotes the
        // order that was found.
        QTest::newRow("prefs columns swapped")
            << "DROP TABLE prefs; CREATE TABLE prefs (nextloc INTEGER, lastmed INTEGER, warntime INTEGER); "
               "INSERT INTO prefs VALUES (0, 0, 0);"
            << 1
            << QStringList{"table prefs must start with the columns lastmed, nextloc, warntime "
                           "(it starts with nextloc, lastmed, warntime)"};
        QTest::newRow("medtype name before id")
            << "DROP TABLE medtype; CREATE TABLE medtype (name TEXT, id INTEGER PRIMARY KEY);" << 1
            << QStringList{"table medtype must start with the columns id, name (it starts with name, id)"};
        QTest::newRow("medlocation with one column")
            << "DROP TABLE medlocation; CREATE TABLE medlocation (id INTEGER PRIMARY KEY);" << 1
            << QStringList{"table medlocation must start with the columns id, name (it starts with id)"};
        QTest::newRow("prefs without a row")
            << "DELETE FROM prefs;" << 1
            << QStringList{"table prefs holds 0 rows; the diary needs exactly one"};
        QTest::newRow("prefs with two rows")
            << "INSERT INTO prefs VALUES (1, 2, 3);" << 1
            << QStringList{"table prefs holds 2 rows; the diary needs exactly one"};
        // check goes on after the first problem, so both must be reported in one run.
        QTest::newRow("several problems") << "DROP TABLE medlocation; DELETE FROM prefs;" << 1
                                          << QStringList{"table medlocation is missing", "holds 0 rows"};
    }
    void check() {
        QFETCH(QString, fixture);
        QFETCH(int, exitCode);
        QFETCH(QStringList, expected);
        TempDatabase db;
        if (!fixture.isEmpty()) {
            db.exec(fixture.toStdString());
        }
        // Taken after the fixture, so that the comparison at the end covers only what the tool
        // did. This also shows that check does not upgrade a diary of the first kind.
        const std::string before = ReadFile(kDiary);

        RUN_TOOL(check, {"check", kDiary});
        QCOMPARE(check.exitCode, exitCode);
        // The verdict must appear exactly when the exit status is not 0, so this tests its absence
        // for the usable diaries too.
        QCOMPARE(check.out.contains("not usable as a Tresvane diary"), exitCode != 0);
        for (const QString& text : expected) {
            QVERIFY2(check.out.contains(text), qPrintable(check.out));
        }
        QVERIFY(ReadFile(kDiary) == before);
        QCOMPARE(FolderContents(db.folder()), QStringList{kDiary});
    }

    void checkReadsOtherFilesWithoutChangingThem_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("random bytes") << RandomBytes(4096) << "it is not a readable SQLite database";
        QTest::newRow("text") << QByteArray("lastmed,nextloc,warntime\n0,0,0\n")
                              << "it is not a readable SQLite database";
        // The engine takes an empty file for an empty database.
        QTest::newRow("empty file") << QByteArray() << "table entry is missing";
    }
    void checkReadsOtherFilesWithoutChangingThem() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        TempDatabase db(TempDatabase::kNoFile);
        WriteFile(kDiary, content);

        RUN_TOOL(check, {"check", kDiary});
        QCOMPARE(check.exitCode, 1);
        // The message is expected on standard output, since check reached a verdict on the file;
        // the error stream is added only to explain a failure.
        QVERIFY2(check.out.contains(message), qPrintable(check.out + check.err));
        QVERIFY(ReadFile(kDiary) == content.toStdString());
        QCOMPARE(FolderContents(db.folder()), QStringList{kDiary});
    }

    // Here there is no file to judge, so unlike for unreadable content the message goes to the
    // error stream.
    void checkRefusesWhatIsNoFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << kDiary << false << "no such file";
        QTest::newRow("inside a missing folder") << "absent/diary.s3db" << false << "no such file";
        QTest::newRow("folder") << kDiary << true << "is not a regular file";
    }
    void checkRefusesWhatIsNoFile() {
        QFETCH(QString, path);
        QFETCH(bool, folder);
        QFETCH(QString, message);
        TempDatabase db(TempDatabase::kNoFile);
        if (folder) {
            QVERIFY(QDir().mkdir(path));
        }
        RUN_TOOL(check, {"check", path});
        QCOMPARE(check.exitCode, 1);
        QVERIFY2(check.err.contains(message), qPrintable(check.err));
        // SQLite creates a missing database when it opens one by default, so a missing path must
        // still be missing after check.
        QCOMPARE(FolderContents(db.folder()), folder ? QStringList{path} : QStringList());
        QCOMPARE(QFileInfo(path).isDir(), folder);
    }

    void checkWithoutEngine() {
        // The diary is built with the engine of this process, which the changed environment of the
        // child does not touch.
        TempDatabase db;
        const std::string before = ReadFile(kDiary);
        RUN_TOOL(check, {"check", kDiary}, WithoutEngine());
        QCOMPARE(check.exitCode, 1);
        QVERIFY2(check.err.contains("cannot load the SQLite engine (/nonexistent/libsqlite3.so.0)"),
                 qPrintable(check.err));
        QVERIFY(ReadFile(kDiary) == before);
    }

    void help_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("usageLine");
        QTest::newRow("--help") << QStringList{"--help"} << "Usage: tresvane-db COMMAND";
        QTest::newRow("-h") << QStringList{"-h"} << "Usage: tresvane-db COMMAND";
        QTest::newRow("init --help") << QStringList{"init", "--help"}
                                     << "Usage: tresvane-db init [--empty] FILE";
        // Help wins wherever it stands: this line would otherwise be a valid init, and the empty
        // folder checked in the test shows that no diary was made. In the rows for check the named
        // file does not even exist, yet the exit status is 0.
        QTest::newRow("init with a file and -h")
            << QStringList{"init", "--empty", kDiary, "-h"} << "Usage: tresvane-db init [--empty] FILE";
        QTest::newRow("check -h") << QStringList{"check", "-h"} << "Usage: tresvane-db check FILE";
        QTest::newRow("check with a file and --help")
            << QStringList{"check", kDiary, "--help"} << "Usage: tresvane-db check FILE";
    }
    void help() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, usageLine);
        TempDatabase db(TempDatabase::kNoFile);
        RUN_TOOL(result, arguments);
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.startsWith(usageLine), qPrintable(result.out));
        QVERIFY(result.err.isEmpty());
        QCOMPARE(FolderContents(db.folder()), QStringList());
    }

    void wrongUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QStringList{} << "missing command";
        QTest::newRow("unknown command") << QStringList{"create", kDiary} << "unknown command 'create'";
        // The first argument is taken as the command unless it asks for help, so an option in that
        // place is reported as an unknown command.
        QTest::newRow("option before command")
            << QStringList{"--empty", "init", kDiary} << "unknown command '--empty'";
        QTest::newRow("init without file") << QStringList{"init"} << "init needs a FILE";
        QTest::newRow("init --empty without file") << QStringList{"init", "--empty"} << "init needs a FILE";
        QTest::newRow("check without file") << QStringList{"check"} << "check needs a FILE";
        QTest::newRow("init with two files")
            << QStringList{"init", "a.s3db", "b.s3db"} << "unexpected argument 'b.s3db'";
        QTest::newRow("check with two files")
            << QStringList{"check", "a.s3db", "b.s3db"} << "unexpected argument 'b.s3db'";
        QTest::newRow("unknown option")
            << QStringList{"init", "--force", kDiary} << "unknown option '--force' for init";
        QTest::newRow("--empty for check")
            << QStringList{"check", "--empty", kDiary} << "unknown option '--empty' for check";
    }
    void wrongUsage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        TempDatabase db(TempDatabase::kNoFile);
        RUN_TOOL(result, arguments);
        // Status 2 is kept for wrong usage, so scripts can tell it from a command that was
        // understood and failed with 1.
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        // Expected for every row, those of check and of no command included.
        QVERIFY2(result.err.contains("Usage: tresvane-db init [--empty] FILE"), qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
        QCOMPARE(FolderContents(db.folder()), QStringList());
    }

    // What a person reads comes in the language of the locale; what the command does, its exit status
    // and what scripts read do not change. Under C and en_US every text is the English one.
    void speaksTheUsersLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("out"); // parts of standard output, in this order; none: empty
        QTest::addColumn<QStringList>("err"); // the same for the error stream
        // Shared by C and en_US, which must print the same text. Only the beginning and the exit
        // status line are given, so the command list between them can grow without a change here.
        const QStringList english = {
            "Usage: tresvane-db COMMAND [OPTIONS] FILE\n\nMakes and checks Tresvane diary "
            "files.\n\nCommands:\n  init [--empty] FILE   create a new diary file at FILE\n",
            "\nExit status: 0 on success, 1 when the command fails, 2 on wrong usage.\n"};
        QTest::newRow("C: help") << "C" << QStringList{"--help"} << 0 << english << QStringList();
        QTest::newRow("en_US: help") << "en_US" << QStringList{"--help"} << 0 << english << QStringList();
        QTest::newRow("de: help") << "de_DE" << QStringList{"--help"} << 0
                                  << QStringList{"Aufruf: tresvane-db COMMAND [OPTIONS] FILE\n\nErstellt und "
                                                 "prüft Tagebuchdateien von "
                                                 "Tresvane.\n\nBefehle:\n  init [--empty] FILE   ein neues "
                                                 "Tagebuch in FILE anlegen\n",
                                                 "\nRückgabewert: 0 bei Erfolg, 1 wenn der Befehl scheitert, "
                                                 "2 bei falschem Aufruf.\n"}
                                  << QStringList();
        QTest::newRow("de: import help")
            << "de_DE" << QStringList{"import", "--help"} << 0
            << QStringList{"Aufruf: tresvane-db import FILE IN",
                           "  --units mgdl|mmol  die Blutzuckereinheit des Tagebuchs"}
            << QStringList();
        // The syntax's second line stays under its first however long "Usage:" is in the language.
        QTest::newRow("de: wrong usage")
            << "de_DE" << QStringList{"import"} << 2 << QStringList()
            << QStringList{
                   "tresvane-db: import braucht eine FILE und eine IN\nAufruf: tresvane-db import FILE IN "
                   "[--dry-run]",
                   "[--site NAME]\n        [--format NAME] [--date-order dmy|mdy]",
                   "\nWeitere Hinweise mit 'tresvane-db import --help'.\n"};
        // Only the text changes with the language; the status stays 1, as for any file that is not
        // there.
        QTest::newRow("de: no such file")
            << "de_DE" << QStringList{"check", "absent.s3db"} << 1 << QStringList()
            << QStringList{"tresvane-db: 'absent.s3db': Datei nicht gefunden\n"};
        QTest::newRow("fr: unknown command")
            << "fr_FR" << QStringList{"create", kDiary} << 2 << QStringList()
            << QStringList{
                   "tresvane-db: commande inconnue 'create'\nUtilisation : tresvane-db init [--empty] FILE"};
        QTest::newRow("pl: backup help")
            << "pl_PL" << QStringList{"backup", "--help"} << 0
            << QStringList{"Użycie: tresvane-db backup FILE [DIR]\n\nKopiuje dzienniczek FILE do folderu DIR"}
            << QStringList();
    }
    void speaksTheUsersLanguage() {
        QFETCH(QString, locale);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, out);
        QFETCH(QStringList, err);
        TempDatabase db(TempDatabase::kNoFile);
        RUN_TOOL(result, arguments, InLocale(locale));
        QCOMPARE(result.exitCode, exitCode);
        // Both streams go through the same checks. The pairs hold pointers, so neither the outputs
        // nor the lists are copied.
        for (const auto& [stream, parts] : {std::pair{&result.out, &out}, std::pair{&result.err, &err}}) {
            // An empty list demands a silent stream, and a list with parts demands output; without
            // this, unexpected text on the other stream would go unnoticed.
            QVERIFY2(parts->isEmpty() == stream->isEmpty(), qPrintable(*stream));
            qsizetype from = 0;
            for (const QString& part : *parts) {
                // Each search begins where the previous part was found, so the parts must start in
                // the listed order, with any text between them. A part that is not found gives -1
                // and ends the test before that value is used as a start.
                from = stream->indexOf(part, from);
                QVERIFY2(from >= 0, qPrintable(part + "\n--- not in ---\n" + *stream));
            }
        }
        // The French row names a diary after an unknown command, and it must not be created.
        QCOMPARE(FolderContents(db.folder()), QStringList());
    }

    // Counts take the language's plural forms (Polish has three); the numbers stay as typed.
    void importCountsInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("C, one") << "C" << 1
                                << QStringList{
                                       "1 new, 0 duplicate, 0 refused",
                                       "New entries: 1 reading, 0 doses, 0 with carbohydrates, 0 with notes",
                                       "Imported 1 entry into tresvn_diab.s3db"};
        QTest::newRow("C, two") << "C" << 2
                                << QStringList{"2 new, 0 duplicate, 0 refused",
                                               "Imported 2 entries into tresvn_diab.s3db"};
        QTest::newRow("de, one") << "de_DE" << 1
                                 << QStringList{
                                        "neu: 1, doppelt: 0, abgelehnt: 0",
                                        "Neue Einträge: 1 Messwert, 0 Dosen, 0 mit Kohlenhydraten, 0 mit "
                                        "Notizen",
                                        "1 Eintrag in tresvn_diab.s3db importiert"};
        // The Polish rows cover the three forms: 1 takes "wpis", 3 takes "wpisy" and 12 takes
        // "wpisów". 22 goes with 3 because it ends in 2, while 12 is an exception to that ending,
        // so a rule that looked at the last digit alone would fail here.
        QTest::newRow("pl, one") << "pl_PL" << 1 << QStringList{"Zaimportowano 1 wpis do tresvn_diab.s3db"};
        QTest::newRow("pl, three") << "pl_PL" << 3
                                   << QStringList{"Nowe wpisy: 3 pomiary, 0 dawek",
                                                  "Zaimportowano 3 wpisy do tresvn_diab.s3db"};
        QTest::newRow("pl, twelve") << "pl_PL" << 12
                                    << QStringList{"Nowe wpisy: 12 pomiarów, 0 dawek",
                                                   "Zaimportowano 12 wpisów do tresvn_diab.s3db"};
        QTest::newRow("pl, twenty-two")
            << "pl_PL" << 22 << QStringList{"Zaimportowano 22 wpisy do tresvn_diab.s3db"};
    }
    void importCountsInTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(int, rows);
        QFETCH(QStringList, lines);
        TempDatabase db;
        // Written into the same folder as the diary, so the tool can be given both by their short
        // names.
        WriteFile("readings.csv", ReadingsCsv(rows));
        RUN_TOOL(result, {"import", kDiary, "readings.csv"}, InLocale(locale));
        QCOMPARE(result.exitCode, 0);
        const QStringList printed = result.out.split('\n');
        for (const QString& line : lines) {
            // filter() keeps the lines that contain the text, so it must occur in exactly one
            // line; a summary printed twice fails as well as one left out.
            QVERIFY2(printed.filter(line).size() == 1,
                     qPrintable(line + "\n--- not once in ---\n" + result.out));
        }
        // The printed count is compared with the table itself. The diary starts without entries,
        // so the total equals the rows in the CSV whatever the language.
        QCOMPARE(db.rows("SELECT count(*) FROM entry"),
                 (std::vector<TempDatabase::Row>{{std::to_string(rows)}}));
    }
};

// No window is shown, so the core application object is enough; it is created before the tests so
// that they run with it in place. The class is handed over as a function that makes it, which
// leaves it to RunTestClasses when the object is built.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return RunTestClasses(argc, argv,
                          {[]() -> std::unique_ptr<QObject> { return std::make_unique<ToolTests>(); }});
}

#include "test_tools.moc"
