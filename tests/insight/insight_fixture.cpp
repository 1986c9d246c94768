/*
 * Builds diary rows, days and periods by hand so that ComputeInsight can be run on them without a
 * database, and words the difference when an optional figure is not the expected one. Readings
 * makes its rows through Entry, and DataOf wraps such rows for Compute. Timestamp text is held in
 * one store shared by the whole program.
 */
#include "insight_fixture.h"

#include "stored_values.h"

#include <QTime>

#include <algorithm>
#include <cmath>

std::string_view Kept(std::string_view text) {
    // Being static, the store outlives each caller's string, such as the temporary that Readings
    // passes to Entry.
    static TextStore texts;
    return texts.Keep(text);
}

EntryRow Entry(const std::string& timestamp, double smbg) {
    EntryRow row;
    row.timestamp = Kept(timestamp);
    // Text that cannot be parsed gives moment 0 instead of failing.
    row.moment = ParseEntryTimestamp(timestamp).value_or(0);
    row.smbg = smbg;
    return row;
}

std::vector<EntryRow> Readings(QDate day, int firstHour, const QList<double>& values) {
    std::vector<EntryRow> rows;
    int hour = firstHour;
    for (const double value : values) {
        // The hour wraps but the day does not: three values from hour 22 give 22:00, 23:00 and
        // 00:00 of the same day.
        const QString text = day.toString(QStringLiteral("yyyy-MM-dd ")) +
                             QTime(hour++ % 24, 0).toString(QStringLiteral("HH:mm:ss"));
        rows.push_back(Entry(text.toStdString(), value));
    }
    return rows;
}

CalendarDay DayOf(QDate date) {
    return CalendarDay{date.year(), date.month(), date.day()};
}

QDate DateOf(CalendarDay day) {
    return QDate(day.year, day.month, day.day);
}

Period PeriodOf(QDate first, QDate last) {
    return Period{DayOf(first), DayOf(last)};
}

PeriodData DataOf(std::vector<EntryRow> entries, std::optional<CalendarDay> firstEntryDay) {
    PeriodData data;
    // This must read the front row before entries is moved from; with no rows the day stays unset.
    if (!firstEntryDay && !entries.empty()) {
        firstEntryDay = DayOfTimestamp(entries.front().timestamp);
    }
    data.entries = std::move(entries);
    data.firstEntryDay = firstEntryDay;
    return data;
}

PeriodInsight Compute(const PeriodData& data, const Period& period, GlucoseUnit unit) {
    return ComputeInsight(data, period, unit, BoundsFor(unit), period.last);
}

QString Mismatch(const std::optional<double>& actual, const QVariant& expected, const char* what) {
    if (!expected.isValid()) {
        return actual ? QStringLiteral("%1: %2, expected none").arg(what).arg(*actual) : QString();
    }
    const double wanted = expected.toDouble();
    if (!actual) {
        return QStringLiteral("%1: none, expected %2").arg(what).arg(wanted);
    }
    // An expected 150 allows a difference of 1.5e-7; below 1 the allowance stays at 1e-9, so an
    // expected 0 can still match.
    if (std::fabs(*actual - wanted) <= 1e-9 * std::max(1.0, std::fabs(wanted))) {
        return QString();
    }
    return QStringLiteral("%1: %2, expected %3").arg(what).arg(*actual, 0, 'g', 17).arg(wanted, 0, 'g', 17);
}
