#include "track_dlg.h"

#include "main_database.h"
#include "reports/reports_dlg.h"

void CVQTrackDlg::OnReports() {
    CVQReportsDlg reports(diary.Path(), this);
    // The window only reads the diary: the main window has nothing to refresh.
    reports.RunModal();
}
