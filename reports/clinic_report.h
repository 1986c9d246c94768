#pragma once

#include "insight.h"
#include "logbook.h"

#include <QDateTime>
#include <QLocale>
#include <QPageSize>
#include <QString>

#include <vector>

class QPagedPaintDevice;

// The report a person takes to the clinic: a summary page, the logbook, the
// lows and the site rotation, each page with a footer. The same painting goes
// to a PDF file and to a printer.

enum class PaperSize { kA4, kLetter };

// "Diabetes diary report": the first page's title, the PDF's and the print job's.
QString ReportTitle();

// Letter where the territory's paper is Letter, A4 everywhere else.
PaperSize PaperOfTerritory(QLocale::Territory territory);
QPageSize::PageSizeId PageSizeOf(PaperSize paper);
// "a4", "letter", as the command line names them.
QString PaperKey(PaperSize paper);

struct ClinicReport {
    PeriodData data; // what the logbook's texts read
    PeriodInsight insight;
    std::vector<LogbookDay> logbook;
    QString name; // of the person; empty: left out
    QDateTime made;
    CalendarDay today; // the day it was made for, which the days since last use count to at the latest
};

ClinicReport MakeClinicReport(PeriodData data, const Period& period, GlucoseUnit unit,
                              const RangeBounds& bounds, CalendarDay today, const QString& name,
                              const QDateTime& made);

// Gives the device the paper and margins most printers can print within.
void PreparePage(QPagedPaintDevice& device, PaperSize paper);
// Paints every page on the device from its current page on; the number of pages.
int PaintClinicReport(QPagedPaintDevice& device, const ClinicReport& report);
// Writes the PDF whole or leaves nothing at path; on failure error says why.
bool WriteClinicReportPdf(const QString& path, const ClinicReport& report, PaperSize paper, QString& error);
