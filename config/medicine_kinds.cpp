#include "config_dlg.h"

#include "controls.h"
#include "medicine_kind.h"
#include "name_lists.h"
#include "stored_int.h"
#include "wait_cursor.h"

#include <QListWidget>

#include <cstddef>

namespace {
// The kind drop-down's items, in the order of kMedicineKinds.
// Translated where shown; the kind is known by its place.
constexpr const char* kKindNames[] = {
    //: A kind of medicine: rapid-acting insulin, taken for meals and corrections.
    QT_TRANSLATE_NOOP("ConfigureWindow", "Rapid-acting (meals and corrections)"),
    //: A kind of medicine: long-acting (basal) insulin.
    QT_TRANSLATE_NOOP("ConfigureWindow", "Long-acting (basal)"),
    //: A kind of medicine: premixed insulin.
    QT_TRANSLATE_NOOP("ConfigureWindow", "Mixed"),
    QT_TRANSLATE_NOOP("ConfigureWindow", "Other (not insulin)"),
};
static_assert(std::size(kKindNames) == kMedicineKinds.size());

int KindIndex(MedicineKind kind) {
    for (std::size_t i = 0; i < kMedicineKinds.size(); ++i) {
        if (kMedicineKinds[i] == kind) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
} // namespace

void CVQConfigDlg::FillMedicineKinds() {
    medicineKindCombo->ResetContent();
    for (const char* name : kKindNames) {
        medicineKindCombo->AddString(ConfigureWindow::tr(name));
    }
}

MedicineKind CVQConfigDlg::ShownKind() const {
    const int index = medicineKindCombo->currentIndex();
    return index < 0 ? MedicineKind::kOther : kMedicineKinds[static_cast<std::size_t>(index)];
}

void CVQConfigDlg::ShowSelectedMedicineKind() {
    medicineKindCombo->setEnabled(keepsKinds);
    if (!keepsKinds) {
        // A diary of the first kind keeps no kinds: nothing to show.
        medicineKindCombo->setCurrentIndex(-1);
        return;
    }
    if (medicineList->selectedItems().isEmpty()) {
        // A new medicine is not insulin until the user says which kind it is.
        medicineKindCombo->setCurrentIndex(KindIndex(MedicineKind::kOther));
        return;
    }
    const CWaitCursor wait;
    const std::string found = LookupIdByName(medicineList->SelectedText().toStdString(), kMedicineTable);
    const std::optional<MedicineKind> kind =
        found.empty() || found == "-1"
            ? std::nullopt
            : ReadMedicineKind(connection, recordSet, databasePath, ReadStoredInt(found));
    medicineKindCombo->setCurrentIndex(kind ? KindIndex(*kind) : -1);
}

void CVQConfigDlg::OnMedicineKindChosen() {
    if (!keepsKinds || medicineList->selectedItems().isEmpty()) {
        // Nothing selected: the kind waits for the next medicine added.
        return;
    }
    const std::string found = LookupIdByName(medicineList->SelectedText().toStdString(), kMedicineTable);
    if (found.empty()) {
        TellNameGone();
        return;
    }
    if (found != "-1" && RunStatement(SetMedicineKindStatement(ReadStoredInt(found), ShownKind()), true)) {
        NothingChanged();
    }
}
