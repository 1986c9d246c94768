#include "main_window_fixture.h"

#include <QSettings>
#include <QTemporaryDir>

std::unique_ptr<QObject> MakeReportsWindowTests();
std::unique_ptr<QObject> MakeReportsChartTests();
std::unique_ptr<QObject> MakeReportsButtonTests();
std::unique_ptr<QObject> MakeReportsOutputTests();

int main(int argc, char** argv) {
    // The unit the window remembers goes to a folder of the test's own, not the user's settings.
    const QTemporaryDir settings;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    return RunWindowTests(
        argc, argv,
        {MakeReportsWindowTests, MakeReportsChartTests, MakeReportsButtonTests, MakeReportsOutputTests});
}
