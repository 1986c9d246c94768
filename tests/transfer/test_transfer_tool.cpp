// tresvane-db export and import, run as separate processes the way users run
// them: the files they write, their messages and exit codes, and an import
// killed half way.
#include "database_connection.h"
#include "transfer_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <csignal>
#include <memory>

namespace {

// A bare file name, resolved against the working directory. RunTool sets no directory for the
// child, so test and tool resolve relative names alike, and the messages expected below quote the
// names just as they were passed.
constexpr const char* kDiary = TempDatabase::kFileName;
// In this column order a1c comes before carbs, the other way round from the parameters of
// InsertEntry.
const QString kHeader = "timestamp,medicine,site,smbg,calories,a1c,carbs,notes\n";

// The two streams are kept apart because the tests check which of them a text went to. The
// defaults describe a failed run, so nothing passes for a success before RunTool has filled them
// in.
struct ToolResult {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QString err;

    // A sanitizer report ends the tool with status 1 too, which would pass for an expected failure.
    bool ranCleanly() const {
        return finished && !err.contains("Sanitizer") && !err.contains("runtime error");
    }
};

// Waits without a time limit, so the output is complete when it is read. A tool that did not start
// or died of a signal leaves finished false, and its exit code means nothing then: check
// ranCleanly before comparing exitCode.
ToolResult RunTool(const QStringList& arguments) {
    QProcess process;
    process.start(TRESVANE_DB_TOOL, arguments);
    ToolResult result;
    result.finished = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// A macro rather than a function because QVERIFY2 returns from the function it stands in: a bad
// run has to end the test itself, and the result has to be declared there under the name given. It
// is variadic because the preprocessor splits a braced list such as {"export", kDiary} at its
// commas; __VA_ARGS__ puts it together again.
#define RUN_TOOL(result, ...)                                                                                \
    const ToolResult result = RunTool(__VA_ARGS__);                                                          \
    QVERIFY2(result.ranCleanly(), qPrintable(result.err))

// The checks return from this helper only: a failed write marks the test as failed, but the caller
// goes on with its next line.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives the same empty bytes as an empty one, so a comparison with
// text that is not empty also proves that the file exists.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The medicine goes in first, as both entries point to it with medid 1. The first note holds a
// comma and quotes, which CSV has to quote; the second entry has a NULL note, zero calories and
// carbs, and an a1c where the first has NULL. They lie a month apart, so exportOfAPeriod can cut
// between them.
void AddEntries(const TempDatabase& db) {
    db.exec("INSERT INTO medtype (id, name) VALUES (1, 'insulin aspart')");
    db.exec(InsertEntry("'2024-01-01 08:00:00'", "1", "6.5", "120", "45", "NULL", "7", "'a, \"b\"'"));
    db.exec(InsertEntry("'2024-02-01 08:00:00'", "1", "5", "0", "0", "6.1", "7", "NULL"));
}

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data supplies the rows for
// its namesake, which fetches them by column name, so the names in addColumn and QFETCH have to
// agree. A test that touches a diary makes its own TempDatabase and does not build on what another
// stored.
class TransferToolTests : public QObject {
    Q_OBJECT

  private slots:
    // An empty out stands for standard output. Without --format the extension decides: .jsonl and
    // .json give JSON Lines, .csv or no extension gives CSV.
    void exportWritesWhereAndAsAsked_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        QTest::addColumn<TransferFormat>("format");
        QTest::newRow("standard output, CSV") << QStringList{} << "" << TransferFormat::kCsv;
        QTest::newRow("--format jsonl to standard output")
            << QStringList{"--format", "jsonl"} << "" << TransferFormat::kJsonLines;
        QTest::newRow("-o with .jsonl")
            << QStringList{"-o", "all.jsonl"} << "all.jsonl" << TransferFormat::kJsonLines;
        QTest::newRow("-o with .json")
            << QStringList{"-o", "all.json"} << "all.json" << TransferFormat::kJsonLines;
        QTest::newRow("-o with .csv") << QStringList{"-o", "all.csv"} << "all.csv" << TransferFormat::kCsv;
        QTest::newRow("-o without extension") << QStringList{"-o", "all"} << "all" << TransferFormat::kCsv;
        QTest::newRow("--format wins over the extension")
            << QStringList{"--format", "csv", "-o", "all.jsonl"} << "all.jsonl" << TransferFormat::kCsv;
    }
    void exportWritesWhereAndAsAsked() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        QFETCH(TransferFormat, format);
        TempDatabase db;
        AddEntries(db);
        RUN_TOOL(result, QStringList{"export", kDiary} + arguments);
        QCOMPARE(result.exitCode, 0);
        // The expected bytes come from ExportText, which exports the same diary inside the test
        // process, so this compares the tool's choice of format and target and not a fixed text.
        const QByteArray written = out.isEmpty() ? result.out : FileBytes(out);
        QCOMPARE(written, QByteArray::fromStdString(ExportText(db.filePath(), format)));
        if (!out.isEmpty()) {
            // With -o the count of entries goes to standard error and standard output stays empty.
            QVERIFY(result.out.isEmpty());
            QCOMPARE(result.err, "Exported 2 entries to " + out + "\n");
        }
    }

    void exportOfAPeriod() {
        TempDatabase db;
        AddEntries(db);
        RUN_TOOL(result, {"export", kDiary, "--from", "2024-01-02", "--to", "2024-02-01"});
        QCOMPARE(result.exitCode, 0);
        // The expected export has no end date while the tool was given --to 2024-02-01. The two
        // agree only if --to takes in the whole of its day, as the second entry is from 08:00 on
        // it.
        QCOMPARE(result.out,
                 QByteArray::fromStdString(ExportText(db.filePath(), TransferFormat::kCsv, "2024-01-02")));
        // The header and one entry. Three line ends would mean that --from was ignored, one that
        // the entry on the last day was lost.
        QCOMPARE(result.out.count('\n'), 2);
    }

    // What the README tells: export on one computer, a new diary and an import on the other.
    void moveToANewComputer() {
        TempDatabase db;
        AddEntries(db);
        RUN_TOOL(exported, {"export", kDiary, "-o", "diary.csv"});
        QCOMPARE(exported.exitCode, 0);
        RUN_TOOL(made, {"init", "new.s3db"});
        QCOMPARE(made.exitCode, 0);
        RUN_TOOL(imported, {"import", "new.s3db", "diary.csv"});
        QCOMPARE(imported.exitCode, 0);
        QVERIFY2(imported.out.contains("2 new, 0 duplicate, 0 refused\n"), imported.out.constData());
        QVERIFY2(imported.out.contains("Imported 2 entries into new.s3db\n"), imported.out.constData());
        RUN_TOOL(again, {"export", "new.s3db"});
        // Exporting the new diary has to give back the very file it was filled from, so a value
        // changed on the way in or out shows up here, such as the quoted note or the NULL a1c.
        QCOMPARE(again.out, FileBytes("diary.csv"));
        // Importing the same file again finds both rows in the diary and still ends with 0:
        // duplicates are not refusals.
        RUN_TOOL(twice, {"import", "new.s3db", "diary.csv"});
        QCOMPARE(twice.exitCode, 0);
        QVERIFY2(twice.out.contains("0 new, 2 duplicate, 0 refused\n"), twice.out.constData());
    }

    void refusedRowsWriteNothingUnlessSkipped() {
        TempDatabase db;
        const QByteArray before = FileBytes(kDiary);
        WriteFile("in.csv", (kHeader + "2024-01-01 08:00:00,insulin aspart,Arm,1,1,1,1,a\n"
                                       "2024-13-01 08:00:00,insulin aspart,Arm,1,1,1,1,b\n"
                                       "2024-01-02 08:00:00,insulin aspart,Arm,1,x,1,1,c\n")
                                .toUtf8());
        // The output of all three runs has to begin with this list. The good row counts as new
        // even when nothing is written. The run that stores it comes last, since after it the row
        // would be a duplicate and no longer new.
        const QByteArray listed = "in.csv:3: refused: not a date and time (YYYY-MM-DD HH:MM:SS): "
                                  "'2024-13-01 08:00:00'\nin.csv:4: refused: calories is not a number: 'x'\n"
                                  "1 new, 0 duplicate, 2 refused\n";

        RUN_TOOL(refused, {"import", kDiary, "in.csv"});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.out.startsWith(listed), refused.out.constData());
        QVERIFY2(refused.err.contains(
                     "nothing was imported: 2 rows are refused; mend them, or give --skip-refused"),
                 qPrintable(refused.err));
        // The refused rows hold back the good one too.
        QCOMPARE(FileBytes(kDiary), before);

        // With --skip-refused the refused rows no longer make the run fail, hence 0 although the
        // same two are listed. --dry-run still keeps the good row out of the diary.
        RUN_TOOL(dry, {"import", kDiary, "in.csv", "--dry-run", "--skip-refused"});
        QCOMPARE(dry.exitCode, 0);
        QVERIFY2(dry.out.startsWith(listed), dry.out.constData());
        QVERIFY(dry.out.endsWith("Dry run: nothing was written.\n"));
        QCOMPARE(FileBytes(kDiary), before);

        RUN_TOOL(skipped, {"import", kDiary, "in.csv", "--skip-refused"});
        QCOMPARE(skipped.exitCode, 0);
        QVERIFY2(skipped.out.startsWith(listed), skipped.out.constData());
        QCOMPARE(TextsOf(db.rows("SELECT notes FROM entry")), QStringList{"a"});
    }

    // A Nightscout download: UTC times become the local time of the night the clocks go back, whose hour
    // 02:00-03:00 comes twice; both readings are kept.
    void aKnownProgramsFileComesInByItsContent() {
        TempDatabase db;
        // The expected times need a local zone two hours ahead of UTC until 01:00 UTC that night
        // and one hour ahead from then on: 00:30 UTC becomes 02:30, and 01:30 UTC becomes 02:30
        // again. The third reading gives milliseconds since 1970 instead of a text; they stand for
        // 02:30 UTC, so 03:30 local time.
        WriteFile("entries.json",
                  "[{\"type\":\"sgv\",\"sgv\":120,\"dateString\":\"2022-10-30T00:30:00.000Z\"},"
                  "{\"type\":\"sgv\",\"sgv\":131,\"dateString\":\"2022-10-30T01:30:00.000Z\"},"
                  "{\"type\":\"sgv\",\"sgv\":140,\"date\":1667097000000}]");
        RUN_TOOL(result, {"import", kDiary, "entries.json"});
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.startsWith(
                     "Format: Nightscout, xDrip+ or AndroidAPS export (JSON)\nGlucose: readings in "
                     "mg/dL, as the diary\n3 new, 0 duplicate, 0 refused\nNew entries: 3 readings, "
                     "0 doses, 0 with carbohydrates, 0 with notes\n"),
                 result.out.constData());
        QCOMPARE(TextsOf(db.rows("SELECT ts, plvl, medid, locid, dose FROM entry ORDER BY id")),
                 QStringList({"2022-10-30 02:30:00|120|<null>|<null>|<null>",
                              "2022-10-30 02:30:00|131|<null>|<null>|<null>",
                              "2022-10-30 03:30:00|140|<null>|<null>|<null>"}));
        // The two readings at 02:30 differ in nothing but their value, so telling duplicates by
        // time alone would have dropped 131 in the first run. Now all three have their match in
        // the diary.
        RUN_TOOL(again, {"import", kDiary, "entries.json"});
        QVERIFY2(again.out.contains("0 new, 3 duplicate, 0 refused\n"), again.out.constData());
    }

    // UTF-16 with a byte-order mark, as the iPro2 software writes; mg/dL into a diary the user says is in
    // mmol/L.
    void aUtf16FileIsReadAndConverted() {
        TempDatabase db;
        const QString text = "Name\tPatient\r\nIndex\tDate\tTime\tTimestamp\tSensor Glucose (mg/dL)\r\n"
                             "1\t25/04/22\t07:05:00\t25/04/22 07:05:00\t101\r\n";
        // The mark FF FE announces little-endian text, while utf16() returns code units in the
        // byte order of the machine, so the two agree on a little-endian host. A code unit takes
        // two bytes, hence size() * 2 below.
        QByteArray bytes("\xff\xfe");
        bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        WriteFile("ipro2.txt", bytes);
        RUN_TOOL(result, {"import", kDiary, "ipro2.txt", "--units", "mmol"});
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.startsWith(
                     "Format: Medtronic iPro2 export\nGlucose: converted from mg/dL to mmol/L\n"),
                 result.out.constData());
        // 101 mg/dL divided by about 18 is 5.61, stored as 5.6. The date 25/04/22 cannot be month
        // first, so this file needs no --date-order.
        QCOMPARE(TextsOf(db.rows("SELECT ts, plvl FROM entry")), QStringList({"2022-04-25 07:05:00|5.6"}));
    }

    // No day above 12: never guessed, the order must be given.
    void datesThatReadBothWaysNeedTheOrder() {
        TempDatabase db;
        WriteFile("clarity.csv",
                  "Index,Timestamp (YYYY-MM-DDThh:mm:ss),Event Type,Event Subtype,Patient Info,Device Info,"
                  "Source Device ID,Glucose Value (mg/dL),Insulin Value (u),Carb Value (grams),"
                  "Duration (hh:mm:ss),Glucose Rate of Change (mg/dL/min),Transmitter Time (Long Integer),"
                  "Transmitter ID\n"
                  "1,05/04/2022 07:58,EGV,,,,Android G6,102,,,,,,\n"
                  "2,06/04/2022 08:03,EGV,,,,Android G6,110,,,,,,\n");
        const QByteArray before = FileBytes(kDiary);
        RUN_TOOL(refused, {"import", kDiary, "clarity.csv"});
        // Exit code 2, as for a usage error, and not the 1 of a file that cannot be imported: the
        // same file goes in once the option is given.
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.startsWith(
                     "tresvane-db: the dates of 'clarity.csv' read both day first and month first "
                     "(no day is above 12); say which with --date-order dmy or --date-order mdy\n"),
                 qPrintable(refused.err));
        QCOMPARE(FileBytes(kDiary), before);
        RUN_TOOL(given, {"import", kDiary, "clarity.csv", "--date-order", "mdy"});
        QCOMPARE(given.exitCode, 0);
        // Under mdy 05/04 is 4 May and 06/04 is 4 June; dmy would give 5 and 6 April. The file has
        // no seconds, and they are stored as 00.
        QCOMPARE(TextsOf(db.rows("SELECT ts FROM entry ORDER BY id")),
                 QStringList({"2022-05-04 07:58:00", "2022-06-04 08:03:00"}));
    }

    void otherProgramsCsvThroughAMap() {
        TempDatabase db;
        // The literal is broken off after \xbc because a hexadecimal escape takes in all hex
        // digits that follow, and the c of the next letters is one. Day 13 settles the date order,
        // and the semicolon between the fields leaves the comma free to be the decimal sign in
        // 5,4.
        WriteFile("meter.csv", "Zeit;Blutzucker;Notiz\n13.01.2024 07:45;5,4;vor dem Fr\xc3\xbchst\xc3\xbc"
                               "ck\n");
        // The file has no columns for medicine and site, so these come from the options and not
        // from the map.
        RUN_TOOL(result, {"import", kDiary, "meter.csv", "--map", "date=Zeit,glucose=Blutzucker,notes=Notiz",
                          "--medicine", "insulin aspart", "--site", "Arm"});
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(
            result.out.startsWith("Mapping: delimiter: semicolon; decimal comma; dates day/month/year, "
                                  "24-hour times\nGlucose: the file does not say the unit of its readings; "
                                  "they are taken as mg/dL\n1 new, 0 duplicate, 0 refused\n"),
            result.out.constData());
        QCOMPARE(TextsOf(db.rows("SELECT ts, plvl, notes FROM entry")),
                 QStringList{"2024-01-13 07:45:00|5.4|vor dem Frühstück"});
    }

    // Several rows name in.csv, which usageErrors does not create, and still expect a complaint
    // about the options: the arguments are checked before IN is opened.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("usage");
        const QString exportUsage =
            "Usage: tresvane-db export FILE [--format csv|jsonl] [--from DATE] [--to DATE] [-o OUT]\n";
        const QString importUsage =
            "Usage: tresvane-db import FILE IN [--dry-run] [--skip-refused] [--map MAPPING] [--medicine "
            "NAME] "
            "[--site NAME]\n       [--format NAME] [--date-order dmy|mdy] [--units mgdl|mmol] [--rapid NAME] "
            "[--long NAME]\n";
        QTest::newRow("export without FILE") << QStringList{"export"} << "export needs a FILE" << exportUsage;
        QTest::newRow("export with two files")
            << QStringList{"export", kDiary, "x"} << "unexpected argument 'x'" << exportUsage;
        QTest::newRow("unknown format") << QStringList{"export", kDiary, "--format", "xml"}
                                        << "--format takes csv or jsonl, not 'xml'" << exportUsage;
        // The right shape but not in the calendar: February 2024 ends with day 29.
        QTest::newRow("not a date") << QStringList{"export", kDiary, "--from", "2024-02-30"}
                                    << "'2024-02-30' is not a date (YYYY-MM-DD)" << exportUsage;
        QTest::newRow("-o without a value")
            << QStringList{"export", kDiary, "-o"} << "-o needs a value" << exportUsage;
        QTest::newRow("import option for export") << QStringList{"export", kDiary, "--dry-run"}
                                                  << "unknown option '--dry-run' for export" << exportUsage;
        QTest::newRow("import without IN")
            << QStringList{"import", kDiary} << "import needs a FILE and an IN" << importUsage;
        QTest::newRow("bad map") << QStringList{"import", kDiary, "in.csv", "--map", "glucose=BG"}
                                 << "--map: the mapping needs date=COLUMN" << importUsage;
        QTest::newRow("unknown format")
            << QStringList{"import", kDiary, "in.csv", "--format", "excel"}
            << "--format takes one of mysugr, dexcom, libreview, libre-desktop, ipro2, carelink, nightscout, "
               "diaguard, not 'excel'"
            << importUsage;
        QTest::newRow("map and format")
            << QStringList{"import", kDiary, "in.csv", "--map", "date=Date", "--format", "dexcom"}
            << "--map and --format name two readers of the file; give one" << importUsage;
        QTest::newRow("date order") << QStringList{"import", kDiary, "in.csv", "--date-order", "ymd"}
                                    << "--date-order takes dmy or mdy, not 'ymd'" << importUsage;
        QTest::newRow("units") << QStringList{"import", kDiary, "in.csv", "--units", "mg/dL"}
                               << "--units takes mgdl or mmol, not 'mg/dL'" << importUsage;
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QFETCH(QString, usage);
        TempDatabase db;
        const QByteArray before = FileBytes(kDiary);
        RUN_TOOL(result, arguments);
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.out.isEmpty());
        // Compares the whole of standard error, so any additional text fails as well. arguments[0]
        // is the command, so for export the last line reads: Try 'tresvane-db export --help' for
        // more.
        QCOMPARE(result.err, "tresvane-db: " + message + "\n" + usage + "Try 'tresvane-db " + arguments[0] +
                                 " --help' for more.\n");
        QCOMPARE(FileBytes(kDiary), before);
    }

    // The arguments here are well formed and it is the files that fail, so failures expects exit
    // code 1 and a message without the usage text. It creates in.csv, other.json and binary.csv
    // anew for each row.
    void failures_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("export of a missing diary")
            << QStringList{"export", "none.s3db"} << "tresvane-db: 'none.s3db': no such file\n";
        QTest::newRow("export of a file that is not a diary")
            << QStringList{"export", "in.csv"}
            << "tresvane-db: 'in.csv' is not usable as a Tresvane diary (tresvane-db check tells why)\n";
        QTest::newRow("import of a missing file")
            << QStringList{"import", kDiary, "none.csv"} << "tresvane-db: 'none.csv': no such file\n";
        QTest::newRow("import of a folder")
            << QStringList{"import", kDiary, "."} << "tresvane-db: '.' is not a regular file\n";
        QTest::newRow("import of another program's CSV without a map")
            << QStringList{"import", kDiary, "in.csv"}
            << "tresvane-db: 'in.csv' is neither Tresvane's own CSV nor a file of a program Tresvane knows; "
               "say "
               "which of its columns (Date, BG) hold what with --map, for example --map "
               "'date=Date,glucose=BG'; "
               "nothing was imported\n";
        QTest::newRow("import of a JSON file of no known program")
            << QStringList{"import", kDiary, "other.json"}
            << "tresvane-db: 'other.json' is a JSON file, but not one Tresvane reads: it takes its own JSON "
               "Lines "
               "export and the JSON of Nightscout, xDrip+ and AndroidAPS; nothing was imported\n";
        QTest::newRow("import of a file that is not text")
            << QStringList{"import", kDiary, "binary.csv"}
            << "tresvane-db: 'binary.csv': the file is not text (not UTF-8 or UTF-16); nothing was "
               "imported\n";
        QTest::newRow("export into a missing folder") << QStringList{"export", kDiary, "-o", "no/such.csv"}
                                                      << "tresvane-db: cannot write 'no/such.csv'\n";
    }
    void failures() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        TempDatabase db;
        // The message for an import without a map quotes these titles, Date and BG, so a change
        // here has to be made in failures_data too.
        WriteFile("in.csv", "Date,BG\n2024-01-01,5\n");
        WriteFile("other.json", "[{\"when\": \"2024-01-01\", \"value\": 5}]\n");
        // The length is given because the bytes contain NULs: measured as a C string they would
        // end after the first 8 of the 20.
        WriteFile("binary.csv", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20));
        const QByteArray before = FileBytes(kDiary);
        RUN_TOOL(result, arguments);
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.err, message);
        QCOMPARE(FileBytes(kDiary), before);
        // Meant for the export to no/such.csv, which has to fail without creating the folder.
        QVERIFY(!QFileInfo::exists("no"));
    }

    void helpTellsEachCommand_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("start");
        QTest::newRow("export") << QStringList{"export", "--help"} << "Usage: tresvane-db export FILE";
        QTest::newRow("import") << QStringList{"import", "-h"} << "Usage: tresvane-db import FILE IN";
        QTest::newRow("the commands") << QStringList{"--help"} << "Usage: tresvane-db COMMAND";
    }
    // Help that was asked for is a success, with 0 and text on standard output, whereas
    // usageErrors expects 2 and the usage on standard error. Comparing only the start leaves the
    // rest of the help free to change.
    void helpTellsEachCommand() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, start);
        RUN_TOOL(result, arguments);
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.startsWith(start.toUtf8()), result.out.constData());
        QVERIFY(result.err.isEmpty());
    }

    // The engine has written pages of the import into the diary file when the
    // process dies; whoever opens the file next rolls them back from the journal.
    void killedHalfWayLeavesTheDiaryAsItWas() {
        TempDatabase db;
        AddEntries(db);
        const QByteArray before = FileBytes(kDiary);
        {
            // The enclosing block closes the file, and so flushes it, before the tool starts.
            // About 250 bytes a row make some 50 MB, which gives the import enough work to be
            // caught half way. The running number lands in smbg and is all that sets the rows
            // apart.
            QFile file("large.csv");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kHeader.toUtf8());
            const QByteArray notes(200, 'n');
            for (int i = 0; i < 200000; ++i) {
                file.write("2023-05-06 07:08:09,insulin aspart,Arm," + QByteArray::number(i) + ",1,2,3," +
                           notes + "\n");
            }
        }
        QProcess process;
        // Started directly because RunTool would wait for the end.
        process.start(TRESVANE_DB_TOOL, {"import", kDiary, "large.csv"});
        QVERIFY(process.waitForStarted());
        // Half way: the file has grown beyond what it held, so pages of the import are in it.
        while (QFileInfo(kDiary).size() <= before.size() * 4 && process.state() == QProcess::Running) {
            QThread::msleep(2);
        }
        QVERIFY2(process.state() == QProcess::Running, "the import ended before it could be killed");
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        // SIGKILL cannot be caught, so the tool has no chance to roll back or to remove its
        // journal. Qt reports a death by signal as CrashExit.
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        // This check and the next prove that the kill struck in the middle: the file is changed
        // and the journal is still there. Without them the test would also pass for an import that
        // had not begun to write.
        QVERIFY(FileBytes(kDiary) != before);
        QVERIFY(QFileInfo::exists(QString(kDiary) + "-journal"));

        // The query has to come before the bytes are compared: on reading, SQLite finds the
        // journal left behind, puts the old pages back, cuts the file to its former length and
        // deletes the journal. What remains are the two entries of AddEntries.
        QCOMPARE(db.rows("SELECT count(*) FROM entry").at(0).at(0), std::string("2"));
        QCOMPARE(FileBytes(kDiary), before);
        QVERIFY(!QFileInfo::exists(QString(kDiary) + "-journal"));
    }
};

// The class is defined in this source file, so callers get it as a QObject, which is what
// QTest::qExec takes, and they own it.
std::unique_ptr<QObject> MakeTransferToolTests() {
    return std::make_unique<TransferToolTests>();
}

#include "test_transfer_tool.moc"
