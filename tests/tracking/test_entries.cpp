// Entries through the form: saving new and recalled entries, recalling them
// from the list, deleting them, and the warnings of the fields.
#include "form_driver.h"

#include "controls.h"
#include "report_list.h"
#include "shell/app.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Runs entries through the main window and compares the form with the rows that end up in the
// diary. A test opens a window on a temporary diary filled by SQL, fills or recalls the form,
// clicks a button by its control id, and then checks the recorded message box, the table and what
// the form still shows. With editEntryId at -1 a save adds a row; with a recalled id it rewrites
// that entry. A successful save or deletion ends the recall and turns the button back to Add,
// while a refusal keeps both, so the user can correct the text and try again.
const QString kAppCaption = QStringLiteral("Tresvane");
const QString kSaved = QStringLiteral("Entry Saved!");
// One text for several refusals: a number that cannot be read, a missing medicine or site, an
// empty number on an update, and an UPDATE that the engine rejects.
const QString kNotFilled = QStringLiteral("Error - Are all Fields Filled?");
const QString kVanished =
    QStringLiteral("Error - This entry no longer exists in the diary, so nothing was saved.");

// "Insulin" begins "Insulin Glargine"; "Abdomen" is offered, "-Arm" is retired.
const std::string kChoices = "INSERT INTO medtype (id, name) VALUES (1, 'Insulin'), (2, 'Insulin Glargine'),"
                             " (3, 'Nurse''s mix');"
                             "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen'), (2, 'Thigh'),"
                             " (3, '-Arm'), (4, 'O''Brien spot');";

// The notes go into the statement as they are, so a quote in them has to be doubled by the caller:
// line ''two'' is stored as line 'two'. The four numbers are fixed at plvl 5.5, plvlprv 300, rtime
// 45 and rlvl 7; the form shows the last two the other way round, 7 before 45.
std::string Entry(int id, const char* ts, int medid, int locid, const char* notes = "note") {
    return "INSERT INTO entry (id, ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) VALUES (" +
           std::to_string(id) + ", '" + ts + "', " + std::to_string(medid) + ", " + std::to_string(locid) +
           ", 5.5, 300, 45, 7, '" + notes + "');";
}

// Reads the parts as local time, so results can be compared only while the process keeps one time
// zone.
Moment LocalMoment(int year, int month, int day, int hour, int minute, int second) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second)).toSecsSinceEpoch();
}

// typeof(plvl) tells whether SQLite holds the value as integer, real or text, which the value
// alone, read back as a string, would not show.
const char* const kStored =
    "SELECT ts, medid, locid, plvl, typeof(plvl), plvlprv, rtime, rlvl, notes FROM entry";

} // namespace

class EntryTests : public QObject {
    Q_OBJECT

  private slots:
    // The texts carry characters that have a meaning in SQL: single quotes in both names and in
    // the note, double quotes, a semicolon and a comment mark, with a line break besides. The
    // double quotes are dropped on the way to the diary, the rest is stored as typed. The four
    // numbers differ, so a mix-up of columns shows.
    void savesANewEntry() {
        MainWindowFixture f(kChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        const Moment moment = LocalMoment(2011, 3, 5, 8, 4, 9);
        w.datePicker->SetMoment(moment);
        w.timePicker->SetMoment(moment);
        Fill(w, {"Nurse's mix", "O'Brien spot", "1", "2", "3", "4",
                 "took it \"late\", didn't eat\nsecond line; -- 'x'"});
        Click(w, 1016);

        const MessageBoxCall box = OnlyBox(f.boxes);
        QCOMPARE(box.text, kSaved);
        QCOMPARE(box.caption, kAppCaption);
        QCOMPARE(box.owner, nullptr);
        // SMBG and Calories go to plvl and plvlprv, Carbohydrates to rtime and A1c to rlvl.
        const auto rows = f.db.rows(kStored);
        // A failed check returns from the test, so rows[0] below is read only when there is a row.
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0], (TempDatabase::Row{"2011-03-05 08:04:09", "3", "4", "1", "integer", "2", "4", "3",
                                             "took it late, didn't eat\nsecond line; -- 'x'"}));
        // The form is ready for the next entry; the pickers keep the saved time.
        QCOMPARE(Shown(w), Form());
        QCOMPARE(w.saveButton->text(), QStringLiteral("Add"));
        QCOMPARE(w.editEntryId, -1);
        QCOMPARE(w.datePicker->GetMoment(), moment);
        QCOMPARE(w.timePicker->GetMoment(), moment);
        const auto listed = ListedRows(w);
        QCOMPARE(listed.size(), std::size_t(1));
        // The list shows plvl, plvlprv and rtime, hence 1, 2 and 4; the A1c value 3 has no column
        // in it.
        QCOMPARE(listed[0],
                 (QStringList{"2011-03-05 08:04:09", "Nurse's mix", "O'Brien spot", "1", "2", "4"}));
    }

    // One field's typed text: stored as this number, or the save refused.
    void numberTextsOfASave_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::addColumn<QString>("storedType");
        QTest::newRow("whole") << "12"
                               << "12"
                               << "integer";
        QTest::newRow("decimal") << "6.5"
                                 << "6.5"
                                 << "real";
        // Passed as 6.0; the column's numeric affinity keeps a whole real as an integer.
        QTest::newRow("trailing point") << "6."
                                        << "6"
                                        << "integer";
        QTest::newRow("leading point") << ".5"
                                       << "0.5"
                                       << "real";
        QTest::newRow("negative") << "-3"
                                  << "-3"
                                  << "integer";
        QTest::newRow("plus sign") << "+4"
                                   << "4"
                                   << "integer";
        QTest::newRow("blanks around") << "  12 "
                                       << "12"
                                       << "integer";
        QTest::newRow("leading zeros") << "007"
                                       << "7"
                                       << "integer";
        // An empty text counts as 0 on a new entry; an update refuses it.
        QTest::newRow("empty on a new entry") << ""
                                              << "0"
                                              << "integer";
        // As part of a statement 1+1 would be a valid expression with the value 2, so the text has
        // to be checked before it gets there.
        QTest::newRow("sum") << "1+1"
                             << ""
                             << "";
        QTest::newRow("letters") << "abc"
                                 << ""
                                 << "";
        // Leaving the field with a lone point gives no warning; the save is what refuses it.
        QTest::newRow("lone point") << "."
                                    << ""
                                    << "";
        QTest::newRow("two points") << "1.2.3"
                                    << ""
                                    << "";
        // Blanks around a number are dropped, but blanks alone are not taken as the empty text and
        // do not become 0.
        QTest::newRow("blanks only") << "   "
                                     << ""
                                     << "";
        QTest::newRow("decimal comma") << "1,5"
                                       << ""
                                       << "";
        QTest::newRow("exponent") << "1e3"
                                  << ""
                                  << "";
        QTest::newRow("sign alone") << "-"
                                    << ""
                                    << "";
        // If it reached the statement unchecked, this text would close the value list and drop the
        // table; the last check of the test looks for the table.
        QTest::newRow("statement") << "1); DROP TABLE entry; --"
                                   << ""
                                   << "";
    }

    // The typed text goes into the SMBG field alone; the other three hold 1 and both choices are
    // made, so the text under test is the one thing left to cause a refusal.
    void numberTextsOfASave() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, storedType);
        MainWindowFixture f(kChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        const Form form{"Insulin", "Thigh", typed, "1", "1", "1", "n"};
        Fill(w, form);
        Click(w, 1016);

        const MessageBoxCall box = OnlyBox(f.boxes);
        QCOMPARE(box.caption, kAppCaption);
        QCOMPARE(box.owner, nullptr);
        const auto rows = f.db.rows("SELECT plvl, typeof(plvl) FROM entry");
        if (stored.isEmpty()) {
            QCOMPARE(box.text, kNotFilled);
            QVERIFY(rows.empty());
            // Nothing the user typed is lost.
            QCOMPARE(Shown(w), form);
            QCOMPARE(w.saveButton->text(), QStringLiteral("Add"));
        } else {
            QCOMPARE(box.text, kSaved);
            QCOMPARE(rows.size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(rows[0][0]), stored);
            QCOMPARE(QString::fromStdString(rows[0][1]), storedType);
        }
        // Asked of the schema table, which can be read even if entry is gone, and done after a
        // refusal as well as after a save.
        QVERIFY(f.db.rows("SELECT name FROM sqlite_master WHERE name='entry'").size() == 1);
    }

    // The missing site causes the refusal, not the empty numbers. Those have already been turned
    // into 0 by then, and the form shows it: four empty fields come back as four zeros, while the
    // medicine and the note stay.
    void emptyNumbersOfARefusedNewEntryShowZero() {
        MainWindowFixture f(kChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Fill(w, {"Insulin", "", "", "", "", "", "kept"});
        Click(w, 1016);
        QCOMPARE(OnlyBox(f.boxes).text, kNotFilled);
        QCOMPARE(Shown(w), (Form{"Insulin", "", "0", "0", "0", "0", "kept"}));
        QVERIFY(f.db.rows(kStored).empty());
    }

    void refusesWithoutAChoice_data() {
        QTest::addColumn<QString>("medicine");
        QTest::addColumn<QString>("location");
        QTest::newRow("no medicine") << ""
                                     << "Thigh";
        QTest::newRow("no location") << "Insulin"
                                     << "";
        QTest::newRow("neither") << ""
                                 << "";
    }

    // All four numbers are valid and not empty, so they are neither a reason for the refusal nor
    // rewritten as 0, and the form can be compared with exactly what was filled in.
    void refusesWithoutAChoice() {
        QFETCH(QString, medicine);
        QFETCH(QString, location);
        MainWindowFixture f(kChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        const Form form{medicine, location, "5", "6", "7", "8", "n"};
        Fill(w, form);
        Click(w, 1016);
        QCOMPARE(OnlyBox(f.boxes).text, kNotFilled);
        QVERIFY(f.db.rows(kStored).empty());
        QCOMPARE(Shown(w), form);
    }

    void savingOneFormTwiceStoresTwoEntries() {
        MainWindowFixture f(kChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        const Form form{"Insulin", "Thigh", "5", "", "", "", "same"};
        Fill(w, form);
        Click(w, 1016);
        // The pickers kept the time; the choices were reset, so pick them again.
        Fill(w, form);
        Click(w, 1016);
        QCOMPARE(f.boxes.texts(), (QStringList{kSaved, kSaved}));
        // The ids are left out because they have to differ; equal time stamps and notes in two
        // rows show that a repeat is stored as a second entry.
        const auto rows = f.db.rows("SELECT ts, notes FROM entry");
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0], rows[1]);
        QCOMPARE(ListedRows(w).size(), std::size_t(2));
    }

    // After a save the pickers show the saved time, unless the form preselects
    // the latest medicine, which takes the current time with it.
    void pickersAfterASave_data() {
        QTest::addColumn<int>("lastmed");
        QTest::newRow("no preselection") << 0;
        QTest::newRow("preselection") << 1;
    }

    void pickersAfterASave() {
        QFETCH(int, lastmed);
        MainWindowFixture f(kChoices + "UPDATE prefs SET lastmed=" + std::to_string(lastmed) + ";");
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        const Moment moment = LocalMoment(2015, 6, 1, 12, 30, 0);
        w.datePicker->SetMoment(moment);
        w.timePicker->SetMoment(moment);
        Fill(w, {"Nurse's mix", "Thigh", "5", "", "", "", ""});
        // The save may cross a second boundary, so the current time is accepted anywhere between
        // the clock readings before and after the click.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        Click(w, 1016);
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        // With the preselection the form picks the medicine of the entry just saved, the only one
        // in the diary, and the date picker jumps from 2015 to now. Without it both pickers keep
        // 2015 and no medicine is chosen, index -1.
        if (lastmed > 0) {
            QVERIFY(w.datePicker->GetMoment() >= before && w.datePicker->GetMoment() <= after);
            QCOMPARE(SelectedText(w.medicineCombo), QStringLiteral("Nurse's mix"));
        } else {
            QCOMPARE(w.datePicker->GetMoment(), moment);
            QCOMPARE(w.timePicker->GetMoment(), moment);
            QCOMPARE(w.medicineCombo->currentIndex(), -1);
        }
        QCOMPARE(w.smbgEdit->text(), QString());
        QCOMPARE(w.saveButton->text(), QStringLiteral("Add"));
    }

    void saveWithoutTheFileSaysNothing() {
        MainWindowFixture f(kChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Fill(w, {"Insulin", "Thigh", "", "2", "", "", "n"});
        {
            // SQLite does not create folders, so no diary can be opened under this name. The block
            // ends the renaming right after the click, before the table is read.
            const DiaryFileName elsewhere("no such folder/tresvn_diab.s3db");
            Click(w, 1016);
        }
        QVERIFY(f.boxes.calls().empty());
        // The empty numbers show 0 although nothing was stored: they are filled in before the
        // diary is needed. The 2 that was typed stays.
        QCOMPARE(Shown(w), (Form{"Insulin", "Thigh", "0", "2", "0", "0", "n"}));
        QVERIFY(f.db.rows(kStored).empty());
    }

    // Entry 8 differs from 7 in medicine, site, note and time, so recalling the wrong row would
    // fail the checks; the numbers are the same in both.
    void recallFillsTheForm() {
        MainWindowFixture f(kChoices + Entry(7, "2011-03-05 08:04:09", 2, 4, "line one\nline ''two''") +
                            Entry(8, "2011-03-06 09:00:00", 1, 1));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Activate(w, 1); // newest first: the older entry is second
        QVERIFY(f.boxes.calls().empty());
        QCOMPARE(w.editEntryId, 7);
        QCOMPARE(w.saveButton->text(), QStringLiteral("Update"));
        // Stored reals come back in the record set's text form.
        QCOMPARE(Shown(w), (Form{"Insulin Glargine", "O'Brien spot", "5.500000", "300", "7", "45",
                                 "line one\nline 'two'"}));
        const Moment stored = LocalMoment(2011, 3, 5, 8, 4, 9);
        QCOMPARE(w.datePicker->GetMoment(), stored);
        QCOMPARE(w.timePicker->GetMoment(), stored);
        QCOMPARE(w.datePicker->date(), QDate(2011, 3, 5));
        QCOMPARE(w.timePicker->time(), QTime(8, 4, 9));
    }

    // One recall goes through two saves: the first is refused for the empty calories, the second
    // succeeds after 250 is typed. The refusal has to keep editEntryId at 7, or the second click
    // would add a new entry and not correct the old one.
    void updateRewritesTheRecalledEntry() {
        MainWindowFixture f(kChoices + Entry(7, "2011-03-05 08:04:09", 2, 4) +
                            Entry(8, "2011-03-06 09:00:00", 1, 1));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Activate(w, 1);
        Pick(w.locationCombo, "Abdomen");
        Type(w.smbgEdit, "6.1");
        Type(w.caloriesEdit, "");
        Click(w, 1016);
        // On an update an empty number is refused; the form and the recall stay.
        QCOMPARE(OnlyBox(f.boxes).text, kNotFilled);
        QCOMPARE(w.editEntryId, 7);
        QCOMPARE(w.saveButton->text(), QStringLiteral("Update"));
        QCOMPARE(w.caloriesEdit->text(), QString());
        Type(w.caloriesEdit, "250");
        Click(w, 1016);
        QCOMPARE(f.boxes.texts(), (QStringList{kNotFilled, kSaved}));
        // Entry 7 keeps its time stamp, since the recall set the pickers to it, and gets site 1,
        // 6.1 and 250. Entry 8 with its 5.5 and 300 shows that the other row was not touched.
        QCOMPARE(f.db.rows("SELECT id, ts, medid, locid, plvl, plvlprv FROM entry ORDER BY id"),
                 (std::vector<TempDatabase::Row>{{"7", "2011-03-05 08:04:09", "2", "1", "6.1", "250"},
                                                 {"8", "2011-03-06 09:00:00", "1", "1", "5.5", "300"}}));
        QCOMPARE(w.editEntryId, -1);
        QCOMPARE(w.saveButton->text(), QStringLiteral("Add"));
    }

    // The drop-downs select the stored name itself or nothing, so that an
    // Update cannot quietly move the entry to another medicine or site.
    void recallSelectsOnlyTheStoredNames_data() {
        QTest::addColumn<int>("medid");
        QTest::addColumn<int>("locid");
        QTest::addColumn<QString>("medicine");
        QTest::addColumn<QString>("location");
        QTest::newRow("name that begins another") << 1 << 1 << "Insulin"
                                                  << "Abdomen";
        QTest::newRow("retired site") << 2 << 3 << "Insulin Glargine"
                                      << "";
    }

    // A search by beginning could land on Insulin Glargine for the stored Insulin, and a retired
    // site is not in the list at all, so its drop-down has to end up without a selection.
    void recallSelectsOnlyTheStoredNames() {
        QFETCH(int, medid);
        QFETCH(int, locid);
        QFETCH(QString, medicine);
        QFETCH(QString, location);
        MainWindowFixture f(kChoices + Entry(5, "2012-01-01 07:00:00", medid, locid));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // Choices made before the recall must not survive it.
        Pick(w.medicineCombo, "Nurse's mix");
        Pick(w.locationCombo, "Thigh");
        Activate(w, 0);
        QCOMPARE(SelectedText(w.medicineCombo), medicine);
        QCOMPARE(SelectedText(w.locationCombo), location);
        Click(w, 1016);
        const auto row = f.db.rows("SELECT medid, locid FROM entry");
        // Both cases leave the ids as they were: Insulin with Abdomen is saved over itself, and
        // the entry at -Arm is refused because no site is selected.
        QCOMPARE(row, (std::vector<TempDatabase::Row>{{std::to_string(medid), std::to_string(locid)}}));
        QCOMPARE(OnlyBox(f.boxes).text, location.isEmpty() ? kNotFilled : kSaved);
        if (location.isEmpty()) {
            // Picking a site then stores it over the same entry.
            Pick(w.locationCombo, "Thigh");
            Click(w, 1016);
            // Thigh has id 2; the single row with id 5 shows an update, not a second entry.
            QCOMPARE(f.db.rows("SELECT id, locid FROM entry"), (std::vector<TempDatabase::Row>{{"5", "2"}}));
        }
    }

    void recallOfTwoEntriesWithOneTimeStamp() {
        MainWindowFixture f(kChoices + Entry(3, "2012-01-01 07:00:00", 1, 1, "first") +
                            Entry(4, "2012-01-01 07:00:00", 2, 2, "second"));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Activate(w, 0);
        const int fromTop = w.editEntryId;
        const Form top = Shown(w);
        Activate(w, 1);
        // Which of the two is recalled is left open, so 3 and 4 both pass; what counts is that row
        // 1 then gives the same id and the same form as row 0.
        QVERIFY(fromTop == 3 || fromTop == 4);
        QCOMPARE(w.editEntryId, fromTop);
        QCOMPARE(Shown(w), top);
        QVERIFY(f.boxes.calls().empty());
    }

    // Month 13, day 45 and hour 99 make no valid time, so the recall warns and leaves both pickers
    // where they were. The rest of the entry is still loaded: the id is 9 and the note reads odd.
    void recallOfAnUnreadableTimeStamp() {
        MainWindowFixture f(kChoices + Entry(9, "2011-13-45 99:00:00", 1, 2, "odd"));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        const Moment before = w.datePicker->GetMoment();
        Activate(w, 0);
        const MessageBoxCall box = OnlyBox(f.boxes);
        QCOMPARE(box.owner, &w);
        QCOMPARE(box.caption, QStringLiteral("tresvane"));
        QVERIFY2(box.text.contains("2011-13-45 99:00:00") && box.text.contains("9"), qPrintable(box.text));
        QCOMPARE(w.datePicker->GetMoment(), before);
        QCOMPARE(w.timePicker->GetMoment(), before);
        QCOMPARE(w.editEntryId, 9);
        QCOMPARE(w.notesEdit->toPlainText(), QStringLiteral("odd"));
        // The record set was closed: the next query runs.
        QVERIFY(!mainRecordSet.hasResult);
        w.LoadEntryList();
        QCOMPARE(ListedRows(w).size(), std::size_t(1));
    }

    void recallWithoutTheFileKeepsTheForm() {
        MainWindowFixture f(kChoices + Entry(9, "2012-01-01 07:00:00", 1, 2));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Fill(w, {"Insulin", "Abdomen", "1", "", "", "", "typed"});
        const Form typed = Shown(w);
        {
            const DiaryFileName elsewhere("no such folder/tresvn_diab.s3db");
            Activate(w, 0);
        }
        QVERIFY(f.boxes.calls().empty());
        QCOMPARE(Shown(w), typed);
        QCOMPARE(w.editEntryId, -1);
        QCOMPARE(w.saveButton->text(), QStringLiteral("Update"));
    }

    // Deleted elsewhere after the recall: the correction is not reported saved.
    void updateOfAVanishedEntry() {
        MainWindowFixture f(kChoices + Entry(7, "2011-03-05 08:04:09", 1, 1));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Activate(w, 0);
        Type(w.smbgEdit, "9");
        // An UPDATE that matches no row is no error for SQLite, so a statement that ran without
        // error is not enough to report the entry as saved.
        f.db.exec("DELETE FROM entry;");
        const Form typed = Shown(w);
        Click(w, 1016);
        const MessageBoxCall box = OnlyBox(f.boxes);
        QCOMPARE(box.text, kVanished);
        QCOMPARE(box.caption, kAppCaption);
        QCOMPARE(box.owner, nullptr);
        QVERIFY(f.db.rows(kStored).empty());
        QCOMPARE(Shown(w), typed);
        QCOMPARE(w.editEntryId, 7);
        QCOMPARE(w.saveButton->text(), QStringLiteral("Update"));
    }

    // The trigger makes the UPDATE itself fail, which is reported with the same text as a field
    // that is not filled, unlike an entry that has vanished. The typed 9 stays in the form and the
    // diary keeps 5.5.
    void updateRefusedByTheEngine() {
        MainWindowFixture f(
            kChoices + Entry(7, "2011-03-05 08:04:09", 1, 1) +
            "CREATE TRIGGER no_update BEFORE UPDATE ON entry BEGIN SELECT RAISE(ABORT, 'no'); END;");
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Activate(w, 0);
        Type(w.smbgEdit, "9");
        Click(w, 1016);
        QCOMPARE(OnlyBox(f.boxes).text, kNotFilled);
        QCOMPARE(w.editEntryId, 7);
        QCOMPARE(w.smbgEdit->text(), QStringLiteral("9"));
        QCOMPARE(f.db.rows("SELECT plvl FROM entry"), (std::vector<TempDatabase::Row>{{"5.5"}}));
    }

    // Three clicks on the delete button: the first is answered with Cancel and changes nothing,
    // the second removes 17 and clears the form, and the third finds nothing recalled and gives an
    // error without asking. Answers are queued before the click that needs them.
    void deleteAsksAndRemovesTheRecalledEntry() {
        MainWindowFixture f(kChoices + Entry(17, "2011-03-05 08:04:09", 1, 1) +
                            Entry(18, "2011-03-06 08:00:00", 2, 2));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Activate(w, 1);
        QCOMPARE(w.editEntryId, 17);
        // Edits on screen do not matter: the stored entry goes.
        Type(w.smbgEdit, "1");

        f.boxes.answerNext(kIdCancel);
        Click(w, 1018);
        const MessageBoxCall question = OnlyBox(f.boxes);
        QCOMPARE(question.text, QStringLiteral("Are you sure you wish to delete 17?"));
        QCOMPARE(question.caption, QStringLiteral("Delete Entry?"));
        QCOMPARE(question.buttons, MessageButtons::OkCancel);
        QCOMPARE(question.owner, &w);
        QCOMPARE(f.db.rows("SELECT id FROM entry ORDER BY id").size(), std::size_t(2));
        QCOMPARE(w.editEntryId, 17);
        QCOMPARE(w.smbgEdit->text(), QStringLiteral("1"));

        // The recorder keeps what it has seen, so the first question is cleared away; the list
        // below then holds just the second question and its result.
        f.boxes.clear();
        f.boxes.answerNext(kIdOk);
        Click(w, 1018);
        QCOMPARE(f.boxes.texts(), (QStringList{question.text, QStringLiteral("Deleted!")}));
        QCOMPARE(f.boxes.calls().back().caption, QStringLiteral("tresvane"));
        QCOMPARE(f.boxes.calls().back().owner, &w);
        QCOMPARE(f.db.rows("SELECT id FROM entry"), (std::vector<TempDatabase::Row>{{"18"}}));
        QCOMPARE(Shown(w), Form());
        QCOMPARE(w.saveButton->text(), QStringLiteral("Add"));
        const auto listed = ListedRows(w);
        QCOMPARE(listed.size(), std::size_t(1));
        QCOMPARE(listed[0][0], QStringLiteral("2011-03-06 08:00:00"));

        f.boxes.clear();
        Click(w, 1018);
        const MessageBoxCall again = OnlyBox(f.boxes);
        QCOMPARE(again.text, QStringLiteral("Error: No saved entry found to delete."));
        QCOMPARE(again.caption, QStringLiteral("Error"));
        QCOMPARE(again.owner, &w);
        QCOMPARE(f.db.rows("SELECT id FROM entry").size(), std::size_t(1));
    }

    // The user agrees, but the trigger aborts the DELETE. The second box names the failed
    // statement with the id 17 in it, and the entry stays recalled, listed and stored.
    void deleteRefusedByTheEngine() {
        MainWindowFixture f(
            kChoices + Entry(17, "2011-03-05 08:04:09", 1, 1) +
            "CREATE TRIGGER keep BEFORE DELETE ON entry BEGIN SELECT RAISE(ABORT, 'no'); END;");
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Activate(w, 0);
        f.boxes.answerNext(kIdOk);
        Click(w, 1018);
        QCOMPARE(f.boxes.texts().size(), 2);
        QCOMPARE(f.boxes.texts().back(),
                 QStringLiteral("Error while Query Execution...\nDELETE FROM entry where entry.id=17"));
        QCOMPARE(w.editEntryId, 17);
        QCOMPARE(w.saveButton->text(), QStringLiteral("Update"));
        QCOMPARE(ListedRows(w).size(), std::size_t(1));
        QCOMPARE(f.db.rows("SELECT id FROM entry").size(), std::size_t(1));
    }

    // The numeric fields warn on leaving text that is not a number; the field
    // keeps it and gets the focus back.
    void numberFieldWarnings_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: no warning
        const QString smbg = QStringLiteral("Pain Level should be whole number.");
        QTest::newRow("empty") << 1004 << ""
                               << "";
        QTest::newRow("whole") << 1004 << "12"
                               << "";
        QTest::newRow("decimal") << 1004 << "6.5"
                                 << "";
        QTest::newRow("trailing point") << 1004 << "5."
                                        << "";
        QTest::newRow("leading point") << 1004 << ".5"
                                       << "";
        QTest::newRow("lone point") << 1004 << "."
                                    << "";
        // The check on leaving a field is stricter about signs than the save, which stores -3 and
        // +4.
        QTest::newRow("minus") << 1004 << "-1" << smbg;
        QTest::newRow("plus") << 1004 << "+1" << smbg;
        QTest::newRow("decimal comma") << 1004 << "1,5" << smbg;
        QTest::newRow("two points") << 1004 << "1.2.3" << smbg;
        QTest::newRow("exponent") << 1004 << "1e3" << smbg;
        QTest::newRow("blank inside") << 1004 << "1 2" << smbg;
        QTest::newRow("letters") << 1004 << "abc" << smbg;
        // These are Arabic-Indic digits, which Unicode counts as digits too, so a general test for
        // digits would let them pass; the field takes 0 to 9.
        QTest::newRow("other digits") << 1004 << QString::fromUtf8("\u0661\u0662") << smbg;
        QTest::newRow("calories") << 1006 << "x"
                                  << "Pain Level Previous should be whole number.";
        QTest::newRow("a1c") << 1008 << "x"
                             << "Relief Level should be whole number.";
        QTest::newRow("carbohydrates") << 1010 << "x"
                                       << "Relief Time should be whole number.";
    }

    void numberFieldWarnings() {
        QFETCH(int, id);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        MainWindowFixture f(kChoices);
        // Focus changes reach the fields only while the window is active, so the test stops here
        // if it cannot be activated.
        QVERIFY(OpenActive(f));
        CVQTrackDlg& w = *f.window;
        auto* field = w.ControlAs<QLineEdit>(id);
        field->setFocus(Qt::MouseFocusReason);
        Keys(field, typed);
        // Leave it for a field that checks nothing.
        QWidget* away = w.notesEdit;
        // The second round shows that the warning is not given just once: after round 0 one box is
        // recorded, after round 1 two, and the text is still there each time.
        for (int round = 0; round < 2; ++round) {
            // The checks follow without a turn of the event loop, so the warning and the return of
            // the focus have to be finished when setFocus returns.
            away->setFocus(Qt::TabFocusReason);
            if (message.isEmpty()) {
                QVERIFY(f.boxes.calls().empty());
                QCOMPARE(w.focusWidget(), away);
            } else {
                QCOMPARE(f.boxes.calls().size(), std::size_t(round + 1));
                const MessageBoxCall& box = f.boxes.calls().back();
                QCOMPARE(box.text, message);
                QCOMPARE(box.caption, QStringLiteral("tresvane"));
                QCOMPARE(box.owner, &w);
                QCOMPARE(w.focusWidget(), field);
            }
            QCOMPARE(field->text(), typed);
        }
    }

    void choiceWarnings_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("message");
        QTest::newRow("medicine") << 1012 << "Did you select your medicine?";
        QTest::newRow("location") << 1013 << "Did you select your location?";
    }

    void choiceWarnings() {
        QFETCH(int, id);
        QFETCH(QString, message);
        MainWindowFixture f(kChoices);
        QVERIFY(OpenActive(f));
        CVQTrackDlg& w = *f.window;
        auto* combo = w.ControlAs<SortedComboBox>(id);
        combo->setFocus(Qt::TabFocusReason);
        // Opening its own list is not leaving it.
        combo->showPopup();
        combo->hidePopup();
        QVERIFY(f.boxes.calls().empty());
        for (int round = 1; round <= 2; ++round) {
            w.smbgEdit->setFocus(Qt::TabFocusReason);
            // QStringList(round, message) is the message repeated round times, so after the second
            // round two equal warnings are expected and no other box.
            QCOMPARE(f.boxes.texts(), QStringList(round, message));
            QCOMPARE(f.boxes.calls().back().owner, &w);
            QCOMPARE(w.focusWidget(), combo);
            QCOMPARE(combo->currentIndex(), -1);
        }
        // With a choice made, leaving says nothing.
        combo->setCurrentIndex(0);
        w.smbgEdit->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.boxes.calls().size(), std::size_t(2));
        QCOMPARE(w.focusWidget(), w.smbgEdit);
    }
};

// Ownership passes to the caller, who sees only a QObject.
std::unique_ptr<QObject> MakeEntryTests() {
    return std::make_unique<EntryTests>();
}

#include "test_entries.moc"
