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

class ChoiceTests : public QObject {
    Q_OBJECT

  private slots:
    void choicesAreSortedAndRetiredSitesLeftOut() {
        MainWindowFixture f(
            "INSERT INTO medtype (name) VALUES ('zinc'), ('Actrapid'), ('lantus'), ('Lantus'), "
            "('Insulin Glargine'), ('insulin');"
            "INSERT INTO medlocation (name) VALUES ('Thigh'), ('-Old scar'), ('arm - left'), "
            "('Abdomen'), ('-'), ('Arm right');");
        QCOMPARE(f.open(), 0);
        QCOMPARE(ComboItems(f.window->medicineCombo),
                 QStringList({"Actrapid", "insulin", "Insulin Glargine", "lantus", "Lantus", "zinc"}));
        QCOMPARE(ComboItems(f.window->locationCombo),
                 QStringList({"Abdomen", "arm - left", "Arm right", "Thigh"}));
    }

    void newSuggestResetsTheFormAndRefillsChoices() {
        MainWindowFixture f(kPlainChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        w.smbgEdit->setText("7.5");
        w.notesEdit->setPlainText("typed");
        w.locationCombo->setCurrentIndex(1);
        w.datePicker->SetMoment(0);
        w.saveButton->setText("Update");
        w.editEntryId = 12;
        w.closing = true;
        f.db.exec("INSERT INTO medtype (name) VALUES ('Apidra');");

        f.boxes.clear();
        QTest::mouseClick(w.Control(MainIds::kNewSuggest), Qt::LeftButton);
        QCOMPARE(f.boxes.calls().size(), std::size_t(1));
        QCOMPARE(f.boxes.calls().front().text, kNoRecent);
        QVERIFY(w.smbgEdit->text().isEmpty());
        QVERIFY(w.notesEdit->toPlainText().isEmpty());
        QCOMPARE(w.locationCombo->currentIndex(), -1);
        QVERIFY(w.datePicker->GetMoment() > 0);
        QCOMPARE(w.saveButton->text(), QStringLiteral("Add"));
        QCOMPARE(w.editEntryId, -1);
        QCOMPARE(w.closing, false);
        QCOMPARE(ComboItems(w.medicineCombo), QStringList({"Apidra", "Humalog", "Lantus"}));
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
            QCOMPARE(w.datePicker->GetMoment(), w.timePicker->GetMoment());
            QVERIFY(w.timePicker->GetMoment() >= QDateTime::currentSecsSinceEpoch() - 1);
        };
        followsTheClock();
        if (QTest::currentTestFailed()) {
            return;
        }
        if (change == "recall") {
            Activate(w, 0);
            QCOMPARE(w.datePicker->GetMoment(), LocalMoment(2011, 3, 5, 8, 4, 9));
        } else {
            ChangeByKey(change == "date" ? w.datePicker : w.timePicker);
        }
        const Moment date = w.datePicker->GetMoment();
        const Moment time = w.timePicker->GetMoment();
        QTest::qWait(1500);
        QCOMPARE(w.datePicker->GetMoment(), date);
        QCOMPARE(w.timePicker->GetMoment(), time);

        Click(w, MainIds::kNewSuggest);
        followsTheClock();
    }

    void choicesStayEmptyWithoutTheDatabase() {
        MainWindowFixture f(kPlainChoices + Entry("2024-05-01 08:00:00", 1, 3));
        QCOMPARE(f.open(), 0);
        f.window->Diary().Connection().libraryLoaded = false;
        f.window->LoadChoices();
        f.window->LoadEntryList();
        f.window->Diary().Connection().libraryLoaded = true;
        QCOMPARE(f.window->medicineCombo->count(), 0);
        QCOMPARE(f.window->locationCombo->count(), 0);
        QCOMPARE(f.window->entryList->Model()->ItemCount(), 0);
        QVERIFY(f.boxes.calls().empty());
    }
};

std::unique_ptr<QObject> MakeChoiceTests() {
    return std::make_unique<ChoiceTests>();
}

#include "test_choices.moc"
