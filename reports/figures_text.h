#pragma once

#include "insight.h"

#include <QString>

#include <utility>
#include <vector>

// Numbers and dates are written as the shown locale writes them (ShownLocale:
// "6.1" in English, "6,1" in German); the figures themselves never change.
//
// The figures as a clinician reads them: figures worked out from many readings
// (mean, median, spread) whole in mg/dL and to one decimal in mmol/L, shares to
// one decimal, halves rounded up. A single reading and a bound keep the
// decimals they were stored or typed with, so that none is shown on the other
// side of a bound from where it is counted (69.6 is "69.6", not "70").

QString UnitName(GlucoseUnit unit);
// The number alone, rounded for the unit.
QString GlucoseNumber(double value, GlucoseUnit unit);
// The number and its unit: "142 mg/dL".
QString GlucoseText(double value, GlucoseUnit unit);
// One reading or bound as stored: every decimal it has, and at least the unit's
// (mmol/L "6.0", "2.95"; mg/dL "142", "69.6").
QString ReadingNumber(double value, GlucoseUnit unit);
// The same with its unit: "2.95 mmol/L".
QString ReadingText(double value, GlucoseUnit unit);
QString PercentText(double percent);
// GMI as NGSP percent and IFCC mmol/mol: "7.0 % (53 mmol/mol)"; the mmol/mol
// are of the percent as shown, so the two never disagree.
QString GmiText(double percent);
// "Very low (< 54 mg/dL)", "In range (70 to 180 mg/dL)", ...
QString RangeName(int range, const RangeBounds& bounds, GlucoseUnit unit);

// Insulin units to one decimal where it has one ("42.5", "42"), a small amount
// never shown as nothing ("0.04").
QString UnitsNumber(double units);
// With the word: "42.5 units", "1 unit".
QString UnitsText(double units);

// The statistics table: each figure's name and its value, the glucose figures, then the insulin ones.
std::vector<std::pair<QString, QString>> StatisticsRows(const PeriodInsight& insight);
// The insulin figures alone: per day over the days with a dose, its range, the
// shares by kind; without a dose, a row saying so. Doses of medicines that are
// not insulin are counted apart.
std::vector<std::pair<QString, QString>> InsulinRows(const InsulinFigures& insulin);
// Said when a period has no insulin dose (the chart's place, the report).
QString NoInsulinText(const InsulinFigures& insulin);

// What the GMI is and is not, in a sentence or two, for under the statistics.
QString GmiCaveat();

// The period of the figures and the days of it the diary covers: "Period:
// 2026-06-01 to 2026-06-30 (30 days)", or, when the diary begins within it,
// "Period: 2026-06-01 to 2026-06-30; the diary begins on 2026-06-20 (11 days)".
QString PeriodLine(const PeriodInsight& insight);

// When the unit chosen contradicts the readings (UnitReadingsSuggest), the
// unit they look like and their median; empty when they agree. whatToDo ends
// it: what that does to the figures and how the reader chooses the unit where
// they are.
QString UnitWarning(const PeriodInsight& insight, const QString& whatToDo);

// A stored time stamp as the lists show it ("2026-12-17 08:05"), its date as
// the shown locale writes it (ShownDate).
QString ShownTimestamp(const std::string& timestamp);
// The day alone ("2026-12-17"), likewise.
QString ShownDay(const std::string& timestamp);
QString ShownDay(const CalendarDay& day);
// "30 days", "1 day".
QString DaysText(int count);
