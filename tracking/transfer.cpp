#include "track_dlg.h"

#include "controls.h"
#include "main_database.h"
#include "transfer_ui/export_dlg.h"
#include "transfer_ui/import_dlg.h"

void CVQTrackDlg::OnExport() {
    CVQExportDlg exportChoice(diary.Path(), this);
    exportChoice.RunModal();
}

void CVQTrackDlg::OnImport() {
    if (ImportIntoDiary(this, diary.Path())) {
        RefreshAfterImport();
    }
}

void CVQTrackDlg::RefreshAfterImport() {
    const bool unchanged = !FormChanged();
    UpdateData(true);
    RefillChoices();
    UpdateData(false);
    // New names shift the drop-downs' places; a form nobody touched is still untouched.
    if (unchanged) {
        KeepFormAsLeft();
    }
    LoadEntryList();
}
