#include "figures_text.h"

#include <cmath>

namespace {
QString Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Half away from zero, as figures are rounded on paper; never "-0".
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0) {
        rounded = 0;
    }
    return QString::number(rounded, 'f', decimals);
}

int GlucoseDecimals(GlucoseUnit unit) {
    return unit == GlucoseUnit::kMgPerDl ? 0 : 1;
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

QString UnitName(GlucoseUnit unit) {
    return unit == GlucoseUnit::kMgPerDl ? QStringLiteral("mg/dL") : QStringLiteral("mmol/L");
}

QString GlucoseNumber(double value, GlucoseUnit unit) {
    return Rounded(value, GlucoseDecimals(unit));
}

QString GlucoseText(double value, GlucoseUnit unit) {
    return GlucoseNumber(value, unit) + QLatin1Char(' ') + UnitName(unit);
}

QString PercentText(double percent) {
    return Rounded(percent, 1) + QStringLiteral(" %");
}

QString RangeName(int range, const RangeBounds& bounds, GlucoseUnit unit) {
    const auto n = [unit](double value) { return GlucoseNumber(value, unit); };
    const QString u = UnitName(unit);
    switch (range) {
    case kVeryLow:
        return QStringLiteral("Very low (< %1 %2)").arg(n(bounds.veryLow), u);
    case kLow:
        return QStringLiteral("Low (%1 to < %2 %3)").arg(n(bounds.veryLow), n(bounds.low), u);
    case kInRange:
        return QStringLiteral("In range (%1 to %2 %3)").arg(n(bounds.low), n(bounds.high), u);
    case kHigh:
        return QStringLiteral("High (> %1 to %2 %3)").arg(n(bounds.high), n(bounds.veryHigh), u);
    default:
        return QStringLiteral("Very high (> %1 %2)").arg(n(bounds.veryHigh), u);
    }
}

std::vector<std::pair<QString, QString>> StatisticsRows(const PeriodInsight& insight) {
    const GlucoseFigures& g = insight.glucose;
    const GlucoseUnit unit = insight.unit;
    const bool any = g.count > 0;
    const QString none = QStringLiteral("-");
    const auto glucose = [&](double value) { return any ? GlucoseText(value, unit) : none; };
    const QString needsTwo = any ? QStringLiteral("needs two readings") : none;
    std::vector<std::pair<QString, QString>> rows{
        {QStringLiteral("Readings"), QString::number(g.count)},
        {QStringLiteral("Readings per day"), any ? Rounded(g.readingsPerDay, 1) : none},
        {QStringLiteral("Mean"), glucose(g.mean)},
        {QStringLiteral("Median"), glucose(g.median)},
        {QStringLiteral("Standard deviation"),
         g.standardDeviation ? GlucoseText(*g.standardDeviation, unit) : needsTwo},
        {QStringLiteral("Coefficient of variation"),
         g.variationPercent ? PercentText(*g.variationPercent) : needsTwo},
        {QStringLiteral("Lowest"), glucose(g.lowest)},
        {QStringLiteral("Highest"), glucose(g.highest)},
        {QStringLiteral("GMI"), g.gmiPercent ? PercentText(*g.gmiPercent) + QStringLiteral(" (an estimate)")
                                             : QStringLiteral("needs readings on 14 days")},
    };
    for (int range = 0; range < kRangeCount; ++range) {
        const RangeShare& share = insight.ranges[static_cast<std::size_t>(range)];
        rows.emplace_back(RangeName(range, insight.bounds, unit),
                          any ? QStringLiteral("%1 (%2)").arg(PercentText(share.percent)).arg(share.count)
                              : none);
    }
    return rows;
}

QString ShownTimestamp(const std::string& timestamp) {
    // Seconds are kept as typed but add nothing to a list a person reads.
    return FromUtf8(timestamp.size() >= 16 ? timestamp.substr(0, 16) : timestamp);
}
