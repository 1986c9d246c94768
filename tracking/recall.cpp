#include "track_dlg.h"

#include "controls.h"
#include "entry_store.h"
#include "language.h"
#include "main_database.h"
#include "message_box.h"
#include "report_list.h"
#include "wait_cursor.h"

#include <QPushButton>

namespace {
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Only the stored name itself: a drop-down left on another item would move
// the entry to that medicine or site on Update. Nothing selected (a name no
// longer listed, or not known since its row is gone) makes the Update ask for
// a choice instead.
void SelectStoredName(SortedComboBox* combo, const std::string& name) {
    if (!combo->SelectSortedExact(FromUtf8(name))) {
        combo->setCurrentIndex(-1);
    }
}
// A time the clocks skip on the stored day (spring forward) reads as an hour
// later. The time picker shows only the time of day, so it is given that time
// on a neighbouring day, where it exists: an Update then writes back the
// stored text instead of moving the entry.
Moment TimePickerMoment(const std::string& stored, Moment moment) {
    constexpr Moment kDay = 24 * 60 * 60;
    constexpr std::size_t kTimeAt = 11;
    if (stored.size() != 19 || FormatTimePart(moment) == stored.substr(kTimeAt)) {
        return moment;
    }
    const std::string time = stored.substr(kTimeAt);
    for (const Moment day : {moment - kDay, moment + kDay}) {
        const std::optional<Moment> there = ParseEntryTimestamp(FormatDatePart(day) + " " + time);
        if (there && FormatTimePart(*there) == time) {
            return *there;
        }
    }
    return moment;
}
} // namespace

int CVQTrackDlg::OnEntryListActivate() {
    const int row = entryList->SelectedRow();
    if (row < 0) {
        return 0;
    }
    RecallEntry(entryList->Model()->ItemData(row));
    saveButton->setText(Tracking::tr("Update"));
    return 0;
}

void CVQTrackDlg::RecallEntry(std::int64_t id) {
    const CWaitCursor wait;
    if (!diary.Open()) {
        return;
    }
    QString unreadable;
    if (const std::optional<ListedEntry> entry = ReadEntry(diary.Connection(), id)) {
        UpdateData(true);
        // The numbers as the shown locale writes them; a save reads them back alike.
        const auto shown = [](const std::string& stored) {
            return ShownNumber(FromUtf8(stored)).toStdString();
        };
        smbgText = shown(entry->smbg);
        caloriesText = shown(entry->calories);
        carbsText = shown(entry->carbs);
        a1cText = shown(entry->a1c);
        doseText = shown(entry->dose);
        notesText = entry->notes;
        editEntryId = entry->id;
        if (entry->withoutMedicine) {
            medicineCombo->setCurrentIndex(0);
        } else {
            SelectStoredName(medicineCombo, entry->medicine);
        }
        SelectStoredName(locationCombo, entry->location);
        UpdateData(false);
        const std::string& stored = entry->timestamp;
        if (const std::optional<Moment> moment = ParseEntryTimestamp(stored)) {
            datePicker->SetMoment(*moment);
            timePicker->SetMoment(TimePickerMoment(stored, *moment));
        } else {
            unreadable = FromUtf8(stored);
        }
    }
    // The entry's own date and time stay until the next reset.
    pickersFollowClock = false;
    KeepFormAsLeft();
    if (!unreadable.isNull()) {
        MessageBox(this,
                   //: %1 is the entry's number, %2 its time stamp as stored.
                   Tracking::tr("Entry %1 has the time stamp \"%2\", which is not a valid date and time.\n"
                                "Date and Time still show what they showed before.")
                       .arg(editEntryId)
                       .arg(unreadable));
    }
}
