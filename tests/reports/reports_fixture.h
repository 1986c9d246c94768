#pragma once

#include "dialog_input.h"
#include "message_box_recorder.h"
#include "temp_database.h"

#include "main_window_fixture.h"
#include "reports/reports_dlg.h"

#include <QStringList>

#include <memory>
#include <string>

class ChartBox;
class DateTimePicker;
class QAbstractSeries;
class QChart;
class QImage;
class QLineEdit;
class QXYSeries;
class SiteMap;
class SortedComboBox;

// A Reports window opened on its own on a fresh diary in a temporary folder,
// with every message box recorded instead of shown and no unit remembered.
class ReportsFixture {
  public:
    // Statements run on the diary before the window opens.
    explicit ReportsFixture(const std::string& setup = {});
    ~ReportsFixture();

    // Makes the window on path and runs it up to its event loop; the result of Create().
    int open(const std::string& path = TempDatabase::kFileName);

    // What a user does, through the real controls.
    void choosePeriod(CVQReportsDlg::PeriodChoice choice);
    void chooseUnit(const QString& unit);
    // Types into a target field and leaves it with Enter.
    void typeTarget(int field, const QString& text);

    // The value the statistics table shows for the figure named name.
    QString statistic(const QString& name) const;
    QStringList rows(int list) const;

    // The window's controls by id (resources/reports_ids.h).
    SortedComboBox* combo(int id) const;
    DateTimePicker* picker(int id) const;
    QLineEdit* edit(int id) const;
    ChartBox* chart(int id) const;
    SiteMap* siteMap() const;

    TempDatabase db;
    MessageBoxRecorder boxes;
    std::unique_ptr<CVQReportsDlg> window;
};

// An entry days before today at a time of day ("08:00:00"), for building diaries around today.
std::string DaysAgo(int days, const char* time = "08:00:00");
// The insert of an entry with that SMBG; site and medicine ids 1 unless given.
std::string ReadingInsert(int daysAgo, const char* time, double smbg, int locid = 1, double a1c = 0,
                          const std::string& notes = {});

// The insert of an entry with a dose of medicine medid ("NULL": none named) and that SMBG (0: none).
std::string DoseInsert(int daysAgo, const char* time, const std::string& medid, double units,
                       double smbg = 0);

// The series of chart named name; nullptr when none.
QAbstractSeries* SeriesNamed(const QChart* chart, const QString& name);
QList<QPointF> PointsOf(const QChart* chart, const QString& name);

// The chart's scene drawn on white, one pixel a scene unit.
QImage Drawn(const QChart* chart);
// Every text the chart shows: axis labels, bar labels, legend names; none that is drawn clear.
QStringList ShownTexts(const QChart* chart);

// Forgets the unit, the window size and the folder remembered by earlier runs of the window.
void ForgetReportSettings();
