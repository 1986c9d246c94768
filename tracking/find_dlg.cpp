#include "find_dlg.h"

#include "data_exchange.h"
#include "resources/dialog_templates.h"

CVQFindDlg::CVQFindDlg(QWidget* owner) : CDialog(kFindTemplate, owner) {}

void CVQFindDlg::DoDataExchange(DataExchange& dx) {
    CDialog::DoDataExchange(dx);
    dx.Text(1023, searchText);
    dx.Check(1024, matchCase);
}
