#pragma once

#include <QObject>

#include <initializer_list>
#include <memory>

// The main of a test executable that holds several test classes. Its arguments:
//   ClassName                     every test function of that class
//   ClassName::function           one function, every row of its table
//   'ClassName::function:row'     one row (everything after the first ':' is the row)
// Several may be given; other arguments (-v2, -o file,txt, -maxwarnings 0, ...) go to
// Qt Test for every class that runs. Without a class named, every class runs.
// Returns 0 when every test passed, 1 otherwise.
using MakeTests = std::unique_ptr<QObject> (*)();
int RunTestClasses(int argc, char** argv, std::initializer_list<MakeTests> makers);
