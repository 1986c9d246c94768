#pragma once

#include "dialog_input.h"
#include "main_window_fixture.h"

#include <QMetaType>
#include <QPoint>
#include <QString>

class DateTimePicker;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class ReportList;
class SortedComboBox;

// The main window's controls, found by their template ids.
ReportList* EntryListOf(const CVQTrackDlg& w);
SortedComboBox* MedicineComboOf(const CVQTrackDlg& w);
SortedComboBox* LocationComboOf(const CVQTrackDlg& w);
QPlainTextEdit* NotesEditOf(const CVQTrackDlg& w);
QPushButton* SaveButtonOf(const CVQTrackDlg& w);
QLineEdit* SmbgEditOf(const CVQTrackDlg& w);
QLineEdit* CaloriesEditOf(const CVQTrackDlg& w);
QLineEdit* A1cEditOf(const CVQTrackDlg& w);
QLineEdit* CarbsEditOf(const CVQTrackDlg& w);
QLineEdit* DoseEditOf(const CVQTrackDlg& w);
DateTimePicker* DatePickerOf(const CVQTrackDlg& w);
DateTimePicker* TimePickerOf(const CVQTrackDlg& w);

// What a user does in the main window, through its real controls.

// What a person fills in; empty names leave a drop-down without selection.
struct Form {
    QString medicine;
    QString location;
    QString smbg;
    QString calories;
    QString a1c;
    QString carbs;
    QString notes;
};

Q_DECLARE_METATYPE(Form)

bool operator==(const Form& a, const Form& b);
char* toString(const Form& f);

QPoint CentreIn(QWidget* window, QWidget* child);
// Key presses carrying the text, as a keyboard or an input method of any script
// sends them: one per character as the user sees it (a grapheme cluster), so
// emoji, flags and combining marks arrive whole; a line break is the Enter key.
// Characters no keyboard sends are dropped by the fields, so those are pasted.
void Keys(QWidget* field, const QString& text);
void Type(QLineEdit* field, const QString& text);
// Types text into the field, or pastes it where a key would do something else
// (a tab moves on, Enter presses Add).
void Enter(QLineEdit* field, const QString& text);
void Pick(SortedComboBox* combo, const QString& name);
void Fill(CVQTrackDlg& w, const Form& form);
Form Shown(const CVQTrackDlg& w);
// Clicks a control through the window, so modal blocking applies.
void Click(CVQTrackDlg& w, int id);
// Double-clicks the listed row through the window, as the user recalls an entry.
void Activate(CVQTrackDlg& w, int row);
// The one box shown so far; a stand-in naming what came instead when there was not exactly one.
MessageBoxCall OnlyBox(const MessageBoxRecorder& boxes);
// Steps the picker's first part (day or hour) with the arrow keys: down, or up where down cannot go.
void ChangeByKey(DateTimePicker* picker);
// Waits until the clock moves the form's time picker on.
void WaitForTheClock(const CVQTrackDlg& w);
// Opens the window and makes it active: focus moves only in the active window.
bool OpenActive(MainWindowFixture& f);

// Types text key by key. QTest::keyClicks knows only ASCII and capital Latin-1
// keys, so other letters go as a key whose event carries the letter.
void TypeKeys(QWidget* field, const QString& text);

enum class Ending { FindButton, EnterKey, EscapeKey, CancelButton, CloseBox };

// Clicks the main window's Find; in the find window clicks into the field,
// types text, ticks Match case when asked and ends the window as told.
void RunFind(CVQTrackDlg& w, const QString& text, Ending ending = Ending::FindButton, bool matchCase = false);
