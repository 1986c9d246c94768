#pragma once

#include "insight.h"

#include <QString>

#include <functional>
#include <vector>

class QChart;
class QPainter;

// The charts of a period. Each is readable without colour: its series are
// named in the legend, lows and bands differ in marker or fill as well as
// colour, and every axis says what it measures and in which unit.

// Every reading as a point (lows apart), the daily mean as a line and the target range as a band.
QChart* GlucoseChart(const PeriodInsight& insight);
// All readings over one day, with each 3-hour bin's median and 25-75 % band.
QChart* ModalDayChart(const PeriodInsight& insight);
// One stacked bar of the five ranges, each with its share.
QChart* RangeChart(const PeriodInsight& insight);
// Each day's insulin as a stacked bar: basal, bolus, and mixed or unknown when there is any.
QChart* InsulinChart(const PeriodInsight& insight);
// Days since last use of the sites the body map does not show.
QChart* OtherSitesChart(const std::vector<SiteUse>& sites);

// For paper, where each point must be a drawing and not a picture: takes the
// points of the chart's point series out of it (their legend markers stay) and
// returns what draws them, to run on the same painter once the chart is drawn.
std::function<void(QPainter&)> TakePointsAsDrawings(QChart* chart);

// The names the series carry, which the legends show, in English; SeriesName
// gives them in the language the program speaks.
//: A legend name: short, the legends of the Reports window are narrow.
inline constexpr const char* kReadingsSeries = QT_TRANSLATE_NOOP("ReportCharts", "Readings");
//: A legend name: short, the legends of the Reports window are narrow.
inline constexpr const char* kLowsSeries = QT_TRANSLATE_NOOP("ReportCharts", "Lows");
//: A legend name: short, the legends of the Reports window are narrow.
inline constexpr const char* kDailyMeanSeries = QT_TRANSLATE_NOOP("ReportCharts", "Daily mean");
//: A legend name: short, the legends of the Reports window are narrow.
inline constexpr const char* kTargetSeries = QT_TRANSLATE_NOOP("ReportCharts", "Target range");
inline constexpr const char* kMedianSeries = QT_TRANSLATE_NOOP("ReportCharts", "Median");
inline constexpr const char* kQuartileSeries = QT_TRANSLATE_NOOP("ReportCharts", "Middle half (25-75 %)");
// Short, so that the three fit the legend of a narrow chart; the statistics say which insulin each is.
inline constexpr const char* kBasalSeries = QT_TRANSLATE_NOOP("ReportCharts", "Basal");
inline constexpr const char* kBolusSeries = QT_TRANSLATE_NOOP("ReportCharts", "Bolus");
//: A legend name: short, the legends of the Reports window are narrow.
inline constexpr const char* kMixedOrUnknownSeries = QT_TRANSLATE_NOOP("ReportCharts", "Mixed or unknown");
QString SeriesName(const char* series);
