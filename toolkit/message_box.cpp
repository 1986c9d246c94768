/*
 * Shows message boxes and waits for the answer. The MessageBox overloads pack their arguments into
 * a MessageBoxCall, with the application name for an empty caption, and pass it to Answer, which
 * hands it to the registered responder or else to ShowRealBox. That one builds a QMessageBox and
 * runs an event loop of its own, so other events are still handled before the call returns.
 */
#include "message_box.h"

#include "application.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {
MessageBoxResponder responder;

int ShowRealBox(const MessageBoxCall& call) {
    QMessageBox box(QMessageBox::NoIcon, call.caption, call.text,
                    call.buttons == MessageButtons::Ok ? QMessageBox::Ok
                                                       : QMessageBox::Ok | QMessageBox::Cancel,
                    call.owner);
    // Left to itself Qt guesses the format, and text that looks like HTML would be shown as
    // markup.
    box.setTextFormat(Qt::PlainText);
    if (!call.okText.isEmpty()) {
        box.button(QMessageBox::Ok)->setText(call.okText);
    }
    if (!call.cancelText.isEmpty() && call.buttons == MessageButtons::OkCancel) {
        box.button(QMessageBox::Cancel)->setText(call.cancelText);
    }
    const QAbstractButton* other =
        call.otherText.isEmpty() ? nullptr : box.addButton(call.otherText, QMessageBox::ActionRole);
    box.setDefaultButton(call.cancelIsDefault ? QMessageBox::Cancel : QMessageBox::Ok);
    box.setEscapeButton(call.buttons == MessageButtons::Ok ? QMessageBox::Ok : QMessageBox::Cancel);
    // Owned: only the owner's window waits. Without owner nothing is blocked,
    // but the caller still waits here until the user answers.
    box.setWindowModality(call.owner ? Qt::WindowModal : Qt::NonModal);
    QEventLoop loop;
    // Stands for every ending but a click on OK or the third button: closing an OK-only box counts
    // as OK, closing the others as Cancel.
    int answer = call.buttons == MessageButtons::Ok ? kIdOk : kIdCancel;
    QObject::connect(&box, &QMessageBox::finished, &loop, [&](int) {
        if (box.clickedButton() == box.button(QMessageBox::Ok)) {
            answer = kIdOk;
        } else if (other != nullptr && box.clickedButton() == other) {
            answer = kIdOther;
        }
        loop.quit();
    });
    // Shown in the middle of an action that waited: the box itself is not busy.
    const bool busy = QGuiApplication::overrideCursor() != nullptr;
    // Override cursors form a stack, so the arrow pushed here must be popped once after the loop
    // to bring the busy cursor back.
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    // Not QMessageBox::exec(), which would make even a box without owner modal.
    box.show();
    loop.exec(QEventLoop::DialogExec);
    if (busy) {
        QGuiApplication::restoreOverrideCursor();
    }
    return answer;
}

int Answer(const MessageBoxCall& call) {
    if (responder) {
        return responder(call);
    }
    return ShowRealBox(call);
}
} // namespace

int MessageBox(QWidget* owner, const QString& text, const QString& caption, MessageButtons buttons) {
    return Answer({text, caption.isEmpty() ? AppName() : caption, buttons, owner, {}, {}, {}});
}

int MessageBox(QWidget* owner, const QString& text, const QString& caption, const QString& okText,
               const QString& cancelText, MessageDefault defaultButton) {
    return Answer({text,
                   caption.isEmpty() ? AppName() : caption,
                   MessageButtons::OkCancel,
                   owner,
                   okText,
                   cancelText,
                   {},
                   defaultButton == MessageDefault::kCancel});
}

int MessageBox(QWidget* owner, const QString& text, const QString& caption, const QString& okText,
               const QString& otherText, const QString& cancelText) {
    // MessageBoxCall is filled by position and has cancelText before otherText, the reverse of the
    // parameters here.
    return Answer({text, caption.isEmpty() ? AppName() : caption, MessageButtons::OkCancel, owner, okText,
                   cancelText, otherText});
}

void SetMessageBoxResponder(MessageBoxResponder newResponder) {
    responder = std::move(newResponder);
}
