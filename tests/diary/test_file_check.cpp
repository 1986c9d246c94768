// What the file check makes of whatever stands at the diary's place, and the
// sentence the user reads about it. The check only looks: nothing is created
// or changed.
#include "diary_fixture.h"
#include "lock_holder.h"

#include "database_connection.h"
#include "file_check.h"
#include "language.h"

#include <QDir>
#include <QLocale>
#include <QTest>

#include <memory>

namespace {

// Puts files in various states at the diary's place and checks the verdict, the missing tables and
// the sentence shown to the user. The rows name a state, MakeFileState creates it, and ExpectCheck
// compares the outcome both for the plain check and for the one that leaves a good diary open.
// Further tests repeat the check while another program holds a lock and with other languages
// loaded. The loaded language is shared by the whole process, so the test that changes it has to
// set it back.
QStringList ToStringList(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items) {
        list << QString::fromStdString(item);
    }
    return list;
}

// Runs both checks on one connection, which works because the first leaves it closed. A failed
// comparison returns only from this helper, and the calling test goes on to its next line.
void ExpectCheck(DiaryFileKind kind, const QStringList& missing, const QString& message) {
    DatabaseConnection connection;
    const DiaryFileCheck check = CheckDiaryFile(connection, kDiary);
    // Compared as integers, so that a mismatch prints the two values.
    QCOMPARE(static_cast<int>(check.kind), static_cast<int>(kind));
    QCOMPARE(ToStringList(check.missingTables), missing);
    QCOMPARE(QString::fromStdString(DiaryFileMessage(kDiary, check)), message);
    QVERIFY(!connection.isOpen);

    // The same verdict; the file stays open only when it is a diary, and only for reading.
    const DiaryFileCheck opened = OpenCheckedDiaryFile(connection, kDiary);
    QCOMPARE(static_cast<int>(opened.kind), static_cast<int>(kind));
    QCOMPARE(ToStringList(opened.missingTables), missing);
    QCOMPARE(connection.isOpen, kind == DiaryFileKind::kOk);
    if (connection.isOpen) {
        // A kOk diary has the prefs table, so the statement is not refused for lack of one.
        QVERIFY(!connection.Execute("UPDATE prefs SET lastmed = 1"));
        // Closed here so that the caller can compare the folder or release its lock with no
        // connection left open. For other verdicts there is nothing to close.
        connection.Close();
    }
}

} // namespace

class FileCheckTests : public QObject {
    Q_OBJECT

  private slots:
    void kinds_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("message");
        // The state serves both as the row's name and as the value passed to MakeFileState, so its
        // text must match a state known there.
        const auto row = [](const char* state, DiaryFileKind kind, const QStringList& missing,
                            const char* message) {
            QTest::newRow(state) << state << static_cast<int>(kind) << missing << message;
        };
        const QString notADiary = "tresvn_diab.s3db is not a Tresvane diary: ";
        row("good", DiaryFileKind::kOk, {}, "tresvn_diab.s3db is a Tresvane diary");
        // Table names are matched without regard to case, as SQLite itself treats them.
        row("tables in capitals", DiaryFileKind::kOk, {}, "tresvn_diab.s3db is a Tresvane diary");
        // The check reads the first pages only; PRAGMA quick_check on the backups finds this.
        row("damaged page", DiaryFileKind::kOk, {}, "tresvn_diab.s3db is a Tresvane diary");
        row("missing", DiaryFileKind::kMissing, {}, "tresvn_diab.s3db does not exist");
        row("folder", DiaryFileKind::kNotAFile, {}, qPrintable(notADiary + "it is a folder"));
        // SQLite opens a file of zero bytes as a new, empty database, so without a kind of its own
        // this one would be reported as lacking every table.
        row("empty file", DiaryFileKind::kEmptyFile, {}, qPrintable(notADiary + "it is an empty file"));
        for (const char* state : {"random bytes", "text file", "header only"}) {
            row(state, DiaryFileKind::kNotDatabase, {}, qPrintable(notADiary + "it is not a database"));
        }
        row("cut in half", DiaryFileKind::kDamaged, {},
            "tresvn_diab.s3db is damaged: the SQLite engine cannot read it");
        row("no prefs", DiaryFileKind::kLacksTables, {"prefs"},
            qPrintable(notADiary + "it lacks the table prefs"));
        // More than one missing table changes "table" to "tables". The names follow a fixed order:
        // entry, medtype, medlocation, prefs.
        row("no medtype and prefs", DiaryFileKind::kLacksTables, {"medtype", "prefs"},
            qPrintable(notADiary + "it lacks the tables medtype, prefs"));
        // The name alone is not enough: a view called entry does not count as the table.
        row("entry is a view", DiaryFileKind::kLacksTables, {"entry"},
            qPrintable(notADiary + "it lacks the table entry"));
        row("another program's database", DiaryFileKind::kLacksTables,
            {"entry", "medtype", "medlocation", "prefs"},
            qPrintable(notADiary + "it lacks the tables entry, medtype, medlocation, prefs"));
    }
    void kinds() {
        QFETCH(QString, state);
        QFETCH(int, kind);
        QFETCH(QStringList, missing);
        QFETCH(QString, message);
        // Starts without a diary, so that what stands at kDiary comes from the state alone; for
        // "missing" that is nothing.
        TempDatabase db(TempDatabase::kNoFile);
        MakeFileState(kDiary, state);
        // Taken once the state is made and compared after both checks, so a journal or a newly
        // created file left by either would show.
        const auto before = Snapshot(db.folder().toStdString());

        ExpectCheck(static_cast<DiaryFileKind>(kind), missing, message);
        QVERIFY(Snapshot(db.folder().toStdString()) == before);
    }

    // Another program reading or writing is no reason to call the file
    // anything; one that holds it exclusively past the engine's wait is said so.
    void anotherProgramHoldsTheFile_data() {
        // The enums travel as int and are cast back in the test, which spares registering them
        // with Qt's meta-type system.
        QTest::addColumn<int>("lock");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // A reserved lock announces a coming write but still lets others read, so the verdict is
        // that of a free file.
        QTest::newRow("reserved") << static_cast<int>(LockHolder::kReserved)
                                  << static_cast<int>(DiaryFileKind::kOk)
                                  << "tresvn_diab.s3db is a Tresvane diary";
        // An exclusive lock keeps readers out as well. The file cannot be judged then, so the
        // sentence says it is in use and not that it is damaged.
        QTest::newRow("exclusive")
            << static_cast<int>(LockHolder::kExclusive) << static_cast<int>(DiaryFileKind::kBusy)
            << "tresvn_diab.s3db is in use by another program; try again when it has finished";
    }
    void anotherProgramHoldsTheFile() {
        QFETCH(int, lock);
        QFETCH(int, kind);
        QFETCH(QString, message);
        TempDatabase db;
        LockHolder holder(kDiary, static_cast<LockHolder::Kind>(lock));
        // Without a lock really held, the reserved row would pass without testing anything.
        QVERIFY2(holder.held(), qPrintable(holder.problem()));
        ExpectCheck(static_cast<DiaryFileKind>(kind), {}, message);
        QVERIFY2(holder.release(), qPrintable(holder.problem()));
    }

    // The sentence in the language loaded, the file's and the tables' names as they are.
    void sentenceInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("message");
        // German changes the verb along with the noun, "fehlen die Tabellen" for several and
        // "fehlt die Tabelle" for one, so each number has its row.
        QTest::newRow("German, two tables")
            << "de_DE"
            << "no medtype and prefs"
            << "tresvn_diab.s3db ist kein Tresvane-Tagebuch: der Datei fehlen "
               "die Tabellen medtype, prefs";
        QTest::newRow("German, one table") << "de_DE"
                                           << "no prefs"
                                           << "tresvn_diab.s3db ist kein Tresvane-Tagebuch: der Datei fehlt "
                                              "die Tabelle prefs";
        // The space before the colon is a no-break space, written as an escape because it looks
        // like an ordinary one in the source.
        QTest::newRow("French, a folder")
            << "fr_FR"
            << "folder"
            << QString::fromUtf8("tresvn_diab.s3db n’est pas un carnet Tresvane\u00a0: "
                                 "c’est un dossier");
        QTest::newRow("Polish, damaged")
            << "pl_PL"
            << "cut in half"
            << QString::fromUtf8("plik tresvn_diab.s3db jest uszkodzony: silnik SQLite nie może go odczytać");
    }
    void sentenceInTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, state);
        QFETCH(QString, message);
        InstallTranslations(QLocale(locale));
        TempDatabase db(TempDatabase::kNoFile);
        MakeFileState(kDiary, state);
        DatabaseConnection connection;
        // The sentence is kept as text while the language is still loaded; the connection need not
        // be opened first.
        const std::string said = DiaryFileMessage(kDiary, CheckDiaryFile(connection, kDiary));
        // Set back before the comparison, because a failing QCOMPARE returns at once and would
        // leave the language loaded for the tests that follow.
        InstallTranslations(QLocale::c());
        QCOMPARE(QString::fromStdString(said), message);
        // English again once English is loaded.
        const std::string english = DiaryFileMessage(kDiary, CheckDiaryFile(connection, kDiary));
        // Enough to tell English from the other three, whichever state the row uses: the German
        // goes on with "ist", the French with "n’est", and the Polish begins with "plik".
        QVERIFY(english.starts_with("tresvn_diab.s3db is "));
    }
};

std::unique_ptr<QObject> MakeFileCheckTests() {
    return std::make_unique<FileCheckTests>();
}

#include "test_file_check.moc"
