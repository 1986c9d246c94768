/*
 * Deletes the entry held in the form, then empties the form and reloads the list. DeleteEntry asks
 * for confirmation; DeleteEntryById does not, so its callers must have asked.
 */
#include "track_dlg.h"

#include "entry_statements.h"
#include "entry_store.h"
#include "main_database.h"
#include "message_box.h"
#include "wait_cursor.h"

void CVQTrackDlg::DeleteEntry() {
    if (editEntryId < 0) {
        MessageBox(this, Tracking::tr("Error: No saved entry found to delete."), Tracking::tr("Error"));
        return;
    }
    const int answer =
        //: %1 is the number of the entry in the diary.
        MessageBox(this, Tracking::tr("Are you sure you wish to delete %1?").arg(editEntryId),
                   Tracking::tr("Delete Entry?"), MessageButtons::OkCancel);
    if (answer == kIdOk) {
        DeleteEntryById(editEntryId);
    }
}

void CVQTrackDlg::DeleteEntryById(std::int64_t id) {
    const CWaitCursor wait;
    if (!diary.Open()) {
        return;
    }
    // The leading :: is needed: inside the class the member DeleteEntry, which takes no arguments,
    // hides the free function.
    if (::DeleteEntry(diary.Connection(), id)) {
        MessageBox(this, Tracking::tr("Deleted!"));
        // Also sets editEntryId back to -1, so the deleted number is not used again.
        LoadChoices();
        LoadEntryList();
    } else {
        MessageBox(this, QString::fromStdString(ExecutionFailureText(DeleteEntryStatement(id))));
    }
}
