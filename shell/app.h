#pragma once

#include "application.h"
// The diary the main window works on is declared beside that window; those
// who start the program (main, the tests) reach it through this header.
#include "tracking/main_database.h"

#include <chrono>

class CVQTrackApp : public CWinApp {
  public:
    // Shows the splash, then runs the main window; always false, so the
    // process ends when the main window closes.
    bool InitInstance() override;

    // How long the splash stays; the program never changes it.
    std::chrono::milliseconds splashWait{5000};
};

// Built before start-up and destroyed after it. It holds nothing of the
// diary, so its order against the main window's diary does not matter.
extern CVQTrackApp theApp;

// Registers the program's templates, icons and window icon with the toolkit.
void RegisterProgramResources();

// The program as main runs it. It reads no arguments, and Qt is given none of
// them either (only the program's name), so that options Qt would act on itself,
// such as -reverse or -style, change nothing.
int RunProgram(int argc, char** argv);
