#pragma once

#include "application.h"
// The main window's diary is declared beside that window; the application
// makes it from diaryPath.
#include "tracking/main_database.h"

#include <chrono>
#include <string>

class CVQTrackApp : public CWinApp {
  public:
    // Shows the splash, then runs the main window; always false, so the
    // process ends when the main window closes.
    bool InitInstance() override;

    // How long the splash stays; the program never changes it.
    std::chrono::milliseconds splashWait{5000};
    // The diary start-up checks and backs up, then the main window works on.
    std::string diaryPath = kDiaryFileName;
};

// Built before start-up and destroyed after it. It holds only the diary's
// path; the diary itself lives while InitInstance runs.
extern CVQTrackApp theApp;

// Registers the program's templates, icons and window icon with the toolkit.
void RegisterProgramResources();

// The program as main runs it. It reads no arguments, and Qt is given none of
// them either (only the program's name), so that options Qt would act on itself,
// such as -reverse or -style, change nothing.
int RunProgram(int argc, char** argv);
