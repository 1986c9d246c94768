#include <QApplication>
#include <QTest>

#include <memory>

std::unique_ptr<QObject> MakeSplashTests();
std::unique_ptr<QObject> MakeAppTests();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tresvane"));
    int failures = 0;
    for (auto& tests : {MakeSplashTests(), MakeAppTests()}) {
        failures += QTest::qExec(tests.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
