#include "track_dlg.h"

#include "controls.h"
#include "entry_statements.h"
#include "main_database.h"
#include "message_box.h"
#include "name_lists.h"
#include "preference_switches.h"
#include "wait_cursor.h"

namespace {
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

void CVQTrackDlg::LoadPreferences() {
    // Read as stored: a switch without a value is off, one beyond 32 bits stays on or off.
    if (const auto stored = ReadPreferenceSwitches(mainConnection, mainRecordSet, databaseFileName)) {
        prefLastMed = stored->lastMed;
        prefNextLoc = stored->nextLoc;
        prefWarnTime = stored->warnTime;
    } else {
        MessageBox(this, QStringLiteral("Error: Problem loading preferences."));
    }
}

void CVQTrackDlg::PreselectLastMedicine() {
    if (!mainConnection.Open(databaseFileName)) {
        return;
    }
    mainRecordSet.Query(mainConnection, kLastMedicineStatement);
    while (!mainRecordSet.IsEnd()) {
        UpdateData(true);
        // Exactly this name: "Insulin" must not pick "Insulin Glargine".
        medicineCombo->SelectExact(FromUtf8(mainRecordSet.GetText(2).value_or(std::string_view())));
        UpdateData(false);
        mainRecordSet.MoveNext();
    }
    mainRecordSet.Close();
}

void CVQTrackDlg::SuggestLocations() {
    const CWaitCursor wait;
    const QString caption = QStringLiteral("Tresvane - Suggestion");
    if (!mainConnection.Open(databaseFileName)) {
        MessageBox(nullptr, QStringLiteral("Error: Problem suggesting location."), caption);
        return;
    }
    mainRecordSet.Query(mainConnection, kSuggestLocationsStatement);
    QStringList names;
    while (!mainRecordSet.IsEnd()) {
        const std::string_view name = mainRecordSet.GetText(0).value_or(std::string_view());
        if (!IsRetiredName(name)) {
            names.append(FromUtf8(name));
        }
        mainRecordSet.MoveNext();
    }
    mainRecordSet.Close();

    QString message;
    if (names.isEmpty()) {
        message = QStringLiteral("Anywhere because no recent injections.");
    } else {
        message = QStringLiteral("Your furthest/best choices are...\n\n");
        for (const QString& name : names) {
            message += QLatin1Char('\t') + name + QLatin1Char('\n');
        }
    }
    MessageBox(nullptr, message, caption);
}
