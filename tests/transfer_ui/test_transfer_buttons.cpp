// The Export... and Import... buttons of the main window: the windows they
// open, owned by the main window, and what the user reads on them.
#include "form_driver.h"
#include "transfer_ui_fixture.h"

#include "controls.h"
#include "resources/main_ids.h"
#include "resources/transfer_ids.h"

#include <QAccessible>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Each test builds its own TransferFixture, opens the main window with f.open() and then clicks a
// button. The handlers and file answers are queued before the click, because the window it opens
// is dealt with during the click; the captions and calls recorded on the way are checked after it.
class TransferButtonTests : public QObject {
    Q_OBJECT

  private slots:
    void exportOpensItsWindowOwnedByTheMainWindow() {
        TransferFixture f(OneEntryDiary());
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = f.window();
        // Text typed but not saved, and the rows listed below, are compared again at the end:
        // opening and cancelling the export must leave both as they were.
        SmbgEditOf(w)->setText("7.5");
        const std::vector<QStringList> listed = ListedRows(w);
        DialogDriver driver;
        driver.next([&](CDialog& dialog) {
            CVQExportDlg& exportChoice = AsExport(dialog);
            QCOMPARE(dialog.parentWidget(), &w);
            QCOMPARE(dialog.windowModality(), Qt::WindowModal);
            QCOMPARE(exportChoice.DatabasePath(), w.Diary().Path());
            QCOMPARE(ComboOf(exportChoice, ExportIds::kWhat)->currentText(),
                     QStringLiteral("The whole diary"));
            QCOMPARE(ComboItems(ComboOf(exportChoice, ExportIds::kWhat)),
                     QStringList({"The whole diary", "Between dates"}));
            // The dates wait, set to the last 30 days, until a period is chosen.
            QVERIFY(!PickerOf(exportChoice, ExportIds::kFrom)->isEnabled());
            QCOMPARE(PickerOf(exportChoice, ExportIds::kTo)->date(), QDate::currentDate());
            // Both ends count, so 30 days reach back only 29: with today on 30 January, From shows
            // 1 January.
            QCOMPARE(PickerOf(exportChoice, ExportIds::kFrom)->date(), QDate::currentDate().addDays(-29));
            ChooseItem(ComboOf(exportChoice, ExportIds::kWhat), QStringLiteral("Between dates"));
            QVERIFY(PickerOf(exportChoice, ExportIds::kFrom)->isEnabled());
            QVERIFY(PickerOf(exportChoice, ExportIds::kTo)->isEnabled());
            ClickControl(dialog, kIdCancel);
        });
        ClickThroughWindow(w.Control(MainIds::kExport));
        QCOMPARE(driver.captions(), QStringList({"Tresvane - Export"}));
        // Cancel ends the export before any file name is asked for, so the file dialogs must have
        // recorded no call.
        QVERIFY(f.files.calls().empty());
        QVERIFY(f.main.boxes.calls().empty());
        QVERIFY(w.IsRunning());
        QCOMPARE(SmbgEditOf(w)->text(), QStringLiteral("7.5"));
        QCOMPARE(ListedRows(w), listed);
    }

    void importAsksForAFileAndItsCancelChangesNothing() {
        TransferFixture f(OneEntryDiary());
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = f.window();
        // The database file is compared byte for byte, which also catches a write that leaves the
        // listed rows looking the same.
        const std::string before = ReadFile(f.main.db.filePath());
        f.files.answerNext({});
        // Strict: a preview that ran its loop would fail the test.
        DialogDriver driver;
        ClickThroughWindow(w.Control(MainIds::kImport));
        QCOMPARE(f.files.calls().size(), 1u);
        QCOMPARE(f.files.calls().front().mode, FileDialogMode::kOpen);
        QCOMPARE(f.files.calls().front().owner, &w);
        QVERIFY(driver.captions().isEmpty());
        QVERIFY(f.main.boxes.calls().empty());
        QCOMPARE(ReadFile(f.main.db.filePath()), before);
    }

    // The fileDialogs column decides whether a file answer is queued: export gets none, import
    // gets one, so that its refusal can come after a file has been chosen.
    void refusedWindowsSayWhy_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("fileDialogs");
        QTest::newRow("export") << MainIds::kExport << 0;
        QTest::newRow("import") << MainIds::kImport << 1;
    }
    void refusedWindowsSayWhy() {
        QFETCH(int, button);
        QFETCH(int, fileDialogs);
        TransferFixture f(OneEntryDiary());
        QCOMPARE(f.open(), 0);
        // The header row alone, without entries: the test is about the missing database name, not
        // about the file's contents.
        const QString file = WriteFile("in.csv", "timestamp,medicine,site,smbg,calories,a1c,carbs,notes\n");
        if (fileDialogs > 0) {
            f.files.answerNext(file);
        }
        {
            // noName and the driver live only for the click; the block destroys both before the
            // message and the window's state are checked.
            const DiaryFileName noName(f.window().Diary(), "");
            DialogDriver driver;
            ClickThroughWindow(f.window().Control(button));
            QVERIFY(driver.captions().isEmpty());
        }
        // Comparing the whole list also proves that the message came once and that no other box
        // followed it.
        QCOMPARE(f.main.boxes.texts(), QStringList({"No database name entered..."}));
        QVERIFY(f.window().IsRunning());
    }

    void buttonsStandInTheBottomRowAfterReports() {
        TransferFixture f;
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = f.window();
        QWidget* reports = w.Control(MainIds::kReports);
        // Starts at Reports and moves on with each turn, so the loop checks the order Reports,
        // Export, Import and not just that each button lies right of Reports.
        QWidget* previous = reports;
        // The first pair spells out its type, from which the list's element type is deduced; the
        // second, in plain braces, is converted to it.
        for (const auto& [id, text] :
             {std::pair{MainIds::kExport, "Export..."}, {MainIds::kImport, "Import..."}}) {
            auto* button = w.ControlAs<QPushButton>(id);
            QVERIFY(button != nullptr);
            QCOMPARE(button->text(), QString::fromLatin1(text));
            QCOMPARE(button->geometry().top(), reports->geometry().top());
            // QRect::right() is left + width - 1, so a button at 10 with width 80 ends at 89 and
            // the next may start at 90 without failing here.
            QVERIFY(button->geometry().left() > previous->geometry().right());
            QVERIFY(button->geometry().right() < w.Control(MainIds::kEntryList)->geometry().right());
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            QVERIFY(accessible != nullptr);
            QCOMPARE(accessible->text(QAccessible::Name), QString::fromLatin1(text));
            previous = button;
        }
    }

    void exportControlsAreNamedByTheirLabels() {
        TransferFixture f(OneEntryDiary());
        QCOMPARE(f.open(), 0);
        DialogDriver driver;
        driver.next([&](CDialog& dialog) {
            const std::pair<int, QString> named[] = {{ExportIds::kWhat, "Entries:"},
                                                     {ExportIds::kFrom, "From:"},
                                                     {ExportIds::kTo, "To:"},
                                                     {kIdOk, "Export..."},
                                                     {kIdCancel, "Cancel"}};
            for (const auto& [id, name] : named) {
                // The drop-down is checked through its label, the other four controls through
                // their accessible names; CheckNamed chooses by the control's type.
                CheckNamed(dialog, id, name);
            }
            // The handler has to close the window itself, or the click that opened it would not
            // come back.
            ClickControl(dialog, kIdCancel);
        });
        ClickThroughWindow(f.window().Control(MainIds::kExport));
    }
};

// The class is defined in this source and not in a header, so callers get it as a plain QObject,
// which they own and whose test slots Qt Test finds through the meta-object.
std::unique_ptr<QObject> MakeTransferButtonTests() {
    return std::make_unique<TransferButtonTests>();
}

#include "test_transfer_buttons.moc"
