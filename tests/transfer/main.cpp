/*
 * Runs the transfer tests as one console program. main creates the Qt application object and sets
 * a fixed time zone, then hands RunTestClasses a list of factory functions rather than finished
 * objects, so the test classes are built after both are in place. A new test class needs its
 * factory declared here and added to that list, or it does not run.
 */
#include "temp_database.h"
#include "test_runner.h"

#include <QCoreApplication>

#include <memory>

std::unique_ptr<QObject> MakeFormatTests();
std::unique_ptr<QObject> MakeRoundTripTests();
std::unique_ptr<QObject> MakeImportTests();
std::unique_ptr<QObject> MakeMappingTests();
std::unique_ptr<QObject> MakeTransferToolTests();
std::unique_ptr<QObject> MakeFileGuessTests();
std::unique_ptr<QObject> MakeBufferedInputTests();
std::unique_ptr<QObject> MakeForeignJsonTests();
std::unique_ptr<QObject> MakeForeignFormatTests();
std::unique_ptr<QObject> MakeForeignTimeTests();
std::unique_ptr<QObject> MakeForeignSourceTests();
std::unique_ptr<QObject> MakeForeignImportTests();
std::unique_ptr<QObject> MakeTranslatedMessageTests();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    UseTimeZone(kTestTimeZone);
    return RunTestClasses(argc, argv,
                          {MakeFormatTests, MakeRoundTripTests, MakeImportTests, MakeMappingTests,
                           MakeTransferToolTests, MakeFileGuessTests, MakeBufferedInputTests,
                           MakeForeignJsonTests, MakeForeignFormatTests, MakeForeignTimeTests,
                           MakeForeignSourceTests, MakeForeignImportTests, MakeTranslatedMessageTests});
}
