#include "track_dlg.h"

#include "entry_statements.h"
#include "message_box.h"
#include "shell/app.h"

#include <algorithm>

namespace {
const QString kCaption = QStringLiteral("Tresvane");

// Rows the last statement on the connection changed, or -1 when the engine cannot say.
std::int64_t ChangedRows() {
    mainRecordSet.Query(mainConnection, "SELECT changes()");
    const std::int64_t changed =
        mainRecordSet.IsEnd() ? -1 : ReadInteger(mainRecordSet.GetText(0).value_or("-1"));
    mainRecordSet.Close();
    return changed;
}
} // namespace

std::string CVQTrackDlg::FormatEntryDate(Moment moment) {
    return FormatDatePart(moment);
}

std::string CVQTrackDlg::FormatEntryTime(Moment moment) {
    return FormatTimePart(moment);
}

std::string CVQTrackDlg::LookupId(const char* table, const std::string& name) {
    if (!mainConnection.Open(databaseFileName)) {
        return "0";
    }
    mainRecordSet.Query(mainConnection, LookupNameStatement(table, name));
    std::string id;
    if (!mainRecordSet.IsEnd()) {
        id = mainRecordSet.GetText(0).value_or(std::string_view());
    }
    mainRecordSet.Close();
    return id;
}

std::string CVQTrackDlg::LookupMedicineId(const std::string& name) {
    return LookupId("medtype", name);
}

std::string CVQTrackDlg::LookupLocationId(const std::string& name) {
    return LookupId("medlocation", name);
}

void CVQTrackDlg::SaveEntry() {
    UpdateData(true);
    const bool inserting = editEntryId < 0;
    EntryValues values;
    values.timestamp = FormatEntryDate(entryDate) + " " + FormatEntryTime(entryTime);
    values.medicineId = LookupMedicineId(medicineText);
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
    values.locationId = LookupLocationId(locationText);
    values.notes = notesText;
    std::erase(values.notes, '"');

    const std::optional<std::string> statement = SaveEntryStatement(values, editEntryId);
    if (mainConnection.Open(databaseFileName)) {
        if (!statement || !mainConnection.Execute(*statement)) {
            MessageBox(nullptr, QStringLiteral("Error - Are all Fields Filled?"), kCaption);
        } else if (!inserting && ChangedRows() == 0) {
            // Deleted meanwhile (another window, another copy of the program):
            // the correction went nowhere, so the form keeps it.
            MessageBox(
                nullptr,
                QStringLiteral("Error - This entry no longer exists in the diary, so nothing was saved."),
                kCaption);
        } else {
            MessageBox(nullptr, QStringLiteral("Entry Saved!"), kCaption);
            LoadChoices();
        }
    }
    UpdateData(false);
    LoadEntryList();
}
