#pragma once

#include "dialog_input.h"
#include "message_box_recorder.h"
#include "temp_database.h"

#include "config/config_dlg.h"
#include "main_window_fixture.h"

#include <QComboBox>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class QListWidget;

// A configuration window opened on its own on a fresh diary in a temporary
// folder, with every message box recorded instead of shown.
class ConfigFixture {
  public:
    // Statements run on the diary before the window opens.
    explicit ConfigFixture(const std::string& setup = {});
    ~ConfigFixture();

    // Makes the window on path and runs it up to its event loop; the result of Create().
    int open(const std::string& path = TempDatabase::kFileName);

    // What a user does, through the real controls.
    void type(int field, const QString& text);
    void click(int id);
    // Double-clicks the row of a list; false when the list has no such row.
    bool doubleClickRow(int list, int row);
    // Double-clicks the first item showing exactly text.
    bool doubleClick(int list, const QString& text);

    QStringList items(int list) const;
    QString selected(int list) const;
    QString text(int id) const;
    bool checked(int id) const;
    // "id|name" of every row of table, in id order.
    QStringList stored(const char* table) const;

    TempDatabase db;
    MessageBoxRecorder boxes;
    std::unique_ptr<CVQConfigDlg> window;
};

// The dialog a driver action was given, which must be the configuration window.
CVQConfigDlg& AsConfig(CDialog& dialog);

// Clicks the main window's Configure; the driver queued by the test runs the configuration.
void Configure(MainWindowFixture& f);

// Entry list rows as shown, top first, each as its cells joined by "|".
QStringList JoinedRows(const CVQTrackDlg& window);
