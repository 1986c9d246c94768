// The diary file in a state the program did not write: unwritable, not a
// database, cut short, missing a table, or with an odd preferences table.
// Each case opens the main window on it, saves, recalls and deletes where it
// can, and runs the configuration window; the file afterwards holds only what
// succeeded, and a file that could not be written is byte for byte unchanged.
#include "dialog_driver.h"
#include "faults_fixture.h"

#include "controls.h"
#include "shell/app.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <random>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

const QString kNotFilled = QStringLiteral("Error - Are all Fields Filled?");
const QString kSaved = QStringLiteral("Entry Saved!");
const QString kFailed = QStringLiteral("Error while Query Execution...\n");
const QString kNoRecall = QStringLiteral("Error: No saved entry found to delete.");
const QString kAskSeven = QStringLiteral("Are you sure you wish to delete 7?");
const QString kSameBytes = QStringLiteral("<same bytes>");
const QString kEntry7 = QStringLiteral("7|1|1|5|a");
const QString kEntry8 = QStringLiteral("8|2|2|6|b");
const QString kEntry9 = QStringLiteral("9|2|2|5.5|typed note");
const QStringList kMedicines{"Humalog", "Lantus"};
const QStringList kLocations{"Abdomen left", "Thigh left"};
const char* const kEntries = "SELECT id, medid, locid, plvl, notes FROM entry ORDER BY id";
const QString kAnywhere = QStringLiteral("Anywhere because no recent injections.");
// Offset of the header field that says whether the header's page count holds.
constexpr qint64 kVersionValidFor = 92;

// Puts the diary into the named state; puts back what the cleanup of the
// temporary folder needs when it goes.
class FileState {
  public:
    FileState(const QString& state, const TempDatabase& db) : folder(db.folder()), path(DiaryPath(db)) {
        if (state == "random bytes") {
            std::mt19937 bytes(20240501);
            QByteArray noise(64 * 1024, '\0');
            for (char& c : noise) {
                c = static_cast<char>(bytes() & 0xff);
            }
            Write(noise);
        } else if (state.startsWith("cut")) {
            // Enough entries that the entry table spans many pages.
            db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
                    " INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes)"
                    " SELECT printf('2023-01-01 %02d:%02d:00', i / 60, i % 60), 1, 1, i, 0, 0, 0,"
                    " printf('%.*c', 100, 'x') FROM n;");
            const qint64 page = std::stoll(db.rows("PRAGMA page_size")[0][0]);
            qint64 size = QFileInfo(path).size() / 2 / page * page;
            if (state == "cut mid-page") {
                size += page / 3;
            }
            QFile file(path);
            QVERIFY(file.resize(size));
            if (state == "cut, size not in its header") {
                // As engines before 3.7.0 wrote it: the header's page count is
                // stale, so the engine takes the size of the file and the cut
                // shows only when a read reaches a missing page.
                QVERIFY(file.open(QIODevice::ReadWrite));
                QVERIFY(file.seek(kVersionValidFor));
                const QByteArray valid = file.read(4);
                QVERIFY(file.seek(kVersionValidFor));
                QCOMPARE(file.write(QByteArray(1, static_cast<char>(valid.at(0) ^ 0x55)) + valid.mid(1)), 4);
            }
        } else if (state == "folder instead of the file") {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkdir(path));
        } else if (state.startsWith("no ")) {
            db.exec("DROP TABLE " + state.section(' ', 1, 1).toStdString() + ";");
        } else if (state == "prefs without a row") {
            db.exec("DELETE FROM prefs;");
        } else if (state == "two prefs rows") {
            db.exec("DELETE FROM prefs; INSERT INTO prefs VALUES (1, 0, 0), (0, 1, 1);");
        } else if (state == "prefs of two columns") {
            db.exec("DROP TABLE prefs; CREATE TABLE prefs (lastmed INTEGER, nextloc INTEGER);"
                    " INSERT INTO prefs VALUES (1, 1);");
        } else if (state == "read-only file") {
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            QVERIFY2(!QFileInfo(path).isWritable(), "file modes do not bind this user");
        } else if (state == "read-only folder") {
            lockedFolder = true;
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
            QVERIFY2(!QFileInfo(folder).isWritable(), "file modes do not bind this user");
        } else {
            QFAIL(qPrintable("no such file state: " + state));
        }
    }

    ~FileState() {
        if (lockedFolder) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    FileState(const FileState&) = delete;
    FileState& operator=(const FileState&) = delete;

  private:
    void Write(const QByteArray& bytes) const {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QString folder;
    QString path;
    bool lockedFolder = false;
};

// No journal or other file left beside the diary.
void ExpectOnlyTheDiary(const TempDatabase& db) {
    QCOMPARE(QDir(db.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{TempDatabase::kFileName});
}

void AddMainWindowColumns() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("openBoxes");
    QTest::addColumn<QString>("openCaption");
    QTest::addColumn<QStringList>("medicines");
    QTest::addColumn<QStringList>("locations");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QStringList>("saveBoxes");
    QTest::addColumn<QStringList>("deleteBoxes");
    QTest::addColumn<QString>("suggestion"); // shown by New/Suggest at the end
    // id|medid|locid|plvl|notes of every entry afterwards, or the file unchanged.
    QTest::addColumn<QStringList>("entries");
}

void MainWindowOnFileState() {
    QFETCH(QString, state);
    QFETCH(QStringList, openBoxes);
    QFETCH(QString, openCaption);
    QFETCH(QStringList, medicines);
    QFETCH(QStringList, locations);
    QFETCH(int, listed);
    QFETCH(QStringList, saveBoxes);
    QFETCH(QStringList, deleteBoxes);
    QFETCH(QString, suggestion);
    QFETCH(QStringList, entries);

    MainWindowFixture f(kDiary);
    const FileState damage(state, f.db);
    QVERIFY(!QTest::currentTestFailed());
    const QString path = DiaryPath(f.db);
    const QByteArray bytes = FileBytes(path);

    const int created = f.open();
    QCOMPARE(f.boxes.texts(), openBoxes);
    ExpectBoxesFrom(f.boxes, QStringList(openBoxes.size(), openCaption), nullptr);
    if (created != 0) {
        QCOMPARE(created, -1);
        QVERIFY(!f.window->isVisible());
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QDir(path).isEmpty());
        return;
    }
    CVQTrackDlg& w = *f.window;
    QVERIFY(w.isVisible());
    QCOMPARE(ComboItems(w.medicineCombo), medicines);
    QCOMPARE(ComboItems(w.locationCombo), locations);
    QCOMPARE(ListedRows(w).size(), static_cast<std::size_t>(listed));

    // A new entry, with whatever choices the drop-downs offer.
    f.boxes.clear();
    w.datePicker->SetMoment(TypedMoment());
    w.timePicker->SetMoment(TypedMoment());
    Form typed = kTypedEntry;
    typed.medicine = medicines.contains(typed.medicine) ? typed.medicine : QString();
    typed.location = locations.contains(typed.location) ? typed.location : QString();
    Fill(w, typed);
    Click(w, 1016);
    QCOMPARE(f.boxes.texts(), saveBoxes);
    ExpectBoxesFrom(f.boxes, QStringList(saveBoxes.size(), "Tresvane"), nullptr);
    if (saveBoxes != QStringList{kSaved}) {
        QCOMPARE(Shown(w), typed);
        QCOMPARE(w.datePicker->GetMoment(), TypedMoment());
        QCOMPARE(w.editEntryId, -1);
    }

    // The older entry recalled where it is listed, then deleted.
    f.boxes.clear();
    const int row = ListedRowOf(w, "2024-05-01 08:00:00");
    if (row >= 0) {
        Activate(w, row);
        QCOMPARE(w.editEntryId, 7);
        f.boxes.answerNext(kIdOk);
    }
    Click(w, 1018);
    QCOMPARE(f.boxes.texts(), deleteBoxes);
    ExpectBoxesFrom(f.boxes, row >= 0 ? QStringList{"Delete Entry?", "tresvane"} : QStringList{"Error"}, &w);

    f.boxes.clear();
    ClickThroughWindow(w.Control(1019));
    QCOMPARE(f.boxes.texts(), QStringList{suggestion});
    ExpectBoxesFrom(f.boxes, {"Tresvane - Suggestion"}, nullptr);

    if (entries == QStringList{kSameBytes}) {
        QVERIFY(FileBytes(path) == bytes);
    } else {
        QCOMPARE(Stored(f.db, "entry", kEntries), entries);
    }
    ExpectOnlyTheDiary(f.db);
}

void AddConfigurationColumns() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("openBoxes");
    QTest::addColumn<QStringList>("medicines");
    QTest::addColumn<QStringList>("locations");
    QTest::addColumn<QString>("switches"); // 1035 and 1036, 1 for checked
    QTest::addColumn<QStringList>("addBoxes");
    QTest::addColumn<QStringList>("switchBoxes");
    // Rows of medtype and of prefs afterwards, or the file unchanged.
    QTest::addColumn<QStringList>("medtype");
    QTest::addColumn<QStringList>("prefs");
}

void ConfigurationOnFileState() {
    QFETCH(QString, state);
    QFETCH(QStringList, openBoxes);
    QFETCH(QStringList, medicines);
    QFETCH(QStringList, locations);
    QFETCH(QString, switches);
    QFETCH(QStringList, addBoxes);
    QFETCH(QStringList, switchBoxes);
    QFETCH(QStringList, medtype);
    QFETCH(QStringList, prefs);

    MainWindowFixture f(kDiary);
    const FileState damage(state, f.db);
    QVERIFY(!QTest::currentTestFailed());
    const QString path = DiaryPath(f.db);
    const QByteArray bytes = FileBytes(path);
    QCOMPARE(f.open(), 0);
    f.boxes.clear();

    DialogDriver driver;
    QStringList shownAtOpen;
    QStringList medicineItems;
    QStringList locationItems;
    QString checked;
    QString fieldAfterAdd;
    QStringList added;
    QStringList switched;
    const QWidget* config = nullptr;
    driver.next([&](CDialog& dialog) {
        config = &dialog;
        shownAtOpen = f.boxes.texts();
        medicineItems = ListItems(dialog, 1028);
        locationItems = ListItems(dialog, 1027);
        checked =
            QString::number(int(IsChecked(dialog, 1035))) + QString::number(int(IsChecked(dialog, 1036)));
        f.boxes.clear();
        TypeInto(dialog, 1025, "Apidra");
        ClickControl(dialog, 1029);
        added = f.boxes.texts();
        fieldAfterAdd = TextOf(dialog, 1025);
        ExpectBoxesFrom(f.boxes, QStringList(added.size(), "tresvane"), &dialog);
        f.boxes.clear();
        ClickControl(dialog, 1035);
        switched = f.boxes.texts();
        ExpectBoxesFrom(f.boxes, QStringList(switched.size(), "tresvane"), &dialog);
        f.boxes.clear();
        ClickControl(dialog, kIdOk);
    });
    Configure(f);
    QVERIFY(config != nullptr);
    QCOMPARE(shownAtOpen, openBoxes);
    QCOMPARE(medicineItems, medicines);
    QCOMPARE(locationItems, locations);
    QCOMPARE(checked, switches);
    QCOMPARE(added, addBoxes);
    // A failed add keeps the name as typed; a stored one empties the field.
    QCOMPARE(fieldAfterAdd, addBoxes == QStringList{"Done!"} ? QString() : QStringLiteral("Apidra"));
    QCOMPARE(switched, switchBoxes);
    QVERIFY(f.window->IsRunning());

    if (medtype == QStringList{kSameBytes}) {
        QVERIFY(FileBytes(path) == bytes);
    } else {
        QCOMPARE(Stored(f.db, "medtype", "SELECT id, name FROM medtype ORDER BY id"), medtype);
        QCOMPARE(Stored(f.db, "prefs", "SELECT * FROM prefs ORDER BY rowid"), prefs);
    }
    ExpectOnlyTheDiary(f.db);
}

const QString kBothSites =
    QStringLiteral("Your furthest/best choices are...\n\n\tAbdomen left\n\tThigh left\n");

// Neither writable, yet readable: the window opens on the whole diary and
// every change is refused.
void AddUnwritableRows(const char* name) {
    QTest::newRow(name) << name << QStringList{} << "" << kMedicines << kLocations << 2
                        << QStringList{kNotFilled}
                        << QStringList{kAskSeven, kFailed + "DELETE FROM entry where entry.id=7"}
                        << kBothSites << QStringList{kSameBytes};
}

void AddUnwritableConfigurationRows(const char* name) {
    QTest::newRow(name) << name << QStringList{} << kMedicines << kLocations << "00"
                        << QStringList{kFailed + "INSERT INTO medtype (name) VALUES ('Apidra')"}
                        << QStringList{kFailed + "UPDATE prefs set lastmed=1"} << QStringList{kSameBytes}
                        << QStringList{};
}

} // namespace

class FileStateTests : public QObject {
    Q_OBJECT

  private slots:
    void mainWindowOnAFileState_data() {
        AddMainWindowColumns();
        const QStringList none;
        const QStringList nothing{kNotFilled};
        const QStringList noRecall{kNoRecall};
        const QStringList deleted{kAskSeven, "Deleted!"};
        // Not a diary at all: an empty window, and no word of why.
        for (const char* state : {"random bytes", "cut to whole pages", "cut mid-page"}) {
            QTest::newRow(state) << state << none << "" << none << none << 0 << nothing << noRecall
                                 << kAnywhere << QStringList{kSameBytes};
        }
        // The small tables read, the entries do not: no entry listed, none suggested.
        QTest::newRow("cut, size not in its header")
            << "cut, size not in its header" << none << "" << kMedicines << kLocations << 0 << nothing
            << noRecall << kAnywhere << QStringList{kSameBytes};
        QTest::newRow("folder instead of the file")
            << "folder instead of the file" << QStringList{"Unable to open database file..."} << "Tresvane"
            << none << none << 0 << none << none << QString() << none;
        QTest::newRow("no entry table") << "no entry table" << none << "" << kMedicines << kLocations << 0
                                        << nothing << noRecall << kAnywhere << QStringList{"<no table>"};
        QTest::newRow("no medtype table")
            << "no medtype table" << none << "" << none << kLocations << 0 << nothing << noRecall
            << kBothSites << QStringList{kEntry7, kEntry8};
        QTest::newRow("no medlocation table")
            << "no medlocation table" << none << "" << kMedicines << none << 0 << nothing << noRecall
            << kAnywhere << QStringList{kEntry7, kEntry8};
        // Saved at Thigh left, Abdomen left deleted: one site left to suggest.
        const QString thigh = QStringLiteral("Your furthest/best choices are...\n\n\tThigh left\n");
        for (const char* state : {"no prefs table", "prefs without a row", "two prefs rows"}) {
            QTest::newRow(state) << state << none << "" << kMedicines << kLocations << 2
                                 << QStringList{kSaved} << deleted << thigh << QStringList{kEntry8, kEntry9};
        }
        QTest::newRow("prefs of two columns")
            << "prefs of two columns" << QStringList{kBothSites} << "Tresvane - Suggestion" << kMedicines
            << kLocations << 2 << QStringList{kSaved} << deleted << thigh << QStringList{kEntry8, kEntry9};
    }

    void mainWindowOnAFileState() { MainWindowOnFileState(); }

    void configurationOnAFileState_data() {
        AddConfigurationColumns();
        const QStringList none;
        const QStringList done{"Done!"};
        const QStringList failedAdd{kFailed + "INSERT INTO medtype (name) VALUES ('Apidra')"};
        const QStringList failedSwitch{kFailed + "UPDATE prefs set lastmed=1"};
        const QStringList stored{"1|Lantus", "2|Humalog", "3|Apidra"};
        // Empty lists and both switches off, without a message.
        for (const char* state : {"random bytes", "cut to whole pages", "cut mid-page"}) {
            QTest::newRow(state) << state << none << none << none << "00" << failedAdd << failedSwitch
                                 << QStringList{kSameBytes} << none;
        }
        QTest::newRow("cut, size not in its header")
            << "cut, size not in its header" << none << kMedicines << kLocations << "00" << done << none
            << stored << QStringList{"1|0|0"};
        QTest::newRow("no entry table") << "no entry table" << none << kMedicines << kLocations << "00"
                                        << done << none << stored << QStringList{"1|0|0"};
        QTest::newRow("no medtype table")
            << "no medtype table" << none << none << kLocations << "00" << failedAdd << none
            << QStringList{"<no table>"} << QStringList{"1|0|0"};
        QTest::newRow("no medlocation table") << "no medlocation table" << none << kMedicines << none << "00"
                                              << done << none << stored << QStringList{"1|0|0"};
        QTest::newRow("no prefs table") << "no prefs table" << none << kMedicines << kLocations << "00"
                                        << done << failedSwitch << stored << QStringList{"<no table>"};
        // The click changes no row and says nothing: the box shows on, the file holds nothing.
        QTest::newRow("prefs without a row") << "prefs without a row" << none << kMedicines << kLocations
                                             << "00" << done << none << stored << none;
        // The first row shows; a click writes every row.
        QTest::newRow("two prefs rows") << "two prefs rows" << none << kMedicines << kLocations << "10"
                                        << done << none << stored << QStringList{"0|0|0", "0|1|1"};
        // Both stored on, both shown off, while the main window acts on them.
        QTest::newRow("prefs of two columns") << "prefs of two columns" << none << kMedicines << kLocations
                                              << "00" << done << none << stored << QStringList{"1|1"};
    }

    void configurationOnAFileState() { ConfigurationOnFileState(); }
};

// File modes do not bind a process that may override them (root), so ctest
// runs these tests as root without that capability, through setpriv.
class ReadOnlyFileTests : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (geteuid() == 0 && prctl(PR_CAPBSET_READ, CAP_DAC_OVERRIDE) == 1) {
            QFAIL("file modes do not bind this process: run it without CAP_DAC_OVERRIDE, "
                  "e.g. setpriv --bounding-set=-dac_override,-dac_read_search");
        }
    }


    void mainWindowOnAnUnwritableFile_data() {
        AddMainWindowColumns();
        AddUnwritableRows("read-only file");
        // The engine cannot create its journal beside the file.
        AddUnwritableRows("read-only folder");
    }

    void mainWindowOnAnUnwritableFile() { MainWindowOnFileState(); }

    void configurationOnAnUnwritableFile_data() {
        AddConfigurationColumns();
        AddUnwritableConfigurationRows("read-only file");
        AddUnwritableConfigurationRows("read-only folder");
    }

    void configurationOnAnUnwritableFile() { ConfigurationOnFileState(); }

  private:
};

std::unique_ptr<QObject> MakeFileStateTests() {
    return std::make_unique<FileStateTests>();
}

std::unique_ptr<QObject> MakeReadOnlyFileTests() {
    return std::make_unique<ReadOnlyFileTests>();
}

#include "test_file_states.moc"
