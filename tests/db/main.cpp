#include "temp_database.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

std::unique_ptr<QObject> MakeBindingTests();
std::unique_ptr<QObject> MakeRecordSetTests();
std::unique_ptr<QObject> MakeStoredValueTests();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    UseTimeZone(kTestTimeZone);
    int failures = 0;
    for (auto& tests : {MakeBindingTests(), MakeRecordSetTests(), MakeStoredValueTests()}) {
        failures += QTest::qExec(tests.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
