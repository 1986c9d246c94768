/*
 * Derives every field from tag, year and n alone, so separate processes compute equal entries
 * without sharing state.
 */
#include "burst.h"

#include <QDateTime>

PlannedEntry Planned(const QString& tag, int year, int n) {
    // Spelled as in kBurstChoices, since the worker looks these names up in the drop-downs.
    static const QString medicines[] = {"Insulin", "Insulin Glargine", "Metformin"};
    static const QString locations[] = {"Abdomen", "Thigh", "Upper arm"};
    const QDateTime local = QDateTime(QDate(year, 1, 1), QTime(0, 0)).addSecs(60 * n);
    PlannedEntry entry;
    entry.identity = QStringLiteral("%1-%2").arg(tag).arg(n);
    entry.moment = local.toSecsSinceEpoch();
    entry.timestamp = local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Nine consecutive n cover every medicine and location pair; n = 5 gives Metformin, Thigh, 5,
    // 1005, 5.5, 10.
    entry.form = {medicines[n % 3],
                  locations[(n / 3) % 3],
                  QString::number(n),
                  QString::number(1000 + n),
                  QStringLiteral("%1.5").arg(n % 10),
                  QString::number(2 * n),
                  entry.identity};
    return entry;
}
