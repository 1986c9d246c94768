/*
 * Passes the makers of seven groups of window tests to RunWindowTests and returns its result as
 * the exit code of the program; a new group needs its maker both declared and listed here.
 */
#include "main_window_fixture.h"

std::unique_ptr<QObject> MakeReportsWindowTests();
std::unique_ptr<QObject> MakeReportsChartTests();
std::unique_ptr<QObject> MakeReportsButtonTests();
std::unique_ptr<QObject> MakeReportsOutputTests();
std::unique_ptr<QObject> MakeReportsSizeTests();
std::unique_ptr<QObject> MakeReportsInsulinTests();
std::unique_ptr<QObject> MakeReportsLanguageTests();

int main(int argc, char** argv) {
    return RunWindowTests(argc, argv,
                          {MakeReportsWindowTests, MakeReportsChartTests, MakeReportsButtonTests,
                           MakeReportsOutputTests, MakeReportsSizeTests, MakeReportsInsulinTests,
                           MakeReportsLanguageTests});
}
