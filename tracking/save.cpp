#include "track_dlg.h"

#include "controls.h"
#include "entry_statements.h"
#include "main_database.h"
#include "message_box.h"
#include "name_lists.h"
#include "resources/string_table.h"
#include "wait_cursor.h"

#include <algorithm>

namespace {
const QString kCaption = QStringLiteral("Tresvane");

} // namespace

std::string CVQTrackDlg::FormatEntryDate(Moment moment) {
    return FormatDatePart(moment);
}

std::string CVQTrackDlg::FormatEntryTime(Moment moment) {
    return FormatTimePart(moment);
}

std::optional<std::string> CVQTrackDlg::LookupId(const char* table, const std::string& name) {
    return LookupNameId(mainConnection, mainRecordSet, databaseFileName, table, name);
}

std::optional<std::string> CVQTrackDlg::LookupMedicineId(const std::string& name) {
    return LookupId(kMedicineTable, name);
}

std::optional<std::string> CVQTrackDlg::LookupLocationId(const std::string& name) {
    return LookupId(kLocationTable, name);
}

void CVQTrackDlg::SaveEntry() {
    const CWaitCursor wait;
    // An entry dated by the clock is stored at the present second.
    FollowClock();
    UpdateData(true);
    const bool inserting = editEntryId < 0;
    EntryValues values;
    values.timestamp = FormatEntryDate(entryDate) + " " + FormatEntryTime(entryTime);
    // Nothing selected names no row, not even one whose name is empty.
    const std::optional<std::string> medicineId =
        medicineCombo->currentIndex() < 0 ? std::string() : LookupMedicineId(medicineText);
    // A new entry takes 0 for a number left out, and the field shows it.
    for (std::string* number : {&smbgText, &caloriesText, &carbsText, &a1cText}) {
        if (inserting && number->empty()) {
            number->assign(1, '0');
        }
    }
    values.smbg = smbgText;
    values.calories = caloriesText;
    values.carbs = carbsText;
    values.a1c = a1cText;
    // After a list that could not be read, the other would only wait as long again.
    std::optional<std::string> locationId;
    if (medicineId) {
        locationId = locationCombo->currentIndex() < 0 ? std::string() : LookupLocationId(locationText);
    }
    // A list that cannot be read is the file's fault, not the form's.
    const bool namesRead = medicineId && locationId;
    values.medicineId = medicineId.value_or(std::string());
    values.locationId = locationId.value_or(std::string());
    values.notes = notesText;
    std::erase(values.notes, '"');

    const std::optional<std::string> statement = SaveEntryStatement(values, editEntryId);
    bool saved = false;
    if (mainConnection.Open(databaseFileName)) {
        if (namesRead && !statement) {
            MessageBox(nullptr, QStringLiteral("Error - Are all Fields Filled?"), kCaption);
        } else if (!namesRead || !mainConnection.Execute(*statement)) {
            // The values were sound: the file could not be read or refused them
            // (a lock held too long, a read-only or damaged file, a full disk).
            MessageBox(nullptr,
                       QString::fromLatin1(kDiaryNotWritten) +
                           QStringLiteral(" Nothing was saved; your entry is still in the form."),
                       kCaption);
        } else if (!inserting && ChangedRows(mainConnection, mainRecordSet) == 0) {
            // Deleted meanwhile (another window, another copy of the program):
            // the correction went nowhere, so the form keeps it.
            MessageBox(
                nullptr,
                QStringLiteral("Error - This entry no longer exists in the diary, so nothing was saved."),
                kCaption);
        } else {
            MessageBox(nullptr, QStringLiteral("Entry Saved!"), kCaption);
            LoadChoices();
            saved = true;
        }
    }
    UpdateData(false);
    if (saved) {
        KeepFormAsLeft();
    }
    LoadEntryList();
}
