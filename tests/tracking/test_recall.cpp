// Recalling an entry from the list into the form.
#include "diary_rows.h"
#include "form_driver.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "resources/main_ids.h"
#include "shell/app.h"

#include <QDateTime>
#include <QLineEdit>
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
        QCOMPARE(w.RecalledEntryId(), 7);
        QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Update"));
        // Stored reals come back in their shortest form, never "5.500000".
        QCOMPARE(Shown(w),
                 (Form{"Insulin Glargine", "O'Brien spot", "5.5", "300", "7", "45", "line one\nline 'two'"}));
        const Moment stored = LocalMoment(2011, 3, 5, 8, 4, 9);
        QCOMPARE(DatePickerOf(w)->GetMoment(), stored);
        QCOMPARE(TimePickerOf(w)->GetMoment(), stored);
        QCOMPARE(DatePickerOf(w)->date(), QDate(2011, 3, 5));
        QCOMPARE(TimePickerOf(w)->time(), QTime(8, 4, 9));
    }

    // The narrow number fields show a recalled value from its start: the end
    // of "1234.25" alone would read as 34.25.
    void recalledNumbersShowFromTheirStart() {
        MainWindowFixture f(kPlainChoices + Entry("2011-03-05 08:04:09", 1, 1, "9.8, 1234.25, 45, 6.125"));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // Text of another length typed first, so the fields scroll.
        for (const int id : {MainIds::kSmbg, MainIds::kCalories, MainIds::kCarbs, MainIds::kA1c}) {
            w.ControlAs<QLineEdit>(id)->setText(QStringLiteral("12345678901234567890"));
        }
        Activate(w, 0);
        QCOMPARE(w.ControlAs<QLineEdit>(MainIds::kSmbg)->text(), QStringLiteral("9.8"));
        QCOMPARE(w.ControlAs<QLineEdit>(MainIds::kCalories)->text(), QStringLiteral("1234.25"));
        for (const int id : {MainIds::kSmbg, MainIds::kCalories, MainIds::kCarbs, MainIds::kA1c}) {
            auto* field = w.ControlAs<QLineEdit>(id);
            QCOMPARE(field->cursorPosition(), 0);
            QVERIFY(!field->hasSelectedText());
        }
    }

    // Each row brings back its own entry, whatever its place among the stored
    // ones: ids and insertion order differ from the list's order on purpose.
    void recallBringsTheEntryOfTheRow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("id");
        QTest::addColumn<Form>("form");
        QTest::addColumn<QDateTime>("stored");
        QTest::newRow("newest, highest id, stored second")
            << 0 << 9 << Form{"Nurse's mix", "Thigh", "5.5", "300", "7", "45", "newest"}
            << QDateTime(QDate(2012, 1, 3), QTime(21, 15, 0));
        QTest::newRow("middle, stored last")
            << 1 << 5 << Form{"Insulin Glargine", "O'Brien spot", "5.5", "300", "7", "45", "middle"}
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
        QCOMPARE(w.RecalledEntryId(), id);
        QCOMPARE(Shown(w), form);
        QCOMPARE(DatePickerOf(w)->GetMoment(), stored.toSecsSinceEpoch());
        QCOMPARE(TimePickerOf(w)->GetMoment(), stored.toSecsSinceEpoch());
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
        Pick(MedicineComboOf(w), "Nurse's mix");
        Pick(LocationComboOf(w), "Thigh");
        Activate(w, 0);
        QCOMPARE(SelectedText(MedicineComboOf(w)), medicine);
        QCOMPARE(SelectedText(LocationComboOf(w)), location);
        Click(w, MainIds::kSave);
        const auto row = f.db.rows("SELECT medid, locid FROM entry");
        QCOMPARE(row, (std::vector<TempDatabase::Row>{{std::to_string(medid), std::to_string(locid)}}));
        QCOMPARE(OnlyBox(f.boxes).text, location.isEmpty() ? kNotFilled : kSaved);
        if (location.isEmpty()) {
            // Picking a site then stores it over the same entry.
            Pick(LocationComboOf(w), "Thigh");
            Click(w, MainIds::kSave);
            QCOMPARE(f.db.rows("SELECT id, locid FROM entry"), (std::vector<TempDatabase::Row>{{"5", "2"}}));
        }
    }

    // Basal and bolus at one moment: each row recalls, updates and deletes its own
    // entry, in the list as loaded and as found, whichever order the engine lists them in.
    void entriesSharingATimeStampStayApart_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("found");
        QTest::newRow("two, loaded") << 2 << false;
        QTest::newRow("three, loaded") << 3 << false;
        QTest::newRow("two, found") << 2 << true;
        QTest::newRow("three, found") << 3 << true;
    }

    void entriesSharingATimeStampStayApart() {
        QFETCH(int, count);
        QFETCH(bool, found);
        struct Shared {
            int id;
            QString medicine;
            int site;
            QString notes;
        };
        const std::vector<Shared> all = {{4, "Insulin", 1, "basal"},
                                         {5, "Insulin Glargine", 2, "bolus"},
                                         {6, "Nurse's mix", 4, "correction"}};
        const std::vector<Shared> shared(all.begin(), all.begin() + count);
        constexpr const char* kShared = "2012-01-01 07:30:00";
        // An entry at another time, which the search leaves out.
        std::string setup = kAwkwardChoices + EntryWithId(9, "2012-01-02 08:00:00", 1, 1, "other");
        for (const Shared& entry : shared) {
            setup +=
                EntryWithId(entry.id, kShared, entry.id - 3, entry.site, entry.notes.toUtf8().constData());
        }
        MainWindowFixture f(setup);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // The row showing the entry's medicine, in the list as the case shows it.
        // The row showing the entry, in the list as the case shows it: the search
        // lists only the entries of the shared time stamp.
        const auto rowOf = [&](const Shared& entry) {
            if (found) {
                RunFind(w, "07:30");
            }
            const auto rows = ListedRows(w);
            int at = -1;
            for (std::size_t row = 0; row < rows.size(); ++row) {
                if (found && rows[row][0] != QLatin1String(kShared)) {
                    return -1;
                }
                if (rows[row][0] == QLatin1String(kShared) && rows[row][1] == entry.medicine) {
                    at = static_cast<int>(row);
                }
            }
            return at;
        };
        const std::string stored = "SELECT id, plvl, notes FROM entry ORDER BY id";
        std::vector<TempDatabase::Row> expected = f.db.rows(stored);

        for (std::size_t i = 0; i < shared.size(); ++i) {
            const Shared& entry = shared[i];
            const int row = rowOf(entry);
            QVERIFY(row >= 0);
            Activate(w, row);
            QCOMPARE(w.RecalledEntryId(), entry.id);
            QCOMPARE(SelectedText(MedicineComboOf(w)), entry.medicine);
            QCOMPARE(NotesEditOf(w)->toPlainText(), entry.notes);
            QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Update"));
            const QString smbg = QString::number(11 + i);
            Type(SmbgEditOf(w), smbg);
            f.boxes.clear();
            Click(w, MainIds::kSave);
            QCOMPARE(OnlyBox(f.boxes).text, kSaved);
            for (TempDatabase::Row& storedRow : expected) {
                if (storedRow[0] == std::to_string(entry.id)) {
                    storedRow[1] = smbg.toStdString();
                }
            }
            QCOMPARE(f.db.rows(stored), expected);
        }

        for (const Shared& entry : shared) {
            const int row = rowOf(entry);
            QVERIFY(row >= 0);
            Activate(w, row);
            QCOMPARE(w.RecalledEntryId(), entry.id);
            f.boxes.clear();
            f.boxes.answerNext(kIdOk);
            Click(w, MainIds::kDelete);
            QCOMPARE(f.boxes.texts(),
                     (QStringList{QStringLiteral("Are you sure you wish to delete %1?").arg(entry.id),
                                  QStringLiteral("Deleted!")}));
            std::erase_if(expected,
                          [&](const TempDatabase::Row& r) { return r[0] == std::to_string(entry.id); });
            QCOMPARE(f.db.rows(stored), expected);
        }
        QCOMPARE(f.db.rows("SELECT id FROM entry"), (std::vector<TempDatabase::Row>{{"9"}}));
    }

    void recallOfAnUnreadableTimeStamp() {
        MainWindowFixture f(kAwkwardChoices + EntryWithId(9, "2011-13-45 99:00:00", 1, 2, "odd"));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        const Moment before = DatePickerOf(w)->GetMoment();
        Activate(w, 0);
        const MessageBoxCall box = OnlyBox(f.boxes);
        QCOMPARE(box.owner, &w);
        QCOMPARE(box.caption, QStringLiteral("tresvane"));
        QVERIFY2(box.text.contains("2011-13-45 99:00:00") && box.text.contains("9"), qPrintable(box.text));
        QCOMPARE(DatePickerOf(w)->GetMoment(), before);
        QCOMPARE(TimePickerOf(w)->GetMoment(), before);
        QCOMPARE(w.RecalledEntryId(), 9);
        QCOMPARE(NotesEditOf(w)->toPlainText(), QStringLiteral("odd"));
        // The record set was closed: the next query runs.
        QVERIFY(!w.Diary().Records().hasResult);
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
            const DiaryFileName elsewhere(w.Diary(), "no such folder/tresvn_diab.s3db");
            Activate(w, 0);
        }
        QVERIFY(f.boxes.calls().empty());
        QCOMPARE(Shown(w), typed);
        QCOMPARE(w.RecalledEntryId(), -1);
        QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Update"));
    }
};

std::unique_ptr<QObject> MakeRecallTests() {
    return std::make_unique<RecallTests>();
}

#include "test_recall.moc"
