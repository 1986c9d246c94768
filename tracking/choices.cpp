/*
 * Fills, empties and watches the entry form. LoadChoices starts a new entry, while RefillChoices
 * rereads both lists and tries to keep what was selected. The no-injection choice leads the
 * medicine list, and FollowMedicineChoice empties and disables location and dose while it is
 * selected. The pickers run with the clock until one of them is moved. KeepFormAsLeft records the
 * form as shown, and FormChanged compares against that record, so it has to run after the form is
 * filled.
 */
#include "track_dlg.h"

#include "controls.h"
#include "main_database.h"
#include "name_lists.h"
#include "wait_cursor.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

void CVQTrackDlg::LoadChoices() {
    const CWaitCursor wait;
    UpdateData(true);
    // Below zero means no saved entry is in the form; DeleteEntry refuses to act then.
    editEntryId = -1;
    smbgText.clear();
    caloriesText.clear();
    a1cText.clear();
    carbsText.clear();
    doseText.clear();
    notesText.clear();
    medicineCombo->ResetContent();
    locationCombo->ResetContent();
    // The members too, or the next copy into the controls brings the old time back.
    const Moment now = QDateTime::currentSecsSinceEpoch();
    entryDate = now;
    entryTime = now;
    UpdateData(false);
    clockMoment = now;
    pickersFollowClock = true;
    LoadMedicineChoices();
    LoadLocationChoices();
    if (prefLastMed > 0) {
        PreselectLastMedicine();
    }
    saveButton->setText(Tracking::tr("Add"));
    closing = false;
    // Comes after the preselection, or a medicine chosen by the program would count as the user's
    // change.
    KeepFormAsLeft();
    emptiedChoices.clear();
    for (const SortedComboBox* combo : {medicineCombo, locationCombo}) {
        if (combo->currentIndex() < 0) {
            emptiedChoices.append(combo);
        }
    }
    // The next entry starts at the top of the form.
    datePicker->setFocus(Qt::OtherFocusReason);
}

void CVQTrackDlg::RefillChoices() {
    // The selections are read before the lists are emptied. The no-injection choice is kept as a
    // flag because it is known by its place.
    const bool noInjection = NoInjectionChosen();
    const QString medicine = medicineCombo->SelectedText();
    const QString location = locationCombo->SelectedText();
    medicineCombo->ResetContent();
    locationCombo->ResetContent();
    LoadMedicineChoices();
    LoadLocationChoices();
    if (noInjection) {
        medicineCombo->setCurrentIndex(0);
    } else {
        medicineCombo->SelectSortedExact(medicine);
        locationCombo->SelectExact(location);
    }
}

void CVQTrackDlg::ChooseAgain(bool medicineGone, bool locationGone) {
    RefillChoices();
    SortedComboBox* first = nullptr;
    for (SortedComboBox* combo :
         {medicineGone ? medicineCombo : nullptr, locationGone ? locationCombo : nullptr}) {
        // A null stands for a list whose name is not gone. An index below zero means the refill
        // found no match for the old selection.
        if (combo != nullptr && combo->currentIndex() < 0) {
            emptiedChoices.append(combo);
            first = first != nullptr ? first : combo;
        }
    }
    if (first != nullptr) {
        first->setFocus(Qt::OtherFocusReason);
    }
}

// Returns 0 when the names were read and -1 when not.
int CVQTrackDlg::FillChoices(SortedComboBox* combo, const char* table, bool skipRetiredNames) {
    const bool read =
        ReadNames(diary.Connection(), diary.Records(), diary.Path(), table, [&](std::string_view name) {
            if (!(skipRetiredNames && IsRetiredName(name))) {
                combo->AddString(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
            }
        });
    return read ? 0 : -1;
}

int CVQTrackDlg::LoadMedicineChoices() {
    const int read = FillChoices(medicineCombo, kMedicineTable, false);
    // First whatever the medicines sort as: a reading needs no list to be read.
    // Known by its place, never by its text, which the translation changes.
    medicineCombo->AddLeadingString(Tracking::tr(kNoInjectionChoice));
    return read;
}

bool CVQTrackDlg::NoInjectionChosen() const {
    // Without a leading row, row 0 would be an ordinary medicine.
    return medicineCombo->LeadingCount() > 0 && medicineCombo->currentIndex() == 0;
}

void CVQTrackDlg::FollowMedicineChoice() {
    const bool injection = !NoInjectionChosen();
    if (!injection) {
        locationCombo->setCurrentIndex(-1);
        doseEdit->clear();
        doseText.clear();
    }
    locationCombo->setEnabled(injection);
    doseEdit->setEnabled(injection);
}

int CVQTrackDlg::LoadLocationChoices() {
    return FillChoices(locationCombo, kLocationTable, true);
}

void CVQTrackDlg::FollowClock() {
    if (!pickersFollowClock) {
        return;
    }
    // A picker that no longer shows the last tick was moved by hand, so both stop following until
    // LoadChoices starts them again.
    if (datePicker->GetMoment() != clockMoment || timePicker->GetMoment() != clockMoment) {
        pickersFollowClock = false;
        return;
    }
    const Moment now = QDateTime::currentSecsSinceEpoch();
    // Ticks within the same second leave the pickers alone.
    if (now == clockMoment) {
        return;
    }
    clockMoment = now;
    // A handler between reading the controls and writing them back must not undo the tick.
    entryDate = now;
    entryTime = now;
    datePicker->SetMoment(now);
    timePicker->SetMoment(now);
}

QStringList CVQTrackDlg::ShownForm() const {
    QStringList shown{smbgEdit->text(),  caloriesEdit->text(), a1cEdit->text(),
                      carbsEdit->text(), doseEdit->text(),     notesEdit->toPlainText()};
    for (const SortedComboBox* combo : {medicineCombo, locationCombo}) {
        // Index and text both, so that moving to another row with the same text still counts as a
        // change.
        shown << QString::number(combo->currentIndex()) << combo->currentText();
    }
    return shown;
}

void CVQTrackDlg::KeepFormAsLeft() {
    formLeft = ShownForm();
    dateLeft = datePicker->GetMoment();
    timeLeft = timePicker->GetMoment();
}

bool CVQTrackDlg::FormChanged() {
    // Pickers still moved by the clock were not changed by the user.
    FollowClock();
    const bool pickersChanged =
        !pickersFollowClock && (datePicker->GetMoment() != dateLeft || timePicker->GetMoment() != timeLeft);
    return pickersChanged || ShownForm() != formLeft;
}
