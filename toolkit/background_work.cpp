/*
 * Runs work on a second thread while the calling thread turns an event loop, and joins the worker
 * before returning. The threads talk through atomics alone: a timer on the window's side polls the
 * progress and the finished flag, and Cancel sets a flag for the work to read. The loop runs up to
 * twice, first without user input, then with the dialog shown.
 */
#include "background_work.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <climits>
#include <thread>

namespace {
ProgressHook progressHook;

// Short work ends before anyone could read a bar.
constexpr int kShowAfterMs = 600;
constexpr int kPollMs = 40;
constexpr int kSteps = 1000;
} // namespace

void RunWithProgress(QWidget* owner, const QString& caption, const QString& label, bool showAtOnce,
                     const std::function<void(WorkProgress&)>& work) {
    WorkProgress progress;
    std::atomic<bool> finished = false;
    QProgressDialog dialog(label, QCoreApplication::translate("Progress", "Cancel"), 0, kSteps, owner);
    dialog.setWindowTitle(caption);
    dialog.setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    // Otherwise the dialog would reset and hide itself on reaching kSteps, though the work may
    // still be running.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    // Shown by us, when we decide, not by the dialog's own estimate.
    dialog.setMinimumDuration(INT_MAX);
    dialog.setValue(0);
    dialog.hide();
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { progress.Cancel(); });

    QEventLoop loop;
    bool shown = false;
    const auto show = [&] {
        shown = true;
        loop.quit();
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (finished) {
            loop.quit();
            return;
        }
        const std::uint64_t total = progress.total;
        if (total == 0) {
            dialog.setRange(0, 0);
        } else {
            dialog.setRange(0, kSteps);
            // total and done are two separate atomics and may be read between their updates, so
            // done is capped at total. 1000 of 4000 gives step 250 of 1000.
            const std::uint64_t done = std::min<std::uint64_t>(progress.done, total);
            dialog.setValue(static_cast<int>(done * kSteps / total));
        }
    });
    QTimer::singleShot(showAtOnce ? 0 : kShowAfterMs, &dialog, show);
    poll.start(kPollMs);

    std::thread worker([&] {
        work(progress);
        finished = true;
    });
    // Until the dialog shows, what the user does waits: nothing may start a
    // second action on the diary meanwhile.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The work may have ended just as the delay ran out; then no dialog flashes up. If it ends
    // after this check, the poll timer quits the second loop.
    if (!finished && shown) {
        dialog.show();
        if (progressHook) {
            QTimer::singleShot(0, &dialog, [&] { progressHook(dialog); });
        }
        loop.exec();
    }
    worker.join();
    dialog.hide();
}

void SetProgressHook(ProgressHook hook) {
    progressHook = std::move(hook);
}
