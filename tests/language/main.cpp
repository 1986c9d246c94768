/*
 * Hands the factories of the three test classes to RunWindowTests and returns its result as the
 * exit code.
 */
#include "main_window_fixture.h"

std::unique_ptr<QObject> MakePseudoLanguageTests();
std::unique_ptr<QObject> MakeWindowLanguageTests();
std::unique_ptr<QObject> MakeLanguageFormTests();

int main(int argc, char** argv) {
    return RunWindowTests(argc, argv,
                          {MakePseudoLanguageTests, MakeWindowLanguageTests, MakeLanguageFormTests});
}
