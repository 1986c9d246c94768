// Start-up and the diary file: today's backup made during the banner, and a
// file that is not a diary named before any main window shows it as empty,
// with a way out (the latest backup, or a new diary in place of an empty file).
#include "dialog_driver.h"
#include "message_box_recorder.h"
#include "process_state.h"
#include "temp_database.h"

#include "backup.h"
#include "controls.h"
#include "language.h"
#include "report_list.h"
#include "resources/main_ids.h"
#include "shell/app.h"
#include "start_up.h"
#include "tracking/track_dlg.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <memory>
#include <random>

namespace {

// Relative, so it resolves against the current folder, where the tests expect the diary and
// compare its bytes.
const QString kFile = QStringLiteral("tresvn_diab.s3db");
// The entries refer to medicine and site by id 1. The count of 3 is what the box texts and the
// list checks expect, and the notes differ so that one test row can delete all but 'a'.
const std::string kThreeEntries =
    "INSERT INTO medtype (name) VALUES ('Lantus');"
    "INSERT INTO medlocation (name) VALUES ('Abdomen left');"
    "INSERT INTO entry (ts, medid, plvl, plvlprv, rtime, rlvl, notes, locid) VALUES"
    " ('2024-05-01 08:00:00', 1, 5, 300, 45, 7, 'a', 1),"
    " ('2024-05-02 08:00:00', 1, 6, 250, 30, 6, 'b', 1),"
    " ('2024-05-03 08:00:00', 1, 7, 200, 20, 5, 'c', 1);";

// A file that cannot be opened gives a marker instead of an empty array, so a missing diary does
// not compare equal to an empty one.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Replaces the whole content and counts a short write as failure. With empty bytes it still
// creates or empties the file, as 0 bytes written equals the size 0.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Lists matching files of the current folder only, names without a path, so a name can be both
// looked up in a box text and opened.
QStringList Named(const char* pattern) {
    return QDir().entryList({QString::fromLatin1(pattern)}, QDir::Files, QDir::Name);
}

// A missing backups folder, or a plain file of that name, gives an empty list.
QStringList Backups() {
    return QDir(QStringLiteral("backups")).entryList({QStringLiteral("tresvn_diab-*.s3db")}, QDir::Files);
}

// Puts the named damage in place of the diary in the current folder.
bool Damage(const QString& damage, const TempDatabase& db) {
    if (damage == "random bytes") {
        // The fixed seed gives the same 16384 bytes on every run, so the engine's verdict on them
        // does not vary.
        std::mt19937 random(14);
        QByteArray bytes(16384, '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(random());
        }
        return Write(kFile, bytes);
    }
    if (damage == "text file") {
        return Write(kFile, "date,glucose\n2024-05-01,5.5\n");
    }
    if (damage == "cut within its first page") {
        // The first 1000 bytes still begin with SQLite's 16-byte header string, which is why the
        // expected message speaks of a damaged file here and of no database for the two cases
        // above.
        return Write(kFile, Bytes(kFile).left(1000));
    }
    // Any other name lands here. The file remains a sound SQLite database, so only a look at its
    // tables can tell that it is not a diary.
    db.exec("DROP TABLE prefs");
    return true;
}

// The next dialog is the main window: how many entries it lists, and the boxes
// Add shows for an entry with the first medicine and site; then closed.
void SaveAndClose(DialogDriver& driver, MessageBoxRecorder& boxes, int& listed, QStringList& saveBoxes) {
    // The lambda runs later, inside InitInstance, and holds references: the caller's recorder,
    // count and list must outlive that call.
    driver.next([&](CDialog& window) {
        // Counted before the click below, so the entry about to be saved is not included: the
        // first-kind test sees 8 here and 9 rows afterwards.
        listed = window.ControlAs<ReportList>(MainIds::kEntryList)->Model()->ItemCount();
        // Marks where the boxes from Add begin. With one box already recorded, the loop starts at
        // index 1 and leaves the start-up box out of saveBoxes.
        const std::size_t before = boxes.calls().size();
        window.ControlAs<SortedComboBox>(MainIds::kMedicine)->setCurrentIndex(0);
        window.ControlAs<SortedComboBox>(MainIds::kLocation)->setCurrentIndex(0);
        window.ControlAs<QLineEdit>(MainIds::kSmbg)->setText(QStringLiteral("6"));
        window.ControlAs<QPushButton>(MainIds::kSave)->click();
        for (std::size_t i = before; i < boxes.calls().size(); ++i) {
            saveBoxes.append(boxes.calls()[i].text);
        }
        window.EndDialog(kIdCancel);
    });
}

QString Version(const TempDatabase& db) {
    return QString::fromStdString(db.rows("PRAGMA user_version").at(0).at(0));
}

const QString kUpgraded = QStringLiteral("Your diary was upgraded; the copy of it as it was is in backups/");
// Has to stand before kReadOnlyRefusal, which is built from it: within one source file these
// constants are initialized in order of definition.
const QString kNotSaved = QStringLiteral(" Nothing was saved; your entry is still in the form.");
const QString kReadOnlyRefusal =
    QStringLiteral("Error - The diary could not be written (it may be locked by another program, read-only "
                   "or damaged).") +
    kNotSaved;

// The next dialog (the main window) is closed as soon as it runs.
void CloseNextWindow(DialogDriver& driver) {
    driver.next([](CDialog& window) { window.EndDialog(kIdCancel); });
}

// The next dialog is the main window: how many entries it lists, then closed.
void CountListedAndClose(DialogDriver& driver, int& listed) {
    driver.next([&listed](CDialog& window) {
        listed = window.ControlAs<ReportList>(MainIds::kEntryList)->Model()->ItemCount();
        window.EndDialog(kIdCancel);
    });
}

} // namespace

// Each test lays out the diary and backups in the current folder, queues the answers to boxes and
// the action for the main window, and only then calls InitInstance. That call blocks until the
// window has closed or the user has quit, so nothing can be queued after it. It returns false in
// both cases; what happened is read from the recorded boxes, the dialog captions and the files
// left behind.
class StartDiaryTests : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls init and cleanup around each data row, not once per test function, so no row
    // inherits start-up state from the one before.
    void init() { StartWithoutBannerWait(); }
    void cleanup() { EndStartUpTest(); }

    void notADiaryAtStart_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("backup");
        QTest::addColumn<int>("answer"); // to the offer of the backup
        // Each damage is paired with the start of its message. The loop makes three rows of each,
        // 4 x 3 = 12: no backup to offer, the offer accepted, and the offer refused.
        const QList<std::pair<const char*, const char*>> damages{
            {"random bytes", "tresvn_diab.s3db is not a Tresvane diary: it is not a database"},
            {"text file", "tresvn_diab.s3db is not a Tresvane diary: it is not a database"},
            {"cut within its first page", "tresvn_diab.s3db is damaged: the SQLite engine cannot read it"},
            {"missing table", "tresvn_diab.s3db is not a Tresvane diary: it lacks the table prefs"},
        };
        for (const auto& [damage, named] : damages) {
            // The answer 0 is a filler: without a backup the test queues no answer.
            QTest::newRow((std::string(damage) + ", no backup").c_str()) << damage << named << false << 0;
            QTest::newRow((std::string(damage) + ", backup restored").c_str())
                << damage << named << true << kIdOk;
            QTest::newRow((std::string(damage) + ", backup refused").c_str())
                << damage << named << true << kIdCancel;
        }
    }

    void notADiaryAtStart() {
        QFETCH(QString, damage);
        QFETCH(QString, named);
        QFETCH(bool, backup);
        QFETCH(int, answer);

        TempDatabase db;
        db.exec(kThreeEntries);
        if (backup) {
            // The connection lives only in this block, so it is gone before the diary is
            // overwritten below.
            DatabaseConnection connection;
            // Dated 86400 seconds back, so the backup stands for an earlier day's and not for one
            // made by this start.
            const Moment yesterday = QDateTime::currentSecsSinceEpoch() - 24 * 60 * 60;
            const FileOutcome made =
                MakeBackup(connection, db.filePath(), DefaultBackupFolder(db.filePath()), yesterday);
            QVERIFY2(made.ok, made.error.c_str());
        }
        // Comes after the backup, which must hold the intact diary with its three entries.
        QVERIFY(Damage(damage, db));
        // Kept to prove later that the damaged file was moved aside or left in place byte for
        // byte.
        const QByteArray damaged = Bytes(kFile);

        MessageBoxRecorder boxes;
        if (backup) {
            boxes.answerNext(answer);
        }
        DialogDriver driver;
        int listed = -1;
        // Only an accepted restore leads to a main window. In the other cases no action is queued,
        // so a window that opened anyway would fail the test through DialogDriver.
        const bool restored = backup && answer == kIdOk;
        if (restored) {
            CountListedAndClose(driver, listed);
        }
        QCOMPARE(theApp.InitInstance(), false);

        QCOMPARE(boxes.calls().size(), std::size_t(1));
        const MessageBoxCall& box = boxes.calls().front();
        QCOMPARE(box.caption, QStringLiteral("Tresvane"));
        // No owner, as the box comes before there is a main window to own it.
        QVERIFY(box.owner == nullptr);
        if (!backup) {
            // Without a backup the message is the bare finding with a full stop and a single OK
            // button, since there is nothing to choose.
            QCOMPARE(box.text, named + '.');
            QCOMPARE(box.buttons, MessageButtons::Ok);
        } else {
            QVERIFY2(box.text.startsWith(named + ".\n\nThe latest backup, made on "), qPrintable(box.text));
            QVERIFY2(box.text.contains(QStringLiteral(", holds 3 entries. Restore it?")),
                     qPrintable(box.text));
            QCOMPARE(box.buttons, MessageButtons::OkCancel);
            QCOMPARE(box.okText, QStringLiteral("Restore"));
            QCOMPARE(box.cancelText, QStringLiteral("Quit"));
        }
        // Looked up before the branches because both need it: a restore must leave exactly one
        // such file, and quitting none.
        const QStringList aside = Named("tresvn_diab.s3db.damaged-*");
        if (restored) {
            QCOMPARE(driver.captions(), QStringList{QStringLiteral("Tresvane - Diabetes")});
            QCOMPARE(listed, 3);
            QCOMPARE(db.rows("SELECT count(*) FROM entry"), (std::vector<TempDatabase::Row>{{"3"}}));
            QCOMPARE(aside.size(), qsizetype(1));
            // The box must have announced the very name under which the damaged file is then kept,
            // so the user can find it.
            QVERIFY2(box.text.contains(aside.front()), qPrintable(box.text));
            QVERIFY(Bytes(aside.front()) == damaged);
        } else {
            // The program ends and leaves the file as it found it.
            QVERIFY(driver.captions().isEmpty());
            QVERIFY(aside.isEmpty());
            QVERIFY(Bytes(kFile) == damaged);
        }
    }

    // A diary of the program before doses (a fixture that program made): upgraded
    // once, after today's backup, and told; left as it is, its entries shown,
    // where it cannot be written, cannot be backed up or is a newer program's.
    void firstKindDiaryAtStart_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("startBoxes");
        QTest::addColumn<QString>("version"); // afterwards
        QTest::addColumn<QStringList>("saveBoxes");
        // The one row in which the version goes from 0 to 1 and the entry is saved. In the others
        // the file must stay byte for byte the same and saving is refused with a reason.
        QTest::newRow("writable: upgraded")
            << "writable" << QStringList{kUpgraded} << "1" << QStringList{QStringLiteral("Entry Saved!")};
        QTest::newRow("read-only file")
            << "read-only file" << QStringList{} << "0" << QStringList{kReadOnlyRefusal};
        QTest::newRow("read-only folder with a backups folder")
            << "read-only folder" << QStringList{} << "0" << QStringList{kReadOnlyRefusal};
        // "<reason>" stands for the system's own words, which the test swaps for this marker
        // before comparing.
        QTest::newRow("no backup can be made")
            << "no backup"
            << QStringList{QStringLiteral("Today's backup of the diary could not be made: ") + "<reason>" +
                           QStringLiteral(
                               ".\n\nThe diary itself is unchanged.\n\nBecause no backup could be made, "
                               "your diary was not upgraded to hold insulin doses, and entries cannot "
                               "be saved until it is.")}
            << "0"
            << QStringList{
                   QStringLiteral("Error - The diary could not be upgraded to hold insulin doses, because "
                                  "no backup of it could be made first.") +
                   kNotSaved};
        // Shared by the box at start and the refusal to save, which puts "Error - " before it and
        // the note about the unsaved entry after it.
        const QString newer =
            QStringLiteral("The diary was made by a newer version of Tresvane, and this version "
                           "does not change it, so that nothing in it is damaged.");
        QTest::newRow("a newer program's diary")
            << "newer" << QStringList{newer} << "2" << QStringList{"Error - " + newer + kNotSaved};
    }

    void firstKindDiaryAtStart() {
        QFETCH(QString, state);
        QFETCH(QStringList, startBoxes);
        QFETCH(QString, version);
        QFETCH(QStringList, saveBoxes);
        // Starts without a diary, because QFile::copy does not overwrite and would fail on an
        // existing one.
        TempDatabase db(TempDatabase::kNoFile);
        QVERIFY(QFile::copy(QStringLiteral(TRESVANE_FIRST_KIND_DIARY), kFile));
        // QFile::copy takes over the source's permissions, so a fixture kept read-only would
        // otherwise make the writable case read-only too.
        QVERIFY(QFile::setPermissions(kFile, QFile::ReadOwner | QFile::WriteOwner));
        const QString folder = QDir::currentPath();
        if (state == "no backup") {
            // A plain file under the folder's name keeps the folder from being created, whatever
            // rights the process has.
            QVERIFY(Write(QStringLiteral("backups"), "a file where the backups folder goes"));
        } else if (state == "newer") {
            // Version 2 is one above what an upgrade here leaves. The two columns are added with
            // it, so the entries can still be listed.
            db.exec("ALTER TABLE entry ADD COLUMN dose NUMERIC; ALTER TABLE medtype ADD COLUMN kind TEXT;"
                    "PRAGMA user_version = 2;");
        } else if (state != "writable") {
            // A process such as root's can write despite the modes, and the read-only rows would
            // then prove nothing.
            if (!FileModesBind()) {
                QSKIP("file modes do not bind this process (it may override them)");
            }
            // Made while the folder can still be written, so that a missing backups folder is not
            // what stops the upgrade.
            QVERIFY(QDir().mkdir(QStringLiteral("backups")));
            // Exactly one of the two is locked: the file in one row, the folder around it in the
            // other. The execute bit stays on because a folder without it cannot be entered.
            QVERIFY(QFile::setPermissions(state == "read-only file" ? kFile : folder,
                                          QFile::ReadOwner | QFile::ExeOwner));
        }
        // Taken after all preparation, including the SQL of the newer diary, so a later difference
        // can only come from the program.
        const QByteArray before = Bytes(kFile);

        MessageBoxRecorder boxes;
        DialogDriver driver;
        int listed = -1;
        QStringList saved;
        SaveAndClose(driver, boxes, listed, saved);
        QCOMPARE(theApp.InitInstance(), false);
        // Rights are given back before the first check: a failing QCOMPARE returns at once and
        // would leave a locked folder that cannot be cleared away.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(kFile, QFile::ReadOwner | QFile::WriteOwner);

        QCOMPARE(driver.captions(), QStringList{QStringLiteral("Tresvane - Diabetes")});
        // Every entry the fixture holds, those without a medicine or a site too.
        QCOMPARE(listed, 8);
        // Collects the boxes shown at start. In the replacement below the dot does not match a
        // line break, so only the first paragraph changes: "made: disk full.\n\nThe diary" becomes
        // "made: <reason>.\n\nThe diary".
        QStringList shown;
        // The boxes from Add are the last ones recorded, so taking their number off the end leaves
        // those of the start. With 2 boxes in all and 1 from Add, only index 0 is looked at.
        for (std::size_t i = 0; i < boxes.calls().size() - static_cast<std::size_t>(saved.size()); ++i) {
            // The fixture's preferences ask for the site suggestion as the window opens.
            if (boxes.calls()[i].caption == QStringLiteral("Tresvane - Suggestion")) {
                continue;
            }
            QCOMPARE(boxes.calls()[i].caption, QStringLiteral("Tresvane"));
            // The system's reason for a failed backup is not the program's text.
            shown.append(QString(boxes.calls()[i].text)
                             .replace(QRegularExpression("made: .*\\.\n\n"), "made: <reason>.\n\n"));
        }
        QCOMPARE(shown, startBoxes);
        QCOMPARE(saved, saveBoxes);
        QCOMPARE(Version(db), version);
        // Any version but 1 means no upgrade, and then the failed save must not have touched the
        // file either.
        if (version != "1") {
            QVERIFY(Bytes(kFile) == before);
            return;
        }
        QCOMPARE(Backups().size(), qsizetype(1));
        // The 8 entries of the fixture plus the one saved through the form: the upgrade lost none.
        QCOMPARE(db.rows("SELECT count(*) FROM entry").at(0).at(0), std::string("9"));

        // Told once: the next start finds it upgraded.
        boxes.clear();
        CloseNextWindow(driver);
        QCOMPARE(theApp.InitInstance(), false);
        // The suggestion is the only box allowed now, so a second upgrade notice would fail on its
        // caption.
        for (const MessageBoxCall& box : boxes.calls()) {
            QCOMPARE(box.caption, QStringLiteral("Tresvane - Suggestion"));
        }
    }

    // What the engine leaves where no diary was (or an empty file): named as
    // such, with a new diary offered in its place.
    void emptyFileAtStart_data() {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<int>("answer");
        // A missing and an empty file share the same expectations, hence two answers for each of
        // two starting states.
        QTest::newRow("empty file, new diary made") << true << kIdOk;
        QTest::newRow("empty file, quit") << true << kIdCancel;
        QTest::newRow("no file, new diary made") << false << kIdOk;
        QTest::newRow("no file, quit") << false << kIdCancel;
    }

    void emptyFileAtStart() {
        QFETCH(bool, fileThere);
        QFETCH(int, answer);
        TempDatabase db(TempDatabase::kNoFile);
        if (fileThere) {
            QVERIFY(Write(kFile, {}));
        }
        MessageBoxRecorder boxes;
        // Queued in every row, because the question is asked whichever way it is answered.
        boxes.answerNext(answer);
        DialogDriver driver;
        if (answer == kIdOk) {
            CloseNextWindow(driver);
        }
        QCOMPARE(theApp.InitInstance(), false);

        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("tresvn_diab.s3db is not a Tresvane diary: it is an "
                                            "empty file.\n\nMake a new, empty diary in its place?")});
        const MessageBoxCall& box = boxes.calls().front();
        QCOMPARE(box.caption, QStringLiteral("Tresvane"));
        QVERIFY(box.owner == nullptr);
        QCOMPARE(box.okText, QStringLiteral("Make a new diary"));
        QCOMPARE(box.cancelText, QStringLiteral("Quit"));
        if (answer == kIdOk) {
            QCOMPARE(driver.captions(), QStringList{QStringLiteral("Tresvane - Diabetes")});
            QCOMPARE(db.rows("SELECT count(*) FROM entry"), (std::vector<TempDatabase::Row>{{"0"}}));
            // A new diary comes with sites to choose from. Their number is left open, while
            // entries must be 0 and prefs exactly one row.
            QVERIFY(std::stoi(db.rows("SELECT count(*) FROM medlocation").at(0).at(0)) > 0);
            QCOMPARE(db.rows("SELECT count(*) FROM prefs"), (std::vector<TempDatabase::Row>{{"1"}}));
        } else {
            QVERIFY(driver.captions().isEmpty());
            // QFileInfo gives size 0 for a missing file as well, so this holds for both rows that
            // quit.
            QCOMPARE(QFileInfo(kFile).size(), qint64(0));
        }
    }

    // An empty file with a backup beside it is no lost diary: the backup is
    // offered as for a damaged file, a new diary beside it.
    void emptyFileWithABackupAtStart_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("backup restored") << kIdOk;
        // kIdOther is the third button, which exists only where both a restore and a new diary can
        // be offered.
        QTest::newRow("new diary made") << kIdOther;
        QTest::newRow("quit") << kIdCancel;
    }

    void emptyFileWithABackupAtStart() {
        QFETCH(int, answer);
        TempDatabase db;
        db.exec(kThreeEntries);
        {
            DatabaseConnection connection;
            const Moment yesterday = QDateTime::currentSecsSinceEpoch() - 24 * 60 * 60;
            const FileOutcome made =
                MakeBackup(connection, db.filePath(), DefaultBackupFolder(db.filePath()), yesterday);
            QVERIFY2(made.ok, made.error.c_str());
        }
        // Empties the real diary after its backup was made, so the three entries now exist only in
        // the backup.
        QVERIFY(Write(kFile, {}));

        MessageBoxRecorder boxes;
        boxes.answerNext(answer);
        DialogDriver driver;
        int listed = -1;
        // Restoring and making a new diary both go on to the main window; only quitting ends
        // before it.
        if (answer != kIdCancel) {
            CountListedAndClose(driver, listed);
        }
        QCOMPARE(theApp.InitInstance(), false);

        QCOMPARE(boxes.calls().size(), std::size_t(1));
        const MessageBoxCall& box = boxes.calls().front();
        QVERIFY2(box.text.startsWith(
                     "tresvn_diab.s3db is not a Tresvane diary: it is an empty file.\n\nThe latest "
                     "backup, made on "),
                 qPrintable(box.text));
        // Only the beginning of the kept file's name is checked here. The restore branch below
        // compares the full name with the file found on disk.
        QVERIFY2(
            box.text.contains(", holds 3 entries. Restore it? tresvn_diab.s3db as it is now will be kept as "
                              "tresvn_diab.s3db.empty-"),
            qPrintable(box.text));
        QVERIFY2(box.text.endsWith(".\n\nOr make a new, empty diary in its place."), qPrintable(box.text));
        QCOMPARE(box.caption, QStringLiteral("Tresvane"));
        QVERIFY(box.owner == nullptr);
        QCOMPARE(box.okText, QStringLiteral("Restore"));
        QCOMPARE(box.otherText, QStringLiteral("Make a new diary"));
        QCOMPARE(box.cancelText, QStringLiteral("Quit"));

        // The suffix is "empty" here where a damaged diary gets "damaged", so the name tells why
        // the file was set aside.
        const QStringList aside = Named("tresvn_diab.s3db.empty-*");
        if (answer == kIdOk) {
            QCOMPARE(listed, 3);
            QCOMPARE(db.rows("SELECT count(*) FROM entry"), (std::vector<TempDatabase::Row>{{"3"}}));
            QCOMPARE(aside.size(), qsizetype(1));
            QVERIFY2(box.text.contains(aside.front()), qPrintable(box.text));
            QCOMPARE(QFileInfo(aside.front()).size(), qint64(0));
        } else if (answer == kIdOther) {
            QCOMPARE(listed, 0);
            QCOMPARE(db.rows("SELECT count(*) FROM entry"), (std::vector<TempDatabase::Row>{{"0"}}));
            QVERIFY(aside.isEmpty());
        } else {
            QVERIFY(driver.captions().isEmpty());
            QVERIFY(aside.isEmpty());
            QCOMPARE(QFileInfo(kFile).size(), qint64(0));
        }
    }

    // The offer of the backup in the user's language, its date as the locale
    // writes dates and its count in the language's plural; English (C) as ever.
    void restoreOfferSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("dateFormat");
        // The first two texts enclose the date, and the test joins them around it; the other three
        // are button labels.
        QTest::addColumn<QStringList>("texts"); // made on, count, Restore, Make a new diary, Quit
        QTest::newRow("German") << "de_DE" << QString::fromStdString(kThreeEntries) << "dd.MM.yyyy"
                                << QStringList{"Die neueste Sicherung vom ",
                                               " enthält 3 Einträge. Wiederherstellen?", "Wiederherstellen",
                                               "Neues Tagebuch anlegen", "Beenden"};
        // Polish has a separate plural form for 2 to 4, which the count 3 calls for. The empty
        // date format makes the test ask for the locale's own.
        QTest::newRow("Polish, few") << "pl_PL" << QString::fromStdString(kThreeEntries) << ""
                                     << QStringList{"Najnowsza kopia zapasowa, utworzona ",
                                                    ", zawiera 3 wpisy. Przywrócić ją?", "Przywróć",
                                                    "Utwórz nowy dzienniczek", "Zakończ"};
        QTest::newRow("English (C)") << "C" << QString::fromStdString(kThreeEntries) << "yyyy-MM-dd"
                                     << QStringList{"The latest backup, made on ",
                                                    ", holds 3 entries. Restore it?", "Restore",
                                                    "Make a new diary", "Quit"};
        QTest::newRow("English (C), one entry")
            << "C" << QString::fromStdString(kThreeEntries + "DELETE FROM entry WHERE notes <> 'a';")
            << "yyyy-MM-dd"
            << QStringList{"The latest backup, made on ", ", holds 1 entry. Restore it?", "Restore",
                           "Make a new diary", "Quit"};
    }

    void restoreOfferSpeaksTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, entries);
        QFETCH(QString, dateFormat);
        QFETCH(QStringList, texts);
        TempDatabase db;
        db.exec(entries.toStdString());
        // Declared outside the block because the expected date in the box is worked out from the
        // same second.
        const Moment yesterday = QDateTime::currentSecsSinceEpoch() - 24 * 60 * 60;
        {
            DatabaseConnection connection;
            const FileOutcome made =
                MakeBackup(connection, db.filePath(), DefaultBackupFolder(db.filePath()), yesterday);
            QVERIFY2(made.ok, made.error.c_str());
        }
        QVERIFY(Write(kFile, {}));
        // Must come before InitInstance, which builds the texts of the box.
        InstallTranslations(QLocale(locale));
        // The language applies to the whole process. The guard resets it even when a check below
        // returns early, so that later tests still see English texts.
        const auto english = qScopeGuard([] { InstallTranslations(QLocale::c()); });

        MessageBoxRecorder boxes;
        // Quitting keeps the main window from opening, so this test needs no DialogDriver.
        boxes.answerNext(kIdCancel);
        QCOMPARE(theApp.InitInstance(), false);

        QCOMPARE(boxes.calls().size(), std::size_t(1));
        const MessageBoxCall& box = boxes.calls().front();
        const QDateTime made = QDateTime::fromSecsSinceEpoch(yesterday);
        // Empty: as the locale writes short dates, with the whole year.
        if (dateFormat.isEmpty()) {
            dateFormat = ShortDateFormat(QLocale(locale));
        }
        // A German backup of 5 March 2024 at 14:07 gives "05.03.2024 14:07", and the search is for
        // "Die neueste Sicherung vom 05.03.2024 14:07 enthält 3 Einträge. Wiederherstellen?".
        const QString when = made.date().toString(dateFormat) + ' ' + made.time().toString("HH:mm");
        QVERIFY2(box.text.contains(texts[0] + when + texts[1]), qPrintable(box.text));
        QCOMPARE(box.okText, texts[2]);
        QCOMPARE(box.otherText, texts[3]);
        QCOMPARE(box.cancelText, texts[4]);
        QCOMPARE(QFileInfo(kFile).size(), qint64(0));
    }

    // Starts the program twice with a change to the diary in between. The second start must leave
    // the list of backups as it was, although the content now differs.
    void backsUpOncePerDay() {
        TempDatabase db;
        db.exec(kThreeEntries);
        MessageBoxRecorder boxes;
        DialogDriver driver;
        CloseNextWindow(driver);
        QCOMPARE(theApp.InitInstance(), false);
        const QStringList first = Backups();
        QCOMPARE(first.size(), qsizetype(1));
        {
            DatabaseConnection connection;
            const std::vector<BackupInfo> listed =
                ListBackups(connection, DefaultBackupFolder(db.filePath()), BackupStem(db.filePath()));
            QCOMPARE(listed.size(), std::size_t(1));
            // The fallback -1 makes a backup whose entries could not be counted fail the
            // comparison with 3.
            QCOMPARE(listed.front().entries.value_or(-1), std::int64_t(3));
        }
        // With the diary now empty, a backup that replaced the first would lose the three entries.
        db.exec("DELETE FROM entry");
        CloseNextWindow(driver);
        QCOMPARE(theApp.InitInstance(), false);
        QCOMPARE(Backups(), first);
        // A backup that succeeds is silent, and so is a start that makes none.
        QVERIFY(boxes.calls().empty());
    }

    // backups/ cannot be made (a file stands there): said once, after the main
    // window shows, and the program runs on.
    void failedBackupIsToldAndTheProgramRunsOn() {
        TempDatabase db;
        db.exec(kThreeEntries);
        QVERIFY(Write(QStringLiteral("backups"), "not a folder"));
        MessageBoxRecorder boxes;
        bool windowShown = false;
        // Looks at the window at the moment the box appears, since after InitInstance it has been
        // closed and the order could no longer be told.
        boxes.onBox = [&](const MessageBoxCall&) {
            windowShown = theApp.mainWindow != nullptr && theApp.mainWindow->isVisible();
        };
        DialogDriver driver;
        int listed = -1;
        CountListedAndClose(driver, listed);
        QCOMPARE(theApp.InitInstance(), false);
        QCOMPARE(boxes.calls().size(), std::size_t(1));
        const MessageBoxCall& box = boxes.calls().front();
        QVERIFY2(box.text.startsWith(QStringLiteral("Today's backup of the diary could not be made: ")),
                 qPrintable(box.text));
        QVERIFY2(box.text.endsWith(QStringLiteral("\n\nThe diary itself is unchanged.")),
                 qPrintable(box.text));
        QCOMPARE(box.caption, QStringLiteral("Tresvane"));
        // Without an owner although the main window is already showing.
        QVERIFY(box.owner == nullptr);
        QVERIFY(windowShown);
        // The failed backup did not keep the entries from being loaded.
        QCOMPARE(listed, 3);
        // The file in the way was neither replaced nor changed to make room for the folder.
        QCOMPARE(Bytes(QStringLiteral("backups")), QByteArray("not a folder"));
    }
};

// Hands the tests over as a plain QObject owned by the caller, so the class itself can stay local
// to this source.
std::unique_ptr<QObject> MakeStartDiaryTests() {
    return std::make_unique<StartDiaryTests>();
}

#include "test_start_diary.moc"
