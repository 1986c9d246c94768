/*
 * Runs the window tests for export and import in one program: the factories supply the test
 * objects, and RunWindowTests takes the command line and decides the exit code.
 */
#include "main_window_fixture.h"

std::unique_ptr<QObject> MakeTransferButtonTests();
std::unique_ptr<QObject> MakeExportWindowTests();
std::unique_ptr<QObject> MakeImportWindowTests();
std::unique_ptr<QObject> MakeImportForeignTests();
std::unique_ptr<QObject> MakeTransferLanguageTests();

int main(int argc, char** argv) {
    return RunWindowTests(argc, argv,
                          {MakeTransferButtonTests, MakeExportWindowTests, MakeImportWindowTests,
                           MakeImportForeignTests, MakeTransferLanguageTests});
}
