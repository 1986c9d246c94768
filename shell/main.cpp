#include "app.h"

// Arguments are not read: the diary always opens its file in the current folder.
int main(int argc, char** argv) {
    return RunProgram(argc, argv);
}
