/*
 * Passes the fault test factories to one shared runner and returns its result as the program's
 * exit code.
 */
#include "main_window_fixture.h"

std::unique_ptr<QObject> MakeLockTests();
std::unique_ptr<QObject> MakeFileStateTests();
std::unique_ptr<QObject> MakeEngineFaultTests();
std::unique_ptr<QObject> MakeReadOnlyFileTests();

int main(int argc, char** argv) {
    return RunWindowTests(argc, argv,
                          {MakeLockTests, MakeFileStateTests, MakeEngineFaultTests, MakeReadOnlyFileTests});
}
