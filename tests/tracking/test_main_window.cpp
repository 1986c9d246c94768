// The main window itself: its layout, how it opens (and refuses to), how it
// closes, the About box and the minimised icon.
#include "diary_rows.h"
#include "form_driver.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "report_list.h"
#include "resources/main_ids.h"
#include "shell/app.h"

#include <QAccessible>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <optional>

namespace {
// Ends the run as the user would: Escape, the close box or the system menu's Close.
void CloseAs(CVQTrackDlg& w, const QString& how) {
    // Escape is sent as a real key press, close() stands for the close box, and any other word is
    // taken as the system menu. The three ways differ in what they do to Closing(), which
    // closingEndsTheRun checks.
    if (how == "escape") {
        QTest::keyClick(&w, Qt::Key_Escape);
    } else if (how == "close") {
        w.close();
    } else {
        w.SendSysCommand(kScClose);
    }
}
} // namespace

// Each test that needs a window builds its own fixture and calls open(), which gives 0 for an
// opened window and -1 for a refused one. A slot ending in _data supplies the rows for the slot of
// the same name. A failed QCOMPARE or QVERIFY leaves the function it stands in at once, so
// anything that must be put back is put back before the checks.
class MainWindowTests : public QObject {
    Q_OBJECT

  private slots:
    void templateLayout() {
        MainWindowFixture f;
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Tresvane - Diabetes"));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        // It may be resized and maximised (test_main_window_size.cpp); it opens at the designed size.
        QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(w.size(), w.DesignedSize());
        // Centred on the screen's free area, to the pixel.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // QRect's right() is the last pixel inside, so both sides count the free pixels beside the
        // window. An odd spare pixel belongs on the right: with 1366 free and a window of 627, the
        // left gap is 369 and the right gap 370, less 739 % 2 = 1, which gives 369 again.
        QCOMPARE(w.geometry().left() - area.left(),
                 area.right() - w.geometry().right() - (area.width() - w.width()) % 2);
        // The same rule downwards: an odd spare pixel goes below the window.
        QCOMPARE(w.geometry().top() - area.top(),
                 area.bottom() - w.geometry().bottom() - (area.height() - w.height()) % 2);

        // Tab order over the controls, from the date picker on.
        const QList<int> order{
            MainIds::kDate,      MainIds::kTime,      MainIds::kMedicine,   MainIds::kDose,
            MainIds::kSmbg,      MainIds::kCalories,  MainIds::kA1c,        MainIds::kCarbs,
            MainIds::kLocation,  MainIds::kNotes,     MainIds::kSave,       MainIds::kDelete,
            MainIds::kFind,      MainIds::kEntryList, MainIds::kNewSuggest, MainIds::kAbout,
            MainIds::kConfigure, MainIds::kReports,   MainIds::kExport,     MainIds::kImport};
        // The walk compares neighbours, so a control missing from the list fails the test just as
        // one in the wrong place does.
        QWidget* at = w.Control(order.first());
        for (int i = 1; i < order.size(); ++i) {
            QWidget* next = at->nextInFocusChain();
            // Qt's focus chain is a ring through every widget of the window. Labels, the window
            // itself, widgets that hand their focus on and the inner parts of compound controls
            // are stepped over, leaving the direct children that a user can tab to.
            while (next->focusPolicy() == Qt::NoFocus || !w.isAncestorOf(next) ||
                   next->focusProxy() != nullptr || (next->parentWidget() != &w)) {
                next = next->nextInFocusChain();
            }
            QCOMPARE(next, w.Control(order[i]));
            at = next;
        }
        // The walk above only read the chain and moved no focus, so this is still the focus that
        // opening the window gave.
        QCOMPARE(w.focusWidget(), w.Control(MainIds::kDate));
        // Tab leaves each picker at once, like any other field.
        QTest::keyClick(w.Control(MainIds::kDate), Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), w.Control(MainIds::kTime));
        QTest::keyClick(w.Control(MainIds::kTime), Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), w.Control(MainIds::kMedicine));

        const QList<std::pair<int, QString>> buttons{
            {MainIds::kSave, "Add"},           {MainIds::kDelete, "Delete"},
            {MainIds::kFind, "Find"},          {MainIds::kNewSuggest, "New/Suggest"},
            {MainIds::kAbout, "About"},        {MainIds::kConfigure, "Configure"},
            {MainIds::kReports, "Reports..."}, {MainIds::kExport, "Export..."},
            {MainIds::kImport, "Import..."}};
        for (const auto& [id, text] : buttons) {
            auto* button = w.ControlAs<QPushButton>(id);
            QVERIFY2(button != nullptr, qPrintable(text));
            QCOMPARE(button->text(), text);
            // Save alone may be the default button; every other button in the table must not be.
            QCOMPARE(button->isDefault(), id == MainIds::kSave);
        }
        // The buttons that open other windows stand in a row of their own under the entry list.
        QVERIFY(w.Control(MainIds::kReports)->geometry().top() >
                w.Control(MainIds::kEntryList)->geometry().bottom());
        // bottom() is the last row inside the button, so it must be less than the height for the
        // whole button to lie within the window.
        QVERIFY(w.Control(MainIds::kReports)->geometry().bottom() < w.height());
        QVERIFY(w.ControlAs<QPlainTextEdit>(MainIds::kNotes) != nullptr);
        QVERIFY(w.ControlAs<ReportList>(MainIds::kEntryList) != nullptr);
        // Both pickers are of one class, so the type alone would not show the two swapped; kind()
        // does.
        QCOMPARE(w.ControlAs<DateTimePicker>(MainIds::kDate)->kind(), DateTimePicker::Date);
        QCOMPARE(w.ControlAs<DateTimePicker>(MainIds::kTime)->kind(), DateTimePicker::Time);
    }

    // The expected names are the label texts as displayed, with the colon where the label has one;
    // Notes has none.
    void controlsAreNamedByTheirLabels_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("date") << MainIds::kDate << "Date:";
        QTest::newRow("time") << MainIds::kTime << "Time:";
        QTest::newRow("smbg") << MainIds::kSmbg << "SMBG:";
        QTest::newRow("calories") << MainIds::kCalories << "Calories:";
        QTest::newRow("a1c") << MainIds::kA1c << "A1c:";
        QTest::newRow("carbohydrates") << MainIds::kCarbs << "Carbohydrates:";
        QTest::newRow("medicine") << MainIds::kMedicine << "Medicine:";
        QTest::newRow("units") << MainIds::kDose << "Units:";
        QTest::newRow("location") << MainIds::kLocation << "Location:";
        QTest::newRow("notes") << MainIds::kNotes << "Notes";
    }

    void controlsAreNamedByTheirLabels() {
        QFETCH(int, id);
        QFETCH(QString, name);
        MainWindowFixture f;
        QCOMPARE(f.open(), 0);
        // The name is asked for through the accessibility interface, as a screen reader would, so
        // a label that merely stands beside its field is not enough.
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(f.window->Control(id));
        QVERIFY(control != nullptr);
        QCOMPARE(control->text(QAccessible::Name), name);
    }

    // A missing engine and an unusable file share one message, while an empty file name has its
    // own.
    void refusesToOpen_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("message");
        QTest::newRow("engine not loaded") << "engine"
                                           << "Unable to open database file...";
        QTest::newRow("file is a folder") << "folder"
                                          << "Unable to open database file...";
        QTest::newRow("no file name") << "name"
                                      << "No database name entered...";
    }

    void refusesToOpen() {
        QFETCH(QString, problem);
        QFETCH(QString, message);
        MainWindowFixture f;
        // Being optional, the empty name is set up in its own case only, yet it outlives the if
        // block and is still there when open() runs. Declared after the fixture, it is also
        // destroyed before the diary it refers to.
        std::optional<DiaryFileName> noName;
        if (problem == "folder") {
            // The file has to go first, because mkdir fails while something of that name exists.
            QVERIFY(QFile::remove(TempDatabase::kFileName));
            QVERIFY(QDir().mkdir(TempDatabase::kFileName));
        } else if (problem == "name") {
            noName.emplace(f.diary.mainDiary, "");
        }
        // The flag is saved whatever the case and put back straight after open(). Were it restored
        // after the checks, a failing one would return early and leave the engine marked as not
        // loaded.
        const bool loaded = f.diary.mainDiary.Connection().libraryLoaded;
        if (problem == "engine") {
            f.diary.mainDiary.Connection().libraryLoaded = false;
        }
        const int created = f.open();
        f.diary.mainDiary.Connection().libraryLoaded = loaded;

        QCOMPARE(created, -1);
        // Running a window that refused to open must give the same -1 instead of waiting for a
        // user who sees nothing.
        QCOMPARE(f.window->Exec(), -1);
        QVERIFY(!f.window->isVisible());
        QCOMPARE(EntryListOf(*f.window), nullptr);
        QCOMPARE(f.boxes.calls().size(), std::size_t(1));
        const MessageBoxCall& box = f.boxes.calls().front();
        QCOMPARE(box.text, message);
        QCOMPARE(box.caption, QStringLiteral("Tresvane"));
        // The window never appeared, so the message box has no owner; the question asked on
        // closing, by contrast, belongs to the main window.
        QCOMPARE(box.owner, nullptr);
        QCOMPARE(box.buttons, MessageButtons::Ok);
    }

    void opensWithAResetForm() {
        MainWindowFixture f(kPlainChoices + Entry("2020-01-01 10:00:00", 1, 1));
        // Times are in whole seconds. Taking the clock on both sides of open() keeps the test from
        // failing when a second turns over in between.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        QCOMPARE(f.open(), 0);
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        CVQTrackDlg& w = *f.window;
        QVERIFY(w.isVisible());
        QVERIFY(f.boxes.calls().empty());
        QVERIFY(DatePickerOf(w)->GetMoment() >= before && DatePickerOf(w)->GetMoment() <= after);
        // Each picker holds the full moment and not just the part it shows, so the two must agree
        // exactly.
        QCOMPARE(TimePickerOf(w)->GetMoment(), DatePickerOf(w)->GetMoment());
        for (QLineEdit* field : {SmbgEditOf(w), CaloriesEditOf(w), A1cEditOf(w), CarbsEditOf(w)}) {
            QVERIFY(field->text().isEmpty());
        }
        QVERIFY(NotesEditOf(w)->toPlainText().isEmpty());
        // An index of -1 is Qt's "nothing selected"; the stored entry's medicine and site must not
        // appear in the form by themselves.
        QCOMPARE(MedicineComboOf(w)->currentIndex(), -1);
        QCOMPARE(LocationComboOf(w)->currentIndex(), -1);
        QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Add"));
        QCOMPARE(w.RecalledEntryId(), -1);
        QCOMPARE(w.Closing(), false);
    }

    // All three ways end the run with the same result; the second column tells them apart, since
    // Escape leaves Closing() false while the other two set it.
    void closingEndsTheRun_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("closing");
        QTest::newRow("escape") << "escape" << false;
        QTest::newRow("close box") << "close" << true;
        QTest::newRow("system menu") << "menu" << true;
    }

    void closingEndsTheRun() {
        QFETCH(QString, how);
        QFETCH(bool, closing);
        MainWindowFixture f(kPlainChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // A drop-down left empty must not hold up closing.
        QCOMPARE(MedicineComboOf(w)->currentIndex(), -1);
        MedicineComboOf(w)->setFocus();
        // Exec() does not return until the window ends, so the closing is queued beforehand and
        // happens once its event loop turns.
        QTimer::singleShot(0, &w, [&] { CloseAs(w, how); });
        QCOMPARE(w.Exec(), kIdCancel);
        QCOMPARE(w.Closing(), closing);
        QVERIFY(!w.isVisible());
        QVERIFY(f.boxes.calls().empty());
    }

    // A form changed since the last reset, save or recall asks before the run
    // ends, and ends it only on OK.
    void closingAChangedFormAsks_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("change");
        // The answers are cast to int because the type of each value in a row must match the type
        // declared for its column.
        QTest::addColumn<int>("answer");
        QTest::newRow("escape, number typed, OK") << "escape"
                                                  << "number" << int(kIdOk);
        QTest::newRow("escape, number typed, Cancel") << "escape"
                                                      << "number" << int(kIdCancel);
        QTest::newRow("close box, site picked, OK") << "close"
                                                    << "site" << int(kIdOk);
        QTest::newRow("close box, notes typed, Cancel") << "close"
                                                        << "notes" << int(kIdCancel);
        QTest::newRow("system menu, date changed, Cancel") << "menu"
                                                           << "date" << int(kIdCancel);
        QTest::newRow("escape, recalled entry changed, Cancel") << "escape"
                                                                << "recalled" << int(kIdCancel);
    }

    void closingAChangedFormAsks() {
        QFETCH(QString, how);
        QFETCH(QString, change);
        QFETCH(int, answer);
        MainWindowFixture f(kPlainChoices + EntryWithId(5, "2011-03-05 08:04:09", 1, 1));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        if (change == "number") {
            Type(SmbgEditOf(w), "5");
        } else if (change == "site") {
            Pick(LocationComboOf(w), "Thigh left");
        } else if (change == "notes") {
            Keys(NotesEditOf(w), "x");
        } else if (change == "date") {
            ChangeByKey(DatePickerOf(w));
        } else {
            // Row 0 is the only stored entry, number 5. Recalling it does not count as a change,
            // so it is the typed carbohydrate value that brings up the question.
            Activate(w, 0);
            QCOMPARE(w.RecalledEntryId(), 5);
            Type(CarbsEditOf(w), "9");
        }
        // The answer has to be waiting before the run starts, as the question comes up inside
        // CloseAs.
        f.boxes.answerNext(answer);
        bool runningAfterwards = false;
        QTimer::singleShot(0, &w, [&] {
            CloseAs(w, how);
            // Read after the question has been answered: a window still visible means the answer
            // kept it open.
            runningAfterwards = w.isVisible();
            if (runningAfterwards) {
                // Without this Exec() would never return after Cancel. The result differs from the
                // kIdCancel of a normal close, so the test can tell which of the two ended the
                // run.
                w.EndDialog(kIdOk);
            }
        });
        const int ended = w.Exec();
        const MessageBoxCall box = OnlyBox(f.boxes);
        QCOMPARE(box.text, QStringLiteral("Discard the entry you have not saved?"));
        QCOMPARE(box.buttons, MessageButtons::OkCancel);
        QCOMPARE(box.owner, &w);
        QCOMPARE(runningAfterwards, answer == kIdCancel);
        // kIdOk: ended by the test, after the question kept it running.
        QCOMPARE(ended, answer == kIdOk ? int(kIdCancel) : int(kIdOk));
        // The close box and the system menu set Closing() when they succeed; after a refused close
        // it must be false.
        if (answer == kIdCancel) {
            QCOMPARE(w.Closing(), false);
        }
    }

    // What a reset, save or recall left, or a form moved only by the clock, closes at once.
    void closingAnUnchangedFormEndsAtOnce_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("a second later") << "waited";
        QTest::newRow("recalled") << "recalled";
        QTest::newRow("saved") << "saved";
        QTest::newRow("typed and taken back") << "undone";
    }

    void closingAnUnchangedFormEndsAtOnce() {
        QFETCH(QString, state);
        MainWindowFixture f(kPlainChoices + EntryWithId(5, "2011-03-05 08:04:09", 1, 1));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        if (state == "waited") {
            WaitForTheClock(w);
        } else if (state == "recalled") {
            Activate(w, 0);
            QCOMPARE(w.RecalledEntryId(), 5);
        } else if (state == "saved") {
            // All of the form's values are given in one go, with the empty strings leaving their
            // number fields blank.
            Fill(w, {"Lantus", "Thigh left", "5", "", "", "", "n"});
            Click(w, MainIds::kSave);
            QCOMPARE(OnlyBox(f.boxes).text, kSaved);
            // The message about saving is dropped here, so that the check for no boxes at the end
            // sees only what closing brings up.
            f.boxes.clear();
        } else {
            // The field ends as empty as it began, so a change is judged by what the form holds
            // and not by whether it was touched.
            Type(SmbgEditOf(w), "5");
            Type(SmbgEditOf(w), "");
        }
        QTimer::singleShot(0, &w, [&] { QTest::keyClick(&w, Qt::Key_Escape); });
        QCOMPARE(w.Exec(), kIdCancel);
        QVERIFY(f.boxes.calls().empty());
    }

    void aboutBoxFromButtonAndSystemMenu_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("button") << false;
        QTest::newRow("system menu") << true;
    }

    void aboutBoxFromButtonAndSystemMenu() {
        QFETCH(bool, fromMenu);
        MainWindowFixture f(kPlainChoices + Entry("2024-05-01 08:00:00", 1, 3));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // These two values are there to be found unchanged once the About box has closed.
        SmbgEditOf(w)->setText("6.0");
        LocationComboOf(w)->setCurrentIndex(2);
        QString caption;
        QStringList texts;
        QWidget* owner = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        // The hook only records what it sees and leaves the comparing until later, because a
        // failed check inside the lambda would return from the lambda and not from the test.
        CDialog::SetRunHook([&](CDialog& about) {
            caption = about.windowTitle();
            owner = about.parentWidget();
            modality = about.windowModality();
            for (QLabel* label : about.findChildren<QLabel*>()) {
                texts.append(label->text());
            }
            // The main window takes no input meanwhile.
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                              CentreIn(&w, w.Control(MainIds::kNewSuggest)));
            // Both clicks go to the window and not to the widget. Qt then applies its modal
            // blocking, which an event sent straight to a button would bypass. This second click
            // closes the box.
            QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {},
                              CentreIn(&about, about.Control(kIdOk)));
        });
        if (fromMenu) {
            QList<QAction*> items = w.SystemMenu()->actions();
            QCOMPARE(items.last()->text(), QStringLiteral("&About VQ Revudez..."));
            // The About item comes last, set off by a separator, so the separator is at size() -
            // 2.
            QVERIFY(items[items.size() - 2]->isSeparator());
            items.last()->trigger();
        } else {
            QTest::mouseClick(w.Control(MainIds::kAbout), Qt::LeftButton);
        }
        CDialog::SetRunHook({});
        QCOMPARE(caption, QStringLiteral("About Tresvane"));
        QVERIFY(texts.contains(QStringLiteral("Tresvane - Diabetes v1.01")));
        QCOMPARE(owner, &w);
        // Window modality blocks the owner, which is why the owner is checked along with it.
        QCOMPARE(modality, Qt::WindowModal);
        // Nothing in the main window changed, and New/Suggest was not reached.
        QVERIFY(f.boxes.calls().empty());
        QCOMPARE(SmbgEditOf(w)->text(), QStringLiteral("6.0"));
        QCOMPARE(LocationComboOf(w)->currentIndex(), 2);
        // Closing the About box must end only that box and not the main window's run.
        QVERIFY(w.IsRunning());
    }

    void minimisedIconIsCentred_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("icon");
        QTest::addColumn<QPoint>("position");
        // Half the space left over on each axis: (100 - 32) / 2 = 34 and (80 - 32) / 2 = 24.
        QTest::newRow("even") << QSize(100, 80) << QSize(32, 32) << QPoint(34, 24);
        // The spare space is 69 by 49, and the halves 34.5 and 24.5 go up to 35 and 25.
        QTest::newRow("odd rounds up") << QSize(101, 81) << QSize(32, 32) << QPoint(35, 25);
        // Here the space is negative, -12 by -22. The expected values fit (space + 1) / 2 in
        // whole-number division, which drops the fraction towards zero: -11 / 2 = -5 and -21 / 2 =
        // -10.
        QTest::newRow("icon larger") << QSize(20, 10) << QSize(32, 32) << QPoint(-5, -10);
    }

    void minimisedIconIsCentred() {
        QFETCH(QSize, client);
        QFETCH(QSize, icon);
        QFETCH(QPoint, position);
        // The position is worked out from the two sizes alone, so no window is opened for it.
        QCOMPARE(MinimisedIconPosition(client, icon), position);
    }
};

// The class is defined in this source file, so callers get it as a plain QObject, which they then
// own.
std::unique_ptr<QObject> MakeMainWindowTests() {
    return std::make_unique<MainWindowTests>();
}

#include "test_main_window.moc"
