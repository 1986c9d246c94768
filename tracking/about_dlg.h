#pragma once

#include "dialog.h"

// Names the product and its version; changes nothing.
class CAboutDlg : public CDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* owner = nullptr);
};
