/*
 * Builds a dialog from kAboutTemplate and adds no behaviour of its own.
 */
#include "about_dlg.h"

#include "resources/dialog_templates.h"

CAboutDlg::CAboutDlg(QWidget* owner) : CDialog(kAboutTemplate, owner) {}
