/*
 * Runs the diary test classes one after another in one process, in the order of the list in main,
 * and turns their failures into the exit status.
 */
#include "temp_database.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

std::unique_ptr<QObject> MakeFileCheckTests();
std::unique_ptr<QObject> MakeBackupTests();
std::unique_ptr<QObject> MakeRotationTests();
std::unique_ptr<QObject> MakeRestoreTests();
std::unique_ptr<QObject> MakeFileModeTests();
std::unique_ptr<QObject> MakeBackupToolTests();
std::unique_ptr<QObject> MakeEntryStoreTests();
std::unique_ptr<QObject> MakeUpgradeTests();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Backup names and the days, weeks and months of the thinning are local time.
    UseTimeZone(kTestTimeZone);
    int failures = 0;
    for (auto& tests :
         {MakeFileCheckTests(), MakeBackupTests(), MakeRotationTests(), MakeRestoreTests(),
          MakeFileModeTests(), MakeBackupToolTests(), MakeEntryStoreTests(), MakeUpgradeTests()}) {
        failures += QTest::qExec(tests.get(), argc, argv);
    }
    // qExec returns a number of failures. The sum is not returned itself, because an exit status
    // keeps only its low eight bits and 256 failures would read as success.
    return failures == 0 ? 0 : 1;
}
