// Saving the form: a new entry, the number texts a save takes or refuses,
// and the update of a recalled entry, also when it cannot be written.
#include "diary_rows.h"
#include "form_driver.h"
#include "number_texts.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "resources/main_ids.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The text expected when an update finds its row gone. It differs from kNotFilled and kNotWritten,
// so the user can tell a deleted entry from a bad field or a file that refuses the write.
const QString kVanished =
    QStringLiteral("Error - This entry no longer exists in the diary, so nothing was saved.");

// typeof(plvl) is read beside plvl because rows are compared as text: an integer 1 and the string
// '1' would otherwise look alike. The query has no ORDER BY, so the tests use it for a single row,
// a count or an empty table, not for the order of several rows.
const char* const kStored =
    "SELECT ts, medid, locid, plvl, typeof(plvl), plvlprv, rtime, rlvl, notes FROM entry";

} // namespace

// Drives the real form and checks what a save leaves behind. Qt Test runs each private slot as a
// test, and a slot whose name ends in _data supplies the rows for its namesake. Each test builds
// its own MainWindowFixture from SQL text, so no diary or window carries over. The usual path is
// to fill the form, click Save, then check the recorded message box, the entry table and what the
// form still shows. The recalled id decides the branch: -1 goes with the Add button and a new row,
// an entry's id with Update.
class SaveTests : public QObject {
    Q_OBJECT

  private slots:
    void savesANewEntry() {
        MainWindowFixture f(kAwkwardChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        const Moment moment = LocalMoment(2011, 3, 5, 8, 4, 9);
        DatePickerOf(w)->SetMoment(moment);
        TimePickerOf(w)->SetMoment(moment);
        // The four numbers differ so that a swapped column shows up. The form's order is SMBG,
        // Calories, A1c, Carbohydrates, hence 1, 2, 3, 4 come back from plvl, plvlprv, rlvl and
        // rtime. The notes mix double quotes, apostrophes, a line break, a semicolon and a comment
        // marker to show that they reach the file as data.
        Fill(w, {"Nurse's mix", "O'Brien spot", "1", "2", "3", "4",
                 "took it \"late\", didn't eat\nsecond line; -- 'x'"});
        // The clock is read on both sides of the click, since the pickers are set to the present
        // somewhere in between. An exact comparison would fail whenever a second ticks over.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        Click(w, MainIds::kSave);
        const qint64 after = QDateTime::currentSecsSinceEpoch();

        const MessageBoxCall box = OnlyBox(f.boxes);
        QCOMPARE(box.text, kSaved);
        QCOMPARE(box.caption, kAppCaption);
        QCOMPARE(box.owner, nullptr);
        // SMBG and Calories go to plvl and plvlprv, Carbohydrates to rtime and A1c to rlvl.
        const auto rows = f.db.rows(kStored);
        QCOMPARE(rows.size(), std::size_t(1));
        // Medicine and location are stored by id, 3 and 4 here. The double quotes around "late"
        // are dropped from the notes, while the apostrophes, the line break and the rest stay as
        // typed.
        QCOMPARE(rows[0], (TempDatabase::Row{"2011-03-05 08:04:09", "3", "4", "1", "integer", "2", "4", "3",
                                             "took it late, didn't eat\nsecond line; -- 'x'"}));
        // The form is ready for the next entry, dated now.
        QCOMPARE(Shown(w), Form());
        QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Add"));
        QCOMPARE(w.RecalledEntryId(), -1);
        QVERIFY(DatePickerOf(w)->GetMoment() >= before && DatePickerOf(w)->GetMoment() <= after);
        QCOMPARE(TimePickerOf(w)->GetMoment(), DatePickerOf(w)->GetMoment());
        // The list shows names where the table holds ids. Its last three cells are SMBG 1,
        // Calories 2 and Carbohydrates 4; the A1c of 3 does not appear among the cells.
        const auto listed = ListedRows(w);
        QCOMPARE(listed.size(), std::size_t(1));
        QCOMPARE(listed[0],
                 (QStringList{"2011-03-05 08:04:09", "Nurse's mix", "", "O'Brien spot", "1", "2", "4"}));
    }

    // The SMBG field's text, from the table every level shares: stored as
    // that number, or the save refused and the form kept.
    void numberTextsOfASave_data() { AddNumberTextRows(); }

    void numberTextsOfASave() {
        QFETCH(NumberText, number);
        MainWindowFixture f(kAwkwardChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // The other fields hold valid values, so the outcome depends on the SMBG text alone. The
        // expected form then gets the same text, which lets one comparison prove that a refused
        // save changed nothing.
        Form form{"Insulin", "Thigh", "", "1", "1", "1", "n"};
        Fill(w, form);
        Enter(SmbgEditOf(w), number.typed);
        form.smbg = number.typed;
        Click(w, MainIds::kSave);

        const MessageBoxCall box = OnlyBox(f.boxes);
        QCOMPARE(box.caption, kAppCaption);
        QCOMPARE(box.owner, nullptr);
        // An empty expected value in the shared table marks a text that must be refused; any other
        // value is the number that must end up in plvl.
        if (number.stored.isEmpty()) {
            QCOMPARE(box.text, kNotFilled);
            QVERIFY(f.db.rows("SELECT * FROM entry").empty());
            // Nothing the user typed is lost.
            QCOMPARE(Shown(w), form);
            QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Add"));
        } else {
            QCOMPARE(box.text, kSaved);
            // The helper returns an empty string on a match and otherwise a description, which
            // QVERIFY2 prints as the reason for the failure.
            const QString wrong = StoredNumberMismatch(f.db, "plvl", number.stored);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        // Runs for accepted and refused texts alike: whatever was typed into the number field, the
        // entry table itself must still exist.
        QVERIFY(f.db.rows("SELECT name FROM sqlite_master WHERE name='entry'").size() == 1);
    }

    // With no location chosen the save is refused, yet the four empty numbers of a new entry have
    // turned into "0" by then. A recalled entry behaves differently: there an empty number is
    // itself the reason for refusal and stays empty.
    void emptyNumbersOfARefusedNewEntryShowZero() {
        MainWindowFixture f(kAwkwardChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Fill(w, {"Insulin", "", "", "", "", "", "kept"});
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kNotFilled);
        QCOMPARE(Shown(w), (Form{"Insulin", "", "0", "0", "0", "0", "kept"}));
        QVERIFY(f.db.rows(kStored).empty());
    }

    // Also where older files hold a medicine and a site with an empty name:
    // nothing selected is not a choice of those.
    void refusesWithoutAChoice_data() {
        QTest::addColumn<QString>("medicine");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("blankNames");
        // Two passes over three cases give six rows. The stored blank names matter because a
        // lookup of the empty selection by name would find id 9 and let the save through.
        for (const bool blank : {false, true}) {
            const char* const names = blank ? ", blank names stored" : "";
            QTest::addRow("no medicine%s", names) << ""
                                                  << "Thigh" << blank;
            QTest::addRow("no location%s", names) << "Insulin"
                                                  << "" << blank;
            QTest::addRow("neither%s", names) << ""
                                              << "" << blank;
        }
    }

    void refusesWithoutAChoice() {
        QFETCH(QString, medicine);
        QFETCH(QString, location);
        QFETCH(bool, blankNames);
        // The parentheses are required, as + binds more tightly than the conditional operator. Id
        // 9 is given to a blank medicine and to a blank site, one in each table.
        MainWindowFixture f(kAwkwardChoices + (blankNames
                                                   ? "INSERT INTO medtype (id, name) VALUES (9, '');"
                                                     "INSERT INTO medlocation (id, name) VALUES (9, '');"
                                                   : ""));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // All four numbers are filled in, so the zeros a new entry gets for empty ones cannot blur
        // the check that the form is unchanged.
        const Form form{medicine, location, "5", "6", "7", "8", "n"};
        Fill(w, form);
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kNotFilled);
        QVERIFY(f.db.rows(kStored).empty());
        QCOMPARE(Shown(w), form);
    }

    // A medicine or site another copy of the program removed, renamed or retired
    // since the drop-down was filled: the user is told which, the form stays as
    // typed, the lists are read again and the emptied drop-down takes the focus.
    void nameRemovedMeanwhile_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Form>("kept");
        QTest::addColumn<QStringList>("medicines");
        QTest::addColumn<QStringList>("locations");
        QTest::addColumn<int>("focused");
        // The shared end of the message. Each row puts "It" or "They" in front of it, depending on
        // whether one name or two have gone.
        const QString tail = QStringLiteral(
            " may have been removed or renamed in another Tresvane window. Please choose again; the rest of "
            "your entry is still in the form.");
        const QStringList medicines{"Insulin", "Insulin Glargine", "Nurse's mix"};
        const QStringList locations{"Abdomen", "O'Brien spot", "Thigh"};
        QTest::newRow("medicine removed")
            << "DELETE FROM medtype WHERE id = 3;"
            << "\"Nurse's mix\" is no longer in the list of medicines. It" + tail
            << Form{"", "Thigh", "5", "", "", "", "n"} << QStringList{"Insulin", "Insulin Glargine"}
            << locations << MainIds::kMedicine;
        QTest::newRow("location renamed")
            << "UPDATE medlocation SET name = 'Thigh left' WHERE id = 2;"
            << "\"Thigh\" is no longer in the list of locations. It" + tail
            << Form{"Nurse's mix", "", "5", "", "", "", "n"} << medicines
            << QStringList{"Abdomen", "O'Brien spot", "Thigh left"} << MainIds::kLocation;
        // A leading minus marks a site as retired: the row stays in the table, but the drop-down
        // no longer offers it. In the renamed case above, the new name does appear in the reread
        // list.
        QTest::newRow("location retired") << "UPDATE medlocation SET name = '-Thigh' WHERE id = 2;"
                                          << "\"Thigh\" is no longer in the list of locations. It" + tail
                                          << Form{"Nurse's mix", "", "5", "", "", "", "n"} << medicines
                                          << QStringList{"Abdomen", "O'Brien spot"} << MainIds::kLocation;
        // Both losses are reported in a single box, medicine first, and the focus goes to the
        // medicine drop-down, the first of the two emptied ones.
        QTest::newRow("both removed")
            << "DELETE FROM medtype WHERE id = 3; DELETE FROM medlocation WHERE id = 2;"
            << "\"Nurse's mix\" is no longer in the list of medicines. \"Thigh\" is no longer in the list of "
               "locations. They" +
                   tail
            << Form{"", "", "5", "", "", "", "n"} << QStringList{"Insulin", "Insulin Glargine"}
            << QStringList{"Abdomen", "O'Brien spot"} << MainIds::kMedicine;
    }

    void nameRemovedMeanwhile() {
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(Form, kept);
        QFETCH(QStringList, medicines);
        QFETCH(QStringList, locations);
        QFETCH(int, focused);
        MainWindowFixture f(kAwkwardChoices);
        // QApplication::focusWidget() gives null unless a window of the application is active, so
        // the focus checks below need the window opened this way.
        QVERIFY(OpenActive(f));
        CVQTrackDlg& w = *f.window;
        Fill(w, {"Nurse's mix", "Thigh", "5", "", "", "", "n"});
        // The change has to come after opening, when the drop-downs have been filled. Made
        // earlier, the name would not be on offer and there would be nothing stale to save.
        f.db.exec(change.toStdString());
        Click(w, MainIds::kSave);

        const MessageBoxCall box = OnlyBox(f.boxes);
        QCOMPARE(box.text, message);
        QCOMPARE(box.caption, kAppCaption);
        QCOMPARE(box.owner, nullptr);
        QVERIFY(f.db.rows(kStored).empty());
        QCOMPARE(Shown(w), kept);
        QCOMPARE(OfferedMedicines(w), medicines);
        QCOMPARE(ComboItems(LocationComboOf(w)), locations);
        QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Add"));
        // Moved there by the program, the emptied drop-down is left without a warning.
        QCOMPARE(QApplication::focusWidget(), w.Control(focused));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != w.Control(focused));
        QCOMPARE(f.boxes.calls().size(), std::size_t(1));

        // Chosen again, the entry goes in.
        Pick(MedicineComboOf(w), medicines.front());
        Pick(LocationComboOf(w), locations.front());
        Click(w, MainIds::kSave);
        QCOMPARE(f.boxes.texts().back(), kSaved);
        QCOMPARE(f.db.rows(kStored).size(), std::size_t(1));
    }

    // Equal content is no reason to refuse or merge: each click on Save adds a row of its own.
    void savingOneFormTwiceStoresTwoEntries() {
        MainWindowFixture f(kAwkwardChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        const Form form{"Insulin", "Thigh", "5", "", "", "", "same"};
        Fill(w, form);
        Click(w, MainIds::kSave);
        // The choices were reset, so pick them again.
        Fill(w, form);
        Click(w, MainIds::kSave);
        QCOMPARE(f.boxes.texts(), (QStringList{kSaved, kSaved}));
        // Just the notes are compared. The first save moves the pickers to the present, so the two
        // entries may differ in their time.
        const auto rows = f.db.rows("SELECT notes FROM entry");
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0], rows[1]);
        QCOMPARE(ListedRows(w).size(), std::size_t(2));
    }

    // After a save the pickers show the present moment, whether or not the form
    // preselects the latest medicine; the entry keeps the date and time it was given.
    void pickersAfterASave_data() {
        QTest::addColumn<int>("lastmed");
        QTest::newRow("no preselection") << 0;
        QTest::newRow("preselection") << 1;
    }

    void pickersAfterASave() {
        QFETCH(int, lastmed);
        MainWindowFixture f(kAwkwardChoices + "UPDATE prefs SET lastmed=" + std::to_string(lastmed) + ";");
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // A moment years in the past, so pickers left where they were would fall outside the range
        // measured around the click.
        const Moment moment = LocalMoment(2015, 6, 1, 12, 30, 0);
        DatePickerOf(w)->SetMoment(moment);
        TimePickerOf(w)->SetMoment(moment);
        Fill(w, {"Nurse's mix", "Thigh", "5", "", "", "", ""});
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        Click(w, MainIds::kSave);
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        QCOMPARE(f.db.rows("SELECT ts FROM entry"),
                 (std::vector<TempDatabase::Row>{{"2015-06-01 12:30:00"}}));
        for (const DateTimePicker* picker : {DatePickerOf(w), TimePickerOf(w)}) {
            QVERIFY2(picker->GetMoment() >= before && picker->GetMoment() <= after,
                     qPrintable(picker->dateTime().toString()));
        }
        // The entry just saved is the sole one in the diary, so with the preference on its
        // medicine is the latest and is selected again. The number field is cleared in both cases.
        QCOMPARE(SelectedText(MedicineComboOf(w)), lastmed > 0 ? QStringLiteral("Nurse's mix") : QString());
        QCOMPARE(SmbgEditOf(w)->text(), QString());
        QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Add"));
    }

    // A save that cannot reach the diary file shows no box. The form keeps its choices and stays
    // filled, so the entry can be saved later.
    void saveWithoutTheFileSaysNothing() {
        MainWindowFixture f(kAwkwardChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Fill(w, {"Insulin", "Thigh", "", "2", "", "", "n"});
        {
            // The folder does not exist, so no file can be opened or created under this name. The
            // braces end the object's life right after the click, before the checks.
            const DiaryFileName elsewhere(w.Diary(), "no such folder/tresvn_diab.s3db");
            Click(w, MainIds::kSave);
        }
        QVERIFY(f.boxes.calls().empty());
        // The empty numbers show "0" although nothing was stored: they are filled in even when the
        // write then fails. The typed 2 stays.
        QCOMPARE(Shown(w), (Form{"Insulin", "Thigh", "0", "2", "0", "0", "n"}));
        QVERIFY(f.db.rows(kStored).empty());
    }

    void updateRewritesTheRecalledEntry() {
        MainWindowFixture f(kAwkwardChoices + EntryWithId(7, "2011-03-05 08:04:09", 2, 4) +
                            EntryWithId(8, "2011-03-06 09:00:00", 1, 1));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // Rows count from 0 with the newest entry first: entry 8 of 6 March is row 0, and entry 7
        // of 5 March is row 1.
        Activate(w, 1);
        Pick(LocationComboOf(w), "Abdomen");
        Type(SmbgEditOf(w), "6.1");
        Type(CaloriesEditOf(w), "");
        Click(w, MainIds::kSave);
        // On an update an empty number is refused; the form and the recall stay.
        QCOMPARE(OnlyBox(f.boxes).text, kNotFilled);
        QCOMPARE(w.RecalledEntryId(), 7);
        QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Update"));
        QCOMPARE(CaloriesEditOf(w)->text(), QString());
        Type(CaloriesEditOf(w), "250");
        Click(w, MainIds::kSave);
        QCOMPARE(f.boxes.texts(), (QStringList{kNotFilled, kSaved}));
        // Entry 7 takes site 1, 6.1 and 250 but keeps its id, time and medicine. Entry 8 still has
        // the values it was created with, which proves that the update is confined to the recalled
        // id.
        QCOMPARE(f.db.rows("SELECT id, ts, medid, locid, plvl, plvlprv FROM entry ORDER BY id"),
                 (std::vector<TempDatabase::Row>{{"7", "2011-03-05 08:04:09", "2", "1", "6.1", "250"},
                                                 {"8", "2011-03-06 09:00:00", "1", "1", "5.5", "300"}}));
        QCOMPARE(w.RecalledEntryId(), -1);
        QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Add"));
    }

    // Deleted elsewhere after the recall: the correction is not reported saved.
    void updateOfAVanishedEntry() {
        MainWindowFixture f(kAwkwardChoices + EntryWithId(7, "2011-03-05 08:04:09", 1, 1));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Activate(w, 0);
        Type(SmbgEditOf(w), "9");
        f.db.exec("DELETE FROM entry;");
        // Taken just before the click, so the comparison below covers the whole form, including
        // the fields filled by the recall.
        const Form typed = Shown(w);
        Click(w, MainIds::kSave);
        const MessageBoxCall box = OnlyBox(f.boxes);
        QCOMPARE(box.text, kVanished);
        QCOMPARE(box.caption, kAppCaption);
        QCOMPARE(box.owner, nullptr);
        QVERIFY(f.db.rows(kStored).empty());
        QCOMPARE(Shown(w), typed);
        QCOMPARE(w.RecalledEntryId(), 7);
        QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Update"));
    }

    // Sound values the file refuses name the file, not the fields.
    void updateRefusedByTheEngineNamesTheDiary() {
        // The trigger makes SQLite abort any UPDATE on entry, while the values themselves are
        // valid. That separates a refusal by the file, kNotWritten, from a refusal of the fields,
        // kNotFilled.
        MainWindowFixture f(
            kAwkwardChoices + EntryWithId(7, "2011-03-05 08:04:09", 1, 1) +
            "CREATE TRIGGER no_update BEFORE UPDATE ON entry BEGIN SELECT RAISE(ABORT, 'no'); END;");
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Activate(w, 0);
        Type(SmbgEditOf(w), "9");
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kNotWritten);
        QCOMPARE(w.RecalledEntryId(), 7);
        QCOMPARE(SmbgEditOf(w)->text(), QStringLiteral("9"));
        // 5.5 is the value the entry was created with, so the aborted update left the row
        // untouched.
        QCOMPARE(f.db.rows("SELECT plvl FROM entry"), (std::vector<TempDatabase::Row>{{"5.5"}}));
    }
};

// The class is visible in this file alone, so the caller gets it as a plain QObject to run, and
// owns it.
std::unique_ptr<QObject> MakeSaveTests() {
    return std::make_unique<SaveTests>();
}

#include "test_save.moc"
