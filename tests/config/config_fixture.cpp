/*
 * Drives a configuration window through its controls and reads back what it shows and what the
 * database holds. The setup statements run in the constructor, and open() then makes the window.
 * The members that type, click or read a control dereference that window without a check, so it
 * has to exist first; stored() asks the database directly and works without it. The free functions
 * serve tests that reach the configuration from the main window.
 */
#include "config_fixture.h"

#include "controls.h"
#include "report_list.h"
#include "resources/main_ids.h"
#include "shell/app.h"

#include <QListWidget>

ConfigFixture::ConfigFixture(const std::string& setup) {
    if (!setup.empty()) {
        db.exec(setup);
    }
}

ConfigFixture::~ConfigFixture() {
    // The dialog is ended and destroyed while the recorder and the database still exist. A test
    // that made no window has nothing to end.
    if (window) {
        window->EndDialog(kIdCancel);
        window.reset();
    }
}

int ConfigFixture::open(const std::string& path) {
    window = std::make_unique<CVQConfigDlg>(path);
    return window->Create();
}

void ConfigFixture::type(int field, const QString& text) {
    TypeInto(*window, field, text);
}

void ConfigFixture::click(int id) {
    ClickControl(*window, id);
}

bool ConfigFixture::doubleClickRow(int list, int row) {
    return DoubleClickRow(*window, list, row);
}

bool ConfigFixture::doubleClick(int list, const QString& text) {
    // A text that is not in the list gives index -1, which is no row, so the result is false.
    return doubleClickRow(list, static_cast<int>(items(list).indexOf(text)));
}

QStringList ConfigFixture::items(int list) const {
    return ListItems(*window, list);
}

QString ConfigFixture::selected(int list) const {
    const auto chosen = window->ControlAs<QListWidget>(list)->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

QString ConfigFixture::text(int id) const {
    return TextOf(*window, id);
}

bool ConfigFixture::checked(int id) const {
    return IsChecked(*window, id);
}

QStringList ConfigFixture::stored(const char* table) const {
    return TextsOf(db.rows(std::string("SELECT id, name FROM ") + table + " ORDER BY id"));
}

CVQConfigDlg& AsConfig(CDialog& dialog) {
    auto* config = qobject_cast<CVQConfigDlg*>(&dialog);
    // Stops the whole test program, since a driver action on the wrong dialog could not go on
    // sensibly.
    if (config == nullptr) {
        qFatal("not the configuration window: %s", qPrintable(dialog.windowTitle()));
    }
    return *config;
}

void Configure(MainWindowFixture& f) {
    ClickThroughWindow(f.window->Control(MainIds::kConfigure));
}

QStringList JoinedRows(const CVQTrackDlg& window) {
    QStringList rows;
    for (const QStringList& cells : ListedRows(window)) {
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}
