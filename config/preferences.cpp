#include "config_dlg.h"

#include "message_box.h"
#include "preference_switches.h"
#include "wait_cursor.h"

void CVQConfigDlg::LoadPreferenceSwitches() {
    const CWaitCursor wait;
    const std::optional<PreferenceSwitches> stored =
        ReadPreferenceSwitches(connection, recordSet, databasePath);
    if (!stored) {
        MessageBox(this, ConfigureWindow::tr("Error: Problem loading preferences."));
        return;
    }
    // Without a row, or without all three switches, the table is not the one
    // this window writes: no box shows on, rather than some read and some not.
    const auto shown = [&stored](int value) { return stored->complete && value > 0 ? 1 : 0; };
    UpdateData(true);
    rememberLastMedication = shown(stored->lastMed);
    suggestFurthestLocation = shown(stored->nextLoc);
    issueWarnings = shown(stored->warnTime);
    UpdateData(false);
}

// The box has already toggled when its click arrives; the new state is stored at once.
void CVQConfigDlg::StoreSwitch(const char* column, const int& member) {
    UpdateData(true);
    const int value = member == 1 ? 1 : 0;
    UpdateData(false);
    RunStatement(SwitchStatement(column, value), false);
}

void CVQConfigDlg::OnRememberLastMedication() {
    StoreSwitch("lastmed", rememberLastMedication);
}

void CVQConfigDlg::OnSuggestFurthestLocation() {
    StoreSwitch("nextloc", suggestFurthestLocation);
}

void CVQConfigDlg::OnIssueWarnings() {
    StoreSwitch("warntime", issueWarnings);
}
