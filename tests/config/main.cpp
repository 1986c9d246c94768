/*
 * Runs the configuration tests as one program by handing the factories to RunWindowTests, whose
 * result becomes the exit code. A new test class needs its factory declared and listed here.
 */
#include "main_window_fixture.h"

std::unique_ptr<QObject> MakeConfigWindowTests();
std::unique_ptr<QObject> MakeListEditTests();
std::unique_ptr<QObject> MakePreferenceTests();
std::unique_ptr<QObject> MakeConfigureTests();
std::unique_ptr<QObject> MakeMedicineKindTests();
std::unique_ptr<QObject> MakeConfigLanguageTests();

int main(int argc, char** argv) {
    return RunWindowTests(argc, argv,
                          {MakeConfigWindowTests, MakeListEditTests, MakePreferenceTests, MakeConfigureTests,
                           MakeMedicineKindTests, MakeConfigLanguageTests});
}
