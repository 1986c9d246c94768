#pragma once

#include "dialog.h"

#include <string>

// Asks for the text to look for in the notes and time stamps.
class CVQFindDlg : public CDialog {
    Q_OBJECT
  public:
    explicit CVQFindDlg(QWidget* owner = nullptr);

    // The text to look for, as the field held it when the window ended.
    const std::string& SearchText() const { return searchText; }
    // "Match case" as ticked then; the search itself leaves case to LIKE.
    bool MatchCase() const { return matchCase != 0; }

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

  private:
    std::string searchText;
    int matchCase = 0;
};
