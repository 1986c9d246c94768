/*
 * Finds real message boxes among the top-level widgets and lets a timer act on the first visible
 * one. The timer fires inside the box's own event loop, so the code showing it may block
 * meanwhile.
 */
#include "real_message_box.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

QMessageBox* ShownMessageBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

namespace {
void CancelEveryBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            box->reject();
        }
    }
}
} // namespace

RealBoxWatch::RealBoxWatch(std::function<void(QMessageBox*)> onBox, int limitMs)
    : action(std::move(onBox)), deadline(limitMs) {
    QObject::connect(&poll, &QTimer::timeout, [this] { Poll(); });
    poll.start(10);
}

void RealBoxWatch::Poll() {
    // The action may delete the box; the guarded pointer then turns null and the check after it
    // stays valid.
    QPointer<QMessageBox> box = ShownMessageBox();
    if (box.isNull()) {
        if (deadline.hasExpired()) {
            poll.stop();
            QTest::qFail("no message box showed", __FILE__, __LINE__);
            CancelEveryBox();
        }
        return;
    }
    // Stopped before the action, whose own event loops could otherwise fire Poll again.
    poll.stop();
    done = true;
    action(box);
    if (box && box->isVisible()) {
        QTest::qFail("message box left open", __FILE__, __LINE__);
        CancelEveryBox();
    }
}
