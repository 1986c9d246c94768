// The configuration window run from the main window's Configure button: what
// the main window shows afterwards, and the engine loads each run takes and gives back.
#include "config_fixture.h"
#include "dialog_driver.h"
#include "form_driver.h"
#include "process_state.h"
#include "real_message_box.h"
#include "resources/config_ids.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "resources/config_ids.h"
#include "resources/main_ids.h"
#include "shell/app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// Two medicines, three sites and three entries whose counts the tests rely on. Medicine 1 is used
// by two entries and medicine 2 by one, while each site has one entry. The newest entry, of 3 May,
// uses medicine 1 and site 3, so it decides what gets preselected and which row comes first. Site
// 3 starts with "-", which keeps it out of the entry form's choices though its entry stays listed.
// Changing a row here changes expected texts in most tests below.
const std::string kDiary =
    "INSERT INTO medtype (id, name) VALUES (1, 'Lantus'), (2, 'Humalog');"
    "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left'), (2, 'Thigh left'), (3, '-Old scar');"
    "INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) VALUES"
    " ('2024-05-01 08:00:00', 1, 1, 5, 0, 0, 0, 'a'),"
    " ('2024-05-02 08:00:00', 2, 2, 6, 0, 0, 0, 'b'),"
    " ('2024-05-03 08:00:00', 1, 3, 7, 0, 0, 0, 'c');";

constexpr const char* kEngineFile = "libsqlite3.so.0";

// Cuts one cell, counted from 0, out of each joined row: column 1 of "a|Lantus|b" gives "Lantus".
// A row with too few cells gives an empty string, so the result always has as many items as there
// are rows.
QStringList Column(const QStringList& rows, int column) {
    QStringList cells;
    for (const QString& row : rows) {
        cells.append(row.section(QLatin1Char('|'), column, column));
    }
    return cells;
}

} // namespace

// Each test opens a main window on its own copy of kDiary, queues what the user does in the
// configuration with DialogDriver::next, and then calls Configure, which comes back only when that
// run has ended. The queueing has to come first, because nothing after Configure runs while the
// dialog is up. What is only visible during the run is copied into locals by the lambda and
// compared afterwards. A QVERIFY that fails inside a lambda leaves only the lambda, so the test
// itself goes on after Configure.
class ConfigureTests : public QObject {
    Q_OBJECT

  private slots:
    void runsOwnedAndBlocksTheMainWindow() {
        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        DialogDriver driver;
        std::string path;
        // Owner and modality start with values that differ from the expected ones, so the
        // comparisons below fail if the lambda never ran.
        QWidget* owner = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        driver.next([&](CDialog& dialog) {
            path = AsConfig(dialog).DatabasePath();
            owner = dialog.parentWidget();
            modality = dialog.windowModality();
            QVERIFY(dialog.isVisible());
            // New/Suggest would show a suggestion box if the click got through.
            ClickThroughWindow(w.Control(MainIds::kNewSuggest));
            ClickControl(dialog, kIdCancel);
        });
        Configure(f);
        QCOMPARE(driver.captions(), QStringList({"Configuration"}));
        QCOMPARE(path, w.Diary().Path());
        QCOMPARE(owner, &w);
        QCOMPARE(modality, Qt::WindowModal);
        // An empty list is the proof of blocking: the click on New/Suggest during the run had no
        // effect.
        QVERIFY(f.boxes.calls().empty());
        QVERIFY(w.IsRunning());
    }

    void okRefreshesPreferencesChoicesAndList() {
        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // Typed so that the reset of the form after OK can be seen; without it the empty field
        // checked below would prove nothing.
        SmbgEditOf(w)->setText("7.5");
        QCOMPARE(w.PrefLastMed(), 0);
        DialogDriver driver;
        driver.next([&](CDialog& dialog) {
            TypeInto(dialog, ConfigIds::kMedicineName, "Apidra");
            ClickControl(dialog, ConfigIds::kMedicineAdd);
            // The Add button does two jobs. With nothing picked it inserts, as for Apidra; after a
            // double click on a row it stores the typed name in that row. That is why Lantus turns
            // into Lantus U300 instead of staying beside it.
            QVERIFY(DoubleClickRow(dialog, ConfigIds::kMedicineList,
                                   ListItems(dialog, ConfigIds::kMedicineList).indexOf("Lantus")));
            TypeInto(dialog, ConfigIds::kMedicineName, "Lantus U300");
            ClickControl(dialog, ConfigIds::kMedicineAdd);
            // Clicking toggles the option. It was 0 when the window opened, so one click makes it
            // 1.
            ClickControl(dialog, ConfigIds::kRememberLastMedication);
            ClickControl(dialog, ConfigIds::kSuggestFurthestLocation);
            ClickControl(dialog, kIdOk);
        });
        Configure(f);

        // No suggestion after OK, although it is now switched on.
        QCOMPARE(f.boxes.texts(), QStringList({"Done!", "Done!"}));
        QCOMPARE(w.PrefLastMed(), 1);
        QCOMPARE(w.PrefNextLoc(), 1);
        // The fixed "No injection" comes first and the medicines follow by name, not by id: Apidra
        // was added last but stands before Humalog.
        QCOMPARE(ComboItems(MedicineComboOf(w)),
                 QStringList({"No injection", "Apidra", "Humalog", "Lantus U300"}));
        // The form was reset, and the latest entry's medicine preselected under its new name.
        QVERIFY(SmbgEditOf(w)->text().isEmpty());
        QCOMPARE(SelectedText(MedicineComboOf(w)), QStringLiteral("Lantus U300"));
        // Entries refer to a medicine by id, so both entries with medicine 1 show the new name
        // without being changed themselves.
        QCOMPARE(Column(JoinedRows(w), 1), QStringList({"Lantus U300", "Humalog", "Lantus U300"}));
    }

    void cancelKeepsStoredChangesAndRefreshesNothing() {
        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        SmbgEditOf(w)->setText("7.5");
        // Index 1 is Humalog. The latest entry uses Lantus, so a form reset that preselected its
        // medicine would move the selection and be noticed.
        MedicineComboOf(w)->setCurrentIndex(1);
        const QStringList rows = JoinedRows(w);
        DialogDriver driver;
        // Add and the option boxes write to the database at the click, not at OK. Cancel therefore
        // undoes nothing; it only spares the main window the refresh.
        driver.next([&](CDialog& dialog) {
            TypeInto(dialog, ConfigIds::kMedicineName, "Apidra");
            ClickControl(dialog, ConfigIds::kMedicineAdd);
            QVERIFY(DoubleClickRow(dialog, ConfigIds::kLocationList,
                                   ListItems(dialog, ConfigIds::kLocationList).indexOf("Abdomen left")));
            TypeInto(dialog, ConfigIds::kLocationName, "Belly left");
            ClickControl(dialog, ConfigIds::kLocationAdd);
            ClickControl(dialog, ConfigIds::kRememberLastMedication);
            ClickControl(dialog, kIdCancel);
        });
        Configure(f);

        QCOMPARE(f.boxes.texts(), QStringList({"Done!", "Done!"}));
        // Ordering by id shows Apidra as a new third row, with the first two untouched.
        QCOMPARE(TextsOf(f.db.rows("SELECT name FROM medtype ORDER BY id")),
                 QStringList({"Lantus", "Humalog", "Apidra"}));
        QCOMPARE(TextsOf(f.db.rows("SELECT lastmed FROM prefs")), QStringList({"1"}));
        // The stored preference is already 1 while the main window still works with the 0 it read
        // when it opened. The choices, the form and the list below are just as old.
        QCOMPARE(w.PrefLastMed(), 0);
        QCOMPARE(ComboItems(MedicineComboOf(w)), QStringList({"No injection", "Humalog", "Lantus"}));
        QCOMPARE(ComboItems(LocationComboOf(w)), QStringList({"Abdomen left", "Thigh left"}));
        QCOMPARE(MedicineComboOf(w)->currentIndex(), 1);
        QCOMPARE(SmbgEditOf(w)->text(), QStringLiteral("7.5"));
        QCOMPARE(JoinedRows(w), rows);

        // The next refill shows them.
        f.boxes.clear();
        // New/Suggest reads the choices from the database again, so the added medicine and the
        // renamed site appear without another configuration run.
        ClickThroughWindow(w.Control(MainIds::kNewSuggest));
        QCOMPARE(ComboItems(MedicineComboOf(w)),
                 QStringList({"No injection", "Apidra", "Humalog", "Lantus"}));
        QCOMPARE(ComboItems(LocationComboOf(w)), QStringList({"Belly left", "Thigh left"}));
    }

    // A medicine or site in use stays, and so do its entries in the main window.
    void rowsInUseStayWithTheirEntries() {
        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        QCOMPARE(JoinedRows(w).size(), 3);
        DialogDriver driver;
        driver.next([&](CDialog& dialog) {
            // The double click picks the row that Delete then acts on. Lantus has the entries of 1
            // and 3 May, which gives the 2 in the first message; the site has only the entry of 3
            // May, which gives the 1 in the second.
            QVERIFY(DoubleClickRow(dialog, ConfigIds::kMedicineList,
                                   ListItems(dialog, ConfigIds::kMedicineList).indexOf("Lantus")));
            ClickControl(dialog, ConfigIds::kMedicineDelete);
            QVERIFY(DoubleClickRow(dialog, ConfigIds::kLocationList,
                                   ListItems(dialog, ConfigIds::kLocationList).indexOf("-Old scar")));
            ClickControl(dialog, ConfigIds::kLocationDelete);
            // Ends with OK so that the main window reads everything again; after Cancel the
            // unchanged list and choices would say nothing about the database.
            ClickControl(dialog, kIdOk);
        });
        Configure(f);

        QCOMPARE(
            f.boxes.texts(),
            QStringList({"2 entries use this medicine, so it cannot be deleted without hiding them. "
                         "Rename it instead.",
                         "1 entry uses this site, so it cannot be deleted without hiding them. Rename it "
                         "instead; a name beginning with \"-\" takes it off the entry form and keeps its "
                         "entries."}));
        QCOMPARE(TextsOf(f.db.rows("SELECT count(*) FROM medtype")), QStringList({"2"}));
        QCOMPARE(TextsOf(f.db.rows("SELECT count(*) FROM medlocation")), QStringList({"3"}));
        QCOMPARE(Column(JoinedRows(w), 1), QStringList({"Lantus", "Humalog", "Lantus"}));
        QCOMPARE(ComboItems(MedicineComboOf(w)), QStringList({"No injection", "Humalog", "Lantus"}));
    }

    void retiredLocationsAreListedButNotOffered() {
        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        QStringList listed;
        DialogDriver driver;
        driver.next([&](CDialog& dialog) {
            QVERIFY(DoubleClickRow(dialog, ConfigIds::kLocationList,
                                   ListItems(dialog, ConfigIds::kLocationList).indexOf("Thigh left")));
            TypeInto(dialog, ConfigIds::kLocationName, "-Thigh left");
            ClickControl(dialog, ConfigIds::kLocationAdd);
            // Copied during the run, because the list belongs to the dialog.
            listed = ListItems(dialog, ConfigIds::kLocationList);
            ClickControl(dialog, kIdOk);
        });
        Configure(f);

        QCOMPARE(listed, QStringList({"-Old scar", "-Thigh left", "Abdomen left"}));
        QCOMPARE(ComboItems(LocationComboOf(w)), QStringList({"Abdomen left"}));
        // Entries keep showing their site under its new name.
        QCOMPARE(Column(JoinedRows(w), 3), QStringList({"-Old scar", "-Thigh left", "Abdomen left"}));
    }

    // The first field of a row selects the setup: "name" empties the diary's file name, and
    // "folder" points it at a directory, which SQLite cannot open as a database.
    void refusedConfigurationLeavesTheMainWindowAsItWas_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("message");
        QTest::newRow("no file name") << "name"
                                      << "No database name entered...";
        QTest::newRow("file cannot be opened") << "folder"
                                               << "Unable to open database file...";
    }

    void refusedConfigurationLeavesTheMainWindowAsItWas() {
        QFETCH(QString, problem);
        QFETCH(QString, message);
        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        SmbgEditOf(w)->setText("7.5");
        MedicineComboOf(w)->setCurrentIndex(0);
        // Changes the database behind the window's back. A refresh by mistake would bring Apidra
        // into the choices and set the preference to 1, so the checks below would catch it.
        f.db.exec("INSERT INTO medtype (name) VALUES ('Apidra'); UPDATE prefs SET lastmed=1;");
        if (problem == "folder") {
            // mkdir also fails if the folder is already there, so the test needs a working
            // directory without one.
            QVERIFY(QDir().mkdir("folder"));
        }
        {
            // Holds the changed file name for this block only; the diary has its own name again
            // before the checks.
            const DiaryFileName name(w.Diary(), problem == "name" ? "" : "folder");
            // Strict: a configuration that ran its loop would fail the test.
            DialogDriver driver;
            Configure(f);
            QVERIFY(driver.captions().isEmpty());
        }

        QCOMPARE(f.boxes.texts(), QStringList({message}));
        const MessageBoxCall& box = f.boxes.calls().front();
        QCOMPARE(box.caption, QStringLiteral("tresvane"));
        // The box must have an owner, but not the main window. That it is the configuration window
        // is checked with the real box in the next test.
        QVERIFY(box.owner != nullptr);
        QVERIFY(box.owner != &w);
        QVERIFY(w.IsRunning());
        QCOMPARE(w.PrefLastMed(), 0);
        QCOMPARE(ComboItems(MedicineComboOf(w)), QStringList({"No injection", "Humalog", "Lantus"}));
        QCOMPARE(MedicineComboOf(w)->currentIndex(), 0);
        QCOMPARE(SmbgEditOf(w)->text(), QStringLiteral("7.5"));
    }

    void refusalIsAnsweredInARealBox() {
        // The real box, not the recorder: owned by a window that is never shown, it must still show.
        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        SmbgEditOf(w)->setText("7.5");
        // Takes the recorder out, so the refusal opens a real QMessageBox. That box blocks
        // Configure until it is answered, so the watch must be set up before the call.
        SetMessageBoxResponder({});
        const DiaryFileName noName(f.window->Diary(), "");
        QString title;
        QString text;
        bool ownedByTheConfiguration = false;
        bool ownerShown = true;
        Qt::WindowModality modality = Qt::NonModal;
        const RealBoxWatch watch([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            // Checked apart from visibility, because ownerShown is also false for a box with no
            // parent at all.
            ownedByTheConfiguration = qobject_cast<CVQConfigDlg*>(box->parentWidget()) != nullptr;
            ownerShown = box->parentWidget() != nullptr && box->parentWidget()->isVisible();
            modality = box->windowModality();
            box->button(QMessageBox::Ok)->click();
        });
        Configure(f);
        QVERIFY(watch.answered());
        QCOMPARE(text, QStringLiteral("No database name entered..."));
        QCOMPARE(title, QStringLiteral("tresvane"));
        QVERIFY(ownedByTheConfiguration);
        QVERIFY(!ownerShown);
        QCOMPARE(modality, Qt::WindowModal);
        QVERIFY(w.IsRunning());
        QCOMPARE(SmbgEditOf(w)->text(), QStringLiteral("7.5"));
    }

    // Counts loads by their effect: the library stays mapped until each load has been given back.
    // The fixture lives in an inner block so that its window is gone before the last check. If
    // just one of the 32 Configure calls kept its load, the engine would still be mapped there.
    void engineIsLoadedOnceHoweverOftenTheWindowRuns() {
        {
            MainWindowFixture f(kDiary);
            QCOMPARE(f.open(), 0);
            DatabaseConnection& mainConnection = f.window->Diary().Connection();
            QVERIFY(mainConnection.libraryLoaded);
            DialogDriver driver;
            constexpr int kRuns = 30;
            for (int run = 0; run < kRuns; ++run) {
                driver.next([&, run](CDialog& dialog) {
                    QVERIFY(AsConfig(dialog).Connection().libraryLoaded);
                    QVERIFY(AsConfig(dialog).Connection().isOpen);
                    ClickControl(dialog, ConfigIds::kRememberLastMedication);
                    // Even runs end with OK and odd ones with Cancel, 15 of each, so both ways out
                    // have to release their load.
                    ClickControl(dialog, run % 2 == 0 ? kIdOk : kIdCancel);
                });
                Configure(f);
            }
            // Refused runs give their load back too.
            {
                const DiaryFileName noName(f.window->Diary(), "");
                Configure(f);
            }
            // The refused run adds a message box but no caption, so the count stays at 30.
            QCOMPARE(driver.captions().size(), kRuns);
            QCOMPARE(f.boxes.texts(), QStringList({"No database name entered..."}));

            // While one runs, its own load alone keeps the engine mapped.
            bool mappedWithoutMain = false;
            driver.next([&](CDialog& dialog) {
                // Gives up the main window's connection and load in the middle of the run. The
                // connection is closed before the library is unloaded, since closing still needs
                // the engine's code. If the dialog merely shared the main load, the engine would
                // now be unmapped.
                mainConnection.Close();
                UnloadSqlite();
                mainConnection.libraryLoaded = false;
                mappedWithoutMain = IsMapped(kEngineFile);
                // Still working on its own load.
                ClickControl(dialog, ConfigIds::kSuggestFurthestLocation);
                // Takes the main load again before the dialog ends, so the main window has one to
                // give back when it is destroyed.
                QVERIFY(LoadSqlite(mainConnection));
                ClickControl(dialog, kIdCancel);
            });
            Configure(f);
            QVERIFY(mappedWithoutMain);
            // The option clicked without the main load reached the database, so the dialog's own
            // connection kept working.
            QCOMPARE(TextsOf(f.db.rows("SELECT nextloc FROM prefs")), QStringList({"1"}));
            QVERIFY(f.window->IsRunning());
        }

        // With the main diary gone with its window, nothing holds the engine.
        QVERIFY(!IsMapped(kEngineFile));
    }
};

// The class is local to this source file, so callers get it as a plain QObject that they own. Its
// Q_OBJECT macro is also why the moc output is included at the end of the file.
std::unique_ptr<QObject> MakeConfigureTests() {
    return std::make_unique<ConfigureTests>();
}

#include "test_configure.moc"
