#include "shell/app.h"
#include "temp_database.h"

#include <QApplication>
#include <QTest>

#include <memory>

std::unique_ptr<QObject> MakeConfigWindowTests();
std::unique_ptr<QObject> MakeListEditTests();
std::unique_ptr<QObject> MakePreferenceTests();
std::unique_ptr<QObject> MakeConfigureTests();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tresvane"));
    UseTimeZone(kTestTimeZone);
    RegisterProgramResources();
    int failures = 0;
    for (auto& tests :
         {MakeConfigWindowTests(), MakeListEditTests(), MakePreferenceTests(), MakeConfigureTests()}) {
        failures += QTest::qExec(tests.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
