#include "config_dlg.h"

#include "controls.h"
#include "data_exchange.h"
#include "file_check.h"
#include "message_box.h"
#include "name_lists.h"
#include "resources/config_ids.h"
#include "resources/dialog_templates.h"
#include "resources/string_table.h"
#include "stored_int.h"
#include "wait_cursor.h"

#include <QPushButton>

namespace {
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

CVQConfigDlg::CVQConfigDlg(QWidget* owner)
    : CDialog(kConfigTemplate, owner), connection(kSqliteLibraryName, kActionBusyWaitMs) {}

CVQConfigDlg::~CVQConfigDlg() = default;

bool CVQConfigDlg::OnCreate() {
    if (!CDialog::OnCreate()) {
        return false;
    }
    if (databasePath.empty()) {
        MessageBox(this, QStringLiteral("No database name entered..."));
        return false;
    }
    if (!OpenDatabase()) {
        MessageBox(this, QStringLiteral("Unable to open database file..."));
        return false;
    }
    return true;
}

bool CVQConfigDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    OnClicked(ConfigIds::kMedicineAdd, [this] { OnMedicineAdd(); });
    OnClicked(ConfigIds::kMedicineClear, [this] { OnMedicineClear(); });
    OnClicked(ConfigIds::kMedicineDelete, [this] { OnMedicineDelete(); });
    OnClicked(ConfigIds::kLocationAdd, [this] { OnLocationAdd(); });
    OnClicked(ConfigIds::kLocationClear, [this] { OnLocationClear(); });
    OnClicked(ConfigIds::kLocationDelete, [this] { OnLocationDelete(); });
    OnClicked(ConfigIds::kRememberLastMedication, [this] { OnRememberLastMedication(); });
    OnClicked(ConfigIds::kSuggestFurthestLocation, [this] { OnSuggestFurthestLocation(); });
    OnClicked(ConfigIds::kIssueWarnings, [this] { OnIssueWarnings(); });
    // Not activated: that also fires on Enter, which belongs to the OK button.
    connect(medicineList, &QListWidget::itemDoubleClicked, this, [this] { OnMedicineListDoubleClick(); });
    connect(locationList, &QListWidget::itemDoubleClicked, this, [this] { OnLocationListDoubleClick(); });
    return true;
}

void CVQConfigDlg::OnShowWindow(bool shown) {
    CDialog::OnShowWindow(shown);
    RefreshLists();
    LoadPreferenceSwitches();
}

void CVQConfigDlg::DoDataExchange(DataExchange& dx) {
    CDialog::DoDataExchange(dx);
    dx.Text(ConfigIds::kMedicineName, medicineName);
    dx.Text(ConfigIds::kLocationName, locationName);
    dx.Check(ConfigIds::kRememberLastMedication, rememberLastMedication);
    dx.Check(ConfigIds::kSuggestFurthestLocation, suggestFurthestLocation);
    dx.Check(ConfigIds::kIssueWarnings, issueWarnings);
    dx.Text(ConfigIds::kLocationList, locationListText);
    dx.Control(ConfigIds::kLocationList, locationList);
    dx.Text(ConfigIds::kMedicineList, medicineListText);
    dx.Control(ConfigIds::kMedicineList, medicineList);
    dx.Control(ConfigIds::kMedicineAdd, medicineAddButton);
    dx.Control(ConfigIds::kLocationAdd, locationAddButton);
}

bool CVQConfigDlg::OpenDatabase() {
    return connection.Open(databasePath);
}

bool CVQConfigDlg::RunStatement(const std::string& statement, bool listChange) {
    const CWaitCursor wait;
    if (!OpenDatabase()) {
        return false;
    }
    if (connection.Execute(statement)) {
        return true;
    }
    const std::string lead = listChange ? std::string(kDiaryNotWritten) + "\n" : std::string();
    MessageBox(this, FromUtf8(lead + ExecutionFailureText(statement)));
    return false;
}

void CVQConfigDlg::RefreshLists() {
    medicineId = -1;
    locationId = -1;
    pickedLocationName.clear();
    if (!FillMedicineList()) {
        MessageBox(this, QStringLiteral("Error updating Medicine List..."));
    }
    if (!FillLocationList()) {
        MessageBox(this, QStringLiteral("Error updating Location List..."));
    }
    medicineAddButton->setText(QStringLiteral("Add"));
    locationAddButton->setText(QStringLiteral("Add"));
    UpdateData(true);
    locationName.clear();
    medicineName.clear();
    UpdateData(false);
}

bool CVQConfigDlg::FillList(SortedListBox* list, const char* table) {
    const CWaitCursor wait;
    list->ResetContent();
    return ReadNames(connection, recordSet, databasePath, table,
                     [list](std::string_view name) { list->AddString(FromUtf8(name)); });
}

bool CVQConfigDlg::FillMedicineList() {
    return FillList(medicineList, kMedicineTable);
}

bool CVQConfigDlg::FillLocationList() {
    return FillList(locationList, kLocationTable);
}

std::string CVQConfigDlg::LookupIdByName(const std::string& name, const char* table) {
    const CWaitCursor wait;
    return LookupNameId(connection, recordSet, databasePath, table, name).value_or("-1");
}

// A double-click that leaves no item selected picks nothing.
void CVQConfigDlg::OnMedicineListDoubleClick() {
    if (medicineList->selectedItems().isEmpty()) {
        return;
    }
    UpdateData(true);
    medicineName = medicineListText;
    medicineId = ReadStoredInt(LookupIdByName(medicineName, kMedicineTable));
    medicineAddButton->setText(QStringLiteral("Update"));
    UpdateData(false);
}

void CVQConfigDlg::OnLocationListDoubleClick() {
    if (locationList->selectedItems().isEmpty()) {
        return;
    }
    UpdateData(true);
    locationName = locationListText;
    locationId = ReadStoredInt(LookupIdByName(locationName, kLocationTable));
    pickedLocationName = locationId < 0 ? std::string() : locationName;
    locationAddButton->setText(QStringLiteral("Update"));
    UpdateData(false);
}

void CVQConfigDlg::StoreName(const char* table, const std::string& name, int id) {
    // Stored as typed: no trimming, and an empty or repeated name is allowed.
    const std::string statement =
        id < 0 ? InsertNameStatement(table, name) : RenameStatement(table, id, name);
    if (RunStatement(statement, true)) {
        RefreshLists();
        MessageBox(this, QStringLiteral("Done!"));
    }
}

void CVQConfigDlg::OnMedicineAdd() {
    UpdateData(true);
    StoreName(kMedicineTable, medicineName, medicineId);
    UpdateData(false);
}

void CVQConfigDlg::OnLocationAdd() {
    UpdateData(true);
    StoreName(kLocationTable, locationName, locationId);
    UpdateData(false);
}

void CVQConfigDlg::OnMedicineClear() {
    UpdateData(true);
    medicineName.clear();
    medicineId = -1;
    medicineAddButton->setText(QStringLiteral("Add"));
    UpdateData(false);
}

void CVQConfigDlg::OnLocationClear() {
    UpdateData(true);
    locationName.clear();
    locationId = -1;
    pickedLocationName.clear();
    locationAddButton->setText(QStringLiteral("Add"));
    UpdateData(false);
}

void CVQConfigDlg::OnMedicineDelete() {
    if (medicineId < 0) {
        MessageBox(this, QStringLiteral("Error: No saved entry found to delete."));
        return;
    }
    const int answer = MessageBox(this, QStringLiteral("Are you sure you wish to delete %1?").arg(medicineId),
                                  QStringLiteral("Delete Entry?"), MessageButtons::OkCancel);
    if (answer == kIdOk) {
        DeleteMedicineById(medicineId);
    }
}

void CVQConfigDlg::OnLocationDelete() {
    if (locationId < 0) {
        MessageBox(this, QStringLiteral("Error: No entry found to delete."));
        return;
    }
    const int answer = MessageBox(
        this, QStringLiteral("Are you sure you wish to delete %1?").arg(FromUtf8(pickedLocationName)),
        QStringLiteral("Delete Entry?"), MessageButtons::OkCancel);
    if (answer == kIdOk) {
        DeleteLocationById(locationId);
    }
}

void CVQConfigDlg::DeleteMedicineById(int id) {
    if (RunStatement(DeleteMedicineStatement(id), true)) {
        MessageBox(this, QStringLiteral("Deleted!"));
        RefreshLists();
    }
}

void CVQConfigDlg::DeleteLocationById(int id) {
    if (RunStatement(DeleteLocationStatement(id), true)) {
        MessageBox(this, QStringLiteral("Deleted!"));
        RefreshLists();
    }
}
