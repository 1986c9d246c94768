/*
 * Runs the tracking tests as one program. The factories are declared by hand, so no header of a
 * test class is needed. Functions are passed instead of objects, so the tests can be built once
 * RunWindowTests has its QApplication.
 */
#include "main_window_fixture.h"

std::unique_ptr<QObject> MakeMainWindowTests();
std::unique_ptr<QObject> MakeChoiceTests();
std::unique_ptr<QObject> MakeEntryListTests();
std::unique_ptr<QObject> MakeSuggestionTests();
std::unique_ptr<QObject> MakeSaveTests();
std::unique_ptr<QObject> MakeRecallTests();
std::unique_ptr<QObject> MakeDeleteTests();
std::unique_ptr<QObject> MakeFieldCheckTests();
std::unique_ptr<QObject> MakeFindTests();
std::unique_ptr<QObject> MakeMainWindowSizeTests();
std::unique_ptr<QObject> MakeInjectionTests();
std::unique_ptr<QObject> MakeLanguageTests();

// A new test class needs a place in this list too; declared only, it never runs.
int main(int argc, char** argv) {
    return RunWindowTests(argc, argv,
                          {MakeMainWindowTests, MakeChoiceTests, MakeEntryListTests, MakeSuggestionTests,
                           MakeSaveTests, MakeRecallTests, MakeDeleteTests, MakeFieldCheckTests,
                           MakeFindTests, MakeMainWindowSizeTests, MakeInjectionTests, MakeLanguageTests});
}
