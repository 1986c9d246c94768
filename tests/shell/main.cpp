/*
 * Creates one QApplication for the whole process, then hands RunTestClasses three factories, so
 * main builds no test object itself.
 */
#include "test_runner.h"

#include <QApplication>

std::unique_ptr<QObject> MakeSplashTests();
std::unique_ptr<QObject> MakeAppTests();
std::unique_ptr<QObject> MakeStartDiaryTests();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tresvane"));
    return RunTestClasses(argc, argv, {MakeSplashTests, MakeAppTests, MakeStartDiaryTests});
}
