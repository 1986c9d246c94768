// Recalling an entry from the list into the form.
#include "diary_rows.h"
#include "form_driver.h"

#include "controls.h"
#include "resources/main_ids.h"
#include "shell/app.h"

#include <QDateTime>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

class RecallTests : public QObject {
    Q_OBJECT

  private slots:
    void recallFillsTheForm() {
        MainWindowFixture f(kAwkwardChoices +
                            EntryWithId(7, "2011-03-05 08:04:09", 2, 4, "line one\nline ''two''") +
                            EntryWithId(8, "2011-03-06 09:00:00", 1, 1));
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

    // Each row brings back its own entry, whatever its place among the stored
    // ones: ids and insertion order differ from the list's order on purpose.
    void recallBringsTheEntryOfTheRow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("id");
        QTest::addColumn<Form>("form");
        QTest::addColumn<QDateTime>("stored");
        QTest::newRow("newest, highest id, stored second")
            << 0 << 9 << Form{"Nurse's mix", "Thigh", "5.500000", "300", "7", "45", "newest"}
            << QDateTime(QDate(2012, 1, 3), QTime(21, 15, 0));
        QTest::newRow("middle, stored last")
            << 1 << 5 << Form{"Insulin Glargine", "O'Brien spot", "5.500000", "300", "7", "45", "middle"}
            << QDateTime(QDate(2012, 1, 2), QTime(12, 0, 30));
    }

    void recallBringsTheEntryOfTheRow() {
        QFETCH(int, row);
        QFETCH(int, id);
        QFETCH(Form, form);
        QFETCH(QDateTime, stored);
        MainWindowFixture f(kAwkwardChoices + EntryWithId(3, "2012-01-01 07:00:00", 1, 1, "oldest") +
                            EntryWithId(9, "2012-01-03 21:15:00", 3, 2, "newest") +
                            EntryWithId(5, "2012-01-02 12:00:30", 2, 4, "middle"));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Activate(w, row);
        QVERIFY(f.boxes.calls().empty());
        QCOMPARE(w.editEntryId, id);
        QCOMPARE(Shown(w), form);
        QCOMPARE(w.datePicker->GetMoment(), stored.toSecsSinceEpoch());
        QCOMPARE(w.timePicker->GetMoment(), stored.toSecsSinceEpoch());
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

    void recallSelectsOnlyTheStoredNames() {
        QFETCH(int, medid);
        QFETCH(int, locid);
        QFETCH(QString, medicine);
        QFETCH(QString, location);
        MainWindowFixture f(kAwkwardChoices + EntryWithId(5, "2012-01-01 07:00:00", medid, locid));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // Choices made before the recall must not survive it.
        Pick(w.medicineCombo, "Nurse's mix");
        Pick(w.locationCombo, "Thigh");
        Activate(w, 0);
        QCOMPARE(SelectedText(w.medicineCombo), medicine);
        QCOMPARE(SelectedText(w.locationCombo), location);
        Click(w, MainIds::kSave);
        const auto row = f.db.rows("SELECT medid, locid FROM entry");
        QCOMPARE(row, (std::vector<TempDatabase::Row>{{std::to_string(medid), std::to_string(locid)}}));
        QCOMPARE(OnlyBox(f.boxes).text, location.isEmpty() ? kNotFilled : kSaved);
        if (location.isEmpty()) {
            // Picking a site then stores it over the same entry.
            Pick(w.locationCombo, "Thigh");
            Click(w, MainIds::kSave);
            QCOMPARE(f.db.rows("SELECT id, locid FROM entry"), (std::vector<TempDatabase::Row>{{"5", "2"}}));
        }
    }

    void recallOfTwoEntriesWithOneTimeStamp() {
        MainWindowFixture f(kAwkwardChoices + EntryWithId(3, "2012-01-01 07:00:00", 1, 1, "first") +
                            EntryWithId(4, "2012-01-01 07:00:00", 2, 2, "second"));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Activate(w, 0);
        const int fromTop = w.editEntryId;
        const Form top = Shown(w);
        Activate(w, 1);
        QVERIFY(fromTop == 3 || fromTop == 4);
        QCOMPARE(w.editEntryId, fromTop);
        QCOMPARE(Shown(w), top);
        QVERIFY(f.boxes.calls().empty());
    }

    void recallOfAnUnreadableTimeStamp() {
        MainWindowFixture f(kAwkwardChoices + EntryWithId(9, "2011-13-45 99:00:00", 1, 2, "odd"));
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

    // Misleading, and pinned as it is: nothing says the recall failed, yet the button reads "Update".
    void recallWithoutTheFileFailsSilently() {
        MainWindowFixture f(kAwkwardChoices + EntryWithId(9, "2012-01-01 07:00:00", 1, 2));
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
};

std::unique_ptr<QObject> MakeRecallTests() {
    return std::make_unique<RecallTests>();
}

#include "test_recall.moc"
