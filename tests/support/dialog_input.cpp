/*
 * Plays a user's mouse, keyboard and clipboard on a dialog's controls and reads the shown state
 * back as plain values. Clicks are turned from widget into window coordinates and sent to the
 * native window, which passes them to whatever lies under that point. The dialog must therefore be
 * shown first, since before that it may have no window handle. The readers send no events and need
 * no particular order.
 */
#include "dialog_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

void ClickThroughWindow(QWidget* widget, Qt::MouseButton button) {
    // A check box 20 pixels high is clicked at (10, 10), however wide it is.
    const QPoint at = qobject_cast<QCheckBox*>(widget) != nullptr
                          ? QPoint(widget->height() / 2, widget->height() / 2)
                          : widget->rect().center();
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), button, {}, widget->mapTo(window, at));
}

void TypeInto(CDialog& dialog, int field, const QString& text) {
    auto* edit = dialog.ControlAs<QLineEdit>(field);
    // A failed QVERIFY marks the test as failed and leaves just this function, so the caller goes
    // on running.
    QVERIFY(edit != nullptr);
    ClickThroughWindow(edit);
    edit->selectAll();
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void ClickControl(CDialog& dialog, int id) {
    QWidget* control = dialog.Control(id);
    QVERIFY(control != nullptr);
    ClickThroughWindow(control);
}

bool DoubleClickRow(CDialog& dialog, int list, qsizetype row) {
    auto* box = dialog.ControlAs<QListWidget>(list);
    if (box == nullptr || row < 0 || row >= box->count()) {
        return false;
    }
    QListWidgetItem* item = box->item(static_cast<int>(row));
    // The rectangle of a row scrolled out of view lies outside the viewport, where a click would
    // miss it, so the list scrolls before the position is taken.
    box->scrollToItem(item);
    const QPoint at = box->viewport()->mapTo(&dialog, box->visualItemRect(item).center());
    // Press, release, press, release at one moment: the window system makes the second press a double-click.
    QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, {}, at);
    return true;
}

void PasteText(QWidget* field, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->selectAll();
    } else if (auto* notes = qobject_cast<QPlainTextEdit*>(field)) {
        notes->selectAll();
    }
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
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

QString TextOf(const CDialog& dialog, int id) {
    QWidget* control = dialog.Control(id);
    if (control == nullptr) {
        return QStringLiteral("<no control %1>").arg(id);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        return edit->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    return {};
}

bool IsChecked(const CDialog& dialog, int id) {
    // A missing control and an unchecked one both give false.
    const auto* box = dialog.ControlAs<QAbstractButton>(id);
    return box != nullptr && box->isChecked();
}
