/*
 * Lets the user add, rename and delete the medicine and site names kept in a diary database,
 * together with a few preference switches. A pick from a list looks up the row's id and turns the
 * Add button into Update; an id of -1 means that nothing is picked and that a typed name is new.
 * Storing and deleting act on that id, not on the highlighted item. Both check the name or its use
 * first, run one statement, then refill the lists, which drops the pick. Text and switches pass
 * between controls and members through UpdateData, true to read them in and false to show them.
 */
#include "config_dlg.h"

#include "controls.h"
#include "data_exchange.h"
#include "diary_file.h"
#include "entry_statements.h"
#include "file_check.h"
#include "message_box.h"
#include "name_lists.h"
#include "resources/config_ids.h"
#include "resources/dialog_templates.h"
#include "resources/string_table.h"
#include "stored_int.h"
#include "wait_cursor.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <limits>

namespace {
// The length is passed along because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The keyboard's way to a list's name: Enter or F2 picks the selected name as a
// double-click does, Delete asks to delete it. Without a selected name the keys
// go on as before (Enter is then OK's).
class ListKeys : public QObject {
  public:
    // The list becomes the parent, so Qt deletes the filter with it and the bare new in
    // OnInitDialog needs no matching delete.
    ListKeys(QListWidget* list, std::function<void()> pickName, std::function<void()> deleteName)
        : QObject(list), pick(std::move(pickName)), remove(std::move(deleteName)) {}

  protected:
    // Returning true swallows the key, so an Enter that picks a name does not also reach the
    // dialog as OK. The cast to QListWidget holds only while the filter is installed on such lists
    // and nothing else.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QListWidget*>(watched)->selectedItems().isEmpty()) {
            return QObject::eventFilter(watched, event);
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter and Delete on the numeric pad carry KeypadModifier, so that one is masked out.
        // With Shift, Ctrl or Alt held the key goes on untouched.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return QObject::eventFilter(watched, event);
        }
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            pick();
            return true;
        case Qt::Key_Delete:
            remove();
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

  private:
    std::function<void()> pick;
    std::function<void()> remove;
};
} // namespace

CVQConfigDlg::CVQConfigDlg(std::string diaryPath, QWidget* owner)
    : CDialog(kConfigTemplate, owner), connection(kSqliteLibraryName, kActionBusyWaitMs),
      databasePath(std::move(diaryPath)) {}

CVQConfigDlg::~CVQConfigDlg() = default;

// The path is tested before the open so that a missing name gets its own message. Either failure
// returns false after telling the user.
bool CVQConfigDlg::OnCreate() {
    if (!CDialog::OnCreate()) {
        return false;
    }
    if (databasePath.empty()) {
        MessageBox(this, ConfigureWindow::tr("No database name entered..."));
        return false;
    }
    if (!OpenDatabase()) {
        MessageBox(this, ConfigureWindow::tr("Unable to open database file..."));
        return false;
    }
    return true;
}

bool CVQConfigDlg::OnInitDialog() {
    // The list and combo pointers used below are the ones DoDataExchange hands to the exchange, so
    // this call has to stay ahead of the connections.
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
    // Not activated: that also fires on Enter without a selected name, when Enter is OK's.
    connect(medicineList, &QListWidget::itemDoubleClicked, this, [this] { OnMedicineListDoubleClick(); });
    connect(locationList, &QListWidget::itemDoubleClicked, this, [this] { OnLocationListDoubleClick(); });
    FillMedicineKinds();
    connect(medicineList, &QListWidget::itemSelectionChanged, this, [this] { ShowSelectedMedicineKind(); });
    // Only the user's choice (a click, the arrow keys) stores a kind, not the window showing one.
    connect(medicineKindCombo, &QComboBox::activated, this, [this] { OnMedicineKindChosen(); });
    // Delete picks first because OnMedicineDelete looks only at medicineId; without the pick it
    // would act on an earlier choice or find none. If the name is not found, the id is -1 and the
    // delete stops with its message.
    medicineList->installEventFilter(new ListKeys(
        medicineList, [this] { OnMedicineListDoubleClick(); },
        [this] {
            OnMedicineListDoubleClick();
            OnMedicineDelete();
        }));
    locationList->installEventFilter(new ListKeys(
        locationList, [this] { OnLocationListDoubleClick(); },
        [this] {
            OnLocationListDoubleClick();
            OnLocationDelete();
        }));
    return true;
}

void CVQConfigDlg::OnShowWindow(bool shown) {
    CDialog::OnShowWindow(shown);
    // Settled before the lists are filled, as StoreName relies on it to choose the insert
    // statement. A diary that cannot be opened counts as one without kinds.
    keepsKinds = OpenDatabase() && DiaryHasInsulinColumns(ReadableDiaryVersion(connection));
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
    // Each list is exchanged twice: as text, which gives Pick the selected name, and as a control,
    // which gives the pointer.
    dx.Text(ConfigIds::kLocationList, locationListText);
    dx.Control(ConfigIds::kLocationList, locationList);
    dx.Text(ConfigIds::kMedicineList, medicineListText);
    dx.Control(ConfigIds::kMedicineList, medicineList);
    dx.Control(ConfigIds::kMedicineKind, medicineKindCombo);
    dx.Control(ConfigIds::kMedicineAdd, medicineAddButton);
    dx.Control(ConfigIds::kLocationAdd, locationAddButton);
}

bool CVQConfigDlg::OpenDatabase() {
    return connection.Open(databasePath);
}

// Returns true only when the statement ran. A failed execution is told here, with the line that
// the diary was not written put first for list changes; a failed open returns false without a
// message from this method.
bool CVQConfigDlg::RunStatement(const std::string& statement, bool listChange) {
    const CWaitCursor wait;
    if (!OpenDatabase()) {
        return false;
    }
    if (connection.Execute(statement)) {
        return true;
    }
    const QString lead = listChange ? DiaryNotWritten() + QLatin1Char('\n') : QString();
    MessageBox(this, lead + FromUtf8(ExecutionFailureText(statement)));
    return false;
}

void CVQConfigDlg::RefreshLists() {
    // The ids go back to -1 before the refill, since the rows they stood for may just have been
    // renamed or deleted.
    medicineId = -1;
    locationId = -1;
    pickedLocationName.clear();
    if (!FillMedicineList()) {
        MessageBox(this, ConfigureWindow::tr("Error updating Medicine List..."));
    }
    if (!FillLocationList()) {
        MessageBox(this, ConfigureWindow::tr("Error updating Location List..."));
    }
    medicineAddButton->setText(ConfigureWindow::tr("Add"));
    locationAddButton->setText(ConfigureWindow::tr("Add"));
    // Reads the switches and the rest in before the names are emptied; otherwise the
    // UpdateData(false) below would put older member values back over what the controls show.
    UpdateData(true);
    locationName.clear();
    medicineName.clear();
    UpdateData(false);
    ShowSelectedMedicineKind();
}

// The list is emptied before the read, so after a failure the former names are gone rather than
// left looking current.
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

// Gives the text "-1" when the lookup returns nothing, which Pick turns into the id for no row.
std::string CVQConfigDlg::LookupIdByName(const std::string& name, const char* table) {
    const CWaitCursor wait;
    return LookupNameId(connection, recordSet, databasePath, table, name).value_or("-1");
}

// A double-click that leaves no item selected picks nothing, and so does a
// name the lookup cannot find: an id the file does not hold would make Update
// and Delete act on no row.
void CVQConfigDlg::Pick(SortedListBox* list, const std::string& listText, const char* table,
                        std::string& name, int& id, QPushButton* addButton) {
    if (list->selectedItems().isEmpty()) {
        return;
    }
    // listText refers to a member of the dialog, so this call is what brings it up to the item
    // selected now. It must come before the copy into name.
    UpdateData(true);
    name = listText;
    const std::string found = LookupIdByName(name, table);
    // An empty id counts as not found too. For example, \"7\" gives id 7 and the button reads
    // Update, while \"-1\" or an empty text gives -1 and Add.
    id = found.empty() ? -1 : ReadStoredInt(found);
    addButton->setText(id < 0 ? ConfigureWindow::tr("Add") : ConfigureWindow::tr("Update"));
    UpdateData(false);
}

void CVQConfigDlg::OnMedicineListDoubleClick() {
    Pick(medicineList, medicineListText, kMedicineTable, medicineName, medicineId, medicineAddButton);
}

void CVQConfigDlg::OnLocationListDoubleClick() {
    Pick(locationList, locationListText, kLocationTable, locationName, locationId, locationAddButton);
    // Kept apart from locationName, which follows the edit field: the user may type over it after
    // the pick, and the delete question must still name the stored site.
    pickedLocationName = locationId < 0 ? std::string() : locationName;
}

// No value means that the diary could not be opened or the count not read, and callers must not
// take that for zero. Only the failed read shows a message here.
std::optional<std::int64_t> CVQConfigDlg::Count(const std::string& statement) {
    if (!OpenDatabase()) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> count = ReadCount(connection, recordSet, databasePath, statement);
    if (!count) {
        MessageBox(this, FromUtf8(ExecutionFailureText(statement)));
    }
    return count;
}

// An empty name shows as a blank item, and of two rows with one name the
// entry form can only ever reach the first. A list that cannot be read cannot
// be written either: the statement then tells its own failure.
bool CVQConfigDlg::NameRefused(const char* table, const std::string& name, int id) {
    if (IsBlankName(name)) {
        MessageBox(this,
                   ConfigureWindow::tr("Please type a name: an empty name would show as a blank line."));
        return true;
    }
    // The id goes along so that the row being renamed is not held against its own name. ReadCount
    // is called directly because Count would show a message on failure, ahead of the one from the
    // statement itself.
    const std::optional<std::int64_t> named =
        ReadCount(connection, recordSet, databasePath, OtherRowsNamedStatement(table, name, id));
    if (named && *named > 0) {
        MessageBox(this, ConfigureWindow::tr("\"%1\" is already in the list. Please choose another name: "
                                             "entries could never pick a second one.")
                             .arg(FromUtf8(name)));
        return true;
    }
    return false;
}

// Every view joins the entries on both lists, so the entries of a deleted row
// would vanish from the diary while still stored.
bool CVQConfigDlg::DeleteRefused(const char* table, int id) {
    // Without a count the delete is refused, since entries might still use the row.
    const std::optional<std::int64_t> inUse = Count(EntriesUsingStatement(table, id));
    if (!inUse) {
        return true;
    }
    if (*inUse == 0) {
        return false;
    }
    // tr takes its count as an int, so a larger one is capped: 3000000000 would show as
    // 2147483647.
    const int count = static_cast<int>(std::min<std::int64_t>(*inUse, std::numeric_limits<int>::max()));
    MessageBox(this,
               std::string_view(table) == kMedicineTable
                   ? ConfigureWindow::tr("%n entries use this medicine, so it cannot be deleted without "
                                         "hiding them. Rename it instead.",
                                         nullptr, count)
                   : ConfigureWindow::tr("%n entries use this site, so it cannot be deleted without hiding "
                                         "them. Rename it instead; a name beginning with \"-\" takes it "
                                         "off the entry form and keeps its entries.",
                                         nullptr, count));
    return true;
}

// An update or delete that matches no row still succeeds in SQL, for instance when the name was
// removed elsewhere after the pick. Ask right after the statement, before another change replaces
// the count. A true result has already refilled the lists and told the user, so callers just stop.
bool CVQConfigDlg::NothingChanged() {
    if (ChangedRows(connection, recordSet) != 0) {
        return false;
    }
    TellNameGone();
    return true;
}

void CVQConfigDlg::TellNameGone() {
    // Refilled before the message, so the list behind it is already current and the stale pick is
    // dropped.
    RefreshLists();
    MessageBox(this, ConfigureWindow::tr("Nothing was changed: the name picked is no longer in the list."));
}

void CVQConfigDlg::StoreName(const char* table, const std::string& name, int id) {
    // Stored as typed, spaces and letter case kept.
    if (NameRefused(table, name, id)) {
        return;
    }
    // A new medicine takes the kind shown, where the diary keeps kinds.
    const bool withKind = keepsKinds && std::string_view(table) == kMedicineTable;
    // With id 7 this renames row 7 and passes no kind. With id -1 a medicine is inserted with the
    // kind shown if the diary keeps kinds; a site, or a medicine in a diary without them, is
    // inserted by name alone.
    const std::string statement = id >= 0    ? RenameStatement(table, id, name)
                                  : withKind ? InsertMedicineStatement(name, ShownKind())
                                             : InsertNameStatement(table, name);
    // Only a rename can miss its row, so an insert skips that check. RefreshLists empties the
    // member that name refers to, so name must not be used after it.
    if (RunStatement(statement, true) && (id < 0 || !NothingChanged())) {
        RefreshLists();
        MessageBox(this, ConfigureWindow::tr("Done!"));
    }
}

void CVQConfigDlg::OnMedicineAdd() {
    UpdateData(true);
    StoreName(kMedicineTable, medicineName, medicineId);
    // After a success this shows the emptied field; after a refusal or failed statement the name
    // is still in the member, so the user can correct it.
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
    medicineListText.clear();
    medicineAddButton->setText(ConfigureWindow::tr("Add"));
    UpdateData(false);
    // Ready for a new medicine: the kind shown is no longer the selected one's.
    medicineList->clearSelection();
}

void CVQConfigDlg::OnLocationClear() {
    UpdateData(true);
    locationName.clear();
    locationId = -1;
    // Goes with the id: the delete question must not name a site that is no longer picked.
    pickedLocationName.clear();
    locationAddButton->setText(ConfigureWindow::tr("Add"));
    UpdateData(false);
}

// Works on the last pick. Merely highlighting another item does not change medicineId, so that
// item is not the one deleted.
void CVQConfigDlg::OnMedicineDelete() {
    if (medicineId < 0) {
        MessageBox(this, ConfigureWindow::tr("Error: No saved entry found to delete."));
        return;
    }
    if (DeleteRefused(kMedicineTable, medicineId)) {
        return;
    }
    //: %1 is the medicine's number in the diary.
    const int answer =
        MessageBox(this, ConfigureWindow::tr("Are you sure you wish to delete %1?").arg(medicineId),
                   ConfigureWindow::tr("Delete Entry?"), MessageButtons::OkCancel);
    if (answer == kIdOk) {
        DeleteMedicineById(medicineId);
    }
}

void CVQConfigDlg::OnLocationDelete() {
    if (locationId < 0) {
        MessageBox(this, ConfigureWindow::tr("Error: No entry found to delete."));
        return;
    }
    // Checked before the question, so the user is not asked to confirm a delete that would then be
    // refused.
    if (DeleteRefused(kLocationTable, locationId)) {
        return;
    }
    const int answer = MessageBox(
        //: %1 is the site's name.
        this, ConfigureWindow::tr("Are you sure you wish to delete %1?").arg(FromUtf8(pickedLocationName)),
        ConfigureWindow::tr("Delete Entry?"), MessageButtons::OkCancel);
    if (answer == kIdOk) {
        DeleteLocationById(locationId);
    }
}

void CVQConfigDlg::DeleteMedicineById(int id) {
    // The order matters: a failed statement ends here with its own message and keeps the pick, and
    // only one that ran is asked for its changed rows. The id is a copy, so the reset in
    // RefreshLists does not touch it.
    if (RunStatement(DeleteMedicineStatement(id), true) && !NothingChanged()) {
        MessageBox(this, ConfigureWindow::tr("Deleted!"));
        RefreshLists();
    }
}

void CVQConfigDlg::DeleteLocationById(int id) {
    // Here too success is told only if a row really went; otherwise NothingChanged has already
    // spoken and refilled the lists.
    if (RunStatement(DeleteLocationStatement(id), true) && !NothingChanged()) {
        MessageBox(this, ConfigureWindow::tr("Deleted!"));
        RefreshLists();
    }
}
