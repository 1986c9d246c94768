// The Reports window's "Save PDF..." and "Print...": the clinic report of the
// period, unit and target the window shows.
#include "clinic_report.h"
#include "controls.h"
#include "file_dialog.h"
#include "message_box.h"
#include "reports_dlg.h"
#include "wait_cursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

// Any index other than kPaperLetter counts as A4.
PaperSize CVQReportsDlg::ChosenPaper() const {
    return paperCombo->currentIndex() == kPaperLetter ? PaperSize::kLetter : PaperSize::kA4;
}

// Tells the user the reason itself, so a caller only has to stop on true. An empty text from
// PeriodRefusal means the dates can be used.
bool CVQReportsDlg::ReportRefused() {
    const QString refused = PeriodRefusal();
    if (!refused.isEmpty()) {
        //: %1 is a sentence saying why.
        MessageBox(this, QCoreApplication::translate(
                             "ReportsWindow", "There is no report of these dates: %1 Please pick other dates "
                                              "first.")
                             .arg(refused));
    }
    return !refused.isEmpty();
}

// Fills report only when it returns true. On false the user has already seen a message, which is
// why SavePdf and Print then return silently. The diary is read anew for the chosen dates, while
// unit and bounds come from insight.
bool CVQReportsDlg::MakeReport(ClinicReport& report) {
    if (ReportRefused()) {
        return false;
    }
    const CWaitCursor wait;
    std::optional<PeriodData> read = ReadPeriod(connection, recordSet, databasePath, ChosenPeriod());
    if (!read) {
        MessageBox(this, QCoreApplication::translate(
                             "ReportsWindow", "The diary could not be read, so there is no report to make."));
        return false;
    }
    // Needs the data before the next statement moves it away. As an argument of that call it might
    // be evaluated after the move, since C++ does not fix the order of arguments.
    const Period period = Covering(ChosenPeriod(), *read);
    report = MakeClinicReport(std::move(*read), period, insight.unit, insight.bounds, Today(),
                              nameEdit->text().trimmed(), QDateTime::currentDateTime());
    return true;
}

void CVQReportsDlg::SavePdf() {
    // Before the file is asked for: no name is wanted for a report that cannot be made.
    if (ReportRefused()) {
        return;
    }
    // The suggested name carries the last day of the chosen period.
    const QString suggested =
        QStringLiteral("tresvane-report-%1.pdf").arg(QString::fromStdString(DayText(ChosenPeriod().last)));
    QString path = AskFileName(this, FileDialogMode::kSave,
                               QCoreApplication::translate("ReportsWindow", "Save the report as PDF"),
                               suggested, QCoreApplication::translate("ReportsWindow", "PDF files (*.pdf)"));
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".pdf");
    }
    ClinicReport report;
    // The diary is read after the file name is given, so the report holds what the diary contains
    // once the dialog has closed. MakeReport checks the dates again, a check Print relies on.
    if (!MakeReport(report)) {
        return;
    }
    QString error;
    const CWaitCursor wait;
    if (!WriteClinicReportPdf(path, report, ChosenPaper(), error)) {
        //: %1 the file, %2 why (from the system).
        MessageBox(this,
                   QCoreApplication::translate("ReportsWindow", "The report could not be saved as %1: %2")
                       .arg(path, error));
        return;
    }
    // The window has no status line, so a box says where the file went.
    MessageBox(this, QCoreApplication::translate("ReportsWindow", "Saved the report to %1")
                         .arg(QDir::toNativeSeparators(path)));
}

void CVQReportsDlg::Print() {
    ClinicReport report;
    // Made before a printer is chosen, so refused dates or an unreadable diary end the command
    // without a print dialog.
    if (!MakeReport(report)) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The page is prepared before the dialog opens on the same printer, so settings the user
    // changes there come later and are the ones painted with.
    PreparePage(printer, ChosenPaper());
    printer.setDocName(ReportTitle());
    // A hook that is set takes the place of the dialog, and its false counts as a cancel: nothing
    // is printed and no message appears.
    if (printHook) {
        if (!printHook(printer)) {
            return;
        }
    } else {
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
    }
    const CWaitCursor wait;
    // Zero is the failure result; any other value ends without a message.
    if (PaintClinicReport(printer, report) == 0) {
        MessageBox(this, QCoreApplication::translate("ReportsWindow", "The report could not be printed."));
    }
}
