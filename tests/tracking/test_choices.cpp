// The form reset and its drop-downs: what they offer, in which order, and
// what they hold when the diary cannot be read.
#include "diary_rows.h"
#include "form_driver.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "report_list.h"
#include "resources/main_ids.h"
#include "shell/app.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// Checks what the form offers and holds once it is opened, reset, or loaded without a database.
// Each test starts its own window on a temporary diary whose rows come from SQL run before the
// opening, then changes fields or the diary behind the window and presses the reset button or
// calls the loaders directly. Message boxes are recorded, so a test can count and answer them from
// code. A slot ending in _data feeds its rows to the slot of the same name.
class ChoiceTests : public QObject {
    Q_OBJECT

  private slots:
    // The names are chosen to tell sort rules apart: case is ignored, so insulin comes before
    // Insulin Glargine, while lantus and Lantus stay two separate items. A site is left out when
    // its name starts with a dash; arm - left has its dash further in and stays.
    void choicesAreSortedAndRetiredSitesLeftOut() {
        MainWindowFixture f(
            "INSERT INTO medtype (name) VALUES ('zinc'), ('Actrapid'), ('lantus'), ('Lantus'), "
            "('Insulin Glargine'), ('insulin');"
            "INSERT INTO medlocation (name) VALUES ('Thigh'), ('-Old scar'), ('arm - left'), "
            "('Abdomen'), ('-'), ('Arm right');");
        QCOMPARE(f.open(), 0);
        // "No injection" first, before names that sort ahead of it.
        QCOMPARE(ComboItems(MedicineComboOf(*f.window)),
                 QStringList({"No injection", "Actrapid", "insulin", "Insulin Glargine", "lantus", "Lantus",
                              "zinc"}));
        QCOMPARE(ComboItems(LocationComboOf(*f.window)),
                 QStringList({"Abdomen", "arm - left", "Arm right", "Thigh"}));
    }

    void newSuggestResetsTheFormAndRefillsChoices() {
        MainWindowFixture f(kPlainChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // An entry recalled, then gone again, so that the suggestion finds the diary as before.
        f.db.exec(EntryWithId(12, "2024-01-02 03:04:05", 1, 1));
        w.RecallEntry(12);
        QCOMPARE(w.RecalledEntryId(), 12);
        f.db.exec("DELETE FROM entry;");
        SmbgEditOf(w)->setText("7.5");
        NotesEditOf(w)->setPlainText("typed");
        LocationComboOf(w)->setCurrentIndex(1);
        // Moment 0 is the epoch, so a value above 0 after the click proves that the reset moved
        // the picker.
        DatePickerOf(w)->SetMoment(0);
        SaveButtonOf(w)->setText("Update");
        // Added after the window filled its list, so Apidra can only appear if the click reads the
        // table again.
        f.db.exec("INSERT INTO medtype (name) VALUES ('Apidra');");

        f.boxes.clear();
        QTest::mouseClick(w.Control(MainIds::kNewSuggest), Qt::LeftButton);
        QCOMPARE(f.boxes.calls().size(), std::size_t(1));
        QCOMPARE(f.boxes.calls().front().text, kNoRecent);
        QVERIFY(SmbgEditOf(w)->text().isEmpty());
        QVERIFY(NotesEditOf(w)->toPlainText().isEmpty());
        QCOMPARE(LocationComboOf(w)->currentIndex(), -1);
        QVERIFY(DatePickerOf(w)->GetMoment() > 0);
        QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Add"));
        QCOMPARE(w.RecalledEntryId(), -1);
        QCOMPARE(w.Closing(), false);
        QCOMPARE(ComboItems(MedicineComboOf(w)),
                 QStringList({"No injection", "Apidra", "Humalog", "Lantus"}));
    }

    // A reset while the window is being closed ends the close: empty choices warn again.
    void newSuggestDuringTheCloseQuestionEndsTheClose() {
        MainWindowFixture f(kPlainChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        SmbgEditOf(w)->setText("7.5");
        bool asked = false;
        bool closingWhenAsked = false;
        bool closingAfterReset = true;
        // The handler also runs for the box that the nested reset raises; without the early return
        // it would click again from there without end.
        f.boxes.onBox = [&](const MessageBoxCall& box) {
            if (box.text != QStringLiteral("Discard the entry you have not saved?")) {
                return;
            }
            asked = true;
            closingWhenAsked = w.Closing();
            QTest::mouseClick(w.Control(MainIds::kNewSuggest), Qt::LeftButton);
            closingAfterReset = w.Closing();
            // Queued after the nested reset, whose own box comes and goes first, so Cancel is left
            // for the question.
            f.boxes.answerNext(kIdCancel);
        };
        w.SendSysCommand(kScClose);
        // The handler holds references to locals that are destroyed before the fixture, so it is
        // dropped while they still exist.
        f.boxes.onBox = nullptr;
        QVERIFY(asked);
        QVERIFY(closingWhenAsked);
        QVERIFY(!closingAfterReset);
        QVERIFY(w.IsRunning());
        QCOMPARE(f.boxes.texts(), QStringList({"Discard the entry you have not saved?", kNoRecent}));
    }

    // Until the user changes a picker or recalls an entry, the form is dated by
    // the clock, to the second; a reset follows the clock again.
    void pickersFollowTheClockUntilChanged_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("date changed") << "date";
        QTest::newRow("time changed") << "time";
        QTest::newRow("entry recalled") << "recall";
    }

    void pickersFollowTheClockUntilChanged() {
        QFETCH(QString, change);
        MainWindowFixture f(kPlainChoices + EntryWithId(5, "2011-03-05 08:04:09", 1, 1));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        const auto followsTheClock = [&w] {
            WaitForTheClock(w);
            QCOMPARE(DatePickerOf(w)->GetMoment(), TimePickerOf(w)->GetMoment());
            QVERIFY(TimePickerOf(w)->GetMoment() >= QDateTime::currentSecsSinceEpoch() - 1);
        };
        followsTheClock();
        // A failed check inside the lambda returns only from the lambda, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed()) {
            return;
        }
        if (change == "recall") {
            Activate(w, 0);
            QCOMPARE(DatePickerOf(w)->GetMoment(), LocalMoment(2011, 3, 5, 8, 4, 9));
        } else {
            ChangeByKey(change == "date" ? DatePickerOf(w) : TimePickerOf(w));
        }
        // Both are compared though the user changed just one: either change stops both pickers.
        const Moment date = DatePickerOf(w)->GetMoment();
        const Moment time = TimePickerOf(w)->GetMoment();
        // Longer than one second, so a picker still tied to the clock would show at least one
        // later second.
        QTest::qWait(1500);
        QCOMPARE(DatePickerOf(w)->GetMoment(), date);
        QCOMPARE(TimePickerOf(w)->GetMoment(), time);

        Click(w, MainIds::kNewSuggest);
        followsTheClock();
    }

    void choicesStayEmptyWithoutTheDatabase() {
        MainWindowFixture f(kPlainChoices + Entry("2024-05-01 08:00:00", 1, 3));
        QCOMPARE(f.open(), 0);
        // The opening has already filled the lists, so the loads have to empty them, not merely
        // add nothing. The flag goes back on before the checks, since a failed one returns at
        // once.
        f.window->Diary().Connection().libraryLoaded = false;
        f.window->LoadChoices();
        f.window->LoadEntryList();
        f.window->Diary().Connection().libraryLoaded = true;
        // A reading needs no list: "No injection" is there all the same.
        QCOMPARE(ComboItems(MedicineComboOf(*f.window)), QStringList({"No injection"}));
        QCOMPARE(LocationComboOf(*f.window)->count(), 0);
        QCOMPARE(EntryListOf(*f.window)->Model()->ItemCount(), 0);
        QVERIFY(f.boxes.calls().empty());
    }
};

// The caller owns the object and sees a plain QObject, so the class needs no header.
std::unique_ptr<QObject> MakeChoiceTests() {
    return std::make_unique<ChoiceTests>();
}

#include "test_choices.moc"
