// Start-up as a whole: the banner goes before the main window comes, the main
// window is the application's main window while it runs, and a diary that
// cannot be opened ends the run without a main window.
#include "dialog_driver.h"
#include "message_box_recorder.h"
#include "temp_database.h"

#include "shell/app.h"
#include "start_up.h"
#include "tracking/about_dlg.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {
// QApplication lists hidden top-level widgets as well, so they are skipped here; an empty result
// means nothing is on screen.
QStringList VisibleWindowTitles() {
    QStringList titles;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            titles.append(widget->windowTitle());
        }
    }
    return titles;
}
} // namespace

class AppTests : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls init before and cleanup after each test function, so the changed start-up
    // values are put back even when a check fails.
    void init() { StartWithoutBannerWait(); }
    void cleanup() { EndStartUpTest(); }

    // The handler is queued before InitInstance is called, because the window exists only during
    // that call. It records what it sees into locals and ends the window; the checks run
    // afterwards, when the window is gone.
    void runsTheMainWindowAfterTheBanner() {
        TempDatabase db;
        MessageBoxRecorder boxes;
        DialogDriver driver;
        QStringList titlesWhileRunning;
        bool isMainWindow = false;
        driver.next([&](CDialog& window) {
            titlesWhileRunning = VisibleWindowTitles();
            isMainWindow = theApp.mainWindow == &window;
            window.EndDialog(kIdCancel);
        });
        // False is the expected result of a good run too: the failing start below returns the same
        // value, so the recorded titles and message boxes tell the two apart.
        QCOMPARE(theApp.InitInstance(), false);
        QCOMPARE(titlesWhileRunning, QStringList{QStringLiteral("Tresvane - Diabetes")});
        QVERIFY(isMainWindow);
        QCOMPARE(theApp.mainWindow, nullptr);
        QVERIFY(VisibleWindowTitles().isEmpty());
        QVERIFY(boxes.calls().empty());
    }

    void endsWithoutMainWindowWhenTheDiaryCannotBeOpened() {
        TempDatabase db(TempDatabase::kNoFile);
        // A directory that bears the database's file name makes the open fail, since a directory
        // cannot be opened as a database file.
        QVERIFY(QDir().mkdir(TempDatabase::kFileName));
        MessageBoxRecorder boxes;
        DialogDriver driver;
        QCOMPARE(theApp.InitInstance(), false);
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Unable to open database file...")});
        QCOMPARE(boxes.calls().front().caption, QStringLiteral("Tresvane"));
        // No handler was queued for this run; the empty list shows that the driver met no dialog.
        QVERIFY(driver.captions().isEmpty());
        QVERIFY(VisibleWindowTitles().isEmpty());
    }

    void aboutBoxShowsTheProduct() {
        // InitInstance is not called in this test, so it registers the resources itself before the
        // box is created.
        RegisterProgramResources();
        CAboutDlg about;
        QCOMPARE(about.Create(), 0);
        QCOMPARE(about.windowTitle(), QStringLiteral("About Tresvane"));
        QStringList texts;
        for (QLabel* label : about.findChildren<QLabel*>()) {
            texts.append(label->text());
        }
        QVERIFY(texts.contains(QStringLiteral("Tresvane - Diabetes v1.01")));
        // The icon is the application icon, drawn.
        bool hasPicture = false;
        // Labels that hold text have a null pixmap, so one label with a picture is enough.
        for (QLabel* label : about.findChildren<QLabel*>()) {
            hasPicture = hasPicture || !label->pixmap().isNull();
        }
        QVERIFY(hasPicture);
        // Only OK takes the focus, and Enter ends the box with 1, Escape with 2.
        QCOMPARE(about.focusWidget(), about.Control(kIdOk));
        QTest::keyClick(&about, Qt::Key_Return);
        QCOMPARE(about.Result(), kIdOk);
        // The first box already carries its result, so Escape is tried on a fresh one.
        CAboutDlg again;
        QCOMPARE(again.Create(), 0);
        QTest::keyClick(&again, Qt::Key_Escape);
        QCOMPARE(again.Result(), kIdCancel);
    }
};

std::unique_ptr<QObject> MakeAppTests() {
    return std::make_unique<AppTests>();
}

#include "test_app.moc"
