// Work off the window's thread: the window's events go on meanwhile, the
// progress dialog shows when asked or once the work takes a while, and its
// Cancel reaches the work.
#include "toolkit_fixture.h"

#include "background_work.h"

#include <QProgressDialog>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <thread>

class BackgroundWorkTests : public QObject {
    Q_OBJECT

  private slots:
    void cancelReachesTheWork() {
        QWidget owner;
        owner.show();
        QStringList shown;
        int valueShown = -1;
        SetProgressHook([&](QProgressDialog& progress) {
            shown << progress.windowTitle() + "|" + progress.labelText();
            QCOMPARE(progress.parentWidget(), &owner);
            QCOMPARE(progress.windowModality(), Qt::WindowModal);
            // Let the bar follow the work for a moment before the user gives up.
            QTRY_VERIFY(progress.value() >= 500);
            valueShown = progress.value();
            ClickThroughWindow(progress.findChild<QPushButton*>());
        });
        bool sawCancel = false;
        std::thread::id ranOn;
        RunWithProgress(&owner, "Caption", "Working...", true, [&](WorkProgress& progress) {
            ranOn = std::this_thread::get_id();
            progress.Set(1, 2);
            // Bounded, so that a Cancel that never comes fails the test instead of hanging it.
            for (int i = 0; i < 4000 && !progress.Cancelled(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            sawCancel = progress.Cancelled();
        });
        SetProgressHook(nullptr);
        QVERIFY(sawCancel);
        QVERIFY(ranOn != std::this_thread::get_id());
        QCOMPARE(shown, QStringList({"Caption|Working..."}));
        QCOMPARE(valueShown, 500);
    }

    void theWindowsEventsGoOnMeanwhile() {
        // The work waits for a timer of the window's thread.
        std::atomic<bool> ticked = false;
        QTimer::singleShot(0, [&] { ticked = true; });
        bool sawTick = false;
        RunWithProgress(nullptr, "Caption", "Working...", false, [&](WorkProgress&) {
            for (int i = 0; i < 4000 && !ticked; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            sawTick = ticked;
        });
        QVERIFY(sawTick);
    }
};

std::unique_ptr<QObject> MakeBackgroundWorkTests() {
    return std::make_unique<BackgroundWorkTests>();
}

#include "test_background_work.moc"
