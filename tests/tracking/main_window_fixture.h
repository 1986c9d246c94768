#pragma once

#include "message_box_recorder.h"
#include "temp_database.h"

#include "tracking/track_dlg.h"

#include <QComboBox>
#include <QStringList>

#include <memory>

// A main window opened on a fresh diary in a temporary folder, with every
// message box recorded instead of shown.
class MainWindowFixture {
  public:
    // Statements run on the diary before the window opens.
    explicit MainWindowFixture(const std::string& setup = {});
    ~MainWindowFixture();

    // Makes the window and runs it up to its event loop; the result of Create().
    int open();

    TempDatabase db;
    MessageBoxRecorder boxes;
    std::unique_ptr<CVQTrackDlg> window;
};

QStringList ComboItems(const QComboBox* combo);
QString SelectedText(const QComboBox* combo);
// Rows of the entry list as shown, top first.
std::vector<QStringList> ListedRows(const CVQTrackDlg& window);
