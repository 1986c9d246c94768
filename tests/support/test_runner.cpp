/*
 * Builds the test objects and makes one Qt Test run for each class that is to run. Command-line
 * arguments are split into class selectors, kept with their class, and options, shared by the
 * classes that run. Arguments are read to the end before a test starts, so an unknown class name
 * stops the program with nothing run.
 */
#include "test_runner.h"

#include <QTest>

#include <cstdio>
#include <string>
#include <vector>

namespace {
struct Picked {
    std::unique_ptr<QObject> tests;
    std::string name;
    bool chosen = false;
    std::vector<std::string> selectors; // function or function:row; none for the whole class
};

// The pointer aims into the vector, so the vector must not grow while it is in use.
Picked* Find(std::vector<Picked>& classes, const std::string& name) {
    for (Picked& picked : classes) {
        if (picked.name == name) {
            return &picked;
        }
    }
    return nullptr;
}
} // namespace

int RunTestClasses(int argc, char** argv, std::initializer_list<MakeTests> makers) {
    std::vector<Picked> classes;
    for (MakeTests make : makers) {
        Picked picked;
        picked.tests = make();
        picked.name = picked.tests->metaObject()->className();
        classes.push_back(std::move(picked));
    }

    std::vector<std::string> options;
    bool anyChosen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::size_t scope = arg.find("::");
        const std::string name = arg.substr(0, scope);
        Picked* picked = Find(classes, name);
        // An argument with a leading dash goes to Qt Test even if it contains "::".
        if (picked == nullptr && scope != std::string::npos && arg[0] != '-') {
            std::string known;
            for (const Picked& c : classes) {
                known += ' ' + c.name;
            }
            std::fprintf(stderr, "no test class %s here; the classes are:%s\n", name.c_str(), known.c_str());
            return 1;
        }
        if (picked == nullptr) {
            options.push_back(arg);
            continue;
        }
        anyChosen = true;
        if (scope == std::string::npos) {
            // The whole class, whatever else names a part of it.
            picked->chosen = true;
            picked->selectors.clear();
            continue;
        }
        // Chosen with no selectors means the whole class: after "A", a later "A::f" adds nothing,
        // while "A::f A::g" collects f and g.
        if (!picked->chosen || !picked->selectors.empty()) {
            picked->selectors.push_back(arg.substr(scope + 2));
        }
        picked->chosen = true;
    }

    int failures = 0;
    for (Picked& picked : classes) {
        if (anyChosen && !picked.chosen) {
            continue;
        }
        std::vector<char*> args{argv[0]};
        for (std::string& option : options) {
            args.push_back(option.data());
        }
        for (std::string& selector : picked.selectors) {
            args.push_back(selector.data());
        }
        // qExec returns a count of failures, and the sum is reduced to 0 or 1 because a count of
        // 256 could wrap to exit status 0.
        failures += QTest::qExec(picked.tests.get(), static_cast<int>(args.size()), args.data());
    }
    return failures == 0 ? 0 : 1;
}
