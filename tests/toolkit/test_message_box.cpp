// The message box service: real boxes with and without owner, and the test
// responder that records boxes instead of showing them.
#include "application.h"
#include "dialog_driver.h"
#include "message_box.h"
#include "message_box_recorder.h"
#include "real_message_box.h"
#include "toolkit_fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
// Runs action with the real box once it waits for its answer. Should the box
// not come or the action not answer it, the box is cancelled so the test ends.
void WhenBoxOpens(std::function<void(QMessageBox*)> action) {
    // Must be called before MessageBox, which blocks: the zero timer then fires from within the
    // box's loop. The action is moved into the timer's lambda, because the parameter is gone by
    // the time it runs.
    QTimer::singleShot(0, qApp, [action = std::move(action)] {
        // Answering the box may destroy it during the action. The guarded pointer then turns null,
        // and the check afterwards does not touch a deleted object.
        QPointer<QMessageBox> box = ShownMessageBox();
        if (box.isNull()) {
            QTest::qFail("no message box open", __FILE__, __LINE__);
            return;
        }
        action(box);
        if (box && box->isVisible()) {
            QTest::qFail("message box left open", __FILE__, __LINE__);
            // Ends the loop that MessageBox waits in; the failure is already reported, and the
            // test would otherwise hang.
            box->reject();
        }
    });
}

// How a row answers the box; passed through the data tables as int.
enum Answer { kPressOk, kPressCancel, kPressEscape, kCloseWindow };
} // namespace

// Real boxes are answered through WhenBoxOpens, recorded ones from the queue of a
// MessageBoxRecorder. While a recorder lives no real box appears, so tests that use both show the
// real box first.
class MessageBoxTests : public QObject {
    Q_OBJECT

  private slots:
    void realBoxReturnsTheAnswer_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("answer");
        const int ok = int(MessageButtons::Ok);
        const int okCancel = int(MessageButtons::OkCancel);
        QTest::newRow("OK") << ok << int(kPressOk) << kIdOk;
        // With a single button, Escape and closing the window have no other answer to give and
        // count as OK.
        QTest::newRow("OK: Escape") << ok << int(kPressEscape) << kIdOk;
        QTest::newRow("OK: closed") << ok << int(kCloseWindow) << kIdOk;
        QTest::newRow("OK/Cancel: OK") << okCancel << int(kPressOk) << kIdOk;
        QTest::newRow("OK/Cancel: Cancel") << okCancel << int(kPressCancel) << kIdCancel;
        // With two buttons, Escape and closing the window both mean the cautious answer, Cancel.
        QTest::newRow("OK/Cancel: Escape") << okCancel << int(kPressEscape) << kIdCancel;
        QTest::newRow("OK/Cancel: closed") << okCancel << int(kCloseWindow) << kIdCancel;
    }

    void realBoxReturnsTheAnswer() {
        QFETCH(int, buttons);
        QFETCH(int, how);
        QFETCH(int, answer);
        const bool withCancel = buttons == int(MessageButtons::OkCancel);
        WhenBoxOpens([how, withCancel](QMessageBox* box) {
            QCOMPARE(box->text(), QStringLiteral("Save the entry?"));
            QCOMPARE(box->windowTitle(), QStringLiteral("Question"));
            // Compares presence with expectation, so it also fails if an OK-only box has a Cancel
            // button.
            QCOMPARE(box->button(QMessageBox::Cancel) != nullptr, withCancel);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
            switch (how) {
            case kPressOk:
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                break;
            case kPressCancel:
                QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
                break;
            case kPressEscape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case kCloseWindow:
                // Closes the box without pressing a button, so the answer has to come from the
                // box's rule for closing.
                box->close();
                break;
            }
        });
        QCOMPARE(MessageBox(nullptr, QStringLiteral("Save the entry?"), QStringLiteral("Question"),
                            static_cast<MessageButtons>(buttons)),
                 answer);
        // No box is left on screen once the call has returned.
        QCOMPARE(ShownMessageBox(), nullptr);
    }

    // A box that names its two choices: the buttons read as named, OK the
    // default, Escape the second choice; the responder sees the names.
    void boxWithNamedButtons_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("answer");
        QTest::newRow("first clicked") << int(kPressOk) << kIdOk;
        QTest::newRow("second clicked") << int(kPressCancel) << kIdCancel;
        QTest::newRow("Escape") << int(kPressEscape) << kIdCancel;
    }

    void boxWithNamedButtons() {
        QFETCH(int, how);
        QFETCH(int, answer);
        WhenBoxOpens([how](QMessageBox* box) {
            QCOMPARE(box->buttons().size(), qsizetype(2));
            // The named buttons keep their standard identities, so the first choice is still found
            // as Ok and still answers kIdOk, whatever its text.
            QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("Restore"));
            QCOMPARE(box->button(QMessageBox::Cancel)->text(), QStringLiteral("Quit"));
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
            QCOMPARE(box->windowTitle(), QStringLiteral("Tresvane"));
            if (how == kPressEscape) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                QTest::mouseClick(box->button(how == kPressOk ? QMessageBox::Ok : QMessageBox::Cancel),
                                  Qt::LeftButton);
            }
        });
        QCOMPARE(MessageBox(nullptr, QStringLiteral("Restore the backup?"), QStringLiteral("Tresvane"),
                            QStringLiteral("Restore"), QStringLiteral("Quit")),
                 answer);

        // Created after the real box has been answered, since from here on the recorder takes the
        // calls. The same question must give the same answer either way.
        MessageBoxRecorder boxes;
        boxes.answerNext(answer);
        QCOMPARE(MessageBox(nullptr, QStringLiteral("Restore the backup?"), {}, QStringLiteral("Restore"),
                            QStringLiteral("Quit")),
                 answer);
        QCOMPARE(boxes.calls().size(), std::size_t(1));
        const MessageBoxCall& call = boxes.calls().front();
        QCOMPARE(call.okText, QStringLiteral("Restore"));
        QCOMPARE(call.cancelText, QStringLiteral("Quit"));
        // To a responder, a box with two named choices looks like an OK/Cancel box with texts
        // added.
        QCOMPARE(call.buttons, MessageButtons::OkCancel);
        // The call passed an empty caption; the application name has been filled in before the
        // responder sees it.
        QCOMPARE(call.caption, AppName());
    }

    // A question whose hasty yes is costly: Enter answers the second choice.
    void boxWithTheSecondChoiceAsDefault() {
        WhenBoxOpens([](QMessageBox* box) {
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
            // Return presses the default button, so here it gives kIdCancel where an ordinary box
            // would give kIdOk.
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(MessageBox(nullptr, QStringLiteral("Store 150 units?"), {}, QStringLiteral("Yes"),
                            QStringLiteral("No"), MessageDefault::kCancel),
                 kIdCancel);
        MessageBoxRecorder boxes;
        boxes.answerNext(kIdCancel);
        MessageBox(nullptr, QStringLiteral("Store 150 units?"), {}, QStringLiteral("Yes"),
                   QStringLiteral("No"), MessageDefault::kCancel);
        // The recorder shows no buttons, so the flag in the call is how a test can tell which
        // choice is the default.
        QVERIFY(boxes.calls().at(0).cancelIsDefault);
    }

    // A third choice between the two: its own answer; OK stays the default and
    // Escape the last choice.
    void boxWithThreeNamedButtons_data() {
        QTest::addColumn<QString>("pressed"); // a button's text; empty: Escape
        QTest::addColumn<int>("answer");
        QTest::newRow("first clicked") << "Restore" << kIdOk;
        // The middle choice has an answer of its own, so callers cannot confuse it with OK or
        // Cancel.
        QTest::newRow("second clicked") << "Make a new diary" << kIdOther;
        QTest::newRow("third clicked") << "Quit" << kIdCancel;
        QTest::newRow("Escape") << "" << kIdCancel;
    }

    void boxWithThreeNamedButtons() {
        QFETCH(QString, pressed);
        QFETCH(int, answer);
        WhenBoxOpens([pressed](QMessageBox* box) {
            QStringList texts;
            QAbstractButton* chosen = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                texts.append(button->text());
                // Keeps the button whose text matches the row. For the Escape row nothing matches
                // and chosen stays null, which is fine because that row does not click.
                chosen = button->text() == pressed ? button : chosen;
            }
            // The order of the buttons can depend on the platform's layout, so the texts are
            // compared sorted.
            texts.sort();
            QCOMPARE(texts, (QStringList{"Make a new diary", "Quit", "Restore"}));
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
            QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("Restore"));
            if (pressed.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                // Stops at a text that fits no button before the click would use a null pointer;
                // the helper then cancels the box.
                QVERIFY(chosen != nullptr);
                QTest::mouseClick(chosen, Qt::LeftButton);
            }
        });
        QCOMPARE(MessageBox(nullptr, QStringLiteral("Restore the backup?"), QStringLiteral("Tresvane"),
                            QStringLiteral("Restore"), QStringLiteral("Make a new diary"),
                            QStringLiteral("Quit")),
                 answer);

        MessageBoxRecorder boxes;
        boxes.answerNext(answer);
        QCOMPARE(MessageBox(nullptr, QStringLiteral("Restore the backup?"), {}, QStringLiteral("Restore"),
                            QStringLiteral("Make a new diary"), QStringLiteral("Quit")),
                 answer);
        const MessageBoxCall& call = boxes.calls().front();
        QCOMPARE(call.okText, QStringLiteral("Restore"));
        QCOMPARE(call.otherText, QStringLiteral("Make a new diary"));
        QCOMPARE(call.cancelText, QStringLiteral("Quit"));
        // The kind stays OkCancel even with three choices; otherText is what reveals the middle
        // one.
        QCOMPARE(call.buttons, MessageButtons::OkCancel);
    }

    void realBoxWithoutOwnerLeavesTheMainWindowUsable() {
        ButtonWindow mainWindow;
        QVERIFY(ShowActive(&mainWindow.window));
        QSignalSpy clicks(mainWindow.button, &QPushButton::clicked);
        bool clickedWhileOpen = false;
        WhenBoxOpens([&](QMessageBox* box) {
            // A box without owner gets no parent and blocks no window, even though the main window
            // is active.
            QCOMPARE(box->windowModality(), Qt::NonModal);
            QCOMPARE(box->parentWidget(), nullptr);
            ClickThroughWindow(mainWindow.button);
            // Taken before the box is answered, because a click counted after the box has gone
            // would not show that the window was usable beside it.
            clickedWhileOpen = clicks.count() == 1;
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QCOMPARE(MessageBox(nullptr, QStringLiteral("Entry saved.")), kIdOk);
        QVERIFY(clickedWhileOpen);
    }

    void realBoxBesideARunningDialogCanBeAnswered() {
        // The main window runs its loop while a box without owner waits in its own.
        int answer = 0;
        DialogDriver driver;
        driver.next([&](CDialog& mainWindow) {
            // Set up inside the dialog's action, just before the box: the timer fires in the box's
            // loop, which runs inside the dialog's. Cancel answers the box, MessageBox returns
            // kIdCancel, and then the dialog is ended with kIdOk.
            WhenBoxOpens([](QMessageBox* box) { ClickThroughWindow(box->button(QMessageBox::Cancel)); });
            answer = MessageBox(nullptr, QStringLiteral("Use the suggestion?"), {}, MessageButtons::OkCancel);
            mainWindow.EndDialog(kIdOk);
        });
        CDialog mainWindow(kFormDialog);
        QCOMPARE(mainWindow.RunModal(), kIdOk);
        QCOMPARE(answer, kIdCancel);
    }

    void realOwnedBoxBlocksItsOwner() {
        ButtonWindow owner;
        QVERIFY(ShowActive(&owner.window));
        QSignalSpy clicks(owner.button, &QPushButton::clicked);
        // Starts at -1 so that an action that did not run cannot pass for zero clicks.
        int clicksWhileOpen = -1;
        WhenBoxOpens([&](QMessageBox* box) {
            QCOMPARE(box->windowModality(), Qt::WindowModal);
            QCOMPARE(box->parentWidget(), &owner.window);
            ClickThroughWindow(owner.button);
            // The click on the owner was swallowed, so this stores 0. The same click after the box
            // has closed brings the count to 1, which shows that the button itself works.
            clicksWhileOpen = static_cast<int>(clicks.count());
            ClickThroughWindow(box->button(QMessageBox::Ok));
        });
        QCOMPARE(MessageBox(&owner.window, QStringLiteral("Delete the entry?"), {}, MessageButtons::OkCancel),
                 kIdOk);
        QCOMPARE(clicksWhileOpen, 0);
        ClickThroughWindow(owner.button);
        QCOMPARE(clicks.count(), 1);
    }

    void realBoxShowsTextAsPlainTextAndTheApplicationNameAsDefaultCaption() {
        // With an empty application name, the comparison of the window title below would say
        // nothing.
        QVERIFY(!QCoreApplication::applicationName().isEmpty());
        // Tags, a bare less-than sign, an ampersand, characters beyond ASCII and a line break:
        // each must come through unchanged, which rules out reading the text as HTML.
        const QString text = QString::fromUtf8("<b>5 < 7</b> & mehr – Zucker 🍬\nzweite Zeile");
        WhenBoxOpens([&text](QMessageBox* box) {
            QCOMPARE(box->windowTitle(), QCoreApplication::applicationName());
            QCOMPARE(box->text(), text);
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(MessageBox(nullptr, text), kIdOk);
    }

    void recorderRecordsEveryBox() {
        ButtonWindow owner;
        MessageBoxRecorder boxes;
        // One answer is enough for two boxes: the question uses it up, and the OK-only box after
        // it gets kIdOk without one.
        boxes.answerNext(kIdCancel);
        QCOMPARE(MessageBox(&owner.window, QStringLiteral("Delete?"), QStringLiteral("Confirm"),
                            MessageButtons::OkCancel),
                 kIdCancel);
        QCOMPARE(MessageBox(nullptr, QString::fromUtf8("Gespeichert ✓")), kIdOk);
        // The recorded calls opened no real window.
        QCOMPARE(ShownMessageBox(), nullptr);
        QCOMPARE(boxes.calls().size(), std::size_t(2));
        const MessageBoxCall& first = boxes.calls()[0];
        QCOMPARE(first.text, QStringLiteral("Delete?"));
        QCOMPARE(first.caption, QStringLiteral("Confirm"));
        QCOMPARE(first.buttons, MessageButtons::OkCancel);
        QCOMPARE(first.owner, &owner.window);
        const MessageBoxCall& second = boxes.calls()[1];
        // Like the real box, a recorded call without caption carries the application name.
        QCOMPARE(second.caption, QCoreApplication::applicationName());
        QCOMPARE(second.buttons, MessageButtons::Ok);
        QCOMPARE(second.owner, nullptr);
        QCOMPARE(boxes.texts(), (QStringList{"Delete?", QString::fromUtf8("Gespeichert ✓")}));
        boxes.clear();
        QVERIFY(boxes.calls().empty());
    }

    void recorderAnswersInOrder() {
        MessageBoxRecorder boxes;
        boxes.answerNext(kIdOk);
        boxes.answerNext(kIdCancel);
        // Answers are handed out first in, first out; two different ones make a reversed order
        // visible.
        QCOMPARE(MessageBox(nullptr, QStringLiteral("one"), {}, MessageButtons::OkCancel), kIdOk);
        QCOMPARE(MessageBox(nullptr, QStringLiteral("two"), {}, MessageButtons::OkCancel), kIdCancel);
    }

    void recorderRunsOnBoxWhileTheBoxIsOpen() {
        MessageBoxRecorder boxes;
        QStringList seen;
        // Called before the recorder takes the answer from its queue, so an answer queued in here
        // still counts for this very box.
        boxes.onBox = [&](const MessageBoxCall& call) {
            seen.append(call.text);
            // The answer may be chosen while the box is open.
            boxes.answerNext(kIdCancel);
        };
        QCOMPARE(MessageBox(nullptr, QStringLiteral("Replace?"), {}, MessageButtons::OkCancel), kIdCancel);
        QCOMPARE(seen, QStringList{QStringLiteral("Replace?")});
    }

    void recorderFailsAnUnexpectedQuestion() {
        MessageBoxRecorder boxes;
        // The failure is raised inside MessageBox, which then falls back to kIdCancel so that the
        // code under test can go on. If it were not raised, the passing QCOMPARE below would count
        // as an unexpected pass.
        QEXPECT_FAIL("", "an OK/Cancel box without a queued answer fails the test", Continue);
        const int answer = MessageBox(nullptr, QStringLiteral("Really?"), {}, MessageButtons::OkCancel);
        QCOMPARE(answer, kIdCancel);
    }

    void recorderFailsAnAnswerTheBoxCannotGive() {
        MessageBoxRecorder boxes;
        // An OK-only box has no Cancel to press, so the recorder reports this answer and gives
        // kIdOk instead.
        boxes.answerNext(kIdCancel);
        QEXPECT_FAIL("", "an OK-only box cannot be cancelled", Continue);
        const int answer = MessageBox(nullptr, QStringLiteral("Saved."));
        QCOMPARE(answer, kIdOk);
    }

    void recorderFailsWhenAnExpectedBoxNeverCame() {
        // Held by pointer so that the destructor, which reports unused answers, runs at the reset
        // and under the expectation set just before it.
        auto boxes = std::make_unique<MessageBoxRecorder>();
        boxes->answerNext(kIdOk);
        QEXPECT_FAIL("", "a queued answer left over fails the test", Continue);
        boxes.reset();
    }

    void recorderGoneRealBoxesBack() {
        { MessageBoxRecorder boxes; }
        // The recorder above has already been destroyed and has given up its place, so the
        // question opens a real box again, and that box needs a real key press.
        WhenBoxOpens([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(MessageBox(nullptr, QStringLiteral("real again"), {}, MessageButtons::OkCancel), kIdCancel);
    }
};

std::unique_ptr<QObject> MakeMessageBoxTests() {
    return std::make_unique<MessageBoxTests>();
}

#include "test_message_box.moc"
