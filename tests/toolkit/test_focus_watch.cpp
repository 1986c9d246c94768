// Focus-lost checks: leaving a field runs its check; a drop-down opening its
// list or another window becoming active does not.
#include "controls.h"
#include "focus_watch.h"
#include "message_box.h"
#include "toolkit_fixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// The tests hang a counter on a field and compare it after each move of the focus. Some send focus
// events by hand to reach each reason, others use real keys, clicks and windows to show that Qt
// supplies the reasons the watchers rely on.
class FocusWatchTests : public QObject {
    Q_OBJECT

  private slots:
    void reasons_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("checks");
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << 1;
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << 1;
        QTest::newRow("mouse") << int(Qt::MouseFocusReason) << 1;
        QTest::newRow("shortcut") << int(Qt::ShortcutFocusReason) << 1;
        // A move made by the program counts as leaving a field but not as entering one, as the
        // table for entries shows.
        QTest::newRow("program") << int(Qt::OtherFocusReason) << 1;
        // In this and the next row the user has not finished with the field: the focus is expected
        // back once the list closes or the window is active again.
        QTest::newRow("drop-down list opens") << int(Qt::PopupFocusReason) << 0;
        QTest::newRow("other window active") << int(Qt::ActiveWindowFocusReason) << 0;
    }

    void reasons() {
        QFETCH(int, reason);
        QFETCH(int, checks);
        QWidget window;
        auto* edit = new QLineEdit(&window);
        QVERIFY(ShowActive(&window));
        // The focus is set before the watch begins, so this step cannot add to the count.
        edit->setFocus();
        QVERIFY(edit->hasFocus());
        int ran = 0;
        WatchFocusLoss(edit, [&ran] { ++ran; });
        QFocusEvent in(QEvent::FocusIn, static_cast<Qt::FocusReason>(reason));
        // The event goes straight to the field and is handled before sendEvent returns, so the
        // count can be compared at once. Gaining the focus must not run the check for losing it.
        QApplication::sendEvent(edit, &in);
        QCOMPARE(ran, 0);
        QFocusEvent out(QEvent::FocusOut, static_cast<Qt::FocusReason>(reason));
        QApplication::sendEvent(edit, &out);
        QCOMPARE(ran, checks);
    }

    // Coming to a field counts when the user moves there, not when the program
    // or the window's return puts the focus back.
    void entryReasons_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("entries");
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << 1;
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << 1;
        QTest::newRow("mouse") << int(Qt::MouseFocusReason) << 1;
        QTest::newRow("shortcut") << int(Qt::ShortcutFocusReason) << 1;
        QTest::newRow("program") << int(Qt::OtherFocusReason) << 0;
        QTest::newRow("drop-down list closes") << int(Qt::PopupFocusReason) << 0;
        QTest::newRow("window active again") << int(Qt::ActiveWindowFocusReason) << 0;
    }

    void entryReasons() {
        QFETCH(int, reason);
        QFETCH(int, entries);
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        QVERIFY(ShowActive(&dialog));
        QWidget* combo = dialog.Control(kMedicineCombo);
        int ran = 0;
        WatchFocusEntry(combo, [&ran] { ++ran; });
        // This is a real change of focus. It works because the form starts in another field;
        // setFocus on the field that already has the focus would send no event.
        combo->setFocus(static_cast<Qt::FocusReason>(reason));
        QCOMPARE(QApplication::focusWidget(), combo);
        QCOMPARE(ran, entries);
        // Leaving is no entry.
        QTest::keyClick(combo, Qt::Key_Tab);
        // Confirms that Tab really left the field, as otherwise the unchanged count would show
        // nothing.
        QVERIFY(QApplication::focusWidget() != combo);
        QCOMPARE(ran, entries);
    }

    void leavingByTabOrClickRunsTheCheck() {
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        QVERIFY(ShowActive(&dialog));
        QWidget* edit = dialog.Control(kSmbgEdit);
        int ran = 0;
        WatchFocusLoss(edit, [&ran] { ++ran; });
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.Control(kMedicineCombo));
        QCOMPARE(ran, 1);
        // Going back leaves the drop-down, which is not watched, and enters the edit, so the count
        // stays at 1. The click that follows leaves the edit a second time and makes it 2.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(ran, 1);
        ClickThroughWindow(dialog.Control(kRememberCheck));
        QCOMPARE(QApplication::focusWidget(), dialog.Control(kRememberCheck));
        QCOMPARE(ran, 2);
    }

    void openingTheDropDownsListIsNoLoss() {
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        QVERIFY(ShowActive(&dialog));
        auto* combo = dialog.ControlAs<SortedComboBox>(kMedicineCombo);
        // The list needs entries, because Qt opens no popup for an empty combo box.
        combo->AddString(QStringLiteral("Insulin"));
        combo->AddString(QStringLiteral("Aspart"));
        int ran = 0;
        WatchFocusLoss(combo, [&ran] { ++ran; });
        combo->setFocus(Qt::TabFocusReason);
        combo->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        // The focus has really gone to the list, so a count of 0 means that the loss was ignored
        // and not that it did not happen.
        QVERIFY(!combo->hasFocus());
        QCOMPARE(ran, 0);
        combo->hidePopup();
        QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
        QTRY_VERIFY(combo->hasFocus());
        QCOMPARE(ran, 0);
        // The watch still works after the popup, and a true departure is counted once.
        QTest::keyClick(combo, Qt::Key_Tab);
        QCOMPARE(ran, 1);
    }

    void aMessageBoxOverTheWindowIsNoLoss() {
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        QVERIFY(ShowActive(&dialog));
        QWidget* edit = dialog.Control(kSmbgEdit);
        int ran = 0;
        WatchFocusLoss(edit, [&ran] { ++ran; });
        QCOMPARE(QApplication::focusWidget(), edit);
        bool boxWasActive = false;
        // Queued before the box because MessageBox blocks; the timer fires inside the box's own
        // loop.
        QTimer::singleShot(0, qApp, [&boxWasActive] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) {
                    // The window system activates a new window a moment after showing it.
                    boxWasActive = QTest::qWaitForWindowActive(box);
                    QTest::keyClick(box, Qt::Key_Return);
                }
            }
        });
        QCOMPARE(MessageBox(nullptr, QStringLiteral("SMBG must be a number.")), kIdOk);
        // Had the box not become active, the edit would have kept the focus and a count of 0 would
        // prove nothing.
        QVERIFY(boxWasActive);
        QCOMPARE(ran, 0);
    }
};

std::unique_ptr<QObject> MakeFocusWatchTests() {
    return std::make_unique<FocusWatchTests>();
}

#include "test_focus_watch.moc"
