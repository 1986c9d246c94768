#include "track_dlg.h"

#include "controls.h"
#include "message_box.h"
#include "shell/app.h"

#include <algorithm>
#include <climits>

const char* const kPreferencesStatement = "SELECT * FROM prefs limit 1";

const char* const kLastMedicineStatement =
    "SELECT entry.ts as ts, medtype.id as id, medtype.name as type "
    " FROM entry, medtype WHERE entry.medid=medtype.id ORDER by entry.ts "
    "DESC LIMIT 1";

// Each site ranks by its latest use, so the one rested longest comes first.
// The latest use is looked up per location (index entry_locid_ts) rather than
// by grouping every entry, so the suggestion costs the same in a long diary.
const char* const kSuggestLocationsStatement =
    "select name from (select medlocation.name as name, "
    "(select max(entry.ts) from entry where entry.locid=medlocation.id) as latest from medlocation) "
    "where latest is not null group by name "
    "order by (strftime('%s', max(latest)) - strftime('%s', 'now')) asc limit 3";

namespace {
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A switch without a stored value is off; values beyond 32 bits stay on or off.
int ReadSwitch(int column) {
    const auto text = mainRecordSet.GetText(column);
    if (!text) {
        return 0;
    }
    return static_cast<int>(std::clamp<std::int64_t>(ReadInteger(*text), INT_MIN, INT_MAX));
}
} // namespace

void CVQTrackDlg::LoadPreferences() {
    if (!mainConnection.Open(databaseFileName)) {
        MessageBox(this, QStringLiteral("Error: Problem loading preferences."));
        return;
    }
    mainRecordSet.Query(mainConnection, kPreferencesStatement);
    prefLastMed = ReadSwitch(0);
    prefNextLoc = ReadSwitch(1);
    prefWarnTime = ReadSwitch(2);
    mainRecordSet.Close();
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
    const QString caption = QStringLiteral("Tresvane - Suggestion");
    if (!mainConnection.Open(databaseFileName)) {
        MessageBox(nullptr, QStringLiteral("Error: Problem suggesting location."), caption);
        return;
    }
    mainRecordSet.Query(mainConnection, kSuggestLocationsStatement);
    QStringList names;
    while (!mainRecordSet.IsEnd()) {
        const std::string_view name = mainRecordSet.GetText(0).value_or(std::string_view());
        if (!name.starts_with('-')) {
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
