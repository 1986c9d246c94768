#pragma once

#include "database_connection.h"
#include "dialog.h"
#include "record_set.h"

#include <QCoreApplication>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class MedicineKind;
class QPushButton;
class SortedComboBox;
class SortedListBox;

// The context of the texts the Configure window makes in code: ConfigureWindow::tr("...").
class ConfigureWindow {
    Q_DECLARE_TR_FUNCTIONS(ConfigureWindow)
};

// The medicine and location lists and the preference switches. Every change
// is stored the moment it is made; OK and Cancel only close the window.
class CVQConfigDlg : public CDialog {
    Q_OBJECT
  public:
    // Works on the diary at diaryPath.
    explicit CVQConfigDlg(std::string diaryPath, QWidget* owner = nullptr);
    ~CVQConfigDlg() override;

    // Empties both name fields and forgets both picks.
    void RefreshLists();
    bool FillMedicineList();
    bool FillLocationList();
    // The id of the first row of table named name, as text: empty when there
    // is none, "-1" when the file cannot be opened.
    std::string LookupIdByName(const std::string& name, const char* table);

    void OnMedicineListDoubleClick();
    void OnLocationListDoubleClick();
    void OnMedicineAdd();
    void OnLocationAdd();
    void OnMedicineClear();
    void OnLocationClear();
    void OnMedicineDelete();
    void OnLocationDelete();
    void DeleteMedicineById(int id);
    void DeleteLocationById(int id);

    // The kind drop-down shows the kind of the medicine selected in the list,
    // or, with none selected, the kind the next medicine added takes.
    void ShowSelectedMedicineKind();
    // The user chose a kind: stored at once for the selected medicine.
    void OnMedicineKindChosen();

    void LoadPreferenceSwitches();
    void OnRememberLastMedication();
    void OnSuggestFurthestLocation();
    void OnIssueWarnings();

    const std::string& DatabasePath() const { return databasePath; }
    // The window's own connection: tests take its engine away to see the window cope.
    DatabaseConnection& Connection() { return connection; }
    const CSmartDBRecordSet& RecordSet() const { return recordSet; }
    // The rows picked for editing (-1: none), and the name the location was picked with.
    int PickedMedicineId() const { return medicineId; }
    int PickedLocationId() const { return locationId; }
    const std::string& PickedLocationName() const { return pickedLocationName; }
    // The diary keeps medicine kinds (read when the window opens): a diary of
    // the first kind shows the choice disabled.
    bool KeepsMedicineKinds() const { return keepsKinds; }

  protected:
    bool OnCreate() override;
    bool OnInitDialog() override;
    void OnShowWindow(bool shown) override;
    void DoDataExchange(DataExchange& dx) override;

  private:
    bool OpenDatabase();
    // Runs a statement that changes the file; reports a rejected one.
    // False when the file could not be opened or the engine refused it.
    // A refused list change names the diary file first; a switch keeps the
    // statement message alone.
    bool RunStatement(const std::string& statement, bool listChange);
    bool FillList(SortedListBox* list, const char* table);
    // The count a statement gives; nothing, after the statement's failure box, when it cannot be read.
    std::optional<std::int64_t> Count(const std::string& statement);
    // Refuses, with a box, a name that could never be picked for an entry.
    bool NameRefused(const char* table, const std::string& name, int id);
    // Refuses, with a box, a delete that would hide the entries using the row.
    bool DeleteRefused(const char* table, int id);
    // After an update or delete: true, with a box, when it met no row.
    bool NothingChanged();
    // Add/Update of either list, on fields already read.
    void StoreName(const char* table, const std::string& name, int id);
    // Picks the row of the list's selected name for editing.
    void Pick(SortedListBox* list, const std::string& listText, const char* table, std::string& name, int& id,
              QPushButton* addButton);
    void StoreSwitch(const char* column, const int& member);
    MedicineKind ShownKind() const;
    void FillMedicineKinds();
    // The lists read again and a box saying the name picked is gone.
    void TellNameGone();

    DatabaseConnection connection;
    CSmartDBRecordSet recordSet;
    std::string databasePath;
    std::string medicineName;
    std::string locationName;
    int rememberLastMedication = 0;
    int suggestFurthestLocation = 0;
    int issueWarnings = 0;
    std::string locationListText;
    SortedListBox* locationList = nullptr;
    std::string medicineListText;
    SortedListBox* medicineList = nullptr;
    SortedComboBox* medicineKindCombo = nullptr;
    bool keepsKinds = true;
    int medicineId = 0;
    int locationId = 0;
    QPushButton* medicineAddButton = nullptr;
    QPushButton* locationAddButton = nullptr;
    // The name the location pick was made with. The delete question names it,
    // not the field, which any later reading of the fields overwrites with
    // whatever was typed there: the user must confirm the row that goes.
    std::string pickedLocationName;
};
