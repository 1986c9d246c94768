#include "find_dlg.h"

#include "data_exchange.h"
#include "resources/dialog_templates.h"
#include "resources/find_ids.h"

CVQFindDlg::CVQFindDlg(QWidget* owner) : CDialog(kFindTemplate, owner) {}

void CVQFindDlg::DoDataExchange(DataExchange& dx) {
    CDialog::DoDataExchange(dx);
    dx.Text(FindIds::kText, searchText);
    dx.Check(FindIds::kMatchCase, matchCase);
}
