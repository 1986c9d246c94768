// The clinic report's logbook: each day's readings in the bins of the day,
// with its sums, names and notes.
#include "insight_fixture.h"
#include "logbook.h"

#include <QTest>

namespace {
EntryRow Full(const std::string& timestamp, double smbg, const char* medicine, const char* site, double carbs,
              double calories, const char* notes) {
    EntryRow row = Entry(timestamp, smbg);
    row.medicine = Kept(medicine);
    row.site = Kept(site);
    row.carbs = carbs;
    row.calories = calories;
    row.notes = Kept(notes);
    return row;
}

QList<double> Values(const std::vector<LogbookReading>& bin) {
    QList<double> values;
    for (const LogbookReading& reading : bin) {
        values.append(reading.value);
    }
    return values;
}
} // namespace

class LogbookTests : public QObject {
    Q_OBJECT

  private slots:
    // The bins' edges are the hours 3, 6, ... 21, read from the stored text.
    void placesReadingsInTheBinsOfTheDay_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("bin");
        QTest::newRow("midnight") << "00:00:00" << 0;
        QTest::newRow("last second of the first bin") << "02:59:59" << 0;
        QTest::newRow("three o'clock") << "03:00:00" << 1;
        QTest::newRow("noon") << "12:00:00" << 4;
        QTest::newRow("21:00") << "21:00:00" << 7;
        QTest::newRow("last second of the day") << "23:59:59" << 7;
    }
    void placesReadingsInTheBinsOfTheDay() {
        QFETCH(QString, time);
        QFETCH(int, bin);
        const PeriodData data = DataOf({Entry("2026-03-10 " + time.toStdString(), 140)});
        const auto days =
            Logbook(data, PeriodOf({2026, 3, 1}, {2026, 3, 31}), BoundsFor(GlucoseUnit::kMgPerDl));
        QCOMPARE(days.size(), std::size_t{1});
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(Values(days[0].bins[static_cast<std::size_t>(i)]),
                     i == bin ? QList<double>{140} : QList<double>{});
        }
    }

    // One row a day with entries, oldest first; days outside the period and days without entries have none.
    void oneRowPerDayOfThePeriod() {
        const PeriodData data = DataOf({
            Full("2026-03-09 23:00:00", 100, "aspart", "Thigh left", 10, 100, "before the period"),
            Full("2026-03-10 07:00:00", 65, "aspart", "Abdomen left", 40, 300, "breakfast"),
            Full("2026-03-10 07:30:00", 50, "glargine", "Abdomen left", 0, 0, ""),
            Full("2026-03-10 13:00:00", 0, "aspart", "Thigh right", 55.5, 0, "lunch\nlong walk"),
            Full("2026-03-12 20:00:00", 180, "aspart", "", 0, 0, "evening"),
            Full("2026-03-13 08:00:00", 120, "aspart", "Thigh left", 0, 0, "after the period"),
        });
        const auto days =
            Logbook(data, PeriodOf({2026, 3, 10}, {2026, 3, 12}), BoundsFor(GlucoseUnit::kMgPerDl));
        QCOMPARE(days.size(), std::size_t{2});
        const LogbookDay& first = days[0];
        QCOMPARE(DateOf(first.day), QDate(2026, 3, 10));
        // Both morning readings in time order, each marked against the bounds; an entry without a reading
        // adds none.
        QCOMPARE(Values(first.bins[2]), (QList<double>{65, 50}));
        QVERIFY(first.bins[2][0].low && !first.bins[2][0].veryLow);
        QVERIFY(first.bins[2][1].low && first.bins[2][1].veryLow);
        QVERIFY(first.bins[4].empty());
        QCOMPARE(first.carbs, 95.5);
        QCOMPARE(first.calories, 300.0);
        QCOMPARE(first.medicines, (std::vector<std::string_view>{"aspart", "glargine"}));
        QCOMPARE(first.sites, (std::vector<std::string_view>{"Abdomen left", "Thigh right"}));
        QCOMPARE(first.notes, (std::vector<std::string_view>{"breakfast", "lunch\nlong walk"}));
        const LogbookDay& second = days[1];
        QCOMPARE(DateOf(second.day), QDate(2026, 3, 12));
        QVERIFY(!second.bins[6][0].low);
        // A site whose row is gone has no name to list.
        QVERIFY(second.sites.empty());
        QCOMPARE(second.notes, (std::vector<std::string_view>{"evening"}));
    }

    // Insulin doses go into the bins of their hours beside the readings, in
    // time order, and make the day's total; a medicine that is not insulin adds
    // neither. An entry without an injection is a reading like any other.
    void placesDosesBesideTheReadings() {
        const auto dose = [](const std::string& timestamp, double smbg, const char* medicine, double units,
                             DoseKind kind) {
            EntryRow row = Full(timestamp, smbg, medicine, medicine[0] == 0 ? "" : "Thigh left", 0, 0, "");
            row.dose = units;
            row.doseKind = kind;
            return row;
        };
        const PeriodData data = DataOf({
            dose("2026-03-10 07:00:00", 142, "aspart", 8, DoseKind::kBolus),
            dose("2026-03-10 07:40:00", 0, "aspart", 2.5, DoseKind::kBolus),
            dose("2026-03-10 08:00:00", 0, "metformin", 500, DoseKind::kNotInsulin),
            dose("2026-03-10 10:00:00", 0, "", 1, DoseKind::kUnknown),
            dose("2026-03-10 22:00:00", 110, "glargine", 20, DoseKind::kBasal),
            dose("2026-03-11 12:00:00", 95, "", 0, DoseKind::kNotInsulin),
        });
        const auto days =
            Logbook(data, PeriodOf({2026, 3, 10}, {2026, 3, 11}), BoundsFor(GlucoseUnit::kMgPerDl));
        QCOMPARE(days.size(), std::size_t{2});
        const LogbookDay& first = days[0];
        QCOMPARE(Values(first.bins[2]), QList<double>{142});
        QCOMPARE(first.doses[2], (std::vector<double>{8, 2.5}));
        QCOMPARE(first.doses[3], std::vector<double>{1});
        QCOMPARE(first.doses[7], std::vector<double>{20});
        for (const std::size_t empty : std::initializer_list<std::size_t>{0, 1, 4, 5, 6}) {
            QVERIFY(first.doses[empty].empty());
        }
        QCOMPARE(first.insulin, 31.5);
        QCOMPARE(first.medicines, (std::vector<std::string_view>{"aspart", "metformin", "glargine"}));
        // Without an injection: its reading, and nothing in the names.
        const LogbookDay& second = days[1];
        QCOMPARE(Values(second.bins[4]), QList<double>{95});
        QCOMPARE(second.insulin, 0.0);
        QVERIFY(second.medicines.empty());
        QVERIFY(second.sites.empty());
        for (const auto& bin : second.doses) {
            QVERIFY(bin.empty());
        }
    }

    // The unit's bounds decide the lows: 3.5 is low in mmol/L.
    void marksLowsInTheUnitsBounds() {
        const PeriodData data =
            DataOf({Entry("2026-03-10 08:00:00", 3.5), Entry("2026-03-10 09:00:00", 2.9)});
        const auto days =
            Logbook(data, PeriodOf({2026, 3, 10}, {2026, 3, 10}), BoundsFor(GlucoseUnit::kMmolPerL));
        QCOMPARE(days.size(), std::size_t{1});
        QVERIFY(days[0].bins[2][0].low && !days[0].bins[2][0].veryLow);
        QVERIFY(days[0].bins[3][0].veryLow);
    }
};

std::unique_ptr<QObject> MakeLogbookTests() {
    return std::make_unique<LogbookTests>();
}

#include "test_logbook.moc"
