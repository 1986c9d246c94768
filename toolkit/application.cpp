#include "application.h"

#include "language.h"

#include <QApplication>
#include <QFileInfo>

namespace {
CWinApp* theInstance = nullptr;
}

CWinApp::CWinApp() {
    theInstance = this;
}

CWinApp::~CWinApp() {
    if (theInstance == this) {
        theInstance = nullptr;
    }
}

bool CWinApp::InitInstance() {
    return false;
}

CWinApp* CWinApp::Instance() {
    return theInstance;
}

QString ApplicationNameFromPath(const QString& executablePath) {
    return QFileInfo(executablePath).completeBaseName();
}

QString AppName() {
    return QCoreApplication::applicationName();
}

int RunApplication(CWinApp& instance, int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(ApplicationNameFromPath(QString::fromLocal8Bit(argv[0])));
    // Windows end by their own modal runs; closing the last one must not quit
    // an event loop the program never entered.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallTranslations();
    instance.InitInstance();
    return 0;
}
