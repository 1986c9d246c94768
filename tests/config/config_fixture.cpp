#include "config_fixture.h"

#include "controls.h"
#include "report_list.h"
#include "shell/app.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

namespace {
QPoint WindowPoint(QWidget* widget, const QPoint& at) {
    return widget->mapTo(widget->window(), at);
}
} // namespace

void ClickThroughWindow(QWidget* widget) {
    // A check box takes clicks on its box and its text; its right end may be empty.
    const QPoint at = qobject_cast<QCheckBox*>(widget) != nullptr
                          ? QPoint(widget->height() / 2, widget->height() / 2)
                          : widget->rect().center();
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, WindowPoint(widget, at));
}

ConfigFixture::ConfigFixture(const std::string& setup) {
    if (!setup.empty()) {
        db.exec(setup);
    }
}

ConfigFixture::~ConfigFixture() {
    if (window) {
        window->EndDialog(kIdCancel);
        window.reset();
    }
}

int ConfigFixture::open(const std::string& path) {
    window = std::make_unique<CVQConfigDlg>();
    window->databasePath = path;
    return window->Create();
}

void TypeInto(CDialog& dialog, int field, const QString& text) {
    auto* edit = dialog.ControlAs<QLineEdit>(field);
    QVERIFY(edit != nullptr);
    ClickThroughWindow(edit);
    edit->selectAll();
    // Each character as the text of a key, so that it need not be Latin-1 as keyClicks asks.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void ClickControl(CDialog& dialog, int id) {
    QWidget* control = dialog.Control(id);
    QVERIFY(control != nullptr);
    ClickThroughWindow(control);
}

bool DoubleClickRow(CDialog& dialog, int list, int row) {
    auto* box = dialog.ControlAs<QListWidget>(list);
    if (box == nullptr || row < 0 || row >= box->count()) {
        return false;
    }
    QListWidgetItem* item = box->item(row);
    box->scrollToItem(item);
    const QPoint at = box->viewport()->mapTo(&dialog, box->visualItemRect(item).center());
    // Press, release, press, release at one moment: the window system makes the second press a double-click.
    QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, {}, at);
    return true;
}

QStringList ListItems(const CDialog& dialog, int list) {
    QStringList result;
    if (auto* box = dialog.ControlAs<QListWidget>(list)) {
        for (int i = 0; i < box->count(); ++i) {
            result.append(box->item(i)->text());
        }
    }
    return result;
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
    return doubleClickRow(list, items(list).indexOf(text));
}

QStringList ConfigFixture::items(int list) const {
    return ListItems(*window, list);
}

QString ConfigFixture::selected(int list) const {
    const auto chosen = window->ControlAs<QListWidget>(list)->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

QString ConfigFixture::text(int id) const {
    QWidget* control = window->Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        return edit->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    return {};
}

bool ConfigFixture::checked(int id) const {
    return window->ControlAs<QAbstractButton>(id)->isChecked();
}

QStringList ConfigFixture::stored(const char* table) const {
    return TextsOf(db.rows(std::string("SELECT id, name FROM ") + table + " ORDER BY id"));
}

CVQConfigDlg& AsConfig(CDialog& dialog) {
    auto* config = qobject_cast<CVQConfigDlg*>(&dialog);
    if (config == nullptr) {
        qFatal("not the configuration window: %s", qPrintable(dialog.windowTitle()));
    }
    return *config;
}

void Configure(MainWindowFixture& f) {
    ClickThroughWindow(f.window->Control(1021));
}

QStringList JoinedRows(const CVQTrackDlg& window) {
    QStringList rows;
    for (const QStringList& cells : ListedRows(window)) {
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

QStringList TextsOf(const std::vector<TempDatabase::Row>& rows) {
    QStringList result;
    for (const TempDatabase::Row& row : rows) {
        QStringList cells;
        for (const std::string& cell : row) {
            cells.append(QString::fromStdString(cell));
        }
        result.append(cells.join(QLatin1Char('|')));
    }
    return result;
}
