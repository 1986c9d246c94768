// The insulin figures of the Reports window: the statistics table's rows, the
// chart of daily insulin, and a diary of the first kind, without doses.
#include "reports_fixture.h"

#include "reports/chart_box.h"
#include "reports/charts.h"
#include "resources/reports_ids.h"

#include <QAreaSeries>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTest>

#include <algorithm>

namespace {

// A medicine of each kind: 1 rapid, 2 long, 3 mixed, 4 not insulin.
const std::string kMedicines = "INSERT INTO medtype (id, name, kind) VALUES (1, 'insulin aspart', 'rapid'), "
                               "(2, 'insulin glargine', 'long'), (3, 'premixed 30/70', 'mixed'), "
                               "(4, 'metformin', 'other');"
                               "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left');";

// Three days ago 6 + 8 units of bolus and 20 of basal, two days ago 20 of basal
// alone, yesterday a reading without an injection.
std::string TwoDaysOfDoses() {
    return kMedicines + DoseInsert(3, "07:30:00", "1", 6, 140) + DoseInsert(3, "12:30:00", "1", 8) +
           DoseInsert(3, "22:00:00", "2", 20) + DoseInsert(2, "22:00:00", "2", 20, 120) +
           ReadingInsert(1, "08:00:00", 110);
}

// Each part's bar tops by day, in day order: the upper line's second point of each bar.
QList<double> BarTops(const QChart* chart, const char* part) {
    auto* band = qobject_cast<QAreaSeries*>(SeriesNamed(chart, QLatin1String(part)));
    if (band == nullptr) {
        return {};
    }
    const QList<QPointF> upper = band->upperSeries()->points();
    QList<double> tops;
    for (qsizetype i = 1; i < upper.size(); i += 4) {
        tops.append(upper[i].y());
    }
    return tops;
}

QStringList LegendNames(const QChart* chart) {
    QStringList names;
    for (const QLegendMarker* marker : chart->legend()->markers()) {
        if (marker->isVisible() && !marker->label().isEmpty()) {
            names.append(marker->label());
        }
    }
    return names;
}

} // namespace

class ReportsInsulinTests : public QObject {
    Q_OBJECT

  private slots:
    void statisticsShowTheInsulinFigures_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("rows"); // the table's insulin rows, in order
        // Per day over the two days with a dose, 34 and 20; the day with only a reading does not count.
        QTest::newRow("basal and bolus")
            << QString::fromStdString(TwoDaysOfDoses())
            << QStringList{"Insulin per day (days with a dose)|27 units",
                           "Insulin per day, lowest to highest|20 to 34 units", "Days with an insulin dose|2",
                           "Basal share (long-acting)|74.1 %", "Bolus share (rapid-acting)|25.9 %"};
        // Half units, one decimal where needed; 500 units of a medicine that is not insulin are left out.
        QTest::newRow("half units and another medicine")
            << QString::fromStdString(kMedicines + DoseInsert(2, "08:00:00", "1", 4.5) +
                                      DoseInsert(2, "22:00:00", "2", 10) + DoseInsert(1, "08:00:00", "1", 5) +
                                      DoseInsert(1, "08:05:00", "4", 500) +
                                      DoseInsert(1, "22:00:00", "2", 10))
            << QStringList{"Insulin per day (days with a dose)|14.8 units",
                           "Insulin per day, lowest to highest|14.5 to 15 units",
                           "Days with an insulin dose|2",
                           "Basal share (long-acting)|67.8 %",
                           "Bolus share (rapid-acting)|32.2 %",
                           "Doses not counted (not insulin)|1"};
        // Units without a medicine, and premixed insulin: in the total, neither basal nor bolus.
        QTest::newRow("mixed and no medicine")
            << QString::fromStdString(kMedicines + DoseInsert(2, "08:00:00", "NULL", 1) +
                                      DoseInsert(2, "19:00:00", "3", 24))
            << QStringList{"Insulin per day (days with a dose)|25 units",
                           "Insulin per day, lowest to highest|25 to 25 units", "Days with an insulin dose|1",
                           "Basal share (long-acting)|needs long- or rapid-acting doses",
                           "Mixed or unknown kind share|100.0 %"};
        QTest::newRow("only other medicines")
            << QString::fromStdString(kMedicines + DoseInsert(2, "08:00:00", "4", 500, 130))
            << QStringList{"Insulin doses|none in this period", "Doses not counted (not insulin)|1"};
        QTest::newRow("no doses") << QString::fromStdString(kMedicines + ReadingInsert(2, "08:00:00", 130))
                                  << QStringList{"Insulin doses|none in this period"};
    }
    void statisticsShowTheInsulinFigures() {
        QFETCH(QString, setup);
        QFETCH(QStringList, rows);
        ReportsFixture f(setup.toStdString());
        QCOMPARE(f.open(), 0);
        // The insulin rows follow the glucose figures, which end with the ranges.
        const QStringList shown = f.rows(ReportsIds::kStatistics);
        const auto ranges = std::find_if(shown.begin(), shown.end(),
                                         [](const QString& row) { return row.startsWith("Very high"); });
        QVERIFY(ranges != shown.end());
        QCOMPARE(QStringList(ranges + 1, shown.end()), rows);
        // The unit of glucose changes nothing of them.
        f.chooseUnit("mmol/L");
        const QStringList inMmol = f.rows(ReportsIds::kStatistics);
        QCOMPARE(inMmol.mid(inMmol.size() - rows.size()), rows);
        QVERIFY(f.boxes.calls().empty());
    }

    // A stacked bar a day with a dose: basal below, bolus above; a day with
    // only a reading has no bar.
    void chartStacksEachDaysInsulin() {
        ReportsFixture f(TwoDaysOfDoses());
        QCOMPARE(f.open(), 0);
        const QChart* chart = f.chart(ReportsIds::kInsulinChart)->Chart();
        QVERIFY(chart != nullptr);
        QCOMPARE(f.chart(ReportsIds::kInsulinChart)->Message(), QString());
        QCOMPARE(BarTops(chart, kBasalSeries), (QList<double>{20, 20}));
        QCOMPARE(BarTops(chart, kBolusSeries), (QList<double>{34, 20}));
        QVERIFY(SeriesNamed(chart, kMixedOrUnknownSeries) == nullptr);
        QCOMPARE(LegendNames(chart), (QStringList{kBasalSeries, kBolusSeries}));
        // Each bar on its own day: the first within three days ago.
        auto* basal = qobject_cast<QAreaSeries*>(SeriesNamed(chart, kBasalSeries));
        const QList<QPointF> upper = basal->upperSeries()->points();
        const double dayStart = static_cast<double>(
            QDateTime::fromString(QString::fromStdString(DaysAgo(3, "00:00:00")), Qt::ISODate)
                .toMSecsSinceEpoch());
        QVERIFY(upper[0].x() > dayStart && upper[2].x() < dayStart + 86400000.0);
        QCOMPARE(chart->axes(Qt::Vertical).first()->titleText(), QStringLiteral("Insulin (units)"));
        QCOMPARE(chart->axes(Qt::Horizontal).first()->titleText(), QStringLiteral("Date"));
    }

    void chartShowsMixedOrUnknownWhenTaken() {
        ReportsFixture f(kMedicines + DoseInsert(2, "08:00:00", "3", 24) +
                         DoseInsert(2, "12:00:00", "NULL", 2) + DoseInsert(2, "13:00:00", "1", 4));
        QCOMPARE(f.open(), 0);
        const QChart* chart = f.chart(ReportsIds::kInsulinChart)->Chart();
        QVERIFY(chart != nullptr);
        QCOMPARE(BarTops(chart, kBasalSeries), QList<double>{0});
        QCOMPARE(BarTops(chart, kBolusSeries), QList<double>{4});
        QCOMPARE(BarTops(chart, kMixedOrUnknownSeries), QList<double>{30});
        QCOMPARE(LegendNames(chart), (QStringList{kBasalSeries, kBolusSeries, kMixedOrUnknownSeries}));
        // Each name whole in the legend, and the axes' titles.
        const QStringList shown = ShownTexts(chart);
        for (const char* name : {kBasalSeries, kBolusSeries, kMixedOrUnknownSeries}) {
            QVERIFY2(shown.contains(QLatin1String(name)), qPrintable(shown.join('|')));
        }
        QVERIFY(shown.contains(QStringLiteral("Insulin (units)")));
        QVERIFY(shown.contains(QStringLiteral("Date")));
    }

    void chartSaysWhyThereIsNone_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("inLast90Days"); // a dose the longer period holds
        QTest::newRow("no doses") << QString::fromStdString(kMedicines + ReadingInsert(2, "08:00:00", 130))
                                  << "No insulin doses in this period." << false;
        QTest::newRow("only another medicine")
            << QString::fromStdString(kMedicines + DoseInsert(2, "08:00:00", "4", 500))
            << "No insulin doses in this period. Doses of medicines that are not insulin are not counted."
            << false;
        QTest::newRow("doses before the period")
            << QString::fromStdString(kMedicines + DoseInsert(45, "08:00:00", "1", 6))
            << "No insulin doses in this period." << true;
    }
    void chartSaysWhyThereIsNone() {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QFETCH(bool, inLast90Days);
        ReportsFixture f(setup.toStdString());
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.chart(ReportsIds::kInsulinChart)->Message(), message);
        QCOMPARE(f.chart(ReportsIds::kInsulinChart)->Chart(), nullptr);
        f.choosePeriod(CVQReportsDlg::kLast90);
        QCOMPARE(f.chart(ReportsIds::kInsulinChart)->Chart() != nullptr, inLast90Days);
        QCOMPARE(f.chart(ReportsIds::kInsulinChart)->Message(), inLast90Days ? QString() : message);
    }

    // A diary of the first kind, which a read-only file stays, shows its
    // readings and says it has no doses.
    void diaryOfTheFirstKindIsShown() {
        ReportsFixture f;
        f.db.exec("DROP TABLE entry; DROP TABLE medtype;"
                  "CREATE TABLE entry (id INTEGER PRIMARY KEY, ts TEXT, medid INTEGER, plvl NUMERIC, plvlprv "
                  "NUMERIC, rtime NUMERIC, rlvl NUMERIC, locid INTEGER, notes TEXT);"
                  "CREATE TABLE medtype (id INTEGER PRIMARY KEY, name TEXT);"
                  "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
                  "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left');"
                  "PRAGMA user_version = 0;" +
                  ReadingInsert(1, "08:00:00", 100) + ReadingInsert(2, "08:00:00", 140));
        QCOMPARE(f.open(), 0);
        QVERIFY(!f.window->ReadFailed());
        QCOMPARE(f.statistic("Readings"), QStringLiteral("2"));
        QCOMPARE(f.statistic("Insulin doses"), QStringLiteral("none in this period"));
        QCOMPARE(f.chart(ReportsIds::kInsulinChart)->Message(),
                 QStringLiteral("No insulin doses in this period."));
        QVERIFY(f.chart(ReportsIds::kGlucoseChart)->Chart() != nullptr);
        QVERIFY(f.boxes.calls().empty());
    }
};

std::unique_ptr<QObject> MakeReportsInsulinTests() {
    return std::make_unique<ReportsInsulinTests>();
}

#include "test_reports_insulin.moc"
