#include "export_dlg.h"

#include "background_work.h"
#include "controls.h"
#include "data_exchange.h"
#include "database_connection.h"
#include "file_check.h"
#include "file_dialog.h"
#include "message_box.h"
#include "resources/dialog_templates.h"
#include "resources/transfer_ids.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

namespace {
// Like the Reports window's default period.
constexpr int kDefaultDays = 30;

std::string DayText(std::int64_t moment) {
    return QDateTime::fromSecsSinceEpoch(moment).date().toString(Qt::ISODate).toStdString();
}

// The part file is made private; the finished file gets the mode a file of that
// name would have had: the older file's, or the usual one for a new file.
void KeepModeOfTarget(const std::string& part, const std::string& target) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    const fs::file_status older = fs::status(target, ignored);
    if (fs::exists(older)) {
        fs::permissions(part, older.permissions(), ignored);
        return;
    }
    const mode_t mask = umask(0);
    umask(mask);
    fs::permissions(part, static_cast<fs::perms>(0666 & ~mask), ignored);
}

// A count as a plural form takes it.
int ClampedCount(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

} // namespace

FormatOfName FormatForFileName(const QString& path) {
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending == QStringLiteral("csv")) {
        return {TransferFormat::kCsv, true};
    }
    if (ending == QStringLiteral("jsonl") || ending == QStringLiteral("json")) {
        return {TransferFormat::kJsonLines, true};
    }
    return {TransferFormat::kCsv, false};
}

CVQExportDlg::CVQExportDlg(std::string diaryPath, QWidget* owner)
    : CDialog(kExportTemplate, owner), databasePath(std::move(diaryPath)) {}

bool CVQExportDlg::OnCreate() {
    if (databasePath.empty()) {
        MessageBox(this, ExportWindow::tr("No database name entered..."));
        return false;
    }
    return CDialog::OnCreate();
}

bool CVQExportDlg::OnInitDialog() {
    const QDateTime now = QDateTime::currentDateTime();
    fromMoment = now.addDays(1 - kDefaultDays).toSecsSinceEpoch();
    toMoment = now.toSecsSinceEpoch();
    CDialog::OnInitDialog();
    // Known by their places (WhatChoice), not by their texts.
    whatCombo->AddString(ExportWindow::tr("The whole diary"));
    whatCombo->AddString(ExportWindow::tr("Between dates"));
    whatCombo->setCurrentIndex(kWholeDiary);
    connect(whatCombo, &QComboBox::activated, this, [this] { OnWhatChange(); });
    OnWhatChange();
    return true;
}

void CVQExportDlg::DoDataExchange(DataExchange& dx) {
    CDialog::DoDataExchange(dx);
    dx.Text(ExportIds::kWhat, whatText);
    dx.Moment(ExportIds::kFrom, fromMoment);
    dx.Moment(ExportIds::kTo, toMoment);
    dx.Control(ExportIds::kWhat, whatCombo);
    dx.Control(ExportIds::kFrom, fromPicker);
    dx.Control(ExportIds::kTo, toPicker);
}

void CVQExportDlg::OnWhatChange() {
    const bool between = whatCombo->currentIndex() == kBetweenDates;
    fromPicker->setEnabled(between);
    toPicker->setEnabled(between);
}

void CVQExportDlg::OnOK() {
    UpdateData(true);
    const QString path = AskFileName(
        this, FileDialogMode::kSave, ExportWindow::tr("Export entries"), QStringLiteral("tresvane-diary.csv"),
        //: The file dialog's filters, separated by ";;": translate the names only, keep the patterns in
        //: brackets.
        ExportWindow::tr("CSV (*.csv);;JSON Lines (*.jsonl *.json);;All files (*)"));
    if (!path.isEmpty() && ExportTo(path)) {
        EndDialog(kIdOk);
    }
}

bool CVQExportDlg::ExportTo(const QString& path) {
    ExportOptions options;
    const FormatOfName format = FormatForFileName(path);
    options.format = format.format;
    if (whatCombo->currentIndex() == kBetweenDates) {
        options.from = DayText(std::min(fromMoment, toMoment));
        options.to = DayText(std::max(fromMoment, toMoment));
    }
    // Written beside the target and put in its place at the end, so a stop or
    // a failure half way leaves no half file and an older file as it was.
    QTemporaryFile part(QFileInfo(path).absolutePath() + QStringLiteral("/.tresvane-export-XXXXXX"));
    if (!part.open()) {
        //: %1 is the file chosen, %2 the system's reason.
        MessageBox(this, ExportWindow::tr("Tresvane cannot write to the folder of %1 (%2). Please choose "
                                          "another place.")
                             .arg(path, part.errorString()));
        return false;
    }
    const std::string partName = part.fileName().toStdString();
    ExportOutcome outcome;
    DatabaseConnection connection(kSqliteLibraryName, kActionBusyWaitMs);
    RunWithProgress(
        this, ExportWindow::tr("Tresvane - Export"), ExportWindow::tr("Writing the entries..."), false,
        [&](WorkProgress& progress) {
            options.cancel = &progress.CancelFlag();
            options.progress = [&](std::int64_t entries) {
                progress.Set(static_cast<std::uint64_t>(entries), 0);
            };
            std::ofstream out(partName, std::ios::binary | std::ios::trunc);
            outcome = ExportEntries(connection, databasePath, out, options);
            out.close();
            if (outcome.ok && !out) {
                outcome.ok = false;
                //: Shown after "The export could not be written to <file>: ".
                outcome.error =
                    ExportWindow::tr("the file could not be written (the disk may be full)").toStdString();
            }
        });
    if (outcome.cancelled) {
        MessageBox(this, ExportWindow::tr("The export was stopped; no file was written."));
        return false;
    }
    std::error_code renamed;
    if (outcome.ok) {
        KeepModeOfTarget(partName, path.toStdString());
        std::filesystem::rename(partName, path.toStdString(), renamed);
    }
    if (!outcome.ok || renamed) {
        const QString why = QString::fromStdString(outcome.ok ? renamed.message() : outcome.error);
        MessageBox(this,
                   //: %1 is the file chosen, %2 the reason.
                   ExportWindow::tr("The export could not be written to %1: %2. No file was written.")
                       .arg(path, why));
        return false;
    }
    part.setAutoRemove(false);
    //: %1 is the file written.
    QString done =
        ExportWindow::tr("%n entries are now in %1.", nullptr, ClampedCount(outcome.entries)).arg(path);
    if (!format.known) {
        done += QLatin1Char(' ') +
                ExportWindow::tr("The name does not end in .csv or .jsonl, so they were written as CSV.");
    }
    MessageBox(this, done);
    return true;
}
