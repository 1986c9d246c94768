#pragma once

#include "message_box_recorder.h"
#include "temp_database.h"
#include "test_runner.h"

#include "tracking/track_dlg.h"

#include <QComboBox>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <string>

// The program's diary file name set for the lifetime of this object, and put
// back as it was afterwards, whatever the test did meanwhile.
class DiaryFileName {
  public:
    explicit DiaryFileName(const std::string& name);
    ~DiaryFileName();
    DiaryFileName(const DiaryFileName&) = delete;
    DiaryFileName& operator=(const DiaryFileName&) = delete;

  private:
    std::string previous;
};

// The main window as the program opens it, on the diary file in the current folder.
class DiaryWindow {
  public:
    DiaryWindow() = default;
    ~DiaryWindow();
    DiaryWindow(const DiaryWindow&) = delete;
    DiaryWindow& operator=(const DiaryWindow&) = delete;

    // Makes the window and runs it up to its event loop; the result of Create().
    int open();

    std::unique_ptr<CVQTrackDlg> window;
};

// A main window opened on a fresh diary in a temporary folder, with every
// message box recorded instead of shown.
class MainWindowFixture {
  public:
    // Statements run on the diary before the window opens.
    explicit MainWindowFixture(const std::string& setup = {});

    int open() { return diary.open(); }

    // The file in the temporary folder, whatever an earlier test left named.
    DiaryFileName fileName{TempDatabase::kFileName};
    TempDatabase db;
    MessageBoxRecorder boxes;
    // Closed before the recorder and the folder go.
    DiaryWindow diary;
    std::unique_ptr<CVQTrackDlg>& window = diary.window;
};

// The main of a window test executable: the application as the program sets it
// up (name, resources, a fixed time zone), then the test classes picked by
// the arguments (see RunTestClasses).
int RunWindowTests(int argc, char** argv, std::initializer_list<MakeTests> makers);

QStringList ComboItems(const QComboBox* combo);
QString SelectedText(const QComboBox* combo);
// Rows of the entry list as shown, top first.
std::vector<QStringList> ListedRows(const CVQTrackDlg& window);
// Row of the entry list that shows the time stamp, or -1.
int ListedRowOf(const CVQTrackDlg& window, const QString& timestamp);
