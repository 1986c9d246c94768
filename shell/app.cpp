#include "app.h"

#include "diary_at_start.h"
#include "message_box.h"
#include "resources/dialog_templates.h"
#include "resources/resource_loader.h"
#include "shell/splash.h"
#include "tracking/track_dlg.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <thread>

CVQTrackApp theApp;

void RegisterProgramResources() {
    SetTemplateLookup(&ProgramDialogTemplate);
    SetIconLookup(&LoadIconResource);
    QApplication::setWindowIcon(LoadIconResource(kAppIcon));
}

bool CVQTrackApp::InitInstance() {
    RegisterProgramResources();
    // Made first and gone last: the start-up checks and the main window share
    // its connection, which gives the engine back when InitInstance returns.
    MainDiary diary(diaryPath);

    CSplash splash(LoadBitmapResource(kSplashBitmap));
    splash.Show();
    // Today's backup is made while the banner shows, and the banner waits only
    // what is left of its time, so that nobody waits longer for the diary.
    const auto backupStarted = std::chrono::steady_clock::now();
    const QString backupFailure =
        BackUpAtStart(diary.Connection(), diary.Path(), QDateTime::currentSecsSinceEpoch());
    const auto backupTook = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - backupStarted);
    // A plain sleep: the splash was painted by Show and the program does not
    // respond meanwhile.
    if (backupTook < splashWait) {
        std::this_thread::sleep_for(splashWait - backupTook);
    }
    splash.Close();

    // A file the engine cannot open is left to the main window, which says so
    // as it always has; one it opens must be a diary, and one of the first
    // kind is upgraded now that today's backup holds it as it was.
    DiaryKindAtStart kind;
    if (diary.Open()) {
        diary.Connection().Close();
        if (!DiaryReadyAtStart(diary.Connection(), diary.Path(), QDateTime::currentSecsSinceEpoch())) {
            return false;
        }
        kind = UpgradeAtStart(diary.Connection(), diary.Path(), QDateTime::currentSecsSinceEpoch());
        diary.RefuseSaves(kind.saveRefusal);
    }
    // Told in one box with a failed backup, which is the reason for some of it.
    QStringList told;
    for (const QString& text : {backupFailure, kind.notice}) {
        if (!text.isEmpty()) {
            told.append(text);
        }
    }

    {
        CVQTrackDlg mainDialog(diary);
        mainWindow = &mainDialog;
        // RunModal in two steps: a failed backup and the diary's upgrade are
        // told once the main window shows, and not at all when it cannot be created.
        if (mainDialog.Create() >= 0) {
            if (!told.isEmpty()) {
                MessageBox(nullptr, told.join(QStringLiteral("\n\n")),
                           QCoreApplication::translate("DiaryAtStart", "Tresvane"));
            }
            mainDialog.Exec();
        }
        mainWindow = nullptr;
    }
    return false;
}

int RunProgram(int argc, char** argv) {
    return RunApplication(theApp, std::min(argc, 1), argv);
}
