#include "main_window_fixture.h"

#include "form_driver.h"

#include "controls.h"
#include "language.h"
#include "program_settings.h"
#include "report_list.h"
#include "resources/main_ids.h"
#include "shell/app.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

DiaryFileName::DiaryFileName(MainDiary& diary, const std::string& name)
    : renamed(diary), previous(diary.Path()) {
    diary.SetPath(name);
}

DiaryFileName::~DiaryFileName() {
    renamed.SetPath(previous);
}

MainWindowFixture::MainWindowFixture(const std::string& setup) {
    // Each test starts at the designed size, whatever an earlier one left.
    ProgramSettings()->remove(QStringLiteral("windows"));
    if (!setup.empty()) {
        db.exec(setup);
    }
}

DiaryWindow::~DiaryWindow() {
    if (window) {
        window->EndDialog(kIdCancel);
        window.reset();
    }
    theApp.mainWindow = nullptr;
    mainDiary.Records().Close();
    mainDiary.Connection().Close();
}

int DiaryWindow::open() {
    window = std::make_unique<CVQTrackDlg>(mainDiary);
    theApp.mainWindow = window.get();
    return window->Create();
}

QStringList ComboItems(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items.append(combo->itemText(i));
    }
    return items;
}

QStringList OfferedMedicines(const CVQTrackDlg& window) {
    const QStringList items = ComboItems(window.ControlAs<QComboBox>(MainIds::kMedicine));
    if (items.value(0) != QStringLiteral("No injection")) {
        return QStringList{QStringLiteral("(\"No injection\" is not the first choice)")} + items;
    }
    return items.mid(1);
}

QString SelectedText(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? QString() : combo->currentText();
}

std::vector<QStringList> ListedRows(const CVQTrackDlg& window) {
    const ReportModel* model = EntryListOf(window)->Model();
    std::vector<QStringList> rows;
    for (int row = 0; row < model->ItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            cells.append(model->ItemText(row, column));
        }
        rows.push_back(cells);
    }
    return rows;
}

int ListedRowOf(const CVQTrackDlg& window, const QString& timestamp) {
    const ReportModel* model = EntryListOf(window)->Model();
    for (int row = 0; row < model->ItemCount(); ++row) {
        if (model->ItemText(row, 0) == timestamp) {
            return row;
        }
    }
    return -1;
}

namespace {
// The smallest screen the windows are made for: 1366 by 768 less a panel of 48
// pixels, as the free area the offscreen platform's screen is whole.
void UseSmallestScreen(const QTemporaryDir& folder) {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") {
        return;
    }
    const QString path = folder.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(R"({"screens": [{"name": "1366x720", "x": 0, "y": 0, "width": 1366, "height": 720,)"
                   R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    }
}
} // namespace

int RunWindowTests(int argc, char** argv, std::initializer_list<MakeTests> makers) {
    // What the windows remember (sizes, units, folders) goes to a folder of the
    // test's own, never into the user's settings.
    const QTemporaryDir settings;
    UseSmallestScreen(settings);
    KeepProgramSettingsIn(settings.path());
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tresvane"));
    // In English whatever the machine's language, with the plural forms the program loads.
    InstallTranslations(QLocale::c());
    UseTimeZone(kTestTimeZone);
    RegisterProgramResources();
    return RunTestClasses(argc, argv, makers);
}
