// Another program holds the diary in an open write transaction while the user
// works. An action waits for the lock a while: a lock let go meanwhile lets it
// through; one held longer makes it fail, and then what each action shows,
// that the form keeps what was typed, that the file holds nothing of the
// failed action, and that the same action succeeds once the other program
// lets go.
#include "dialog_driver.h"
#include "faults_fixture.h"
#include "lock_holder.h"
#include "resources/config_ids.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "resources/config_ids.h"
#include "resources/main_ids.h"
#include "shell/app.h"

#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>

// Lets the lock kind be a column of the data tables below and be read back with QFETCH. It has to
// stand at global scope, outside the unnamed namespace, and before the first addColumn that names
// the type.
Q_DECLARE_METATYPE(LockHolder::Kind)

namespace {

const QString kNotFilled = QStringLiteral("Error - Are all Fields Filled?");
const QString kSaved = QStringLiteral("Entry Saved!");
// Box texts are compared whole, line break included. This one ends in a line break because the
// refused statement follows it directly in the same box.
const QString kFailed = QStringLiteral("Error while Query Execution...\n");
// The namespace-scope strings are built in the order they stand, so this one and kFailed have to
// stay above the longer messages put together from them.
const QString kNotWritten = QStringLiteral(
    "Error - The diary could not be written (it may be locked by another program, read-only or damaged).");
const QString kSaveNotWritten = kNotWritten + " Nothing was saved; your entry is still in the form.";
// A list change refused: the statement message under the same first sentence.
const QString kListNotWritten = kNotWritten + "\n" + kFailed;
const QString kSuggestion =
    QStringLiteral("Your furthest/best choices are...\n\n\tAbdomen left\n\tThigh left\n");

// The column order is the field order of the expected strings: in "7|2024-05-01
// 08:00:00|1|1|5|300|45|7|a" medid and locid are 1, plvl is 5, plvlprv 300, rtime 45, rlvl 7 and
// notes "a". Sorting by id keeps the comparison independent of the order in which rows were
// written.
const char* const kEntries =
    "SELECT id, ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes FROM entry ORDER BY id";

// Rows that pin a known misleading behaviour say so in their tag.
const char* const kLockPastTheWait = " (lock held past the wait: named as such)";
const char* const kSilentRecall = " (misleading: failed recall says nothing)";
const char* const kUnreadableAsEmpty = " (misleading: unreadable diary shown as empty)";

// The tag of the exclusive row ends in exclusiveSuffix when one is given.
void AddLockRows(const char* name, const std::function<void(const QByteArray&, LockHolder::Kind)>& add,
                 const char* suffix = "", const char* exclusiveSuffix = nullptr) {
    // Each call gives two rows, one per lock. Under a reserved lock SQLite still lets others read
    // but admits no second writer; an exclusive lock keeps readers out as well. Much of what the
    // tests expect differs between the two for that reason alone.
    for (LockHolder::Kind kind : {LockHolder::kReserved, LockHolder::kExclusive}) {
        const char* end =
            kind == LockHolder::kExclusive && exclusiveSuffix != nullptr ? exclusiveSuffix : suffix;
        // The callback does the newRow itself, because the columns differ from table to table. The
        // kind's name in the tag keeps the two rows of one action apart in the test output.
        add(QByteArray(name) + ", " + LockHolder::KindName(kind).toUtf8() + end, kind);
    }
}

// The form as the action needs it: a new entry typed ("save"), or entry 7
// recalled, and changed for "update".
void PrepareAction(CVQTrackDlg& w, const QString& action) {
    // Both pickers get the same fixed moment, so the stored timestamp is known beforehand instead
    // of coming from the clock. Nothing is recalled on this path, so the save makes a new entry.
    if (action == "save") {
        DatePickerOf(w)->SetMoment(TypedMoment());
        TimePickerOf(w)->SetMoment(TypedMoment());
        Fill(w, kTypedEntry);
        return;
    }
    // The recall has to happen before any lock is taken: it reads the diary, and under an
    // exclusive lock it would bring back nothing, as recallWhileLocked shows.
    Activate(w, ListedRowOf(w, "2024-05-01 08:00:00"));
    // A failed QCOMPARE returns from this helper only, not from the test that called it. Callers
    // therefore have to ask QTest::currentTestFailed() before they go on.
    QCOMPARE(w.RecalledEntryId(), 7);
    // Two fields change and the rest stay as recalled, so the stored row goes from "1|1|5|300" to
    // "1|2|9.5|300" in medid, locid, plvl and plvlprv, with its timestamp and notes kept.
    if (action == "update") {
        Pick(LocationComboOf(w), "Thigh left");
        Type(SmbgEditOf(w), "9.5");
    }
}

} // namespace

// Runs user actions against a diary that a LockHolder keeps locked. Most tests first bring the
// window into a known state, then take the lock, act, compare what is shown, release, and look at
// the file. The tests with releaseIn let the lock end during the action; the others hold it until
// the action has returned. Each slot is run once for every row of the _data slot of the same name.
class LockTests : public QObject {
    Q_OBJECT

  private slots:
    // Save a new entry, update or delete a recalled one.
    void mainWindowActionWhileLocked_data() {
        // Values are streamed into a row in the order of these columns, and QTest checks their
        // types when the row is built. That is why the rows spell out QStringList{...} even for a
        // single text.
        QTest::addColumn<QString>("action");
        QTest::addColumn<LockHolder::Kind>("lock");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("captions");
        // Whether the boxes have the main window as their parent. The delete boxes do; the box of
        // a refused save has none.
        QTest::addColumn<bool>("owned");
        // A reader still sees the diary under the other program's reserved lock.
        QTest::addColumn<bool>("listKept");
        QTest::addColumn<QStringList>("retryBoxes");
        QTest::addColumn<QStringList>("stored");

        const QString ask = QStringLiteral("Are you sure you wish to delete 7?");
        const QString entry7 = QStringLiteral("7|2024-05-01 08:00:00|1|1|5|300|45|7|a");
        const QString entry8 = QStringLiteral("8|2024-05-02 08:00:00|2|2|6|250|30|6|b");
        // The engine's refusal, after the wait, is named as the file's, not the form's.
        // Under an exclusive lock the medicine and site cannot even be looked
        // up, so no statement is made and the form is blamed.
        AddLockRows(
            "save new entry",
            [&](const QByteArray& name, LockHolder::Kind kind) {
                // Both kinds expect the same box. The kind only decides listKept: the two rows
                // stay listed under the reserved lock, while the list is empty after the refused
                // save under the exclusive one. The retry then stores a third entry next to 7 and
                // 8.
                QTest::newRow(name) << "save" << kind << QStringList{kSaveNotWritten}
                                    << QStringList{"Tresvane"} << false << (kind == LockHolder::kReserved)
                                    << QStringList{kSaved} << QStringList{entry7, entry8, kTypedEntryStored};
            },
            kLockPastTheWait);
        AddLockRows(
            "update recalled entry",
            [&](const QByteArray& name, LockHolder::Kind kind) {
                // The retry has to change entry 7 in place: same id and timestamp, locid 1 to 2,
                // plvl 5 to 9.5, and still two rows in the table. A third row would mean that the
                // failed attempt had lost track of the recalled entry.
                QTest::newRow(name) << "update" << kind << QStringList{kSaveNotWritten}
                                    << QStringList{"Tresvane"} << false << (kind == LockHolder::kReserved)
                                    << QStringList{kSaved}
                                    << QStringList{"7|2024-05-01 08:00:00|1|2|9.5|300|45|7|a", entry8};
            },
            kLockPastTheWait);
        AddLockRows("delete recalled entry", [&](const QByteArray& name, LockHolder::Kind kind) {
            // The question comes before the statement, so a refused delete shows two boxes, and
            // the retry asks again. The list is expected to stay filled even under the exclusive
            // lock, unlike after a refused save.
            QTest::newRow(name) << "delete" << kind
                                << QStringList{ask, kFailed + "DELETE FROM entry where entry.id=7"}
                                << QStringList{"Delete Entry?", "tresvane"} << true << true
                                << QStringList{ask, "Deleted!"} << QStringList{entry8};
        });
    }

    // Everything to compare with is noted after the form is prepared and before the lock is taken.
    // The click under the lock has to leave all of it as it was. The second click, after the
    // release, is made without preparing the form again, so it can only succeed if the form, the
    // recalled id and the list row really survived the failure.
    void mainWindowActionWhileLocked() {
        QFETCH(QString, action);
        QFETCH(LockHolder::Kind, lock);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, captions);
        QFETCH(bool, owned);
        QFETCH(bool, listKept);
        QFETCH(QStringList, retryBoxes);
        QFETCH(QStringList, stored);

        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        PrepareAction(w, action);
        // Stops here when the preparation failed; otherwise the comparisons below would run on a
        // form in an unknown state.
        if (QTest::currentTestFailed()) {
            return;
        }
        // Saving a new entry and updating a recalled one go through the same button. What tells
        // them apart is the recalled id, which is -1 for a new entry.
        const int button = action == "delete" ? MainIds::kDelete : MainIds::kSave;
        const Form typed = Shown(w);
        const Moment date = DatePickerOf(w)->GetMoment();
        const std::int64_t editing = w.RecalledEntryId();
        const QString caption = SaveButtonOf(w)->text();
        const std::vector<QStringList> listed = ListedRows(w);
        QCOMPARE(listed.size(), std::size_t(2));
        // Read before the lock is taken, since an exclusive lock would keep this read out too. The
        // check that follows makes sure that any box seen later comes from the click.
        const QStringList before = Snapshot(f.db);
        QVERIFY(f.boxes.calls().empty());

        {
            // The lock is taken here and is confirmed before the click. Without that check a
            // holder that failed to lock would let the action succeed, and the row would fail for
            // a misleading reason.
            LockHolder holder(DiaryPath(f.db), lock);
            QVERIFY2(holder.held(), qPrintable(holder.problem()));
            // The question comes up while Click is still running, so its answer has to be queued
            // beforehand. One queued answer serves one box, which is why the retry queues another.
            if (action == "delete") {
                f.boxes.answerNext(kIdOk);
            }
            Click(w, button);

            QCOMPARE(f.boxes.texts(), boxes);
            ExpectBoxesFrom(f.boxes, captions, owned ? &w : nullptr);
            QCOMPARE(Shown(w), typed);
            QCOMPARE(DatePickerOf(w)->GetMoment(), date);
            QCOMPARE(w.RecalledEntryId(), editing);
            QCOMPARE(SaveButtonOf(w)->text(), caption);
            // The full rows are compared, not just their number, so a list rebuilt with other
            // content would be noticed as well.
            if (listKept) {
                QCOMPARE(ListedRows(w), listed);
            } else {
                QVERIFY(ListedRows(w).empty());
            }
            // Released explicitly rather than left to the end of the block, so that a release that
            // fails is reported with its reason before the file is read again.
            QVERIFY2(holder.release(), qPrintable(holder.problem()));
        }
        // Nothing of the failed action, nothing of the other program's rolled-back insert.
        QCOMPARE(Snapshot(f.db), before);

        f.boxes.clear();
        if (action == "delete") {
            f.boxes.answerNext(kIdOk);
        }
        Click(w, button);
        QCOMPARE(f.boxes.texts(), retryBoxes);
        QCOMPARE(TextsOf(f.db.rows(kEntries)), stored);
        // After success the window is back to a new entry: no recalled id and the button reading
        // "Add". The list follows the table: three rows after the save, two after the update, one
        // after the delete.
        QCOMPARE(w.RecalledEntryId(), -1);
        QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Add"));
        QCOMPARE(ListedRows(w).size(), static_cast<std::size_t>(stored.size()));
    }

    // The other program lets go while the action waits: the action goes
    // through as if nothing had held it, and the other program's change is gone.
    void mainWindowActionWaitsForAShortLock_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<LockHolder::Kind>("lock");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("stored");
        const QString ask = QStringLiteral("Are you sure you wish to delete 7?");
        const QString entry7 = QStringLiteral("7|2024-05-01 08:00:00|1|1|5|300|45|7|a");
        const QString entry8 = QStringLiteral("8|2024-05-02 08:00:00|2|2|6|250|30|6|b");
        // The expected boxes and rows do not depend on the kind of lock. Once the wait is over,
        // the action has to look as it does on a free diary.
        AddLockRows("save new entry", [&](const QByteArray& name, LockHolder::Kind kind) {
            QTest::newRow(name) << "save" << kind << QStringList{kSaved}
                                << QStringList{entry7, entry8, kTypedEntryStored};
        });
        AddLockRows("delete recalled entry", [&](const QByteArray& name, LockHolder::Kind kind) {
            QTest::newRow(name) << "delete" << kind << QStringList{ask, "Deleted!"} << QStringList{entry8};
        });
    }

    // Compared with mainWindowActionWhileLocked there is no retry: the single click has to succeed
    // by itself while the lock is let go under it. A whole snapshot cannot be compared here,
    // because the action is meant to change the file.
    void mainWindowActionWaitsForAShortLock() {
        QFETCH(QString, action);
        QFETCH(LockHolder::Kind, lock);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, stored);

        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        PrepareAction(w, action);
        if (QTest::currentTestFailed()) {
            return;
        }
        if (action == "delete") {
            f.boxes.answerNext(kIdOk);
        }
        // Neither action touches the medicine list, so it has to read the same afterwards.
        // Anything left there by the other program would show as a difference.
        const QStringList medicines = Stored(f.db, "medtype", "SELECT id, name FROM medtype ORDER BY id");
        {
            LockHolder holder(DiaryPath(f.db), lock);
            QVERIFY2(holder.held(), qPrintable(holder.problem()));
            // Well within the wait, even on a busy machine.
            QVERIFY(holder.releaseIn(300));
            // The release is already scheduled, and the lock is still meant to be there when the
            // click starts. The click returns only when the action is over, so the boxes can be
            // compared right after it.
            Click(w, action == "save" ? MainIds::kSave : MainIds::kDelete);
            QCOMPARE(f.boxes.texts(), boxes);
            // Called even though the timed release is expected to have happened by now: it has to
            // report success here too, and otherwise its problem is shown.
            QVERIFY2(holder.release(), qPrintable(holder.problem()));
        }
        QCOMPARE(TextsOf(f.db.rows(kEntries)), stored);
        QCOMPARE(Stored(f.db, "medtype", "SELECT id, name FROM medtype ORDER BY id"), medicines);
        QCOMPARE(w.RecalledEntryId(), -1);
        QCOMPARE(ListedRows(w).size(), static_cast<std::size_t>(stored.size()));
    }

    void configurationListChangeWaitsForAShortLock_data() {
        QTest::addColumn<LockHolder::Kind>("lock");
        AddLockRows("add medicine",
                    [&](const QByteArray& name, LockHolder::Kind kind) { QTest::newRow(name) << kind; });
    }

    void configurationListChangeWaitsForAShortLock() {
        QFETCH(LockHolder::Kind, lock);
        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        DialogDriver driver;
        QStringList listed;
        // The handler is registered first and runs once Configure opens the window. All work on
        // the window has to happen inside it, and results needed later are copied out, because the
        // window is gone when Configure returns.
        driver.next([&](CDialog& dialog) {
            TypeInto(dialog, ConfigIds::kMedicineName, QStringLiteral("Apidra"));
            {
                LockHolder holder(DiaryPath(f.db), lock);
                QVERIFY2(holder.held(), qPrintable(holder.problem()));
                QVERIFY(holder.releaseIn(300));
                ClickControl(dialog, ConfigIds::kMedicineAdd);
                QVERIFY2(holder.release(), qPrintable(holder.problem()));
            }
            listed = ListItems(dialog, ConfigIds::kMedicineList);
            // Add writes to the file at once, so closing with Cancel does not take the new
            // medicine back; the last check still finds "3|Apidra".
            ClickControl(dialog, kIdCancel);
        });
        Configure(f);
        QCOMPARE(f.boxes.texts(), QStringList{"Done!"});
        // The window lists medicines by name, the query below reads them by id. Hence Apidra comes
        // first here and last there.
        QCOMPARE(listed, QStringList({"Apidra", "Humalog", "Lantus"}));
        QCOMPARE(Stored(f.db, "medtype", "SELECT id, name FROM medtype ORDER BY id"),
                 QStringList({"1|Lantus", "2|Humalog", "3|Apidra"}));
    }

    // A row double-clicked while another program holds the diary, then the
    // form filled in and saved through the button, which reads "Update".
    void recallWhileLocked_data() {
        QTest::addColumn<LockHolder::Kind>("lock");
        QTest::addColumn<int>("recalled");
        // The number of rows tells the two outcomes apart: two when entry 7 was overwritten, three
        // when the save made a new entry and left 7 alone.
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("reserved") << LockHolder::kReserved << 7
                                  << QStringList{"7|2024-06-01 09:30:00|2|2|5.5|320|40|6|typed note",
                                                 "8|2024-05-02 08:00:00|2|2|6|250|30|6|b"};
        // Nothing recalled and nothing said; the button reads "Update" all the
        // same, and what the user takes for a correction is stored as a new entry.
        QTest::newRow(QByteArray("exclusive") + kSilentRecall)
            << LockHolder::kExclusive << -1
            << QStringList{"7|2024-05-01 08:00:00|1|1|5|300|45|7|a", "8|2024-05-02 08:00:00|2|2|6|250|30|6|b",
                           kTypedEntryStored};
    }

    // Here the lock covers only the recall; the save comes after the release and is expected to
    // succeed in both rows. The box and the button text are the same either way, so only the
    // recalled id, the form and the stored rows show what really happened.
    void recallWhileLocked() {
        QFETCH(LockHolder::Kind, lock);
        QFETCH(int, recalled);
        QFETCH(QStringList, stored);

        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        const Form before = Shown(w);
        {
            LockHolder holder(DiaryPath(f.db), lock);
            QVERIFY2(holder.held(), qPrintable(holder.problem()));
            Activate(w, ListedRowOf(w, "2024-05-01 08:00:00"));
            QVERIFY(f.boxes.calls().empty());
            QCOMPARE(w.RecalledEntryId(), recalled);
            QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Update"));
            // With nothing recalled the form has to be exactly as it was before the double-click.
            // Otherwise the note "a", which belongs to entry 7, shows that the recall filled the
            // form.
            if (recalled < 0) {
                QCOMPARE(Shown(w), before);
            } else {
                QCOMPARE(Shown(w).notes, QStringLiteral("a"));
            }
            QVERIFY2(holder.release(), qPrintable(holder.problem()));
        }
        // Every stored field but the id is replaced, the timestamp included. So an overwritten
        // entry 7 reads "2|2|5.5|320|40|6|typed note" and keeps nothing of its old values.
        DatePickerOf(w)->SetMoment(TypedMoment());
        TimePickerOf(w)->SetMoment(TypedMoment());
        Fill(w, kTypedEntry);
        Click(w, MainIds::kSave);
        QCOMPARE(f.boxes.texts(), QStringList{kSaved});
        QCOMPARE(TextsOf(f.db.rows(kEntries)), stored);
    }

    // Add, rename and delete in both lists, and the two visible switches.
    void configurationActionWhileLocked_data() {
        QTest::addColumn<LockHolder::Kind>("lock");
        QTest::addColumn<int>("list"); // picked from before the lock; 0: nothing picked
        QTest::addColumn<QString>("pick");
        QTest::addColumn<int>("field"); // typed into; 0: nothing typed
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("button");
        // Whether a question is expected while the lock is held. It says nothing of the retry,
        // where a delete asks whatever the kind of lock was.
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QStringList>("boxes");
        // The number of clicks after the release that bring the change into the file: one for the
        // buttons, two for the switches.
        QTest::addColumn<int>("retryClicks");
        QTest::addColumn<QStringList>("retryBoxes");
        // Each action is checked on the one table it changes, so the row carries its own query
        // together with the rows expected from it.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("stored");

        const QString medicines = QStringLiteral("SELECT id, name FROM medtype ORDER BY id");
        const QString locations = QStringLiteral("SELECT id, name FROM medlocation ORDER BY id");
        const QString prefs = QStringLiteral("SELECT * FROM prefs");
        // The two questions are worded differently: the one for a medicine shows its id, the one
        // for a location shows its name.
        const QString askMedicine = QStringLiteral("Are you sure you wish to delete 1?");
        const QString askLocation = QStringLiteral("Are you sure you wish to delete Abdomen left?");
        AddLockRows("add medicine", [&](const QByteArray& name, LockHolder::Kind kind) {
            QTest::newRow(name) << kind << 0 << "" << ConfigIds::kMedicineName << "Apidra"
                                << ConfigIds::kMedicineAdd << false
                                << QStringList{kListNotWritten +
                                               "INSERT INTO medtype (name, kind) VALUES ('Apidra', 'other')"}
                                << 1 << QStringList{"Done!"} << medicines
                                << QStringList{"1|Lantus", "2|Humalog", "3|Apidra"};
        });
        AddLockRows("rename medicine", [&](const QByteArray& name, LockHolder::Kind kind) {
            // There is no button of its own for a rename: with a row picked, the Add button sends
            // an UPDATE for that row instead of an INSERT. The id stays 1, so entries that refer
            // to the medicine keep doing so.
            QTest::newRow(name) << kind << ConfigIds::kMedicineList << "Lantus" << ConfigIds::kMedicineName
                                << "Lantus U300" << ConfigIds::kMedicineAdd << false
                                << QStringList{kListNotWritten +
                                               "UPDATE medtype SET name='Lantus U300' WHERE id=1"}
                                << 1 << QStringList{"Done!"} << medicines
                                << QStringList{"1|Lantus U300", "2|Humalog"};
        });
        // Whether entries use the row is read first: under an exclusive lock
        // that read fails, and a delete that cannot tell is refused.
        AddLockRows("delete medicine", [&](const QByteArray& name, LockHolder::Kind kind) {
            // Under the reserved lock the count can be read, so two boxes come: the question, then
            // the refused DELETE. Under the exclusive lock the count itself fails and its
            // statement is the only box. Both rows end alike once the lock is gone.
            const bool exclusive = kind == LockHolder::kExclusive;
            QTest::newRow(name) << kind << ConfigIds::kMedicineList << "Lantus" << 0 << ""
                                << ConfigIds::kMedicineDelete << !exclusive
                                << (exclusive
                                        ? QStringList{kFailed + "SELECT count(*) FROM entry WHERE medid=1"}
                                        : QStringList{askMedicine,
                                                      kListNotWritten + "DELETE FROM medtype where id=1"})
                                << 1 << QStringList{askMedicine, "Deleted!"} << medicines
                                << QStringList{"2|Humalog"};
        });
        AddLockRows("add location", [&](const QByteArray& name, LockHolder::Kind kind) {
            QTest::newRow(name) << kind << 0 << "" << ConfigIds::kLocationName << "Deltoid"
                                << ConfigIds::kLocationAdd << false
                                << QStringList{kListNotWritten +
                                               "INSERT INTO medlocation (name) VALUES ('Deltoid')"}
                                << 1 << QStringList{"Done!"} << locations
                                << QStringList{"1|Abdomen left", "2|Thigh left", "3|Deltoid"};
        });
        AddLockRows("rename location", [&](const QByteArray& name, LockHolder::Kind kind) {
            QTest::newRow(name) << kind << ConfigIds::kLocationList << "Abdomen left"
                                << ConfigIds::kLocationName << "Belly left" << ConfigIds::kLocationAdd
                                << false
                                << QStringList{kListNotWritten +
                                               "UPDATE medlocation SET name='Belly left' WHERE id=1"}
                                << 1 << QStringList{"Done!"} << locations
                                << QStringList{"1|Belly left", "2|Thigh left"};
        });
        AddLockRows("delete location", [&](const QByteArray& name, LockHolder::Kind kind) {
            const bool exclusive = kind == LockHolder::kExclusive;
            QTest::newRow(name) << kind << ConfigIds::kLocationList << "Abdomen left" << 0 << ""
                                << ConfigIds::kLocationDelete << !exclusive
                                << (exclusive
                                        ? QStringList{kFailed + "SELECT count(*) FROM entry WHERE locid=1"}
                                        : QStringList{askLocation,
                                                      kListNotWritten + "DELETE FROM medlocation where id=1"})
                                << 1 << QStringList{askLocation, "Deleted!"} << locations
                                << QStringList{"2|Thigh left"};
        });
        // The box has toggled: clicking it once more would store the old value
        // again, so the retry is off and on.
        AddLockRows("remember last medication", [&](const QByteArray& name, LockHolder::Kind kind) {
            // Traced: the click under the lock turns the box on but the file keeps 0. The first
            // retry click turns it off and stores 0, the second turns it on and stores 1, giving
            // "1|0|0". A switch that is stored shows no box, so the retry list is empty.
            QTest::newRow(name) << kind << 0 << "" << 0 << "" << ConfigIds::kRememberLastMedication << false
                                << QStringList{kFailed + "UPDATE prefs set lastmed=1"} << 2 << QStringList{}
                                << prefs << QStringList{"1|0|0"};
        });
        AddLockRows("suggest furthest location", [&](const QByteArray& name, LockHolder::Kind kind) {
            // Same course as the switch above, with nextloc as the second column of prefs, hence
            // "0|1|0".
            QTest::newRow(name) << kind << 0 << "" << 0 << "" << ConfigIds::kSuggestFurthestLocation << false
                                << QStringList{kFailed + "UPDATE prefs set nextloc=1"} << 2 << QStringList{}
                                << prefs << QStringList{"0|1|0"};
        });
    }

    // One body serves all the list buttons and both switches; a 0 in list or field skips that
    // step. As in the main window test, the state is noted before the lock, compared after the
    // refused click, and the retry uses what is still in the window without typing or picking
    // again.
    void configurationActionWhileLocked() {
        QFETCH(LockHolder::Kind, lock);
        QFETCH(int, list);
        QFETCH(QString, pick);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(int, button);
        QFETCH(bool, asks);
        QFETCH(QStringList, boxes);
        QFETCH(int, retryClicks);
        QFETCH(QStringList, retryBoxes);
        QFETCH(QString, query);
        QFETCH(QStringList, stored);

        // Without entry 7, Lantus and Abdomen left are unused and may be deleted.
        MainWindowFixture f(kDiary + "DELETE FROM entry WHERE id=7;");
        QCOMPARE(f.open(), 0);
        DialogDriver driver;
        // A failed check inside the handler leaves only the handler, and a handler that never ran
        // would fail nothing. This flag, set at its very end, lets the test tell that all its
        // steps were carried out.
        bool finished = false;
        driver.next([&](CDialog& dialog) {
            CVQConfigDlg& config = AsConfig(dialog);
            // Picking comes before typing: a double-click on a row puts its name into the field,
            // and a rename then types the new name over it.
            if (list != 0) {
                QVERIFY(DoubleClickRow(dialog, list, ListItems(dialog, list).indexOf(pick)));
            }
            if (field != 0) {
                TypeInto(dialog, field, typed);
            }
            // Chooses the name field to watch. A row that types uses that field; a delete types
            // nothing, so its list decides: the medicine list leads to the medicine name. The
            // switches have neither and end up at the location name, which their click must leave
            // alone too.
            const int fieldShown = field != 0 ? field
                                              : (list == ConfigIds::kMedicineList ? ConfigIds::kMedicineName
                                                                                  : ConfigIds::kLocationName);
            const QString shownText = TextOf(dialog, fieldShown);
            const int addButton =
                fieldShown == ConfigIds::kMedicineName ? ConfigIds::kMedicineAdd : ConfigIds::kLocationAdd;
            const QString addCaption = TextOf(dialog, addButton);
            const int medicineId = config.PickedMedicineId();
            const int locationId = config.PickedLocationId();
            const QStringList medicineItems = ListItems(dialog, ConfigIds::kMedicineList);
            const QStringList locationItems = ListItems(dialog, ConfigIds::kLocationList);
            // Read for any button, but compared only when the button is one of the two switches.
            const bool checkedBefore = IsChecked(dialog, button);
            const QStringList before = Snapshot(f.db);
            QVERIFY(f.boxes.calls().empty());

            {
                LockHolder holder(DiaryPath(f.db), lock);
                QVERIFY2(holder.held(), qPrintable(holder.problem()));
                if (asks) {
                    f.boxes.answerNext(kIdOk);
                }
                ClickControl(dialog, button);

                QCOMPARE(f.boxes.texts(), boxes);
                ExpectBoxesFrom(f.boxes,
                                asks ? QStringList{"Delete Entry?", "tresvane"} : QStringList{"tresvane"},
                                &dialog);
                // Nothing the user did is lost: fields, pick and lists stay as they were.
                QCOMPARE(TextOf(dialog, fieldShown), shownText);
                QCOMPARE(TextOf(dialog, addButton), addCaption);
                QCOMPARE(config.PickedMedicineId(), medicineId);
                QCOMPARE(config.PickedLocationId(), locationId);
                QCOMPARE(ListItems(dialog, ConfigIds::kMedicineList), medicineItems);
                QCOMPARE(ListItems(dialog, ConfigIds::kLocationList), locationItems);
                if (button == ConfigIds::kRememberLastMedication ||
                    button == ConfigIds::kSuggestFurthestLocation) {
                    // The box shows the new state that the file does not hold.
                    QCOMPARE(IsChecked(dialog, button), !checkedBefore);
                }
                QVERIFY2(holder.release(), qPrintable(holder.problem()));
            }
            QCOMPARE(Snapshot(f.db), before);

            f.boxes.clear();
            // For the deletes an answer is queued before each click, also where asks is false:
            // with the lock gone the count can be read, so the question does come.
            for (int i = 0; i < retryClicks; ++i) {
                if (button == ConfigIds::kMedicineDelete || button == ConfigIds::kLocationDelete) {
                    f.boxes.answerNext(kIdOk);
                }
                ClickControl(dialog, button);
            }
            QCOMPARE(f.boxes.texts(), retryBoxes);
            QCOMPARE(TextsOf(f.db.rows(query.toStdString())), stored);
            // A stored switch ends up on. A successful list change clears the name field and
            // brings the button back to "Add", so the next name typed would be a new row.
            if (button == ConfigIds::kRememberLastMedication ||
                button == ConfigIds::kSuggestFurthestLocation) {
                QVERIFY(IsChecked(dialog, button));
            } else {
                QCOMPARE(TextOf(dialog, fieldShown), QString());
                QCOMPARE(TextOf(dialog, addButton), QStringLiteral("Add"));
            }
            finished = true;
            ClickControl(dialog, kIdCancel);
        });
        Configure(f);
        QVERIFY(finished);
        QVERIFY(f.window->IsRunning());
    }

    // The main window opening while another program holds the diary.
    void openingWhileLocked_data() {
        QTest::addColumn<LockHolder::Kind>("lock");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("medicines");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("listed");
        // What the window itself holds for the lastmed switch, as opposed to what the file holds,
        // which is 1 in both rows.
        QTest::addColumn<int>("lastMed");
        // After New/Suggest, once the other program has let go.
        QTest::addColumn<QString>("selectedAfter");

        // Humalog is selected because lastmed is on and the latest entry, number 8, has medid 2.
        QTest::newRow("reserved") << LockHolder::kReserved << QStringList{kSuggestion}
                                  << QStringList{"Humalog", "Lantus"} << "Humalog" << 2 << 1 << "Humalog";
        // Nothing can be read and nothing says so: an empty diary, the stored
        // switches taken as off for the rest of the run.
        QTest::newRow(QByteArray("exclusive") + kUnreadableAsEmpty)
            << LockHolder::kExclusive << QStringList{} << QStringList{} << "" << 0 << 0 << "";
    }

    // The lock is taken before the window opens and given up once its first state has been
    // compared. The rest follows how the window recovers: first through a refused save, then
    // through New/Suggest.
    void openingWhileLocked() {
        QFETCH(LockHolder::Kind, lock);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, medicines);
        QFETCH(QString, selected);
        QFETCH(int, listed);
        QFETCH(int, lastMed);
        QFETCH(QString, selectedAfter);

        // Both switches are turned on so that reading them has a visible effect: lastmed selects a
        // medicine, and nextloc brings up the suggestion as the window opens.
        MainWindowFixture f(kDiary + "UPDATE prefs SET lastmed=1, nextloc=1;");
        const QStringList before = Snapshot(f.db);
        // Held in an optional so that the lock can end in the middle of the test while the window
        // reference stays in scope. It is declared after the fixture, so on an early return the
        // holder goes before the diary it has open.
        std::optional<LockHolder> holder(std::in_place, DiaryPath(f.db), lock);
        QVERIFY2(holder->held(), qPrintable(holder->problem()));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        QVERIFY(w.isVisible());
        QCOMPARE(f.boxes.texts(), boxes);
        ExpectBoxesFrom(f.boxes, QStringList(boxes.size(), "Tresvane - Suggestion"), nullptr);
        QCOMPARE(OfferedMedicines(w), medicines);
        // The diary has two medicines and two sites, so one expected list serves for both counts:
        // two each, or none when nothing could be read.
        QCOMPARE(ComboItems(LocationComboOf(w)).size(), medicines.size());
        QCOMPARE(SelectedText(MedicineComboOf(w)), selected);
        QCOMPARE(ListedRows(w).size(), static_cast<std::size_t>(listed));
        QCOMPARE(w.PrefLastMed(), lastMed);
        QVERIFY2(holder->release(), qPrintable(holder->problem()));
        holder.reset();
        QCOMPARE(Snapshot(f.db), before);

        // A save, with no site to pick, is refused; it brings the list back but
        // not the drop-downs.
        f.boxes.clear();
        // Only the level is typed, and the refusal is expected in both rows, also in the reserved
        // one, whose drop-downs are filled.
        Type(SmbgEditOf(w), "5");
        Click(w, MainIds::kSave);
        QCOMPARE(f.boxes.texts(), QStringList{kNotFilled});
        QCOMPARE(ListedRows(w).size(), std::size_t(2));
        QCOMPARE(OfferedMedicines(w), medicines);

        // The next form reset shows the whole diary again.
        f.boxes.clear();
        ClickThroughWindow(w.Control(MainIds::kNewSuggest));
        QCOMPARE(f.boxes.texts(), QStringList{kSuggestion});
        // Reads the raw items, including "No injection", which OfferedMedicines leaves out of its
        // result.
        QCOMPARE(ComboItems(MedicineComboOf(w)), QStringList({"No injection", "Humalog", "Lantus"}));
        QCOMPARE(ComboItems(LocationComboOf(w)), QStringList({"Abdomen left", "Thigh left"}));
        // The reset fills the drop-downs again but does not read the switches again. A window
        // opened under the exclusive lock therefore still takes lastmed as off and selects
        // nothing, although the file holds 1.
        QCOMPARE(SelectedText(MedicineComboOf(w)), selectedAfter);
        QCOMPARE(ListedRows(w).size(), std::size_t(2));
    }

    // The configuration window opened, and closed with OK, while another program holds the diary.
    void configurationOpenedWhileLocked_data() {
        QTest::addColumn<LockHolder::Kind>("lock");
        QTest::addColumn<QStringList>("medicines");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<int>("listedAfterOk");
        QTest::newRow("reserved") << LockHolder::kReserved << QStringList{"Humalog", "Lantus"} << true << 2;
        // Empty lists, both switches off, no message; OK then empties the main window too.
        QTest::newRow(QByteArray("exclusive") + kUnreadableAsEmpty)
            << LockHolder::kExclusive << QStringList{} << false << 0;
    }

    // The window is opened on a free diary and the lock taken only afterwards, so that any change
    // in the main window comes from closing the configuration window with OK.
    void configurationOpenedWhileLocked() {
        QFETCH(LockHolder::Kind, lock);
        QFETCH(QStringList, medicines);
        QFETCH(bool, remember);
        QFETCH(int, listedAfterOk);

        // Only lastmed is turned on. With nextloc off no suggestion comes up as the window opens,
        // which the later check for no boxes at all relies on.
        MainWindowFixture f(kDiary + "UPDATE prefs SET lastmed=1;");
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        QCOMPARE(w.PrefLastMed(), 1);
        const QStringList before = Snapshot(f.db);
        std::optional<LockHolder> holder(std::in_place, DiaryPath(f.db), lock);
        QVERIFY2(holder->held(), qPrintable(holder->problem()));
        DialogDriver driver;
        QStringList medicineItems;
        QStringList locationItems;
        // Starts as the opposite of what is expected, so the comparison fails if the handler never
        // runs.
        bool rememberShown = !remember;
        driver.next([&](CDialog& dialog) {
            medicineItems = ListItems(dialog, ConfigIds::kMedicineList);
            locationItems = ListItems(dialog, ConfigIds::kLocationList);
            rememberShown = IsChecked(dialog, ConfigIds::kRememberLastMedication);
            // OK is clicked while the lock is still held, so what the main window reads afterwards
            // is read under the lock too.
            ClickControl(dialog, kIdOk);
        });
        Configure(f);
        QVERIFY(f.boxes.calls().empty());
        QCOMPARE(medicineItems, medicines);
        QCOMPARE(locationItems.size(), medicines.size());
        QCOMPARE(rememberShown, remember);
        // It was 1 before the lock. Under the exclusive lock it drops to 0, which shows that
        // closing with OK makes the main window read the switches anew; the snapshot below shows
        // that the file was not changed by it.
        QCOMPARE(w.PrefLastMed(), remember ? 1 : 0);
        QCOMPARE(OfferedMedicines(w), medicines);
        QCOMPARE(ListedRows(w).size(), static_cast<std::size_t>(listedAfterOk));
        QVERIFY2(holder->release(), qPrintable(holder->problem()));
        holder.reset();
        QCOMPARE(Snapshot(f.db), before);
        QVERIFY(w.IsRunning());
    }
};

// Hands out the tests as a plain QObject owned by the caller, which is enough for QTest to run the
// slots, so the class can stay in this source file. A Q_OBJECT class defined in a source file
// needs the moc output included after it, as done below.
std::unique_ptr<QObject> MakeLockTests() {
    return std::make_unique<LockTests>();
}

#include "test_locks.moc"
