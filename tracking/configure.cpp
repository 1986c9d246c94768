#include "track_dlg.h"

#include "config/config_dlg.h"
#include "main_database.h"

void CVQTrackDlg::OnConfigure() {
    CVQConfigDlg config(diary.Path(), this);
    // Changes are stored as they are made; only OK asks the main window to show them.
    if (config.RunModal() == kIdOk) {
        LoadPreferences();
        LoadChoices();
        LoadEntryList();
    }
}
