#pragma once

#include "dialog.h"
#include "export.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <string>

class DateTimePicker;
class SortedComboBox;

// The context of the texts the Export window makes in code: ExportWindow::tr("...").
class ExportWindow {
    Q_DECLARE_TR_FUNCTIONS(ExportWindow)
};

// Export: the whole diary or the entries between two dates, to a file whose
// name ending chooses the format. The file appears whole or not at all.
class CVQExportDlg : public CDialog {
    Q_OBJECT
  public:
    // Exports from the diary at diaryPath.
    explicit CVQExportDlg(std::string diaryPath, QWidget* owner = nullptr);

    // The choices of the entries drop-down, in order.
    enum WhatChoice { kWholeDiary, kBetweenDates };

    // Writes the chosen entries to path; says how it went. True when the file is written.
    bool ExportTo(const QString& path);
    void OnWhatChange();

    const std::string& DatabasePath() const { return databasePath; }

  protected:
    bool OnCreate() override;
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    // Asks for the file, then exports; the window stays while the user can still choose again.
    void OnOK() override;

  private:
    std::string databasePath;
    std::string whatText;
    std::int64_t fromMoment = 0;
    std::int64_t toMoment = 0;
    SortedComboBox* whatCombo = nullptr;
    DateTimePicker* fromPicker = nullptr;
    DateTimePicker* toPicker = nullptr;
};

// The format a file's name asks for; known is false when its ending names
// none that Tresvane writes, and then the format is CSV.
struct FormatOfName {
    TransferFormat format = TransferFormat::kCsv;
    bool known = false;
};
FormatOfName FormatForFileName(const QString& path);
