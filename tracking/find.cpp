#include "track_dlg.h"

void CVQTrackDlg::OnFind() {}

void CVQTrackDlg::SearchEntries(const std::string&) {}
