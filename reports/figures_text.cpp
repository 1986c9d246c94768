#include "figures_text.h"

#include <QLocale>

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

QString DayString(const CalendarDay& day) {
    return QString::fromStdString(DayText(day));
}

QString Days(int count) {
    return count == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(count);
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

QString ReadingNumber(double value, GlucoseUnit unit) {
    // The shortest decimals that give the stored number back, never an exponent.
    const QString stored = QString::number(value, 'f', QLocale::FloatingPointShortest);
    const qsizetype point = stored.indexOf(QLatin1Char('.'));
    const qsizetype decimals = point < 0 ? 0 : stored.size() - point - 1;
    return decimals >= GlucoseDecimals(unit) ? stored : QString::number(value, 'f', GlucoseDecimals(unit));
}

QString ReadingText(double value, GlucoseUnit unit) {
    return ReadingNumber(value, unit) + QLatin1Char(' ') + UnitName(unit);
}

QString PercentText(double percent) {
    return Rounded(percent, 1) + QStringLiteral(" %");
}

QString GmiText(double percent) {
    const QString shown = Rounded(percent, 1);
    return QStringLiteral("%1 % (%2 mmol/mol)").arg(shown).arg(IfccMmolPerMol(shown.toDouble()));
}

QString RangeName(int range, const RangeBounds& bounds, GlucoseUnit unit) {
    const auto n = [unit](double value) { return ReadingNumber(value, unit); };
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

QString UnitsNumber(double units) {
    QString shown = Rounded(units, 1);
    if (shown.endsWith(QStringLiteral(".0"))) {
        shown.chop(2);
    }
    // A dose too small for one decimal keeps its own.
    if (units > 0 && shown == QStringLiteral("0")) {
        shown = QString::number(units, 'f', QLocale::FloatingPointShortest);
    }
    return shown;
}

QString UnitsText(double units) {
    const QString number = UnitsNumber(units);
    return number + (number == QStringLiteral("1") ? QStringLiteral(" unit") : QStringLiteral(" units"));
}

QString NoInsulinText(const InsulinFigures& insulin) {
    const QString none = QStringLiteral("No insulin doses in this period.");
    if (insulin.notInsulinDoses == 0) {
        return none;
    }
    return none + QStringLiteral(" Doses of medicines that are not insulin are not counted.");
}

std::vector<std::pair<QString, QString>> InsulinRows(const InsulinFigures& insulin) {
    std::vector<std::pair<QString, QString>> rows;
    if (!insulin.meanPerDay) {
        rows.emplace_back(QStringLiteral("Insulin doses"), QStringLiteral("none in this period"));
    } else {
        rows.emplace_back(QStringLiteral("Insulin per day (days with a dose)"),
                          UnitsText(*insulin.meanPerDay));
        rows.emplace_back(
            QStringLiteral("Insulin per day, lowest to highest"),
            QStringLiteral("%1 to %2").arg(UnitsNumber(*insulin.lowestDay), UnitsText(*insulin.highestDay)));
        rows.emplace_back(QStringLiteral("Days with an insulin dose"),
                          QString::number(insulin.daysWithDoses));
        if (insulin.basalPercent && insulin.bolusPercent) {
            rows.emplace_back(QStringLiteral("Basal share (long-acting)"),
                              PercentText(*insulin.basalPercent));
            rows.emplace_back(QStringLiteral("Bolus share (rapid-acting)"),
                              PercentText(*insulin.bolusPercent));
        } else {
            rows.emplace_back(QStringLiteral("Basal share (long-acting)"),
                              QStringLiteral("needs long- or rapid-acting doses"));
        }
        if (insulin.mixedOrUnknownPercent > 0) {
            rows.emplace_back(QStringLiteral("Mixed or unknown kind share"),
                              PercentText(insulin.mixedOrUnknownPercent));
        }
    }
    if (insulin.notInsulinDoses > 0) {
        rows.emplace_back(QStringLiteral("Doses not counted (not insulin)"),
                          QString::number(insulin.notInsulinDoses));
    }
    return rows;
}

std::vector<std::pair<QString, QString>> StatisticsRows(const PeriodInsight& insight) {
    const GlucoseFigures& g = insight.glucose;
    const GlucoseUnit unit = insight.unit;
    const bool any = g.count > 0;
    const QString none = QStringLiteral("-");
    const auto glucose = [&](double value) { return any ? GlucoseText(value, unit) : none; };
    const auto reading = [&](double value) { return any ? ReadingText(value, unit) : none; };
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
        {QStringLiteral("Lowest"), reading(g.lowest)},
        {QStringLiteral("Highest"), reading(g.highest)},
        {QStringLiteral("GMI (estimated A1c)"),
         g.gmiPercent ? GmiText(*g.gmiPercent) : QStringLiteral("needs readings on 14 days")},
    };
    for (int range = 0; range < kRangeCount; ++range) {
        const RangeShare& share = insight.ranges[static_cast<std::size_t>(range)];
        rows.emplace_back(RangeName(range, insight.bounds, unit),
                          any ? QStringLiteral("%1 (%2)").arg(PercentText(share.percent)).arg(share.count)
                              : none);
    }
    const auto insulin = InsulinRows(insight.insulin);
    rows.insert(rows.end(), insulin.begin(), insulin.end());
    return rows;
}

QString GmiCaveat() {
    return QStringLiteral(
        "GMI (glucose management indicator) is an estimate of A1c from the mean glucose, given with "
        "readings on at least 14 days, in % and in mmol/mol; it is not a lab result and may differ from "
        "one. It was defined from continuous glucose monitoring, so from a few finger-stick readings a "
        "day it is rougher.");
}

QString PeriodLine(const PeriodInsight& insight) {
    const Period& period = insight.period;
    const QString span =
        QStringLiteral("Period: %1 to %2").arg(DayString(period.first), DayString(period.last));
    const std::optional<CalendarDay>& first = insight.firstEntryDay;
    if (!first) {
        return span + QStringLiteral("; the diary has no entries yet");
    }
    if (period.last < *first) {
        return span + QStringLiteral("; the diary begins after it, on %1").arg(DayString(*first));
    }
    if (period.first < *first) {
        return span + QStringLiteral("; the diary begins on %1 (%2)")
                          .arg(DayString(*first), Days(insight.daysInPeriod));
    }
    return span + QStringLiteral(" (%1)").arg(Days(insight.daysInPeriod));
}

QString UnitWarning(const PeriodInsight& insight, const QString& whatToDo) {
    const GlucoseFigures& g = insight.glucose;
    const std::optional<GlucoseUnit> suggested = UnitReadingsSuggest(insight.unit, g.count, g.median);
    if (!suggested) {
        return {};
    }
    return QStringLiteral("These readings look like %1, not %2: their middle reading is %3. %4")
        .arg(UnitName(*suggested), UnitName(insight.unit), GlucoseNumber(g.median, *suggested), whatToDo);
}

QString ShownTimestamp(const std::string& timestamp) {
    // Seconds are kept as typed but add nothing to a list a person reads.
    return FromUtf8(timestamp.size() >= 16 ? timestamp.substr(0, 16) : timestamp);
}
