#include "track_dlg.h"

#include "controls.h"
#include "entry_statements.h"
#include "main_database.h"
#include "message_box.h"
#include "name_lists.h"
#include "preference_switches.h"
#include "wait_cursor.h"

#include <algorithm>

namespace {
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

void CVQTrackDlg::LoadPreferences() {
    // Read as stored: a switch without a value is off, one beyond 32 bits stays on or off.
    if (const auto stored = ReadPreferenceSwitches(diary.Connection(), diary.Records(), diary.Path())) {
        prefLastMed = stored->lastMed;
        prefNextLoc = stored->nextLoc;
        prefWarnTime = stored->warnTime;
    } else {
        MessageBox(this, Tracking::tr("Error: Problem loading preferences."));
    }
}

void CVQTrackDlg::PreselectLastMedicine() {
    if (!diary.Open()) {
        return;
    }
    diary.Records().Query(diary.Connection(), kLastMedicineStatement);
    while (!diary.Records().IsEnd()) {
        UpdateData(true);
        // Exactly this name: "Insulin" must not pick "Insulin Glargine".
        medicineCombo->SelectSortedExact(FromUtf8(diary.Records().GetText(2).value_or(std::string_view())));
        UpdateData(false);
        diary.Records().MoveNext();
    }
    diary.Records().Close();
}

void CVQTrackDlg::SuggestLocations() {
    const CWaitCursor wait;
    const QString caption = Tracking::tr("Tresvane - Suggestion");
    if (!diary.Open()) {
        MessageBox(nullptr, Tracking::tr("Error: Problem suggesting location."), caption);
        return;
    }
    diary.Records().Query(diary.Connection(), kSuggestLocationsStatement);
    // A site never used has rested longest of all; a retired one is no candidate.
    QStringList unused;
    QStringList used;
    while (!diary.Records().IsEnd()) {
        const std::string_view name = diary.Records().GetText(0).value_or(std::string_view());
        if (diary.Records().GetText(1).value_or("0") != "1") {
            used.append(FromUtf8(name));
        } else if (!IsRetiredName(name)) {
            unused.append(FromUtf8(name));
        }
        diary.Records().MoveNext();
    }
    diary.Records().Close();
    // In the order the drop-down shows them.
    std::stable_sort(unused.begin(), unused.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    constexpr qsizetype kChoices = 3;
    QStringList names;
    for (const QString& name : (unused + used).mid(0, kChoices)) {
        if (!IsRetiredName(name.toStdString())) {
            names.append(name);
        }
    }

    QString message;
    if (names.isEmpty()) {
        message = Tracking::tr("Anywhere because no recent injections.");
    } else {
        //: Followed by up to three injection sites, each on a line of its own.
        message = Tracking::tr("Your furthest/best choices are...\n\n");
        for (const QString& name : names) {
            message += QLatin1Char('\t') + name + QLatin1Char('\n');
        }
    }
    MessageBox(nullptr, message, caption);
}
