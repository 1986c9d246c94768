// Readings without an injection, doses in units, and entries whose medicine
// row is gone: saved, listed, found, recalled, updated and deleted through the form.
#include "diary_rows.h"
#include "form_driver.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "report_list.h"
#include "shell/app.h"
#include "tracking/number_text.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
// The tests compare these texts literally with the form's boxes and drop-down, so rewording one in
// the program breaks the checks until it is changed here as well.
const QString kNoInjection = QStringLiteral("No injection");
const QString kUnitsRule = QStringLiteral("Units should be a number above 0, such as 8, 4.5 or 0.05. "
                                          "Leave Units empty when you do not know the dose.");
const QString kDeleted = QStringLiteral("Deleted!");
// Rows come back as text, so typeof(dose) is what tells an integer 12 from a real; a NULL dose
// reads "<null>" with the type "null". ORDER BY id fixes which row comes first.
const char* const kStoredInjection = "SELECT id, medid, locid, dose, typeof(dose) FROM entry ORDER BY id";
// The stored form of the moment DateTheForm sets; change the two together.
const char* const kStamp = "2011-03-05 08:04:09";

// Both pickers get the same moment, so that the time of an entry saved next is known in advance
// instead of following the clock.
void DateTheForm(CVQTrackDlg& w) {
    const Moment moment = LocalMoment(2011, 3, 5, 8, 4, 9);
    DatePickerOf(w)->SetMoment(moment);
    TimePickerOf(w)->SetMoment(moment);
}

// Site and dose closed and empty, as for a reading without an injection, or open.
bool InjectionFieldsOpen(const CVQTrackDlg& w) {
    // Not the plain opposite of the check below: with one field open and the other closed both
    // return false, so a half-done switch fails whichever a test asks for.
    return LocationComboOf(w)->isEnabled() && DoseEditOf(w)->isEnabled();
}
bool InjectionFieldsClosedAndEmpty(const CVQTrackDlg& w) {
    return !LocationComboOf(w)->isEnabled() && !DoseEditOf(w)->isEnabled() &&
           LocationComboOf(w)->currentIndex() < 0 && DoseEditOf(w)->text().isEmpty();
}
} // namespace

// Qt Test runs the private slots as tests and takes a slot ending in _data as the table for the
// slot of the same name, which then runs once per row. Each form test builds its own
// MainWindowFixture from SQL text, so no test relies on entries another one saved. The window is
// used only after opening it has been checked.
class InjectionTests : public QObject {
    Q_OBJECT

  private slots:
    // A reading alone: saved without medicine, site and dose, listed with
    // their columns empty, found, recalled as "No injection", turned into an
    // injection and back by Update.
    void readingWithoutAnInjection() {
        MainWindowFixture f(kPlainChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        QCOMPARE(ComboItems(MedicineComboOf(w)).value(0), kNoInjection);
        DateTheForm(w);
        // Medicine, site and dose are filled in first so that picking "No injection" has something
        // to clear; on an untouched form the check for empty fields would prove nothing. The third
        // text is the reading and the last one the note.
        Fill(w, {"Lantus", "Thigh left", "5.4", "", "", "", "fasting"});
        Type(DoseEditOf(w), "8");
        Pick(MedicineComboOf(w), kNoInjection);
        QVERIFY(InjectionFieldsClosedAndEmpty(w));
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        // The three columns must be NULL, not 0 or empty text: other queries find readings by
        // "medid IS NULL".
        QCOMPARE(f.db.rows(kStoredInjection),
                 (std::vector<TempDatabase::Row>{{"1", "<null>", "<null>", "<null>", "null"}}));
        QCOMPARE(f.db.rows("SELECT plvl, notes FROM entry"),
                 (std::vector<TempDatabase::Row>{{"5.4", "fasting"}}));
        // The reset opens the fields again for the next entry.
        QCOMPARE(MedicineComboOf(w)->currentIndex(), -1);
        QVERIFY(InjectionFieldsOpen(w));
        // Column order of the list: time, medicine, dose, site, reading, then two numbers that are
        // "0" when their fields were left empty. The same rows are expected again after Find.
        const std::vector<QStringList> listed{{kStamp, "", "", "", "5.4", "0", "0"}};
        QCOMPARE(ListedRows(w), listed);
        RunFind(w, "fasting");
        QCOMPARE(ListedRows(w), listed);

        f.boxes.clear();
        Activate(w, 0);
        QVERIFY(f.boxes.calls().empty());
        // From here Save updates entry 1 instead of adding one, which is why the stored rows below
        // remain a single row with id 1.
        QCOMPARE(w.RecalledEntryId(), 1);
        QCOMPARE(SelectedText(MedicineComboOf(w)), kNoInjection);
        // The text alone is not enough, since a medicine may carry the same name; index 0 is the
        // choice itself.
        QCOMPARE(MedicineComboOf(w)->currentIndex(), 0);
        QVERIFY(InjectionFieldsClosedAndEmpty(w));
        QCOMPARE(SmbgEditOf(w)->text(), QStringLiteral("5.4"));

        // Into an injection: the fields open again.
        Pick(MedicineComboOf(w), "Humalog");
        QVERIFY(InjectionFieldsOpen(w));
        Pick(LocationComboOf(w), "Abdomen left");
        Type(DoseEditOf(w), "4.5");
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        // Humalog has id 2 and "Abdomen left" id 1 in the seeded choices, so the former NULLs
        // become 2, 1 and the real 4.5.
        QCOMPARE(f.db.rows(kStoredInjection),
                 (std::vector<TempDatabase::Row>{{"1", "2", "1", "4.5", "real"}}));
        QCOMPARE(ListedRows(w),
                 (std::vector<QStringList>{{kStamp, "Humalog", "4.5", "Abdomen left", "5.4", "0", "0"}}));

        // And back to a reading.
        f.boxes.clear();
        // The save before this reset the form, so the entry has to be recalled again; without
        // that, Save would add a second one.
        Activate(w, 0);
        QCOMPARE(SelectedText(MedicineComboOf(w)), QStringLiteral("Humalog"));
        QCOMPARE(DoseEditOf(w)->text(), QStringLiteral("4.5"));
        Pick(MedicineComboOf(w), kNoInjection);
        QVERIFY(InjectionFieldsClosedAndEmpty(w));
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        // Update has to write NULL over 2, 1 and 4.5; leaving out the closed fields would keep the
        // old injection in the row.
        QCOMPARE(f.db.rows(kStoredInjection),
                 (std::vector<TempDatabase::Row>{{"1", "<null>", "<null>", "<null>", "null"}}));
    }

    // Nothing chosen at all is still no entry, as before "No injection" existed.
    void nothingChosenIsStillRefused() {
        MainWindowFixture f(kPlainChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // An empty medicine means no selection, index -1, which is not the same as "No injection"
        // at index 0. The reading and the note do not make up for it.
        Fill(w, {"", "", "5", "", "", "", "n"});
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kNotFilled);
        QVERIFY(f.db.rows("SELECT * FROM entry").empty());
    }

    // "typed" goes into Units, "stored" and "storedType" are what the database returns, and
    // "shown" is the text in both the list and the recalled form.
    void doseSavedRecalledUpdated_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("storedType");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << "8"
                               << "8"
                               << "integer"
                               << "8";
        QTest::newRow("half a unit") << "8.5"
                                     << "8.5"
                                     << "real"
                                     << "8.5";
        QTest::newRow("a pump's step") << "0.05"
                                       << "0.05"
                                       << "real"
                                       << "0.05";
        // The value is stored, not its spelling: "12.0" becomes the integer 12 and comes back as
        // "12".
        QTest::newRow("whole, written as a decimal") << "12.0"
                                                     << "12"
                                                     << "integer"
                                                     << "12";
        // 100 itself is saved without a question; largeDoseAsksFirst covers 100.01, the near side
        // of the limit.
        QTest::newRow("exactly the limit") << "100"
                                           << "100"
                                           << "integer"
                                           << "100";
        QTest::newRow("not known") << ""
                                   << "<null>"
                                   << "null"
                                   << "";
    }

    void doseSavedRecalledUpdated() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, storedType);
        QFETCH(QString, shown);
        MainWindowFixture f(kPlainChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        DateTheForm(w);
        Fill(w, {"Lantus", "Thigh left", "6", "", "", "", ""});
        Type(DoseEditOf(w), typed);
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        // Lantus is id 1 and "Thigh left" id 3. An empty Units keeps both and leaves just the dose
        // NULL, unlike a reading, where all three are NULL.
        QCOMPARE(f.db.rows(kStoredInjection).at(0),
                 (TempDatabase::Row{"1", "1", "3", stored.toStdString(), storedType.toStdString()}));
        QCOMPARE(DoseEditOf(w)->text(), QString());
        QCOMPARE(ListedRows(w).at(0).at(2), shown);

        f.boxes.clear();
        Activate(w, 0);
        QCOMPARE(DoseEditOf(w)->text(), shown);
        // An unchanged Update stores the very same value.
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        QCOMPARE(f.db.rows(kStoredInjection).at(0),
                 (TempDatabase::Row{"1", "1", "3", stored.toStdString(), storedType.toStdString()}));

        f.boxes.clear();
        Activate(w, 0);
        // This also runs for the row that began with an empty dose, so an unknown dose can be
        // filled in later. Comparing the whole result shows that neither update added a row.
        Type(DoseEditOf(w), "10.25");
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        QCOMPARE(f.db.rows(kStoredInjection),
                 (std::vector<TempDatabase::Row>{{"1", "1", "3", "10.25", "real"}}));
        QCOMPARE(ListedRows(w).at(0).at(2), QStringLiteral("10.25"));
    }

    // Blanks are not trimmed, so " 8 " is refused although "8" is fine. The comma in "1,5" is
    // refused because these tests run in English, where the point is the decimal separator.
    void doseThatIsNoDose_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("negative") << "-2";
        QTest::newRow("zero") << "0";
        QTest::newRow("zero as a decimal") << "0.00";
        QTest::newRow("a word") << "eight";
        QTest::newRow("decimal comma") << "1,5";
        QTest::newRow("blanks around") << " 8 ";
    }

    // Leaving the field warns and gives it the focus back; saving refuses as
    // for any number that is none, stores nothing and keeps the form.
    void doseThatIsNoDose() {
        QFETCH(QString, typed);
        MainWindowFixture f(kPlainChoices);
        // The test depends on focus moving between fields, and Qt delivers focus changes only
        // within an active window, hence OpenActive instead of open.
        QVERIFY(OpenActive(f));
        CVQTrackDlg& w = *f.window;
        Fill(w, {"Lantus", "Thigh left", "6", "1", "2", "3", "n"});
        // Units gets the focus before the typing, so that moving on to the notes really leaves the
        // field and sets off its check.
        DoseEditOf(w)->setFocus(Qt::MouseFocusReason);
        Type(DoseEditOf(w), typed);
        NotesEditOf(w)->setFocus(Qt::TabFocusReason);
        // Comparing the full list of texts also shows that handing the focus back does not raise
        // the warning a second time.
        QCOMPARE(f.boxes.texts(), QStringList{kUnitsRule});
        QCOMPARE(f.boxes.calls().back().owner, &w);
        QCOMPARE(w.focusWidget(), DoseEditOf(w));
        QCOMPARE(DoseEditOf(w)->text(), typed);

        f.boxes.clear();
        // Taken after the warning, so the comparisons below measure what the two refused saves do
        // to the form.
        const Form form = Shown(w);
        // Enter in the field presses Add without leaving it.
        QTest::keyClick(DoseEditOf(w), Qt::Key_Return);
        QCOMPARE(OnlyBox(f.boxes).text, kNotFilled);
        QVERIFY(f.db.rows("SELECT * FROM entry").empty());
        QCOMPARE(Shown(w), form);
        QCOMPARE(DoseEditOf(w)->text(), typed);
        // Add clicked: leaving the field tells its rule first.
        f.boxes.clear();
        Click(w, MainIds::kSave);
        QCOMPARE(f.boxes.texts(), (QStringList{kUnitsRule, kNotFilled}));
        QVERIFY(f.db.rows("SELECT * FROM entry").empty());
        QCOMPARE(Shown(w), form);
        QCOMPARE(DoseEditOf(w)->text(), typed);
    }

    // Calls IsDoseText directly, without a window. True does not promise a number: the empty text
    // passes too, as a dose that is not known, so a caller must handle it apart. Zero is refused
    // however it is written, while ".5" needs no digit before the point.
    void doseCheck_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dose");
        QTest::newRow("empty: not known") << "" << true;
        QTest::newRow("whole") << "8" << true;
        QTest::newRow("decimal") << "0.05" << true;
        QTest::newRow("point first") << ".5" << true;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("zeros") << "00.000" << false;
        QTest::newRow("point alone") << "." << false;
        QTest::newRow("negative") << "-1" << false;
        QTest::newRow("plus") << "+1" << false;
        QTest::newRow("two points") << "1.2.3" << false;
    }

    void doseCheck() {
        QFETCH(QString, text);
        QFETCH(bool, dose);
        QCOMPARE(IsDoseText(text.toStdString()), dose);
    }

    // The question names the number that will be stored, not the text typed: "0150" asks about 150
    // and "100.50" about 100.5, so the person confirms the real value.
    void largeDoseAsksFirst_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("stored");
        QTest::newRow("whole") << "150"
                               << "Store 150 units?"
                               << "150";
        QTest::newRow("leading zero") << "0150"
                                      << "Store 150 units?"
                                      << "150";
        QTest::newRow("decimal, trailing zero") << "100.50"
                                                << "Store 100.5 units?"
                                                << "100.5";
        QTest::newRow("just above") << "100.01"
                                    << "Store 100.01 units?"
                                    << "100.01";
    }

    // Yes stores; No, which Enter presses, stores nothing and leaves the form as
    // typed, the focus on Units.
    void largeDoseAsksFirst() {
        QFETCH(QString, typed);
        QFETCH(QString, question);
        QFETCH(QString, stored);
        MainWindowFixture f(kPlainChoices);
        QVERIFY(OpenActive(f));
        CVQTrackDlg& w = *f.window;
        Fill(w, {"Lantus", "Thigh left", "6", "", "", "", "big"});
        Type(DoseEditOf(w), typed);
        const Form form = Shown(w);

        // The answer must be queued before the click, because the box opens and is answered while
        // the click is being handled. Cancel is the button labelled "No".
        f.boxes.answerNext(kIdCancel);
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, question);
        QCOMPARE(OnlyBox(f.boxes).okText, QStringLiteral("Yes"));
        QCOMPARE(OnlyBox(f.boxes).cancelText, QStringLiteral("No"));
        QVERIFY(OnlyBox(f.boxes).cancelIsDefault);
        QCOMPARE(OnlyBox(f.boxes).owner, &w);
        QVERIFY(f.db.rows("SELECT * FROM entry").empty());
        QCOMPARE(Shown(w), form);
        QCOMPARE(DoseEditOf(w)->text(), typed);
        QCOMPARE(w.focusWidget(), DoseEditOf(w));
        // Still "Add": the refused save has neither stored the entry nor turned the form to
        // updating one.
        QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Add"));

        f.boxes.clear();
        f.boxes.answerNext(kIdOk);
        Click(w, MainIds::kSave);
        // The question comes first and the saved message only after Yes; a second question would
        // show up in this list.
        QCOMPARE(f.boxes.texts(), (QStringList{question, kSaved}));
        QCOMPARE(f.db.rows("SELECT dose FROM entry"),
                 (std::vector<TempDatabase::Row>{{stored.toStdString()}}));
    }

    // An entry whose medicine row is gone: listed with the name empty, recalled
    // with the drop-down empty, stored again only once a medicine is chosen, and deletable.
    void entryWhoseMedicineIsGone() {
        // Entry 5 points to medicine 9, which the seeded choices do not contain, and to site 3,
        // which they do. Only the name is lost; the dose of 7 stays.
        MainWindowFixture f(kPlainChoices + EntryWithId(5, kStamp, 9, 3) + Dose(kStamp, "7"));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        QCOMPARE(ListedRows(w),
                 (std::vector<QStringList>{{kStamp, "", "7", "Thigh left", "5.5", "300", "45"}}));
        Activate(w, 0);
        QVERIFY(f.boxes.calls().empty());
        QCOMPARE(w.RecalledEntryId(), 5);
        // It must be -1 and not 0: index 0 is "No injection", and a save from there would turn the
        // injection into a reading and lose its site and dose.
        QCOMPARE(MedicineComboOf(w)->currentIndex(), -1);
        QCOMPARE(SelectedText(LocationComboOf(w)), QStringLiteral("Thigh left"));
        QCOMPARE(DoseEditOf(w)->text(), QStringLiteral("7"));
        QVERIFY(InjectionFieldsOpen(w));
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kNotFilled);
        // The refused save leaves medicine 9 in place, so the entry is not altered until a
        // medicine is picked.
        QCOMPARE(f.db.rows(kStoredInjection),
                 (std::vector<TempDatabase::Row>{{"5", "9", "3", "7", "integer"}}));

        f.boxes.clear();
        Pick(MedicineComboOf(w), "Lantus");
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        QCOMPARE(f.db.rows(kStoredInjection),
                 (std::vector<TempDatabase::Row>{{"5", "1", "3", "7", "integer"}}));

        // The medicine is taken away again directly in the database, behind the window's back, so
        // the list is reloaded before the row is recalled.
        f.db.exec("UPDATE entry SET medid = 9");
        w.LoadEntryList();
        f.boxes.clear();
        Activate(w, 0);
        f.boxes.answerNext(kIdOk);
        Click(w, MainIds::kDelete);
        // Only the last text is compared, leaving room for a box ahead of the message.
        QCOMPARE(f.boxes.texts().last(), kDeleted);
        QVERIFY(f.db.rows("SELECT * FROM entry").empty());
        QVERIFY(ListedRows(w).empty());
    }

    // A medicine of the list that happens to be named "No injection" is that
    // medicine, not a reading without one.
    void medicineNamedLikeTheChoice() {
        MainWindowFixture f(kPlainChoices + "INSERT INTO medtype (id, name) VALUES (7, 'No injection');" +
                            EntryWithId(5, kStamp, 7, 3));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // The fixed choice stands first and the medicines follow by name, so the two equal texts
        // sit at 0 and 3. Position, not text, is what tells them apart.
        QCOMPARE(ComboItems(MedicineComboOf(w)),
                 QStringList({"No injection", "Humalog", "Lantus", "No injection"}));
        Activate(w, 0);
        QCOMPARE(MedicineComboOf(w)->currentIndex(), 3);
        QVERIFY(InjectionFieldsOpen(w));
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        // An unchanged Update keeps medicine 7 and its site; matching by name would have written
        // NULL here.
        QCOMPARE(f.db.rows("SELECT medid, locid FROM entry"), (std::vector<TempDatabase::Row>{{"7", "3"}}));
    }

    // The remembered medicine is the latest injection's: a reading in between
    // leaves the usual insulin preselected.
    void lastMedicineSkipsReadings() {
        // Humalog is injected at 08:00 and a reading without medicine follows at 12:00, so simply
        // taking the newest entry would leave nothing to preselect.
        MainWindowFixture f(kPlainChoices + Prefs(1, 0) + Entry("2021-03-05 08:00:00", 2, 1) +
                            Reading("2021-03-05 12:00:00"));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        QCOMPARE(SelectedText(MedicineComboOf(w)), QStringLiteral("Humalog"));
        Pick(MedicineComboOf(w), kNoInjection);
        Type(SmbgEditOf(w), "7");
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        // One is the seeded reading, the other the one just saved. Even with two readings newer
        // than the injection, the form reset by the save goes back to Humalog.
        QCOMPARE(f.db.rows("SELECT count(*) FROM entry WHERE medid IS NULL"),
                 (std::vector<TempDatabase::Row>{{"2"}}));
        QCOMPARE(SelectedText(MedicineComboOf(w)), QStringLiteral("Humalog"));
        QVERIFY(InjectionFieldsOpen(w));
    }

    // Readings name no site: with nothing but readings there is no injection to rest a site from.
    void suggestionIgnoresReadings() {
        MainWindowFixture f(kPlainChoices + Reading("2021-03-05 12:00:00") + Reading("2021-03-06 12:00:00"));
        QCOMPARE(f.open(), 0);
        Click(*f.window, MainIds::kNewSuggest);
        QCOMPARE(OnlyBox(f.boxes).text, kNoRecent);
        QCOMPARE(OnlyBox(f.boxes).caption, kSuggestionCaption);
    }

    // A diary of the first kind, without the dose and kind columns, is listed,
    // found and recalled, its doses not known.
    void diaryOfTheFirstKind() {
        // The table definitions come first in the text because the inserts after them need the
        // tables.
        MainWindowFixture f(
            std::string(kDiaryOfTheFirstKind) + kPlainChoices +
            Entry(kStamp, 2, 1, "6.5, 0, 0, 0", "'first kind'") +
            "INSERT INTO entry (ts, plvl, notes) VALUES ('2011-03-06 08:00:00', 5, 'reading');");
        // Read before the window opens, to confirm that the diary starts out at version 0.
        QCOMPARE(f.db.rows("PRAGMA user_version"), (std::vector<TempDatabase::Row>{{"0"}}));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        QVERIFY(f.boxes.calls().empty());
        // Newest first: the reading of 6 March stands above the injection of 5 March. Its last two
        // columns are empty because the insert gives them no value, whereas the injection has
        // zeros there. The stored 6.5 is the reading, so the dose column stays empty.
        const std::vector<QStringList> listed{{"2011-03-06 08:00:00", "", "", "", "5", "", ""},
                                              {kStamp, "Humalog", "", "Abdomen left", "6.5", "0", "0"}};
        QCOMPARE(ListedRows(w), listed);
        // "first" occurs in the injection's note alone, so row 0 is now the injection.
        RunFind(w, "first");
        QCOMPARE(ListedRows(w), std::vector<QStringList>{listed[1]});
        Activate(w, 0);
        QVERIFY(f.boxes.calls().empty());
        QCOMPARE(SelectedText(MedicineComboOf(w)), QStringLiteral("Humalog"));
        QCOMPARE(DoseEditOf(w)->text(), QString());
        QCOMPARE(SmbgEditOf(w)->text(), QStringLiteral("6.5"));
        // Reloading ends the search and brings back the full list, where row 0 is the reading
        // again.
        w.LoadEntryList();
        Activate(w, 0);
        QCOMPARE(SelectedText(MedicineComboOf(w)), kNoInjection);
        QCOMPARE(SmbgEditOf(w)->text(), QStringLiteral("5"));
    }
};

std::unique_ptr<QObject> MakeInjectionTests() {
    return std::make_unique<InjectionTests>();
}

#include "test_injections.moc"
