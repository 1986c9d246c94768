#include "config_dlg.h"

#include "message_box.h"
#include "stored_values.h"

namespace {
constexpr int kSwitchCount = 3;

int SwitchState(const CSmartDBRecordSet& records, int column) {
    return ReadInteger(records.GetText(column).value_or(std::string_view())) > 0 ? 1 : 0;
}
} // namespace

std::string SwitchStatement(std::string_view column, int value) {
    return "UPDATE prefs set " + std::string(column) + "=" + std::to_string(value);
}

void CVQConfigDlg::LoadPreferenceSwitches() {
    if (!OpenDatabase()) {
        MessageBox(this, QStringLiteral("Error: Problem loading preferences."));
        return;
    }
    recordSet.Query(connection, "SELECT * FROM prefs limit 1");
    // Without a row, or without all three switches, the table is not the one
    // this window writes: no box shows on, rather than some read and some not.
    const bool whole = !recordSet.IsEnd() && recordSet.columnCount >= kSwitchCount;
    const int lastMed = whole ? SwitchState(recordSet, 0) : 0;
    const int nextLoc = whole ? SwitchState(recordSet, 1) : 0;
    const int warnTime = whole ? SwitchState(recordSet, 2) : 0;
    recordSet.Close();
    UpdateData(true);
    rememberLastMedication = lastMed;
    suggestFurthestLocation = nextLoc;
    issueWarnings = warnTime;
    UpdateData(false);
}

// The box has already toggled when its click arrives; the new state is stored at once.
void CVQConfigDlg::StoreSwitch(const char* column, const int& member) {
    UpdateData(true);
    const int value = member == 1 ? 1 : 0;
    UpdateData(false);
    RunStatement(SwitchStatement(column, value));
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
