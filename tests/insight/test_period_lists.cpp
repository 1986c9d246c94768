// What a period lists besides glucose: lows, lab A1c, daily carbohydrates and
// calories, injection sites and medicines.
#include "insight_fixture.h"

#include "name_lists.h"

#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The shared period is 31 days with both ends included. Several tests place an entry just outside
// it, in late February or early April, to show that such an entry leaves no trace in the figures.
const QDate kMarchFirst(2025, 3, 1);
const QDate kMarchLast(2025, 3, 31);

// Builds a row with an injection when medicine or site is given; leaving both empty makes it a
// plain reading. The string arguments are temporaries at the call sites, gone once the call's
// statement ends, so the row takes what Kept returns and not the arguments themselves.
EntryRow Full(const std::string& timestamp, double smbg, const std::string& medicine, const std::string& site,
              const std::string& notes = {}) {
    EntryRow row = Entry(timestamp, smbg);
    row.medicine = Kept(medicine);
    row.site = Kept(site);
    row.notes = Kept(notes);
    return row;
}

// The retired flag is worked out from the name, so "-Thigh left" becomes a retired row without a
// separate argument. A nullopt lastUse means the site was never used.
SiteRow Site(const std::string& name, std::optional<std::string> lastUse) {
    return SiteRow{name, IsRetiredName(name), std::move(lastUse)};
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// its namesake, which then runs once per row, so the column names and types must match those in
// the QFETCH calls.
class PeriodListTests : public QObject {
    Q_OBJECT

  private slots:
    // Below the target's lower bound is a low; below 54 mg/dL (3.0 mmol/L) a very low one.
    void lows_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("targetLow");
        QTest::addColumn<QList<double>>("lows");
        QTest::addColumn<QList<bool>>("veryLow");
        // Both limits are exclusive: 54 is low but not very low, and 70 is not low. The 0 stands
        // for an entry without a reading and must not appear as a low.
        QTest::newRow("mg/dL") << QList<double>{53.9, 54, 0, 69.9, 70, 200} << 70.0
                               << QList<double>{53.9, 54, 69.9} << QList<bool>{true, false, false};
        // Moving the target's lower bound to 80 makes 75 and 79.9 low, but the very low limit
        // stays at 54, so only 53 is marked.
        QTest::newRow("target from 80") << QList<double>{53, 75, 79.9, 80} << 80.0
                                        << QList<double>{53, 75, 79.9} << QList<bool>{true, false, false};
        QTest::newRow("none") << QList<double>{70, 120} << 70.0 << QList<double>{} << QList<bool>{};
    }
    void lows() {
        QFETCH(QList<double>, values);
        QFETCH(double, targetLow);
        QFETCH(QList<double>, lows);
        QFETCH(QList<bool>, veryLow);
        std::vector<EntryRow> entries = Readings(QDate(2025, 3, 14), 6, values);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The literals can be assigned directly because they last for the whole program. The
            // note is built at run time, so it goes through Kept.
            entries[i].medicine = "Humalog";
            entries[i].site = "Thigh left";
            entries[i].notes = Kept("note " + std::to_string(i));
        }
        const Period period = PeriodOf(kMarchFirst, kMarchLast);
        // Only the lower end of the target varies between rows; the upper end stays at 180.
        RangeBounds bounds = BoundsFor(GlucoseUnit::kMgPerDl, std::pair(targetLow, 180.0));
        const PeriodInsight insight =
            ComputeInsight(DataOf(entries), period, GlucoseUnit::kMgPerDl, bounds, period.last);
        QList<double> foundValues;
        QList<bool> foundVeryLow;
        for (const LowReading& low : insight.lows) {
            foundValues.append(low.value);
            foundVeryLow.append(low.veryLow);
            // The low carries its own entry's time, medicine, site and notes.
            const auto entry = std::find_if(entries.begin(), entries.end(), [&low](const EntryRow& row) {
                return row.timestamp == low.timestamp;
            });
            // A failed QVERIFY returns from the test, so the end iterator is never dereferenced
            // below. The lookup by timestamp relies on the readings having different times.
            QVERIFY(entry != entries.end());
            QCOMPARE(low.value, entry->smbg);
            QCOMPARE(low.moment, entry->moment);
            QCOMPARE(low.notes, entry->notes);
            QCOMPARE(low.medicine, std::string("Humalog"));
            QCOMPARE(low.site, std::string("Thigh left"));
        }
        // Comparing whole lists checks the count and the order of the lows as well as their
        // values.
        QCOMPARE(foundValues, lows);
        QCOMPARE(foundVeryLow, veryLow);
    }

    void lowsInMmol() {
        const Period period = PeriodOf(kMarchFirst, kMarchLast);
        const PeriodInsight insight =
            Compute(DataOf(Readings(QDate(2025, 3, 2), 8, {2.9, 3.0, 3.8, 3.9, 5.0})), period,
                    GlucoseUnit::kMmolPerL);
        // The size comes first because a failed QCOMPARE leaves the test before the indexing
        // below. Of the five values 2.9 is very low, 3.0 and 3.8 are only low, and 3.9, the bound
        // itself, is not listed.
        QCOMPARE(insight.lows.size(), std::size_t(3));
        QVERIFY(insight.lows[0].veryLow);
        QVERIFY(!insight.lows[1].veryLow && !insight.lows[2].veryLow);
    }

    // Every entry with an A1c, reading or not, in time order.
    void labA1c() {
        std::vector<EntryRow> entries = {Entry("2025-03-02 08:00:00", 110), Entry("2025-03-09 09:30:00", 0),
                                         Entry("2025-03-20 10:00:00", 140), Entry("2025-04-02 10:00:00", 0)};
        // The first entry keeps no A1c and must not be listed. This one has an A1c without a
        // reading, the next has both.
        entries[1].a1c = 6.8;
        entries[2].a1c = 7.1;
        entries[3].a1c = 7.4; // after the period
        const PeriodInsight insight = Compute(DataOf(entries), PeriodOf(kMarchFirst, kMarchLast));
        QCOMPARE(insight.labA1c.size(), std::size_t(2));
        QCOMPARE(insight.labA1c[0].timestamp, std::string("2025-03-09 09:30:00"));
        QCOMPARE(insight.labA1c[0].value, 6.8);
        QCOMPARE(insight.labA1c[1].timestamp, std::string("2025-03-20 10:00:00"));
        QCOMPARE(insight.labA1c[1].value, 7.1);
    }

    // Mean daily total over the days with at least one entry, whatever that entry holds.
    void dailyCarbsAndCalories_data() {
        QTest::addColumn<QStringList>("entries"); // "timestamp carbs calories"
        // An invalid QVariant means that no mean is expected, which is different from a mean of 0.
        QTest::addColumn<QVariant>("carbs");
        QTest::addColumn<QVariant>("calories");
        // Day 1: 30 + 50 g, 500 kcal; day 2: an entry with a reading only; days without entries do not count.
        QTest::newRow("two days") << QStringList{"2025-03-03 08:00:00 30 500", "2025-03-03 12:00:00 50 0",
                                                 "2025-03-09 07:00:00 0 0"}
                                  << QVariant(40.0) << QVariant(250.0);
        // The first and the last second of a date belong to one day, so 20 + 25 is divided by 1.
        // Calories are 0 in both entries and give no mean.
        QTest::newRow("one day across midnight")
            << QStringList{"2025-03-03 00:00:00 20 0", "2025-03-03 23:59:59 25 0"} << QVariant(45.0)
            << QVariant();
        QTest::newRow("never recorded") << QStringList{"2025-03-03 08:00:00 0 0"} << QVariant() << QVariant();
        QTest::newRow("no entries") << QStringList{} << QVariant() << QVariant();
    }
    void dailyCarbsAndCalories() {
        QFETCH(QStringList, entries);
        QFETCH(QVariant, carbs);
        QFETCH(QVariant, calories);
        std::vector<EntryRow> rows;
        for (const QString& line : entries) {
            // Splitting at single spaces gives date, time, carbs and calories, in that order; the
            // first two are joined again as the timestamp.
            const QStringList parts = line.split(' ');
            EntryRow row = Entry((parts[0] + ' ' + parts[1]).toStdString(), 120);
            row.carbs = parts[2].toDouble();
            row.calories = parts[3].toDouble();
            rows.push_back(row);
        }
        const PeriodInsight insight = Compute(DataOf(rows), PeriodOf(kMarchFirst, kMarchLast));
        COMPARE_OPTIONAL(insight.meanDailyCarbs, carbs);
        COMPARE_OPTIONAL(insight.meanDailyCalories, calories);
    }

    // Every location row, retired ones too, then the injections whose site row is
    // gone under an empty name; shares are of the injections, so a reading
    // without one (no medicine, no site) lowers none. Days since last use are
    // calendar days to today, here across the change to summer time on 30 March.
    void sites() {
        PeriodData data = DataOf({
            Full("2025-02-27 08:00:00", 0, "Humalog", "Upper arm right"), // before the period
            Full("2025-03-02 08:00:00", 100, "Humalog", "Abdomen left"),
            Full("2025-03-10 08:00:00", 0, "Lantus", "Abdomen left"),
            Full("2025-03-20 21:00:00", 0, "Lantus", ""),
            Full("2025-03-25 16:00:00", 61, "", ""),
            Full("2025-03-29 23:30:00", 90, "Humalog", "Abdomen left"),
        });
        // The last uses are given with the rows, not derived from the entries above: "-Thigh left"
        // has a last use but no entry here.
        data.sites = {Site("Abdomen left", "2025-03-29 23:30:00"), Site("-Thigh left", "2024-12-31 08:00:00"),
                      Site("Upper arm right", "2025-02-27 08:00:00"), Site("Buttock left", std::nullopt)};
        data.suggestedSites = {"Buttock left", "Upper arm right"};
        const Period period = PeriodOf(kMarchFirst, kMarchLast);
        const PeriodInsight insight = ComputeInsight(
            data, period, GlucoseUnit::kMgPerDl, BoundsFor(GlucoseUnit::kMgPerDl), DayOf(QDate(2025, 3, 31)));

        // Six entries less the one in February. The reading without an injection still counts
        // here, though not in the shares.
        QCOMPARE(insight.entryCount, 5);
        QCOMPARE(insight.sites.size(), std::size_t(5));
        struct Expected {
            const char* name;
            bool retired;
            int entries;
            double percent;
            std::optional<int> days;
        };
        // Four injections fall in the period: three at "Abdomen left" make 75 percent, and the one
        // without a site makes 25. Days to 31 March are 2 from 29 March, 31 + 28 + 31 = 90 from 31
        // December, and 1 + 31 = 32 from 27 February.
        const Expected expected[] = {{"Abdomen left", false, 3, 75, 2},
                                     {"-Thigh left", true, 0, 0, 90},
                                     {"Upper arm right", false, 0, 0, 32},
                                     {"Buttock left", false, 0, 0, std::nullopt},
                                     {"", false, 1, 25, std::nullopt}};
        for (std::size_t i = 0; i < insight.sites.size(); ++i) {
            const SiteUse& use = insight.sites[i];
            QCOMPARE(use.name, std::string(expected[i].name));
            QCOMPARE(use.retired, expected[i].retired);
            QCOMPARE(use.entries, expected[i].entries);
            COMPARE_NEAR(use.percent, expected[i].percent);
            QCOMPARE(use.daysSinceLastUse, expected[i].days);
            // The results keep the order of data.sites, so the index finds the matching row. The
            // extra entry with the empty name has no row and thus no last use.
            QCOMPARE(use.lastUse, i < data.sites.size() ? data.sites[i].lastUse : std::nullopt);
        }
        QCOMPARE(insight.suggestedSites, data.suggestedSites);
    }

    // Injections per medicine in the period, most used first; a medicine row that
    // is gone counts as "", a reading without an injection not at all.
    void medicines() {
        const PeriodData data = DataOf({
            Full("2025-02-27 08:00:00", 0, "Fiasp", "x"),
            Full("2025-03-02 08:00:00", 0, "Lantus", "x"),
            Full("2025-03-03 08:00:00", 0, "Humalog", "x"),
            Full("2025-03-04 08:00:00", 0, "", "x"),
            Full("2025-03-04 16:00:00", 61, "", ""),
            Full("2025-03-05 08:00:00", 0, "Humalog", "x"),
        });
        const PeriodInsight insight = Compute(data, PeriodOf(kMarchFirst, kMarchLast));
        QStringList found;
        for (const MedicineUse& use : insight.medicines) {
            found.append(QString::fromStdString(use.name) + '=' + QString::number(use.entries));
        }
        // "" and Lantus both have one injection. The empty name comes first although the Lantus
        // entry is earlier, so ties do not follow time.
        QCOMPARE(found, (QStringList{"Humalog=2", "=1", "Lantus=1"}));
    }

    // An empty diary gives empty figures, not a failure.
    void emptyPeriod() {
        PeriodData data = DataOf({});
        data.sites = {Site("Abdomen left", std::nullopt)};
        const PeriodInsight insight = Compute(data, PeriodOf(kMarchFirst, kMarchLast));
        QCOMPARE(insight.entryCount, 0);
        // The period spans 31 dates, yet this is 0, so the figure is not the calendar length of
        // the period.
        QCOMPARE(insight.daysInPeriod, 0);
        QCOMPARE(insight.glucose.count, 0);
        QVERIFY(insight.readings.empty() && insight.dailyMeans.empty() && insight.lows.empty());
        QVERIFY(insight.medicines.empty());
        QCOMPARE(insight.sites.size(), std::size_t(1));
        // With no injections there is nothing to divide by; the share must be a plain 0, and the
        // site is still listed.
        QCOMPARE(insight.sites[0].percent, 0.0);
        QVERIFY(!insight.meanDailyCarbs && !insight.glucose.gmiPercent);
    }
};

// The caller owns the returned object and holds it through its QObject base.
std::unique_ptr<QObject> MakePeriodListTests() {
    return std::make_unique<PeriodListTests>();
}

#include "test_period_lists.moc"
