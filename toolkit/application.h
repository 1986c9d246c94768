#pragma once

#include <QString>

class QWidget;

// The process's application object: one per program, made before any window.
class CWinApp {
  public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Start-up; a false result ends the process without an event loop of its own.
    virtual bool InitInstance();

    static CWinApp* Instance();
    QWidget* mainWindow = nullptr;
};

// Makes the Qt application, names it after the executable and runs app's InitInstance.
int RunApplication(CWinApp& app, int argc, char** argv);

// The base name of the executable without extension, e.g. "tresvane".
QString ApplicationNameFromPath(const QString& executablePath);
QString AppName();
