// The configuration window as a window: its layout, how it opens (and refuses
// to), the lists it shows, how it ends, and the statements it builds.
#include "config_fixture.h"
#include "resources/config_ids.h"

#include "controls.h"
#include "dialog_units.h"
#include "name_lists.h"
#include "preference_switches.h"
#include "resources/config_ids.h"
#include "window_layout.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Inserted out of order and in mixed case, so the order of the ids differs from the sorted order
// the lists must show. The leading dash marks a retired site.
const std::string kLists =
    "INSERT INTO medtype (name) VALUES ('zinc'), ('Lantus'), ('actrapid'), ('Humalog');"
    "INSERT INTO medlocation (name) VALUES ('Thigh'), ('-Old scar'), ('abdomen'), ('Arm');";
} // namespace

class ConfigWindowTests : public QObject {
    Q_OBJECT

  private slots:
    // The expected rectangles are in dialog units, and the test turns them into pixels with the
    // base units of the opened window. The numbers thus stay valid when the font changes.
    void controlsFollowTheTemplate_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("units");
        QTest::addColumn<bool>("shown");
        QTest::newRow("remember last medication")
            << ConfigIds::kRememberLastMedication << QByteArray("QCheckBox")
            << "Remember last medication and suggest on startup?" << QRect(11, 9, 179, 10) << true;
        QTest::newRow("suggest furthest location")
            << ConfigIds::kSuggestFurthestLocation << QByteArray("QCheckBox")
            << "Suggest furthest location on startup?" << QRect(11, 21, 135, 10) << true;
        QTest::newRow("medicine name")
            << ConfigIds::kMedicineName << QByteArray("QLineEdit") << "" << QRect(11, 49, 154, 14) << true;
        QTest::newRow("medicine add")
            << ConfigIds::kMedicineAdd << QByteArray("QPushButton") << "Add" << QRect(22, 65, 34, 11) << true;
        QTest::newRow("medicine clear") << ConfigIds::kMedicineClear << QByteArray("QPushButton") << "Clear"
                                        << QRect(56, 65, 34, 11) << true;
        QTest::newRow("medicine delete") << ConfigIds::kMedicineDelete << QByteArray("QPushButton")
                                         << "Delete" << QRect(90, 65, 34, 11) << true;
        QTest::newRow("medicine list") << ConfigIds::kMedicineList << QByteArray("SortedListBox") << ""
                                       << QRect(11, 78, 154, 82) << true;
        QTest::newRow("location name")
            << ConfigIds::kLocationName << QByteArray("QLineEdit") << "" << QRect(178, 49, 124, 14) << true;
        QTest::newRow("location add") << ConfigIds::kLocationAdd << QByteArray("QPushButton") << "Add"
                                      << QRect(189, 65, 34, 11) << true;
        QTest::newRow("location clear") << ConfigIds::kLocationClear << QByteArray("QPushButton") << "Clear"
                                        << QRect(223, 65, 34, 11) << true;
        QTest::newRow("location delete") << ConfigIds::kLocationDelete << QByteArray("QPushButton")
                                         << "Delete" << QRect(257, 65, 34, 11) << true;
        QTest::newRow("location list") << ConfigIds::kLocationList << QByteArray("SortedListBox") << ""
                                       << QRect(179, 78, 123, 98) << true;
        // A height of 0 is a mark, not a size: it tells the test to expect the height the
        // drop-down asks for itself.
        QTest::newRow("medicine kind") << ConfigIds::kMedicineKind << QByteArray("SortedComboBox") << ""
                                       << QRect(30, 163, 135, 0) << true;
        QTest::newRow("OK") << 1 << QByteArray("QPushButton") << "OK" << QRect(258, 7, 50, 14) << true;
        QTest::newRow("Cancel") << 2 << QByteArray("QPushButton") << "Cancel" << QRect(258, 24, 50, 14)
                                << true;
        // The hidden box must still exist with its text and place; just its visibility differs
        // from the rows above.
        QTest::newRow("issue warnings, hidden") << ConfigIds::kIssueWarnings << QByteArray("QCheckBox")
                                                << "Issue Warnings?" << QRect(179, 21, 68, 10) << false;
    }

    void controlsFollowTheTemplate() {
        QFETCH(int, id);
        QFETCH(QByteArray, className);
        QFETCH(QString, text);
        QFETCH(QRect, units);
        QFETCH(bool, shown);
        ConfigFixture f;
        QCOMPARE(f.open(), 0);
        QWidget* control = f.window->Control(id);
        QVERIFY(control != nullptr);
        // Compares the exact class name, so a plain QListWidget would not pass where a
        // SortedListBox is expected.
        QCOMPARE(control->metaObject()->className(), className);
        QCOMPARE(f.text(id), text);
        // Computed after opening, because the base units come from the window itself.
        const QRect place = DialogUnitsToPixels(units, f.window->BaseUnits());
        // A drop-down is one line high, whatever the template gives its list.
        QCOMPARE(control->geometry(),
                 units.height() > 0
                     ? place
                     : QRect(place.topLeft(), QSize(place.width(), control->sizeHint().height())));
        QCOMPARE(control->isVisible(), shown);
        // Applies to check boxes alone; the cast gives null for other controls. A third state
        // would have no meaning for a switch that is on or off.
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            QVERIFY(!box->isTristate());
        }
    }

    // Each name field and list is named by its group's frame, as labels name the main window's fields.
    void fieldsAndListsAreNamedByTheirFrames_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("medicine name") << ConfigIds::kMedicineName << "Medicines";
        QTest::newRow("medicine list") << ConfigIds::kMedicineList << "Medicines";
        QTest::newRow("location name") << ConfigIds::kLocationName << "Locations";
        QTest::newRow("location list") << ConfigIds::kLocationList << "Locations";
    }

    // Asks the accessibility interface, as a screen reader would. The name has to come from the
    // surrounding frame, since these fields and lists have no label of their own.
    void fieldsAndListsAreNamedByTheirFrames() {
        QFETCH(int, id);
        QFETCH(QString, name);
        ConfigFixture f;
        QCOMPARE(f.open(), 0);
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(f.window->Control(id));
        QVERIFY(control != nullptr);
        QCOMPARE(control->text(QAccessible::Name), name);
    }

    void windowFollowsTheTemplate() {
        ConfigFixture f;
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Configuration"));
        QCOMPARE(w.size(), DialogUnitsToPixels(QSize(315, 191), w.BaseUnits()));
        // Equal minimum and maximum sizes are what make the window impossible to resize.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        // The kind's label and drop-down lie apart from the others and inside
        // the window (Add and Clear touch by a pixel as designed).
        for (const QString& fault : LayoutFaults(w)) {
            QVERIFY2(!fault.contains("Kind:") && !fault.contains("ComboBox"), qPrintable(fault));
        }
        QVERIFY(w.ControlAs<QPushButton>(kIdOk)->isDefault());
        QVERIFY(!w.ControlAs<QPushButton>(kIdCancel)->isDefault());

        // Keyed by title so that the frames can be looked up in any order. The size check comes
        // first because value() returns an empty rectangle for a missing title.
        QMap<QString, QRect> frames;
        for (QGroupBox* frame : w.findChildren<QGroupBox*>()) {
            frames.insert(frame->title(), frame->geometry());
        }
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames.value("Medicines"), DialogUnitsToPixels(QRect(7, 38, 163, 145), w.BaseUnits()));
        QCOMPARE(frames.value("Locations"), DialogUnitsToPixels(QRect(175, 38, 133, 145), w.BaseUnits()));

        // Tab order is template order; the hidden box and the frames take no part.
        const QList<int> order{ConfigIds::kRememberLastMedication,
                               ConfigIds::kSuggestFurthestLocation,
                               ConfigIds::kMedicineName,
                               ConfigIds::kMedicineAdd,
                               ConfigIds::kMedicineClear,
                               ConfigIds::kMedicineDelete,
                               ConfigIds::kMedicineList,
                               ConfigIds::kMedicineKind,
                               ConfigIds::kLocationName,
                               ConfigIds::kLocationAdd,
                               ConfigIds::kLocationClear,
                               ConfigIds::kLocationDelete,
                               ConfigIds::kLocationList,
                               1,
                               2};
        // The window must open with the focus on the first control, which is also where the walk
        // along the focus chain starts.
        QCOMPARE(w.focusWidget(), w.Control(order.first()));
        QWidget* at = w.Control(order.first());
        // Runs one step past the last index: with 15 controls, step 15 gives 15 % 15 = 0, so the
        // chain must lead from the last button back to the first control.
        for (int i = 1; i <= order.size(); ++i) {
            QWidget* next = at->nextInFocusChain();
            // Qt's focus chain also holds widgets the Tab key passes over. Skipped are those that
            // take no focus, those that are hidden, and those nested inside a control, whose
            // parent is not the window.
            while (next->focusPolicy() == Qt::NoFocus || !next->isVisibleTo(&w) ||
                   next->parentWidget() != &w) {
                next = next->nextInFocusChain();
            }
            QCOMPARE(next, w.Control(order[i % order.size()]));
            at = next;
        }
    }

    void opensWithSortedListsAndNothingPicked() {
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        QVERIFY(w.isVisible());
        QVERIFY(f.boxes.calls().empty());
        // The order ignores case: "actrapid" comes before "Humalog", whereas plain byte order
        // would put the capitals first.
        QCOMPARE(f.items(ConfigIds::kMedicineList), QStringList({"actrapid", "Humalog", "Lantus", "zinc"}));
        // Retired sites stay in this list; only the entry form leaves them out.
        QCOMPARE(f.items(ConfigIds::kLocationList), QStringList({"-Old scar", "abdomen", "Arm", "Thigh"}));
        QCOMPARE(f.selected(ConfigIds::kMedicineList), QString());
        QCOMPARE(f.selected(ConfigIds::kLocationList), QString());
        // -1 means that no row is picked. It cannot be 0, because the statements treat 0 as an
        // ordinary id.
        QCOMPARE(w.PickedMedicineId(), -1);
        QCOMPARE(w.PickedLocationId(), -1);
        QCOMPARE(f.text(ConfigIds::kMedicineAdd), QStringLiteral("Add"));
        QCOMPARE(f.text(ConfigIds::kLocationAdd), QStringLiteral("Add"));
        QCOMPARE(f.text(ConfigIds::kMedicineName), QString());
        QCOMPARE(f.text(ConfigIds::kLocationName), QString());
        // Filling the lists must leave no query result behind, while the connection stays open for
        // later edits.
        QVERIFY(w.RecordSet().IsEnd());
        QVERIFY(!w.RecordSet().hasResult);
        QVERIFY(w.Connection().isOpen);
    }

    // The word in the first column chooses how the test breaks the opening. A folder in place of
    // the file and an engine that is not loaded lead to the same message.
    void refusesToOpen_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("message");
        QTest::newRow("no file name") << "name"
                                      << "No database name entered...";
        QTest::newRow("file is a folder") << "folder"
                                          << "Unable to open database file...";
        QTest::newRow("engine not loaded") << "engine"
                                           << "Unable to open database file...";
    }

    void refusesToOpen() {
        QFETCH(QString, problem);
        QFETCH(QString, message);
        ConfigFixture f;
        std::string path = TempDatabase::kFileName;
        if (problem == "name") {
            path.clear();
        } else if (problem == "folder") {
            QVERIFY(QDir().mkdir("folder"));
            path = "folder";
        }
        // Built directly and not through open(), because the engine flag has to be changed between
        // the constructor and Create().
        f.window = std::make_unique<CVQConfigDlg>(path);
        CVQConfigDlg& w = *f.window;
        const bool loaded = w.Connection().libraryLoaded;
        // The engine must really be loaded beforehand, or the rows about the name and the folder
        // would fail for another reason than the one they test.
        QVERIFY(loaded);
        if (problem == "engine") {
            w.Connection().libraryLoaded = false;
        }
        const int created = w.Create();
        // Put back before the first check below, since a failed check leaves the function at once.
        w.Connection().libraryLoaded = loaded;

        QCOMPARE(created, -1);
        // Running a window that failed to open must return -1 at once and not wait in an event
        // loop that nobody would end.
        QCOMPARE(w.Exec(), -1);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.Connection().isOpen);
        // No controls may have been made, so opening has to fail before the window is filled.
        QCOMPARE(w.Control(ConfigIds::kMedicineList), nullptr);
        // Counted after both Create() and Exec(), so this also shows that Exec() does not report
        // the failure a second time.
        QCOMPARE(f.boxes.calls().size(), std::size_t(1));
        const MessageBoxCall& box = f.boxes.calls().front();
        QCOMPARE(box.text, message);
        QCOMPARE(box.caption, QStringLiteral("tresvane"));
        QCOMPARE(box.owner, &w);
        QCOMPARE(box.buttons, MessageButtons::Ok);
    }

    void listsThatCannotBeFilledAreReported_data() {
        QTest::addColumn<QString>("problem");
        QTest::newRow("engine gone") << "engine";
        QTest::newRow("file gone") << "folder";
    }

    // Breaks the database under a window that is already open and then refreshes. Both lists must
    // end up empty, with nothing left of the earlier pick.
    void listsThatCannotBeFilledAreReported() {
        QFETCH(QString, problem);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        // A pick and a typed name are set up first, so that the refresh has something to drop. The
        // typing comes second because a double-click may fill the same field.
        QVERIFY(f.doubleClickRow(ConfigIds::kMedicineList, 0));
        QVERIFY(w.PickedMedicineId() > 0);
        f.type(ConfigIds::kMedicineName, "typed");
        if (problem == "engine") {
            w.Connection().libraryLoaded = false;
        } else {
            // A folder where the diary was.
            QVERIFY(QFile::remove(TempDatabase::kFileName));
            // Removing the file alone might not be enough, as SQLite by default creates a missing
            // file. A folder of that name cannot be opened as a database.
            QVERIFY(QDir().mkdir(TempDatabase::kFileName));
        }
        w.RefreshLists();
        // Needed for the engine row and harmless for the other. It comes before the checks so that
        // an early return cannot leave the flag off.
        w.Connection().libraryLoaded = true;
        // Two messages in this order show that a failure with the medicines does not keep the
        // locations from being tried and reported as well.
        QCOMPARE(f.boxes.texts(),
                 QStringList({"Error updating Medicine List...", "Error updating Location List..."}));
        for (const MessageBoxCall& box : f.boxes.calls()) {
            QCOMPARE(box.owner, &w);
            QCOMPARE(box.caption, QStringLiteral("tresvane"));
        }
        QVERIFY(f.items(ConfigIds::kMedicineList).isEmpty());
        QVERIFY(f.items(ConfigIds::kLocationList).isEmpty());
        // Keeping the old id would leave a pick that no longer matches a row in the emptied list,
        // so it goes back to -1.
        QCOMPARE(w.PickedMedicineId(), -1);
        QCOMPARE(f.text(ConfigIds::kMedicineName), QString());
    }

    // A database that opens but lacks a table is treated more mildly than one that cannot be
    // opened: the window still comes up, and the location list gets its four rows.
    void missingTableLeavesItsListEmptyWithoutAWord() {
        ConfigFixture f(kLists + "DROP TABLE medtype;");
        QCOMPARE(f.open(), 0);
        QVERIFY(f.boxes.calls().empty());
        QVERIFY(f.items(ConfigIds::kMedicineList).isEmpty());
        QCOMPARE(f.items(ConfigIds::kLocationList).size(), 4);
    }

    // kNoId fills the field column where the way of closing needs no particular field. The result
    // column is what Exec() must return.
    void closingEndsTheRunAndStoresNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "ok" << kNoId << int(kIdOk);
        QTest::newRow("Enter in the medicine name") << "enter" << ConfigIds::kMedicineName << int(kIdOk);
        QTest::newRow("Enter in the location name") << "enter" << ConfigIds::kLocationName << int(kIdOk);
        QTest::newRow("Cancel") << "cancel" << kNoId << int(kIdCancel);
        QTest::newRow("Escape") << "escape" << kNoId << int(kIdCancel);
        QTest::newRow("close box") << "close" << kNoId << int(kIdCancel);
    }

    void closingEndsTheRunAndStoresNothing() {
        QFETCH(QString, how);
        QFETCH(int, field);
        QFETCH(int, result);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        // Read before the run, so the comparison at the end covers names and ids alike.
        const QStringList medicines = f.stored("medtype");
        const QStringList locations = f.stored("medlocation");
        // Exec() blocks until the window ends, so the user's actions are queued first and run once
        // its event loop starts. Capturing the locals by reference works because Exec() returns
        // before they go away.
        QTimer::singleShot(0, &w, [&] {
            f.type(ConfigIds::kMedicineName, "Apidra");
            f.type(ConfigIds::kLocationName, "Hip");
            if (how == "enter") {
                QWidget* typedIn = w.Control(field);
                typedIn->setFocus();
                // The key goes to the name field and not to a button. Enter there must act as OK
                // and must not add the typed name.
                QTest::keyClick(typedIn, Qt::Key_Return);
            } else if (how == "ok") {
                f.click(kIdOk);
            } else if (how == "cancel") {
                f.click(kIdCancel);
            } else if (how == "escape") {
                QTest::keyClick(w.Control(ConfigIds::kMedicineName), Qt::Key_Escape);
            } else {
                // Closing the window from its frame has to count as Cancel.
                w.close();
            }
        });
        QCOMPARE(w.Exec(), result);
        QVERIFY(!w.isVisible());
        QVERIFY(f.boxes.calls().empty());
        QCOMPARE(f.stored("medtype"), medicines);
        QCOMPARE(f.stored("medlocation"), locations);
        // OK reads the fields before it ends the run; Cancel does not.
        // Copied out again, the fields show what the window read.
        QVERIFY(w.UpdateData(false));
        // The window's own values decide what appears: after OK they hold "Apidra", after Cancel
        // they are still empty and overwrite the typed text.
        QCOMPARE(f.text(ConfigIds::kMedicineName), result == kIdOk ? "Apidra" : "");
        QCOMPARE(f.text(ConfigIds::kLocationName), result == kIdOk ? "Hip" : "");
    }

    // The statements are built here while the rows are made, so the test itself just compares two
    // strings and needs no window or database.
    void statementsQuoteNamesAndWriteIdsAsNumbers_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("expected");
        QTest::newRow("insert") << QString::fromStdString(InsertNameStatement("medtype", "Lantus"))
                                << "INSERT INTO medtype (name) VALUES ('Lantus')";
        // Each quote in the name is doubled and one is put at either end. The four quotes of this
        // name become eight, and the literal has ten in all.
        QTest::newRow("insert with quotes")
            << QString::fromStdString(InsertNameStatement("medlocation", "O'Neil's 'arm'"))
            << "INSERT INTO medlocation (name) VALUES ('O''Neil''s ''arm''')";
        QTest::newRow("insert of an attack stays one literal")
            << QString::fromStdString(InsertNameStatement("medtype", "x'); DROP TABLE entry; --"))
            << "INSERT INTO medtype (name) VALUES ('x''); DROP TABLE entry; --')";
        // Two statements joined by "|" share one row. An empty name becomes '' and not NULL, and
        // outer spaces are kept, so trimming or refusing a name is not the builder's job.
        QTest::newRow("insert empty, spaces kept")
            << QString::fromStdString(InsertNameStatement("medtype", "")) + "|" +
                   QString::fromStdString(InsertNameStatement("medtype", "  a  "))
            << "INSERT INTO medtype (name) VALUES ('')|INSERT INTO medtype (name) VALUES ('  a  ')";
        // The kind is written as a word, here 'mixed', so stored rows depend on these spellings.
        QTest::newRow("insert medicine with its kind")
            << QString::fromStdString(InsertMedicineStatement("Dr's mix", MedicineKind::kMixed))
            << "INSERT INTO medtype (name, kind) VALUES ('Dr''s mix', 'mixed')";
        QTest::newRow("kind") << QString::fromStdString(MedicineKindStatement(3))
                              << "SELECT kind FROM medtype WHERE id=3";
        QTest::newRow("set kind") << QString::fromStdString(SetMedicineKindStatement(3, MedicineKind::kRapid))
                                  << "UPDATE medtype SET kind='rapid' WHERE id=3";
        QTest::newRow("rename") << QString::fromStdString(RenameStatement("medlocation", 42, "It's"))
                                << "UPDATE medlocation SET name='It''s' WHERE id=42";
        // 0 is written like any other id and has no special meaning to the builder.
        QTest::newRow("rename id 0") << QString::fromStdString(RenameStatement("medtype", 0, "a"))
                                     << "UPDATE medtype SET name='a' WHERE id=0";
        // One row is enough to tell that a name is taken, hence the limit. The name is compared as
        // a whole, without wildcards.
        QTest::newRow("find") << QString::fromStdString(FindNameStatement("medtype", "Dr's"))
                              << "SELECT * FROM medtype WHERE name='Dr''s' LIMIT 1";
        QTest::newRow("delete medicine")
            << QString::fromStdString(DeleteMedicineStatement(7)) << "DELETE FROM medtype where id=7";
        // The largest 32-bit signed number must appear as plain digits, with no sign, grouping or
        // exponent.
        QTest::newRow("delete location") << QString::fromStdString(DeleteLocationStatement(2147483647))
                                         << "DELETE FROM medlocation where id=2147483647";
        // There is no WHERE, so the switch is set in whatever rows prefs holds.
        QTest::newRow("switch") << QString::fromStdString(SwitchStatement("nextloc", 1))
                                << "UPDATE prefs set nextloc=1";
    }

    void statementsQuoteNamesAndWriteIdsAsNumbers() {
        QFETCH(QString, statement);
        QFETCH(QString, expected);
        QCOMPARE(statement, expected);
    }
};

// Gives main a function to call, so the class can stay unknown outside this source file.
std::unique_ptr<QObject> MakeConfigWindowTests() {
    return std::make_unique<ConfigWindowTests>();
}

#include "test_config_window.moc"
