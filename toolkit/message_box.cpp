#include "message_box.h"

#include "application.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>

namespace {
MessageBoxResponder responder;

int ShowRealBox(const MessageBoxCall& call) {
    QMessageBox box(QMessageBox::NoIcon, call.caption, call.text,
                    call.buttons == MessageButtons::Ok ? QMessageBox::Ok
                                                       : QMessageBox::Ok | QMessageBox::Cancel,
                    call.owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(call.buttons == MessageButtons::Ok ? QMessageBox::Ok : QMessageBox::Cancel);
    // Owned: only the owner's window waits. Without owner nothing is blocked,
    // but the caller still waits here until the user answers.
    box.setWindowModality(call.owner ? Qt::WindowModal : Qt::NonModal);
    QEventLoop loop;
    int answer = call.buttons == MessageButtons::Ok ? kIdOk : kIdCancel;
    QObject::connect(&box, &QMessageBox::finished, &loop, [&](int) {
        answer = box.clickedButton() == box.button(QMessageBox::Ok) ? kIdOk : answer;
        loop.quit();
    });
    box.show();
    loop.exec(QEventLoop::DialogExec);
    return answer;
}
} // namespace

int MessageBox(QWidget* owner, const QString& text, const QString& caption, MessageButtons buttons) {
    const MessageBoxCall call{text, caption.isEmpty() ? AppName() : caption, buttons, owner};
    if (responder) {
        return responder(call);
    }
    return ShowRealBox(call);
}

void SetMessageBoxResponder(MessageBoxResponder newResponder) {
    responder = std::move(newResponder);
}
