/*
 * Defines the program's main, running a test object without GUI.
 */
#include <QTest>
class TestDb : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(TestDb)
#include "test_db.moc"
