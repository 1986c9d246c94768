#include "track_dlg.h"

#include "controls.h"
#include "shell/app.h"

#include <QDateTime>
#include <QPushButton>

void CVQTrackDlg::LoadChoices() {
    UpdateData(true);
    editEntryId = -1;
    smbgText.clear();
    caloriesText.clear();
    a1cText.clear();
    carbsText.clear();
    notesText.clear();
    medicineCombo->ResetContent();
    locationCombo->ResetContent();
    UpdateData(false);
    const Moment now = QDateTime::currentSecsSinceEpoch();
    datePicker->SetMoment(now);
    timePicker->SetMoment(now);
    LoadMedicineChoices();
    LoadLocationChoices();
    if (prefLastMed > 0) {
        PreselectLastMedicine();
    }
    saveButton->setText(QStringLiteral("Add"));
    closing = false;
}

int CVQTrackDlg::FillChoices(SortedComboBox* combo, const char* statement, bool skipHyphenNames) {
    if (!mainConnection.Open(databaseFileName)) {
        return -1;
    }
    mainRecordSet.Query(mainConnection, statement);
    while (!mainRecordSet.IsEnd()) {
        const std::string_view name = mainRecordSet.GetText(1).value_or(std::string_view());
        // Sites whose names begin with "-" are kept on record but retired from the form.
        if (!(skipHyphenNames && name.starts_with('-'))) {
            combo->AddString(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        }
        mainRecordSet.MoveNext();
    }
    mainRecordSet.Close();
    return 0;
}

int CVQTrackDlg::LoadMedicineChoices() {
    return FillChoices(medicineCombo, "SELECT * FROM medtype", false);
}

int CVQTrackDlg::LoadLocationChoices() {
    return FillChoices(locationCombo, "SELECT * FROM medlocation", true);
}
