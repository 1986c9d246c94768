#include <QApplication>
#include <QTest>

#include <memory>

std::unique_ptr<QObject> MakeSplashTests();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failures = 0;
    for (auto& tests : {MakeSplashTests()}) {
        failures += QTest::qExec(tests.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
