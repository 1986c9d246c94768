#pragma once

#include "main_database.h"
#include "number_text.h"

#include "dialog.h"
#include "stored_values.h"

#include <QCoreApplication>
#include <QIcon>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class DateTimePicker;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ReportList;
class SortedComboBox;

inline constexpr int kAboutCommand = 16;

// The context of the texts the main window makes in code: Tracking::tr("...").
class Tracking {
    Q_DECLARE_TR_FUNCTIONS(Tracking)
};

// The medicine drop-down's first choice: a reading without an injection.
//: The first choice of the medicine drop-down: a reading stored without an injection.
inline constexpr const char* kNoInjectionChoice = QT_TRANSLATE_NOOP("Tracking", "No injection");
// Above this many units in one entry the save asks first: a slip of the finger is likelier than such a dose.
inline constexpr int kDoseToConfirm = 100;

// The main window: the entry form above, the entry list below.
class CVQTrackDlg : public CDialog {
    Q_OBJECT
  public:
    // Every operation of the window goes through diary, which must outlive it.
    explicit CVQTrackDlg(MainDiary& diary, QWidget* owner = nullptr);
    ~CVQTrackDlg() override;

    // Form reset: fields emptied, pickers to now, choices refilled, the focus on the date.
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

    // Add/Update: stores the form as a new entry or over the recalled one.
    void SaveEntry();
    // The id of the named row as text; empty when none, "0" when the file cannot be opened.
    std::optional<std::string> LookupMedicineId(const std::string& name);
    std::optional<std::string> LookupLocationId(const std::string& name);
    static std::string FormatEntryDate(Moment moment);
    static std::string FormatEntryTime(Moment moment);

    int OnEntryListActivate();
    // Loads the entry of this id into the form.
    void RecallEntry(std::int64_t id);

    void DeleteEntry();
    void DeleteEntryById(std::int64_t id);

    // Warnings when a field is left holding something it cannot store.
    void CheckSmbgField();
    void CheckCaloriesField();
    void CheckA1cField();
    void CheckCarbsField();
    void CheckDoseField();
    void CheckMedicineChoice();
    void CheckLocationChoice();

    void OnFind();
    // Lists the entries whose notes or time stamp contain text.
    void SearchEntries(const std::string& text);

    void OnConfigure();
    void OnReports();
    void OnExport();
    void OnImport();
    // After an import: the entry list and the choices as the diary holds them now, the form kept.
    void RefreshAfterImport();
    // Moves the pickers to the present second while they still show what the
    // clock put there: a changed or recalled date and time stay.
    void FollowClock();
    // Whether the form differs from what the last reset, save or recall left in it.
    bool FormChanged();
    QIcon OnQueryDragIcon() const { return appIcon; }
    MainDiary& Diary() { return diary; }

    // The id of the entry the form holds since a recall; -1 for a new entry.
    std::int64_t RecalledEntryId() const { return editEntryId; }
    // The text of the last search; empty when the list shows every entry.
    const std::string& FindText() const { return findText; }
    // The preference switches as last read: remember the last medicine, suggest the next site, warn.
    int PrefLastMed() const { return prefLastMed; }
    int PrefNextLoc() const { return prefNextLoc; }
    int PrefWarnTime() const { return prefWarnTime; }
    // Set while the window is being closed, when empty choices are not worth a warning.
    bool Closing() const { return closing; }

  protected:
    bool OnCreate() override;
    bool OnInitDialog() override;
    void OnShowWindow(bool shown) override;
    void DoDataExchange(DataExchange& dx) override;
    void OnSysCommand(int command) override;
    void OnCancel() override;
    void OnClose() override;
    void OnPaint();
    void paintEvent(QPaintEvent* event) override;

  private:
    // "No injection", the medicine drop-down's first choice, is picked: a
    // reading stored without a medicine, a site and a dose.
    bool NoInjectionChosen() const;
    // After the medicine choice changed: the site and the dose are closed for a
    // reading without an injection, and open again for an injection.
    void FollowMedicineChoice();
    // False, with the Units field focused, when the user does not confirm a
    // dose above kDoseToConfirm units.
    bool DoseAccepted();
    QStringList ShownForm() const;
    void KeepFormAsLeft();
    // The drop-downs read again, each keeping its name where the list still holds it.
    void RefillChoices();
    // After a save that named a medicine or site no longer listed: the lists as
    // they are now, the focus on the first drop-down to choose again.
    void ChooseAgain(bool medicineGone, bool locationGone);
    std::optional<std::string> LookupId(const char* table, const std::string& name);
    // The field's text is read as typed in the shown locale (a comma or a point) before accepts sees it.
    void CheckNumberField(std::string& value, const QString& message, QWidget* field,
                          bool (*accepts)(std::string_view) = IsNumberText);
    void CheckChoice(std::string& value, const QString& message, QWidget* field);
    // The names of table as choices; retired sites left out where asked.
    int FillChoices(SortedComboBox* combo, const char* table, bool skipRetiredNames);
    // Fills the list from a query of the entry list's columns, oldest first,
    // made for the diary's version once the file is open.
    void FillEntryList(const std::function<std::string(int diaryVersion)>& statementFor);

    MainDiary& diary;
    QIcon appIcon;
    Moment entryDate = 0;
    Moment entryTime = 0;
    std::string smbgText;
    std::string caloriesText;
    std::string a1cText;
    std::string carbsText;
    std::string medicineText;
    std::string doseText;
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
    QLineEdit* doseEdit = nullptr;
    std::int64_t editEntryId = 0;
    int prefLastMed = 0;
    int prefNextLoc = 0;
    int prefWarnTime = 0;
    DateTimePicker* datePicker = nullptr;
    DateTimePicker* timePicker = nullptr;
    bool closing = false;
    // Drop-downs the program emptied that the user has not come to since: leaving them warns of nothing.
    QList<const QWidget*> emptiedChoices;
    bool pickersFollowClock = true;
    Moment clockMoment = 0; // what the clock last put in both pickers
    QStringList formLeft;   // the fields and choices as the last reset, save or recall left them
    Moment dateLeft = 0;
    Moment timeLeft = 0;
};

// Where a minimised window draws its icon: centred, as integers.
QPoint MinimisedIconPosition(const QSize& client, const QSize& icon);
