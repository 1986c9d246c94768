#include "program_settings.h"
#include "temp_database.h"
#include "test_runner.h"
#include "toolkit_fixture.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    // Window sizes and the last folder go to a folder of the test's own, not the user's settings.
    const QTemporaryDir settings;
    KeepProgramSettingsIn(settings.path());
    QApplication app(argc, argv);
    UseTimeZone(kTestTimeZone);
    RegisterTestTemplates();
    return RunTestClasses(argc, argv,
                          {MakeConversionTests, MakeDialogBuildTests, MakeDialogRunTests, MakeSystemMenuTests,
                           MakeMessageBoxTests, MakeControlTests, MakeReportListTests, MakeFocusWatchTests,
                           MakeBackgroundWorkTests, MakeDialogResizeTests, MakeFileDialogTests});
}
