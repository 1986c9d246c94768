// The three preference switches: shown from the stored row, stored at each click.
#include "config_fixture.h"
#include "resources/config_ids.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QTest>
#include <QTimer>

namespace {

// Every statement that changes the preferences row leaves a line in prefs_log,
// so a test sees how many statements a click ran, not only their result.
const std::string kPrefsLog = "CREATE TABLE prefs_log (lastmed, nextloc, warntime);"
                              "CREATE TRIGGER prefs_logged AFTER UPDATE ON prefs BEGIN "
                              "INSERT INTO prefs_log VALUES (new.lastmed, new.nextloc, new.warntime); END;";

// Pastes the values unchanged into a row-value update: "2, -1, 0" gives UPDATE prefs SET (lastmed,
// nextloc, warntime) = (2, -1, 0); so NULL, fractions and quoted text can be stored as well as
// integers. The closing semicolon lets further setup SQL be appended.
std::string Prefs(const char* values) {
    return std::string("UPDATE prefs SET (lastmed, nextloc, warntime) = (") + values + ");";
}

// Clicks a box as the user would; the hidden one can only be clicked by the program.
void ClickBox(ConfigFixture& f, int id) {
    // A failed check here returns only from this helper: the failure is recorded, but the calling
    // test goes on to its next line.
    auto* box = f.window->ControlAs<QAbstractButton>(id);
    QVERIFY(box != nullptr);
    if (box->isVisible()) {
        f.click(id);
    } else {
        // QAbstractButton::click() needs no mouse position, so it switches a box that is not on
        // screen and still emits its signals.
        box->click();
    }
}

} // namespace

// Each test builds its own fixture from setup SQL, opens the window, acts on it and compares three
// things: the boxes, the stored row and the messages shown. Values and states are given in the
// column order lastmed, nextloc, warntime, so "0|1|0" is a row with only the furthest location
// switch on.
class PreferenceTests : public QObject {
    Q_OBJECT

  private slots:
    void switchesShowTheStoredRow_data() {
        QTest::addColumn<QString>("values");
        QTest::addColumn<QList<bool>>("checked");
        QTest::newRow("all off") << "0, 0, 0" << QList<bool>{false, false, false};
        QTest::newRow("all on") << "1, 1, 1" << QList<bool>{true, true, true};
        // A switch is on when its stored number is above zero, not merely when it differs from
        // zero: 2 is on and -1 is off.
        QTest::newRow("2 is on, -1 is off") << "2, -1, 0" << QList<bool>{true, false, false};
        QTest::newRow("hidden box loaded too") << "0, 0, 1" << QList<bool>{false, false, true};
        // Text counts by the number it begins with: ' 3 days' gives 3 and is on, 'on' has no
        // number, gives 0 and is off.
        QTest::newRow("floats and texts") << "1.0, ' 3 days', 'on'" << QList<bool>{true, true, false};
        // NULL is off. The other two values do not fit in 32 bits, yet must still come out on and
        // off according to their sign.
        QTest::newRow("null and huge")
            << "NULL, 99999999999, -99999999999" << QList<bool>{false, true, false};
    }

    void switchesShowTheStoredRow() {
        QFETCH(QString, values);
        QFETCH(QList<bool>, checked);
        ConfigFixture f(Prefs(values.toUtf8().constData()));
        QCOMPARE(f.open(), 0);
        QVERIFY(f.boxes.calls().empty());
        QCOMPARE(f.checked(ConfigIds::kRememberLastMedication), checked[0]);
        QCOMPARE(f.checked(ConfigIds::kSuggestFurthestLocation), checked[1]);
        QCOMPARE(f.checked(ConfigIds::kIssueWarnings), checked[2]);
        // The window holds the switches as shown: copied out again, the boxes stay.
        QVERIFY(f.window->UpdateData(false));
        QCOMPARE(f.checked(ConfigIds::kRememberLastMedication), checked[0]);
        QCOMPARE(f.checked(ConfigIds::kSuggestFurthestLocation), checked[1]);
        QCOMPARE(f.checked(ConfigIds::kIssueWarnings), checked[2]);
    }

    // The stored column is an SQL value list with commas, while the two click columns are whole
    // rows as read back, joined with bars. Both clicks also show that the other two columns keep
    // their values.
    void eachClickIsStoredAtOnce_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("firstClick");
        QTest::addColumn<QString>("secondClick");
        // A stored 2 shows as on, so the first click writes 0. The second writes 1 and does not
        // bring the 2 back: a click stores the state of the box, not the former number.
        QTest::newRow("remember last medication, stored 2") << ConfigIds::kRememberLastMedication << "2, 1, 1"
                                                            << "0|1|1"
                                                            << "1|1|1";
        QTest::newRow("remember last medication, stored 0") << ConfigIds::kRememberLastMedication << "0, 1, 1"
                                                            << "1|1|1"
                                                            << "0|1|1";
        // A stored -1 shows as off, so the first click switches on and writes 1, and the second
        // writes 0.
        QTest::newRow("suggest furthest location, stored -1")
            << ConfigIds::kSuggestFurthestLocation << "1, -1, 1"
            << "1|1|1"
            << "1|0|1";
        QTest::newRow("issue warnings, stored 1") << ConfigIds::kIssueWarnings << "0, 0, 1"
                                                  << "0|0|0"
                                                  << "0|0|1";
    }

    void eachClickIsStoredAtOnce() {
        QFETCH(int, box);
        QFETCH(QString, stored);
        QFETCH(QString, firstClick);
        QFETCH(QString, secondClick);
        // The row is set before the log's trigger exists, so the setup leaves no line in prefs_log
        // and the counts below cover the clicks alone.
        ConfigFixture f(Prefs(stored.toUtf8().constData()) + kPrefsLog);
        QCOMPARE(f.open(), 0);
        const bool wasChecked = f.checked(box);

        ClickBox(f, box);
        QCOMPARE(f.checked(box), !wasChecked);
        // One line means one update: writing the row twice with the same result would pass the
        // check of prefs but fail here.
        QCOMPARE(f.db.rows("SELECT * FROM prefs_log").size(), std::size_t(1));
        QCOMPARE(TextsOf(f.db.rows("SELECT * FROM prefs")), QStringList({firstClick}));

        ClickBox(f, box);
        QCOMPARE(f.checked(box), wasChecked);
        QCOMPARE(TextsOf(f.db.rows("SELECT * FROM prefs_log")), QStringList({firstClick, secondClick}));
        QCOMPARE(TextsOf(f.db.rows("SELECT * FROM prefs")), QStringList({secondClick}));
        QVERIFY(f.boxes.calls().empty());
    }

    // However a switch is changed, by mouse, keyboard or assistive technology,
    // its new state is stored, once.
    void everyWayOfSwitchingIsStoredOnce_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("stored");
        for (const QString way : {"accessible toggle", "accessible press", "space"}) {
            QTest::addRow("remember last medication, %s", qPrintable(way))
                << ConfigIds::kRememberLastMedication << way << "1|0|0";
            QTest::addRow("suggest furthest location, %s", qPrintable(way))
                << ConfigIds::kSuggestFurthestLocation << way << "0|1|0";
        }
        // The hidden box gets only the toggle: it cannot take the keyboard focus that the space
        // key relies on.
        QTest::newRow("issue warnings, accessible toggle") << ConfigIds::kIssueWarnings << "accessible toggle"
                                                           << "0|0|1";
    }

    void everyWayOfSwitchingIsStoredOnce() {
        QFETCH(int, box);
        QFETCH(QString, way);
        QFETCH(QString, stored);
        // No preferences are set here, so the switches start from the row 0|0|0 and each way has
        // to turn its box on.
        ConfigFixture f(kPrefsLog);
        QCOMPARE(f.open(), 0);
        QWidget* control = f.window->Control(box);
        if (way == "space") {
            control->setFocus();
            QTest::keyClick(control, Qt::Key_Space);
        } else {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
            accessible->actionInterface()->doAction(way == "accessible toggle"
                                                        ? QAccessibleActionInterface::toggleAction()
                                                        : QAccessibleActionInterface::pressAction());
        }
        // A press is an animated click that lands a little later.
        QTRY_VERIFY(f.checked(box));
        QTRY_COMPARE(TextsOf(f.db.rows("SELECT * FROM prefs")), QStringList({stored}));
        // The retrying checks above stop at the first success. This pause gives a second, late
        // store the time to appear, so that the single line expected in the log proves something.
        QTest::qWait(200);
        QCOMPARE(TextsOf(f.db.rows("SELECT * FROM prefs_log")), QStringList({stored}));
        QVERIFY(f.boxes.calls().empty());
    }

    // Showing the stored switches is no switching: nothing is stored.
    void showingTheSwitchesStoresNothing() {
        // The boxes start on and the row is then changed to off, so that loading really has to
        // change them; boxes that stayed as they were could not reveal a store triggered by the
        // change itself.
        ConfigFixture f(Prefs("1, 1, 1") + kPrefsLog);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        QVERIFY(f.checked(ConfigIds::kRememberLastMedication));
        // This update goes past the window and is logged by the trigger too, hence the DELETE
        // after it: whatever the log holds later can only come from the loading.
        f.db.exec("UPDATE prefs SET lastmed=0, nextloc=0, warntime=0; DELETE FROM prefs_log;");
        w.LoadPreferenceSwitches();
        QVERIFY(!f.checked(ConfigIds::kRememberLastMedication));
        QVERIFY(!f.checked(ConfigIds::kSuggestFurthestLocation));
        QVERIFY(f.db.rows("SELECT * FROM prefs_log").empty());
    }

    void clickThenCancelStaysStored() {
        ConfigFixture f;
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        // Exec() blocks until the window is closed, so the clicks are queued first and run once
        // its event loop starts. The captured fixture outlives them because Exec() returns before
        // the test ends.
        QTimer::singleShot(0, &w, [&] {
            f.click(ConfigIds::kSuggestFurthestLocation);
            f.click(kIdCancel);
        });
        QCOMPARE(w.Exec(), int(kIdCancel));
        QCOMPARE(TextsOf(f.db.rows("SELECT * FROM prefs")), QStringList({"0|1|0"}));
    }

    void clickKeepsTheNameFields() {
        ConfigFixture f("INSERT INTO medtype (name) VALUES ('Lantus');");
        QCOMPARE(f.open(), 0);
        // The double-click picks the medicine for renaming, which turns the Add button into
        // "Update". A click on a switch must leave that state, the picked id and both half-typed
        // names alone.
        QVERIFY(f.doubleClick(ConfigIds::kMedicineList, "Lantus"));
        f.type(ConfigIds::kMedicineName, "Lantus U300");
        f.type(ConfigIds::kLocationName, "Hip");
        f.click(ConfigIds::kRememberLastMedication);
        QCOMPARE(f.text(ConfigIds::kMedicineName), QStringLiteral("Lantus U300"));
        QCOMPARE(f.text(ConfigIds::kLocationName), QStringLiteral("Hip"));
        QCOMPARE(f.text(ConfigIds::kMedicineAdd), QStringLiteral("Update"));
        QCOMPARE(f.window->PickedMedicineId(), 1);
    }

    // The messages are those expected after clicking the three boxes in turn, and storedAfter is
    // what prefs then holds. With two columns the first two clicks succeed, turning 2 and 5 into 1
    // and 1, and only the third fails.
    void incompletePreferencesShowNothingOn_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("storedAfter");
        // An UPDATE that matches no row is no error in SQL, so the clicks bring no message, and
        // they do not create the row either.
        QTest::newRow("no row") << "DELETE FROM prefs;" << QStringList() << QStringList();
        // Stored values that count as on, yet the row lacks its third switch.
        QTest::newRow("two columns")
            << "DROP TABLE prefs; CREATE TABLE prefs (lastmed INTEGER, nextloc INTEGER);"
               "INSERT INTO prefs VALUES (2, 5);"
            << QStringList({"Error while Query Execution...\nUPDATE prefs set warntime=1"})
            << QStringList({"1|1"});
        QTest::newRow("no table") << "DROP TABLE prefs;"
                                  << QStringList(
                                         {"Error while Query Execution...\nUPDATE prefs set lastmed=1",
                                          "Error while Query Execution...\nUPDATE prefs set nextloc=1",
                                          "Error while Query Execution...\nUPDATE prefs set warntime=1"})
                                  << QStringList();
    }

    void incompletePreferencesShowNothingOn() {
        QFETCH(QString, setup);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, storedAfter);
        // The setup may drop or empty prefs, but medtype stays intact, so the end of the test can
        // show that adding a medicine does not depend on the preferences.
        ConfigFixture f(setup.toStdString() + "INSERT INTO medtype (name) VALUES ('Lantus');");
        QCOMPARE(f.open(), 0);
        QVERIFY(f.boxes.calls().empty());
        for (const int id : {ConfigIds::kRememberLastMedication, ConfigIds::kSuggestFurthestLocation,
                             ConfigIds::kIssueWarnings}) {
            QVERIFY(!f.checked(id));
        }
        // Still usable: every box clicks, and the lists work.
        for (const int id : {ConfigIds::kRememberLastMedication, ConfigIds::kSuggestFurthestLocation,
                             ConfigIds::kIssueWarnings}) {
            // The box stays on even when its update fails, so the check after it holds for all the
            // setups.
            ClickBox(f, id);
            QVERIFY(f.checked(id));
        }
        QCOMPARE(f.boxes.texts(), messages);
        // A dropped table cannot be selected from, so the schema is asked first and a missing
        // table counts as no rows.
        const bool hasTable = !f.db.rows("SELECT name FROM sqlite_master WHERE name='prefs'").empty();
        QCOMPARE(hasTable ? TextsOf(f.db.rows("SELECT * FROM prefs")) : QStringList(), storedAfter);
        f.boxes.clear();
        f.type(ConfigIds::kMedicineName, "Apidra");
        f.click(ConfigIds::kMedicineAdd);
        QCOMPARE(f.boxes.texts(), QStringList({"Done!"}));
        // Apidra was added last but is listed first: the list is in order of name, not of id.
        QCOMPARE(f.items(ConfigIds::kMedicineList), QStringList({"Apidra", "Lantus"}));
    }

    void preferencesThatCannotBeLoadedKeepTheBoxes() {
        ConfigFixture f(Prefs("1, 0, 1"));
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        // The new row is the opposite of the old one in each column, so each box tells whether it
        // was kept or loaded again.
        f.db.exec(Prefs("0, 1, 0"));
        // Clearing the flag makes the connection behave as if the engine had not been loaded. It
        // is set again right after the call, since the second loading below needs it.
        w.Connection().libraryLoaded = false;
        w.LoadPreferenceSwitches();
        w.Connection().libraryLoaded = true;
        QCOMPARE(f.boxes.texts(), QStringList({"Error: Problem loading preferences."}));
        QCOMPARE(f.boxes.calls().front().owner, &w);
        QCOMPARE(f.boxes.calls().front().caption, QStringLiteral("tresvane"));
        QVERIFY(f.checked(ConfigIds::kRememberLastMedication));
        QVERIFY(!f.checked(ConfigIds::kSuggestFurthestLocation));
        QVERIFY(f.checked(ConfigIds::kIssueWarnings));
        // Loaded again once the file can be read.
        w.LoadPreferenceSwitches();
        QVERIFY(!f.checked(ConfigIds::kRememberLastMedication));
        QVERIFY(f.checked(ConfigIds::kSuggestFurthestLocation));
        QVERIFY(!f.checked(ConfigIds::kIssueWarnings));
    }

    // Unlike a rejected statement, a click that cannot reach the database shows no message. The
    // box stays as clicked while the row keeps its 0.
    void clickWithoutTheDatabaseStoresNothingSilently() {
        ConfigFixture f(kPrefsLog);
        QCOMPARE(f.open(), 0);
        f.window->Connection().libraryLoaded = false;
        f.click(ConfigIds::kRememberLastMedication);
        f.window->Connection().libraryLoaded = true;
        QVERIFY(f.boxes.calls().empty());
        QVERIFY(f.checked(ConfigIds::kRememberLastMedication));
        QCOMPARE(TextsOf(f.db.rows("SELECT * FROM prefs")), QStringList({"0|0|0"}));
        QVERIFY(f.db.rows("SELECT * FROM prefs_log").empty());
    }

    void rejectedUpdateKeepsTheStoredValue() {
        // The trigger aborts each update of prefs, so the statement reaches the engine and is
        // refused there. The failure is reported with the statement's text, the box stays on and
        // the row stays 0|0|0.
        ConfigFixture f("CREATE TRIGGER refuse BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;");
        QCOMPARE(f.open(), 0);
        f.click(ConfigIds::kSuggestFurthestLocation);
        QCOMPARE(f.boxes.texts(),
                 QStringList({"Error while Query Execution...\nUPDATE prefs set nextloc=1"}));
        QCOMPARE(f.boxes.calls().front().owner, f.window.get());
        QVERIFY(f.checked(ConfigIds::kSuggestFurthestLocation));
        QCOMPARE(TextsOf(f.db.rows("SELECT * FROM prefs")), QStringList({"0|0|0"}));
    }
};

std::unique_ptr<QObject> MakePreferenceTests() {
    return std::make_unique<PreferenceTests>();
}

#include "test_preferences.moc"
