// The entry list: newest first, its columns, and the entries it leaves out.
#include "diary_rows.h"
#include "form_driver.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "report_list.h"

#include <QScrollBar>
#include <QTest>

#include <memory>

// Checks what the main window's entry list shows for diaries written as SQL text. A test hands its
// rows to a MainWindowFixture, calls open() and then reads the list, either as text through
// ListedRows or through the list's model and scroll bar. open() has to return 0 before the window
// is used, and a failed QCOMPARE or QVERIFY leaves the test function at once, so later lines can
// rely on earlier checks. reloadShowsTheTopRow runs once for each row of its _data slot.
class EntryListTests : public QObject {
    Q_OBJECT

  private slots:
    void listShowsNewestFirst() {
        // The rows go in out of time order (12:00, 08:00, 18:00, then older days, the 21:00
        // reading last), so plain insertion order cannot pass for newest first. NULL values must
        // come out as empty cells, while a stored 0 stays "0".
        MainWindowFixture f(kPlainChoices + Entry("2021-03-05 12:00:00", 2, 3, "7, 650, 70, 6.1", "'lunch'") +
                            Entry("2021-03-05 08:00:00", 1, 1, "5.5, 300, 40, 0") +
                            Entry("2021-03-05 18:00:00", 2, 2, "6.25, 0, 20.5, 0") +
                            Entry("2021-03-04 09:00:00", 1, 4, "NULL, NULL, NULL, NULL") +
                            Entry("2021-03-03 09:00:00", 1, 1, "122.8, 120.0, 2.95, 0") +
                            Dose("2021-03-05 12:00:00", "8") + Dose("2021-03-05 08:00:00", "8.50") +
                            Dose("2021-03-05 18:00:00", "0.05") + Dose("2021-03-03 09:00:00", "24.0") +
                            Reading("2021-03-05 21:00:00", "9.4, 0, 0, 0"));
        QCOMPARE(f.open(), 0);
        // Numbers and doses in their shortest form, as typed: never "122.800000",
        // which the narrow columns cut to "122.80...". A reading without an
        // injection shows no medicine, dose or site.
        const std::vector<QStringList> expected{
            {"2021-03-05 21:00:00", "", "", "", "9.4", "0", "0"},
            {"2021-03-05 18:00:00", "Humalog", "0.05", "Abdomen right", "6.25", "0", "20.5"},
            {"2021-03-05 12:00:00", "Humalog", "8", "Thigh left", "7", "650", "70"},
            {"2021-03-05 08:00:00", "Lantus", "8.5", "Abdomen left", "5.5", "300", "40"},
            {"2021-03-04 09:00:00", "Lantus", "", "Thigh right", "", "", ""},
            {"2021-03-03 09:00:00", "Lantus", "24", "Abdomen left", "122.8", "120", "2.95"},
        };
        QCOMPARE(ListedRows(*f.window), expected);

        const ReportModel* model = EntryListOf(*f.window)->Model();
        const QStringList headings{"Timestamp", "Medicine", "Units", "Location", "SMBG", "Cal", "Carbs"};
        const QList<int> leftAligned{0, 1, 3};
        QCOMPARE(model->columnCount(), int(headings.size()));
        for (int column = 0; column < model->columnCount(); ++column) {
            QCOMPARE(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), headings[column]);
            // The alignment comes from the cells of row 0, not from the headings, so the list must
            // hold at least one entry here.
            const auto alignment =
                model->data(model->index(0, column), Qt::TextAlignmentRole).value<Qt::Alignment>();
            // The mask drops any vertical flag, which would otherwise make the comparison fail.
            QCOMPARE(alignment & Qt::AlignHorizontal_Mask,
                     leftAligned.contains(column) ? Qt::AlignLeft : Qt::AlignHCenter);
        }
    }

    // An entry whose medicine or site row is gone from its list is still listed, the name empty.
    void listKeepsEqualTimesAndOrphans() {
        // Id 99 stands for a medicine or site without a row. These two entries are the newest, so
        // they take the first two places and leave the tie to rows 2 and 3.
        MainWindowFixture f(kPlainChoices + Entry("2022-07-01 07:00:00", 1, 1, "1, 0, 0, 0") +
                            Entry("2022-07-01 07:00:00", 2, 2, "2, 0, 0, 0") +
                            Entry("2022-07-02 07:00:00", 1, 99, "3, 0, 0, 0") +
                            Entry("2022-07-03 07:00:00", 99, 1, "4, 0, 0, 0"));
        QCOMPARE(f.open(), 0);
        const std::vector<QStringList> rows = ListedRows(*f.window);
        const std::vector<QStringList> orphans{
            {"2022-07-03 07:00:00", "", "", "Abdomen left", "4", "0", "0"},
            {"2022-07-02 07:00:00", "Lantus", "", "", "3", "0", "0"},
        };
        // The size is checked first because the lines below index up to rows[3].
        QCOMPARE(rows.size(), std::size_t(4));
        QCOMPARE(std::vector<QStringList>(rows.begin(), rows.begin() + 2), orphans);
        // Equal time stamps: the later row of the query stands on top.
        QCOMPARE(rows[2][4], QStringLiteral("2"));
        QCOMPARE(rows[3][4], QStringLiteral("1"));
        QCOMPARE(f.db.rows("SELECT count(*) FROM entry").front().front(), "4");
    }

    // Each reload shows the list from its top row, the newest entry, wherever
    // the list was scrolled before.
    void reloadShowsTheTopRow_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("add") << "add";
        QTest::newRow("new/suggest") << "new";
        QTest::newRow("delete") << "delete";
        QTest::newRow("find") << "find";
    }

    void reloadShowsTheTopRow() {
        QFETCH(QString, action);
        std::string entries;
        // 28 days with two times each give 56 entries, enough to need a scroll bar. The day is
        // padded to two digits, so day 3 gives "2022-02-03 07:00:00".
        for (int day = 1; day <= 28; ++day) {
            for (const char* time : {"07:00:00", "19:00:00"}) {
                const std::string ts =
                    QStringLiteral("2022-02-%1 %2").arg(day, 2, 10, QLatin1Char('0')).arg(time).toStdString();
                entries += Entry(ts.c_str(), 1, 1);
            }
        }
        MainWindowFixture f(kPlainChoices + entries);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QScrollBar* scroll = EntryListOf(w)->verticalScrollBar();
        // With a maximum of 0 the top and the bottom would be the same position, and the test
        // would prove nothing.
        QVERIFY(scroll->maximum() > 0);
        EntryListOf(w)->scrollToBottom();
        QCOMPARE(scroll->value(), scroll->maximum());
        if (action == "add") {
            Fill(w, {"Lantus", "Thigh left", "5", "", "", "", ""});
            Click(w, MainIds::kSave);
            QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        } else if (action == "new") {
            Click(w, MainIds::kNewSuggest);
        } else if (action == "delete") {
            // Picks the last row, index 55 of 56, so the list is still at its lower end when the
            // delete reloads it.
            Activate(w, EntryListOf(w)->Model()->ItemCount() - 1);
            // The answer to the confirmation must be queued before the click that raises it.
            f.boxes.answerNext(kIdOk);
            Click(w, MainIds::kDelete);
            QCOMPARE(f.boxes.texts().last(), QStringLiteral("Deleted!"));
        } else {
            // All 56 time stamps contain this text, so the result is still long enough to scroll.
            RunFind(w, "2022-02");
        }
        QVERIFY(scroll->maximum() > 0);
        QCOMPARE(scroll->value(), 0);
        // Scroll value 0 alone does not show that the row is visible; its first cell must also lie
        // wholly inside the viewport.
        const QRect top = EntryListOf(w)->visualRect(EntryListOf(w)->model()->index(0, 0));
        QVERIFY(EntryListOf(w)->viewport()->rect().contains(top));
    }

    void emptyDiaryShowsHeadingsOnly() {
        MainWindowFixture f(kPlainChoices);
        QCOMPARE(f.open(), 0);
        QCOMPARE(EntryListOf(*f.window)->Model()->ItemCount(), 0);
        QCOMPARE(EntryListOf(*f.window)->Model()->columnCount(), 7);
    }
};

std::unique_ptr<QObject> MakeEntryListTests() {
    return std::make_unique<EntryListTests>();
}

#include "test_entry_list.moc"
