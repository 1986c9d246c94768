// The Reports window on its own: the period, the unit and the target range
// through their controls, the table and lists they update, copying, an empty
// diary, refusals and the names assistive technology reads.
#include "reports_fixture.h"

#include "controls.h"
#include "report_list.h"
#include "reports/chart_box.h"
#include "resources/reports_ids.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Four readings in the last 30 days (one low), two older ones, and an entry
// 3 days ago that holds only a lab A1c.
std::string Diary() {
    // Six readings, 100, 200, 60, 300, 50 and 150 mg/dL, lie 1, 5, 10, 20, 60 and 200 days back,
    // so a longer period takes in one or more further values. The seventh entry has the value 0,
    // which counts as no reading: the last 30 days hold five entries but four readings. The means,
    // medians, deviations, percentages and lists expected below are worked out from these rows, so
    // a changed or added row means recomputing them.
    return "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
           "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left');" +
           ReadingInsert(1, "08:00:00", 100) + ReadingInsert(5, "13:00:00", 200) +
           ReadingInsert(10, "22:30:00", 60, 1, 0, "felt shaky") + ReadingInsert(20, "08:00:00", 300) +
           ReadingInsert(60, "08:00:00", 50) + ReadingInsert(200, "08:00:00", 150, 1, 6.9) +
           ReadingInsert(3, "09:00:00", 0, 1, 7.2);
}

// Values on the mmol/L scale, for the guess of the unit. Their mean is 14.8 / 3 = 4.93, their
// median 5.5, and 3.2 is the one value between 3.0 and 3.9. Read as mg/dL, all three would fall
// under 54, which the test of the unit makes use of.
std::string MmolDiary() {
    return "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
           "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left');" +
           ReadingInsert(1, "08:00:00", 5.5) + ReadingInsert(2, "08:00:00", 6.1) +
           ReadingInsert(3, "08:00:00", 3.2);
}

// Gives a moment as the lists show it: the first 16 characters are the date, a separator and the
// time without its seconds, so "22:30:00" ends as "22:30". Callers that need the date alone cut
// the result again with left(10).
QString Shown(int daysAgo, const char* time) {
    return QString::fromStdString(DaysAgo(daysAgo, time)).left(16);
}

// The expected text is compared whole with the chart boxes' message, so a change of wording in the
// window has to be made here too.
const QString kNoReadings = QStringLiteral("No readings in this period.");

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table of
// rows for the slot of the same name, which then runs once per row. Each test builds its own
// ReportsFixture and expects open() to return 0 before it touches a control. QCOMPARE and QVERIFY
// leave the slot at the first failure, so checks of a pointer have to come before its use.
class ReportsWindowTests : public QObject {
    Q_OBJECT

  private slots:
    // The expected figures follow from the values in Diary(). For 14 days these are 100, 200 and
    // 60: mean 360 / 3 = 120, median 100. The deviation divides by one less than the count: the
    // squares 400 + 6400 + 3600 = 10400, over 2, give 5200, whose root is 72.1, shown as 72.
    // Dividing by 3 would give 59.
    void periodChangesUpdateTheTable_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("readings");
        QTest::addColumn<QString>("mean");
        QTest::addColumn<QString>("median");
        QTest::addColumn<QString>("deviation");
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<QString>("highest");
        QTest::newRow("last 14 days") << int(CVQReportsDlg::kLast14) << "3"
                                      << "120 mg/dL"
                                      << "100 mg/dL"
                                      << "72 mg/dL"
                                      << "60 mg/dL"
                                      << "200 mg/dL";
        // Adds the 300 of 20 days ago. With an even count the median is the middle of the two
        // central values, (100 + 200) / 2 = 150. The squares sum to 34700, over 3 is 11566.7, and
        // the root 107.55 is shown as 108.
        QTest::newRow("last 30 days") << int(CVQReportsDlg::kLast30) << "4"
                                      << "165 mg/dL"
                                      << "150 mg/dL"
                                      << "108 mg/dL"
                                      << "60 mg/dL"
                                      << "300 mg/dL";
        // Adds the 50 of 60 days ago: 710 / 5 = 142, and the median of the five is 100 again.
        QTest::newRow("last 90 days") << int(CVQReportsDlg::kLast90) << "5"
                                      << "142 mg/dL"
                                      << "100 mg/dL"
                                      << "106 mg/dL"
                                      << "50 mg/dL"
                                      << "300 mg/dL";
        // Adds the 150 of 200 days ago: 860 / 6 = 143.3, shown as 143, and the median is (100 +
        // 150) / 2 = 125.
        QTest::newRow("all entries") << int(CVQReportsDlg::kAll) << "6"
                                     << "143 mg/dL"
                                     << "125 mg/dL"
                                     << "95 mg/dL"
                                     << "50 mg/dL"
                                     << "300 mg/dL";
    }

    void periodChangesUpdateTheTable() {
        QFETCH(int, choice);
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        // Opens on the last 30 days; a choice away and back recomputes each time.
        QCOMPARE(f.combo(ReportsIds::kPeriod)->currentText(), QStringLiteral("Last 30 days"));
        QCOMPARE(f.statistic("Readings"), QStringLiteral("4"));
        // Goes first to a period other than the one under test. Without this step the row for the
        // last 30 days would choose what the window already shows, and would pass even if a choice
        // recomputed nothing.
        f.choosePeriod(choice == CVQReportsDlg::kAll ? CVQReportsDlg::kLast14 : CVQReportsDlg::kAll);
        f.choosePeriod(static_cast<CVQReportsDlg::PeriodChoice>(choice));
        // QTEST compares with the named column of the current row, so these columns need no QFETCH
        // of their own.
        QTEST(f.statistic("Readings"), "readings");
        QTEST(f.statistic("Mean"), "mean");
        QTEST(f.statistic("Median"), "median");
        QTEST(f.statistic("Standard deviation"), "deviation");
        QTEST(f.statistic("Lowest"), "lowest");
        QTEST(f.statistic("Highest"), "highest");
        QVERIFY(f.boxes.calls().empty());
    }

    // Compares the whole table, so a row that is added, dropped, renamed or moved fails here.
    // Readings per day is 4 / 30 = 0.13, shown as 0.1. The coefficient of variation comes from the
    // unrounded deviation: 107.55 / 165 = 65.2 %, where the 108 on show would give 65.5 %. Four
    // readings put one each, 25.0 %, into low (60), in range (100), high (200) and very high
    // (300). GMI has no value, since the readings fall on four days and it asks for 14.
    void tableNamesEveryFigureInOrder() {
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        QCOMPARE(
            f.rows(ReportsIds::kStatistics),
            QStringList({"Readings|4", "Readings per day|0.1", "Mean|165 mg/dL", "Median|150 mg/dL",
                         "Standard deviation|108 mg/dL", "Coefficient of variation|65.2 %", "Lowest|60 mg/dL",
                         "Highest|300 mg/dL", "GMI (estimated A1c)|needs readings on 14 days",
                         "Very low (< 54 mg/dL)|0.0 % (0)", "Low (54 to < 70 mg/dL)|25.0 % (1)",
                         "In range (70 to 180 mg/dL)|25.0 % (1)", "High (> 180 to 250 mg/dL)|25.0 % (1)",
                         "Very high (> 250 mg/dL)|25.0 % (1)", "Insulin doses|none in this period"}));
    }

    void gmiIsShownAsAnEstimateInPercentAndMmolPerMol() {
        std::string diary = "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
                            "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left');";
        // One reading on each of days 0 to 13 gives exactly the 14 days that GMI asks for, so this
        // also tests the lower limit. One day fewer would show the "needs readings" text instead
        // of a figure. Equal values make the standard deviation 0, which is shown as a number and
        // not as missing.
        for (int day = 0; day < 14; ++day) {
            diary += ReadingInsert(day, "08:00:00", 154);
        }
        ReportsFixture f(diary);
        QCOMPARE(f.open(), 0);
        // 3.31 + 0.02392 x 154 = 6.99, shown as 7.0 %: (7.0 - 2.15) x 10.929 = 53.
        QCOMPARE(f.statistic("GMI (estimated A1c)"), QStringLiteral("7.0 % (53 mmol/mol)"));
        QCOMPARE(f.statistic("Standard deviation"), QStringLiteral("0 mg/dL"));
    }

    // Opens the window three times over the same diary. The second opening is the one that proves
    // the choice is remembered: a fresh guess from these values would say mmol/L, yet mg/dL is
    // expected. The third shows that a later choice replaces the earlier one.
    void unitIsGuessedThenChosenAndRemembered() {
        ReportsFixture f(MmolDiary());
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.combo(ReportsIds::kUnit)->currentText(), QStringLiteral("mmol/L"));
        // In mmol/L a bound is written with at least one decimal, hence "10.0" and not "10".
        QCOMPARE(f.edit(ReportsIds::kTargetLow)->text(), QStringLiteral("3.9"));
        QCOMPARE(f.edit(ReportsIds::kTargetHigh)->text(), QStringLiteral("10.0"));
        QCOMPARE(f.statistic("Mean"), QStringLiteral("4.9 mmol/L"));
        QCOMPARE(f.statistic("Low (3.0 to < 3.9 mmol/L)"), QStringLiteral("33.3 % (1)"));
        QCOMPARE(f.rows(ReportsIds::kLows),
                 QStringList({Shown(3, "08:00:00") + "|3.2|low|Lantus|Abdomen left|"}));

        // Nothing stored is converted: the numbers stay, the unit and its thresholds move.
        f.chooseUnit("mg/dL");
        // Changing the unit also replaces the target range with the default of the new unit. Had
        // 3.9 to 10.0 stayed in the fields, it would be read as mg/dL and the three readings would
        // no longer all count as lows.
        QCOMPARE(f.edit(ReportsIds::kTargetLow)->text(), QString::number(kDefaultTargetMgPerDl.first));
        QCOMPARE(f.edit(ReportsIds::kTargetHigh)->text(), QString::number(kDefaultTargetMgPerDl.second));
        // The mean is still 4.93 but is rounded to a whole number in mg/dL, so it reads 5. Each of
        // 5.5, 6.1 and 3.2 is below 54, which gives 100.0 % and three rows in the list of lows.
        QCOMPARE(f.statistic("Mean"), QStringLiteral("5 mg/dL"));
        QCOMPARE(f.statistic("Very low (< 54 mg/dL)"), QStringLiteral("100.0 % (3)"));
        QCOMPARE(f.rows(ReportsIds::kLows).size(), 3);
        // A unit chosen against the readings is said above the statistics.
        QVERIFY2(
            f.window->Notice().startsWith("These readings look like mmol/L, not mg/dL: their middle reading "
                                          "is 5.5. Please choose the unit they were taken in.\n"),
            qPrintable(f.window->Notice()));

        // The next window keeps the choice, whatever the readings look like.
        f.window->EndDialog(kIdCancel);
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.combo(ReportsIds::kUnit)->currentText(), QStringLiteral("mg/dL"));
        QCOMPARE(f.statistic("Mean"), QStringLiteral("5 mg/dL"));
        // With the unit matching the readings again the warning goes, and the notice begins with
        // its period line.
        f.chooseUnit("mmol/L");
        QVERIFY2(f.window->Notice().startsWith("Period: "), qPrintable(f.window->Notice()));
        f.window->EndDialog(kIdCancel);
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.combo(ReportsIds::kUnit)->currentText(), QStringLiteral("mmol/L"));
    }

    // mmol/L chosen for readings in mg/dL: the figures would say "Very high 100.0 %" silently.
    void unitContradictedByTheReadingsIsWarned() {
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        // Guessed, the unit agrees with the readings.
        QCOMPARE(f.combo(ReportsIds::kUnit)->currentText(), QStringLiteral("mg/dL"));
        QVERIFY2(f.window->Notice().startsWith("Period: "), qPrintable(f.window->Notice()));
        f.chooseUnit("mmol/L");
        // The warning quotes the median of the period shown, (100 + 200) / 2 = 150, and not the
        // mean, which is 165.
        const QString warning =
            QStringLiteral("These readings look like mg/dL, not mmol/L: their middle reading "
                           "is 150. Please choose the unit they were taken in.");
        // The notice holds several lines separated by line breaks, with the warning ahead of the
        // period. Taking section 0 compares the first line alone.
        QCOMPARE(f.window->Notice().section(QLatin1Char('\n'), 0, 0), warning);
        auto* label = qobject_cast<QLabel*>(f.window->Control(ReportsIds::kNotice));
        QVERIFY(label != nullptr && label->isVisible());
        // The label shows rich text, so the warning must be escaped before it is looked for
        // between the bold tags. The accessible name carries the same notice as plain text,
        // without markup.
        QVERIFY2(label->text().contains("<b>" + warning.toHtmlEscaped() + "</b>"), qPrintable(label->text()));
        QCOMPARE(label->accessibleName(), f.window->Notice());
        f.chooseUnit("mg/dL");
        QVERIFY(!f.window->Notice().contains("look like"));
    }

    // Readings keep their decimals wherever one is listed: never "70" marked low, nor "3.0" very low.
    void readingsKeepTheDecimalsTheyWereStoredWith() {
        // Each of the first three values would round onto a limit: 69.6 to 70, 53.95 to 54 and
        // 180.4 to 180. They are sorted into ranges by the stored value, so 69.6 is low, 53.95
        // very low and 180.4 high, and the texts keep the decimals that explain why. The mean,
        // 423.95 / 4 = 105.99, is still rounded to 106.
        ReportsFixture f("INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
                         "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left');" +
                         ReadingInsert(1, "08:00:00", 69.6) + ReadingInsert(2, "08:00:00", 53.95) +
                         ReadingInsert(3, "08:00:00", 180.4) + ReadingInsert(4, "08:00:00", 120));
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.rows(ReportsIds::kLows),
                 QStringList({Shown(1, "08:00:00") + "|69.6|low|Lantus|Abdomen left|",
                              Shown(2, "08:00:00") + "|53.95|very low|Lantus|Abdomen left|"}));
        QCOMPARE(f.statistic("Lowest"), QStringLiteral("53.95 mg/dL"));
        QCOMPARE(f.statistic("Highest"), QStringLiteral("180.4 mg/dL"));
        QCOMPARE(f.statistic("High (> 180 to 250 mg/dL)"), QStringLiteral("25.0 % (1)"));
        // A summary keeps the table's precision.
        QCOMPARE(f.statistic("Mean"), QStringLiteral("106 mg/dL"));
    }

    void mmolReadingsKeepTheirDecimals() {
        // The same rule for mmol/L, where 2.95 has to stay below the limit of 3.0 both in its
        // range and in its text. A value stored as 6 gets one decimal and shows as "6.0", so one
        // decimal is the least shown and not the most.
        ReportsFixture m("INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
                         "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left');" +
                         ReadingInsert(1, "08:00:00", 2.95) + ReadingInsert(2, "08:00:00", 6) +
                         ReadingInsert(3, "08:00:00", 3.85));
        QCOMPARE(m.open(), 0);
        QCOMPARE(m.combo(ReportsIds::kUnit)->currentText(), QStringLiteral("mmol/L"));
        QCOMPARE(m.rows(ReportsIds::kLows),
                 QStringList({Shown(1, "08:00:00") + "|2.95|very low|Lantus|Abdomen left|",
                              Shown(3, "08:00:00") + "|3.85|low|Lantus|Abdomen left|"}));
        QCOMPARE(m.statistic("Lowest"), QStringLiteral("2.95 mmol/L"));
        QCOMPARE(m.statistic("Highest"), QStringLiteral("6.0 mmol/L"));
        // A target typed with two decimals is named with them.
        m.typeTarget(ReportsIds::kTargetLow, "3.95");
        // One of three readings is in each range: 2.95 is very low, 3.85 lies under 3.95 and 6 is
        // above it. The heading names the bound as typed, since "4.0" would state a limit that is
        // not the one applied.
        QCOMPARE(m.statistic("Low (3.0 to < 3.95 mmol/L)"), QStringLiteral("33.3 % (1)"));
        QCOMPARE(m.statistic("In range (3.95 to 10.0 mmol/L)"), QStringLiteral("33.3 % (1)"));
    }

    // A period that begins before the diary says where the diary begins and how many days it covers.
    void periodBeforeTheDiaryIsSaid() {
        // Readings on days 10 and 0 make a diary of 11 days, as both ends count. Over those days 2
        // / 11 = 0.18 shows as 0.2, while dividing by the 30 days of the period would show 0.1, so
        // the figure tells the two apart.
        ReportsFixture f("INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
                         "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left');" +
                         ReadingInsert(10, "08:00:00", 100) + ReadingInsert(0, "08:00:00", 120));
        QCOMPARE(f.open(), 0);
        const QString today = Shown(0, "08:00:00").left(10);
        const QString first = Shown(10, "08:00:00").left(10);
        QCOMPARE(f.window->Notice(), "Period: " + Shown(29, "08:00:00").left(10) + " to " + today +
                                         "; the diary begins on " + first + " (11 days)");
        // Readings per day over the 11 days the diary covers.
        QCOMPARE(f.statistic("Readings per day"), QStringLiteral("0.2"));
        // The period itself is not cut to the diary. The picker keeps its first day, 29 days back,
        // which with today makes 30.
        QCOMPARE(f.picker(ReportsIds::kFrom)->date(), QDate::currentDate().addDays(-29));
        // All entries begin at the first.
        f.choosePeriod(CVQReportsDlg::kAll);
        // Here the period begins with the diary, so the clause saying where the diary begins is
        // left out.
        QCOMPARE(f.window->Notice(), "Period: " + first + " to " + today + " (11 days)");
        QCOMPARE(f.picker(ReportsIds::kFrom)->date(), QDate::currentDate().addDays(-10));
    }

    void targetRangeMovesLowsAndRanges() {
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.rows(ReportsIds::kLows),
                 QStringList({Shown(10, "22:30:00") + "|60|low|Lantus|Abdomen left|felt shaky"}));
        f.typeTarget(ReportsIds::kTargetLow, "110");
        // Raising the lower bound to 110 moves the 100 from in range to low, next to the 60: two
        // of four. Nothing lies between 110 and 180 any more. The limit of 54 for very low does
        // not follow the target.
        QCOMPARE(f.statistic("Low (54 to < 110 mg/dL)"), QStringLiteral("50.0 % (2)"));
        QCOMPARE(f.statistic("In range (110 to 180 mg/dL)"), QStringLiteral("0.0 % (0)"));
        QCOMPARE(f.rows(ReportsIds::kLows),
                 QStringList({Shown(1, "08:00:00") + "|100|low|Lantus|Abdomen left|",
                              Shown(10, "22:30:00") + "|60|low|Lantus|Abdomen left|felt shaky"}));
        f.typeTarget(ReportsIds::kTargetHigh, "220");
        // The 200 moves from high to in range. The 300 stays very high, because the limit of 250
        // does not move with the target either.
        QCOMPARE(f.statistic("In range (110 to 220 mg/dL)"), QStringLiteral("25.0 % (1)"));
        QCOMPARE(f.statistic("High (> 220 to 250 mg/dL)"), QStringLiteral("0.0 % (0)"));
    }

    // The column "said" holds the message box expected. A null string means that the field is put
    // back without a word, as for text that is no number, an empty field or 0. Two proper numbers
    // that form no range get a message instead.
    void targetThatIsNoRangeIsPutBack_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("not a number") << ReportsIds::kTargetLow << "low" << QString();
        QTest::newRow("empty") << ReportsIds::kTargetHigh << "" << QString();
        QTest::newRow("zero") << ReportsIds::kTargetLow << "0" << QString();
        // A range the wrong way round is refused aloud, naming both ends.
        QTest::newRow("lower bound above the upper")
            << ReportsIds::kTargetLow << "200"
            << "The target range was not changed: its lower end, 200 mg/dL, must be below its upper end, "
               "180 mg/dL.\nIt stays at 70 to 180 mg/dL.";
        // The spaces around the 70 are dropped before it is read, as the message names it without
        // them. Equal ends are refused as well: the lower end must be strictly below the upper.
        QTest::newRow("both ends equal")
            << ReportsIds::kTargetHigh << " 70 "
            << "The target range was not changed: its lower end, 70 mg/dL, must be below its upper end, "
               "70 mg/dL.\nIt stays at 70 to 180 mg/dL.";
    }

    void targetThatIsNoRangeIsPutBack() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        // Taken before the typing, so the comparison further down shows that the refused value
        // reached no figure, not even for ranges the fields do not show.
        const QStringList table = f.rows(ReportsIds::kStatistics);
        f.typeTarget(field, typed);
        QCOMPARE(f.edit(ReportsIds::kTargetLow)->text(), QString::number(kDefaultTargetMgPerDl.first));
        QCOMPARE(f.edit(ReportsIds::kTargetHigh)->text(), QString::number(kDefaultTargetMgPerDl.second));
        QCOMPARE(f.rows(ReportsIds::kStatistics), table);
        // Comparing the whole list also catches a second box for one refusal, and any box at all
        // where none is expected.
        QCOMPARE(f.boxes.texts(), said.isNull() ? QStringList() : QStringList({said}));
    }

    void betweenDatesReadsTheDaysPicked() {
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        // The date pickers show the dates of a preset period but cannot be changed until "between
        // dates" is chosen.
        QVERIFY(!f.picker(ReportsIds::kFrom)->isEnabled());
        QCOMPARE(f.picker(ReportsIds::kFrom)->date(), QDate::currentDate().addDays(-29));
        QCOMPARE(f.picker(ReportsIds::kTo)->date(), QDate::currentDate());
        f.choosePeriod(CVQReportsDlg::kBetweenDates);
        QVERIFY(f.picker(ReportsIds::kFrom)->isEnabled());
        QVERIFY(f.picker(ReportsIds::kTo)->isEnabled());
        // The pickers start from the period shown last: all entries, from the first on.
        QCOMPARE(f.picker(ReportsIds::kFrom)->date(), QDate::currentDate().addDays(-200));
        QCOMPARE(f.picker(ReportsIds::kTo)->date(), QDate::currentDate());
        f.picker(ReportsIds::kFrom)->setDate(QDate::currentDate().addDays(-25));
        f.picker(ReportsIds::kTo)->setDate(QDate::currentDate().addDays(-15));
        // From 25 to 15 days ago only the 300 of 20 days ago is inside. Both picked days belong to
        // the period, so it has 25 - 15 + 1 = 11 days.
        QCOMPARE(f.statistic("Readings"), QStringLiteral("1"));
        QCOMPARE(f.statistic("Mean"), QStringLiteral("300 mg/dL"));
        const QString shown = "Period: " + Shown(25, "08:00:00").left(10) + " to " +
                              Shown(15, "08:00:00").left(10) + " (11 days)";
        QCOMPARE(f.window->Notice(), shown);
        QVERIFY(f.boxes.calls().empty());
    }

    // Dates the wrong way round, or a "To" after today, are refused in so many words; the figures
    // stay those of the period shown before, and there is no report of them.
    void refusesDatesThatNameNoPeriod_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to"); // days before today; negative: after it
        QTest::addColumn<QString>("reason");
        // Writes a day as the message does, year first. Its argument counts backwards from today,
        // so day(-1) is tomorrow.
        const auto day = [](int daysAgo) {
            return QDate::currentDate().addDays(-daysAgo).toString(Qt::ISODate);
        };
        QTest::newRow("the wrong way round") << 5 << 60
                                             << "\"To\" (" + day(60) + ") comes before \"From\" (" + day(5) +
                                                    "), and a period cannot end before it begins.";
        QTest::newRow("to after today")
            << 5 << -1 << "\"To\" (" + day(-1) + ") is after today, and a period ends today at the latest.";
    }
    void refusesDatesThatNameNoPeriod() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, reason);
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        f.choosePeriod(CVQReportsDlg::kBetweenDates);
        // Sets a valid period first, whose table and notice are kept as what must remain on show
        // after the refusal.
        f.picker(ReportsIds::kFrom)->setDate(QDate::currentDate().addDays(-25));
        f.picker(ReportsIds::kTo)->setDate(QDate::currentDate().addDays(-15));
        const QStringList table = f.rows(ReportsIds::kStatistics);
        const QString period = f.window->Notice();
        // Each picker takes effect as it is set, so there is a step between the two. From 5 days
        // ago with To still at 15 days ago is itself refused, which keeps the earlier period as
        // the last one shown. A row whose "from" were 15 days or more would form a valid period at
        // this step, and the table and notice expected below would no longer hold.
        f.picker(ReportsIds::kFrom)->setDate(QDate::currentDate().addDays(-from));
        f.picker(ReportsIds::kTo)->setDate(QDate::currentDate().addDays(-to));
        // Not swapped, not cut to today: as picked.
        QCOMPARE(f.picker(ReportsIds::kTo)->date(), QDate::currentDate().addDays(-to));
        QCOMPARE(f.window->Notice(), "These dates are refused: " + reason +
                                         " The figures below are still those shown before.\n" + period);
        QCOMPARE(f.rows(ReportsIds::kStatistics), table);
        QVERIFY(f.boxes.calls().empty());
        // No report of them: said before a file name is asked for.
        ClickControl(*f.window, ReportsIds::kSavePdf);
        QCOMPARE(f.boxes.texts(), QStringList({"There is no report of these dates: " + reason +
                                               " Please pick other dates first."}));
        // Dates that name a period are taken again.
        f.picker(ReportsIds::kFrom)->setDate(QDate::currentDate().addDays(-60));
        // From 60 to 5 days ago takes in 50, 300, 60 and 200, hence four readings. The 100 of
        // yesterday is outside.
        f.picker(ReportsIds::kTo)->setDate(QDate::currentDate().addDays(-5));
        QCOMPARE(f.statistic("Readings"), QStringLiteral("4"));
        QVERIFY2(f.window->Notice().startsWith("Period: "), qPrintable(f.window->Notice()));
    }

    // The A1c values come newest first and carry a date without a time. The one of 3 days ago is
    // listed though its entry has no glucose reading, and the one of 200 days ago appears only
    // once the period reaches it. The range of a low is chosen by the limit of 54: 60 is low, 50
    // very low.
    void labA1cAndVeryLowsAreListed() {
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.rows(ReportsIds::kLabA1c), QStringList({Shown(3, "09:00:00").left(10) + "|7.2"}));
        f.choosePeriod(CVQReportsDlg::kAll);
        QCOMPARE(f.rows(ReportsIds::kLabA1c), QStringList({Shown(3, "09:00:00").left(10) + "|7.2",
                                                           Shown(200, "08:00:00").left(10) + "|6.9"}));
        QCOMPARE(f.rows(ReportsIds::kLows),
                 QStringList({Shown(10, "22:30:00") + "|60|low|Lantus|Abdomen left|felt shaky",
                              Shown(60, "08:00:00") + "|50|very low|Lantus|Abdomen left|"}));
    }

    // Each row names a copy button, its list and how the copied text begins. That start includes
    // the line of column headings and the first data, so both the separators and the order of
    // columns are checked.
    void copyPutsTheListOnTheClipboardAsTabSeparatedText_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("begins");
        QTest::newRow("statistics") << ReportsIds::kCopyStatistics << ReportsIds::kStatistics
                                    << "Figure\tValue\nReadings\t4\nReadings per day\t0.1\nMean\t165 mg/dL\n";
        QTest::newRow("lows") << ReportsIds::kCopyLows << ReportsIds::kLows
                              << "Date and time\tSMBG\tRange\tMedicine\tLocation\tNotes\n" +
                                     Shown(10, "22:30:00") + "\t60\tlow\tLantus\tAbdomen left\tfelt shaky\n";
        QTest::newRow("lab A1c") << ReportsIds::kCopyLabA1c << ReportsIds::kLabA1c
                                 << "Date\tA1c\n" + Shown(3, "09:00:00").left(10) + "\t7.2\n";
    }

    void copyPutsTheListOnTheClipboardAsTabSeparatedText() {
        QFETCH(int, button);
        QFETCH(int, list);
        QFETCH(QString, begins);
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        // Emptied so that text left from an earlier copy cannot satisfy the checks.
        QApplication::clipboard()->clear();
        ClickControl(*f.window, button);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.startsWith(begins), qPrintable(copied));
        // Each line ends with a line break, the last one too, so the count is the number of rows
        // plus one for the headings. Two rows of A1c would give three.
        QCOMPARE(copied.count(QLatin1Char('\n')), f.rows(list).size() + 1);
        // Ctrl+C in the list copies the same.
        QApplication::clipboard()->clear();
        QWidget* shown = f.window->Control(list);
        shown->setFocus(Qt::TabFocusReason);
        QTest::keyClick(shown, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    // Three ways to have nothing to show: no entries, a reading 200 days old that the opening
    // period does not reach, and entries whose value is 0, which count as no reading even when one
    // holds an A1c.
    void noReadingsIsSaidInPlaceOfTheCharts_data() {
        QTest::addColumn<QString>("setup");
        QTest::newRow("empty diary") << "";
        QTest::newRow("readings only before the period")
            << QString::fromStdString("INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
                                      "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left');" +
                                      ReadingInsert(200, "08:00:00", 150));
        QTest::newRow("entries without readings") << QString::fromStdString(
            "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
            "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left');" +
            ReadingInsert(2, "08:00:00", 0) + ReadingInsert(1, "08:00:00", 0, 1, 6.5));
    }

    void noReadingsIsSaidInPlaceOfTheCharts() {
        QFETCH(QString, setup);
        ReportsFixture f(setup.toStdString());
        QCOMPARE(f.open(), 0);
        for (ChartBox* box : {f.chart(ReportsIds::kGlucoseChart), f.chart(ReportsIds::kModalDayChart),
                              f.chart(ReportsIds::kRangeChart)}) {
            // The message and the chart exclude each other: with the message set there must be no
            // chart left behind it.
            QCOMPARE(box->Message(), kNoReadings);
            QCOMPARE(box->Chart(), nullptr);
        }
        QCOMPARE(f.statistic("Readings"), QStringLiteral("0"));
        // Without readings a figure is a dash and not 0, which could be taken for a measured
        // value. The count alone is a true 0.
        QCOMPARE(f.statistic("Mean"), QStringLiteral("-"));
        QCOMPARE(f.statistic("Standard deviation"), QStringLiteral("-"));
        QVERIFY(f.rows(ReportsIds::kLows).isEmpty());
        QVERIFY(f.boxes.calls().empty());
        // A period that has them brings the charts back.
        if (setup.contains(QLatin1String("150"))) {
            // Reached only for the setup with the old reading, the one where a longer period can
            // bring anything back. A single reading leaves nothing to divide by in a deviation
            // over count less one, so the table asks for two readings instead of showing 0 or a
            // dash.
            f.choosePeriod(CVQReportsDlg::kAll);
            QVERIFY(f.chart(ReportsIds::kGlucoseChart)->Chart() != nullptr);
            QCOMPARE(f.chart(ReportsIds::kGlucoseChart)->Message(), QString());
            QCOMPARE(f.statistic("Readings"), QStringLiteral("1"));
            QCOMPARE(f.statistic("Standard deviation"), QStringLiteral("needs two readings"));
        }
    }

    void refusesToOpenWithoutADiary_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("no file name") << ""
                                      << "No database name entered...";
        QTest::newRow("file is a folder") << "folder"
                                          << "Unable to open database file...";
    }

    void refusesToOpenWithoutADiary() {
        QFETCH(QString, path);
        QFETCH(QString, message);
        ReportsFixture f;
        // The path is relative, so the directory is made in the current one. QDir::mkdir gives
        // false when the directory is already there, so each row has to start in a current
        // directory without it.
        QVERIFY(QDir().mkdir("folder"));
        // A refusal is one message box and a result of -1. The window object still exists
        // afterwards and can be asked whether it is visible, but it was not shown.
        QCOMPARE(f.open(path.toStdString()), -1);
        QCOMPARE(f.boxes.texts(), QStringList({message}));
        QVERIFY(!f.window->isVisible());
    }

    void controlsAreNamedByTheirLabels_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("period") << ReportsIds::kPeriod << "Period:";
        QTest::newRow("from") << ReportsIds::kFrom << "From:";
        QTest::newRow("to") << ReportsIds::kTo << "To:";
        QTest::newRow("unit") << ReportsIds::kUnit << "Unit:";
        QTest::newRow("target low") << ReportsIds::kTargetLow << "Target range from:";
        QTest::newRow("target high") << ReportsIds::kTargetHigh << "to:";
        QTest::newRow("statistics") << ReportsIds::kStatistics << "Statistics";
        QTest::newRow("lows") << ReportsIds::kLows << "Lows";
        QTest::newRow("lab A1c") << ReportsIds::kLabA1c << "Lab A1c";
        QTest::newRow("glucose chart") << ReportsIds::kGlucoseChart << "Glucose over time";
        QTest::newRow("modal day") << ReportsIds::kModalDayChart << "Time of day (modal day)";
        QTest::newRow("ranges") << ReportsIds::kRangeChart << "Readings in each range";
        QTest::newRow("site map") << ReportsIds::kSiteMap << "Injection sites: days since last use";
        QTest::newRow("other sites") << ReportsIds::kOtherSitesChart << "Other sites";
        QTest::newRow("daily insulin") << ReportsIds::kInsulinChart << "Daily insulin";
        QTest::newRow("copy statistics") << ReportsIds::kCopyStatistics << "Copy statistics";
        QTest::newRow("copy lows") << ReportsIds::kCopyLows << "Copy lows";
        QTest::newRow("copy lab A1c") << ReportsIds::kCopyLabA1c << "Copy lab A1c";
    }

    void controlsAreNamedByTheirLabels() {
        QFETCH(int, id);
        QFETCH(QString, name);
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        // The drop-downs, such as those for period and unit, take the first branch below, and
        // there the tie between label and control is checked from both sides: the window finds the
        // label by the control's id, and the label's buddy is that same control. The other
        // controls must report the label's text as their own accessible name.
        QWidget* control = f.window->Control(id);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible != nullptr);
        if (qobject_cast<QComboBox*>(control) != nullptr) {
            // On Linux a drop-down's name is its current item; its label is its Label relation.
            auto* label = qobject_cast<QLabel*>(f.window->LabelOf(id));
            QVERIFY(label != nullptr);
            QCOMPARE(label->text(), name);
            QCOMPARE(label->buddy(), control);
        } else {
            QCOMPARE(accessible->text(QAccessible::Name), name);
        }
    }

    // The button ends the dialog with its own id as the result. The count at the end expects the
    // seven entries of Diary(), six with a reading and one with an A1c alone, so opening and
    // closing the window has neither added nor removed one.
    void windowIsCaptionedAndClosedByItsButton() {
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Tresvane - Reports"));
        QVERIFY(f.window->isVisible());
        ClickControl(*f.window, kIdCancel);
        QVERIFY(!f.window->IsRunning());
        QCOMPARE(f.window->Result(), kIdCancel);
        // The diary is only read.
        QCOMPARE(TextsOf(f.db.rows("SELECT count(*) FROM entry")), QStringList({"7"}));
    }
};

// The test class is defined in this source file alone, so callers get it through this function, as
// a QObject they own. Deleting it through that base is well defined, since QObject's destructor is
// virtual.
std::unique_ptr<QObject> MakeReportsWindowTests() {
    return std::make_unique<ReportsWindowTests>();
}

#include "test_reports_window.moc"
