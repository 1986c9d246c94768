// What a window needs before it can offer a mapping: the kind of file, another
// program's columns and a first guess of which holds what; and an export that
// tells its progress and stops when asked.
#include "database_connection.h"
#include "export.h"
#include "file_guess.h"
#include "transfer_fixture.h"

#include <QTest>

#include <atomic>
#include <sstream>

// Lets QFETCH carry the enum through the data table.
Q_DECLARE_METATYPE(ImportFileKind)

class FileGuessTests : public QObject {
    Q_OBJECT

  private slots:
    void kindFromTheFirstLine_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<ImportFileKind>("kind");
        // The header line alone settles the kind; the row after it is not needed, as the CRLF case
        // below shows.
        QTest::newRow("own CSV") << std::string(kCsvHeader) + "\n2024-01-01 08:00:00,,,,,,,\n"
                                 << ImportFileKind::kTresvaneCsv;
        QTest::newRow("own CSV, CRLF") << std::string(kCsvHeader) + "\r\n" << ImportFileKind::kTresvaneCsv;
        QTest::newRow("JSON Lines") << std::string("{\"format\":\"tresvane-entries\"}\n")
                                    << ImportFileKind::kJsonLines;
        QTest::newRow("another program's header")
            << std::string("Date;BG\n01/02/2024;5,5\n") << ImportFileKind::kOtherCsv;
        // The column names must match in case too; otherwise the file goes the way of a foreign
        // CSV, through a mapping.
        QTest::newRow("own header in other case")
            << std::string("Timestamp,Medicine,Site,SMBG,Calories,A1c,Carbs,Notes\n")
            << ImportFileKind::kOtherCsv;
        // An empty file is no error here; it falls into the same kind as an unknown header.
        QTest::newRow("empty file") << std::string() << ImportFileKind::kOtherCsv;
    }
    void kindFromTheFirstLine() {
        QFETCH(std::string, text);
        QFETCH(ImportFileKind, kind);
        std::istringstream in(text);
        QCOMPARE(GuessImportFileKind(in), kind);
        // Back at the start, for the reader that comes next.
        QCOMPARE(in.tellg(), std::streampos(0));
    }

    // In the request, "#2" means the second column counted from one, and an empty string means
    // that no column was guessed for that field.
    void columnsAndTheirFirstGuess_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<char>("delimiter");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("request"); // date, time, glucose, carbs, notes
        // One column holds both date and time, so it becomes the date and the time stays empty.
        QTest::newRow("semicolons")
            << std::string("Time stamp;Glucose (mmol/L);Carbs (g);Note\n05/03/2024 07:30;5,5;40;x\n") << ';'
            << QStringList{"Time stamp", "Glucose (mmol/L)", "Carbs (g)", "Note"}
            << QStringList{"#1", "", "#2", "#3", "#4"};
        // The numbers follow the place in the file, not the order of the request: Date is the
        // third column, so the request starts with "#3". The quotes are not part of the column's
        // name.
        QTest::newRow("tabs, other order, quoted header")
            << std::string("\"Comment\"\tBG\tDate\n") << '\t' << QStringList{"Comment", "BG", "Date"}
            << QStringList{"#3", "", "#2", "", "#1"};
        // Blanks around the names are cut off. A mapping cannot do without a date, so column 1
        // stands in for it, while the other fields stay empty.
        QTest::newRow("nothing says a date: the first column")
            << std::string(" a , b \n1,2\n") << ',' << QStringList{"a", "b"}
            << QStringList{"#1", "", "", "", ""};
        // The header is the third line here: the title has no semicolon and the serial number line
        // has two cells, against four in the header. Both the delimiter and the names have to come
        // from past those lines.
        QTest::newRow("title lines, then the date and the time apart")
            << std::string("Meter export, version 2\r\nSerial;12345\r\nDate;Time;BG (mg/dL);Note\r\n"
                           "05/03/2024;07:30;120;x\r\n")
            << ';' << QStringList{"Date", "Time", "BG (mg/dL)", "Note"}
            << QStringList{"#1", "#2", "#3", "", "#4"};
    }
    void columnsAndTheirFirstGuess() {
        QFETCH(std::string, text);
        QFETCH(char, delimiter);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, request);
        std::istringstream in(text);
        // The same stream goes through GuessCsvDelimiter, CsvColumnNames and later ResolveMapping
        // with no seek between them, so none may depend on the caller to rewind it.
        QCOMPARE(GuessCsvDelimiter(in), delimiter);
        const std::vector<std::string> names = CsvColumnNames(in, delimiter);
        QStringList shown;
        for (const std::string& name : names) {
            shown << QString::fromStdString(name);
        }
        QCOMPARE(shown, columns);
        const MappingRequest guess = GuessMappingRequest(names);
        QCOMPARE((QStringList{QString::fromStdString(guess.date), QString::fromStdString(guess.time),
                              QString::fromStdString(guess.glucose), QString::fromStdString(guess.carbs),
                              QString::fromStdString(guess.notes)}),
                 request);
        // The guess is a request the mapping takes as it is.
        std::string error;
        QVERIFY2(ResolveMapping(in, guess, error).has_value(), error.c_str());
    }

    // Runs two exports over one connection: the first is cancelled from inside its own progress
    // callback, the second runs to the end and must give the full text, so a cancelled export has
    // to leave the connection usable.
    void exportTellsProgressAndStopsWhenAsked() {
        const TempDatabase db;
        // One transaction around all 10000 inserts; otherwise each insert would be committed by
        // itself, which is much slower.
        std::string rows = "BEGIN;";
        for (int i = 0; i < 10000; ++i) {
            rows += InsertEntry("'2024-01-01 08:00:00'", "NULL", std::to_string(i), "NULL", "NULL", "NULL",
                                "NULL", "NULL");
        }
        db.exec(rows + "COMMIT;");
        std::atomic<bool> cancel = false;
        std::vector<std::int64_t> told;
        ExportOptions options;
        options.progress = [&](std::int64_t entries) {
            told.push_back(entries);
            // Stays false at the report of 4096 and turns true at 8192, so the export gets the
            // request between two reports.
            cancel = entries >= 8192;
        };
        options.cancel = &cancel;
        DatabaseConnection connection;
        std::ostringstream out;
        const ExportOutcome stopped = ExportEntries(connection, db.filePath(), out, options);
        QVERIFY(stopped.cancelled);
        QVERIFY(!stopped.ok);
        // A full run gives the same two reports, so this list alone does not prove the stop;
        // cancelled and ok above do.
        QCOMPARE(told, (std::vector<std::int64_t>{4096, 8192}));

        // options.cancel still points at this flag, so it has to be lowered before the second
        // export, or that one would be stopped as well.
        cancel = false;
        options.progress = [&](std::int64_t entries) { told.push_back(entries); };
        told.clear();
        std::ostringstream whole;
        const ExportOutcome done = ExportEntries(connection, db.filePath(), whole, options);
        QVERIFY(done.ok);
        QVERIFY(!done.cancelled);
        QCOMPARE(done.entries, 10000);
        // Reports come at multiples of 4096. The last 1808 entries bring no report of their own,
        // so the total has to be read from the outcome's entries.
        QCOMPARE(told, (std::vector<std::int64_t>{4096, 8192}));
        // Having a progress callback and a cancel flag must not change what is written.
        QCOMPARE(whole.str(), ExportText(db.filePath(), TransferFormat::kCsv));
    }
};

// Called through the list in main.cpp; the caller owns the returned object.
std::unique_ptr<QObject> MakeFileGuessTests() {
    return std::make_unique<FileGuessTests>();
}

#include "test_file_guess.moc"
