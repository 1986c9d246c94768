/*
 * Turns the figures held in insight into rows of UTF-8 text for the window's lists of statistics,
 * low readings and A1c values. Each filler builds its rows in reading order and hands them to
 * Fill, which replaces what the list held, so insight has to be up to date before a filler runs.
 */
#include "reports_dlg.h"

#include "figures_text.h"
#include "language.h"
#include "report_list.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {
// Rows given top first; the list shows the last inserted on top.
void Fill(ReportList* list, const std::vector<std::vector<std::string>>& rows) {
    ReportModel* model = list->Model();
    model->BeginBatch();
    model->DeleteAllItems();
    // Inserting at the top reverses the order, so the last row goes in first: A, B, C are inserted
    // as C, B, A and read A, B, C.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // Views into the caller's strings, valid only while the filler that built them runs.
        std::vector<std::string_view> cells(row->begin(), row->end());
        model->InsertItemAtTop(cells);
    }
    model->EndBatch();
    list->FitColumnsToContents();
}

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}
} // namespace

void CVQReportsDlg::FillStatistics() {
    std::vector<std::vector<std::string>> rows;
    for (const auto& [name, value] : StatisticsRows(insight)) {
        rows.push_back({Utf8(name), Utf8(value)});
    }
    Fill(statisticsList, rows);
}

void CVQReportsDlg::FillLows() {
    std::vector<std::vector<std::string>> rows;
    // Newest first, as in the entry list.
    for (auto low = insight.lows.rbegin(); low != insight.lows.rend(); ++low) {
        rows.push_back({Utf8(ShownTimestamp(low->timestamp)), Utf8(ReadingNumber(low->value, insight.unit)),
                        Utf8(low->veryLow ? QCoreApplication::translate("ReportsWindow", "very low")
                                          : QCoreApplication::translate("ReportsWindow", "low")),
                        low->medicine, low->site, low->notes});
    }
    Fill(lowsList, rows);
}

void CVQReportsDlg::FillLabA1c() {
    std::vector<std::vector<std::string>> rows;
    for (auto a1c = insight.labA1c.rbegin(); a1c != insight.labA1c.rend(); ++a1c) {
        // Up to ten significant digits without trailing zeros: 6.5 gives "6.5" and 7.0 gives "7".
        rows.push_back(
            {Utf8(ShownDay(a1c->timestamp)), Utf8(ShownNumber(QString::number(a1c->value, 'g', 10)))});
    }
    Fill(labA1cList, rows);
}
