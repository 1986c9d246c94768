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

// The main window's diary named name for the lifetime of this object, and put
// back as it was afterwards, whatever the test did meanwhile.
class DiaryFileName {
  public:
    DiaryFileName(MainDiary& diary, const std::string& name);
    ~DiaryFileName();
    DiaryFileName(const DiaryFileName&) = delete;
    DiaryFileName& operator=(const DiaryFileName&) = delete;

  private:
    MainDiary& renamed;
    std::string previous;
};

// The main window as the program opens it, on a diary file in the current folder.
class DiaryWindow {
  public:
    explicit DiaryWindow(const std::string& path = kDiaryFileName) : mainDiary(path) {}
    ~DiaryWindow();
    DiaryWindow(const DiaryWindow&) = delete;
    DiaryWindow& operator=(const DiaryWindow&) = delete;

    // Makes the window and runs it up to its event loop; the result of Create().
    int open();

    // Made before the window and gone after it, as the application has it.
    MainDiary mainDiary;
    std::unique_ptr<CVQTrackDlg> window;
};

// A main window opened on a fresh diary in a temporary folder, with every
// message box recorded instead of shown.
class MainWindowFixture {
  public:
    // Statements run on the diary before the window opens.
    explicit MainWindowFixture(const std::string& setup = {});

    int open() { return diary.open(); }

    TempDatabase db;
    MessageBoxRecorder boxes;
    // The file in the temporary folder; closed before the recorder and the folder go.
    DiaryWindow diary{TempDatabase::kFileName};
    std::unique_ptr<CVQTrackDlg>& window = diary.window;
};

// The main of a window test executable: the application as the program sets it
// up (name, resources, a fixed time zone), then the test classes picked by
// the arguments (see RunTestClasses).
int RunWindowTests(int argc, char** argv, std::initializer_list<MakeTests> makers);

QStringList ComboItems(const QComboBox* combo);
QString SelectedText(const QComboBox* combo);
// The medicines the main window's drop-down offers after its first choice,
// "No injection"; where that choice is not first, the items with a line
// saying so in front, so that no list of medicines matches them.
QStringList OfferedMedicines(const CVQTrackDlg& window);
// Rows of the entry list as shown, top first.
std::vector<QStringList> ListedRows(const CVQTrackDlg& window);
// Row of the entry list that shows the time stamp, or -1.
int ListedRowOf(const CVQTrackDlg& window, const QString& timestamp);
