#pragma once

#include "insight.h"

#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

// A front and a back outline of a body, drawn here, with a zone for each of
// the eight sites a new diary starts with, coloured by the days since the
// site was last used and labelled with its name and those days.
class SiteMap : public QWidget {
    Q_OBJECT
  public:
    explicit SiteMap(QWidget* parent = nullptr);

    // The names of the sites the map shows.
    static const QStringList& MapSites();
    static bool OnMap(const std::string& name);
    // Recently used sites are warm, rested ones green, unused ones grey.
    static QColor ColourForDays(std::optional<int> days);
    // "3 days ago", "today", "never used"; "0 days ago" when counted to a day before today.
    static QString DaysText(std::optional<int> days, bool countedToToday = true);
    // The day the days since last use are counted to: the period's last day, today at the latest.
    static CalendarDay CountedTo(const Period& period, CalendarDay today);

    // The sites with their days since last use, counted to countedTo.
    void SetSites(const std::vector<SiteUse>& sites, CalendarDay countedTo);
    // What the legend says the days are counted to: "Days since last use, counted to 2026-12-18".
    QString CountCaption() const;
    // The colour the zone of site is painted in; invalid for a name the map does not show.
    QColor ZoneColour(const QString& site) const;
    // The label under the zone's name.
    QString ZoneText(const QString& site) const;

    // Draws the map into area: the same drawing on screen, in a picture or on paper.
    void Paint(QPainter& painter, const QRectF& area) const;
    // Where the zone of site lies when the map is drawn into area; empty for a name it does not show.
    QRectF ZoneRect(const QString& site, const QRectF& area) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The widget's font, a little smaller, so the names fit beside the figures.
    QFont MapFont() const;

    QMap<QString, std::optional<int>> daysSince;
    CalendarDay countedTo = Today();
};
