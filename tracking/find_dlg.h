#pragma once

#include "dialog.h"

#include <string>

// Asks for the text to look for in the notes and time stamps.
class CVQFindDlg : public CDialog {
    Q_OBJECT
  public:
    explicit CVQFindDlg(QWidget* owner = nullptr);

    std::string searchText;
    int matchCase = 0;

  protected:
    void DoDataExchange(DataExchange& dx) override;
};
