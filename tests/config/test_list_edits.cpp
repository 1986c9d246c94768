// Editing the medicine and location lists: add, pick, update, clear, delete,
// the editing state of each list, and what the user is told.
#include "config_fixture.h"
#include "resources/config_ids.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace {

// The first sentence of a refused list change.
const QString kListLead = QStringLiteral(
    "Error - The diary could not be written (it may be locked by another program, read-only or damaged).\n");

// The controls and table of one list.
struct ListIds {
    // Control id of the QListWidget that shows the names.
    int list;
    int field;
    // One button serves both cases: its caption is "Add" while nothing is picked and "Update"
    // while a row is picked, so the tests click this id for an insert as well as for a rename.
    int add;
    int clear;
    int remove;
    // Goes unquoted into the SQL text that some tests build (triggers, a DELETE), so it has to be
    // a plain table name.
    const char* table;
};
// Values are matched to ListIds by position: list, field, add, clear, remove, table. The first
// five share one type, so two swapped ids would still compile and the tests would drive the wrong
// control.
constexpr ListIds kMedicines{ConfigIds::kMedicineList,  ConfigIds::kMedicineName,   ConfigIds::kMedicineAdd,
                             ConfigIds::kMedicineClear, ConfigIds::kMedicineDelete, "medtype"};
constexpr ListIds kLocations{ConfigIds::kLocationList,  ConfigIds::kLocationName,   ConfigIds::kLocationAdd,
                             ConfigIds::kLocationClear, ConfigIds::kLocationDelete, "medlocation"};

// Hands out a reference to a constant that lives as long as the program, so tests can keep it.
// Ids(!medicines) gives the opposite list, which is how tests check that a change in one list
// leaves the other alone.
const ListIds& Ids(bool medicines) {
    return medicines ? kMedicines : kLocations;
}

// Rows have fixed ids 1 to 3 in both tables, so expected values can be written out: a row added
// next is expected as "4|name", and "Humalog" and "Thigh left" both have id 2. The medicine list
// shows the names sorted, not in id order: Apidra, Humalog, Lantus.
const std::string kLists =
    "INSERT INTO medtype (id, name) VALUES (1, 'Lantus'), (2, 'Humalog'), (3, 'Apidra');"
    "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left'), (2, 'Thigh left'),"
    " (3, 'Arm right');";

// The id of the row being edited in the chosen list, or -1 when no row is picked, which is also
// the state in which the add button inserts.
int PickedId(const CVQConfigDlg& w, bool medicines) {
    return medicines ? w.PickedMedicineId() : w.PickedLocationId();
}

// Both lists, one row each, for the cases that behave alike in both.
void BothLists() {
    // The column name must match the variable in QFETCH(bool, medicines), and the type must match
    // too, or the test stops at the fetch.
    QTest::addColumn<bool>("medicines");
    QTest::newRow("medicines") << true;
    QTest::newRow("locations") << false;
}

// Builds the expected table content in the form that Stored() returns: {"1|Lantus", "3|Apidra"}
// becomes "1|Lantus\n3|Apidra". A whole table then compares as a single string, so a missing,
// extra or reordered row shows up in one check.
QString Joined(std::initializer_list<const char*> rows) {
    QStringList list;
    for (const char* row : rows) {
        list.append(QString::fromUtf8(row));
    }
    return list.join(QLatin1Char('\n'));
}

// Opens the window and makes it active, so that keys go where the focus is.
bool OpenActive(ConfigFixture& f) {
    // A result other than 0 means the window did not open, so it must not be touched.
    if (f.open() != 0) {
        return false;
    }
    f.window->activateWindow();
    // Activation is up to the window system and arrives later, so this runs the event loop until
    // the window is active or the wait times out. Without an active window
    // QApplication::focusWidget() gives null and the key tests would have no target.
    return QTest::qWaitForWindowActive(f.window.get());
}

// Reads the table, not the list control, as "id|name" rows joined by line breaks. Tests take it
// before and after an action to prove that the stored rows did or did not change.
QString Stored(const ConfigFixture& f, const ListIds& ids) {
    return f.stored(ids.table).join(QLatin1Char('\n'));
}

} // namespace

// Drives the settings window through a ConfigFixture that each test creates for itself, so no
// rows, picks or boxes carry over between tests. A test called x takes its rows from x_data, which
// Qt runs first. Checks compare three things: the controls, the stored table and the recorded
// message boxes. A function set as boxes.onBox runs while a box is being shown, which lets a test
// see the window at that moment rather than after the click. Q_OBJECT in a .cpp file needs the
// .moc include at the end.
class ListEditTests : public QObject {
    Q_OBJECT

  private slots:
    void addStoresTheNameAsTyped_data() {
        QTest::addColumn<bool>("medicines");
        QTest::addColumn<QString>("name");
        // Apart from the plain one, each name would be changed, refused or misread by a careless
        // step between field and table: quotes and the embedded statement by SQL built without
        // escaping, "lantus" by a comparison that ignores case with the stored "Lantus", the outer
        // spaces by trimming, the accents by a wrong encoding, and the percent signs by text
        // formatting.
        const QList<std::pair<const char*, QString>> names{
            {"plain", "Novorapid"},
            {"letter case of a stored name", "lantus"},
            {"single quotes", "O'Brien's 'pen'"},
            {"spaces kept", "  Levemir  "},
            {"statement inside", "x'); DELETE FROM medtype; --"},
            {"accents and dash", QString::fromUtf8("Früh – Insulin")},
            {"percent and placeholder", "50% %1 %s"},
        };
        for (const bool medicines : {true, false}) {
            for (const auto& [tag, name] : names) {
                // Seven names for two lists give 14 rows, tagged for example "medicine, plain".
                // The tag is passed as an argument to the format, not used as the format itself.
                QTest::addRow("%s, %s", medicines ? "medicine" : "location", tag) << medicines << name;
            }
        }
    }

    // Adds one name, looks at the window while "Done!" is shown, then picks the new item to prove
    // that the stored name can be found again exactly as typed.
    void addStoresTheNameAsTyped() {
        QFETCH(bool, medicines);
        QFETCH(QString, name);
        const ListIds& ids = Ids(medicines);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        f.type(ids.field, name);
        // Checked before the click so that a fault in typing is not mistaken for a fault in
        // storing.
        QCOMPARE(f.text(ids.field), name);
        QStringList listedAtDone;
        // A value the field would not hold: if no box came up, the later comparison with an empty
        // string fails instead of passing by accident.
        QString fieldAtDone = "not shown";
        // Runs inside the click below, while the box is up. It captures locals by reference, which
        // is fine because they outlive the click.
        f.boxes.onBox = [&](const MessageBoxCall&) {
            listedAtDone = f.items(ids.list);
            fieldAtDone = f.text(ids.field);
        };
        f.click(ids.add);

        QCOMPARE(f.boxes.texts(), QStringList({"Done!"}));
        const MessageBoxCall& box = f.boxes.calls().front();
        QCOMPARE(box.caption, QStringLiteral("tresvane"));
        QCOMPARE(box.owner, &w);
        QCOMPARE(box.buttons, MessageButtons::Ok);
        // The list was refilled and the field emptied before "Done!".
        QVERIFY(listedAtDone.contains(name));
        QCOMPARE(fieldAtDone, QString());
        // The new row has the highest id, so it comes last: for the plain name the row is
        // "4|Novorapid".
        QCOMPARE(f.stored(ids.table).last(), QStringLiteral("4|") + name);
        // Three seeded rows plus the new one. For the name with a DELETE inside, this shows that
        // the text was stored and not run.
        QCOMPARE(f.stored(ids.table).size(), 4);
        QCOMPARE(f.text(ids.add), QStringLiteral("Add"));
        QCOMPARE(PickedId(w, medicines), -1);

        // Picking it finds its row again.
        QVERIFY(f.doubleClick(ids.list, name));
        // The lookup must hit the new row. For "lantus" an answer of 1 would mean that it matched
        // "Lantus" regardless of letter case.
        QCOMPARE(PickedId(w, medicines), 4);
        QCOMPARE(f.text(ids.field), name);
        QCOMPARE(f.text(ids.add), QStringLiteral("Update"));
        // Still the one "Done!" box: picking a name tells the user nothing.
        QCOMPARE(f.boxes.calls().size(), std::size_t(1));
    }

    void twoRowsOfOneNameEditTheFirstRow_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("first item") << 0;
        QTest::newRow("second item") << 1;
    }

    // The table holds one name twice. Picking either of the two items leads to the same row, the
    // one with the lower id, and the update changes that row alone.
    void twoRowsOfOneNameEditTheFirstRow() {
        QFETCH(int, row);
        ConfigFixture f("INSERT INTO medtype (id, name) VALUES (5, 'Lantus'), (9, 'Lantus'), (7, 'Apidra');");
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.items(ConfigIds::kMedicineList), QStringList({"Apidra", "Lantus", "Lantus"}));
        // Item 0 is Apidra, so 1 + row picks item 1 or item 2, both of which read "Lantus".
        QVERIFY(f.doubleClickRow(ConfigIds::kMedicineList, 1 + row));
        QCOMPARE(f.window->PickedMedicineId(), 5);
        f.type(ConfigIds::kMedicineName, "Lantus U300");
        f.click(ConfigIds::kMedicineAdd);
        // Rows come back in id order, 5, 7, 9, though they were inserted as 5, 9, 7. Id 9 keeps
        // the old name even when its own item was the one clicked.
        QCOMPARE(f.stored("medtype"), QStringList({"5|Lantus U300", "7|Apidra", "9|Lantus"}));
    }

    void pickThenClearThenAddInserts_data() { BothLists(); }

    // Clear has to drop the picked id as well as the text. If the id stayed, the Add that follows
    // would rename the picked row instead of inserting a new one.
    void pickThenClearThenAddInserts() {
        QFETCH(bool, medicines);
        const ListIds& ids = Ids(medicines);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        // Remembered by name because the list is refilled after the add, and the item may then be
        // at another position.
        const QString picked = f.items(ids.list).at(1);
        const QString before = Stored(f, ids);
        QVERIFY(f.doubleClickRow(ids.list, 1));
        QCOMPARE(f.text(ids.add), QStringLiteral("Update"));
        f.click(ids.clear);
        QCOMPARE(f.text(ids.field), QString());
        QCOMPARE(f.text(ids.add), QStringLiteral("Add"));
        QCOMPARE(PickedId(*f.window, medicines), -1);
        f.type(ids.field, "New one");
        f.click(ids.add);
        QCOMPARE(f.boxes.texts(), QStringList({"Done!"}));
        // The old content followed by one new line proves both that a row was inserted and that
        // the row picked earlier kept its name.
        QCOMPARE(Stored(f, ids), before + "\n4|New one");
        QVERIFY(f.items(ids.list).contains(picked));
    }

    void pickThenEditThenUpdateRenames_data() { BothLists(); }

    void pickThenEditThenUpdateRenames() {
        QFETCH(bool, medicines);
        const ListIds& ids = Ids(medicines);
        const ListIds& other = Ids(!medicines);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        // A pick in progress in the other list, and text typed there.
        QVERIFY(f.doubleClickRow(other.list, 0));
        // Typed after the pick, so the other list has both a picked id and unsaved text when this
        // list is changed.
        f.type(other.field, "half typed");

        QVERIFY(f.doubleClick(ids.list, medicines ? "Humalog" : "Thigh left"));
        // Both names have id 2 in their own tables, so one expected value serves both lists.
        QCOMPARE(PickedId(w, medicines), 2);
        QCOMPARE(f.text(ids.field), medicines ? "Humalog" : "Thigh left");
        // A pick in one list must not overwrite what is being typed for the other.
        QCOMPARE(f.text(other.field), QStringLiteral("half typed"));
        f.type(ids.field, "Renamed 'it'");
        // Lists of both kinds are gathered at the moment of "Done!", so the checks below hold only
        // if the refill came before the box.
        QStringList listedAtDone;
        f.boxes.onBox = [&](const MessageBoxCall&) {
            listedAtDone = f.items(ConfigIds::kMedicineList) + f.items(ConfigIds::kLocationList);
            // A failed QCOMPARE in here is recorded and leaves this function, not the test, so the
            // checks after the click still run.
            QCOMPARE(f.text(ConfigIds::kMedicineName), QString());
            QCOMPARE(f.text(ConfigIds::kLocationName), QString());
        };
        f.click(ids.add);

        QCOMPARE(f.boxes.texts(), QStringList({"Done!"}));
        QVERIFY(listedAtDone.contains("Renamed 'it'"));
        // The old name must be gone, which shows that the list was rebuilt and the new name not
        // merely appended.
        QVERIFY(!listedAtDone.contains(medicines ? "Humalog" : "Thigh left"));
        // Still three rows: the change was an update of id 2 and not an insert.
        QCOMPARE(f.stored(ids.table).size(), 3);
        QVERIFY(f.stored(ids.table).contains("2|Renamed 'it'"));
        // A successful change ends both picks and empties both fields.
        QCOMPARE(w.PickedMedicineId(), -1);
        QCOMPARE(w.PickedLocationId(), -1);
        QCOMPARE(f.text(ConfigIds::kMedicineAdd), QStringLiteral("Add"));
        QCOMPARE(f.text(ConfigIds::kLocationAdd), QStringLiteral("Add"));
        QCOMPARE(f.text(ConfigIds::kMedicineName), QString());
        QCOMPARE(f.text(ConfigIds::kLocationName), QString());
    }

    void clearForgetsOnlyItsOwnPick_data() { BothLists(); }

    // Picks a row in both lists, clears one, and checks that the pick, caption and text of the
    // other survive.
    void clearForgetsOnlyItsOwnPick() {
        QFETCH(bool, medicines);
        const ListIds& ids = Ids(medicines);
        const ListIds& other = Ids(!medicines);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        QVERIFY(f.doubleClickRow(other.list, 2));
        const int otherId = PickedId(*f.window, !medicines);
        // Guards the comparison further down: if the pick had failed, -1 would equal -1 after
        // Clear and the test would prove nothing.
        QVERIFY(otherId > 0);
        QVERIFY(f.doubleClickRow(ids.list, 0));
        f.type(ids.field, "edited");
        f.click(ids.clear);
        QCOMPARE(f.text(ids.field), QString());
        QCOMPARE(f.text(ids.add), QStringLiteral("Add"));
        QCOMPARE(PickedId(*f.window, medicines), -1);
        QCOMPARE(PickedId(*f.window, !medicines), otherId);
        QCOMPARE(f.text(other.add), QStringLiteral("Update"));
        QCOMPARE(f.text(other.field), f.items(other.list).at(2));
        // Clear drops the edited text without asking.
        QVERIFY(f.boxes.calls().empty());
    }

    void doubleClickWithoutASelectionPicksNothing_data() { BothLists(); }

    void doubleClickWithoutASelectionPicksNothing() {
        QFETCH(bool, medicines);
        const ListIds& ids = Ids(medicines);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        f.type(ids.field, "typed");
        // A real double-click on an item would select it first, so the state under test is made by
        // hand and the handler is called directly.
        w.ControlAs<QListWidget>(ids.list)->clearSelection();
        medicines ? w.OnMedicineListDoubleClick() : w.OnLocationListDoubleClick();
        QCOMPARE(PickedId(w, medicines), -1);
        QCOMPARE(f.text(ids.add), QStringLiteral("Add"));
        // With no selected item there is no name to copy, so the text in the field has to stay.
        QCOMPARE(f.text(ids.field), QStringLiteral("typed"));
    }

    // The wording differs between the lists: the medicine message says "saved entry", the location
    // message says "entry". Both are tested in two states that must behave alike: no pick yet, and
    // a pick dropped by Clear.
    void deleteWithoutAPickIsRefused_data() {
        QTest::addColumn<bool>("medicines");
        QTest::addColumn<bool>("pickedAndCleared");
        QTest::addColumn<QString>("message");
        QTest::newRow("medicines, just opened") << true << false << "Error: No saved entry found to delete.";
        QTest::newRow("medicines, after Clear") << true << true << "Error: No saved entry found to delete.";
        QTest::newRow("locations, just opened") << false << false << "Error: No entry found to delete.";
        QTest::newRow("locations, after Clear") << false << true << "Error: No entry found to delete.";
    }

    void deleteWithoutAPickIsRefused() {
        QFETCH(bool, medicines);
        QFETCH(bool, pickedAndCleared);
        QFETCH(QString, message);
        const ListIds& ids = Ids(medicines);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        if (pickedAndCleared) {
            QVERIFY(f.doubleClickRow(ids.list, 0));
            f.click(ids.clear);
        }
        const QString before = Stored(f, ids);
        f.click(ids.remove);
        // Exactly one box, so the refusal comes without the "Are you sure" question before it.
        QCOMPARE(f.boxes.texts(), QStringList({message}));
        QCOMPARE(f.boxes.calls().front().caption, QStringLiteral("tresvane"));
        QCOMPARE(f.boxes.calls().front().owner, f.window.get());
        QCOMPARE(f.boxes.calls().front().buttons, MessageButtons::Ok);
        QCOMPARE(Stored(f, ids), before);
    }

    // The medicine question shows the picked id, 2, while the location question shows the name.
    // The column "left" is the whole table expected afterwards, one row shorter for OK and
    // unchanged for Cancel.
    void deleteAsksFirst_data() {
        QTest::addColumn<bool>("medicines");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("left");
        // The cast matters because the column is declared as int, and the type of a value streamed
        // into a row must match its column.
        QTest::newRow("medicine, OK")
            << true << int(kIdOk) << "Are you sure you wish to delete 2?" << Joined({"1|Lantus", "3|Apidra"});
        QTest::newRow("medicine, Cancel") << true << int(kIdCancel) << "Are you sure you wish to delete 2?"
                                          << Joined({"1|Lantus", "2|Humalog", "3|Apidra"});
        QTest::newRow("location, OK") << false << int(kIdOk) << "Are you sure you wish to delete Thigh left?"
                                      << Joined({"1|Abdomen left", "3|Arm right"});
        QTest::newRow("location, Cancel")
            << false << int(kIdCancel) << "Are you sure you wish to delete Thigh left?"
            << Joined({"1|Abdomen left", "2|Thigh left", "3|Arm right"});
    }

    void deleteAsksFirst() {
        QFETCH(bool, medicines);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QString, left);
        const ListIds& ids = Ids(medicines);
        const QString name = medicines ? "Humalog" : "Thigh left";
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        QVERIFY(f.doubleClick(ids.list, name));
        // Has to be set before the click, since the question is asked and answered while the click
        // is still being handled.
        f.boxes.answerNext(answer);
        bool listedAtDeleted = false;
        // Called for the question and again for "Deleted!". The text check keeps the first call
        // from setting the flag, as the name is of course still listed when the question is asked.
        f.boxes.onBox = [&](const MessageBoxCall& box) {
            if (box.text == "Deleted!") {
                // "Deleted!" comes before the lists are refilled.
                listedAtDeleted = f.items(ids.list).contains(name);
            }
        };
        f.click(ids.remove);

        const MessageBoxCall& asked = f.boxes.calls().front();
        QCOMPARE(asked.text, question);
        QCOMPARE(asked.caption, QStringLiteral("Delete Entry?"));
        QCOMPARE(asked.buttons, MessageButtons::OkCancel);
        QCOMPARE(asked.owner, &w);
        QCOMPARE(Stored(f, ids), left);
        if (answer == kIdOk) {
            QCOMPARE(f.boxes.texts(), QStringList({question, "Deleted!"}));
            // True only if the second box was shown while the deleted name was still an item; the
            // next line then checks that the refill took it away.
            QVERIFY(listedAtDeleted);
            QVERIFY(!f.items(ids.list).contains(name));
            QCOMPARE(PickedId(w, medicines), -1);
            QCOMPARE(f.text(ids.add), QStringLiteral("Add"));
            QCOMPARE(f.text(ids.field), QString());
        } else {
            // After Cancel there is just the question, and the pick, caption and text stay as they
            // were, so the user can go on editing the row.
            QCOMPARE(f.boxes.calls().size(), std::size_t(1));
            QCOMPARE(PickedId(w, medicines), 2);
            QCOMPARE(f.text(ids.add), QStringLiteral("Update"));
            QCOMPARE(f.text(ids.field), name);
        }
    }

    // The delete question must name the location that goes, however the
    // location field has been read since it was picked.
    void locationQuestionNamesThePickedLocation_data() {
        QTest::addColumn<QString>("between");
        QTest::newRow("nothing") << "";
        QTest::newRow("a switch clicked") << "switch";
        QTest::newRow("medicine list cleared") << "clear";
        QTest::newRow("medicine picked") << "pick";
    }

    // Picks "Thigh left", types the name of a different stored row over it, does something else in
    // the window and then deletes. Question and deletion must both follow the pick (id 2), not the
    // text in the field.
    void locationQuestionNamesThePickedLocation() {
        QFETCH(QString, between);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        QVERIFY(f.doubleClick(ConfigIds::kLocationList, "Thigh left"));
        // Another stored location's name typed over the picked one.
        f.type(ConfigIds::kLocationName, "Abdomen left");
        if (between == "switch") {
            f.click(ConfigIds::kSuggestFurthestLocation);
        } else if (between == "clear") {
            f.click(ConfigIds::kMedicineClear);
        } else if (between == "pick") {
            QVERIFY(f.doubleClick(ConfigIds::kMedicineList, "Apidra"));
        }
        // Drops whatever the steps in between have shown, so the comparison below covers the boxes
        // of the delete alone.
        f.boxes.clear();
        f.boxes.answerNext(kIdOk);
        f.click(ConfigIds::kLocationDelete);
        QCOMPARE(f.boxes.texts(), QStringList({"Are you sure you wish to delete Thigh left?", "Deleted!"}));
        // "Abdomen left", the name typed in the field, must survive; the row picked at the start
        // is the one that goes.
        QCOMPARE(f.stored("medlocation"), QStringList({"1|Abdomen left", "3|Arm right"}));
        QCOMPARE(w.PickedLocationId(), -1);
        // The remembered name is dropped together with the id, so it cannot turn up in a later
        // question.
        QVERIFY(w.PickedLocationName().empty());
    }

    // The statement message under the sentence that names the file.
    void rejectedStatementsShowTheStatement_data() {
        QTest::addColumn<bool>("medicines");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        // The typed name "It's new" appears as 'It''s new' because a quote inside an SQL string is
        // written twice. The medicine insert also fills the column kind with 'other', while the
        // location insert has a name alone.
        QTest::newRow("medicine add")
            << true << "add"
            << kListLead + "Error while Query Execution...\nINSERT INTO medtype (name, kind) VALUES "
                           "('It''s new', 'other')";
        QTest::newRow("medicine update")
            << true << "update"
            << kListLead + "Error while Query Execution...\nUPDATE medtype SET name='It''s new' "
                           "WHERE id=2";
        QTest::newRow("medicine delete")
            << true << "delete"
            << kListLead + "Error while Query Execution...\nDELETE FROM medtype where id=2";
        QTest::newRow("location add")
            << false << "add"
            << kListLead + "Error while Query Execution...\nINSERT INTO medlocation (name) VALUES "
                           "('It''s new')";
        QTest::newRow("location update")
            << false << "update"
            << kListLead +
                   "Error while Query Execution...\nUPDATE medlocation SET name='It''s new' WHERE id=2";
        QTest::newRow("location delete")
            << false << "delete"
            << kListLead + "Error while Query Execution...\nDELETE FROM medlocation where id=2";
    }

    // Makes the database refuse writes to one table and checks two things: the box shows the
    // failed statement, and the window stays as it was in both lists so that the user can try
    // again.
    void rejectedStatementsShowTheStatement() {
        QFETCH(bool, medicines);
        QFETCH(QString, action);
        QFETCH(QString, message);
        const ListIds& ids = Ids(medicines);
        const ListIds& other = Ids(!medicines);
        const std::string table = ids.table;
        // The order of the script matters: the rows are inserted first and the triggers created
        // after them, or the seeding itself would be refused. RAISE(ABORT) makes the insert,
        // update or delete fail while reading still works, so the window opens and fills its lists
        // normally.
        ConfigFixture f(kLists + "CREATE TRIGGER refuse_insert BEFORE INSERT ON " + table +
                        " BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                        "CREATE TRIGGER refuse_update BEFORE UPDATE ON " +
                        table +
                        " BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                        "CREATE TRIGGER refuse_delete BEFORE DELETE ON " +
                        table + " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        // A pick and some text in the list that is not being changed, to show that a failure does
        // not reset them.
        QVERIFY(f.doubleClickRow(other.list, 0));
        const int otherId = PickedId(w, !medicines);
        f.type(other.field, "other text");
        // For "add" no row may be picked, or the same button would send an UPDATE.
        if (action != "add") {
            QVERIFY(f.doubleClick(ids.list, medicines ? "Humalog" : "Thigh left"));
        }
        // For "delete" the field keeps the picked name, since the delete does not depend on typed
        // text.
        if (action != "delete") {
            f.type(ids.field, "It's new");
        }
        // Taken after the preparation and right before the click, so any difference found later
        // was caused by the refused change.
        const QString before = Stored(f, ids);
        const QString field = f.text(ids.field);
        const QString caption = f.text(ids.add);
        const QStringList listed = f.items(ids.list);
        if (action == "delete") {
            f.boxes.answerNext(kIdOk);
        }
        f.click(action == "delete" ? ids.remove : ids.add);

        // The last box, because a delete shows its question first.
        QCOMPARE(f.boxes.calls().back().text, message);
        QCOMPARE(f.boxes.calls().back().owner, &w);
        // A delete shows the question and then the error, two boxes; add and update show the error
        // alone.
        QCOMPARE(f.boxes.calls().size(), std::size_t(action == "delete" ? 2 : 1));
        // Nothing else changes.
        QCOMPARE(Stored(f, ids), before);
        QCOMPARE(f.text(ids.field), field);
        QCOMPARE(f.text(ids.add), caption);
        QCOMPARE(f.items(ids.list), listed);
        // The failed update or delete keeps row 2 picked; for "add" nothing was picked to begin
        // with.
        QCOMPARE(PickedId(w, medicines), action == "add" ? -1 : 2);
        QCOMPARE(PickedId(w, !medicines), otherId);
        QCOMPARE(f.text(other.field), QStringLiteral("other text"));
    }

    void operationsWithoutTheDatabaseEndSilently_data() { BothLists(); }

    // Opens the window normally, then marks the database library as not loaded and tries an add
    // and a pick. Neither may show a box, change the table or alter the list.
    void operationsWithoutTheDatabaseEndSilently() {
        QFETCH(bool, medicines);
        const ListIds& ids = Ids(medicines);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        const QString before = Stored(f, ids);
        const QStringList listed = f.items(ids.list);
        // Switched off after opening, so the lists are already filled and there are items to
        // click.
        w.Connection().libraryLoaded = false;
        f.type(ids.field, "Lost");
        f.click(ids.add);
        // The name stays in the field because it was not stored.
        QCOMPARE(f.text(ids.field), QStringLiteral("Lost"));
        // The lookup cannot run: nothing is picked.
        QVERIFY(f.doubleClickRow(ids.list, 0));
        QCOMPARE(PickedId(w, medicines), -1);
        QCOMPARE(f.text(ids.add), QStringLiteral("Add"));
        // The clicked name is shown even though no id was found for it, and the caption stays
        // "Add".
        QCOMPARE(f.text(ids.field), listed.at(0));
        // Switched on again before the table is compared with its earlier content.
        w.Connection().libraryLoaded = true;
        QVERIFY(f.boxes.calls().empty());
        QCOMPARE(Stored(f, ids), before);
        QCOMPARE(f.items(ids.list), listed);
    }

    // A lookup that finds no row picks nothing: Update and Delete would act on no row.
    void lookupThatFindsNoRowPicksNothing_data() {
        QTest::addColumn<QString>("behindTheWindow");
        QTest::addColumn<QString>("addMessage");
        // The lookup itself fails here because the table is gone. The later add fails as well, and
        // its message shows that an INSERT was tried and not an UPDATE.
        QTest::newRow("table dropped") << "DROP TABLE medtype;"
                                       << kListLead + "Error while Query Execution...\nINSERT INTO medtype "
                                                      "(name, kind) VALUES ('Lantus', 'other')";
        // The lookup runs but matches nothing: the list still shows "Lantus" while row 1 is now
        // "Toujeo". The name "Lantus" is therefore free and the add goes through.
        QTest::newRow("row renamed") << "UPDATE medtype SET name='Toujeo' WHERE id=1;"
                                     << "Done!";
    }

    void lookupThatFindsNoRowPicksNothing() {
        QFETCH(QString, behindTheWindow);
        QFETCH(QString, addMessage);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        // A valid pick comes first, so the test can tell whether the failed lookup clears the old
        // id or leaves 2 in place.
        QVERIFY(f.doubleClick(ConfigIds::kMedicineList, "Humalog"));
        QCOMPARE(w.PickedMedicineId(), 2);
        // Done through the fixture's own database access, so the window does not notice and keeps
        // showing the old items.
        f.db.exec(behindTheWindow.toStdString());
        QVERIFY(f.doubleClick(ConfigIds::kMedicineList, "Lantus"));
        // Neither the earlier 2 nor a default 0: with either, the add button would become an
        // update of a row the user did not mean.
        QCOMPARE(w.PickedMedicineId(), -1);
        QCOMPARE(f.text(ConfigIds::kMedicineAdd), QStringLiteral("Add"));
        QCOMPARE(f.text(ConfigIds::kMedicineName), QStringLiteral("Lantus"));
        QVERIFY(f.boxes.calls().empty());
        f.click(ConfigIds::kMedicineDelete);
        QCOMPARE(f.boxes.texts(), QStringList({"Error: No saved entry found to delete."}));
        f.boxes.clear();
        // Add inserts, never renames row 0 or the row picked before.
        f.click(ConfigIds::kMedicineAdd);
        QCOMPARE(f.boxes.texts(), QStringList({addMessage}));
        // After the table has been dropped there is nothing to read back, so the rows are compared
        // only when the add succeeded.
        if (addMessage == "Done!") {
            // Rows 1 to 3 keep their names and "Lantus" arrives as 4, so neither the renamed row
            // nor the earlier pick, id 2, was touched.
            QCOMPARE(f.stored("medtype"), QStringList({"1|Toujeo", "2|Humalog", "3|Apidra", "4|Lantus"}));
        }
    }

    // Update or Delete of a row gone since it was picked changes nothing and says so.
    void changeOfAVanishedRowSaysNothingChanged_data() {
        QTest::addColumn<bool>("medicines");
        QTest::addColumn<bool>("remove");
        for (const bool medicines : {true, false}) {
            QTest::addRow("%s, update", medicines ? "medicine" : "location") << medicines << false;
            QTest::addRow("%s, delete", medicines ? "medicine" : "location") << medicines << true;
        }
    }

    // The picked row is removed behind the window. An UPDATE or DELETE with WHERE id=2 then
    // succeeds in SQL terms but affects no row, so the window has to notice that and must not
    // report "Done!" or "Deleted!".
    void changeOfAVanishedRowSaysNothingChanged() {
        QFETCH(bool, medicines);
        QFETCH(bool, remove);
        const ListIds& ids = Ids(medicines);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        QVERIFY(f.doubleClick(ids.list, medicines ? "Humalog" : "Thigh left"));
        QCOMPARE(PickedId(w, medicines), 2);
        f.db.exec(std::string("DELETE FROM ") + ids.table + " WHERE id=2;");
        const QString before = Stored(f, ids);
        QStringList listedAtBox;
        // With a delete this runs twice, for the question and for the notice. The later call
        // overwrites the first, so what remains is the list as it was when the last box was shown.
        f.boxes.onBox = [&](const MessageBoxCall&) { listedAtBox = f.items(ids.list); };
        if (remove) {
            // The question is still asked, as the window does not yet know that the row is gone.
            f.boxes.answerNext(kIdOk);
            f.click(ids.remove);
        } else {
            f.type(ids.field, "Renamed");
            f.click(ids.add);
        }
        const QString nothing = "Nothing was changed: the name picked is no longer in the list.";
        QCOMPARE(f.boxes.texts().last(), nothing);
        QVERIFY(!f.boxes.texts().contains("Done!"));
        QVERIFY(!f.boxes.texts().contains("Deleted!"));
        QCOMPARE(f.boxes.calls().back().owner, &w);
        QCOMPARE(Stored(f, ids), before);
        // The lists show what the file holds when the box says so.
        QCOMPARE(listedAtBox.size(), 2);
        // The pick ends here, unlike after a refused statement, because there is no row left to
        // try again with.
        QCOMPARE(PickedId(w, medicines), -1);
        QCOMPARE(f.text(ids.add), QStringLiteral("Add"));
    }

    // An empty name shows as a blank item; of two rows of one name entries can
    // only ever reach the first. Both are refused, for Add and for Update.
    void unusableNamesAreRefused_data() {
        QTest::addColumn<bool>("medicines");
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString empty = "Please type a name: an empty name would show as a blank line.";
        for (const bool medicines : {true, false}) {
            const char* list = medicines ? "medicine" : "location";
            // Both names have id 3 while the update cases pick id 2, so the clash is with a
            // different row and not with the row's own name.
            const QString taken = medicines ? "Apidra" : "Arm right";
            const QString used = QStringLiteral("\"%1\" is already in the list. Please choose another name: "
                                                "entries could never pick a second one.")
                                     .arg(taken);
            for (const bool update : {false, true}) {
                const char* action = update ? "update" : "add";
                QTest::addRow("%s %s, empty", list, action) << medicines << update << "" << empty;
                // Three blanks count as empty, although blanks around a real name are kept when it
                // is stored.
                QTest::addRow("%s %s, blanks", list, action) << medicines << update << "   " << empty;
                QTest::addRow("%s %s, another row's name", list, action)
                    << medicines << update << taken << used;
            }
        }
    }

    // Tries a name that cannot be used, as a new row or as a rename of row 2, and expects one
    // message, an unchanged table and list, and a window that is ready for the name to be
    // corrected.
    void unusableNamesAreRefused() {
        QFETCH(bool, medicines);
        QFETCH(bool, update);
        QFETCH(QString, name);
        QFETCH(QString, message);
        const ListIds& ids = Ids(medicines);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        if (update) {
            QVERIFY(f.doubleClick(ids.list, medicines ? "Humalog" : "Thigh left"));
        }
        const QString before = Stored(f, ids);
        const QStringList listed = f.items(ids.list);
        f.type(ids.field, name);
        if (name.isEmpty()) {
            // Typing nothing over the selected name leaves it; the user erases it.
            QTest::keyClick(f.window->Control(ids.field), Qt::Key_Backspace);
        }
        f.click(ids.add);
        // One box and no "Done!": the name is turned down before anything is written.
        QCOMPARE(f.boxes.texts(), QStringList({message}));
        QCOMPARE(f.boxes.calls().front().owner, &w);
        QCOMPARE(Stored(f, ids), before);
        QCOMPARE(f.items(ids.list), listed);
        // The pick and the typed name stay, to be corrected.
        QCOMPARE(PickedId(w, medicines), update ? 2 : -1);
        QCOMPARE(f.text(ids.field), name);
        QCOMPARE(f.text(ids.add), update ? QStringLiteral("Update") : QStringLiteral("Add"));
    }

    // Marks the limits of the rule about names already taken. The comparison is exact, so
    // "HUMALOG" and " Arm right " are new names next to "Humalog" and "Arm right". A row may also
    // be saved under its own unchanged name, since the check has to leave out the row being
    // edited.
    void namesOtherThanAnotherRowsAreStored_data() {
        QTest::addColumn<bool>("medicines");
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("row");
        QTest::newRow("add, another letter case") << true << false << "HUMALOG"
                                                  << "4|HUMALOG";
        QTest::newRow("update, another letter case") << true << true << "humalog"
                                                     << "2|humalog";
        QTest::newRow("update, its own name") << false << true << "Thigh left"
                                              << "2|Thigh left";
        QTest::newRow("add, name with spaces around") << false << false << " Arm right "
                                                      << "4| Arm right ";
    }

    void namesOtherThanAnotherRowsAreStored() {
        QFETCH(bool, medicines);
        QFETCH(bool, update);
        QFETCH(QString, name);
        QFETCH(QString, row);
        const ListIds& ids = Ids(medicines);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        if (update) {
            QVERIFY(f.doubleClick(ids.list, medicines ? "Humalog" : "Thigh left"));
            // The expected rows begin with "2|", so the pick must be row 2 before the change means
            // anything.
            QCOMPARE(PickedId(*f.window, medicines), 2);
        }
        f.type(ids.field, name);
        f.click(ids.add);
        QCOMPARE(f.boxes.texts(), QStringList({"Done!"}));
        QVERIFY(f.stored(ids.table).contains(row));
    }

    // Every view joins entries on both lists: deleting a row in use would
    // hide its entries, so it is refused before anything is asked.
    void deleteOfARowInUseIsRefused_data() {
        QTest::addColumn<bool>("medicines");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("message");
        // Added to the location messages alone: a medicine message ends with "Rename it instead."
        // and has no hint about a leading "-".
        const QString site =
            " Rename it instead; a name beginning with \"-\" takes it off the entry form and "
            "keeps its entries.";
        // One entry and three entries are both tested because the sentence changes with the
        // number: "1 entry uses" but "3 entries use".
        QTest::newRow("medicine, one entry")
            << true << 1
            << "1 entry uses this medicine, so it cannot be deleted without hiding them. Rename it instead.";
        QTest::newRow("medicine, three entries")
            << true << 3
            << "3 entries use this medicine, so it cannot be deleted without hiding them. Rename it instead.";
        QTest::newRow("location, one entry")
            << false << 1 << "1 entry uses this site, so it cannot be deleted without hiding them." + site;
        QTest::newRow("location, three entries")
            << false << 3 << "3 entries use this site, so it cannot be deleted without hiding them." + site;
        // With no entries on row 2 the first box is the normal question. The entry on row 1 that
        // the test puts in must not count against it.
        QTest::newRow("medicine, unused") << true << 0 << "Are you sure you wish to delete 2?";
        QTest::newRow("location, unused") << false << 0 << "Are you sure you wish to delete Thigh left?";
    }

    void deleteOfARowInUseIsRefused() {
        QFETCH(bool, medicines);
        QFETCH(int, entries);
        QFETCH(QString, message);
        const ListIds& ids = Ids(medicines);
        // Row 2 of the list is used by entries; row 1 of both lists always is.
        std::string setup =
            kLists + "INSERT INTO entry (ts, medid, locid) VALUES ('2026-01-01 07:00:00', 1, 1);";
        // Adds entries dated 2026-01-02 onwards, so three of them fall on the 2nd, 3rd and 4th.
        // The day is one digit put after a "0", which gives valid dates for up to eight entries.
        for (int i = 0; i < entries; ++i) {
            // The two values are medid and locid. For medicines "2, 1" uses medicine 2 with
            // location 1, for locations "1, 2" does the reverse, so row 2 is in use in the tested
            // list alone.
            setup += std::string("INSERT INTO entry (ts, medid, locid) VALUES ('2026-01-0") +
                     std::to_string(i + 2) + " 07:30:00', " + (medicines ? "2, 1" : "1, 2") + ");";
        }
        ConfigFixture f(setup);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        QVERIFY(f.doubleClick(ids.list, medicines ? "Humalog" : "Thigh left"));
        const QString before = Stored(f, ids);
        // Set for every row of the data, but just the unused rows get as far as a question that OK
        // can answer.
        f.boxes.answerNext(kIdOk);
        f.click(ids.remove);
        QCOMPARE(f.boxes.texts().front(), message);
        QCOMPARE(f.boxes.calls().front().owner, &w);
        if (entries > 0) {
            // A single box with an OK button: the user is told and not asked, and the pick stays
            // so that the row can be renamed as the message suggests.
            QCOMPARE(f.boxes.calls().size(), std::size_t(1));
            QCOMPARE(f.boxes.calls().front().buttons, MessageButtons::Ok);
            QCOMPARE(Stored(f, ids), before);
            QCOMPARE(PickedId(w, medicines), 2);
            QCOMPARE(f.text(ids.add), QStringLiteral("Update"));
        } else {
            QCOMPARE(f.boxes.texts().back(), QStringLiteral("Deleted!"));
            QVERIFY(!f.stored(ids.table).contains(medicines ? "2|Humalog" : "2|Thigh left"));
        }
        // The entries made in the loop plus the one on row 1. Neither a refused nor a completed
        // delete may remove an entry.
        QCOMPARE(f.db.rows("SELECT count(*) FROM entry").front().front(), std::to_string(entries + 1));
    }

    // The keyboard reaches a name as the mouse does: Enter or F2 on the selected
    // name picks it, Delete asks to delete it; the window stays open.
    void keysOnASelectedName_data() {
        QTest::addColumn<bool>("medicines");
        QTest::addColumn<int>("key");
        // The boxes expected for the key. An empty list stands for a key that only picks, and the
        // test uses it to decide which checks to make.
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("left");
        const QString keptMedicines = Joined({"1|Lantus", "2|Humalog", "3|Apidra"});
        const QString keptLocations = Joined({"1|Abdomen left", "2|Thigh left", "3|Arm right"});
        for (const bool medicines : {true, false}) {
            const char* const list = medicines ? "medicine" : "location";
            const QString& kept = medicines ? keptMedicines : keptLocations;
            QTest::addRow("%s, Enter", list) << medicines << int(Qt::Key_Return) << QStringList() << kept;
            QTest::addRow("%s, keypad Enter", list)
                << medicines << int(Qt::Key_Enter) << QStringList() << kept;
            QTest::addRow("%s, F2", list) << medicines << int(Qt::Key_F2) << QStringList() << kept;
        }
        QTest::newRow("medicine, Delete")
            << true << int(Qt::Key_Delete) << QStringList{"Are you sure you wish to delete 2?", "Deleted!"}
            << Joined({"1|Lantus", "3|Apidra"});
        QTest::newRow("location, Delete")
            << false << int(Qt::Key_Delete)
            << QStringList{"Are you sure you wish to delete Thigh left?", "Deleted!"}
            << Joined({"1|Abdomen left", "3|Arm right"});
    }

    // Works on the list by keyboard alone: focus, select with the arrows, press the key. Needs an
    // active window, so it opens with OpenActive() and not with open().
    void keysOnASelectedName() {
        QFETCH(bool, medicines);
        QFETCH(int, key);
        QFETCH(QStringList, boxes);
        QFETCH(QString, left);
        const ListIds& ids = Ids(medicines);
        const QString name = medicines ? "Humalog" : "Thigh left";
        ConfigFixture f(kLists);
        QVERIFY(OpenActive(f));
        CVQConfigDlg& w = *f.window;
        QWidget* list = w.Control(ids.list);
        list->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), list);
        // The arrows select: the first name, then down to the one wanted.
        QTest::keyClick(list, Qt::Key_Home);
        // Presses Down as often as the name's position says: Humalog is at index 1, so once. If
        // the name is missing, indexOf gives -1, no key is sent and the check of the selected name
        // fails.
        for (qsizetype row = f.items(ids.list).indexOf(name); row > 0; --row) {
            QTest::keyClick(list, Qt::Key_Down);
        }
        QCOMPARE(f.selected(ids.list), name);
        if (!boxes.isEmpty()) {
            f.boxes.answerNext(kIdOk);
        }
        // Sent to the widget that has the focus, as a real key press would be. Enter on the keypad
        // is a key code of its own and comes with the keypad modifier, so the test sends both.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        // Enter in a dialog normally triggers the default button. On a selected name the list has
        // to take the key, or the window would close with OK.
        QVERIFY(w.IsRunning());
        QCOMPARE(f.boxes.texts(), boxes);
        QCOMPARE(Stored(f, ids), left);
        if (boxes.isEmpty()) {
            // Picked for editing, as a double-click picks it.
            QCOMPARE(f.text(ids.field), name);
            QCOMPARE(f.text(ids.add), QStringLiteral("Update"));
            QCOMPARE(PickedId(w, medicines), 2);
        } else {
            QVERIFY(!f.items(ids.list).contains(name));
            QCOMPARE(f.text(ids.field), QString());
            QCOMPARE(PickedId(w, medicines), -1);
        }
    }

    // Without a selected name the keys do what they did: Enter is OK's, Delete nothing.
    void keysWithoutASelectedName_data() { BothLists(); }

    // The same keys with the focus in the list but no name selected. Delete and F2 do nothing, and
    // Enter is left to the dialog, which closes with OK.
    void keysWithoutASelectedName() {
        QFETCH(bool, medicines);
        const ListIds& ids = Ids(medicines);
        ConfigFixture f(kLists);
        QVERIFY(OpenActive(f));
        CVQConfigDlg& w = *f.window;
        QWidget* list = w.Control(ids.list);
        list->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.selected(ids.list), QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        // Checked before Enter is sent, because that key is meant to end the window and would hide
        // an earlier, unwanted close.
        QVERIFY(w.IsRunning());
        QCOMPARE(f.text(ids.field), QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!w.IsRunning());
        QCOMPARE(w.Result(), int(kIdOk));
        QVERIFY(f.boxes.calls().empty());
        QCOMPARE(Stored(f, ids), medicines ? Joined({"1|Lantus", "2|Humalog", "3|Apidra"})
                                           : Joined({"1|Abdomen left", "2|Thigh left", "3|Arm right"}));
    }

    // Adds a medicine with the button and then presses Enter in the field. A button that had the
    // focus may act as the default one, in which case Enter would add a second name instead of
    // closing the window.
    void enterAfterAddClosesWithOk() {
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        // Exec() blocks until the window closes, so the steps are queued beforehand and run once
        // its event loop has started. The captured references stay valid because the test function
        // is still waiting in Exec() then.
        QTimer::singleShot(0, &w, [&] {
            f.type(ConfigIds::kMedicineName, "Toujeo");
            f.click(ConfigIds::kMedicineAdd);
            // The Add button held the focus last; Enter in a field is still OK's.
            f.type(ConfigIds::kMedicineName, "not stored");
            QTest::keyClick(w.Control(ConfigIds::kMedicineName), Qt::Key_Return);
        });
        // Returns only after the Enter key in the queued steps has closed the window.
        QCOMPARE(w.Exec(), int(kIdOk));
        QCOMPARE(f.boxes.texts(), QStringList({"Done!"}));
        // "Toujeo" is stored as row 4 and "not stored" is missing, so Enter closed the window
        // without adding the text in the field.
        QCOMPARE(f.stored("medtype"), QStringList({"1|Lantus", "2|Humalog", "3|Apidra", "4|Toujeo"}));
    }
};

// Returns the tests as a plain QObject, so the code that runs them does not need the class
// declaration. The caller owns the object.
std::unique_ptr<QObject> MakeListEditTests() {
    return std::make_unique<ListEditTests>();
}

#include "test_list_edits.moc"
