#pragma once

#include "dialog.h"
#include "stored_values.h"

#include <QIcon>

#include <string>

class DateTimePicker;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ReportList;
class SortedComboBox;

inline constexpr int kAboutCommand = 16;

// The main window: the entry form above, the entry list below.
class CVQTrackDlg : public CDialog {
    Q_OBJECT
  public:
    explicit CVQTrackDlg(QWidget* owner = nullptr);
    ~CVQTrackDlg() override;

    // Form reset: fields emptied, pickers to now, choices refilled.
    void LoadChoices();
    int LoadMedicineChoices();
    int LoadLocationChoices();
    void InsertEntryListColumns();
    void LoadEntryList();
    void LoadPreferences();
    void PreselectLastMedicine();
    void SuggestLocations();
    void OnNewSuggest();
    void OnAbout();
    QIcon OnQueryDragIcon() const { return appIcon; }

    QIcon appIcon;
    Moment entryDate = 0;
    Moment entryTime = 0;
    std::string smbgText;
    std::string caloriesText;
    std::string a1cText;
    std::string carbsText;
    std::string medicineText;
    std::string locationText;
    ReportList* entryList = nullptr;
    SortedComboBox* medicineCombo = nullptr;
    SortedComboBox* locationCombo = nullptr;
    QPlainTextEdit* notesEdit = nullptr;
    std::string notesText;
    QPushButton* saveButton = nullptr;
    std::string findText;
    QLineEdit* smbgEdit = nullptr;
    QLineEdit* caloriesEdit = nullptr;
    QLineEdit* a1cEdit = nullptr;
    QLineEdit* carbsEdit = nullptr;
    int editEntryId = 0;
    int prefLastMed = 0;
    int prefNextLoc = 0;
    int prefWarnTime = 0;
    DateTimePicker* datePicker = nullptr;
    DateTimePicker* timePicker = nullptr;
    bool closing = false;

  protected:
    bool OnCreate() override;
    bool OnInitDialog() override;
    void OnShowWindow(bool shown) override;
    void DoDataExchange(DataExchange& dx) override;
    void OnSysCommand(int command) override;
    void OnClose() override;
    void OnPaint();
    void paintEvent(QPaintEvent* event) override;

  private:
    int FillChoices(SortedComboBox* combo, const char* statement, bool skipHyphenNames);
    // Fills the list from a query of the entry list's columns, oldest first.
    void FillEntryList(const std::string& statement);
};

// Where a minimised window draws its icon: centred, as integers.
QPoint MinimisedIconPosition(const QSize& client, const QSize& icon);

// Fixed statements of the main window.
extern const char* const kEntryListStatement;
extern const char* const kLastMedicineStatement;
extern const char* const kSuggestLocationsStatement;
extern const char* const kPreferencesStatement;
