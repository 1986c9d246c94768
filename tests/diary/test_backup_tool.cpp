// tresvane-db backup, backups and restore, run as a separate process the way
// users run them.
#include "diary_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// Runs the backup tool as a child process and checks what a user would see: exit status, standard
// output, standard error and the files left in the folder. The tests go through RunTool, which
// folds a run into one ToolResult, and lean on three statuses: 0 for success, 1 for a failed
// operation and 2 for wrong usage. Paths are relative, so the tool finds the same files as the
// test through the working directory it inherits. Tests that expect no change compare a Snapshot
// of the folder from before the run with one from after it.
struct ToolResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// A sanitizer report ends the tool with status 1 too, which would pass for an
// expected failure; so does a crash.
ToolResult RunTool(const QStringList& arguments) {
    QProcess process;
    process.start(TRESVANE_DB_TOOL, arguments);
    // The wait has no time limit, so a slow build of the tool does not fail the test. It also
    // returns false when the tool could not be started, which ends in -1 below.
    const bool finished = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    ToolResult result{process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                      QString::fromLocal8Bit(process.readAllStandardError())};
    // The status is overwritten only after both streams are read, so the report stays in err for
    // the failure message. No test expects -1, so such a run cannot pass for status 1 or 2.
    if (!finished || result.err.contains("Sanitizer") || result.err.contains("runtime error")) {
        result.exitCode = -1;
    }
    return result;
}

// A folder that does not exist gives an empty list, not an error.
QStringList Backups() {
    return QDir("backups").entryList(QDir::Files);
}

} // namespace

class BackupToolTests : public QObject {
    Q_OBJECT

  private slots:
    void backupListRestore() {
        TempDatabase db;
        MakeFileState(kDiary, "good");
        const ToolResult backup = RunTool({"backup", kDiary});
        QCOMPARE(backup.exitCode, 0);
        QCOMPARE(Backups().size(), 1);
        // Sound only after the count above, since first() on an empty list is invalid.
        const QString copy = "backups/" + Backups().first();
        QCOMPARE(backup.out, QString("Backed up tresvn_diab.s3db to %1\n").arg(copy));
        QVERIFY(backup.err.isEmpty());

        const ToolResult list = RunTool({"backups", kDiary});
        QCOMPARE(list.exitCode, 0);
        const QStringList lines = list.out.split('\n', Qt::SkipEmptyParts);
        // One heading and one row for the single backup, so lines[1] below is that row.
        QCOMPARE(lines.size(), 2);
        const QStringList fields = lines[1].split(' ', Qt::SkipEmptyParts);
        QCOMPARE(fields.size(), 5);
        QVERIFY2(QRegularExpression(R"(^\d{4}-\d\d-\d\d$)").match(fields[0]).hasMatch(),
                 qPrintable(list.out));
        // The last three columns are size in bytes, number of entries and path. The size is read
        // from the copy itself, and 300 is the count the diary must have again after the restore
        // below.
        QCOMPARE(fields.mid(2), (QStringList{QString::number(QFileInfo(copy).size()), "300", copy}));

        // Emptying the diary makes the restore visible: without this the count of 300 at the end
        // would hold even if nothing had been restored.
        db.exec("DELETE FROM entry;");
        const ToolResult restore = RunTool({"restore", copy, kDiary});
        QCOMPARE(restore.exitCode, 0);
        // The name of the replaced diary goes on after "replaced-" with a part that varies, so
        // only the start is compared.
        QVERIFY2(restore.out.startsWith("Restored tresvn_diab.s3db from " + copy +
                                        "; the diary it replaced is now tresvn_diab.s3db.replaced-"),
                 qPrintable(restore.out));
        QCOMPARE(RowsOf(kDiary, "SELECT count(*) FROM entry"), std::vector<TempDatabase::Row>{{"300"}});
    }

    void failuresChangeNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("backup of a missing file")
            << QStringList{"backup", "absent.s3db"}
            << "tresvane-db: cannot back up 'absent.s3db': no such file\n";
        // The folder asked for is an existing file. The text stops after the colon because the
        // reason that follows is not pinned down here.
        QTest::newRow("backup into a file") << QStringList{"backup", kDiary, "notes.txt"}
                                            << "tresvane-db: cannot make the backup folder 'notes.txt': ";
        QTest::newRow("restore from a text file") << QStringList{"restore", "notes.txt", kDiary}
                                                  << "tresvane-db: cannot restore 'tresvn_diab.s3db' from "
                                                     "'notes.txt': the backup is not usable: it is "
                                                     "not a database\n";
    }
    void failuresChangeNothing() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        TempDatabase db;
        WriteBytes("notes.txt", "not a diary\n");
        // Taken after notes.txt is written; earlier, the test's own file would count as a change.
        const auto before = Snapshot(db.folder().toStdString());
        const ToolResult result = RunTool(arguments);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.startsWith(error), qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
        QVERIFY(Snapshot(db.folder().toStdString()) == before);
    }

    // Having no backups is an answer and not a failure: status 0, with the sentence on standard
    // output.
    void noBackupsYet() {
        TempDatabase db;
        const ToolResult list = RunTool({"backups", kDiary});
        QCOMPARE(list.exitCode, 0);
        QCOMPARE(list.out, QString("No backups of tresvn_diab.s3db in backups\n"));
    }

    void usage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("text");
        QTest::newRow("backup --help")
            << QStringList{"backup", "--help"} << 0 << "Usage: tresvane-db backup FILE [DIR]";
        // Help wins wherever it stands, so the files a and b before it need not exist.
        QTest::newRow("restore -h after files")
            << QStringList{"restore", "a", "b", "-h"} << 0 << "Usage: tresvane-db restore BACKUP FILE";
        QTest::newRow("backups --help")
            << QStringList{"backups", "--help"} << 0 << "Usage: tresvane-db backups FILE [DIR]";
        QTest::newRow("general help lists them") << QStringList{"--help"} << 0 << "  restore BACKUP FILE";
        QTest::newRow("backup without file")
            << QStringList{"backup"} << 2 << "tresvane-db: backup needs a FILE";
        QTest::newRow("restore with one file")
            << QStringList{"restore", kDiary} << 2 << "tresvane-db: restore needs a BACKUP and a FILE";
        // A file and a folder are the most this command takes, so the third argument is the one
        // named.
        QTest::newRow("backups with three")
            << QStringList{"backups", "a", "b", "c"} << 2 << "tresvane-db: unexpected argument 'c'";
        QTest::newRow("unknown option") << QStringList{"backup", "--force", kDiary} << 2
                                        << "tresvane-db: unknown option '--force' for backup";
    }
    void usage() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, text);
        TempDatabase db;
        const auto before = Snapshot(db.folder().toStdString());
        const ToolResult result = RunTool(arguments);
        QCOMPARE(result.exitCode, exitCode);
        // Help is looked for on standard output and complaints on standard error; text on the
        // wrong stream fails, and the message then shows both.
        QVERIFY2((exitCode == 0 ? result.out : result.err).contains(text),
                 qPrintable(result.out + result.err));
        QVERIFY(Snapshot(db.folder().toStdString()) == before);
    }
};

std::unique_ptr<QObject> MakeBackupToolTests() {
    return std::make_unique<BackupToolTests>();
}

#include "test_backup_tool.moc"
