// The modal run: the order of the creation steps, refusal, how a run ends and
// with what result, and which windows a running dialog blocks.
#include "application.h"
#include "dialog_driver.h"
#include "toolkit_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {
// Notes each step of its run with what could be seen at that moment.
class RecordingDialog : public CDialog {
  public:
    // A null owner is passed on as it is; CDialog then takes the application's main window if one
    // is set, as mainWindowOwnsDialogsByDefault checks.
    explicit RecordingDialog(int templateId = kPlainDialog, QWidget* owner = nullptr)
        : CDialog(templateId, owner) {}
    // A successful creation puts three entries here, so tests about the end of a run skip them
    // with mid(3).
    QStringList steps;
    // Has to be set before Create or RunModal, because OnCreate reads it during the call.
    bool refuse = false;

  protected:
    // Notes the step before answering, so a refused creation still leaves one entry. Returning
    // false stops the creation before the controls exist.
    bool OnCreate() override {
        steps << Step(QStringLiteral("OnCreate"));
        return !refuse;
    }
    bool OnInitDialog() override {
        steps << Step(QStringLiteral("OnInitDialog"));
        return CDialog::OnInitDialog();
    }
    void OnShowWindow(bool shown) override { steps << Step(QStringLiteral("OnShowWindow(%1)").arg(shown)); }
    // The base handler is what ends the run with kIdOk, so it must still be called after the note.
    // Only the name is noted, as runEnds compares plain handler names.
    void OnOK() override {
        steps << QStringLiteral("OnOK");
        CDialog::OnOK();
    }
    void OnCancel() override {
        steps << QStringLiteral("OnCancel");
        CDialog::OnCancel();
    }
    // The base handler leads on to OnCancel, so closing the window leaves two entries, OnClose and
    // then OnCancel.
    void OnClose() override {
        steps << QStringLiteral("OnClose");
        CDialog::OnClose();
    }

  private:
    // Control() gives null until the controls are built, which turns the lookup into a 0 or 1 in
    // the text. After a normal creation the last entry reads "OnShowWindow(1) controls=1
    // visible=1".
    QString Step(const QString& name) const {
        return QStringLiteral("%1 controls=%2 visible=%3")
            .arg(name)
            .arg(Control(kNameEdit) != nullptr)
            .arg(isVisible());
    }
};

// While such an object lives, CWinApp::Instance() returns it; the owner tests use this to switch
// the default owner on and off.
class TestApp : public CWinApp {};

enum Ending { kClickOk, kClickCancel, kEnterInEdit, kEscape, kWindowClose, kSystemMenuClose };
} // namespace

// RunModal blocks the test until the dialog ends, so whatever should happen during a run is queued
// beforehand on a DialogDriver: one action per run, taken in the order the runs start.
class DialogRunTests : public QObject {
    Q_OBJECT

  private slots:
    void createRunsTheStepsInOrder() {
        RecordingDialog dialog;
        QCOMPARE(dialog.Create(), 0);
        // The controls are built between OnCreate and OnInitDialog, and the window is shown
        // between OnInitDialog and OnShowWindow. OnInitDialog can therefore fill the fields before
        // the user sees them.
        const QStringList expected{QStringLiteral("OnCreate controls=0 visible=0"),
                                   QStringLiteral("OnInitDialog controls=1 visible=0"),
                                   QStringLiteral("OnShowWindow(1) controls=1 visible=1")};
        QCOMPARE(dialog.steps, expected);
        // Create alone already counts as running, although no loop has started; the result stays
        // at -1 until the dialog ends.
        QVERIFY(dialog.IsRunning());
        QCOMPARE(dialog.Result(), -1);
    }

    void refusedCreationShowsNothing() {
        RecordingDialog dialog;
        dialog.refuse = true;
        QCOMPARE(dialog.Create(), -1);
        // The single entry shows that neither OnInitDialog nor OnShowWindow followed the refusal.
        QCOMPARE(dialog.steps, QStringList{QStringLiteral("OnCreate controls=0 visible=0")});
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.IsRunning());
        QCOMPARE(dialog.Control(kNameEdit), nullptr);
        QCOMPARE(dialog.Control(kIdOk), nullptr);
        QCOMPARE(dialog.Result(), -1);
    }

    void refusedRunReturnsMinusOneWithoutItsLoop() {
        DialogDriver driver; // no action queued: a loop that started would fail the test
        RecordingDialog dialog;
        dialog.refuse = true;
        QCOMPARE(dialog.RunModal(), -1);
        QVERIFY(!dialog.isVisible());
        // The driver notes the caption of a dialog that runs, so an empty list means that this one
        // did not get that far.
        QVERIFY(driver.captions().isEmpty());
    }

    void runEnds_data() {
        QTest::addColumn<int>("ending");
        QTest::addColumn<int>("result");
        // The handlers expected after the three creation steps, in the order they are called.
        QTest::addColumn<QStringList>("handlers");
        QTest::newRow("OK button") << int(kClickOk) << kIdOk << QStringList{"OnOK"};
        QTest::newRow("Cancel button") << int(kClickCancel) << kIdCancel << QStringList{"OnCancel"};
        QTest::newRow("Enter presses the default button")
            << int(kEnterInEdit) << kIdOk << QStringList{"OnOK"};
        QTest::newRow("Escape") << int(kEscape) << kIdCancel << QStringList{"OnCancel"};
        // Closing goes through OnClose first, while Escape and the Cancel button reach OnCancel
        // directly. The result is kIdCancel in all these cases.
        QTest::newRow("window closed")
            << int(kWindowClose) << kIdCancel << QStringList{"OnClose", "OnCancel"};
        QTest::newRow("system menu Close")
            << int(kSystemMenuClose) << kIdCancel << QStringList{"OnClose", "OnCancel"};
    }

    void runEnds() {
        QFETCH(int, ending);
        QFETCH(int, result);
        QFETCH(QStringList, handlers);
        DialogDriver driver;
        // A failed check inside the action returns from the lambda alone, not from the test. The
        // dialog is then still running, and the driver cancels it so that RunModal comes back.
        driver.next([ending](CDialog& dialog) {
            QVERIFY(ShowActive(&dialog));
            QWidget* edit = dialog.Control(kNameEdit);
            switch (ending) {
            case kClickOk:
                ClickThroughWindow(dialog.Control(kIdOk));
                break;
            case kClickCancel:
                ClickThroughWindow(dialog.Control(kIdCancel));
                break;
            case kEnterInEdit:
                // The key must go to the field that holds the focus, so this also pins down that
                // the dialog starts in the name field. Return then has to travel from the field to
                // the default button.
                QCOMPARE(QApplication::focusWidget(), edit);
                QTest::keyClick(edit, Qt::Key_Return);
                break;
            case kEscape:
                QTest::keyClick(edit, Qt::Key_Escape);
                break;
            case kWindowClose:
                // Closing the QWindow sends a close event, so the dialog's own way from the event
                // to OnClose is tested too, and not just the handler.
                dialog.windowHandle()->close();
                break;
            case kSystemMenuClose: {
                dialog.ShowSystemMenu(dialog.mapToGlobal(QPoint(0, 0)));
                QMenu* menu = dialog.SystemMenu();
                QVERIFY(QTest::qWaitForWindowExposed(menu));
                // Close is expected as the last entry. Checking its command first makes a changed
                // menu fail here instead of clicking some other entry.
                QAction* close = menu->actions().last();
                QCOMPARE(close->data().toInt(), kScClose);
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(close).center());
                break;
            }
            }
        });
        RecordingDialog dialog;
        QCOMPARE(dialog.RunModal(), result);
        QCOMPARE(dialog.Result(), result);
        // For "window closed" steps holds five entries, and mid(3) leaves OnClose and OnCancel.
        QCOMPARE(dialog.steps.mid(3), handlers);
        QVERIFY(!dialog.IsRunning());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(driver.captions(), QStringList{QStringLiteral("Plain test")});
    }

    void endDialogBeforeTheLoopReturnsAtOnce() {
        int hooked = 0;
        // The hook gets the dialog before its loop starts. RunModal has to notice that the dialog
        // has already ended, or it would wait for an end that has passed.
        CDialog::SetRunHook([&hooked](CDialog& dialog) {
            ++hooked;
            dialog.EndDialog(kIdOk);
        });
        CDialog dialog(kPlainDialog);
        const int result = dialog.RunModal();
        // The hook is static and holds a reference to a local variable, so it must be gone before
        // the test returns. It is removed ahead of the checks because a failing QCOMPARE leaves
        // the function at once.
        CDialog::SetRunHook(nullptr);
        QCOMPARE(result, kIdOk);
        QCOMPARE(hooked, 1);
        QVERIFY(!dialog.isVisible());
    }

    void createThenExecRunsTheSameLoop() {
        DialogDriver driver;
        RecordingDialog dialog;
        QCOMPARE(dialog.Create(), 0);
        QVERIFY(dialog.isVisible());
        // Between Create and Exec a test drives the window as it stands.
        dialog.ControlAs<QLineEdit>(kNameEdit)->setText(QStringLiteral("typed"));
        // Queuing after Create is early enough, since the action is taken when Exec starts the
        // loop.
        driver.nextCancel();
        QCOMPARE(dialog.Exec(), kIdCancel);
        // The controls outlive the run, so a caller can still read the fields after Exec has
        // returned.
        QCOMPARE(dialog.ControlAs<QLineEdit>(kNameEdit)->text(), QStringLiteral("typed"));
    }

    void ownerlessDialogBlocksNoWindow() {
        ButtonWindow other;
        QVERIFY(ShowActive(&other.window));
        QSignalSpy clicks(other.button, &QPushButton::clicked);
        CDialog dialog(kPlainDialog);
        QCOMPARE(dialog.parentWidget(), nullptr);
        QCOMPARE(dialog.windowModality(), Qt::NonModal);
        QCOMPARE(dialog.windowType(), Qt::Window);
        DialogDriver driver;
        driver.next([&](CDialog& running) {
            ClickThroughWindow(other.button);
            QCOMPARE(clicks.count(), 1);
            running.EndDialog(kIdOk);
        });
        QCOMPARE(dialog.RunModal(), kIdOk);
        // Still one after the run, so no click arrived late or twice.
        QCOMPARE(clicks.count(), 1);
    }

    void ownedDialogBlocksItsOwnerWhileItRuns() {
        ButtonWindow owner;
        QVERIFY(ShowActive(&owner.window));
        QSignalSpy clicks(owner.button, &QPushButton::clicked);
        CDialog dialog(kPlainDialog, &owner.window);
        QCOMPARE(dialog.parentWidget(), &owner.window);
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        // It has a parent and yet stays a window of its own instead of being embedded in the
        // owner.
        QVERIFY(dialog.isWindow());
        DialogDriver driver;
        driver.next([&](CDialog& running) {
            ClickThroughWindow(owner.button);
            QCOMPARE(clicks.count(), 0);
            ClickThroughWindow(running.Control(kIdOk));
        });
        QCOMPARE(dialog.RunModal(), kIdOk);
        // The owner reacts again once the run is over. A count of exactly one also shows that the
        // blocked click was dropped, not kept for later.
        ClickThroughWindow(owner.button);
        QCOMPARE(clicks.count(), 1);
    }

    void nestedOwnedDialogBlocksOnlyItsOwner() {
        ButtonWindow other;
        QVERIFY(ShowActive(&other.window));
        QSignalSpy otherClicks(other.button, &QPushButton::clicked);
        CDialog main(kFormDialog);
        int nestedResult = 0;
        DialogDriver driver;
        // This action belongs to the outer dialog and stays on the stack while the nested one
        // runs. The nested RunModal takes the second action, which clicks OK; then this one goes
        // on and clicks Cancel. The two different results, kIdOk inside and kIdCancel outside,
        // cannot be mistaken for each other.
        driver.next([&](CDialog& running) {
            CDialog nested(kPlainDialog, &running);
            nestedResult = nested.RunModal();
            ClickThroughWindow(running.Control(kIdCancel));
        });
        driver.next([&](CDialog& nested) {
            QSignalSpy mainClicks(main.ControlAs<QPushButton>(kIdOk), &QPushButton::clicked);
            ClickThroughWindow(main.Control(kIdOk));
            QCOMPARE(mainClicks.count(), 0);
            // A window outside the chain of owners stays usable even with two dialogs open.
            ClickThroughWindow(other.button);
            QCOMPARE(otherClicks.count(), 1);
            ClickThroughWindow(nested.Control(kIdOk));
        });
        QCOMPARE(main.RunModal(), kIdCancel);
        QCOMPARE(nestedResult, kIdOk);
        // Captions follow the order in which the runs start, so the outer dialog comes first
        // although it ends last.
        QCOMPARE(driver.captions(), (QStringList{"Form test", "Plain test"}));
    }

    void mainWindowOwnsDialogsByDefault() {
        // Declared before the dialogs it will own, so they are destroyed first and leave their
        // parent's list. In the other order the parent would delete objects that live on the
        // stack.
        ButtonWindow mainWindow;
        TestApp app;
        QCOMPARE(CWinApp::Instance(), &app);
        {
            CDialog withoutMain(kPlainDialog);
            QCOMPARE(withoutMain.parentWidget(), nullptr);
        }
        // The default owner is looked up when a dialog is constructed, so it has to be set before
        // the next one is made.
        app.mainWindow = &mainWindow.window;
        CDialog owned(kPlainDialog);
        QCOMPARE(owned.parentWidget(), &mainWindow.window);
        QCOMPARE(owned.windowModality(), Qt::WindowModal);
        ButtonWindow other;
        // An owner given explicitly wins over the main window.
        CDialog ownedElsewhere(kPlainDialog, &other.window);
        QCOMPARE(ownedElsewhere.parentWidget(), &other.window);
    }

    void noApplicationObjectNoDefaultOwner() {
        { TestApp app; }
        // The destructor of the application object takes it out of Instance() again.
        QCOMPARE(CWinApp::Instance(), nullptr);
        CDialog dialog(kPlainDialog);
        QCOMPARE(dialog.parentWidget(), nullptr);
    }

    void driverFailsAndCancelsADialogWithoutAction() {
        DialogDriver driver;
        CDialog dialog(kPlainDialog);
        // The expectation is meant for the driver's check inside RunModal. Should that check not
        // fail, the expectation would still be pending at the QCOMPARE below, whose success would
        // then count as a failure.
        QEXPECT_FAIL("", "a dialog that finds no action fails the test", Continue);
        const int result = dialog.RunModal();
        QCOMPARE(result, kIdCancel);
    }

    void driverFailsAndCancelsADialogItsActionLeftRunning() {
        DialogDriver driver;
        // The empty action uses up its place in the queue but leaves the dialog open, unlike the
        // test above, where nothing was queued.
        driver.next([](CDialog&) {});
        CDialog dialog(kPlainDialog);
        QEXPECT_FAIL("", "a dialog still running after its action fails the test", Continue);
        const int result = dialog.RunModal();
        QCOMPARE(result, kIdCancel);
    }

    void driverFailsWhenAnExpectedDialogNeverRan() {
        // Held by pointer so that the test chooses when the destructor runs, which is where
        // leftover actions are reported.
        auto driver = std::make_unique<DialogDriver>();
        driver->nextOk();
        QCOMPARE(driver->pending(), std::size_t(1));
        QEXPECT_FAIL("", "an action left over fails the test", Continue);
        driver.reset();
    }

    void driverShorthandsPressTheButtons() {
        DialogDriver driver;
        driver.nextOk();
        driver.nextCancel();
        RecordingDialog first;
        QCOMPARE(first.RunModal(), kIdOk);
        QCOMPARE(first.steps.mid(3), QStringList{"OnOK"});
        // A different template from the first, so the captions prove which dialog took which
        // action.
        RecordingDialog second(kFormDialog);
        QCOMPARE(second.RunModal(), kIdCancel);
        QCOMPARE(driver.pending(), std::size_t(0));
        QCOMPARE(driver.captions(), (QStringList{"Plain test", "Form test"}));
    }
};

std::unique_ptr<QObject> MakeDialogRunTests() {
    return std::make_unique<DialogRunTests>();
}

#include "test_dialog_run.moc"
