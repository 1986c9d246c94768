// The glucose figures of a period: count, mean, spread, GMI, the five ranges,
// the time-of-day bins, and what counts as a reading and as a day.
#include "insight_fixture.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

// Checks the glucose part of the insight calculation against figures worked out by hand. Most
// tests turn a row of values into diary entries, run them through Compute or ComputeInsight, and
// compare fields of the resulting PeriodInsight. The smaller rules, such as the hour bins, the
// range bounds, the unit guess, the period check and the IFCC conversion, are called directly. The
// tests share nothing but the constant March dates, so each can run alone or in any order.
// Declaring the metatype lets GlucoseUnit stand as a table column.
Q_DECLARE_METATYPE(GlucoseUnit)

namespace {
const QDate kMarchFirst(2025, 3, 1);
const QDate kMarchLast(2025, 3, 31);

// A table's target range: a point (lower, upper), or invalid for the default.
std::optional<std::pair<double, double>> TargetOf(const QVariant& target) {
    // This check has to come first: toPointF on an invalid QVariant gives (0, 0), which would pass
    // for a real target of 0 to 0 instead of asking for the default.
    if (!target.isValid()) {
        return std::nullopt;
    }
    return std::pair(target.toPointF().x(), target.toPointF().y());
}
} // namespace

// Qt Test runs each private slot as a test, except those ending in _data: such a slot is called
// first to fill the table, and the slot without the suffix then runs once per row. The two names
// must therefore stay paired, or QFETCH finds no columns.
class GlucoseTests : public QObject {
    Q_OBJECT

  private slots:
    // Three hours a bin; a damaged time stamp's hour past 23 lands in the last.
    void binOfAnHour_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("bin");
        QTest::addColumn<int>("firstHour");
        QTest::newRow("midnight") << 0 << 0 << 0;
        QTest::newRow("end of the first bin") << 2 << 0 << 0;
        QTest::newRow("start of the second") << 3 << 1 << 3;
        QTest::newRow("noon") << 12 << 4 << 12;
        QTest::newRow("last hour") << 23 << 7 << 21;
        // Plain division would give 24 / 3 = 8, one past the last bin, and 99 / 3 = 33 in the next
        // row. Both must be held at 7, because the result indexes an array of eight bins.
        QTest::newRow("hour 24") << 24 << 7 << 21;
        QTest::newRow("hour 99") << 99 << 7 << 21;
    }
    void binOfAnHour() {
        QFETCH(int, hour);
        QFETCH(int, bin);
        QFETCH(int, firstHour);
        QCOMPARE(TimeOfDayBinOf(hour), static_cast<std::size_t>(bin));
        // The bin is mapped back to its starting hour, so the two functions are checked against
        // each other: hour 23 gives bin 7, and bin 7 starts at 21.
        QCOMPARE(BinFirstHour(TimeOfDayBinOf(hour)), firstHour);
    }

    void figures_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("median");
        QTest::addColumn<QVariant>("deviation");
        QTest::addColumn<QVariant>("variation");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        // Without readings the mean, median, lowest and highest are plain zeros, while the two
        // spread figures are absent. A zero mean is therefore told from a measured one only by the
        // count.
        QTest::newRow("no readings") << QList<double>{} << 0 << 0.0 << 0.0 << QVariant() << QVariant() << 0.0
                                     << 0.0;
        // One value has no spread, since the divisor n - 1 would be 0: deviation and variation are
        // absent, not zero. The next row shows the contrast, where three equal values have a
        // spread that is known and is 0.
        QTest::newRow("one reading") << QList<double>{142} << 1 << 142.0 << 142.0 << QVariant() << QVariant()
                                     << 142.0 << 142.0;
        QTest::newRow("equal values") << QList<double>{100, 100, 100} << 3 << 100.0 << 100.0 << QVariant(0.0)
                                      << QVariant(0.0) << 100.0 << 100.0;
        // Deviations -35, 15, 65, -45: squares 7700 over n - 1 = 3.
        QTest::newRow("even count") << QList<double>{100, 150, 200, 90} << 4 << 135.0 << 125.0
                                    << QVariant(std::sqrt(7700.0 / 3))
                                    << QVariant(100 * std::sqrt(7700.0 / 3) / 135) << 90.0 << 200.0;
        // Squares: 76425 - 415^2 / 3 = 57050 / 3, over 2.
        QTest::newRow("odd count") << QList<double>{70, 250, 95} << 3 << 415.0 / 3 << 95.0
                                   << QVariant(std::sqrt(28525.0 / 3))
                                   << QVariant(100 * std::sqrt(28525.0 / 3) / (415.0 / 3)) << 70.0 << 250.0;
        // 0 is an empty field and a negative number no measurement: neither is a reading.
        QTest::newRow("zero and negative are not readings")
            << QList<double>{0, 120, 0, -5, 80} << 2 << 100.0 << 100.0 << QVariant(std::sqrt(800.0))
            << QVariant(std::sqrt(800.0)) << 80.0 << 120.0;
        // The mean is 23.6 / 4 = 5.9 and the median lies halfway between 5.5 and 6.1. The squared
        // deviations 0.16, 0.04, 1.21 and 1.69 add up to 3.1, again divided by n - 1 = 3.
        QTest::newRow("decimals") << QList<double>{5.5, 6.1, 4.8, 7.2} << 4 << 5.9 << 5.8
                                  << QVariant(std::sqrt(3.1 / 3)) << QVariant(100 * std::sqrt(3.1 / 3) / 5.9)
                                  << 4.8 << 7.2;
    }
    void figures() {
        QFETCH(QList<double>, values);
        QFETCH(double, mean);
        QFETCH(double, median);
        QFETCH(QVariant, deviation);
        QFETCH(QVariant, variation);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        const PeriodInsight insight =
            Compute(DataOf(Readings(QDate(2025, 3, 10), 6, values)), PeriodOf(kMarchFirst, kMarchLast));
        const GlucoseFigures& g = insight.glucose;
        // QTEST reads the expected value from the named column itself, which is why count has no
        // QFETCH. The type of the field must match the column's type exactly.
        QTEST(g.count, "count");
        COMPARE_NEAR(g.mean, mean);
        COMPARE_NEAR(g.median, median);
        COMPARE_OPTIONAL(g.standardDeviation, deviation);
        COMPARE_OPTIONAL(g.variationPercent, variation);
        COMPARE_NEAR(g.lowest, lowest);
        COMPARE_NEAR(g.highest, highest);
        // The list of readings holds just the values that were counted: in the row with 0, 120, 0,
        // -5 and 80 it has two elements, not five.
        QCOMPARE(static_cast<int>(insight.readings.size()), g.count);
    }

    // Days in the period start at the later of its first day and the diary's
    // first entry; March 2025 has 31 calendar days though one of them has 23 hours.
    void daysAndReadingsPerDay_data() {
        QTest::addColumn<QDate>("firstEntry");
        QTest::addColumn<int>("readings");
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("perDay");
        QTest::newRow("diary older than the period") << QDate(2024, 12, 1) << 62 << 31 << 2.0;
        // From 22 to 31 March, both included, there are 10 days, so 5 readings make 0.5 a day.
        // Dividing by the 31 days of the period would count days before the diary existed.
        QTest::newRow("diary starts within") << QDate(2025, 3, 22) << 5 << 10 << 0.5;
        QTest::newRow("diary starts on the last day") << QDate(2025, 3, 31) << 3 << 1 << 3.0;
        // Here the diary begins after the period ends, so no day counts. The rate must come out as
        // 0 and not as a division by zero days.
        QTest::newRow("period before the first entry") << QDate(2025, 4, 5) << 0 << 0 << 0.0;
        QTest::newRow("empty diary") << QDate() << 0 << 0 << 0.0;
    }
    void daysAndReadingsPerDay() {
        QFETCH(QDate, firstEntry);
        QFETCH(int, readings);
        // Reading k on the k-th day back from the last, at most 10 days back and never before the first
        // entry.
        const int spread =
            std::clamp(firstEntry.isValid() ? static_cast<int>(firstEntry.daysTo(kMarchLast)) + 1 : 1, 1, 10);
        std::vector<EntryRow> entries;
        for (int k = 0; k < readings; ++k) {
            const QDate day = kMarchLast.addDays(-(k % spread));
            // The remainder k % spread picks the day and the quotient k / spread the hour, so no
            // two readings share a time stamp. With 62 readings over 10 days, reading 61 falls on
            // 30 March at 06:00. The fixed leading 0 works only while the quotient is a single
            // digit, which limits a row to 10 times its spread.
            entries.push_back(Entry(day.toString(QStringLiteral("yyyy-MM-dd")).toStdString() + " 0" +
                                        std::to_string(k / spread) + ":00:00",
                                    100));
        }
        // The first entry's day is handed over apart from the entries, because it may lie outside
        // the period, as 1 December 2024 does. An empty diary passes nullopt, and the comparison
        // below then expects nullopt back.
        const auto first = firstEntry.isValid() ? std::optional(DayOf(firstEntry)) : std::nullopt;
        const PeriodInsight insight = Compute(DataOf(entries, first), PeriodOf(kMarchFirst, kMarchLast));
        QTEST(insight.daysInPeriod, "days");
        QVERIFY(insight.firstEntryDay == first);
        QCOMPARE(insight.glucose.count, readings);
        QTEST(insight.glucose.readingsPerDay, "perDay");
    }

    // GMI needs readings on 14 days: days with entries but no reading do not count.
    void gmi_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("lastDayOnlyZero");
        QTest::addColumn<double>("value");
        QTest::addColumn<GlucoseUnit>("unit");
        QTest::addColumn<QVariant>("gmi");
        // Just under the limit: 13 days give no GMI at all, while the same values over 14 days
        // give 3.31 + 0.02392 * 154, about 6.99.
        QTest::newRow("13 days") << 13 << false << 154.0 << GlucoseUnit::kMgPerDl << QVariant();
        QTest::newRow("14 days") << 14 << false << 154.0 << GlucoseUnit::kMgPerDl
                                 << QVariant(3.31 + 0.02392 * 154);
        QTest::newRow("14 days, one without a reading")
            << 14 << true << 154.0 << GlucoseUnit::kMgPerDl << QVariant();
        // 8.0 mmol/L is 144.128 mg/dL.
        QTest::newRow("mmol/L") << 20 << false << 8.0 << GlucoseUnit::kMmolPerL
                                << QVariant(3.31 + 0.02392 * 144.128);
    }
    void gmi() {
        QFETCH(int, days);
        QFETCH(bool, lastDayOnlyZero);
        QFETCH(double, value);
        QFETCH(GlucoseUnit, unit);
        std::vector<EntryRow> entries;
        for (int i = 0; i < days; ++i) {
            // The last day still gets its two entries, but with the value 0. It counts in
            // daysWithEntries and not in daysWithReadings, which leaves 13 of 14 days and so no
            // GMI.
            const bool zero = lastDayOnlyZero && i == days - 1;
            // Spread around the mean, which decides alone.
            for (EntryRow& row :
                 Readings(kMarchFirst.addDays(i), 7, {zero ? 0 : value * 0.9, zero ? 0 : value * 1.1})) {
                entries.push_back(std::move(row));
            }
        }
        const PeriodInsight insight = Compute(DataOf(entries), PeriodOf(kMarchFirst, kMarchLast), unit);
        QCOMPARE(insight.daysWithReadings, lastDayOnlyZero ? days - 1 : days);
        QCOMPARE(insight.daysWithEntries, days);
        QFETCH(QVariant, gmi);
        // In the mmol/L row the mean must be converted to mg/dL before the formula is applied. Put
        // in unconverted, 8.0 would give about 3.50 instead of about 6.76.
        COMPARE_OPTIONAL(insight.glucose.gmiPercent, gmi);
    }

    // Each bound belongs to the range the consensus gives it: 54 and 70 are the
    // lower edges of low and in range, 180 and 250 the upper edges of in range and high.
    void ranges_data() {
        QTest::addColumn<GlucoseUnit>("unit");
        QTest::addColumn<QVariant>("target");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<int>>("counts");
        // Traced through the default bounds: 53.9 is very low, 54 and 69.9 are low, 70 and 180 are
        // in range, 180.1 and 250 are high, and 250.1 is very high.
        QTest::newRow("mg/dL bounds")
            << GlucoseUnit::kMgPerDl << QVariant()
            << QList<double>{53.9, 54, 69.9, 70, 180, 180.1, 250, 250.1} << QList<int>{1, 2, 2, 2, 1};
        QTest::newRow("mmol/L bounds")
            << GlucoseUnit::kMmolPerL << QVariant()
            << QList<double>{2.9, 3.0, 3.8, 3.9, 10.0, 10.1, 13.9, 14.0} << QList<int>{1, 2, 2, 2, 1};
        // The target moves; very low and very high stay.
        QTest::newRow("target 80-140 mg/dL")
            << GlucoseUnit::kMgPerDl << QVariant(QPointF(80, 140))
            << QList<double>{53, 54, 75, 79.9, 80, 100, 140, 141, 250, 251, 300} << QList<int>{1, 3, 3, 2, 2};
        QTest::newRow("target 4.5-8.0 mmol/L")
            << GlucoseUnit::kMmolPerL << QVariant(QPointF(4.5, 8.0))
            << QList<double>{2.9, 4.4, 4.5, 8.0, 8.1, 13.9, 14.0} << QList<int>{1, 1, 2, 2, 1};
        QTest::newRow("no readings") << GlucoseUnit::kMgPerDl << QVariant() << QList<double>{}
                                     << QList<int>{0, 0, 0, 0, 0};
    }
    void ranges() {
        QFETCH(GlucoseUnit, unit);
        QFETCH(QVariant, target);
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, counts);
        const Period period = PeriodOf(kMarchFirst, kMarchLast);
        const PeriodInsight insight = ComputeInsight(DataOf(Readings(QDate(2025, 3, 5), 6, values)), period,
                                                     unit, BoundsFor(unit, TargetOf(target)), period.last);
        // The index serves both the result and the expected list, so each counts list must hold
        // kRangeCount numbers, ordered from very low to very high.
        for (int i = 0; i < kRangeCount; ++i) {
            QCOMPARE(insight.ranges[static_cast<std::size_t>(i)].count, counts[i]);
            // The empty row would otherwise expect 0 / 0, which is not a number; the calculation
            // has to report 0 percent there. In the first row, one value of eight gives 12.5.
            const double percent =
                values.isEmpty() ? 0.0 : 100.0 * counts[i] / static_cast<double>(values.size());
            COMPARE_NEAR(insight.ranges[static_cast<std::size_t>(i)].percent, percent);
        }
    }

    void bounds_data() {
        QTest::addColumn<GlucoseUnit>("unit");
        QTest::addColumn<QVariant>("target");
        QTest::addColumn<QList<double>>("bounds");
        QTest::newRow("mg/dL") << GlucoseUnit::kMgPerDl << QVariant() << QList<double>{54, 70, 180, 250};
        QTest::newRow("mmol/L") << GlucoseUnit::kMmolPerL << QVariant()
                                << QList<double>{3.0, 3.9, 10.0, 13.9};
        // A target replaces only the two inner bounds; the outer 54 and 250 stay as they are, and
        // so do 3.0 and 13.9 in mmol/L.
        QTest::newRow("mg/dL target")
            << GlucoseUnit::kMgPerDl << QVariant(QPointF(90, 150)) << QList<double>{54, 90, 150, 250};
        QTest::newRow("mmol/L target")
            << GlucoseUnit::kMmolPerL << QVariant(QPointF(5, 9)) << QList<double>{3.0, 5, 9, 13.9};
    }
    void bounds() {
        QFETCH(GlucoseUnit, unit);
        QFETCH(QVariant, target);
        QFETCH(QList<double>, bounds);
        const RangeBounds made = BoundsFor(unit, TargetOf(target));
        // The extra parentheses are needed because QCOMPARE is a macro: the commas inside the
        // braces would otherwise split the list into separate arguments.
        QCOMPARE((QList<double>{made.veryLow, made.low, made.high, made.veryHigh}), bounds);
    }

    // A median below 35 means mmol/L; one stray mg/dL-sized value does not move a median.
    void guessUnit_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<GlucoseUnit>("unit");
        // Zeros are not readings, so nothing is left to take a median of, and the guess falls back
        // to mg/dL. A median of 0 would have pointed to mmol/L.
        QTest::newRow("no readings") << QList<double>{0, 0} << GlucoseUnit::kMgPerDl;
        QTest::newRow("mmol/L") << QList<double>{5.5, 7.1, 0, 9.8} << GlucoseUnit::kMmolPerL;
        QTest::newRow("mg/dL") << QList<double>{95, 140, 210} << GlucoseUnit::kMgPerDl;
        QTest::newRow("median exactly 35") << QList<double>{30, 35, 40} << GlucoseUnit::kMgPerDl;
        QTest::newRow("median just below") << QList<double>{30, 34.9, 40} << GlucoseUnit::kMmolPerL;
        // The median is 7 but the mean is 918 / 5 = 183.6, so a guess by the mean would pick the
        // wrong unit because of two outliers.
        QTest::newRow("mean would say mg/dL") << QList<double>{5, 6, 7, 400, 500} << GlucoseUnit::kMmolPerL;
        // The mean of the middle pair is 34.5; the upper one alone would say mg/dL.
        QTest::newRow("even count, middle pair") << QList<double>{20, 30, 39, 300} << GlucoseUnit::kMmolPerL;
    }
    void guessUnit() {
        QFETCH(QList<double>, values);
        QTEST(GuessUnit(Readings(kMarchFirst, 0, values)), "unit");
    }

    // A median above 35 contradicts mmol/L, one below 25 mg/dL; the bounds themselves do not.
    void unitReadingsSuggest_data() {
        QTest::addColumn<GlucoseUnit>("chosen");
        QTest::addColumn<int>("readings");
        QTest::addColumn<double>("median");
        QTest::addColumn<QVariant>("suggested"); // int(GlucoseUnit), or invalid for none
        // The suggestion is stored as an int inside a QVariant, so that an invalid QVariant can
        // stand for no suggestion.
        const QVariant mg(static_cast<int>(GlucoseUnit::kMgPerDl));
        const QVariant mmol(static_cast<int>(GlucoseUnit::kMmolPerL));
        QTest::newRow("mmol/L, median 146") << GlucoseUnit::kMmolPerL << 90 << 146.0 << mg;
        QTest::newRow("mmol/L, median just above 35") << GlucoseUnit::kMmolPerL << 3 << 35.01 << mg;
        QTest::newRow("mmol/L, median exactly 35") << GlucoseUnit::kMmolPerL << 3 << 35.0 << QVariant();
        QTest::newRow("mmol/L, median 33.3 (a meter's top)")
            << GlucoseUnit::kMmolPerL << 3 << 33.3 << QVariant();
        QTest::newRow("mmol/L, median 6.1") << GlucoseUnit::kMmolPerL << 90 << 6.1 << QVariant();
        QTest::newRow("mg/dL, median 6.1") << GlucoseUnit::kMgPerDl << 90 << 6.1 << mmol;
        QTest::newRow("mg/dL, median just below 25") << GlucoseUnit::kMgPerDl << 3 << 24.99 << mmol;
        QTest::newRow("mg/dL, median exactly 25") << GlucoseUnit::kMgPerDl << 3 << 25.0 << QVariant();
        // From 25 to 35 neither unit is contradicted. The guess switches at 35, but a chosen mg/dL
        // is questioned only below 25, so a value in between leaves the choice alone.
        QTest::newRow("mg/dL, median 30 (the guess would say mmol/L)")
            << GlucoseUnit::kMgPerDl << 3 << 30.0 << QVariant();
        QTest::newRow("mg/dL, median 146") << GlucoseUnit::kMgPerDl << 90 << 146.0 << QVariant();
        QTest::newRow("no readings, mmol/L") << GlucoseUnit::kMmolPerL << 0 << 0.0 << QVariant();
        // The median passed along with no readings is 0, which is below 25. Without a check of the
        // count, an empty period in mg/dL would suggest mmol/L.
        QTest::newRow("no readings, mg/dL") << GlucoseUnit::kMgPerDl << 0 << 0.0 << QVariant();
    }
    void unitReadingsSuggest() {
        QFETCH(GlucoseUnit, chosen);
        QFETCH(int, readings);
        QFETCH(double, median);
        QFETCH(QVariant, suggested);
        const std::optional<GlucoseUnit> found = UnitReadingsSuggest(chosen, readings, median);
        // Presence is compared before the value, so a missing or an unexpected suggestion fails
        // here and the optional is read only when it holds something.
        QCOMPARE(found.has_value(), suggested.isValid());
        if (found) {
            QCOMPARE(static_cast<int>(*found), suggested.toInt());
        }
    }

    // What the guess gives is never contradicted, whatever the median.
    void guessedUnitIsNeverContradicted() {
        for (double median = 0.5; median < 400; median += 0.25) {
            const std::vector<EntryRow> entries = Readings(kMarchFirst, 0, {median});
            const GlucoseUnit guessed = GuessUnit(entries);
            QVERIFY2(!UnitReadingsSuggest(guessed, 1, median), qPrintable(QString::number(median)));
        }
    }

    // One rule for the window and the command line: not ending before it begins, nor after today.
    void checkPeriod_data() {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<int>("fault");
        const QDate today(2026, 6, 30);
        QTest::newRow("a month up to today") << QDate(2026, 6, 1) << today << int(PeriodFault::kNone);
        QTest::newRow("today alone") << today << today << int(PeriodFault::kNone);
        QTest::newRow("in the past") << QDate(2025, 1, 1) << QDate(2025, 1, 31) << int(PeriodFault::kNone);
        QTest::newRow("reversed") << QDate(2026, 6, 10) << QDate(2026, 6, 1)
                                  << int(PeriodFault::kEndsBeforeItBegins);
        QTest::newRow("ends tomorrow")
            << QDate(2026, 6, 1) << today.addDays(1) << int(PeriodFault::kEndsAfterToday);
        // Both faults apply to this row, and the reversed order is the one that must be reported.
        QTest::newRow("reversed and after today")
            << today.addDays(5) << today.addDays(2) << int(PeriodFault::kEndsBeforeItBegins);
    }
    void checkPeriod() {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(int, fault);
        // Today is a fixed date, so the result does not depend on the clock. It must stay equal to
        // the one in checkPeriod_data, from which the rows are built.
        QCOMPARE(static_cast<int>(CheckPeriod(PeriodOf(first, last), DayOf(QDate(2026, 6, 30)))), fault);
    }

    // IFCC mmol/mol = (NGSP % - 2.15) x 10.929, whole; the pairs of the published tables.
    void ifccOfNgsp_data() {
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("mmolPerMol");
        QTest::newRow("5.7 %") << 5.7 << 39;
        // 4.35 x 10.929 = 47.54, so the result must be rounded to the nearest whole number;
        // cutting off the fraction would give 47.
        QTest::newRow("6.5 %") << 6.5 << 48;
        QTest::newRow("7.0 %") << 7.0 << 53;
        QTest::newRow("8.0 %") << 8.0 << 64;
        QTest::newRow("10.0 %") << 10.0 << 86;
    }
    void ifccOfNgsp() {
        QFETCH(double, percent);
        QTEST(IfccMmolPerMol(percent), "mmolPerMol");
    }

    // Linear interpolation between closest ranks, as statistics.quantiles(method='inclusive').
    void quartiles_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("p25");
        QTest::addColumn<double>("median");
        QTest::addColumn<double>("p75");
        // Positions 0.75, 1.5 and 2.25 of the sorted values 100 110 130 170.
        QTest::newRow("four") << QList<double>{130, 100, 170, 110} << 107.5 << 120.0 << 140.0;
        QTest::newRow("five") << QList<double>{5, 1, 4, 2, 3} << 2.0 << 3.0 << 4.0;
        // The positions are 0.25, 0.5 and 0.75 between the sorted 3.9 and 4.2, so p25 is 3.9 +
        // 0.25 * 0.3 = 3.975. The row is given in descending order, so it also needs the values to
        // be sorted first.
        QTest::newRow("two") << QList<double>{4.2, 3.9} << 3.975 << 4.05 << 4.125;
        QTest::newRow("one") << QList<double>{5} << 5.0 << 5.0 << 5.0;
        QTest::newRow("equal") << QList<double>{7, 7, 7} << 7.0 << 7.0 << 7.0;
    }
    void quartiles() {
        QFETCH(QList<double>, values);
        QFETCH(double, p25);
        QFETCH(double, median);
        QFETCH(double, p75);
        // Ten minutes apart from 12:00, all in the 12-15 bin.
        std::vector<EntryRow> entries;
        for (qsizetype i = 0; i < values.size(); ++i) {
            // The minutes run 10, 20 and so on, up to 50 for the row of five. A sixth value would
            // produce minute 60, which is no valid time.
            entries.push_back(Entry("2025-03-03 12:" + std::to_string(10 + 10 * i) + ":00", values[i]));
        }
        const PeriodInsight insight = Compute(DataOf(entries), PeriodOf(kMarchFirst, kMarchLast));
        // Bin 4 starts at 4 * 3 = 12 o'clock. The checks of its first hour and count come first,
        // so that a misplaced reading is not mistaken for a wrong quartile.
        const TimeOfDayBin& bin = insight.timeOfDay[4];
        QCOMPARE(bin.firstHour, 12);
        QCOMPARE(bin.count, static_cast<int>(values.size()));
        COMPARE_OPTIONAL(bin.p25, QVariant(p25));
        COMPARE_OPTIONAL(bin.median, QVariant(median));
        COMPARE_OPTIONAL(bin.p75, QVariant(p75));
    }

    // The bins are read from the time of day as stored; an empty bin has no figures.
    void timeOfDayBins() {
        std::vector<EntryRow> entries;
        // The times sit on both sides of the bin edges: 02:59:59 still belongs to the first bin
        // and 03:00:00 opens the second, and 20:59:59 and 21:00:00 do the same for the last two.
        for (const auto& [time, value] : {std::pair{"00:00:00", 90.0},
                                          {"02:59:59", 95.0},
                                          {"03:00:00", 100.0},
                                          {"20:59:59", 150.0},
                                          {"21:00:00", 160.0},
                                          {"23:59:59", 170.0}}) {
            entries.push_back(Entry(std::string("2025-03-12 ") + time, value));
        }
        const PeriodInsight insight = Compute(DataOf(entries), PeriodOf(kMarchFirst, kMarchLast));
        QList<int> counts;
        for (std::size_t i = 0; i < insight.timeOfDay.size(); ++i) {
            QCOMPARE(insight.timeOfDay[i].firstHour, static_cast<int>(3 * i));
            counts.append(insight.timeOfDay[i].count);
        }
        QCOMPARE(counts, (QList<int>{2, 1, 0, 0, 0, 0, 1, 2}));
        COMPARE_OPTIONAL(insight.timeOfDay[0].median, QVariant(92.5));
        COMPARE_OPTIONAL(insight.timeOfDay[1].p25, QVariant(100.0));
        // The last bin holds 160 and 170, so p75 is 160 + 0.75 * 10 = 167.5.
        COMPARE_OPTIONAL(insight.timeOfDay[7].p75, QVariant(167.5));
        QVERIFY(!insight.timeOfDay[2].median && !insight.timeOfDay[2].p25 && !insight.timeOfDay[2].p75);
        QCOMPARE(insight.readings[3].secondOfDay, 20 * 3600 + 59 * 60 + 59);
    }

    // The days that change to and from summer time (30 March and 26 October 2025
    // here) have 23 and 25 hours: a reading keeps the day and the time of day it
    // was written with.
    void daylightSavingDays() {
        const std::vector<EntryRow> entries = {
            Entry("2025-03-30 01:30:00", 100), Entry("2025-03-30 03:30:00", 200),
            Entry("2025-03-30 23:30:00", 120), Entry("2025-10-26 02:30:00", 80),
            Entry("2025-10-26 23:30:00", 160),
        };
        const Period period = PeriodOf(QDate(2025, 3, 30), QDate(2025, 10, 26));
        const PeriodInsight insight = Compute(DataOf(entries), period);
        QCOMPARE(insight.daysWithReadings, 2);
        // Only days with readings get a daily mean: two here, although the period spans 211 days.
        QCOMPARE(insight.dailyMeans.size(), std::size_t(2));
        QCOMPARE(DateOf(insight.dailyMeans[0].day), QDate(2025, 3, 30));
        COMPARE_NEAR(insight.dailyMeans[0].mean, 140.0);
        QCOMPARE(DateOf(insight.dailyMeans[1].day), QDate(2025, 10, 26));
        COMPARE_NEAR(insight.dailyMeans[1].mean, 120.0);
        QList<int> seconds;
        for (const Reading& reading : insight.readings) {
            seconds.append(reading.secondOfDay);
        }
        // 03:30 must give 12600 seconds as written. Counted as time elapsed since midnight it
        // would be 9000 on 30 March, when an hour is skipped, and the reading would slip from the
        // second bin into the first.
        QCOMPARE(seconds, (QList<int>{5400, 12600, 84600, 9000, 84600}));
        QList<int> counts;
        for (const TimeOfDayBin& bin : insight.timeOfDay) {
            counts.append(bin.count);
        }
        QCOMPARE(counts, (QList<int>{2, 1, 0, 0, 0, 0, 0, 2}));
        // 30 March to 26 October: 211 calendar days.
        QCOMPARE(insight.daysInPeriod, 211);
    }

    // Entries handed in from outside the period are left out, by their stored day.
    void entriesOutsideThePeriod() {
        const std::vector<EntryRow> entries = {
            Entry("2025-02-28 23:59:59", 300), Entry("2025-03-01 00:00:00", 100),
            Entry("2025-03-31 23:59:59", 120), Entry("2025-04-01 00:00:00", 40)};
        const PeriodInsight insight = Compute(DataOf(entries), PeriodOf(kMarchFirst, kMarchLast));
        // The first and the last second of March count, and their neighbours one second outside do
        // not. With all four entries the mean would be 140 instead of 110.
        QCOMPARE(insight.entryCount, 2);
        QCOMPARE(insight.glucose.count, 2);
        COMPARE_NEAR(insight.glucose.mean, 110.0);
        // The 40 of 1 April is low enough to be listed as a low, so an empty list shows that the
        // period filter applies there too.
        QVERIFY(insight.lows.empty());
    }
};

// The class is defined in this source file alone, so other code obtains the tests here, as a plain
// QObject that the caller owns.
std::unique_ptr<QObject> MakeGlucoseTests() {
    return std::make_unique<GlucoseTests>();
}

#include "test_glucose.moc"
