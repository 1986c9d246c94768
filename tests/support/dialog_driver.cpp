/*
 * Answers modal dialogs in tests: a hook on CDialog passes each one that runs to the driver, which
 * notes its title and posts the oldest queued action into its loop. Actions are queued beforehand.
 * An unexpected dialog, an unused action or a dialog left running fails the test.
 */
#include "dialog_driver.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {
void Fail(const QString& what, const CDialog& dialog) {
    const QByteArray message =
        (what + QStringLiteral(": \"") + dialog.windowTitle() + QStringLiteral("\"")).toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
}

void Press(CDialog& dialog, int id) {
    if (auto* button = dialog.ControlAs<QAbstractButton>(id)) {
        button->click();
    } else {
        Fail(QStringLiteral("no button %1 in dialog").arg(id), dialog);
    }
}
} // namespace

DialogDriver::DialogDriver() {
    CDialog::SetRunHook([this](CDialog& dialog) { Run(dialog); });
}

DialogDriver::~DialogDriver() {
    CDialog::SetRunHook(nullptr);
    // A test that failed early naturally leaves actions unused, so they are reported only when
    // nothing else went wrong.
    if (!actions.empty() && !QTest::currentTestFailed()) {
        const QByteArray message =
            QByteArray::number(static_cast<qsizetype>(actions.size())) + " dialog action(s) never used";
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
}

void DialogDriver::next(Action action) {
    actions.push_back(std::move(action));
}

void DialogDriver::nextOk() {
    next([](CDialog& dialog) { Press(dialog, kIdOk); });
}

void DialogDriver::nextCancel() {
    next([](CDialog& dialog) { Press(dialog, kIdCancel); });
}

void DialogDriver::Run(CDialog& dialog) {
    seen.append(dialog.windowTitle());
    if (actions.empty()) {
        Fail(QStringLiteral("dialog ran without a queued action"), dialog);
        dialog.EndDialog(kIdCancel);
        return;
    }
    // Removed before it runs, so a dialog opened by the action gets the next one.
    Action action = std::move(actions.front());
    actions.pop_front();
    // Posted, so it runs once the dialog's own loop is running.
    QPointer<CDialog> guard(&dialog);
    QTimer::singleShot(0, &dialog, [guard, action = std::move(action)] {
        action(*guard);
        // The guard is null if the action destroyed the dialog.
        if (guard && guard->IsRunning()) {
            Fail(QStringLiteral("dialog still running after its action"), *guard);
            guard->EndDialog(kIdCancel);
        }
    });
}
