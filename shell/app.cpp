#include "app.h"

#include "resources/dialog_templates.h"
#include "resources/resource_loader.h"
#include "shell/splash.h"
#include "tracking/track_dlg.h"

#include <QApplication>

#include <algorithm>
#include <thread>

CVQTrackApp theApp;

void RegisterProgramResources() {
    SetTemplateLookup(&ProgramDialogTemplate);
    SetIconLookup(&LoadIconResource);
    QApplication::setWindowIcon(LoadIconResource(kAppIcon));
}

bool CVQTrackApp::InitInstance() {
    RegisterProgramResources();

    CSplash splash(LoadBitmapResource(kSplashBitmap));
    splash.Show();
    // A plain sleep: the splash was painted by Show and the program does not
    // respond meanwhile.
    std::this_thread::sleep_for(splashWait);
    splash.Close();

    {
        CVQTrackDlg mainDialog;
        mainWindow = &mainDialog;
        mainDialog.RunModal();
        mainWindow = nullptr;
    }
    return false;
}

int RunProgram(int argc, char** argv) {
    return RunApplication(theApp, std::min(argc, 1), argv);
}
