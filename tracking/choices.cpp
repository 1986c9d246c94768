#include "track_dlg.h"

#include "controls.h"
#include "main_database.h"
#include "name_lists.h"
#include "wait_cursor.h"

#include <QDateTime>
#include <QPushButton>

void CVQTrackDlg::LoadChoices() {
    const CWaitCursor wait;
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

int CVQTrackDlg::FillChoices(SortedComboBox* combo, const char* table, bool skipRetiredNames) {
    const bool read =
        ReadNames(mainConnection, mainRecordSet, databaseFileName, table, [&](std::string_view name) {
            if (!(skipRetiredNames && IsRetiredName(name))) {
                combo->AddString(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
            }
        });
    return read ? 0 : -1;
}

int CVQTrackDlg::LoadMedicineChoices() {
    return FillChoices(medicineCombo, kMedicineTable, false);
}

int CVQTrackDlg::LoadLocationChoices() {
    return FillChoices(locationCombo, kLocationTable, true);
}
