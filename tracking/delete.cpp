#include "track_dlg.h"

#include "entry_statements.h"
#include "entry_store.h"
#include "main_database.h"
#include "message_box.h"
#include "wait_cursor.h"

void CVQTrackDlg::DeleteEntry() {
    if (editEntryId < 0) {
        MessageBox(this, QStringLiteral("Error: No saved entry found to delete."), QStringLiteral("Error"));
        return;
    }
    const int answer =
        MessageBox(this, QStringLiteral("Are you sure you wish to delete %1?").arg(editEntryId),
                   QStringLiteral("Delete Entry?"), MessageButtons::OkCancel);
    if (answer == kIdOk) {
        DeleteEntryById(editEntryId);
    }
}

void CVQTrackDlg::DeleteEntryById(std::int64_t id) {
    const CWaitCursor wait;
    if (!diary.Open()) {
        return;
    }
    if (::DeleteEntry(diary.Connection(), id)) {
        MessageBox(this, QStringLiteral("Deleted!"));
        LoadChoices();
        LoadEntryList();
    } else {
        MessageBox(this, QString::fromStdString(ExecutionFailureText(DeleteEntryStatement(id))));
    }
}
