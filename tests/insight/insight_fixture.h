#pragma once

#include "insight.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <string>
#include <vector>

// Entries made by hand for the statistics, with their moments read as the
// diary reads them (the test's fixed time zone).
// Keeps a fixture's text for the rest of the run, for the views of hand-made rows.
std::string_view Kept(std::string_view text);
EntryRow Entry(const std::string& timestamp, double smbg = 0);
// One reading per value on day, an hour apart from firstHour:00:00.
std::vector<EntryRow> Readings(QDate day, int firstHour, const QList<double>& values);

CalendarDay DayOf(QDate date);
QDate DateOf(CalendarDay day);
Period PeriodOf(QDate first, QDate last);

// The period's data as ReadPeriod would give it; the diary's first entry is
// the first entry's day unless given.
PeriodData DataOf(std::vector<EntryRow> entries, std::optional<CalendarDay> firstEntryDay = std::nullopt);

// In mg/dL with the default bounds, today the period's last day.
PeriodInsight Compute(const PeriodData& data, const Period& period, GlucoseUnit unit = GlucoseUnit::kMgPerDl);

// An optional figure against a table's QVariant (invalid: none, otherwise equal
// to 1e-9 relative); empty when they agree, else what differs.
QString Mismatch(const std::optional<double>& actual, const QVariant& expected, const char* what);
#define COMPARE_OPTIONAL(actual, expected)                                                                   \
    do {                                                                                                     \
        const QString mismatch = Mismatch((actual), (expected), #actual);                                    \
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));                                                  \
    } while (false)
#define COMPARE_NEAR(actual, expected)                                                                       \
    COMPARE_OPTIONAL(std::optional<double>(actual), QVariant(double(expected)))
