// The charts and the site map, read from the chart objects and the map's zones.
#include "reports_fixture.h"

#include "reports/chart_box.h"
#include "reports/charts.h"
#include "reports/site_map.h"
#include "resources/reports_ids.h"

#include "controls.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QDateTime>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QStackedBarSeries>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// Four readings lie in the last 30 days, the period the window opens with. The one of 50, sixty
// days ago, has to stay out of the charts; if it were let in, it would show up as an extra value
// in the lists the tests compare.
std::string Diary() {
    return "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
           "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left');" +
           ReadingInsert(1, "08:00:00", 100) + ReadingInsert(5, "13:00:00", 200) +
           ReadingInsert(10, "22:30:00", 60) + ReadingInsert(20, "08:00:00", 300) +
           ReadingInsert(60, "08:00:00", 50);
}

// One coordinate of every point, in order, so that the series' own order does not matter.
QList<double> Sorted(const QList<QPointF>& points, qreal (QPointF::*coordinate)() const) {
    QList<double> values;
    for (const QPointF& point : points) {
        values.append((point.*coordinate)());
    }
    std::sort(values.begin(), values.end());
    return values;
}

QList<double> Ys(const QList<QPointF>& points) {
    return Sorted(points, &QPointF::y);
}

QList<double> Xs(const QList<QPointF>& points) {
    return Sorted(points, &QPointF::x);
}

double MillisecondsAt(int daysAgo, const char* time) {
    // The text has no offset, so it is read as local time. The result is in milliseconds since the
    // epoch, the scale of the glucose chart's horizontal axis.
    const QDateTime at = QDateTime::fromString(QString::fromStdString(DaysAgo(daysAgo, time)), Qt::ISODate);
    return static_cast<double>(at.toMSecsSinceEpoch());
}

QString AxisTitle(const QChart* chart, Qt::Orientation orientation) {
    const auto axes = chart->axes(orientation);
    // Without an axis in that direction the title is empty, which fails the comparison instead of
    // reading the first item of an empty list.
    return axes.isEmpty() ? QString() : axes.first()->titleText();
}

QStringList AxisLabels(const QChart* chart) {
    QStringList numbers;
    for (const QString& text : ShownTexts(chart)) {
        bool number = false;
        // The whole text has to be a number: "25" is kept, while "25.0 %" on a bar and names in
        // the legend are passed over.
        text.toDouble(&number);
        if (number) {
            numbers.append(text);
        }
    }
    // Sorted by value, since as text "100" would come before "25".
    std::sort(numbers.begin(), numbers.end(),
              [](const QString& a, const QString& b) { return a.toDouble() < b.toDouble(); });
    return numbers;
}

bool Near(QRgb a, QRgb b) {
    // Each channel may differ by up to 3, so (200, 100, 50) is near (203, 97, 50) but not (204,
    // 100, 50). Alpha is not compared.
    return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3 &&
           std::abs(qBlue(a) - qBlue(b)) <= 3;
}

// The colours other than white in a square of side pixels around centre.
QList<QRgb> ColoursAround(const QImage& image, QPoint centre, int side) {
    QList<QRgb> colours;
    // Half the side is rounded down and taken both ways: a side of 9 covers 4 pixels on each side
    // of the centre, 9 in all. The whole square has to lie inside the image.
    for (int y = centre.y() - side / 2; y <= centre.y() + side / 2; ++y) {
        for (int x = centre.x() - side / 2; x <= centre.x() + side / 2; ++x) {
            const QRgb colour = image.pixel(x, y);
            if (colour != qRgb(255, 255, 255) && !colours.contains(colour)) {
                colours.append(colour);
            }
        }
    }
    return colours;
}

// Readings spread over the five ranges, so many in each (mg/dL).
std::string RangeDiary(const QList<int>& counts) {
    // One value for each range, from very low to very high, in the order of the counts; counts may
    // therefore hold at most five numbers.
    static const std::array<double, 5> kValues = {45, 60, 120, 200, 300};
    std::string sql = "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');";
    int day = 0;
    for (qsizetype range = 0; range < counts.size(); ++range) {
        for (int i = 0; i < counts[range]; ++i) {
            // The remainder keeps all readings within days 0 to 24, inside the period the window
            // opens with. With 36 readings, the 26th falls on today again and shares its time with
            // the first.
            sql += ReadingInsert(day++ % 25, "09:00:00", kValues[static_cast<std::size_t>(range)]);
        }
    }
    return sql;
}

} // namespace

class ReportsChartTests : public QObject {
    Q_OBJECT

  private slots:
    void glucoseChartHoldsReadingsLowsMeansAndTarget() {
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        const QChart* chart = f.chart(ReportsIds::kGlucoseChart)->Chart();
        QVERIFY(chart != nullptr);
        QCOMPARE(AxisTitle(chart, Qt::Vertical), QStringLiteral("Glucose (mg/dL)"));
        QCOMPARE(AxisTitle(chart, Qt::Horizontal), QStringLiteral("Date"));

        // The 60 is missing because it lies under the default lower limit and is drawn in the
        // series of lows instead.
        QCOMPARE(Ys(PointsOf(chart, kReadingsSeries)), QList<double>({100, 200, 300}));
        const QList<QPointF> lows = PointsOf(chart, kLowsSeries);
        QCOMPARE(lows, QList<QPointF>({{MillisecondsAt(10, "22:30:00"), 60}}));
        // Lows differ by marker as well as colour, and no line joins the points.
        auto* readings = qobject_cast<QXYSeries*>(SeriesNamed(chart, kReadingsSeries));
        auto* lowSeries = qobject_cast<QXYSeries*>(SeriesNamed(chart, kLowsSeries));
        QVERIFY(readings != nullptr && lowSeries != nullptr);
        const QImage dot = readings->lightMarker();
        const QImage triangle = lowSeries->lightMarker();
        QVERIFY(!dot.isNull() && !triangle.isNull());
        // The markers are compared at their centres, where both shapes are filled, so a difference
        // there is one of colour.
        QVERIFY(dot.pixelColor(dot.rect().center()) != triangle.pixelColor(triangle.rect().center()));
        // A triangle stands on its base: empty at the top corners, filled near the bottom ones,
        // which a dot never reaches.
        QCOMPARE(triangle.pixelColor(0, 0).alpha(), 0);
        QVERIFY(dot.pixelColor(1, dot.height() - 2).alpha() <
                triangle.pixelColor(1, triangle.height() - 2).alpha());
        QCOMPARE(readings->pen().style(), Qt::NoPen);
        QCOMPARE(lowSeries->pen().style(), Qt::NoPen);

        // One mean a day with readings, at its midday.
        const QList<QPointF> means = PointsOf(chart, kDailyMeanSeries);
        // Each of the four days has a single reading, so the means equal the readings. The low of
        // 60 counts here, though it is drawn in a series apart from the others.
        QCOMPARE(Ys(means), QList<double>({60, 100, 200, 300}));
        QVERIFY(Xs(means).contains(MillisecondsAt(1, "12:00:00")));

        auto* band = qobject_cast<QAreaSeries*>(SeriesNamed(chart, kTargetSeries));
        QVERIFY(band != nullptr);
        // The default target.
        QCOMPARE(Ys(band->upperSeries()->points()),
                 QList<double>({kDefaultTargetMgPerDl.second, kDefaultTargetMgPerDl.second}));
        // Each edge of the band is a level line of two points, which is why the limit is expected
        // twice.
        QCOMPARE(Ys(band->lowerSeries()->points()),
                 QList<double>({kDefaultTargetMgPerDl.first, kDefaultTargetMgPerDl.first}));
        // The band spans the period shown.
        QCOMPARE(Xs(band->upperSeries()->points()).first(), MillisecondsAt(29, "00:00:00"));

        // A new target moves the band and the lows.
        f.typeTarget(ReportsIds::kTargetLow, "110");
        // Chart and band are fetched again so that the checks read what the window holds after the
        // change, not objects from before it.
        chart = f.chart(ReportsIds::kGlucoseChart)->Chart();
        band = qobject_cast<QAreaSeries*>(SeriesNamed(chart, kTargetSeries));
        QCOMPARE(Ys(band->lowerSeries()->points()), QList<double>({110, 110}));
        // With the lower limit at 110, the reading of 100 moves from the readings to the lows; 200
        // and 300 stay where they were.
        QCOMPARE(Ys(PointsOf(chart, kLowsSeries)), QList<double>({60, 100}));
        QCOMPARE(Ys(PointsOf(chart, kReadingsSeries)), QList<double>({200, 300}));
    }

    void modalDayChartHoldsReadingsMediansAndQuartiles() {
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        const QChart* chart = f.chart(ReportsIds::kModalDayChart)->Chart();
        QVERIFY(chart != nullptr);
        QCOMPARE(AxisTitle(chart, Qt::Horizontal), QStringLiteral("Time of day (hours)"));
        QCOMPARE(AxisTitle(chart, Qt::Vertical), QStringLiteral("Glucose (mg/dL)"));
        // Times are hours with a decimal part, so 22:30 is 22.5. Unlike the glucose chart, this
        // one keeps the low of 60 among the readings.
        QCOMPARE(Xs(PointsOf(chart, kReadingsSeries)), QList<double>({8, 8, 13, 22.5}));
        // Bins 06-09 (100, 300), 12-15 (200) and 21-24 (60), at their middles.
        QCOMPARE(PointsOf(chart, kMedianSeries), QList<QPointF>({{7.5, 200}, {13.5, 200}, {22.5, 60}}));
        auto* band = qobject_cast<QAreaSeries*>(SeriesNamed(chart, kQuartileSeries));
        QVERIFY(band != nullptr);
        // The first bin holds 100 and 300. The quartiles are interpolated between them: 100 + 0.75
        // × 200 = 250 above, and 100 + 0.25 × 200 = 150 below.
        QCOMPARE(band->upperSeries()->points().first(), QPointF(7.5, 250));
        QCOMPARE(band->lowerSeries()->points().first(), QPointF(7.5, 150));
    }

    void rangeChartStacksTheFiveShares() {
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        const QChart* chart = f.chart(ReportsIds::kRangeChart)->Chart();
        QVERIFY(chart != nullptr);
        // The five ranges are sets of one stacked series, each with one value, and not five
        // series.
        QCOMPARE(chart->series().size(), 1);
        auto* bars = qobject_cast<QStackedBarSeries*>(chart->series().first());
        QVERIFY(bars != nullptr);
        QStringList labels;
        QList<double> values;
        for (const QBarSet* set : bars->barSets()) {
            labels.append(set->label());
            values.append(set->at(0));
        }
        QCOMPARE(labels, QStringList({"Very low", "Low", "In range", "High", "Very high"}));
        // Of the four readings in the period, 60 is low, 100 in range, 200 high and 300 very high,
        // a quarter each. The reading from sixty days ago does not count towards the total.
        QCOMPARE(values, QList<double>({0, 25, 25, 25, 25}));
        QVERIFY(bars->isLabelsVisible());
        QCOMPARE(AxisTitle(chart, Qt::Vertical), QStringLiteral("Share of readings (%)"));
    }

    // The axis reads whole quarters whatever the shares add up to once rounded, and every
    // share written on the bar has the table's one decimal.
    void rangeBarReadsQuartersAndSharesToOneDecimal_data() {
        // The counts run from very low to very high. A range without readings writes no label, so
        // the expected texts leave it out. In the first row there are 36 readings, and 4 of 36
        // give 11.1 %.
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QStringList>("labels");
        // 11.1 + 22.2 + 38.9 + 27.8: a little under 100 as numbers.
        QTest::newRow("shares adding up under 100")
            << QList<int>{0, 4, 8, 14, 10} << QStringList{"11.1 %", "22.2 %", "38.9 %", "27.8 %"};
        QTest::newRow("whole shares") << QList<int>{0, 0, 7, 3, 0} << QStringList{"70.0 %", "30.0 %"};
        QTest::newRow("all in range") << QList<int>{0, 0, 5, 0, 0} << QStringList{"100.0 %"};
        // 5.6 % is too thin a part to hold its share; the table beside the chart gives it.
        QTest::newRow("a thin part") << QList<int>{1, 0, 17, 0, 0} << QStringList{"94.4 %"};
    }

    void rangeBarReadsQuartersAndSharesToOneDecimal() {
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, labels);
        ReportsFixture f(RangeDiary(counts));
        QCOMPARE(f.open(), 0);
        const QChart* chart = f.chart(ReportsIds::kRangeChart)->Chart();
        QVERIFY(chart != nullptr);
        QCOMPARE(AxisLabels(chart), QStringList({"0", "25", "50", "75", "100"}));
        // Only texts with a space before the percent sign are kept, which picks the shares written
        // on the bar out of the axis numbers and legend names.
        QStringList shares = ShownTexts(chart).filter(QStringLiteral(" %"));
        shares.removeAll(QStringLiteral("Share of readings (%)"));
        // Both lists are sorted as text, because the scene does not give the labels in their order
        // along the bar.
        std::sort(shares.begin(), shares.end());
        labels.sort();
        QCOMPARE(shares, labels);
    }

    // A legend swatch is filled as the band it names: the target range hatched, the middle half shaded.
    void legendSwatchesLookLikeTheirBands_data() {
        // The point is given in the units of its own chart: milliseconds and mg/dL for the glucose
        // chart, hours and mg/dL for the modal day.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("band");
        QTest::addColumn<double>("x"); // a point inside the band that nothing else covers
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("least"); // pixels of the band's colours in the swatch, at least
        // The nearest reading is 20 days ago, so at 27 days ago the band lies free of markers.
        // Hatching leaves gaps in the swatch, hence the smaller number of pixels asked for.
        QTest::newRow("target range, hatched") << int(ReportsIds::kGlucoseChart) << QString(kTargetSeries)
                                               << MillisecondsAt(27, "12:00:00") << 125.0 << 8;
        // The band runs from 150 to 250 at hour 7.5 and closes in on the lone reading of 200 at
        // 13.5. Halfway, at 10.5, it reaches from about 175 to 225, so 185 is inside it and clear
        // of the median line at 200.
        QTest::newRow("middle half, shaded")
            << int(ReportsIds::kModalDayChart) << QString(kQuartileSeries) << 10.5 << 185.0 << 40;
    }

    void legendSwatchesLookLikeTheirBands() {
        QFETCH(int, id);
        QFETCH(QString, band);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, least);
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        QChart* chart = f.chart(id)->Chart();
        QVERIFY(chart != nullptr);
        QAbstractSeries* series = SeriesNamed(chart, band);
        QVERIFY(series != nullptr);
        // Drawn before any position is asked for, so that the point and the legend's rectangle
        // belong to the same layout as the picture.
        const QImage image = Drawn(chart);
        // The value goes through the chart's coordinates to those of the scene, which then serve
        // as pixel coordinates; this relies on Drawn() using one pixel a scene unit from the top
        // left corner.
        const QPoint inside = chart->mapToScene(chart->mapToPosition({x, y}, series)).toPoint();
        // The square is wide enough to take in lines of the hatching as well as the gaps between
        // them.
        const QList<QRgb> bandColours = ColoursAround(image, inside, 9);
        QVERIFY(!bandColours.isEmpty());
        // Cut to the image, because the rounded-out rectangle could reach past its edge and
        // pixel() must not be asked there.
        const QRect legend = chart->legend()->sceneBoundingRect().toAlignedRect() & image.rect();
        int matching = 0;
        for (int row = legend.top(); row <= legend.bottom(); ++row) {
            for (int column = legend.left(); column <= legend.right(); ++column) {
                const QRgb pixel = image.pixel(column, row);
                // A pixel counts once, however many of the band's colours it is near. The search
                // covers the whole legend, so the position of the swatch need not be known.
                matching += std::any_of(bandColours.begin(), bandColours.end(),
                                        [pixel](QRgb colour) { return Near(pixel, colour); })
                                ? 1
                                : 0;
            }
        }
        QVERIFY2(matching >= least, qPrintable(QString::number(matching)));
        // And the name beside it whole.
        QVERIFY(ShownTexts(chart).contains(band));
    }

    void unitNamesTheAxes() {
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        // Before the change, 60 is drawn as a low. Afterwards it is expected among the readings
        // with the other three, so the limits follow the unit while the stored numbers are not
        // converted.
        f.chooseUnit("mmol/L");
        QCOMPARE(AxisTitle(f.chart(ReportsIds::kGlucoseChart)->Chart(), Qt::Vertical),
                 QStringLiteral("Glucose (mmol/L)"));
        QCOMPARE(AxisTitle(f.chart(ReportsIds::kModalDayChart)->Chart(), Qt::Vertical),
                 QStringLiteral("Glucose (mmol/L)"));
        // Stored numbers stay as they are: 100 is now far above the range.
        QCOMPARE(Ys(PointsOf(f.chart(ReportsIds::kGlucoseChart)->Chart(), kReadingsSeries)),
                 QList<double>({60, 100, 200, 300}));
    }

    void siteMapColoursEachZoneByDaysSinceLastUse_data() {
        QTest::addColumn<QString>("site");
        QTest::addColumn<int>("days"); // -1: never used
        QTest::addColumn<QString>("text");
        QTest::newRow("today") << "Abdomen left" << 0 << "today";
        QTest::newRow("4 days") << "Thigh right" << 4 << "4 days ago";
        QTest::newRow("10 days") << "Upper arm left" << 10 << "10 days ago";
        QTest::newRow("30 days, on the back") << "Buttock right" << 30 << "30 days ago";
        // Its last use lies outside the period on show, yet the map still has to find it and count
        // all 120 days.
        QTest::newRow("used before the period") << "Buttock left" << 120 << "120 days ago";
        QTest::newRow("never") << "Abdomen right" << -1 << "never used";
        // The diary has this site as "-Thigh left", used 8 days ago. The leading dash makes it a
        // different name, so the zone must not take over that use.
        QTest::newRow("retired name is not the zone") << "Thigh left" << -1 << "never used";
    }

    void siteMapColoursEachZoneByDaysSinceLastUse() {
        QFETCH(QString, site);
        QFETCH(int, days);
        QFETCH(QString, text);
        const std::string sites =
            "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
            "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left'), (2, 'Abdomen right'),"
            " (3, '-Thigh left'), (4, 'Thigh right'), (5, 'Upper arm left'), (6, 'Upper arm right'),"
            " (7, 'Buttock left'), (8, 'Buttock right'), (9, 'Left flank');";
        // Most of these entries have an SMBG of 0: an entry counts as a use of its site even
        // without a reading. Sites 2 and 6 have no entry at all.
        ReportsFixture f(sites + ReadingInsert(0, "07:00:00", 120, 1) + ReadingInsert(4, "07:00:00", 0, 4) +
                         ReadingInsert(10, "07:00:00", 0, 5) + ReadingInsert(30, "07:00:00", 0, 8) +
                         ReadingInsert(120, "07:00:00", 0, 7) + ReadingInsert(2, "07:00:00", 0, 9) +
                         ReadingInsert(8, "07:00:00", 0, 3));
        QCOMPARE(f.open(), 0);
        SiteMap* map = f.siteMap();
        const std::optional<int> expected = days < 0 ? std::nullopt : std::optional<int>(days);
        QCOMPARE(map->ZoneText(site), text);
        QCOMPARE(map->ZoneColour(site), SiteMap::ColourForDays(expected));
        // The bands of the legend are told apart.
        const QList<QColor> bands{SiteMap::ColourForDays(0), SiteMap::ColourForDays(4),
                                  SiteMap::ColourForDays(10), SiteMap::ColourForDays(30),
                                  SiteMap::ColourForDays(std::nullopt)};
        // Each colour must occur once among the five, so no two bands share one.
        for (int i = 0; i < bands.size(); ++i) {
            QCOMPARE(bands.count(bands[i]), 1);
        }
        // And painted so: the middle of the zone has its colour.
        const QImage picture = map->grab().toImage();
        const QRectF zone = map->ZoneRect(site, map->rect());
        QVERIFY(!zone.isEmpty());
        // The picture is measured in device pixels and the zone in the widget's own units. At a
        // ratio of 2, a centre at (50, 80) is looked up at pixel (100, 160).
        const qreal ratio = picture.devicePixelRatio();
        QCOMPARE(picture.pixelColor((zone.center() * ratio).toPoint()).rgb(), map->ZoneColour(site).rgb());
    }

    // Abdomen left is a zone of the map and gets no bar. Left flank has one of 6 days, and the
    // unused site gets a bar of length 0 with its state written in the name.
    void otherSitesAreBarsOfTheirDays() {
        const std::string sites = "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
                                  "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left'), (2, 'Left "
                                  "flank'), (3, '-Old scar');";
        // The last entry's site row is gone: no site to rest, so no bar.
        ReportsFixture f(sites + ReadingInsert(0, "07:00:00", 120, 1) + ReadingInsert(6, "07:00:00", 0, 2) +
                         ReadingInsert(3, "07:00:00", 0, 99));
        QCOMPARE(f.open(), 0);
        const QChart* chart = f.chart(ReportsIds::kOtherSitesChart)->Chart();
        QVERIFY(chart != nullptr);
        auto* bars = qobject_cast<QHorizontalBarSeries*>(chart->series().first());
        QVERIFY(bars != nullptr);
        auto* names = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).first());
        QVERIFY(names != nullptr);
        QStringList shown;
        for (int i = 0; i < names->count(); ++i) {
            // Long names are broken into lines for the narrow axis.
            const QString name = QString(names->at(i)).replace(QStringLiteral("<br>"), QStringLiteral(" "));
            // The axis names and the bar values are separate lists tied together by index alone,
            // so each name is joined to its value before sorting.
            shown.append(QStringLiteral("%1=%2").arg(name).arg(bars->barSets().first()->at(i)));
        }
        // The order of the bars is not tested here; in the sorted list the dash comes before the
        // letters.
        shown.sort();
        QCOMPARE(shown, QStringList({"-Old scar (never)=0", "Left flank=6"}));
        QCOMPARE(AxisTitle(chart, Qt::Horizontal), QStringLiteral("Days"));
        QCOMPARE(f.siteMap()->ZoneText("Abdomen left"), QStringLiteral("today"));
    }

    // Sites used only on the day the days are counted to still get a scale of whole days.
    void otherSitesUsedOnTheLastDayHaveAxes() {
        ReportsFixture f("INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
                         "INSERT INTO medlocation (id, name) VALUES (1, 'Left flank');" +
                         ReadingInsert(0, "07:00:00", 120, 1));
        QCOMPARE(f.open(), 0);
        const QChart* chart = f.chart(ReportsIds::kOtherSitesChart)->Chart();
        QVERIFY(chart != nullptr);
        auto* days = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).first());
        QVERIFY(days != nullptr);
        // The only bar has length 0, so the data alone gives the axis no extent. Its ends have to
        // be finite all the same before the labels are checked.
        QVERIFY(std::isfinite(days->min()) && std::isfinite(days->max()));
        QCOMPARE(AxisLabels(chart), QStringList({"0", "1", "2", "3", "4"}));
    }

    // Long names, and names the axis could take for markup, show whole, word for word.
    void otherSitesShowTheirNamesWhole() {
        // The angle brackets and the ampersand would vanish or change if the text were taken for
        // markup, and the length forces the axis to break or shorten it.
        const QString name = QStringLiteral("Upper arm left <back> & side, near the elbow");
        ReportsFixture f(
            "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
            "INSERT INTO medlocation (id, name) VALUES (1, 'Upper arm left <back> & side, near the "
            "elbow'), (2, 'Flank');" +
            ReadingInsert(3, "07:00:00", 120, 1));
        QCOMPARE(f.open(), 0);
        const QChart* chart = f.chart(ReportsIds::kOtherSitesChart)->Chart();
        QVERIFY(chart != nullptr);
        const QStringList texts = ShownTexts(chart);
        // No text may be cut short, whether the cut is marked by three dots or by the single
        // ellipsis character.
        for (const QString& text : texts) {
            QVERIFY2(!text.contains(QStringLiteral("...")) && !text.contains(QChar(0x2026)),
                     qPrintable(text.simplified()));
        }
        // Line breaks and runs of spaces become single spaces, so a name broken over several lines
        // can be found as one piece.
        const QString shown = texts.join(QLatin1Char(' ')).simplified();
        QVERIFY2(shown.contains(name), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Flank (never)")), qPrintable(shown));
    }

    // The map counts to the period's last day, and says so; a period ending today counts to today.
    void siteMapCountsToThePeriodsLastDay_data() {
        QTest::addColumn<int>("endsDaysAgo");
        QTest::addColumn<QString>("thigh");
        QTest::addColumn<QString>("abdomen");
        // Both sites are counted to the end of the period. With the end 10 days ago, the thigh
        // used 15 days ago gives 15 - 10 = 5. The abdomen, used on that last day, reads "0 days
        // ago", since "today" is kept for a period that ends today.
        QTest::newRow("period ending today") << 0 << "15 days ago"
                                             << "today";
        QTest::newRow("period ending 10 days ago") << 10 << "5 days ago"
                                                   << "0 days ago";
    }

    void siteMapCountsToThePeriodsLastDay() {
        QFETCH(int, endsDaysAgo);
        QFETCH(QString, thigh);
        QFETCH(QString, abdomen);
        ReportsFixture f(
            "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
            "INSERT INTO medlocation (id, name) VALUES (1, 'Thigh left'), (2, 'Abdomen right');" +
            ReadingInsert(15, "07:00:00", 120, 1) + ReadingInsert(endsDaysAgo, "07:00:00", 120, 2));
        QCOMPARE(f.open(), 0);
        // The choice of a period between dates comes before the two dates are set. Starting 40
        // days ago, the period takes in the use of the thigh in both rows.
        f.choosePeriod(CVQReportsDlg::kBetweenDates);
        const QDate end = QDate::currentDate().addDays(-endsDaysAgo);
        f.picker(ReportsIds::kFrom)->setDate(QDate::currentDate().addDays(-40));
        f.picker(ReportsIds::kTo)->setDate(end);
        SiteMap* map = f.siteMap();
        QCOMPARE(map->ZoneText("Thigh left"), thigh);
        QCOMPARE(map->ZoneText("Abdomen right"), abdomen);
        const QString caption = "Days since last use, counted to " + end.toString(Qt::ISODate);
        QCOMPARE(map->CountCaption(), caption);
        // The last day counted to is also part of the description for screen readers, which has to
        // begin with the same words as the caption.
        QVERIFY(map->accessibleDescription().startsWith(caption));
    }

    void onlySitesOfTheMapLeaveNoBars() {
        // The second name differs from its zone in case and has a space at the end, and still has
        // to be taken for the zone; otherwise it would get a bar.
        ReportsFixture f(
            "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left'), (2, 'thigh RIGHT ');");
        QCOMPARE(f.open(), 0);
        // With no bar to draw there is no chart object at all, and the box holds a message
        // instead. Code that reads this chart therefore has to allow for null.
        QCOMPARE(f.chart(ReportsIds::kOtherSitesChart)->Chart(), nullptr);
        QCOMPARE(f.chart(ReportsIds::kOtherSitesChart)->Message(),
                 QStringLiteral("Every site is on the map."));
    }
};

std::unique_ptr<QObject> MakeReportsChartTests() {
    return std::make_unique<ReportsChartTests>();
}

#include "test_reports_charts.moc"
