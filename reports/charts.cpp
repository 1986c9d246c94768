#include "charts.h"

#include "figures_text.h"
#include "language.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {
const QColor kReadingColour(31, 119, 180);
const QColor kLowColour(214, 39, 40);
const QColor kMeanColour(40, 40, 40);

QChart* NewChart() {
    auto* chart = new QChart;
    // Numbers and dates as the program shows them elsewhere: in English the C locale's.
    chart->setLocale(ShownLocale());
    chart->setLocalizeNumbers(ShownLocale().language() != QLocale::C);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // Points show their marker in the legend, lines their line.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    QFont small = chart->legend()->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    chart->legend()->setFont(small);
    return chart;
}

void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QValueAxis* GlucoseAxis(const PeriodInsight& insight) {
    auto* axis = new QValueAxis;
    //: An axis title: %1 the unit.
    axis->setTitleText(
        QCoreApplication::translate("ReportCharts", "Glucose (%1)").arg(UnitName(insight.unit)));
    const double top = std::max(insight.glucose.highest, insight.bounds.veryHigh) * 1.05;
    axis->setRange(0, top);
    axis->applyNiceNumbers();
    axis->setLabelFormat(insight.unit == GlucoseUnit::kMgPerDl ? QStringLiteral("%d")
                                                               : QStringLiteral("%.0f"));
    return axis;
}

// Between two values of x, the band from low to high, filled with brush and edged a little darker.
QAreaSeries* Band(const QString& name, const QList<QPointF>& upper, const QList<QPointF>& lower,
                  const QBrush& brush) {
    auto* top = new QLineSeries;
    top->append(upper);
    auto* bottom = new QLineSeries;
    bottom->append(lower);
    auto* band = new QAreaSeries(top, bottom);
    // The band does not own the lines that bound it.
    top->setParent(band);
    bottom->setParent(band);
    band->setName(name);
    band->setBrush(brush);
    band->setBorderColor(brush.color().darker(160));
    return band;
}

// The target range is hatched, so it shows on a grey print too; the middle half is shaded.
QBrush TargetBrush() {
    return {QColor(34, 123, 34, 150), Qt::BDiagPattern};
}

QBrush QuartileBrush() {
    return {QColor(255, 127, 14, 70), Qt::SolidPattern};
}

// Adds the band to the chart with a legend swatch filled and edged as the band is. The
// band's own marker would be an empty square a few pixels wide, too small to show a
// hatch, so it gives way to the marker of an empty series, which shows its picture.
void AttachBand(QChart* chart, QAreaSeries* band, QAbstractAxis* x, QAbstractAxis* y) {
    Attach(chart, band, x, y);
    constexpr int kSide = 11;
    QImage swatch(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setPen(band->pen());
    painter.setBrush(band->brush());
    painter.drawRect(QRectF(0.5, 0.5, kSide - 1, kSide - 1));
    painter.end();
    auto* legendOnly = new QLineSeries;
    legendOnly->setPen(QPen(Qt::NoPen));
    legendOnly->setLightMarker(swatch);
    // The legend draws a line's marker a pixel inside its square on every side.
    legendOnly->setMarkerSize(kSide + 2);
    Attach(chart, legendOnly, x, y);
    chart->legend()->markers(band).constFirst()->setVisible(false);
    chart->legend()->markers(legendOnly).constFirst()->setLabel(band->name());
}

enum class Marker { Circle, Triangle };
constexpr const char* kShapeProperty = "pointShape";
constexpr const char* kFillProperty = "pointFill";
constexpr const char* kBorderProperty = "pointBorder";

QPolygonF TriangleIn(const QRectF& box) {
    return QPolygonF({QPointF(box.center().x(), box.top()), box.bottomRight(), box.bottomLeft()});
}

// Points without a line, each drawn as one small picture stamped where it
// belongs. A scatter series would make a graphics item for every point, which
// takes seconds over ten years of readings.
QLineSeries* Points(const QString& name, Marker shape, double size, const QColor& fill,
                    const QColor& border) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(fill, 0, Qt::NoPen));
    const int side = static_cast<int>(std::ceil(size));
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    const QRectF box(0.5, 0.5, side - 1.0, side - 1.0);
    if (shape == Marker::Triangle) {
        painter.drawPolygon(TriangleIn(box));
    } else {
        painter.drawEllipse(box);
    }
    painter.end();
    series->setLightMarker(picture);
    series->setMarkerSize(size);
    // What paper needs to draw the points itself (TakePointsAsDrawings).
    series->setProperty(kShapeProperty, static_cast<int>(shape));
    series->setProperty(kFillProperty, fill);
    series->setProperty(kBorderProperty, border);
    return series;
}

// A dark line: the middle of the readings, over days or hours.
QLineSeries* Line(const QString& name, double width) {
    auto* line = new QLineSeries;
    line->setName(name);
    QPen pen(kMeanColour);
    pen.setWidthF(width);
    line->setPen(pen);
    return line;
}

double DayStart(const CalendarDay& day) {
    return static_cast<double>(
        QDateTime(QDate(day.year, day.month, day.day), QTime(0, 0)).toMSecsSinceEpoch());
}

QDate DateOf(const CalendarDay& day) {
    return {day.year, day.month, day.day};
}

// The days the period holds, from the diary's first entry on, as milliseconds since 1970.
struct DaySpan {
    double start = 0;
    double end = 0;
};

DaySpan SpanOf(const PeriodInsight& insight) {
    const QDate last = DateOf(insight.period.last);
    const QDate first = last.addDays(1 - std::max(insight.daysInPeriod, 1));
    return {static_cast<double>(QDateTime(first, QTime(0, 0)).toMSecsSinceEpoch()),
            static_cast<double>(QDateTime(last.addDays(1), QTime(0, 0)).toMSecsSinceEpoch())};
}

QDateTimeAxis* DateAxis(const DaySpan& span) {
    const QDateTime first = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(span.start));
    const QDateTime end = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(span.end));
    auto* x = new QDateTimeAxis;
    x->setTitleText(QCoreApplication::translate("ReportCharts", "Date"));
    //: The date axis's labels as QDate formats them: a month of a long period, a day of a short one ("d. MMM"
    //: in German). MMM is the month's short name in the language.
    x->setFormat(first.date().daysTo(end.date()) > 121
                     ? QCoreApplication::translate("ReportCharts", "MMM yyyy")
                     : QCoreApplication::translate("ReportCharts", "d MMM"));
    x->setRange(first, end);
    x->setTickCount(5);
    return x;
}
} // namespace

QString SeriesName(const char* series) {
    return QCoreApplication::translate("ReportCharts", series);
}

QChart* GlucoseChart(const PeriodInsight& insight) {
    QChart* chart = NewChart();
    const auto [start, end] = SpanOf(insight);
    QDateTimeAxis* x = DateAxis({start, end});
    QValueAxis* y = GlucoseAxis(insight);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    const RangeBounds& b = insight.bounds;
    // Short names: the legend must fit beside the others; the bounds are in the table.
    AttachBand(chart,
               Band(SeriesName(kTargetSeries), {{start, b.high}, {end, b.high}},
                    {{start, b.low}, {end, b.low}}, TargetBrush()),
               x, y);

    QLineSeries* readings =
        Points(SeriesName(kReadingsSeries), Marker::Circle, 6, kReadingColour, kReadingColour.darker(130));
    QLineSeries* lows =
        Points(SeriesName(kLowsSeries), Marker::Triangle, 10, kLowColour, kLowColour.darker(150));
    QList<QPointF> normal;
    QList<QPointF> low;
    normal.reserve(static_cast<qsizetype>(insight.readings.size()));
    for (const Reading& reading : insight.readings) {
        const QPointF point(static_cast<double>(reading.moment) * 1000.0, reading.value);
        (reading.value < b.low ? low : normal).append(point);
    }
    readings->replace(normal);
    lows->replace(low);
    Attach(chart, readings, x, y);
    Attach(chart, lows, x, y);

    QLineSeries* mean = Line(SeriesName(kDailyMeanSeries), 1.5);
    QList<QPointF> means;
    for (const DailyMean& day : insight.dailyMeans) {
        // At midday, among the day's readings.
        means.append({DayStart(day.day) + 12 * 3600 * 1000.0, day.mean});
    }
    mean->replace(means);
    Attach(chart, mean, x, y);
    return chart;
}

QChart* ModalDayChart(const PeriodInsight& insight) {
    QChart* chart = NewChart();
    auto* x = new QValueAxis;
    x->setTitleText(QCoreApplication::translate("ReportCharts", "Time of day (hours)"));
    x->setRange(0, 24);
    x->setTickCount(9);
    x->setLabelFormat(QStringLiteral("%d"));
    QValueAxis* y = GlucoseAxis(insight);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    QList<QPointF> upper;
    QList<QPointF> lower;
    QList<QPointF> medians;
    for (const TimeOfDayBin& bin : insight.timeOfDay) {
        const double middle = bin.firstHour + 1.5;
        if (bin.p25 && bin.p75) {
            upper.append({middle, *bin.p75});
            lower.append({middle, *bin.p25});
        }
        if (bin.median) {
            medians.append({middle, *bin.median});
        }
    }
    // A band of one bin has no width to fill (and would leave an empty path in a PDF).
    if (upper.size() > 1) {
        AttachBand(chart, Band(SeriesName(kQuartileSeries), upper, lower, QuartileBrush()), x, y);
    }

    QLineSeries* readings =
        Points(SeriesName(kReadingsSeries), Marker::Circle, 4, QColor(120, 120, 120), QColor(120, 120, 120));
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(insight.readings.size()));
    for (const Reading& reading : insight.readings) {
        points.append({reading.secondOfDay / 3600.0, reading.value});
    }
    readings->replace(points);
    Attach(chart, readings, x, y);

    QLineSeries* median = Line(SeriesName(kMedianSeries), 2);
    median->setPointsVisible(true);
    median->replace(medians);
    Attach(chart, median, x, y);
    return chart;
}

namespace {
// The insulin kinds, bottom of the stack first. Each its own lightness, so they
// part on a grey print too; the rest is dotted.
struct InsulinPart {
    const char* name;
    double DailyInsulin::*units;
    QBrush brush;
};

const InsulinPart kInsulinParts[] = {
    {kBasalSeries, &DailyInsulin::basal, QBrush(QColor(31, 90, 150))},
    {kBolusSeries, &DailyInsulin::bolus, QBrush(QColor(255, 170, 60))},
    {kMixedOrUnknownSeries, &DailyInsulin::mixedOrUnknown, QBrush(QColor(90, 90, 90), Qt::Dense4Pattern)},
};

// The share of a day its bar takes, centred on the day's middle.
constexpr double kDayBarWidth = 0.7;
constexpr double kMillisecondsPerDay = 86400 * 1000.0;
} // namespace

QChart* InsulinChart(const PeriodInsight& insight) {
    QChart* chart = NewChart();
    const DaySpan span = SpanOf(insight);
    QDateTimeAxis* x = DateAxis(span);
    auto* y = new QValueAxis;
    y->setTitleText(QCoreApplication::translate("ReportCharts", "Insulin (units)"));
    double most = 0;
    for (const DailyInsulin& day : insight.dailyInsulin) {
        most = std::max(most, day.Total());
    }
    y->setRange(0, std::max(most * 1.05, 4.0));
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    // Each part a band over the days, from the parts below it to its own top;
    // between the bars it has no height, so only the bars are filled. A bar
    // stands on its day in local time, whatever the day's length.
    std::vector<double> below(insight.dailyInsulin.size(), 0.0);
    for (const InsulinPart& part : kInsulinParts) {
        bool any = false;
        QList<QPointF> upper;
        QList<QPointF> lower;
        for (std::size_t i = 0; i < insight.dailyInsulin.size(); ++i) {
            const DailyInsulin& day = insight.dailyInsulin[i];
            const double left = DayStart(day.day) + (1 - kDayBarWidth) / 2 * kMillisecondsPerDay;
            const double right = left + kDayBarWidth * kMillisecondsPerDay;
            const double top = below[i] + day.*part.units;
            any = any || day.*part.units > 0;
            upper << QPointF(left, below[i]) << QPointF(left, top) << QPointF(right, top)
                  << QPointF(right, below[i]);
            lower << QPointF(left, below[i]) << QPointF(left, below[i]) << QPointF(right, below[i])
                  << QPointF(right, below[i]);
            below[i] = top;
        }
        // Basal and bolus are always named, so that a day of one shows the other is none; the rest only when
        // taken.
        if (!any && part.units == &DailyInsulin::mixedOrUnknown) {
            continue;
        }
        QAreaSeries* band = Band(SeriesName(part.name), upper, lower, part.brush);
        // An edge would run along the foot of the band between the bars too.
        band->setPen(QPen(Qt::NoPen));
        AttachBand(chart, band, x, y);
    }
    return chart;
}

// The smallest share written on its part of the bar, in percent.
constexpr double kLabelledShare = 10;

QChart* RangeChart(const PeriodInsight& insight) {
    QChart* chart = NewChart();
    // The bounds and every share are in the statistics table beside the chart; the legend stays narrow.
    //: The ranges in the legend beside a narrow bar: short.
    const QString rangeNames[kRangeCount] = {QCoreApplication::translate("ReportCharts", "Very low"),
                                             QCoreApplication::translate("ReportCharts", "Low"),
                                             //: Within the target range (time in range).
                                             QCoreApplication::translate("ReportCharts", "In range"),
                                             QCoreApplication::translate("ReportCharts", "High"),
                                             QCoreApplication::translate("ReportCharts", "Very high")};
    static const QColor colours[kRangeCount] = {QColor(139, 0, 0), QColor(214, 39, 40), QColor(44, 160, 44),
                                                QColor(255, 187, 51), QColor(230, 115, 0)};
    auto* series = new QStackedBarSeries;
    bool whole = false;
    for (int range = 0; range < kRangeCount; ++range) {
        const RangeShare& share = insight.ranges[static_cast<std::size_t>(range)];
        // To one decimal, as the statistics table gives it.
        const double shown = std::round(share.percent * 10) / 10;
        whole = whole || shown >= 100;
        auto* set = new QBarSet(rangeNames[range]);
        set->append(shown);
        set->setColor(colours[range]);
        // A part too thin to hold its share leaves it to the statistics table beside the chart.
        set->setLabelColor(shown < kLabelledShare ? QColor(Qt::transparent)
                           : range == kHigh       ? Qt::black
                                                  : Qt::white);
        series->append(set);
    }
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value %"));
    // Qt writes a share with so many significant digits; with the zeros after the point kept, the
    // shares labelled (10 % up to 100 %) all come out with one decimal: "29.0 %", "100.0 %".
    series->setLabelsPrecision(whole ? 4 : 3);
    QLocale numbers = ShownLocale();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::IncludeTrailingZeroesAfterDot);
    chart->setLocale(numbers);
    chart->setLocalizeNumbers(true);
    series->setBarWidth(0.6);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(SeriesName(kReadingsSeries));
    // One bar: the axis title says what it holds.
    x->setLabelsVisible(false);
    auto* y = new QValueAxis;
    y->setTitleText(QCoreApplication::translate("ReportCharts", "Share of readings (%)"));
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    // After attaching: the series would stretch the axis to its sum, which the rounded shares can
    // bring a little under 100, and the ticks would fall between the whole quarters.
    y->setRange(0, 100);
    y->setTickCount(5);
    // Each part's name in the legend, in the order of the stack; its share on the part where it fits.
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setReverseMarkers(true);
    // Bars show their colour in a square; the parts of the stack have no marker of their own.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeRectangle);
    return chart;
}

namespace {

// A site's name as the narrow axis beside the bars shows it: broken between
// words into short lines rather than cut, and escaped, since the axis reads
// its labels as rich text (a name may hold "<" or "&").
QString AxisName(const QString& name) {
    constexpr qsizetype kLineLength = 9;
    QStringList lines;
    QString line;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > kLineLength) {
            lines.append(line.toHtmlEscaped());
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines.append(line.toHtmlEscaped());
    return lines.join(QStringLiteral("<br>"));
}

} // namespace

QChart* OtherSitesChart(const std::vector<SiteUse>& sites) {
    QChart* chart = NewChart();
    auto* set = new QBarSet(QCoreApplication::translate("ReportCharts", "Days since last use"));
    set->setColor(kReadingColour);
    QStringList names;
    int most = 0;
    for (const SiteUse& site : sites) {
        const QString name = QString::fromStdString(site.name);
        //: A site never used: %1 its name.
        names.append(AxisName(site.daysSinceLastUse
                                  ? name
                                  : QCoreApplication::translate("ReportCharts", "%1 (never)").arg(name)));
        set->append(site.daysSinceLastUse.value_or(0));
        most = std::max(most, site.daysSinceLastUse.value_or(0));
    }
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    chart->addSeries(series);
    auto* y = new QBarCategoryAxis;
    y->append(names);
    // The names are already broken to the axis's width; a long one may take
    // more lines than its bar is high, and is still shown whole.
    y->setTruncateLabels(false);
    auto* x = new QValueAxis;
    x->setTitleText(QCoreApplication::translate("ReportCharts", "Days"));
    x->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(y, Qt::AlignLeft);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(y);
    series->attachAxis(x);
    // Whole days from 0; sites all used on the day counted to would leave no range at all.
    x->setRange(0, std::max(most, 4));
    x->applyNiceNumbers();
    chart->legend()->hide();
    return chart;
}

std::function<void(QPainter&)> TakePointsAsDrawings(QChart* chart) {
    struct Taken {
        QLineSeries* series;
        QList<QPointF> points;
        Marker shape;
        QColor fill;
        QColor border;
        double size;
    };
    std::vector<Taken> taken;
    for (QAbstractSeries* abstract : chart->series()) {
        auto* series = qobject_cast<QLineSeries*>(abstract);
        if (series == nullptr || !series->property(kShapeProperty).isValid()) {
            continue;
        }
        taken.push_back({series, series->points(),
                         static_cast<Marker>(series->property(kShapeProperty).toInt()),
                         series->property(kFillProperty).value<QColor>(),
                         series->property(kBorderProperty).value<QColor>(), series->markerSize()});
        series->clear();
    }
    return [chart, taken = std::move(taken)](QPainter& painter) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(chart->mapRectToScene(chart->plotArea()));
        for (const Taken& set : taken) {
            painter.setPen(QPen(set.border, 1));
            painter.setBrush(set.fill);
            const double half = (set.size - 1) / 2;
            for (const QPointF& point : set.points) {
                const QPointF at = chart->mapToScene(chart->mapToPosition(point, set.series));
                const QRectF box(at.x() - half, at.y() - half, half * 2, half * 2);
                if (set.shape == Marker::Triangle) {
                    painter.drawPolygon(TriangleIn(box));
                } else {
                    painter.drawEllipse(box);
                }
            }
        }
        painter.restore();
    };
}
