// Grabs the real main window, or the Reports window over it, opened on the
// diary in the current folder, into a PNG.
#include "reports/reports_dlg.h"
#include "shell/app.h"
#include "tracking/main_database.h"
#include "tracking/track_dlg.h"

#include "language.h"
#include "program_settings.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool reports = argc == 3 && std::strcmp(argv[1], "--reports") == 0;
    if (argc != 2 && !reports) {
        std::fprintf(stderr, "usage: make_screenshot [--reports] OUTPUT.png\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[argc - 1]);
    // The unit the Reports window shows is guessed from the diary, not taken from whoever runs this.
    const QTemporaryDir settings;
    KeepProgramSettingsIn(settings.path());
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tresvane"));
    // In the language of the environment, as the program starts: LANGUAGE=de shows the German windows.
    InstallTranslations();
    RegisterProgramResources();
    MainDiary diary;
    CVQTrackDlg window(diary);
    theApp.mainWindow = &window;
    if (window.Create() != 0) {
        return 1;
    }
    QCoreApplication::processEvents();
    bool saved = false;
    if (reports) {
        CVQReportsDlg report(diary.Path(), &window);
        if (report.Create() != 0) {
            return 1;
        }
        QCoreApplication::processEvents();
        saved = report.grab().save(output);
        report.EndDialog(2);
    } else {
        saved = window.grab().save(output);
    }
    window.EndDialog(2);
    theApp.mainWindow = nullptr;
    return saved ? 0 : 1;
}
