// Import through the window: the preview's counts, refused rows and names
// before anything is written, the choices it offers, another program's CSV
// through the guessed mapping, and a large file's progress and Cancel.
#include "form_driver.h"
#include "transfer_ui_fixture.h"

#include "background_work.h"
#include "controls.h"
#include "database_connection.h"
#include "report_list.h"
#include "resources/main_ids.h"
#include "resources/transfer_ids.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

namespace {
// Eight columns; each row below has to fill them in this order, with empty fields for missing
// values. The line break at the end lets rows be appended directly.
const std::string kHeader = "timestamp,medicine,site,smbg,calories,a1c,carbs,notes\n";

// Line 2 repeats the diary's entry, 4 and 7 are refused, 5-6 is one row over two lines.
std::string MixedFile() {
    return kHeader + "2024-01-01 08:00:00,Lantus,Abdomen left,6.5,120,7.1,45,fine\n" +
           "2024-01-02 08:00:00,Lantus,Abdomen left,5.5,,,30,new one\n" +
           "2024-01-03 08:00:00,Lantus,Abdomen left,1,2,3\n" +
           "2024-01-04 09:00:00,Humalog,Thigh right,7,,,,\"two\nlines\"\n" +
           "2024-02-30 08:00:00,Lantus,Abdomen left,1,,,,\n";
}

// The file's smbg column is stored in plvl and its carbs in rtime: 6.5 and 45 for the diary's
// first entry. A NULL is shown as <null>, so it can be told from an empty text, and the order by
// ts keeps the result independent of the order of the inserts.
QStringList StoredRows(const TempDatabase& db) {
    return TextsOf(db.rows("SELECT ts, medid, locid, plvl, rtime, notes FROM entry ORDER BY ts"));
}

bool ImportEnabled(const CVQImportDlg& preview) {
    return preview.Control(kIdOk)->isEnabled();
}
} // namespace

class ImportWindowTests : public QObject {
    Q_OBJECT

  private slots:
    void previewShowsWhatWouldHappenThenImports() {
        TransferFixture f(OneEntryDiary());
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = f.window();
        const QString file = WriteFile("mixed.csv", MixedFile());
        // Read after the window has opened the diary, so whatever opening does to the file is not
        // mistaken for a write by the preview.
        const std::string before = ReadFile(f.main.db.filePath());
        // The handler runs while the preview is open; the checks after this call see the state
        // once it has closed.
        Preview(f, file, [&](CVQImportDlg& preview) {
            QCOMPARE(preview.parentWidget(), &w);
            QCOMPARE(LabelText(preview, ImportIds::kFileShown), file + " (Tresvane's CSV)");
            // Nothing is written before the user says so.
            QCOMPARE(ReadFile(f.main.db.filePath()), before);
            // Five rows in all: 2 new, 1 repeated and 2 refused. A repeated row is left out but
            // not refused, so by itself it does not hold back the import.
            QCOMPARE(LabelText(preview, ImportIds::kCounts),
                     QStringLiteral("2 new entries, 1 already in the diary (left out), 2 refused rows."));
            // The first column is the line in the file, the second the reason with the text at
            // fault.
            QCOMPARE(ShownRows(ListOf(preview, ImportIds::kRefused)),
                     QStringList({"4|wrong column count: 6 fields, 8 expected",
                                  "7|not a date and time (YYYY-MM-DD HH:MM:SS): '2024-02-30 08:00:00'"}));
            // Lantus and Abdomen left are also named in the file but are in the diary already, so
            // just the two unknown names are listed.
            QCOMPARE(ShownRows(ListOf(preview, ImportIds::kAdded)),
                     QStringList({"Medicine|Humalog", "Site|Thigh right"}));
            // The mapping is for other programs' files.
            QVERIFY(preview.Control(ImportIds::kDateColumn)->isHidden());
            // Refused rows stop the import until the user leaves them out.
            QVERIFY(!ImportEnabled(preview));
            QVERIFY(!LabelText(preview, ImportIds::kRefusedNote).isEmpty());
            // Ticking the box changes neither the file nor the counts; it gives the user's
            // consent, which enables Import and clears the note.
            ClickControl(preview, ImportIds::kSkipRefused);
            QVERIFY(IsChecked(preview, ImportIds::kSkipRefused));
            QVERIFY(ImportEnabled(preview));
            QVERIFY(LabelText(preview, ImportIds::kRefusedNote).isEmpty());
            // The refused rows go to the clipboard as a table.
            ClickControl(preview, ImportIds::kCopyRefused);
            ClickControl(preview, kIdOk);
        });
        QCOMPARE(
            f.main.boxes.texts(),
            QStringList({"2 entries were added to your diary. 1 entry was there already and was left out. "
                         "2 refused rows were left out."}));
        // The preview has closed by now, so the message belongs to the main window.
        QCOMPARE(f.main.boxes.calls().front().owner, &w);
        // Humalog and Thigh right were added and got the id 2 in their tables. The empty carbs
        // field of that row became NULL, not 0, and the entry of 1 January is there once.
        QCOMPARE(StoredRows(f.main.db),
                 QStringList({"2024-01-01 08:00:00|1|1|6.5|45|fine", "2024-01-02 08:00:00|1|1|5.5|30|new one",
                              "2024-01-04 09:00:00|2|2|7|<null>|two\nlines"}));
        // The main window shows the diary as it is now: the entries, and the new names to choose.
        QVERIFY(ListedRowOf(w, "2024-01-04 09:00:00") >= 0);
        QVERIFY(ListedRowOf(w, "2024-01-02 08:00:00") >= 0);
        QVERIFY(ComboItems(MedicineComboOf(w)).contains("Humalog"));
        QVERIFY(ComboItems(LocationComboOf(w)).contains("Thigh right"));
    }

    void aJsonLinesExportComesBackAsItWas() {
        TransferFixture f(OneEntryDiary() +
                          "INSERT INTO entry (ts, medid, plvl, notes) VALUES "
                          "('2024-01-02 08:00:00', 1, -0.125, 'line\nbreak \"quoted\" 😀');");
        QCOMPARE(f.open(), 0);
        // The export is taken while both entries are still in the diary; it serves as the input
        // here and as the expected result at the end.
        const QByteArray exported = ToolExport({"--format", "jsonl"});
        const QString file = WriteFile("diary.jsonl", exported.toStdString());
        // Emptying the table makes both rows new again; otherwise they would count as already in
        // the diary and nothing would be imported. The medicine and the site stay, so the entries
        // find their names.
        f.main.db.exec("DELETE FROM entry;");
        Preview(f, file, [&](CVQImportDlg& preview) {
            QCOMPARE(LabelText(preview, ImportIds::kFileShown), file + " (JSON Lines)");
            QCOMPARE(LabelText(preview, ImportIds::kCounts),
                     QStringLiteral("2 new entries, 0 already in the diary (left out), 0 refused rows."));
            ClickControl(preview, kIdOk);
        });
        QCOMPARE(f.main.boxes.texts(), QStringList({"2 entries were added to your diary."}));
        // Comparing a second export with the first byte for byte covers each exported value at
        // once, among them the negative fraction, the line break, the quotes and the emoji.
        QCOMPARE(ToolExport({"--format", "jsonl"}), exported);
    }

    void refusedRowsCanBeCopied() {
        TransferFixture f(OneEntryDiary());
        QCOMPARE(f.open(), 0);
        Preview(f, WriteFile("mixed.csv", MixedFile()), [&](CVQImportDlg& preview) {
            // Copying works while the import is still held back by the refused rows, and the text
            // outlives the cancelled preview.
            ClickControl(preview, ImportIds::kCopyRefused);
            ClickControl(preview, kIdCancel);
        });
        // Columns are parted by tabs and rows by line breaks, with a heading first, so a
        // spreadsheet can take the text as a table.
        QCOMPARE(
            QGuiApplication::clipboard()->text(),
            QStringLiteral("Line\tReason\n4\twrong column count: 6 fields, 8 expected\n7\tnot a date and "
                           "time (YYYY-MM-DD HH:MM:SS): '2024-02-30 08:00:00'\n"));
    }

    void cancelOfThePreviewWritesNothing() {
        TransferFixture f(OneEntryDiary());
        QCOMPARE(f.open(), 0);
        // The shown list and the bytes of the file are both kept, since either could change
        // without the other.
        const std::vector<QStringList> listed = ListedRows(f.window());
        const std::string before = ReadFile(f.main.db.filePath());
        // The row names a medicine and a site the diary lacks, so a preview that added names early
        // would change the file.
        Preview(f, WriteFile("good.csv", kHeader + "2024-03-01 08:00:00,New medicine,New site,1,,,,\n"),
                [&](CVQImportDlg& preview) {
                    QVERIFY(ImportEnabled(preview));
                    ClickControl(preview, kIdCancel);
                });
        // A cancel is the user's own choice, so no message follows it.
        QVERIFY(f.main.boxes.calls().empty());
        QCOMPARE(ReadFile(f.main.db.filePath()), before);
        QCOMPARE(ListedRows(f.window()), listed);
    }

    void rowsWithoutMedicineOrSiteTakeTheChosenOnes() {
        // The id 2 entries test the offered lists. Lantus has the lower id and its capital L would
        // come first in byte order, yet insulin aspart is expected before it: the names are sorted
        // without regard to case. The leading hyphen marks the site as retired.
        TransferFixture f(OneEntryDiary() +
                          "INSERT INTO medtype (id, name) VALUES (2, 'insulin aspart');"
                          "INSERT INTO medlocation (id, name) VALUES (2, '-Retired site');");
        QCOMPARE(f.open(), 0);
        // The second row would be a duplicate of the diary's entry once it takes Lantus.
        const QString file =
            WriteFile("bare.csv", kHeader + "2024-03-01 08:00:00,,,4,,,,\n" +
                                      "2024-01-01 08:00:00,,Abdomen left,6.5,120,7.1,45,fine\n");
        Preview(f, file, [&](CVQImportDlg& preview) {
            QCOMPARE(ComboItems(ComboOf(preview, ImportIds::kMedicine)),
                     QStringList({"(none)", "insulin aspart", "Lantus"}));
            // Retired sites are not offered, as in the main window's form.
            QCOMPARE(ComboItems(ComboOf(preview, ImportIds::kSite)), QStringList({"(none)", "Abdomen left"}));
            // With no medicine chosen, the second row differs from the diary's entry, so both rows
            // count as new.
            QCOMPARE(LabelText(preview, ImportIds::kCounts),
                     QStringLiteral("2 new entries, 0 already in the diary (left out), 0 refused rows."));
            ChooseItem(ComboOf(preview, ImportIds::kMedicine), "Lantus");
            ChooseItem(ComboOf(preview, ImportIds::kSite), "Abdomen left");
            // Each choice checks the file again. With Lantus filled in, the second row equals the
            // diary's entry in every value and moves from new to already there.
            QCOMPARE(LabelText(preview, ImportIds::kCounts),
                     QStringLiteral("1 new entry, 1 already in the diary (left out), 0 refused rows."));
            ClickControl(preview, kIdOk);
        });
        QCOMPARE(
            f.main.boxes.texts(),
            QStringList({"1 entry was added to your diary. 1 entry was there already and was left out."}));
        // The row that named nothing was stored with the chosen medicine and site, both with id 1.
        // Its other empty fields stay NULL.
        QCOMPARE(StoredRows(f.main.db), QStringList({"2024-01-01 08:00:00|1|1|6.5|45|fine",
                                                     "2024-03-01 08:00:00|1|1|4|<null>|<null>"}));
    }

    void anotherProgramsCsvShowsItsGuessedMapping() {
        TransferFixture f(OneEntryDiary());
        QCOMPARE(f.open(), 0);
        // The date 05/03 could be read in either order, but 13/03 only as day first, so the file
        // itself settles the question. The semicolon leaves the comma free to be the decimal sign,
        // as in 5,5.
        const QString file = WriteFile("meter.csv", "Date;Glucose;Carbs;Note\n"
                                                    "05/03/2024 07:30;5,5;40;breakfast\n"
                                                    "13/03/2024 19:05;7,25;;\n");
        Preview(f, file, [&](CVQImportDlg& preview) {
            QVERIFY(!preview.Control(ImportIds::kDateColumn)->isHidden());
            QCOMPARE(LabelText(preview, ImportIds::kFileShown), file + " (another program's CSV)");
            QCOMPARE(ComboOf(preview, ImportIds::kDelimiter)->currentText(), QStringLiteral("semicolon"));
            QCOMPARE(ComboOf(preview, ImportIds::kDecimal)->currentText(), QStringLiteral("comma"));
            QCOMPARE(ComboOf(preview, ImportIds::kDateOrder)->currentText(),
                     QStringLiteral("day/month/year"));
            QCOMPARE(ComboOf(preview, ImportIds::kDateColumn)->currentText(), QStringLiteral("Date"));
            QCOMPARE(ComboOf(preview, ImportIds::kGlucoseColumn)->currentText(), QStringLiteral("Glucose"));
            QCOMPARE(ComboOf(preview, ImportIds::kCarbsColumn)->currentText(), QStringLiteral("Carbs"));
            QCOMPARE(ComboOf(preview, ImportIds::kNotesColumn)->currentText(), QStringLiteral("Note"));
            // The diary's reading of 6.5 says mmol/L; the file does not say.
            QCOMPARE(
                LabelText(preview, ImportIds::kMappingShown),
                QStringLiteral("Read as: delimiter: semicolon; decimal comma; dates day/month/year, "
                               "24-hour times; glucose: the file does not say the unit of its readings; they "
                               "are taken as mmol/L"));
            // Another program's file gets a longer count by kind of value: both rows have a
            // reading, but just the first has carbohydrates and a note. Skipped rows are counted
            // apart from refused ones.
            QCOMPARE(
                LabelText(preview, ImportIds::kCounts),
                QStringLiteral("2 new entries (2 readings, 0 doses, 1 with carbohydrates, 1 with notes), 0 "
                               "already in the diary (left out), 0 skipped, 0 refused rows."));
            // Another reading of the dates checks the file again: 13 is no month.
            ChooseItem(ComboOf(preview, ImportIds::kDateOrder), "month/day/year");
            QCOMPARE(ShownRows(ListOf(preview, ImportIds::kRefused)),
                     QStringList({"3|not a date and time (month/day/year): '13/03/2024 19:05'"}));
            QVERIFY(!ImportEnabled(preview));
            // Going back to the right order has to clear the refusal, or the import at the end
            // would stay disabled.
            ChooseItem(ComboOf(preview, ImportIds::kDateOrder), "day/month/year");
            // Without the notes column the notes stay empty.
            ChooseItem(ComboOf(preview, ImportIds::kNotesColumn), "(none)");
            // The list is empty again after two more changes, so refused rows of an earlier check
            // do not linger.
            QVERIFY(ShownRows(ListOf(preview, ImportIds::kRefused)).isEmpty());

            // The names a control must be known by. Lists and combo boxes have no caption of their
            // own and go by a label ending in a colon; the buttons and the check box go by their
            // own text.
            const std::pair<int, QString> named[] = {
                {ImportIds::kDateColumn, "Date and time:"},
                {ImportIds::kDateOrder, "Date order:"},
                {ImportIds::kDelimiter, "Delimiter:"},
                {ImportIds::kGlucoseColumn, "Glucose:"},
                {ImportIds::kCarbsColumn, "Carbohydrates:"},
                {ImportIds::kDecimal, "Decimal:"},
                {ImportIds::kNotesColumn, "Notes:"},
                {ImportIds::kTimeColumn, "Time:"},
                {ImportIds::kGlucoseUnit, "Unit:"},
                {ImportIds::kRefused, "Refused and skipped rows (line and reason):"},
                {ImportIds::kCopyRefused, "Copy refused rows"},
                {ImportIds::kAdded, "Names to add:"},
                {ImportIds::kMedicine, "Medicine for rows that name none:"},
                {ImportIds::kSite, "Site for rows that name none:"},
                {ImportIds::kSkipRefused, "Import the sound rows and leave the refused ones out"},
                {kIdOk, "Import"}};
            for (const auto& [id, name] : named) {
                CheckNamed(preview, id, name);
            }
            // Only the medicine is chosen; the site stays at none, so the stored entries below
            // have NULL for it.
            ChooseItem(ComboOf(preview, ImportIds::kMedicine), "Lantus");
            ClickControl(preview, kIdOk);
        });
        // 5,5 and 7,25 were read as 5.5 and 7.25, and 05/03 became 5 March. The note breakfast is
        // not stored, as the notes column was set to none before the import.
        QCOMPARE(StoredRows(f.main.db), QStringList({"2024-01-01 08:00:00|1|1|6.5|45|fine",
                                                     "2024-03-05 07:30:00|1|<null>|5.5|40|<null>",
                                                     "2024-03-13 19:05:00|1|<null>|7.25|<null>|<null>"}));
    }

    void aDiaryLockedElsewhereIsSaidAndNothingShown() {
        TransferFixture f(OneEntryDiary());
        QCOMPARE(f.open(), 0);
        const QString file =
            WriteFile("good.csv", kHeader + "2024-03-01 08:00:00,Lantus,Abdomen left,1,,,,\n");
        DatabaseConnection holder;
        QVERIFY(holder.Open(f.main.db.filePath()));
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing, so the diary's
        // content stays the same while no other connection can start a write.
        QVERIFY(holder.Execute("BEGIN IMMEDIATE"));
        f.files.answerNext(file);
        {
            // Strict: a preview that ran its loop would fail the test.
            DialogDriver driver;
            // The click returns once the message has been answered; no handler is queued, because
            // no window is expected to open.
            ClickThroughWindow(f.window().Control(MainIds::kImport));
            QVERIFY(driver.captions().isEmpty());
        }
        QCOMPARE(
            f.main.boxes.texts(),
            QStringList({QStringLiteral("Tresvane cannot import %1: the diary is locked by another program, "
                                        "read-only or damaged. Nothing was written.")
                             .arg(file)}));
        // Frees the lock; the transaction wrote nothing, so the rows read next are those from
        // before the test.
        QVERIFY(holder.Execute("ROLLBACK"));
        QCOMPARE(StoredRows(f.main.db), QStringList({"2024-01-01 08:00:00|1|1|6.5|45|fine"}));
    }

    void aLargeFileShowsProgressAndCancelLeavesTheDiaryAsItWas() {
        TransferFixture f(OneEntryDiary());
        QCOMPARE(f.open(), 0);
        std::string rows = kHeader;
        // Each part of the time starts at 10, so it has two digits without padding: the last row,
        // 59999, gives 10+6, 10+49 and 10+49, that is 16:59:59. Times repeat among the rows, but
        // the reading is i itself, so no row is a duplicate of another.
        for (int i = 0; i < 60000; ++i) {
            rows += "2025-01-01 " + std::to_string(10 + i / 3600 % 10) + ":" +
                    std::to_string(10 + i / 60 % 50) + ":" + std::to_string(10 + i % 50) +
                    ",Lantus,Abdomen left," + std::to_string(i) +
                    ",,,,a note long enough to make the file large\n";
        }
        const QString file = WriteFile("large.csv", rows);
        const std::string before = ReadFile(f.main.db.filePath());
        QStringList shown;
        // The hook runs for both progress windows. The flag lets the check of the file finish and
        // is set just before Import is clicked, so only the second window is cancelled.
        bool cancelImport = false;
        // The hook refers to local variables of this test, so it has to be taken away before they
        // end; that is done right after the preview has closed.
        SetProgressHook([&](QProgressDialog& progress) {
            shown << progress.windowTitle() + ": " + progress.labelText();
            QCOMPARE(progress.parentWidget() != nullptr, true);
            QVERIFY(progress.isVisible());
            if (cancelImport) {
                // The button found here is the progress window's Cancel, pressed as a user would
                // press it while the work is going on.
                ClickThroughWindow(progress.findChild<QPushButton*>());
            }
        });
        Preview(f, file, [&](CVQImportDlg& preview) {
            QVERIFY(LabelText(preview, ImportIds::kCounts).startsWith("60000 new entries"));
            cancelImport = true;
            ClickControl(preview, kIdOk);
            // Checked inside the handler, since the click on Import returns after the stopped
            // import has told its result.
            QCOMPARE(f.main.boxes.texts(),
                     QStringList({"The import was stopped. Nothing was written; your diary is as it was."}));
            // The preview stays, for another try or a cancel.
            QVERIFY(preview.IsRunning());
            ClickControl(preview, kIdCancel);
        });
        SetProgressHook(nullptr);
        // Exactly two windows, in this order: one for the check that fills the preview and one for
        // the import itself.
        QCOMPARE(shown, QStringList({"Tresvane - Import: Checking the file...",
                                     "Tresvane - Import: Importing the entries..."}));
        // The import was stopped partway, so equal bytes show that its work up to then was undone
        // or never reached the file.
        QCOMPARE(ReadFile(f.main.db.filePath()), before);
    }
};

std::unique_ptr<QObject> MakeImportWindowTests() {
    return std::make_unique<ImportWindowTests>();
}

#include "test_import_window.moc"
