#pragma once

#include "application.h"
#include "database_connection.h"
#include "record_set.h"

#include <chrono>
#include <string>

class CVQTrackApp : public CWinApp {
  public:
    // Shows the splash, then runs the main window; always false, so the
    // process ends when the main window closes.
    bool InitInstance() override;

    // How long the splash stays; the program never changes it.
    std::chrono::milliseconds splashWait{5000};
};

// Built in this order before start-up and destroyed in reverse after it.
extern CVQTrackApp theApp;
extern DatabaseConnection mainConnection;
extern CSmartDBRecordSet mainRecordSet;
extern std::string databaseFileName;

// Registers the program's templates, icons and window icon with the toolkit.
void RegisterProgramResources();
