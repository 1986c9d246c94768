// Export through the window: the file holds what tresvane-db export writes,
// the format follows the name's ending, and a file appears whole or not at all.
#include "transfer_ui_fixture.h"

#include "controls.h"
#include "resources/main_ids.h"
#include "resources/transfer_ids.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {
// Three entries on three days, 1 to 3 January 2024, so a range of dates can pick one, two or all
// of them. The note of the second holds quotes, a comma, a line break and a character outside the
// basic plane, which CSV must quote and JSON must escape. The second entry leaves columns NULL
// where the third has zeros and an empty note.
std::string ThreeEntries() {
    return OneEntryDiary() +
           "INSERT INTO entry (ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes) VALUES "
           "('2024-01-02 21:30:00', 1, 140, NULL, NULL, NULL, 1, 'said \"hi\", then\nleft 😀'),"
           "('2024-01-03 07:00:00', 2, 5.25, 0, 0, 0, 3, '');";
}

// The part files start with a dot, so without QDir::Hidden entryList would pass over them on Unix
// and the checks for an empty list would hold whatever was left behind.
QStringList LeftOverParts() {
    return QDir::current().entryList({".tresvane-export-*"}, QDir::Files | QDir::Hidden);
}

// Runs the Export window from the main window: choices made, then Export... answered by the file dialog.
void ExportThroughWindow(TransferFixture& f, const QString& path, const QDate& from = {},
                         const QDate& to = {}) {
    // The answer is queued first because the file dialog opens inside the click on Export..., deep
    // within the last call of this function.
    f.files.answerNext(path);
    DialogDriver driver;
    // The handler is set before the main window's button is clicked, as it has to run while the
    // Export window is open.
    driver.next([&](CDialog& dialog) {
        CVQExportDlg& exportChoice = AsExport(dialog);
        // A default QDate is not valid, so callers that give no dates leave the window's own
        // choice, the whole diary. Only from is tested: a caller that gives it must give to as
        // well.
        if (from.isValid()) {
            ChooseItem(ComboOf(exportChoice, ExportIds::kWhat), QStringLiteral("Between dates"));
            PickerOf(exportChoice, ExportIds::kFrom)->setDate(from);
            PickerOf(exportChoice, ExportIds::kTo)->setDate(to);
        }
        ClickControl(dialog, kIdOk);
        // A failed export keeps the window for another try.
        if (dialog.IsRunning()) {
            ClickControl(dialog, kIdCancel);
        }
    });
    ClickThroughWindow(f.window().Control(MainIds::kExport));
}
} // namespace

// Where an export succeeds, the expected bytes come from ToolExport on the same diary and not from
// text kept here, so a change of the format needs no change in these tests, while a difference
// between window and tool shows at once.
class ExportWindowTests : public QObject {
    Q_OBJECT

  private slots:
    void writesWhatTheCommandLineWrites_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("toolOptions");
        QTest::addColumn<QString>("told");
        QTest::newRow("CSV, whole diary") << "diary.csv" << QDate() << QDate()
                                          << QStringList{"--format", "csv"} << "3 entries are now in %1.";
        // Both end dates count: the entry at 07:00 on 3 January is in the file although the range
        // ends on that day.
        QTest::newRow("JSON Lines, two days")
            << "diary.jsonl" << QDate(2024, 1, 2) << QDate(2024, 1, 3)
            << QStringList{"--format", "jsonl", "--from", "2024-01-02", "--to", "2024-01-03"}
            << "2 entries are now in %1.";
        // The window gets the later date first and the tool gets them in order; both must give the
        // one entry of 1 January. The name also shows that .JSON, in capitals and without the l,
        // means JSON Lines and brings no remark about the ending.
        QTest::newRow("dates the wrong way round")
            << "diary.JSON" << QDate(2024, 1, 1) << QDate(2023, 12, 1)
            << QStringList{"--format", "jsonl", "--from", "2023-12-01", "--to", "2024-01-01"}
            << "1 entry is now in %1.";
        // The sentence about the ending is part of the one message, so the comparison of all box
        // texts below also proves that no second box appears.
        QTest::newRow("no ending: CSV, and said")
            << "diary" << QDate() << QDate() << QStringList{"--format", "csv"}
            << "3 entries are now in %1. The name does not end in .csv or .jsonl, so they were written as "
               "CSV.";
        QTest::newRow("another ending: CSV, and said")
            << "diary.txt" << QDate() << QDate() << QStringList{"--format", "csv"}
            << "3 entries are now in %1. The name does not end in .csv or .jsonl, so they were written as "
               "CSV.";
    }
    void writesWhatTheCommandLineWrites() {
        QFETCH(QString, name);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, toolOptions);
        QFETCH(QString, told);
        TransferFixture f(ThreeEntries());
        QCOMPARE(f.open(), 0);
        // A file of that name is replaced whole.
        const QString path = WriteFile(name, "an older file\n");
        ExportThroughWindow(f, path, from, to);
        QCOMPARE(f.files.calls().size(), 1u);
        QCOMPARE(f.files.calls().front().mode, FileDialogMode::kSave);
        QCOMPARE(FileBytes(path), ToolExport(toolOptions));
        // The whole list is compared, so an extra message would fail the test as surely as a wrong
        // one.
        QCOMPARE(f.main.boxes.texts(), QStringList({told.arg(path)}));
        QVERIFY(LeftOverParts().isEmpty());
        QVERIFY(f.window().IsRunning());
    }

    // The part file is private while it is written; the finished file must not keep that.
    void theFileGetsTheModeOfItsName_data() {
        QTest::addColumn<bool>("older");
        QTest::addColumn<int>("expected");
        // With the umask of 022 set in the test, the usual mode is 0666 without the group's and
        // others' write bits, which gives 0644. The older file has 0640, a mode that this umask
        // would not give by itself.
        QTest::newRow("new file: the usual mode") << false << 0644;
        QTest::newRow("older file: its mode kept") << true << 0640;
    }
    void theFileGetsTheModeOfItsName() {
        QFETCH(bool, older);
        QFETCH(int, expected);
        TransferFixture f(ThreeEntries());
        QCOMPARE(f.open(), 0);
        const QString path = QDir::current().absoluteFilePath("diary.csv");
        if (older) {
            WriteFile("diary.csv", "an older file\n");
            // The mode is set outright, since the one WriteFile leaves depends on the umask the
            // test program was started with.
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        }
        // The umask belongs to the whole process. It is put back straight after the export and
        // before the checks, because a failing check returns at once and would leave the changed
        // value to the tests that follow.
        const mode_t before = ::umask(022);
        ExportThroughWindow(f, path);
        ::umask(before);
        QCOMPARE(FileBytes(path), ToolExport({"--format", "csv"}));
        struct stat written {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &written) == 0);
        // st_mode also carries the file type, so the mask keeps just the permission bits.
        QCOMPARE(static_cast<int>(written.st_mode & 0777), expected);
    }

    void anUnwritablePlaceIsSaidAndTheWindowStays() {
        TransferFixture f(ThreeEntries());
        QCOMPARE(f.open(), 0);
        const QString nowhere = QDir::current().absoluteFilePath("no-such-folder/diary.csv");
        const QString path = QDir::current().absoluteFilePath("diary.csv");
        // The answers are used in order: the first click on Export... gets the folder that does
        // not exist, the second gets the good path.
        f.files.answerNext(nowhere);
        f.files.answerNext(path);
        DialogDriver driver;
        driver.next([&](CDialog& dialog) {
            ClickControl(dialog, kIdOk);
            // Inside the handler a failing check returns from the handler alone, not from the test
            // function.
            QVERIFY(dialog.IsRunning());
            QCOMPARE(f.main.boxes.calls().size(), 1u);
            QVERIFY2(f.main.boxes.texts().front().startsWith(
                         QStringLiteral("Tresvane cannot write to the folder of %1 (").arg(nowhere)),
                     qPrintable(f.main.boxes.texts().front()));
            // The message belongs to the Export window, which is still open, and not to the main
            // window behind it.
            QCOMPARE(f.main.boxes.calls().front().owner, &dialog);
            // The user chooses again.
            ClickControl(dialog, kIdOk);
        });
        ClickThroughWindow(f.window().Control(MainIds::kExport));
        QCOMPARE(FileBytes(path), ToolExport({"--format", "csv"}));
        QVERIFY(!QFileInfo::exists(nowhere));
    }

    // The bytes 66 FF are an f and a byte that UTF-8 never uses; the CAST makes them TEXT without
    // checking them. The name must end in .jsonl, as the format follows the ending.
    void aFailedExportLeavesTheOlderFileAsItWas() {
        // Text that is not UTF-8 cannot go into JSON: the export stops at that entry.
        TransferFixture f(OneEntryDiary() + "INSERT INTO entry (ts, medid, notes) VALUES "
                                            "('2024-01-05 08:00:00', 1, CAST(X'66FF' AS TEXT));");
        QCOMPARE(f.open(), 0);
        // An older file has to be there, so that an export writing straight into its target would
        // be seen to have damaged it.
        const QString path = WriteFile("diary.jsonl", "an older file\n");
        ExportThroughWindow(f, path);
        QCOMPARE(FileBytes(path), QByteArray("an older file\n"));
        QCOMPARE(f.main.boxes.calls().size(), 1u);
        QVERIFY2(f.main.boxes.texts().front().contains("not valid UTF-8"),
                 qPrintable(f.main.boxes.texts().front()));
        QVERIFY(f.main.boxes.texts().front().endsWith("No file was written."));
        QVERIFY(LeftOverParts().isEmpty());
    }
};

std::unique_ptr<QObject> MakeExportWindowTests() {
    return std::make_unique<ExportWindowTests>();
}

#include "test_export_window.moc"
