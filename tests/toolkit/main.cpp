#include "temp_database.h"
#include "test_runner.h"
#include "toolkit_fixture.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    UseTimeZone(kTestTimeZone);
    RegisterTestTemplates();
    return RunTestClasses(argc, argv,
                          {MakeConversionTests, MakeDialogBuildTests, MakeDialogRunTests, MakeSystemMenuTests,
                           MakeMessageBoxTests, MakeControlTests, MakeReportListTests, MakeFocusWatchTests,
                           MakeBackgroundWorkTests});
}
