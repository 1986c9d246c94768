#include "track_dlg.h"

#include "controls.h"
#include "message_box.h"

#include <QLineEdit>

// A check only warns: the field keeps its text and the save applies its own rules.
void CVQTrackDlg::CheckNumberField(std::string& value, const char* message, QWidget* field,
                                   bool (*accepts)(std::string_view)) {
    // A closed field (a reading without an injection) holds nothing to check.
    if (!field->isEnabled()) {
        return;
    }
    UpdateData(true);
    if (!accepts(value)) {
        MessageBox(this, QString::fromUtf8(message));
        field->setFocus(Qt::OtherFocusReason);
    }
    UpdateData(false);
}

// Closing through the close box leaves the drop-downs without a word, and so
// does leaving one the program emptied before the user came to it.
void CVQTrackDlg::CheckChoice(std::string& value, const char* message, QWidget* field) {
    if (emptiedChoices.contains(field) || !field->isEnabled()) {
        return;
    }
    UpdateData(true);
    if (value.empty() && !closing) {
        MessageBox(this, QString::fromUtf8(message));
        field->setFocus(Qt::OtherFocusReason);
    }
    UpdateData(false);
}

void CVQTrackDlg::CheckSmbgField() {
    CheckNumberField(smbgText, "Pain Level should be whole number.", smbgEdit);
}

void CVQTrackDlg::CheckCaloriesField() {
    CheckNumberField(caloriesText, "Pain Level Previous should be whole number.", caloriesEdit);
}

void CVQTrackDlg::CheckA1cField() {
    CheckNumberField(a1cText, "Relief Level should be whole number.", a1cEdit);
}

void CVQTrackDlg::CheckCarbsField() {
    CheckNumberField(carbsText, "Relief Time should be whole number.", carbsEdit);
}

void CVQTrackDlg::CheckDoseField() {
    CheckNumberField(doseText, kDoseRule, doseEdit, IsDoseText);
}

void CVQTrackDlg::CheckMedicineChoice() {
    CheckChoice(medicineText, "Did you select your medicine?", medicineCombo);
}

void CVQTrackDlg::CheckLocationChoice() {
    CheckChoice(locationText, "Did you select your location?", locationCombo);
}
