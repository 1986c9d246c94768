#pragma once

#include "dialog.h"
#include "file_guess.h"
#include "foreign.h"
#include "foreign_import.h"
#include "import.h"
#include "mapping.h"

#include <QCoreApplication>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class ReportList;
class SortedComboBox;

// The context of the texts the Import window makes in code: ImportWindow::tr("...").
class ImportWindow {
    Q_DECLARE_TR_FUNCTIONS(ImportWindow)
};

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
    void ShowForeign();
    // Read through a format's reader or the mapping (foreign files), else through our own.
    bool Foreign() const { return content == ImportContent::kForeign || content == ImportContent::kOtherCsv; }
    // The file's dates read both day first and month first, and the user has not said which.
    bool DateOrderNeeded() const;
    // Reads the file (through the foreign checks first) on the worker's thread.
    void ReadFile(ImportOutcome& outcome, const ImportOptions& options, const ForeignImportChoices& choices);
    ForeignImportChoices ChoicesShown() const;

    std::string databasePath;
    std::string filePath;
    ImportContent content = ImportContent::kTresvaneCsv;
    // A format Tresvane knows, or null.
    const ForeignFormat* format = nullptr;
    // What a foreign or mapped file holds, from the last check.
    ForeignFileFacts facts;
    // The diary's medicines, and the unit its readings are taken to be in.
    std::vector<DiaryMedicine> medicines;
    std::optional<FileGlucoseUnit> chosenUnit;
    std::optional<FileGlucoseUnit> readingsUnit;
    // The medicines the doses of each kind take.
    std::string rapidMedicine;
    std::string longMedicine;
    // The date order the user picked; nothing while the file decides.
    std::optional<DateOrder> datesPicked;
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
    SortedComboBox* timeColumnCombo = nullptr;
    SortedComboBox* glucoseUnitCombo = nullptr;
    SortedComboBox* rapidCombo = nullptr;
    SortedComboBox* longCombo = nullptr;
    SortedComboBox* foreignDatesCombo = nullptr;
    QCheckBox* skipRefusedCheck = nullptr;
};

// The whole import from the main window: a file, its preview, the import.
// True when the diary changed.
bool ImportIntoDiary(QWidget* owner, const std::string& databasePath);
