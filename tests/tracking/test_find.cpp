#include "main_window_fixture.h"

#include <QTest>

#include <memory>

class FindTests : public QObject {
    Q_OBJECT
};

std::unique_ptr<QObject> MakeFindTests() {
    return std::make_unique<FindTests>();
}

#include "test_find.moc"
