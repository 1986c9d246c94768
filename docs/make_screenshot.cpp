// Grabs the real main window, opened on the diary in the current folder, into a PNG.
#include "shell/app.h"
#include "tracking/track_dlg.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_screenshot OUTPUT.png\n");
        return 2;
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tresvane"));
    RegisterProgramResources();
    CVQTrackDlg window;
    theApp.mainWindow = &window;
    if (window.Create() != 0) {
        return 1;
    }
    QCoreApplication::processEvents();
    const bool saved = window.grab().save(QString::fromLocal8Bit(argv[1]));
    window.EndDialog(2);
    theApp.mainWindow = nullptr;
    return saved ? 0 : 1;
}
