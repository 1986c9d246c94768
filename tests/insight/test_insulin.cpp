// The insulin figures by hand-worked tables: what counts as insulin, each day's
// basal, bolus and the rest, the mean over the days with a dose, its range and
// the basal share.
#include "insight_fixture.h"

#include <QTest>

#include <memory>

namespace {

const QDate kMarchFirst(2025, 3, 1);
const QDate kMarchLast(2025, 3, 31);

std::optional<DoseKind> KindOfName(const QString& name) {
    if (name == QLatin1String("rapid")) {
        return DoseKind::kBolus;
    }
    if (name == QLatin1String("long")) {
        return DoseKind::kBasal;
    }
    if (name == QLatin1String("mixed")) {
        return DoseKind::kMixed;
    }
    if (name == QLatin1String("no-row")) {
        return DoseKind::kUnknown;
    }
    if (name == QLatin1String("other")) {
        return DoseKind::kNotInsulin;
    }
    return std::nullopt;
}

// "MM-DD HH:MM[:SS] kind units", kind as the medicine list stores it or "no-row" for a
// dose whose medicine row is missing, each on a day of 2025. A reading without a
// dose stands on 20 March in every table, so that days with entries are more than days with a dose.
std::vector<EntryRow> Doses(const QStringList& specs) {
    std::vector<EntryRow> entries;
    for (const QString& spec : specs) {
        const QStringList parts = spec.split(QLatin1Char(' '));
        const QString time = parts[1].size() == 5 ? parts[1] + QStringLiteral(":00") : parts[1];
        EntryRow& row =
            entries.emplace_back(Entry(QStringLiteral("2025-%1 %2").arg(parts[0], time).toStdString(), 120));
        row.dose = parts[3].toDouble();
        row.doseKind = KindOfName(parts[2]).value();
    }
    entries.push_back(Entry("2025-03-20 12:00:00", 140));
    std::stable_sort(entries.begin(), entries.end(),
                     [](const EntryRow& a, const EntryRow& b) { return a.timestamp < b.timestamp; });
    return entries;
}

QVariant None() {
    return {};
}

} // namespace

class InsulinTests : public QObject {
    Q_OBJECT

  private slots:
    void figures_data() {
        QTest::addColumn<QStringList>("doses");
        QTest::addColumn<int>("counted");
        QTest::addColumn<int>("notInsulin");
        QTest::addColumn<int>("days");
        QTest::addColumn<QVariant>("mean");
        QTest::addColumn<QVariant>("lowest");
        QTest::addColumn<QVariant>("highest");
        QTest::addColumn<QVariant>("basal");
        QTest::addColumn<QVariant>("bolus");
        QTest::addColumn<double>("mixedOrUnknown");

        QTest::newRow("no doses") << QStringList{} << 0 << 0 << 0 << None() << None() << None() << None()
                                  << None() << 0.0;
        // Units of a medicine that is not insulin are counted apart and nowhere else.
        QTest::newRow("doses only of other medicines")
            << QStringList{"03-10 08:00 other 5", "03-11 08:00 other 2.5"} << 0 << 2 << 0 << None() << None()
            << None() << None() << None() << 0.0;
        QTest::newRow("zero and negative units are no dose")
            << QStringList{"03-10 08:00 rapid 0", "03-10 09:00 long -4"} << 0 << 0 << 0 << None() << None()
            << None() << None() << None() << 0.0;
        // Units without a medicine row are insulin of no known kind: in the total, not in basal or bolus.
        QTest::newRow("a missing medicine row")
            << QStringList{"03-10 08:00 no-row 6", "03-10 22:00 long 10"} << 2 << 0 << 1 << QVariant(16.0)
            << QVariant(16.0) << QVariant(16.0) << QVariant(62.5) << QVariant(0.0) << 37.5;
        QTest::newRow("only units without a medicine row")
            << QStringList{"03-10 08:00 no-row 6", "03-12 08:00 no-row 3"} << 2 << 0 << 2 << QVariant(4.5)
            << QVariant(3.0) << QVariant(6.0) << None() << None() << 100.0;
        // The mean is over the days with a dose: 20 and 34, not the reading's day too.
        QTest::newRow("a day with only basal")
            << QStringList{"03-10 22:00 long 20", "03-11 08:00 rapid 6", "03-11 12:00 rapid 8",
                           "03-11 22:00 long 20"}
            << 4 << 0 << 2 << QVariant(27.0) << QVariant(20.0) << QVariant(34.0) << QVariant(100.0 * 40 / 54)
            << QVariant(100.0 * 14 / 54) << 0.0;
        QTest::newRow("mixed") << QStringList{"03-10 08:00 mixed 30", "03-10 19:00 mixed 20",
                                              "03-11 08:00 rapid 4.5", "03-11 08:00 mixed 30"}
                               << 4 << 0 << 2 << QVariant(42.25) << QVariant(34.5) << QVariant(50.0)
                               << QVariant(0.0) << QVariant(100.0 * 4.5 / 84.5) << 100.0 * 80 / 84.5;
        QTest::newRow("other medicines beside insulin")
            << QStringList{"03-10 08:00 rapid 6", "03-10 08:30 other 40", "03-10 22:00 long 18"} << 2 << 1
            << 1 << QVariant(24.0) << QVariant(24.0) << QVariant(24.0) << QVariant(75.0) << QVariant(25.0)
            << 0.0;
        // Only the period's days count.
        QTest::newRow("days outside the period")
            << QStringList{"02-28 22:00 long 100", "03-10 22:00 long 20", "04-01 00:00 rapid 100"} << 1 << 0
            << 1 << QVariant(20.0) << QVariant(20.0) << QVariant(20.0) << QVariant(100.0) << QVariant(0.0)
            << 0.0;
    }
    void figures() {
        QFETCH(QStringList, doses);
        QFETCH(int, counted);
        QFETCH(int, notInsulin);
        QFETCH(int, days);
        QFETCH(QVariant, mean);
        QFETCH(QVariant, lowest);
        QFETCH(QVariant, highest);
        QFETCH(QVariant, basal);
        QFETCH(QVariant, bolus);
        QFETCH(double, mixedOrUnknown);
        const PeriodInsight insight = Compute(DataOf(Doses(doses)), PeriodOf(kMarchFirst, kMarchLast));
        const InsulinFigures& figures = insight.insulin;
        QCOMPARE(figures.doses, counted);
        QCOMPARE(figures.notInsulinDoses, notInsulin);
        QCOMPARE(figures.daysWithDoses, days);
        QCOMPARE(insight.dailyInsulin.size(), std::size_t(days));
        COMPARE_OPTIONAL(figures.meanPerDay, mean);
        COMPARE_OPTIONAL(figures.lowestDay, lowest);
        COMPARE_OPTIONAL(figures.highestDay, highest);
        COMPARE_OPTIONAL(figures.basalPercent, basal);
        COMPARE_OPTIONAL(figures.bolusPercent, bolus);
        COMPARE_NEAR(figures.mixedOrUnknownPercent, mixedOrUnknown);
    }

    // Each day's units by kind, days in order, the day taken from the stored
    // text: the night the clocks go forward keeps its doses on their own days.
    void dailyByKind() {
        const PeriodData data = DataOf(Doses({
            "03-29 23:59:59 long 18",
            "03-30 02:30:00 rapid 2",
            "03-30 08:00:00 rapid 6",
            "03-30 08:10:00 no-row 1",
            "03-30 12:00:00 mixed 10",
            "03-30 13:00:00 other 7",
            "03-31 00:00:00 long 18",
        }));
        const PeriodInsight insight = Compute(data, PeriodOf(kMarchFirst, kMarchLast));
        QCOMPARE(insight.dailyInsulin.size(), std::size_t{3});
        const DailyInsulin& first = insight.dailyInsulin[0];
        QCOMPARE(DateOf(first.day), QDate(2025, 3, 29));
        QCOMPARE(first.basal, 18.0);
        QCOMPARE(first.Total(), 18.0);
        const DailyInsulin& second = insight.dailyInsulin[1];
        QCOMPARE(DateOf(second.day), QDate(2025, 3, 30));
        QCOMPARE(second.basal, 0.0);
        QCOMPARE(second.bolus, 8.0);
        QCOMPARE(second.mixedOrUnknown, 11.0);
        QCOMPARE(second.Total(), 19.0);
        QCOMPARE(DateOf(insight.dailyInsulin[2].day), QDate(2025, 3, 31));
        QCOMPARE(insight.dailyInsulin[2].basal, 18.0);
        // 20 March holds a reading and no dose.
        QCOMPARE(insight.daysWithEntries, 4);
        QCOMPARE(insight.insulin.daysWithDoses, 3);
        COMPARE_OPTIONAL(insight.insulin.meanPerDay, QVariant(55.0 / 3));
    }

    // Entries out of time stamp order (a time stamp edited by hand) still add to their own day.
    void entriesOutOfOrder() {
        std::vector<EntryRow> entries = Doses({"03-10 08:00 rapid 4", "03-11 08:00 rapid 6"});
        EntryRow late = Entry("2025-03-10 21:00:00", 0);
        late.dose = 20;
        late.doseKind = DoseKind::kBasal;
        entries.push_back(late);
        const PeriodInsight insight = Compute(DataOf(entries), PeriodOf(kMarchFirst, kMarchLast));
        QCOMPARE(insight.dailyInsulin.size(), std::size_t{2});
        QCOMPARE(insight.dailyInsulin[0].Total(), 24.0);
        QCOMPARE(insight.dailyInsulin[0].basal, 20.0);
        QCOMPARE(insight.dailyInsulin[1].Total(), 6.0);
    }
};

std::unique_ptr<QObject> MakeInsulinTests() {
    return std::make_unique<InsulinTests>();
}

#include "test_insulin.moc"
