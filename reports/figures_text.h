#pragma once

#include "insight.h"

#include <QString>

#include <utility>
#include <vector>

// The figures as a clinician reads them: glucose whole in mg/dL and to one
// decimal in mmol/L, shares to one decimal, halves rounded up.

QString UnitName(GlucoseUnit unit);
// The number alone, rounded for the unit.
QString GlucoseNumber(double value, GlucoseUnit unit);
// The number and its unit: "142 mg/dL".
QString GlucoseText(double value, GlucoseUnit unit);
QString PercentText(double percent);
// "Very low (< 54 mg/dL)", "In range (70 to 180 mg/dL)", ...
QString RangeName(int range, const RangeBounds& bounds, GlucoseUnit unit);

// The statistics table: each figure's name and its value.
std::vector<std::pair<QString, QString>> StatisticsRows(const PeriodInsight& insight);

// A stored time stamp as the lists show it ("2026-12-17 08:05").
QString ShownTimestamp(const std::string& timestamp);
