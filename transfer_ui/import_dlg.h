#pragma once

#include "dialog.h"
#include "file_guess.h"
#include "import.h"
#include "mapping.h"

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class ReportList;
class SortedComboBox;

// Import: the preview of what a file would add (counts, refused rows with
// their lines, names to add), the mapping of another program's columns, the
// medicine and site for rows that name none; then the import itself, all or
// nothing. Each check and the import run off the window's thread on a
// connection of their own.
class CVQImportDlg : public CDialog {
    Q_OBJECT
  public:
    // Imports the file at importPath into the diary at diaryPath.
    CVQImportDlg(std::string diaryPath, std::string importPath, QWidget* owner = nullptr);

    // Checks the file again as the controls say now, and shows what it found.
    void Replan();
    void OnDelimiterChange();
    // Reads the file into the diary (or only counts, for a dry run) as the controls say.
    ImportOutcome RunImport(bool dryRun, QWidget* progressOwner);
    bool CanImport() const;

    // The import, once it has run.
    const std::optional<ImportOutcome>& Imported() const { return imported; }

  protected:
    bool OnCreate() override;
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

  private:
    // The mapping from a request, the guesses for what it leaves open.
    void Resolve(const MappingRequest& request);
    MappingRequest RequestShown() const;
    void ShowMapping();
    void ShowPlan();
    void ShowImportChoice();

    std::string databasePath;
    std::string filePath;
    ImportFileKind kind = ImportFileKind::kTresvaneCsv;
    // Another program's CSV: its columns and the mapping in use (none when it cannot be read).
    std::vector<std::string> columns;
    std::optional<CsvMapping> mapping;
    std::string mappingError;
    // The last check, and whether it ran to its end.
    ImportOutcome plan;
    bool planned = false;
    // The import, once it has run.
    std::optional<ImportOutcome> imported;

    std::string medicineText;
    std::string siteText;
    int skipRefused = 0;
    QLabel* countsLabel = nullptr;
    QLabel* mappingShown = nullptr;
    QLabel* refusedNote = nullptr;
    ReportList* refusedList = nullptr;
    ReportList* addedList = nullptr;
    SortedComboBox* medicineCombo = nullptr;
    SortedComboBox* siteCombo = nullptr;
    SortedComboBox* dateColumnCombo = nullptr;
    SortedComboBox* dateOrderCombo = nullptr;
    SortedComboBox* delimiterCombo = nullptr;
    SortedComboBox* glucoseColumnCombo = nullptr;
    SortedComboBox* carbsColumnCombo = nullptr;
    SortedComboBox* decimalCombo = nullptr;
    SortedComboBox* notesColumnCombo = nullptr;
    QCheckBox* skipRefusedCheck = nullptr;
};

// The whole import from the main window: a file, its preview, the import.
// True when the diary changed.
bool ImportIntoDiary(QWidget* owner, const std::string& databasePath);
