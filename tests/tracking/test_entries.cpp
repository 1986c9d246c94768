#include "main_window_fixture.h"

#include <QTest>

#include <memory>

class EntryTests : public QObject {
    Q_OBJECT
};

std::unique_ptr<QObject> MakeEntryTests() {
    return std::make_unique<EntryTests>();
}

#include "test_entries.moc"
