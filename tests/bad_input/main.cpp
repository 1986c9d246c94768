/*
 * Passes the six factories of test objects, each defined beside its own tests, to RunWindowTests
 * and returns its result as the exit code.
 */
#include "main_window_fixture.h"

std::unique_ptr<QObject> MakeNotesTests();
std::unique_ptr<QObject> MakeNameTests();
std::unique_ptr<QObject> MakeFindTextTests();
std::unique_ptr<QObject> MakeDateTests();
std::unique_ptr<QObject> MakeNumberTests();
std::unique_ptr<QObject> MakePreferenceValueTests();

int main(int argc, char** argv) {
    return RunWindowTests(argc, argv,
                          {MakeNotesTests, MakeNameTests, MakeFindTextTests, MakeDateTests, MakeNumberTests,
                           MakePreferenceValueTests});
}
