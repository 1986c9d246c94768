#include "track_dlg.h"

#include "controls.h"
#include "entry_store.h"
#include "language.h"
#include "main_database.h"
#include "message_box.h"
#include "name_lists.h"
#include "resources/string_table.h"
#include "wait_cursor.h"

#include <QLineEdit>

#include <algorithm>
#include <array>

namespace {
const QString kCaption = QStringLiteral("Tresvane");

// The form's numbers as typed: smbg, calories, a1c, carbs.
using TypedNumbers = std::array<const std::string*, 4>;

// The injection the form holds: the ids of its medicine and site as looked up,
// the dose as typed (empty when not known).
struct TypedInjection {
    const std::string& medicineId;
    const std::string& locationId;
    const std::string& dose;
};

// The entry the form holds, without a medicine, a site and a dose when there
// is no injection; nothing when a number or an id is none.
std::optional<Entry> FormEntry(const std::string& timestamp, const std::optional<TypedInjection>& injection,
                               const TypedNumbers& typed, const std::string& notes) {
    Entry entry;
    entry.timestamp = timestamp;
    if (injection) {
        entry.medicineId = EntryIdOfText(injection->medicineId);
        entry.locationId = EntryIdOfText(injection->locationId);
        if (!entry.medicineId || !entry.locationId) {
            return std::nullopt;
        }
        if (!injection->dose.empty()) {
            const std::optional<EntryValue> dose =
                IsDoseText(injection->dose) ? EntryValue::FromTyped(injection->dose) : std::nullopt;
            if (!dose) {
                return std::nullopt;
            }
            entry.dose = *dose;
        }
    }
    EntryValue* const numbers[] = {&entry.smbg, &entry.calories, &entry.a1c, &entry.carbs};
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const std::optional<EntryValue> number = EntryValue::FromTyped(*typed[i]);
        if (!number) {
            return std::nullopt;
        }
        *numbers[i] = *number;
    }
    entry.notes = notes;
    return entry;
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A picked name the file no longer holds, as the user is told of it.
QString NoLongerListedText(const std::string* medicine, const std::string* location) {
    if (medicine != nullptr && location != nullptr) {
        //: %1 is a medicine's name, %2 an injection site's.
        return Tracking::tr(
                   "\"%1\" is no longer in the list of medicines. \"%2\" is no longer in the list of "
                   "locations. They may have been removed or renamed in another Tresvane window. "
                   "Please choose again; the rest of your entry is still in the form.")
            .arg(FromUtf8(*medicine), FromUtf8(*location));
    }
    if (medicine != nullptr) {
        return Tracking::tr(
                   "\"%1\" is no longer in the list of medicines. It may have been removed or renamed "
                   "in another Tresvane window. Please choose again; the rest of your entry is still "
                   "in the form.")
            .arg(FromUtf8(*medicine));
    }
    return Tracking::tr(
               "\"%1\" is no longer in the list of locations. It may have been removed or renamed in "
               "another Tresvane window. Please choose again; the rest of your entry is still in the "
               "form.")
        .arg(FromUtf8(location != nullptr ? *location : std::string()));
}

// A number field as the stored form reads it: typed with the shown locale's
// decimal separator or a point.
std::string Typed(const std::string& text) {
    return TypedNumber(FromUtf8(text)).toStdString();
}

QString NothingSavedText() {
    return Tracking::tr("Nothing was saved; your entry is still in the form.");
}

} // namespace

std::string CVQTrackDlg::FormatEntryDate(Moment moment) {
    return FormatDatePart(moment);
}

std::string CVQTrackDlg::FormatEntryTime(Moment moment) {
    return FormatTimePart(moment);
}

std::optional<std::string> CVQTrackDlg::LookupId(const char* table, const std::string& name) {
    return LookupNameId(diary.Connection(), diary.Records(), diary.Path(), table, name);
}

std::optional<std::string> CVQTrackDlg::LookupMedicineId(const std::string& name) {
    return LookupId(kMedicineTable, name);
}

std::optional<std::string> CVQTrackDlg::LookupLocationId(const std::string& name) {
    return LookupId(kLocationTable, name);
}

bool CVQTrackDlg::DoseAccepted() {
    // No dose, or one that is none (refused with the entry, as any number that is none): nothing to ask.
    const std::string typed = Typed(doseText);
    const std::optional<EntryValue> dose =
        IsDoseText(typed) ? EntryValue::FromTyped(typed) : std::optional<EntryValue>();
    if (NoInjectionChosen() || !dose) {
        return true;
    }
    const bool whole = dose->kind() == EntryValue::Kind::kInteger;
    if (whole ? dose->Integer() <= kDoseToConfirm : dose->Real() <= kDoseToConfirm) {
        return true;
    }
    // The number as it would be stored, not as typed: "150", never "0150.0".
    const std::string shown = whole ? std::to_string(dose->Integer()) : StoredRealText(dose->Real());
    // No is the default: Enter pressed out of habit must not store a mistyped dose.
    //: %1 is a dose of insulin above 100 units, asked before it is stored.
    if (MessageBox(this, Tracking::tr("Store %1 units?").arg(ShownNumber(QString::fromLatin1(shown))),
                   kCaption, Tracking::tr("Yes"), Tracking::tr("No"), MessageDefault::kCancel) == kIdOk) {
        return true;
    }
    doseEdit->setFocus(Qt::OtherFocusReason);
    return false;
}

void CVQTrackDlg::SaveEntry() {
    const CWaitCursor wait;
    if (!diary.SaveRefusal().empty()) {
        MessageBox(nullptr, FromUtf8(diary.SaveRefusal()) + QLatin1Char(' ') + NothingSavedText(), kCaption);
        return;
    }
    // An entry dated by the clock is stored at the present second.
    FollowClock();
    UpdateData(true);
    // Before anything is read or written: No keeps the form as it is.
    if (!DoseAccepted()) {
        return;
    }
    const bool inserting = editEntryId < 0;
    const bool injection = !NoInjectionChosen();
    const std::string timestamp = FormatEntryDate(entryDate) + " " + FormatEntryTime(entryTime);
    // Nothing selected names no row, not even one whose name is empty; a
    // reading without an injection names none at all.
    const std::optional<std::string> medicineId =
        !injection || medicineCombo->currentIndex() < 0 ? std::string() : LookupMedicineId(medicineText);
    // After a list that could not be read, the other would only wait as long again.
    std::optional<std::string> locationId;
    if (medicineId) {
        locationId =
            !injection || locationCombo->currentIndex() < 0 ? std::string() : LookupLocationId(locationText);
    }
    // A name picked from a drop-down that the file no longer holds: removed or
    // renamed in another window since the list was read.
    const bool medicineGone =
        injection && medicineCombo->currentIndex() >= 0 && medicineId && medicineId->empty();
    const bool locationGone =
        injection && locationCombo->currentIndex() >= 0 && locationId && locationId->empty();
    if (medicineGone || locationGone) {
        MessageBox(nullptr,
                   NoLongerListedText(medicineGone ? &medicineText : nullptr,
                                      locationGone ? &locationText : nullptr),
                   kCaption);
        ChooseAgain(medicineGone, locationGone);
        return;
    }
    // A new entry takes 0 for a number left out, and the field shows it.
    for (std::string* number : {&smbgText, &caloriesText, &carbsText, &a1cText}) {
        if (inserting && number->empty()) {
            number->assign(1, '0');
        }
    }
    // A list that cannot be read is the file's fault, not the form's.
    const bool namesRead = medicineId && locationId;
    std::string notes = notesText;
    std::erase(notes, '"');
    const std::string medicineIdText = medicineId.value_or(std::string());
    const std::string locationIdText = locationId.value_or(std::string());
    // As the stored form reads them; the fields keep what was typed.
    const std::string dose = Typed(doseText);
    const std::array<std::string, 4> numbers = {Typed(smbgText), Typed(caloriesText), Typed(a1cText),
                                                Typed(carbsText)};
    std::optional<TypedInjection> typedInjection;
    if (injection) {
        typedInjection.emplace(TypedInjection{medicineIdText, locationIdText, dose});
    }
    const std::optional<Entry> entry =
        FormEntry(timestamp, typedInjection, {&numbers[0], &numbers[1], &numbers[2], &numbers[3]}, notes);

    bool saved = false;
    if (diary.Open()) {
        EntryWrite written = EntryWrite::kRefused;
        if (namesRead && entry) {
            written = inserting ? StoreEntry(diary.Connection(), *entry)
                                : UpdateEntry(diary.Connection(), editEntryId, *entry);
        } else if (namesRead) {
            written = EntryWrite::kNotPassable;
        }
        if (written == EntryWrite::kNotPassable) {
            MessageBox(nullptr, Tracking::tr("Error - Are all Fields Filled?"), kCaption);
        } else if (written == EntryWrite::kRefused) {
            // The values were sound: the file could not be read or refused them
            // (a lock held too long, a read-only or damaged file, a full disk).
            MessageBox(nullptr, DiaryNotWritten() + QLatin1Char(' ') + NothingSavedText(), kCaption);
        } else if (written == EntryWrite::kGone) {
            // Deleted meanwhile (another window, another copy of the program):
            // the correction went nowhere, so the form keeps it.
            MessageBox(
                nullptr,
                Tracking::tr("Error - This entry no longer exists in the diary, so nothing was saved."),
                kCaption);
        } else {
            MessageBox(nullptr, Tracking::tr("Entry Saved!"), kCaption);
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
