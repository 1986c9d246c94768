#include "track_dlg.h"

void CVQTrackDlg::OnConfigure() {}
