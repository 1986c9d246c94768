#include "shell/app.h"
#include "temp_database.h"

#include <QApplication>
#include <QTest>

#include <memory>

std::unique_ptr<QObject> MakeMainWindowTests();
std::unique_ptr<QObject> MakeEntryTests();
std::unique_ptr<QObject> MakeFindTests();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tresvane"));
    UseTimeZone(kTestTimeZone);
    RegisterProgramResources();
    int failures = 0;
    for (auto& tests : {MakeMainWindowTests(), MakeEntryTests(), MakeFindTests()}) {
        failures += QTest::qExec(tests.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
