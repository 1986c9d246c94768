#include "find_dlg.h"

#include "data_exchange.h"
#include "resources/dialog_templates.h"
#include "resources/find_ids.h"

CVQFindDlg::CVQFindDlg(QWidget* owner) : CDialog(kFindTemplate, owner) {}

// Whoever opens Find is about to type: the text field takes the keys at once,
// and Enter still finds, Find being the default button.
bool CVQFindDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Control(FindIds::kText)->setFocus(Qt::OtherFocusReason);
    return false;
}

void CVQFindDlg::DoDataExchange(DataExchange& dx) {
    CDialog::DoDataExchange(dx);
    dx.Text(FindIds::kText, searchText);
    dx.Check(FindIds::kMatchCase, matchCase);
}
