#include "main_window_fixture.h"

std::unique_ptr<QObject> MakeMainWindowTests();
std::unique_ptr<QObject> MakeEntryTests();
std::unique_ptr<QObject> MakeFindTests();

int main(int argc, char** argv) {
    return RunWindowTests(argc, argv, {MakeMainWindowTests, MakeEntryTests, MakeFindTests});
}
