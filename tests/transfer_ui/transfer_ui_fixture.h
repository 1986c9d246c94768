#pragma once

#include "dialog_driver.h"
#include "dialog_input.h"
#include "file_dialog_answers.h"
#include "main_window_fixture.h"

#include "transfer_ui/export_dlg.h"
#include "transfer_ui/import_dlg.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <string>

class DateTimePicker;
class QComboBox;
class ReportList;

// The main window on a fresh diary, with message boxes and file dialogs
// answered by the test.
class TransferFixture {
  public:
    explicit TransferFixture(const std::string& setup = {}) : main(setup) {}
    int open() { return main.open(); }
    CVQTrackDlg& window() { return *main.window; }

    MainWindowFixture main;
    FileDialogAnswers files;
};

CVQExportDlg& AsExport(CDialog& dialog);
CVQImportDlg& AsImport(CDialog& dialog);

// Opens the preview of file from the main window and runs action in it.
void Preview(TransferFixture& f, const QString& file, const std::function<void(CVQImportDlg&)>& action);

// A window's controls by id (resources/transfer_ids.h).
QComboBox* ComboOf(const CDialog& dialog, int id);
DateTimePicker* PickerOf(const CDialog& dialog, int id);
ReportList* ListOf(const CDialog& dialog, int id);

// Rows of a report list as shown, top first, cells joined by "|".
QStringList ShownRows(const ReportList* list);
// Picks the item with this text from the keyboard, as a user without a mouse would.
void ChooseItem(QComboBox* combo, const QString& text);
QString LabelText(const CDialog& dialog, int id);
// Whether assistive technology names control id so: by its accessible name, or
// for a drop-down (whose name on Linux is its current item) by its label relation.
void CheckNamed(const CDialog& dialog, int id, const QString& name);

// Writes bytes to a file of the current folder; its absolute path.
QString WriteFile(const QString& name, const std::string& bytes);
QByteArray FileBytes(const QString& path);
// What `tresvane-db export` writes to its standard output with these options.
QByteArray ToolExport(const QStringList& options);

// The inserts of a diary with one medicine, one site and one entry.
std::string OneEntryDiary();
