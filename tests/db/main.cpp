/*
 * Runs the database tests as one program: it creates the core application, sets the test time
 * zone, then passes the five factories to the runner and returns its result.
 */
#include "temp_database.h"
#include "test_runner.h"

#include <QCoreApplication>

std::unique_ptr<QObject> MakeBindingTests();
std::unique_ptr<QObject> MakeRecordSetTests();
std::unique_ptr<QObject> MakeStoredValueTests();
std::unique_ptr<QObject> MakeTransactionTests();
std::unique_ptr<QObject> MakeTranslateTests();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    UseTimeZone(kTestTimeZone);
    return RunTestClasses(argc, argv,
                          {MakeBindingTests, MakeRecordSetTests, MakeStoredValueTests, MakeTransactionTests,
                           MakeTranslateTests});
}
