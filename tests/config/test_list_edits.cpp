// Editing the medicine and location lists: add, pick, update, clear, delete,
// the editing state of each list, and what the user is told.
#include "config_fixture.h"
#include "resources/config_ids.h"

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
    int list;
    int field;
    int add;
    int clear;
    int remove;
    const char* table;
};
constexpr ListIds kMedicines{ConfigIds::kMedicineList,  ConfigIds::kMedicineName,   ConfigIds::kMedicineAdd,
                             ConfigIds::kMedicineClear, ConfigIds::kMedicineDelete, "medtype"};
constexpr ListIds kLocations{ConfigIds::kLocationList,  ConfigIds::kLocationName,   ConfigIds::kLocationAdd,
                             ConfigIds::kLocationClear, ConfigIds::kLocationDelete, "medlocation"};

const ListIds& Ids(bool medicines) {
    return medicines ? kMedicines : kLocations;
}

const std::string kLists =
    "INSERT INTO medtype (id, name) VALUES (1, 'Lantus'), (2, 'Humalog'), (3, 'Apidra');"
    "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left'), (2, 'Thigh left'),"
    " (3, 'Arm right');";

int PickedId(const CVQConfigDlg& w, bool medicines) {
    return medicines ? w.medicineId : w.locationId;
}

// Both lists, one row each, for the cases that behave alike in both.
void BothLists() {
    QTest::addColumn<bool>("medicines");
    QTest::newRow("medicines") << true;
    QTest::newRow("locations") << false;
}

QString Joined(std::initializer_list<const char*> rows) {
    QStringList list;
    for (const char* row : rows) {
        list.append(QString::fromUtf8(row));
    }
    return list.join(QLatin1Char('\n'));
}

QString Stored(const ConfigFixture& f, const ListIds& ids) {
    return f.stored(ids.table).join(QLatin1Char('\n'));
}

} // namespace

class ListEditTests : public QObject {
    Q_OBJECT

  private slots:
    void addStoresTheNameAsTyped_data() {
        QTest::addColumn<bool>("medicines");
        QTest::addColumn<QString>("name");
        const QList<std::pair<const char*, QString>> names{
            {"plain", "Novorapid"},
            {"empty", ""},
            {"single quotes", "O'Brien's 'pen'"},
            {"spaces kept", "  Levemir  "},
            {"statement inside", "x'); DELETE FROM medtype; --"},
            {"accents and dash", QString::fromUtf8("Früh – Insulin")},
            {"percent and placeholder", "50% %1 %s"},
        };
        for (const bool medicines : {true, false}) {
            for (const auto& [tag, name] : names) {
                QTest::addRow("%s, %s", medicines ? "medicine" : "location", tag) << medicines << name;
            }
        }
    }

    void addStoresTheNameAsTyped() {
        QFETCH(bool, medicines);
        QFETCH(QString, name);
        const ListIds& ids = Ids(medicines);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        f.type(ids.field, name);
        QCOMPARE(f.text(ids.field), name);
        QStringList listedAtDone;
        QString fieldAtDone = "not shown";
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
        QCOMPARE(f.stored(ids.table).last(), QStringLiteral("4|") + name);
        QCOMPARE(f.stored(ids.table).size(), 4);
        QCOMPARE(f.text(ids.add), QStringLiteral("Add"));
        QCOMPARE(PickedId(w, medicines), -1);

        // Picking it finds its row again.
        QVERIFY(f.doubleClick(ids.list, name));
        QCOMPARE(PickedId(w, medicines), 4);
        QCOMPARE(f.text(ids.field), name);
        QCOMPARE(f.text(ids.add), QStringLiteral("Update"));
        QCOMPARE(f.boxes.calls().size(), std::size_t(1));
    }

    void twoRowsOfOneNameEditTheFirstRow_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("first item") << 0;
        QTest::newRow("second item") << 1;
    }

    void twoRowsOfOneNameEditTheFirstRow() {
        QFETCH(int, row);
        ConfigFixture f("INSERT INTO medtype (id, name) VALUES (5, 'Lantus'), (9, 'Lantus'), (7, 'Apidra');");
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.items(ConfigIds::kMedicineList), QStringList({"Apidra", "Lantus", "Lantus"}));
        QVERIFY(f.doubleClickRow(ConfigIds::kMedicineList, 1 + row));
        QCOMPARE(f.window->medicineId, 5);
        f.type(ConfigIds::kMedicineName, "Lantus U300");
        f.click(ConfigIds::kMedicineAdd);
        QCOMPARE(f.stored("medtype"), QStringList({"5|Lantus U300", "7|Apidra", "9|Lantus"}));
    }

    void pickThenClearThenAddInserts_data() { BothLists(); }

    void pickThenClearThenAddInserts() {
        QFETCH(bool, medicines);
        const ListIds& ids = Ids(medicines);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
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
        f.type(other.field, "half typed");

        QVERIFY(f.doubleClick(ids.list, medicines ? "Humalog" : "Thigh left"));
        QCOMPARE(PickedId(w, medicines), 2);
        QCOMPARE(f.text(ids.field), medicines ? "Humalog" : "Thigh left");
        QCOMPARE(f.text(other.field), QStringLiteral("half typed"));
        f.type(ids.field, "Renamed 'it'");
        QStringList listedAtDone;
        f.boxes.onBox = [&](const MessageBoxCall&) {
            listedAtDone = f.items(ConfigIds::kMedicineList) + f.items(ConfigIds::kLocationList);
            QCOMPARE(f.text(ConfigIds::kMedicineName), QString());
            QCOMPARE(f.text(ConfigIds::kLocationName), QString());
        };
        f.click(ids.add);

        QCOMPARE(f.boxes.texts(), QStringList({"Done!"}));
        QVERIFY(listedAtDone.contains("Renamed 'it'"));
        QVERIFY(!listedAtDone.contains(medicines ? "Humalog" : "Thigh left"));
        QCOMPARE(f.stored(ids.table).size(), 3);
        QVERIFY(f.stored(ids.table).contains("2|Renamed 'it'"));
        // A successful change ends both picks and empties both fields.
        QCOMPARE(w.medicineId, -1);
        QCOMPARE(w.locationId, -1);
        QCOMPARE(f.text(ConfigIds::kMedicineAdd), QStringLiteral("Add"));
        QCOMPARE(f.text(ConfigIds::kLocationAdd), QStringLiteral("Add"));
        QCOMPARE(f.text(ConfigIds::kMedicineName), QString());
        QCOMPARE(f.text(ConfigIds::kLocationName), QString());
    }

    void clearForgetsOnlyItsOwnPick_data() { BothLists(); }

    void clearForgetsOnlyItsOwnPick() {
        QFETCH(bool, medicines);
        const ListIds& ids = Ids(medicines);
        const ListIds& other = Ids(!medicines);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        QVERIFY(f.doubleClickRow(other.list, 2));
        const int otherId = PickedId(*f.window, !medicines);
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
        w.ControlAs<QListWidget>(ids.list)->clearSelection();
        medicines ? w.OnMedicineListDoubleClick() : w.OnLocationListDoubleClick();
        QCOMPARE(PickedId(w, medicines), -1);
        QCOMPARE(f.text(ids.add), QStringLiteral("Add"));
        QCOMPARE(f.text(ids.field), QStringLiteral("typed"));
    }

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
        QCOMPARE(f.boxes.texts(), QStringList({message}));
        QCOMPARE(f.boxes.calls().front().caption, QStringLiteral("tresvane"));
        QCOMPARE(f.boxes.calls().front().owner, f.window.get());
        QCOMPARE(f.boxes.calls().front().buttons, MessageButtons::Ok);
        QCOMPARE(Stored(f, ids), before);
    }

    void deleteAsksFirst_data() {
        QTest::addColumn<bool>("medicines");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("left");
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
        f.boxes.answerNext(answer);
        bool listedAtDeleted = false;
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
            QVERIFY(listedAtDeleted);
            QVERIFY(!f.items(ids.list).contains(name));
            QCOMPARE(PickedId(w, medicines), -1);
            QCOMPARE(f.text(ids.add), QStringLiteral("Add"));
            QCOMPARE(f.text(ids.field), QString());
        } else {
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
        f.boxes.clear();
        f.boxes.answerNext(kIdOk);
        f.click(ConfigIds::kLocationDelete);
        QCOMPARE(f.boxes.texts(), QStringList({"Are you sure you wish to delete Thigh left?", "Deleted!"}));
        QCOMPARE(f.stored("medlocation"), QStringList({"1|Abdomen left", "3|Arm right"}));
        QCOMPARE(w.locationId, -1);
        QVERIFY(w.pickedLocationName.empty());
    }

    // The statement message under the sentence that names the file.
    void rejectedStatementsShowTheStatement_data() {
        QTest::addColumn<bool>("medicines");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("medicine add")
            << true << "add"
            << kListLead + "Error while Query Execution...\nINSERT INTO medtype (name) VALUES "
                           "('It''s new')";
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

    void rejectedStatementsShowTheStatement() {
        QFETCH(bool, medicines);
        QFETCH(QString, action);
        QFETCH(QString, message);
        const ListIds& ids = Ids(medicines);
        const ListIds& other = Ids(!medicines);
        const std::string table = ids.table;
        ConfigFixture f(kLists + "CREATE TRIGGER refuse_insert BEFORE INSERT ON " + table +
                        " BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                        "CREATE TRIGGER refuse_update BEFORE UPDATE ON " +
                        table +
                        " BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                        "CREATE TRIGGER refuse_delete BEFORE DELETE ON " +
                        table + " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        QVERIFY(f.doubleClickRow(other.list, 0));
        const int otherId = PickedId(w, !medicines);
        f.type(other.field, "other text");
        if (action != "add") {
            QVERIFY(f.doubleClick(ids.list, medicines ? "Humalog" : "Thigh left"));
        }
        if (action != "delete") {
            f.type(ids.field, "It's new");
        }
        const QString before = Stored(f, ids);
        const QString field = f.text(ids.field);
        const QString caption = f.text(ids.add);
        const QStringList listed = f.items(ids.list);
        if (action == "delete") {
            f.boxes.answerNext(kIdOk);
        }
        f.click(action == "delete" ? ids.remove : ids.add);

        QCOMPARE(f.boxes.calls().back().text, message);
        QCOMPARE(f.boxes.calls().back().owner, &w);
        QCOMPARE(f.boxes.calls().size(), std::size_t(action == "delete" ? 2 : 1));
        // Nothing else changes.
        QCOMPARE(Stored(f, ids), before);
        QCOMPARE(f.text(ids.field), field);
        QCOMPARE(f.text(ids.add), caption);
        QCOMPARE(f.items(ids.list), listed);
        QCOMPARE(PickedId(w, medicines), action == "add" ? -1 : 2);
        QCOMPARE(PickedId(w, !medicines), otherId);
        QCOMPARE(f.text(other.field), QStringLiteral("other text"));
    }

    void operationsWithoutTheDatabaseEndSilently_data() { BothLists(); }

    void operationsWithoutTheDatabaseEndSilently() {
        QFETCH(bool, medicines);
        const ListIds& ids = Ids(medicines);
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        const QString before = Stored(f, ids);
        const QStringList listed = f.items(ids.list);
        w.connection.libraryLoaded = false;
        f.type(ids.field, "Lost");
        f.click(ids.add);
        QCOMPARE(f.text(ids.field), QStringLiteral("Lost"));
        // The lookup cannot run: no id, though the button says Update.
        QVERIFY(f.doubleClickRow(ids.list, 0));
        QCOMPARE(PickedId(w, medicines), -1);
        QCOMPARE(f.text(ids.add), QStringLiteral("Update"));
        QCOMPARE(f.text(ids.field), listed.at(0));
        w.connection.libraryLoaded = true;
        QVERIFY(f.boxes.calls().empty());
        QCOMPARE(Stored(f, ids), before);
        QCOMPARE(f.items(ids.list), listed);
    }

    void lookupInAMissingTableGivesIdZero() {
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        f.db.exec("DROP TABLE medtype;");
        QVERIFY(f.doubleClick(ConfigIds::kMedicineList, "Lantus"));
        QCOMPARE(w.medicineId, 0);
        QCOMPARE(f.text(ConfigIds::kMedicineAdd), QStringLiteral("Update"));
        QVERIFY(f.boxes.calls().empty());
        f.click(ConfigIds::kMedicineAdd);
        QCOMPARE(
            f.boxes.texts(),
            QStringList(
                {kListLead + "Error while Query Execution...\nUPDATE medtype SET name='Lantus' WHERE id=0"}));
    }

    void enterAfterAddClosesWithOk() {
        ConfigFixture f(kLists);
        QCOMPARE(f.open(), 0);
        CVQConfigDlg& w = *f.window;
        QTimer::singleShot(0, &w, [&] {
            f.type(ConfigIds::kMedicineName, "Toujeo");
            f.click(ConfigIds::kMedicineAdd);
            // The Add button held the focus last; Enter in a field is still OK's.
            f.type(ConfigIds::kMedicineName, "not stored");
            QTest::keyClick(w.Control(ConfigIds::kMedicineName), Qt::Key_Return);
        });
        QCOMPARE(w.Exec(), int(kIdOk));
        QCOMPARE(f.boxes.texts(), QStringList({"Done!"}));
        QCOMPARE(f.stored("medtype"), QStringList({"1|Lantus", "2|Humalog", "3|Apidra", "4|Toujeo"}));
    }
};

std::unique_ptr<QObject> MakeListEditTests() {
    return std::make_unique<ListEditTests>();
}

#include "test_list_edits.moc"
