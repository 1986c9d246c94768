// The diary file in a state the program did not write: unwritable, not a
// database, cut short, missing a table, or with an odd preferences table.
// Each case opens the main window on it, saves, recalls and deletes where it
// can, and runs the configuration window; the file afterwards holds only what
// succeeded, and a file that could not be written is byte for byte unchanged.
#include "dialog_driver.h"
#include "faults_fixture.h"
#include "process_state.h"
#include "resources/config_ids.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "resources/config_ids.h"
#include "resources/main_ids.h"
#include "shell/app.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <random>

namespace {

const QString kNotFilled = QStringLiteral("Error - Are all Fields Filled?");
const QString kSaved = QStringLiteral("Entry Saved!");
const QString kFailed = QStringLiteral("Error while Query Execution...\n");
const QString kNotWritten = QStringLiteral(
    "Error - The diary could not be written (it may be locked by another program, read-only or damaged).");
const QString kSaveNotWritten = kNotWritten + " Nothing was saved; your entry is still in the form.";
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

// What the main window shows on the diary file in one state, and what the file holds afterwards.
struct MainWindowOnState {
    QString state{};
    QStringList openBoxes{}; // shown while the window opens
    QString openCaption{};   // of each of them
    QStringList medicines{}; // offered by the drop-downs
    QStringList locations{};
    int listed = 0;
    QStringList saveBoxes{};   // after Add of a new entry
    QStringList deleteBoxes{}; // after Delete, with the older entry recalled when it is listed
    QString suggestion{};      // shown by New/Suggest at the end
    // id|medid|locid|plvl|notes of every entry afterwards, or {kSameBytes}.
    QStringList entries{};
};

// What the configuration window shows on the diary file in one state, and what the file holds afterwards.
struct ConfigurationOnState {
    QString state{};
    QStringList openBoxes{};
    QStringList medicines{};
    QStringList locations{};
    bool rememberChecked = false; // "Remember last medication..." as the window opens
    bool suggestChecked = false;  // "Suggest furthest location..."
    QStringList addBoxes{};       // after Add of the medicine "Apidra"
    QStringList switchBoxes{};    // after a click on "Remember last medication..."
    // Rows of medtype and of prefs afterwards, or {kSameBytes} for the file unchanged.
    QStringList medtype{};
    QStringList prefs{};
};

} // namespace

Q_DECLARE_METATYPE(MainWindowOnState)
Q_DECLARE_METATYPE(ConfigurationOnState)

namespace {

template <class Expected> void AddStateRow(const Expected& expected) {
    QTest::newRow(expected.state.toUtf8().constData()) << expected;
}

void MainWindowOnFileState() {
    QFETCH(MainWindowOnState, expected);
    const auto& [state, openBoxes, openCaption, medicines, locations, listed, saveBoxes, deleteBoxes,
                 suggestion, entries] = expected;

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
    QCOMPARE(OfferedMedicines(w), medicines);
    QCOMPARE(ComboItems(LocationComboOf(w)), locations);
    QCOMPARE(ListedRows(w).size(), static_cast<std::size_t>(listed));

    // A new entry, with whatever choices the drop-downs offer.
    f.boxes.clear();
    DatePickerOf(w)->SetMoment(TypedMoment());
    TimePickerOf(w)->SetMoment(TypedMoment());
    Form typed = kTypedEntry;
    typed.medicine = medicines.contains(typed.medicine) ? typed.medicine : QString();
    typed.location = locations.contains(typed.location) ? typed.location : QString();
    Fill(w, typed);
    Click(w, MainIds::kSave);
    QCOMPARE(f.boxes.texts(), saveBoxes);
    ExpectBoxesFrom(f.boxes, QStringList(saveBoxes.size(), "Tresvane"), nullptr);
    if (saveBoxes != QStringList{kSaved}) {
        QCOMPARE(Shown(w), typed);
        QCOMPARE(DatePickerOf(w)->GetMoment(), TypedMoment());
        QCOMPARE(w.RecalledEntryId(), -1);
    }

    // The older entry recalled where it is listed, then deleted.
    f.boxes.clear();
    const int row = ListedRowOf(w, "2024-05-01 08:00:00");
    if (row >= 0) {
        Activate(w, row);
        QCOMPARE(w.RecalledEntryId(), 7);
        f.boxes.answerNext(kIdOk);
    }
    Click(w, MainIds::kDelete);
    QCOMPARE(f.boxes.texts(), deleteBoxes);
    ExpectBoxesFrom(f.boxes, row >= 0 ? QStringList{"Delete Entry?", "tresvane"} : QStringList{"Error"}, &w);

    f.boxes.clear();
    ClickThroughWindow(w.Control(MainIds::kNewSuggest));
    QCOMPARE(f.boxes.texts(), QStringList{suggestion});
    ExpectBoxesFrom(f.boxes, {"Tresvane - Suggestion"}, nullptr);

    if (entries == QStringList{kSameBytes}) {
        QVERIFY(FileBytes(path) == bytes);
    } else {
        QCOMPARE(Stored(f.db, "entry", kEntries), entries);
    }
    ExpectOnlyTheDiary(f.db);
}

void ConfigurationOnFileState() {
    QFETCH(ConfigurationOnState, expected);
    const auto& [state, openBoxes, medicines, locations, rememberChecked, suggestChecked, addBoxes,
                 switchBoxes, medtype, prefs] = expected;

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
    bool rememberShown = false;
    bool suggestShown = false;
    QString fieldAfterAdd;
    QStringList added;
    QStringList switched;
    const QWidget* config = nullptr;
    driver.next([&](CDialog& dialog) {
        config = &dialog;
        shownAtOpen = f.boxes.texts();
        medicineItems = ListItems(dialog, ConfigIds::kMedicineList);
        locationItems = ListItems(dialog, ConfigIds::kLocationList);
        rememberShown = IsChecked(dialog, ConfigIds::kRememberLastMedication);
        suggestShown = IsChecked(dialog, ConfigIds::kSuggestFurthestLocation);
        f.boxes.clear();
        TypeInto(dialog, ConfigIds::kMedicineName, "Apidra");
        ClickControl(dialog, ConfigIds::kMedicineAdd);
        added = f.boxes.texts();
        fieldAfterAdd = TextOf(dialog, ConfigIds::kMedicineName);
        ExpectBoxesFrom(f.boxes, QStringList(added.size(), "tresvane"), &dialog);
        f.boxes.clear();
        ClickControl(dialog, ConfigIds::kRememberLastMedication);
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
    QCOMPARE(rememberShown, rememberChecked);
    QCOMPARE(suggestShown, suggestChecked);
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
    AddStateRow(MainWindowOnState{
        .state = name,
        .medicines = kMedicines,
        .locations = kLocations,
        .listed = 2,
        .saveBoxes = {kSaveNotWritten},
        .deleteBoxes = {kAskSeven, kFailed + "DELETE FROM entry where entry.id=7"},
        .suggestion = kBothSites,
        .entries = {kSameBytes},
    });
}

void AddUnwritableConfigurationRows(const char* name) {
    AddStateRow(ConfigurationOnState{
        .state = name,
        .medicines = kMedicines,
        .locations = kLocations,
        .addBoxes = {kNotWritten + "\n" + kFailed +
                     "INSERT INTO medtype (name, kind) VALUES ('Apidra', 'other')"},
        .switchBoxes = {kFailed + "UPDATE prefs set lastmed=1"},
        .medtype = {kSameBytes},
    });
}

} // namespace

class FileStateTests : public QObject {
    Q_OBJECT

  private slots:
    void mainWindowOnAFileState_data() {
        QTest::addColumn<MainWindowOnState>("expected");
        // No medicine or site id could be read: no statement, the form blamed.
        const QStringList nothing{kNotFilled};
        // The ids were read; the engine refused the statement.
        const QStringList notWritten{kSaveNotWritten};
        const QStringList noRecall{kNoRecall};
        const QStringList deleted{kAskSeven, "Deleted!"};
        // Not a diary at all: an empty window, and no word of why.
        for (const char* state : {"random bytes", "cut to whole pages", "cut mid-page"}) {
            AddStateRow(MainWindowOnState{
                .state = state,
                .saveBoxes = nothing,
                .deleteBoxes = noRecall,
                .suggestion = kAnywhere,
                .entries = {kSameBytes},
            });
        }
        // The small tables read, the entries do not: no entry listed, none suggested.
        AddStateRow(MainWindowOnState{
            .state = "cut, size not in its header",
            .medicines = kMedicines,
            .locations = kLocations,
            .saveBoxes = notWritten,
            .deleteBoxes = noRecall,
            .suggestion = kAnywhere,
            .entries = {kSameBytes},
        });
        AddStateRow(MainWindowOnState{
            .state = "folder instead of the file",
            .openBoxes = {"Unable to open database file..."},
            .openCaption = "Tresvane",
        });
        AddStateRow(MainWindowOnState{
            .state = "no entry table",
            .medicines = kMedicines,
            .locations = kLocations,
            .saveBoxes = notWritten,
            .deleteBoxes = noRecall,
            .suggestion = kAnywhere,
            .entries = {"<no table>"},
        });
        AddStateRow(MainWindowOnState{
            .state = "no medtype table",
            .locations = kLocations,
            .saveBoxes = nothing,
            .deleteBoxes = noRecall,
            .suggestion = kBothSites,
            .entries = {kEntry7, kEntry8},
        });
        AddStateRow(MainWindowOnState{
            .state = "no medlocation table",
            .medicines = kMedicines,
            .saveBoxes = nothing,
            .deleteBoxes = noRecall,
            .suggestion = kAnywhere,
            .entries = {kEntry7, kEntry8},
        });
        // Saved at Thigh left, the entry at Abdomen left deleted: Abdomen left, now
        // unused, comes before Thigh left.
        const QString unusedFirst =
            QStringLiteral("Your furthest/best choices are...\n\n\tAbdomen left\n\tThigh left\n");
        MainWindowOnState prefsRow{
            .medicines = kMedicines,
            .locations = kLocations,
            .listed = 2,
            .saveBoxes = {kSaved},
            .deleteBoxes = deleted,
            .suggestion = unusedFirst,
            .entries = {kEntry8, kEntry9},
        };
        for (const char* state : {"no prefs table", "prefs without a row", "two prefs rows"}) {
            prefsRow.state = state;
            AddStateRow(prefsRow);
        }
        // Both switches read as on: the suggestion comes as the window opens.
        prefsRow.state = "prefs of two columns";
        prefsRow.openBoxes = {kBothSites};
        prefsRow.openCaption = "Tresvane - Suggestion";
        AddStateRow(prefsRow);
    }

    void mainWindowOnAFileState() { MainWindowOnFileState(); }

    void configurationOnAFileState_data() {
        QTest::addColumn<ConfigurationOnState>("expected");
        const QStringList done{"Done!"};
        const QStringList failedAdd{kNotWritten + "\n" + kFailed +
                                    "INSERT INTO medtype (name, kind) VALUES ('Apidra', 'other')"};
        const QStringList failedSwitch{kFailed + "UPDATE prefs set lastmed=1"};
        const QStringList stored{"1|Lantus", "2|Humalog", "3|Apidra"};
        // Empty lists and both switches off, without a message.
        for (const char* state : {"random bytes", "cut to whole pages", "cut mid-page"}) {
            AddStateRow(ConfigurationOnState{
                .state = state,
                .addBoxes = failedAdd,
                .switchBoxes = failedSwitch,
                .medtype = {kSameBytes},
            });
        }
        const ConfigurationOnState readable{
            .medicines = kMedicines,
            .locations = kLocations,
            .addBoxes = done,
            .medtype = stored,
            .prefs = {"1|0|0"},
        };
        for (const char* state : {"cut, size not in its header", "no entry table"}) {
            ConfigurationOnState row = readable;
            row.state = state;
            AddStateRow(row);
        }
        AddStateRow(ConfigurationOnState{
            .state = "no medtype table",
            .locations = kLocations,
            .addBoxes = failedAdd,
            .medtype = {"<no table>"},
            .prefs = {"1|0|0"},
        });
        ConfigurationOnState noLocations = readable;
        noLocations.state = "no medlocation table";
        noLocations.locations = {};
        AddStateRow(noLocations);
        ConfigurationOnState noPrefs = readable;
        noPrefs.state = "no prefs table";
        noPrefs.switchBoxes = failedSwitch;
        noPrefs.prefs = {"<no table>"};
        AddStateRow(noPrefs);
        // The click changes no row and says nothing: the box shows on, the file holds nothing.
        ConfigurationOnState noRow = readable;
        noRow.state = "prefs without a row";
        noRow.prefs = {};
        AddStateRow(noRow);
        // The first row shows; a click writes every row.
        ConfigurationOnState twoRows = readable;
        twoRows.state = "two prefs rows";
        twoRows.rememberChecked = true;
        twoRows.prefs = {"0|0|0", "0|1|1"};
        AddStateRow(twoRows);
        // Both stored on, both shown off, while the main window acts on them.
        ConfigurationOnState twoColumns = readable;
        twoColumns.state = "prefs of two columns";
        twoColumns.prefs = {"1|1"};
        AddStateRow(twoColumns);
    }

    void configurationOnAFileState() { ConfigurationOnFileState(); }
};

// File modes do not bind a process that may override them (root), so ctest
// runs these tests as root without that capability, through setpriv.
class ReadOnlyFileTests : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (!FileModesBind()) {
            QFAIL("file modes do not bind this process: run it without CAP_DAC_OVERRIDE, "
                  "e.g. setpriv --bounding-set=-dac_override,-dac_read_search");
        }
    }

    void mainWindowOnAnUnwritableFile_data() {
        QTest::addColumn<MainWindowOnState>("expected");
        AddUnwritableRows("read-only file");
        // The engine cannot create its journal beside the file.
        AddUnwritableRows("read-only folder");
    }

    void mainWindowOnAnUnwritableFile() { MainWindowOnFileState(); }

    void configurationOnAnUnwritableFile_data() {
        QTest::addColumn<ConfigurationOnState>("expected");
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
