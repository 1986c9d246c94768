#include "temp_database.h"
#include "toolkit_fixture.h"

#include <QApplication>
#include <QTest>

#include <cstring>
#include <vector>

// Arguments naming test classes (e.g. "ReportListTests") pick those classes;
// the rest go to Qt Test, which then selects functions within each.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    UseTimeZone(kTestTimeZone);
    RegisterTestTemplates();
    std::vector<std::unique_ptr<QObject>> all;
    all.push_back(MakeConversionTests());
    all.push_back(MakeDialogBuildTests());
    all.push_back(MakeDialogRunTests());
    all.push_back(MakeSystemMenuTests());
    all.push_back(MakeMessageBoxTests());
    all.push_back(MakeControlTests());
    all.push_back(MakeReportListTests());
    all.push_back(MakeFocusWatchTests());

    std::vector<char*> args{argv[0]};
    std::vector<QObject*> picked;
    for (int i = 1; i < argc; ++i) {
        bool named = false;
        for (const auto& tests : all) {
            if (std::strcmp(argv[i], tests->metaObject()->className()) == 0) {
                picked.push_back(tests.get());
                named = true;
            }
        }
        if (!named) {
            args.push_back(argv[i]);
        }
    }
    if (picked.empty()) {
        for (const auto& tests : all) {
            picked.push_back(tests.get());
        }
    }
    int failures = 0;
    for (QObject* tests : picked) {
        failures += QTest::qExec(tests, static_cast<int>(args.size()), args.data());
    }
    return failures == 0 ? 0 : 1;
}
