/*
 * Turns computed glucose, insulin and diary figures into the texts a report prints, with no state
 * kept between calls. Numbers pass through two forms: first a stored one with a decimal point, on
 * which rounding, trimming and whole-number tests are done, then the locale's form from
 * ShownNumber, which nothing here parses again. StatisticsRows gathers the table by combining the
 * single-figure functions with RangeName and InsulinRows. A figure that cannot be given arrives as
 * an empty optional or a zero count and is replaced by a dash or a short reason, so the rows can
 * be printed as they come.
 */
#include "figures_text.h"

#include "language.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include <cmath>

namespace {
// The stored form, with a point, which the checks below read; ShownNumber gives the locale's.
QString Rounded(double value, int decimals) {
    // With one decimal, 6.25 is scaled to 62.5, rounded to 63 and scaled back to 6.3.
    const double scale = std::pow(10.0, decimals);
    // Half away from zero, as figures are rounded on paper; never "-0".
    double rounded = std::round(value * scale) / scale;
    // A small negative such as -0.04 rounds to negative zero, which compares equal to 0; assigning
    // a plain 0 drops its sign.
    if (rounded == 0) {
        rounded = 0;
    }
    // The decimals are fixed, so 7 gives "7.0"; StoredUnitsNumber counts on that ending when it
    // looks for whole numbers.
    return QString::number(rounded, 'f', decimals);
}

// GlucoseNumber rounds to exactly this many decimals, while ReadingNumber takes it as the least to
// show.
int GlucoseDecimals(GlucoseUnit unit) {
    return unit == GlucoseUnit::kMgPerDl ? 0 : 1;
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString StoredUnitsNumber(double units) {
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
} // namespace

// The count both replaces %n and selects the plural form in the loaded translation, so a language
// with several plurals gets the right one.
QString DaysText(int count) {
    return QCoreApplication::translate("ReportFigures", "%n days", nullptr, count);
}

QString UnitName(GlucoseUnit unit) {
    return unit == GlucoseUnit::kMgPerDl ? QStringLiteral("mg/dL") : QStringLiteral("mmol/L");
}

// For calculated values such as the mean, whose further decimals carry no meaning: 154.6 mg/dL
// reads 155, and 8 mmol/L reads 8.0. Values that were entered go through ReadingNumber instead.
QString GlucoseNumber(double value, GlucoseUnit unit) {
    return ShownNumber(Rounded(value, GlucoseDecimals(unit)));
}

QString GlucoseText(double value, GlucoseUnit unit) {
    return GlucoseNumber(value, unit) + QLatin1Char(' ') + UnitName(unit);
}

// Shows an entered value without rounding it: 5.55 mmol/L stays 5.55 and 120.5 mg/dL stays 120.5,
// while 7 mmol/L is filled up to 7.0. Rounded to one decimal, a reading of 3.86 would look equal
// to a bound of 3.9.
QString ReadingNumber(double value, GlucoseUnit unit) {
    // The shortest decimals that give the stored number back, never an exponent.
    const QString stored = QString::number(value, 'f', QLocale::FloatingPointShortest);
    const qsizetype point = stored.indexOf(QLatin1Char('.'));
    // For "5.55" the size is 4 and the point is at 1, which leaves 2 decimals; without a point
    // there are none.
    const qsizetype decimals = point < 0 ? 0 : stored.size() - point - 1;
    // The number is formatted again only when it has too few decimals, so this adds zeros and
    // never rounds.
    return ShownNumber(
        decimals >= GlucoseDecimals(unit) ? stored : QString::number(value, 'f', GlucoseDecimals(unit)));
}

QString ReadingText(double value, GlucoseUnit unit) {
    return ReadingNumber(value, unit) + QLatin1Char(' ') + UnitName(unit);
}

// Each share is rounded by itself, so shares printed together need not add up to 100: three equal
// thirds read 33.3 % each.
QString PercentText(double percent) {
    return ShownNumber(Rounded(percent, 1)) + QStringLiteral(" %");
}

QString GmiText(double percent) {
    const QString shown = Rounded(percent, 1);
    //: GMI in NGSP percent, then in IFCC mmol/mol: "7.0 % (53 mmol/mol)".
    return QCoreApplication::translate("ReportFigures", "%1 % (%2 mmol/mol)")
        .arg(ShownNumber(shown))
        .arg(IfccMmolPerMol(shown.toDouble()));
}

// The signs in the names tell where a value on a bound belongs: both ends of the target are in
// range, and a value equal to the very-low bound counts as low, not very low.
QString RangeName(int range, const RangeBounds& bounds, GlucoseUnit unit) {
    // Bounds are written like readings, so one set with extra decimals is shown exactly and can be
    // compared with the readings beside it.
    const auto n = [unit](double value) { return ReadingNumber(value, unit); };
    const QString u = UnitName(unit);
    switch (range) {
    case kVeryLow:
        //: The range below the very-low bound (a level 2 hypoglycaemia): %1 the bound, %2 the unit.
        return QCoreApplication::translate("ReportFigures", "Very low (< %1 %2)").arg(n(bounds.veryLow), u);
    case kLow:
        //: Between the very-low bound and the target's lower end (a level 1 hypoglycaemia).
        return QCoreApplication::translate("ReportFigures", "Low (%1 to < %2 %3)")
            .arg(n(bounds.veryLow), n(bounds.low), u);
    case kInRange:
        //: Within the target range (time in range).
        return QCoreApplication::translate("ReportFigures", "In range (%1 to %2 %3)")
            .arg(n(bounds.low), n(bounds.high), u);
    case kHigh:
        //: Above the target's upper end, up to the very-high bound (a level 1 hyperglycaemia).
        return QCoreApplication::translate("ReportFigures", "High (> %1 to %2 %3)")
            .arg(n(bounds.high), n(bounds.veryHigh), u);
    // Any number other than the four above ends here, so a range added later needs a case of its
    // own.
    default:
        //: Above the very-high bound (a level 2 hyperglycaemia).
        return QCoreApplication::translate("ReportFigures", "Very high (> %1 %2)").arg(n(bounds.veryHigh), u);
    }
}

QString UnitsNumber(double units) {
    return ShownNumber(StoredUnitsNumber(units));
}

// Whole amounts take the plural form that fits their count; amounts with decimals take a fixed
// wording.
QString UnitsText(double units) {
    const QString stored = StoredUnitsNumber(units);
    bool whole = false;
    // The test is made on the stored text, so a dose of 7.98, shown as 8, counts as whole. "42.5"
    // fails to parse, as does a number too large for an int, and both take the wording below.
    const int count = stored.toInt(&whole);
    if (whole) {
        //: Insulin units.
        return QCoreApplication::translate("ReportFigures", "%n units", nullptr, count);
    }
    //: Insulin units, %1 with decimals ("42.5").
    return QCoreApplication::translate("ReportFigures", "%1 units", "a number with decimals")
        .arg(ShownNumber(stored));
}

// The second sentence explains why the insulin figures are empty although the diary does hold
// doses.
QString NoInsulinText(const InsulinFigures& insulin) {
    const QString none = QCoreApplication::translate("ReportFigures", "No insulin doses in this period.");
    if (insulin.notInsulinDoses == 0) {
        return none;
    }
    return none + QLatin1Char(' ') +
           QCoreApplication::translate("ReportFigures",
                                       "Doses of medicines that are not insulin are not counted.");
}

// The mean per day decides whether there are insulin figures at all. When it is set, the lowest
// and highest day are read without a check of their own, so whoever fills InsulinFigures must set
// the three together.
std::vector<std::pair<QString, QString>> InsulinRows(const InsulinFigures& insulin) {
    std::vector<std::pair<QString, QString>> rows;
    if (!insulin.meanPerDay) {
        rows.emplace_back(QCoreApplication::translate("ReportFigures", "Insulin doses"),
                          QCoreApplication::translate("ReportFigures", "none in this period"));
    } else {
        rows.emplace_back(QCoreApplication::translate("ReportFigures", "Insulin per day (days with a dose)"),
                          UnitsText(*insulin.meanPerDay));
        rows.emplace_back(QCoreApplication::translate("ReportFigures", "Insulin per day, lowest to highest"),
                          //: The lowest and the highest day's insulin: "12 to 48.5 units".
                          QCoreApplication::translate("ReportFigures", "%1 to %2")
                              .arg(UnitsNumber(*insulin.lowestDay), UnitsText(*insulin.highestDay)));
        rows.emplace_back(QCoreApplication::translate("ReportFigures", "Days with an insulin dose"),
                          QString::number(insulin.daysWithDoses));
        const QString basal = QCoreApplication::translate("ReportFigures", "Basal share (long-acting)");
        // The two shares are shown only as a pair; if either is absent, a single row gives the
        // reason.
        if (insulin.basalPercent && insulin.bolusPercent) {
            rows.emplace_back(basal, PercentText(*insulin.basalPercent));
            rows.emplace_back(QCoreApplication::translate("ReportFigures", "Bolus share (rapid-acting)"),
                              PercentText(*insulin.bolusPercent));
        } else {
            rows.emplace_back(
                basal, QCoreApplication::translate("ReportFigures", "needs long- or rapid-acting doses"));
        }
        // A share of zero is left out, so the row appears only when some insulin falls outside the
        // basal and bolus kinds.
        if (insulin.mixedOrUnknownPercent > 0) {
            rows.emplace_back(QCoreApplication::translate("ReportFigures", "Mixed or unknown kind share"),
                              PercentText(insulin.mixedOrUnknownPercent));
        }
    }
    // This stands outside the branch above, so doses that were left out are reported even when no
    // insulin was recorded.
    if (insulin.notInsulinDoses > 0) {
        rows.emplace_back(QCoreApplication::translate("ReportFigures", "Doses not counted (not insulin)"),
                          QString::number(insulin.notInsulinDoses));
    }
    return rows;
}

// The rows come in the order they are printed: glucose figures, then one row for each range, then
// insulin. Without readings the glucose rows stay in place with a dash, apart from the count,
// which reads 0, and GMI, which gives its reason.
std::vector<std::pair<QString, QString>> StatisticsRows(const PeriodInsight& insight) {
    const GlucoseFigures& g = insight.glucose;
    const GlucoseUnit unit = insight.unit;
    const bool any = g.count > 0;
    const QString none = QStringLiteral("-");
    // Mean, median and deviation are calculated and so rounded; the lowest and highest are
    // readings and keep the decimals they were entered with.
    const auto glucose = [&](double value) { return any ? GlucoseText(value, unit) : none; };
    const auto reading = [&](double value) { return any ? ReadingText(value, unit) : none; };
    // Shown where the deviation or variation is empty: a dash without readings, the reason when
    // there are some.
    const QString needsTwo = any ? QCoreApplication::translate("ReportFigures", "needs two readings") : none;
    std::vector<std::pair<QString, QString>> rows{
        {QCoreApplication::translate("ReportFigures", "Readings"), QString::number(g.count)},
        {QCoreApplication::translate("ReportFigures", "Readings per day"),
         any ? ShownNumber(Rounded(g.readingsPerDay, 1)) : none},
        //: The arithmetic mean of the readings.
        {QCoreApplication::translate("ReportFigures", "Mean"), glucose(g.mean)},
        {QCoreApplication::translate("ReportFigures", "Median"), glucose(g.median)},
        {QCoreApplication::translate("ReportFigures", "Standard deviation"),
         g.standardDeviation ? GlucoseText(*g.standardDeviation, unit) : needsTwo},
        {QCoreApplication::translate("ReportFigures", "Coefficient of variation"),
         g.variationPercent ? PercentText(*g.variationPercent) : needsTwo},
        {QCoreApplication::translate("ReportFigures", "Lowest"), reading(g.lowest)},
        {QCoreApplication::translate("ReportFigures", "Highest"), reading(g.highest)},
        //: GMI, the glucose management indicator: keep the abbreviation GMI; A1c as HbA1c is called.
        {QCoreApplication::translate("ReportFigures", "GMI (estimated A1c)"),
         g.gmiPercent ? GmiText(*g.gmiPercent)
                      : QCoreApplication::translate("ReportFigures", "needs readings on 14 days")},
    };
    for (int range = 0; range < kRangeCount; ++range) {
        // The same number picks the share here and the name in RangeName, so the order of
        // insight.ranges must match the range constants.
        const RangeShare& share = insight.ranges[static_cast<std::size_t>(range)];
        rows.emplace_back(RangeName(range, insight.bounds, unit),
                          any ? QStringLiteral("%1 (%2)").arg(PercentText(share.percent)).arg(share.count)
                              : none);
    }
    // Added whether or not there are readings, so a diary of doses alone still gets its insulin
    // figures.
    const auto insulin = InsulinRows(insight.insulin);
    rows.insert(rows.end(), insulin.begin(), insulin.end());
    return rows;
}

QString GmiCaveat() {
    //: Under the statistics. GMI is the glucose management indicator (keep the abbreviation); a finger-stick
    //: reading is one from a blood glucose meter, as opposed to a continuous glucose monitor (CGM).
    return QCoreApplication::translate(
        "ReportFigures",
        "GMI (glucose management indicator) is an estimate of A1c from the mean glucose, given with "
        "readings on at least 14 days, in % and in mmol/mol; it is not a lab result and may differ from "
        "one. It was defined from continuous glucose monitoring, so from a few finger-stick readings a "
        "day it is rougher.");
}

// Picks the wording by where the diary's first entry falls. With a first entry on 10 March, a
// period of 1 to 5 March ends before the diary begins, 1 to 30 March begins before it, and 15 to
// 30 March gets the plain line.
QString PeriodLine(const PeriodInsight& insight) {
    const Period& period = insight.period;
    const QString from = ShownDay(period.first);
    const QString to = ShownDay(period.last);
    const std::optional<CalendarDay>& first = insight.firstEntryDay;
    if (!first) {
        return QCoreApplication::translate("ReportFigures", "Period: %1 to %2; the diary has no entries yet")
            .arg(from, to);
    }
    // Must be tested before the next case: a period that ends before the first entry also begins
    // before it, and would otherwise be given a count of days.
    if (period.last < *first) {
        return QCoreApplication::translate("ReportFigures",
                                           "Period: %1 to %2; the diary begins after it, on %3")
            .arg(from, to, ShownDay(*first));
    }
    if (period.first < *first) {
        //: %n counts the days from the diary's first entry to the period's last day.
        return QCoreApplication::translate("ReportFigures",
                                           "Period: %1 to %2; the diary begins on %3 (%n days)", nullptr,
                                           insight.daysInPeriod)
            .arg(from, to, ShownDay(*first));
    }
    return QCoreApplication::translate("ReportFigures", "Period: %1 to %2 (%n days)", nullptr,
                                       insight.daysInPeriod)
        .arg(from, to);
}

// Returns an empty text when the readings fit the chosen unit, which callers take as no warning.
// The median is not converted, only written in the suggested unit's manner: 6.2 recorded as mg/dL
// is shown as 6.2, where the chosen unit would round it to 6.
QString UnitWarning(const PeriodInsight& insight, const QString& whatToDo) {
    const GlucoseFigures& g = insight.glucose;
    const std::optional<GlucoseUnit> suggested = UnitReadingsSuggest(insight.unit, g.count, g.median);
    if (!suggested) {
        return {};
    }
    //: %1 the unit the readings look like, %2 the unit chosen, %3 their median in %1, %4 what to do (a
    //: sentence).
    return QCoreApplication::translate("ReportFigures",
                                       "These readings look like %1, not %2: their middle reading is %3. %4")
        .arg(UnitName(*suggested), UnitName(insight.unit), GlucoseNumber(g.median, *suggested), whatToDo);
}

QString ShownTimestamp(const std::string& timestamp) {
    // Seconds are kept as typed but add nothing to a list a person reads.
    const QString stamp = FromUtf8(timestamp.size() >= 16 ? timestamp.substr(0, 16) : timestamp);
    const QDate date = QDate::fromString(stamp.left(10), Qt::ISODate);
    // Text that does not start with a valid ISO date, or has something other than a space after
    // it, is shown as it stands instead of being dropped. A date alone passes, and the time added
    // below is then empty.
    if (!date.isValid() || (stamp.size() > 10 && stamp[10] != QLatin1Char(' '))) {
        return stamp;
    }
    // The rest from position 10 begins with the space, so "2026-11-02 08:15:30" becomes the
    // locale's date followed by " 08:15".
    return ShownDate(date) + stamp.mid(10);
}

// A text shorter than ten characters is taken whole, and one that is no valid date comes back
// unchanged.
QString ShownDay(const std::string& timestamp) {
    const QString day = FromUtf8(timestamp.substr(0, 10));
    const QDate date = QDate::fromString(day, Qt::ISODate);
    return date.isValid() ? ShownDate(date) : day;
}

QString ShownDay(const CalendarDay& day) {
    const QDate date(day.year, day.month, day.day);
    // A day the calendar does not have, such as 30 February, makes the QDate invalid and falls
    // back to DayText.
    return date.isValid() ? ShownDate(date) : QString::fromStdString(DayText(day));
}
