#include "main_window_fixture.h"

#include "form_driver.h"

#include "controls.h"
#include "report_list.h"
#include "shell/app.h"

#include <QApplication>
#include <QTest>

DiaryFileName::DiaryFileName(MainDiary& diary, const std::string& name)
    : renamed(diary), previous(diary.Path()) {
    diary.SetPath(name);
}

DiaryFileName::~DiaryFileName() {
    renamed.SetPath(previous);
}

MainWindowFixture::MainWindowFixture(const std::string& setup) {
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

int RunWindowTests(int argc, char** argv, std::initializer_list<MakeTests> makers) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tresvane"));
    UseTimeZone(kTestTimeZone);
    RegisterProgramResources();
    return RunTestClasses(argc, argv, makers);
}
