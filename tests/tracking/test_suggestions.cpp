// The preferences and what they switch on: the latest medicine preselected,
// and the sites rested longest suggested.
#include "diary_rows.h"
#include "form_driver.h"
#include "real_message_box.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "report_list.h"
#include "resources/main_ids.h"
#include "shell/app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

// Checks three features that build on each other: reading the prefs row, selecting the medicine of
// the latest entry, and naming up to three sites to use next. Opening the window reads the
// preferences and acts on them, so each test hands its rows to the fixture as SQL before open().
// Later steps call LoadPreferences, LoadChoices, PreselectLastMedicine or SuggestLocations
// directly to test them apart from the opening. Message boxes go to a recorder, except in the last
// test, which needs a real one.
class SuggestionTests : public QObject {
    Q_OBJECT

  private slots:
    void readsThePreferences_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("lastMed");
        QTest::addColumn<int>("nextLoc");
        QTest::addColumn<int>("warnTime");
        QTest::newRow("stored row") << "UPDATE prefs SET lastmed=1, nextloc=0, warntime=5" << 1 << 0 << 5;
        // Fractions are cut toward zero, not rounded: 2.9 gives 2 and -1.5 gives -1.
        QTest::newRow("floats read as integers")
            << "UPDATE prefs SET lastmed=1.0, nextloc=2.9, warntime=-1.5" << 1 << 2 << -1;
        // Text is read up to the first character that is no longer part of a number, after leading
        // blanks: ' 7x' gives 7, while 'on' and the empty text give 0.
        QTest::newRow("text values") << "UPDATE prefs SET lastmed=' 7x', nextloc='on', warntime=''" << 7 << 0
                                     << 0;
        // Values beyond the int range stop at its ends. Cutting 99999999999 to 32 bits would give
        // the unrelated 1215752191 instead.
        QTest::newRow("huge values stay on")
            << "UPDATE prefs SET lastmed=99999999999, nextloc=-99999999999" << INT_MAX << INT_MIN << 0;
        QTest::newRow("no row is all off") << "DELETE FROM prefs" << 0 << 0 << 0;
        // A table with fewer columns is still read: the two that exist keep their values and the
        // absent warntime counts as 0.
        QTest::newRow("two columns: the third is off")
            << "DROP TABLE prefs; CREATE TABLE prefs (lastmed INTEGER, nextloc INTEGER);"
               "INSERT INTO prefs VALUES (1, 0)"
            << 1 << 0 << 0;
        QTest::newRow("missing table is all off") << "DROP TABLE prefs" << 0 << 0 << 0;
    }

    void readsThePreferences() {
        QFETCH(QString, setup);
        QFETCH(int, lastMed);
        QFETCH(int, nextLoc);
        QFETCH(int, warnTime);
        // The setup texts end without a semicolon, so one is added here to close the last
        // statement.
        MainWindowFixture f(kPlainChoices + setup.toStdString() + ";");
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.window->PrefLastMed(), lastMed);
        QCOMPARE(f.window->PrefNextLoc(), nextLoc);
        QCOMPARE(f.window->PrefWarnTime(), warnTime);
    }

    // A failed read leaves the earlier values in place: lastmed stays 1. That is unlike a missing
    // table or row, which sets the preferences to 0.
    void preferencesThatCannotBeReadAreKept() {
        MainWindowFixture f(kPlainChoices + Prefs(1, 0));
        QCOMPARE(f.open(), 0);
        // The caption of this box is the application's name, so the test sets a known one first.
        QCoreApplication::setApplicationName(QStringLiteral("tresvane"));
        f.window->Diary().Connection().libraryLoaded = false;
        f.window->LoadPreferences();
        // The flag is set back before the first check, because a failing QCOMPARE returns from the
        // test at once and would skip it. Between the two assignments the connection acts as if
        // the database library were absent.
        f.window->Diary().Connection().libraryLoaded = true;
        QCOMPARE(f.window->PrefLastMed(), 1);
        QCOMPARE(f.boxes.calls().size(), std::size_t(1));
        const MessageBoxCall& box = f.boxes.calls().front();
        QCOMPARE(box.text, QStringLiteral("Error: Problem loading preferences."));
        QCOMPARE(box.caption, QStringLiteral("tresvane"));
        // This box belongs to the main window, whereas the suggestion boxes further down have no
        // owner.
        QCOMPARE(box.owner, f.window.get());
    }

    void preselectsTheLatestMedicine_data() {
        QTest::addColumn<int>("lastmed");
        QTest::addColumn<QString>("medicines");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("selected");
        const QString two = "(1, 'Lantus'), (2, 'Humalog')";
        QTest::newRow("switched off")
            << 0 << two << QString::fromStdString(Entry("2023-01-02 08:00:00", 2, 1)) << "";
        // The later entry is inserted first. Taking the last row would give Lantus, while the
        // latest time gives Humalog.
        QTest::newRow("latest by time, not by row")
            << 1 << two
            << QString::fromStdString(Entry("2023-01-02 08:00:00", 2, 1) + Entry("2023-01-01 08:00:00", 1, 1))
            << "Humalog";
        QTest::newRow("stored value 2 counts as on")
            << 2 << two << QString::fromStdString(Entry("2023-01-02 08:00:00", 1, 1)) << "Lantus";
        QTest::newRow("no entries") << 1 << two << ""
                                    << "";
        // Medicine 7 has the latest entry but no row in medtype. The search goes on to the next
        // entry whose medicine still exists, Humalog of 2 January.
        QTest::newRow("latest medicine deleted: the latest one still stored")
            << 1 << two
            << QString::fromStdString(Entry("2023-01-03 08:00:00", 7, 1) + Entry("2023-01-02 08:00:00", 2, 1))
            << "Humalog";
        // Selecting by the start of a name could land on "Insulin Glargine", so the whole name has
        // to match.
        QTest::newRow("name that begins another name")
            << 1 << "(1, 'Insulin'), (2, 'Insulin Glargine'), (3, 'Apidra')"
            << QString::fromStdString(Entry("2023-01-02 08:00:00", 1, 1)) << "Insulin";
        QTest::newRow("the longer name")
            << 1 << "(1, 'Insulin'), (2, 'Insulin Glargine')"
            << QString::fromStdString(Entry("2023-01-02 08:00:00", 2, 1)) << "Insulin Glargine";
        // Names that differ in case are separate items here. A search that ignores case would stop
        // at 'lantus', the wrong medicine.
        QTest::newRow("case differs from another item")
            << 1 << "(1, 'lantus'), (2, 'Lantus')"
            << QString::fromStdString(Entry("2023-01-02 08:00:00", 2, 1)) << "Lantus";
    }

    void preselectsTheLatestMedicine() {
        QFETCH(int, lastmed);
        QFETCH(QString, medicines);
        QFETCH(QString, entries);
        QFETCH(QString, selected);
        MainWindowFixture f("INSERT INTO medtype (id, name) VALUES " + medicines.toStdString() +
                            "; INSERT INTO medlocation (id, name) VALUES (1, 'Arm');" +
                            entries.toStdString() + Prefs(lastmed, 0));
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.window->PrefLastMed(), lastmed);
        QCOMPARE(SelectedText(MedicineComboOf(*f.window)), selected);
        // Every form reset selects it again.
        MedicineComboOf(*f.window)->setCurrentIndex(-1);
        f.window->LoadChoices();
        QCOMPARE(SelectedText(MedicineComboOf(*f.window)), selected);
        // Where no medicine is expected, the index must be -1. The text alone would not tell an
        // empty selection from an item with a blank name.
        QCOMPARE(MedicineComboOf(*f.window)->currentIndex() >= 0, !selected.isEmpty());
    }

    // Preselecting touches the medicine drop-down alone; numbers, notes and date stay as the user
    // left them.
    void preselectionKeepsTheTypedForm() {
        MainWindowFixture f(kPlainChoices + Entry("2023-01-02 08:00:00", 2, 1) + Prefs(1, 0));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        SmbgEditOf(w)->setText("8.1");
        NotesEditOf(w)->setPlainText("kept");
        // A moment in January 1970, far from the present, so a picker reset to now would be
        // noticed.
        DatePickerOf(w)->SetMoment(1000000);
        // Opening has already selected the medicine. Clearing it makes sure that the next call
        // does the work.
        MedicineComboOf(w)->setCurrentIndex(-1);
        w.PreselectLastMedicine();
        QCOMPARE(SelectedText(MedicineComboOf(w)), QStringLiteral("Humalog"));
        QCOMPARE(SmbgEditOf(w)->text(), QStringLiteral("8.1"));
        QCOMPARE(NotesEditOf(w)->toPlainText(), QStringLiteral("kept"));
        QCOMPARE(DatePickerOf(w)->GetMoment(), 1000000);
        // What was read from the form goes back into it unchanged.
        QVERIFY(w.UpdateData(false));
        QCOMPARE(SmbgEditOf(w)->text(), QStringLiteral("8.1"));
    }

    // The rows pin down one ranking. Unused sites come first in the drop-down's order, then used
    // ones by their latest use, oldest first, and the list stops at three. Retired sites, marked
    // by a leading minus, are left out at different stages: an unused one before the limit, a used
    // one after it, so the latter can shorten the result.
    void suggestsTheSitesRestedLongest_data() {
        QTest::addColumn<QString>("locations");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("message");
        const QString four = "(1, 'W'), (2, 'X'), (3, 'Y'), (4, 'Z')";
        QTest::newRow("no entries") << four << "" << kNoRecent;
        QTest::newRow("four sites, three oldest")
            << four
            << QString::fromStdString(Entry("2024-05-04 08:00:00", 1, 1) +
                                      Entry("2024-05-01 08:00:00", 1, 2) +
                                      Entry("2024-05-03 08:00:00", 1, 3) + Entry("2024-05-02 08:00:00", 1, 4))
            << Suggestion({"X", "Z", "Y"});
        // X has entries on 1 January and 9 May. Ranked by its latest use it comes fourth and drops
        // out, leaving W, Y and Z of 2, 3 and 4 May.
        QTest::newRow("ranked by latest use")
            // X was used long ago but also yesterday: it has not rested at all.
            << four
            << QString::fromStdString(Entry("2024-01-01 08:00:00", 1, 2) +
                                      Entry("2024-05-09 08:00:00", 1, 2) +
                                      Entry("2024-05-02 08:00:00", 1, 1) +
                                      Entry("2024-05-03 08:00:00", 1, 3) + Entry("2024-05-04 08:00:00", 1, 4))
            << Suggestion({"W", "Y", "Z"});
        // The three longest rested are -X, Z and Y. Removing -X afterwards leaves two names; W,
        // which came fourth, does not move up.
        QTest::newRow("retired site dropped after the limit")
            << "(1, 'W'), (2, '-X'), (3, 'Y'), (4, 'Z')"
            << QString::fromStdString(Entry("2024-05-04 08:00:00", 1, 1) +
                                      Entry("2024-05-01 08:00:00", 1, 2) +
                                      Entry("2024-05-03 08:00:00", 1, 3) + Entry("2024-05-02 08:00:00", 1, 4))
            << Suggestion({"Z", "Y"});
        QTest::newRow("only a retired site used: the other is unused")
            << "(1, '-W'), (2, 'X')" << QString::fromStdString(Entry("2024-05-04 08:00:00", 1, 1))
            << Suggestion({"X"});
        // A site never used has rested longest of all, once there is any entry.
        QTest::newRow("first entry: the sites not used yet")
            << four << QString::fromStdString(Entry("2024-05-04 08:00:00", 1, 2))
            << Suggestion({"W", "Y", "Z"});
        // Were -C counted toward the three places, one of A, b and d would be missing. 'Ä' sorts
        // after d and falls beyond the limit, although it is unused too.
        QTest::newRow("unused in the drop-down's order, retired ones never")
            << "(1, 'b'), (2, 'A'), (3, '-C'), (4, 'd'), (5, 'Used'), (6, 'Ä')"
            << QString::fromStdString(Entry("2024-05-04 08:00:00", 1, 5)) << Suggestion({"A", "b", "d"});
        // X and Z are unused and take two places. The third goes to Y, last used on 1 May, ahead
        // of W of 4 May.
        QTest::newRow("unused first, then used by latest use")
            << four
            << QString::fromStdString(Entry("2024-05-04 08:00:00", 1, 1) + Entry("2024-05-01 08:00:00", 1, 3))
            << Suggestion({"X", "Z", "Y"});
        QTest::newRow("used retired site dropped after the limit")
            << "(1, 'W'), (2, '-X'), (3, 'Y')"
            << QString::fromStdString(Entry("2024-05-03 08:00:00", 1, 1) + Entry("2024-05-01 08:00:00", 1, 2))
            << Suggestion({"Y", "W"});
        // The entry's site 7 is not in the table, but the diary is not empty, so the answer is a
        // suggestion and not kNoRecent. Both stored sites count as unused.
        QTest::newRow("entries only of a deleted site")
            << "(1, 'W'), (2, 'X')" << QString::fromStdString(Entry("2024-05-01 08:00:00", 1, 7))
            << Suggestion({"W", "X"});
        // The name W has the uses of both its rows, so its latest is 5 May. Y of 3 May therefore
        // comes first, and W is named once.
        QTest::newRow("two rows of one name count as one site")
            << "(1, 'W'), (2, 'W'), (3, 'Y')"
            << QString::fromStdString(Entry("2024-05-01 08:00:00", 1, 1) +
                                      Entry("2024-05-05 08:00:00", 1, 2) + Entry("2024-05-03 08:00:00", 1, 3))
            << Suggestion({"Y", "W"});
        QTest::newRow("entries of a deleted site ignored")
            << "(1, 'W')"
            << QString::fromStdString(Entry("2024-05-01 08:00:00", 1, 7) + Entry("2024-05-03 08:00:00", 1, 1))
            << Suggestion({"W"});
    }

    void suggestsTheSitesRestedLongest() {
        QFETCH(QString, locations);
        QFETCH(QString, entries);
        QFETCH(QString, message);
        MainWindowFixture f("INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
                            "INSERT INTO medlocation (id, name) VALUES " +
                            locations.toStdString() + ";" + entries.toStdString());
        QCOMPARE(f.open(), 0);
        // Opening must not have shown a box already, or the count and the front() below would
        // refer to the wrong one.
        QVERIFY(f.boxes.calls().empty());
        f.window->SuggestLocations();
        QCOMPARE(f.boxes.calls().size(), std::size_t(1));
        const MessageBoxCall& box = f.boxes.calls().front();
        QCOMPARE(box.text, message);
        QCOMPARE(box.caption, kSuggestionCaption);
        QCOMPARE(box.owner, nullptr);
        QCOMPARE(box.buttons, MessageButtons::Ok);
    }

    // When the database cannot be used, the box carries an error text under the usual suggestion
    // caption, again without an owner.
    void suggestionFailsWithoutTheDatabase() {
        MainWindowFixture f(kPlainChoices);
        QCOMPARE(f.open(), 0);
        f.window->Diary().Connection().libraryLoaded = false;
        f.window->SuggestLocations();
        f.window->Diary().Connection().libraryLoaded = true;
        QCOMPARE(f.boxes.calls().size(), std::size_t(1));
        QCOMPARE(f.boxes.calls().front().text, QStringLiteral("Error: Problem suggesting location."));
        QCOMPARE(f.boxes.calls().front().caption, kSuggestionCaption);
        QCOMPARE(f.boxes.calls().front().owner, nullptr);
    }

    void suggestionAtOpeningFollowsTheSwitch_data() {
        QTest::addColumn<int>("nextloc");
        QTest::addColumn<int>("boxes");
        QTest::newRow("off") << 0 << 0;
        QTest::newRow("on") << 1 << 1;
        // The switch is on for values above 0. A test for nonzero would treat -3 as on.
        QTest::newRow("negative is off") << -3 << 0;
    }

    void suggestionAtOpeningFollowsTheSwitch() {
        QFETCH(int, nextloc);
        QFETCH(int, boxes);
        MainWindowFixture f(kPlainChoices + Entry("2024-05-01 08:00:00", 1, 3) + Prefs(0, nextloc));
        // Starts as true so that the later check passes just when the callback really ran and saw
        // an empty list.
        bool listFilledBeforeBox = true;
        // Installed before open(), since the box appears while the window is still opening. The
        // callback is the one place where the half-finished state can be seen: four locations in
        // the drop-down, no entries in the list yet.
        f.boxes.onBox = [&](const MessageBoxCall&) {
            // The suggestion comes after the form reset and before the list.
            listFilledBeforeBox = EntryListOf(*f.window)->Model()->ItemCount() > 0;
            QCOMPARE(ComboItems(LocationComboOf(*f.window)).size(), 4);
        };
        QCOMPARE(f.open(), 0);
        QCOMPARE(int(f.boxes.calls().size()), boxes);
        if (boxes > 0) {
            // The three sites not used yet come before the one used.
            QCOMPARE(f.boxes.calls().front().text,
                     Suggestion({"Abdomen left", "Abdomen right", "Thigh right"}));
            QVERIFY(!listFilledBeforeBox);
        }
        // Whether or not a box interrupted the opening, the list ends up holding the one stored
        // entry.
        QCOMPARE(EntryListOf(*f.window)->Model()->ItemCount(), 1);
    }

    void suggestionBoxLeavesTheWindowUsable() {
        // The real box, not the recorder: a box without owner must not block the window.
        MainWindowFixture f(kPlainChoices);
        QCOMPARE(f.open(), 0);
        // Takes the recorder away, so that the next message box is a real QMessageBox.
        SetMessageBoxResponder({});
        CVQTrackDlg& w = *f.window;
        bool aboutOpened = false;
        // Stands in for running the About dialog: it notes that the dialog was started and ends it
        // at once, so the test does not wait for a user.
        CDialog::SetRunHook([&](CDialog& about) {
            aboutOpened = true;
            about.EndDialog(kIdOk);
        });
        QString title;
        QString text;
        // Must exist before SuggestLocations, which does not return until its box is answered.
        // While the box is up, the callback clicks About in the main window, which works if the
        // box does not block it, and then presses Ok to let the call return.
        const RealBoxWatch watch([&](QMessageBox* shown) {
            title = shown->windowTitle();
            text = shown->text();
            ClickThroughWindow(w.Control(MainIds::kAbout));
            shown->button(QMessageBox::Ok)->click();
        });
        w.SuggestLocations();
        // The hook is set on the class, not on one dialog, and refers to a local variable. It is
        // removed before the checks, as a failing one leaves the function early.
        CDialog::SetRunHook({});
        QVERIFY(watch.answered());
        QCOMPARE(title, kSuggestionCaption);
        QCOMPARE(text, kNoRecent);
        QVERIFY(aboutOpened);
    }
};

// Hands the tests out as a QObject that the caller owns, so the class itself can stay private to
// this file.
std::unique_ptr<QObject> MakeSuggestionTests() {
    return std::make_unique<SuggestionTests>();
}

#include "test_suggestions.moc"
