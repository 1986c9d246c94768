// The window menu the toolkit provides itself: how it opens, what it holds,
// and where its commands go.
#include "dialog_driver.h"
#include "toolkit_fixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QWindow>

namespace {
// Keeps a record of the commands that reach OnSysCommand, in order, so a test can tell that a
// command arrived, and that it arrived once.
class CommandDialog : public CDialog {
  public:
    explicit CommandDialog(int templateId = kFormDialog) : CDialog(templateId) {}
    QList<int> commands;

  protected:
    void OnSysCommand(int command) override {
        // Recorded before the base class acts, so the entry is there even when the command ends
        // the run.
        commands.append(command);
        CDialog::OnSysCommand(command);
    }
};

constexpr int kAboutCommand = 0x0010;

// Gives the first item carrying command, or null when there is none. Separators are passed over
// because an action without data reads as 0 and would match a command of 0.
QAction* ActionWithCommand(const QMenu* menu, int command) {
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->data().toInt() == command) {
            return action;
        }
    }
    return nullptr;
}

// A right click that reaches the window at pos, as the window system delivers it.
void RightClickAt(QWidget* window, const QPoint& pos) {
    // childAt gives null where no visible child lies, and then the window itself receives the
    // event. The event carries the point in the receiver's coordinates as well as on the screen.
    QWidget* receiver = window->childAt(pos) ? window->childAt(pos) : window;
    QContextMenuEvent event(QContextMenuEvent::Mouse, receiver->mapFrom(window, pos),
                            window->mapToGlobal(pos));
    QApplication::sendEvent(receiver, &event);
}

// Popups can be stacked and Qt names only the active one, so this goes on until none is left.
void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}
} // namespace

class SystemMenuTests : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this after each test function and each data row, also when a failed check
    // returned early, so no open menu takes the next test's input.
    void cleanup() { CloseMenus(); }

    // The menu can be asked for without Create. The count is checked before the items are indexed.
    void holdsMinimiseAndClose() {
        CDialog dialog(kPlainDialog);
        const QList<QAction*> actions = dialog.SystemMenu()->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->text(), QStringLiteral("Minimise"));
        QCOMPARE(actions[0]->data().toInt(), kScMinimize);
        QCOMPARE(actions[1]->text(), QStringLiteral("Close"));
        QCOMPARE(actions[1]->data().toInt(), kScClose);
        QCOMPARE(actions[1]->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    }

    void altSpaceOpensIt_data() {
        QTest::addColumn<int>("focusId");
        QTest::newRow("in an edit") << int(kSmbgEdit);
        QTest::newRow("on a button") << int(kIdOk);
        QTest::newRow("in the report list") << int(kEntryList);
    }

    // A key press goes to the focused control first, so each row starts from a control of another
    // kind that might keep Alt+Space for itself.
    void altSpaceOpensIt() {
        QFETCH(int, focusId);
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        QVERIFY(ShowActive(&dialog));
        dialog.Control(focusId)->setFocus(Qt::TabFocusReason);
        // Rules out a menu that was open before the key was pressed.
        QVERIFY(!dialog.SystemMenu()->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::AltModifier);
        QVERIFY(dialog.SystemMenu()->isVisible());
    }

    // Points are in dialog units, and childId names the control expected there. The frame spans x
    // 5 to 155 and its edit ends at x 150, so x 152 hits the frame alone.
    void rightClickOpensItOnFreeSpaceOnly_data() {
        QTest::addColumn<QPoint>("units");
        QTest::addColumn<int>("childId");
        QTest::addColumn<bool>("opens");
        QTest::newRow("free space") << QPoint(100, 140) << int(kNoId) << true;
        QTest::newRow("label") << QPoint(9, 11) << int(kSmbgLabel) << true;
        QTest::newRow("frame beside its control") << QPoint(152, 70) << int(kNotesFrame) << true;
        QTest::newRow("edit") << QPoint(60, 10) << int(kSmbgEdit) << false;
        QTest::newRow("button") << QPoint(160, 155) << int(kIdOk) << false;
    }

    void rightClickOpensItOnFreeSpaceOnly() {
        QFETCH(QPoint, units);
        QFETCH(int, childId);
        QFETCH(bool, opens);
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        QVERIFY(ShowActive(&dialog));
        const QPoint pos = DialogPoint(dialog, units.x(), units.y());
        QWidget* child = dialog.childAt(pos);
        // Makes sure the point still hits the intended control, so a changed template fails here
        // and not as a puzzling menu result.
        QCOMPARE(child, dialog.Control(childId));
        // Sent to the widget under the point; an ignored event travels on to the window.
        RightClickAt(&dialog, pos);
        QCOMPARE(dialog.SystemMenu()->isVisible(), opens);
        if (opens) {
            // The menu's top left corner belongs exactly where the click was.
            QCOMPARE(dialog.SystemMenu()->pos(), dialog.mapToGlobal(pos));
        }
    }

    // Unlike the test above, this clicks on the native window, so Qt itself has to turn the mouse
    // input into a context menu event. The menu may appear a little later, hence the retrying
    // check.
    void realRightClickOnFreeSpaceOpensIt() {
        CDialog dialog(kPlainDialog);
        QCOMPARE(dialog.Create(), 0);
        QVERIFY(ShowActive(&dialog));
        // Free space: the name row ends at y 19 and the buttons begin at y 48.
        const QPoint pos = DialogPoint(dialog, 7, 30);
        QCOMPARE(dialog.childAt(pos), nullptr);
        QTest::mouseClick(dialog.windowHandle(), Qt::RightButton, {}, pos);
        QTRY_VERIFY(dialog.SystemMenu()->isVisible());
    }

    void commandsReachOnSysCommand_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("appended item") << kAboutCommand;
        QTest::newRow("Minimise") << kScMinimize;
    }

    void commandsReachOnSysCommand() {
        QFETCH(int, command);
        CommandDialog dialog;
        QCOMPARE(dialog.Create(), 0);
        dialog.AppendSystemMenuSeparator();
        dialog.AppendSystemMenuItem(kAboutCommand, QStringLiteral("About Form..."));
        QMenu* menu = dialog.SystemMenu();
        // Minimise and Close, then the separator and the item appended above.
        QCOMPARE(menu->actions().size(), 4);
        QVERIFY(menu->actions()[2]->isSeparator());
        QCOMPARE(menu->actions()[3]->text(), QStringLiteral("About Form..."));
        QVERIFY(ShowActive(&dialog));
        dialog.ShowSystemMenu(dialog.mapToGlobal(QPoint(0, 0)));
        // The click below needs the menu laid out and on screen, as its position comes from the
        // item's geometry.
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* action = ActionWithCommand(menu, command);
        QVERIFY(action != nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        // Comparing the whole list also catches a command delivered twice.
        QCOMPARE(dialog.commands, QList<int>{command});
        QVERIFY(!menu->isVisible());
        // Only Close ends the run.
        QVERIFY(dialog.IsRunning());
        // Holds for both rows: minimised after Minimise, and not after the appended item.
        QCOMPARE(dialog.isMinimized(), command == kScMinimize);
    }

    // RunModal returns only when the dialog ends, so the steps are handed to the driver beforehand
    // and carried out while it runs. Close has to pass through OnSysCommand like any other command
    // and then end the run with the result of Cancel.
    void closeEndsTheRunWithCancel() {
        DialogDriver driver;
        driver.next([](CDialog& dialog) {
            QVERIFY(ShowActive(&dialog));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::AltModifier);
            QMenu* menu = dialog.SystemMenu();
            QVERIFY(menu->isVisible());
            QTest::mouseClick(menu, Qt::LeftButton, {},
                              menu->actionGeometry(ActionWithCommand(menu, kScClose)).center());
        });
        CommandDialog dialog;
        QCOMPARE(dialog.RunModal(), kIdCancel);
        QCOMPARE(dialog.commands, QList<int>{kScClose});
    }
};

std::unique_ptr<QObject> MakeSystemMenuTests() {
    return std::make_unique<SystemMenuTests>();
}

#include "test_system_menu.moc"
