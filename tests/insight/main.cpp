/*
 * Runs the insight test classes in one process under a fixed time zone.
 */
#include "temp_database.h"
#include "test_runner.h"

#include <QCoreApplication>

std::unique_ptr<QObject> MakeGlucoseTests();
std::unique_ptr<QObject> MakePeriodListTests();
std::unique_ptr<QObject> MakeReadPeriodTests();
std::unique_ptr<QObject> MakeGeneratedDiaryTests();
std::unique_ptr<QObject> MakeLogbookTests();
std::unique_ptr<QObject> MakeInsulinTests();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Days, times of day and the days of 23 and 25 hours are local time.
    UseTimeZone(kTestTimeZone);
    // Factories are passed instead of objects, so that no test object is built before the time
    // zone is set.
    return RunTestClasses(argc, argv,
                          {MakeGlucoseTests, MakePeriodListTests, MakeReadPeriodTests,
                           MakeGeneratedDiaryTests, MakeLogbookTests, MakeInsulinTests});
}
