// Other programs' CSV: the --map form, the dates it reads, what it guesses
// from the first rows, and the rows it brings in.
#include "database_connection.h"
#include "foreign.h"
#include "mapping.h"
#include "transfer_fixture.h"

#include <QTest>

#include <memory>
#include <sstream>

// addColumn and QFETCH find a column's type through Qt's meta-type system, so an enum used as test
// data, as in unitsGivenOrTold, is declared here. The macro has to stand at file scope, outside
// any namespace.
Q_DECLARE_METATYPE(DateOrder)
Q_DECLARE_METATYPE(FileGlucoseUnit)

namespace {

// Runs the two steps an import needs before it can read rows: the map text is parsed by itself,
// then matched against the start of the file. Either step can fail, and both write to the same
// error, so an empty result comes with the message of the step that stopped. The stream made here
// ends with the call; a test that goes on to import opens a new one on the same text.
std::optional<CsvMapping> Resolve(const std::string& text, const std::string& map, std::string& error) {
    // This step sees the map alone, so whether a named column exists can't be known until
    // ResolveMapping has the file.
    const auto request = ParseMappingRequest(map, error);
    if (!request) {
        return std::nullopt;
    }
    std::istringstream in(text);
    return ResolveMapping(in, *request, error);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a partner ending in _data once for
// each row that partner adds. Most of the slots stop at the resolved mapping; the two that also
// import check which lines are stored, skipped or refused.
class MappingTests : public QObject {
    Q_OBJECT

  private slots:
    void guessesFromTheFirstRows_data() {
        QTest::addColumn<std::string>("file");
        QTest::addColumn<QString>("described");
        QTest::newRow("comma, ISO") << std::string("Time,BG\n2024-01-01 08:00,5.5\n")
                                    << "delimiter: comma; decimal point; dates year-month-day, 24-hour times";
        // 13 can't be a month, so the first row settles the order for the file; 01/02/2024 fits
        // both orders and adds nothing. Since the semicolon splits the fields, the comma in 5,5 is
        // left to be the decimal mark.
        QTest::newRow("semicolon, decimal comma, day first")
            << std::string("Time;BG\n13/01/2024 08:00;5,5\n01/02/2024 09:00;6\n")
            << "delimiter: semicolon; decimal comma; dates day/month/year, 24-hour times";
        // Here 13 stands in second place, so the month must come first.
        QTest::newRow("tab, month first, AM/PM")
            << std::string("Time\tBG\n01/13/2024 8:00 AM\t99\n")
            << "delimiter: tab; decimal point; dates month/day/year, AM/PM times";
        // 01/02/2024 is valid either way and no other row decides; the fallback is day first.
        QTest::newRow("either order: the day first")
            << std::string("Time,BG\n01/02/2024 08:00,5\n")
            << "delimiter: comma; decimal point; dates day/month/year, 24-hour times";
    }
    // A title holding the other delimiter splits the header in two either way: the rows decide.
    void aTiedDelimiterIsTheOneTheRowsShare() {
        std::string error;
        // At the semicolon the header gives "Date" and "Glucose, mg/dL"; at the comma,
        // "Date;Glucose" and " mg/dL". The rows give two fields at the semicolon and one at the
        // comma. The second title names mg/dL under both splits, so the unit alone would not show
        // which delimiter was taken.
        const auto mapping = Resolve("Date;Glucose, mg/dL\n13/05/2022 10:00;120\n14/05/2022 10:00;121\n",
                                     "date=#1,glucose=#2", error);
        QVERIFY2(mapping, error.c_str());
        QCOMPARE(mapping->delimiter, ';');
        QCOMPARE(mapping->glucoseUnit, FileGlucoseUnit::kMgPerDl);
    }
    void guessesFromTheFirstRows() {
        QFETCH(std::string, file);
        QFETCH(QString, described);
        std::string error;
        const auto mapping = Resolve(file, "date=Time,glucose=BG", error);
        QVERIFY2(mapping, error.c_str());
        QCOMPARE(QString::fromStdString(DescribeMapping(*mapping)), described);
    }

    // The row is chosen so that guessing would end elsewhere: 01/02/2024 by itself is taken as day
    // first, and a file with no comma in its numbers as having a decimal point.
    void givenChoicesWinOverGuesses() {
        std::string error;
        const auto mapping = Resolve("Time;BG\n01/02/2024 08:00;5\n",
                                     "date=#1,glucose=#2,dates=mdy,decimal=comma,delimiter=semicolon", error);
        QVERIFY2(mapping, error.c_str());
        QCOMPARE(mapping->dates, DateOrder::kMonthDayYear);
        QVERIFY(mapping->decimalComma);
        // In the map #2 counts from one, in the mapping the column counts from zero.
        QCOMPARE(mapping->glucoseColumn, 1);
    }

    // The last two maps are well formed and fail only against the header "Time,BG". An unknown
    // value such as units=mg gets the same message as an unknown key, with the whole item quoted.
    void wrongMappings_data() {
        QTest::addColumn<std::string>("map");
        QTest::addColumn<std::string>("error");
        QTest::newRow("no date") << std::string("glucose=BG") << std::string("the mapping needs date=COLUMN");
        QTest::newRow("not KEY=VALUE") << std::string("date") << std::string("'date' is not KEY=VALUE");
        QTest::newRow("unknown key") << std::string("date=Time,insulin=X")
                                     << std::string(
                                            "unknown mapping 'insulin=X' (keys: date, time, glucose, carbs, "
                                            "notes, units=mgdl|mmol, delimiter=comma|semicolon|tab, "
                                            "decimal=point|comma, dates=iso|dmy|mdy)");
        QTest::newRow("unknown unit")
            << std::string("date=Time,units=mg")
            << std::string("unknown mapping 'units=mg' (keys: date, time, glucose, carbs, "
                           "notes, units=mgdl|mmol, delimiter=comma|semicolon|tab, "
                           "decimal=point|comma, dates=iso|dmy|mdy)");
        QTest::newRow("empty value") << std::string("date=Time,glucose=")
                                     << std::string("'glucose=' is not KEY=VALUE");
        // Inside an open quote the comma belongs to the value, so the message quotes everything up
        // to the end of the map.
        QTest::newRow("a quote left open") << std::string("date=Time,glucose=\"BG, mg")
                                           << std::string("'glucose=\"BG, mg' has no closing quote");
        // The message stops before ",notes=#2": the item at fault is quoted, not the rest of the
        // map.
        QTest::newRow("more after the quote")
            << std::string("date=Time,glucose=\"BG\"x,notes=#2")
            << std::string("'glucose=\"BG\"x' has more after its closing quote");
        QTest::newRow("no such column")
            << std::string("date=Date") << std::string("the file has no column 'Date'");
        QTest::newRow("column number past the last")
            << std::string("date=#3") << std::string("the file has no column '#3'");
    }
    // The file is a good one in each run, so the map is the sole cause of failure. The message is
    // compared whole, so a change of wording has to be made in the data rows too.
    void wrongMappings() {
        QFETCH(std::string, map);
        QFETCH(std::string, error);
        std::string told;
        QVERIFY(!Resolve("Time,BG\n2024-01-01,5\n", map, told));
        QCOMPARE(told, error);
    }

    // Both maps must lead to the same mapping and the same stored rows. The glucose title needs
    // its quotes because it holds a comma, which would otherwise end the item.
    void titleLinesTimeColumnQuotedDecimalCommas_data() {
        QTest::addColumn<std::string>("map");
        QTest::newRow("columns by name, one quoted")
            << std::string("date=Date,time=Time,glucose=\"Glucose, mmol/L\",carbs=Carbs,notes=Note");
        QTest::newRow("columns by number") << std::string("date=#1,time=#2,glucose=#3,carbs=#4,notes=#5");
    }
    void titleLinesTimeColumnQuotedDecimalCommas() {
        QFETCH(std::string, map);
        TempDatabase db;
        // The two title lines have two and four fields; the header and the rows below it have
        // five.
        const std::string file = "Blood glucose export,Meter XY\r\n"
                                 "Name,Jane Doe,Exported,26/04/22\r\n"
                                 "Date,Time,\"Glucose, mmol/L\",Carbs,Note\r\n"
                                 "25/04/22,14:03,\"6,3\",40,lunch\r\n"
                                 "26/04/22,07:30,\"5,8\",,\r\n"
                                 "26/04/22,22:10,,,\r\n"
                                 "13/05/22,25:00,\"7,1\",,\r\n";
        std::string error;
        const auto mapping = Resolve(file, map, error);
        QVERIFY2(mapping, error.c_str());
        // The header line counts from one, as a reader of the file would; the columns below count
        // from zero.
        QCOMPARE(mapping->headerLine, 3);
        QCOMPARE(mapping->timeColumn, 1);
        QCOMPARE(mapping->glucoseColumn, 2);
        QCOMPARE(
            QString::fromStdString(DescribeMapping(*mapping)),
            QStringLiteral("delimiter: comma; decimal comma; dates day/month/year, 24-hour times; header on "
                           "line 3; glucose in mmol/L"));
        // Into a diary kept in mg/dL: the readings converted.
        std::istringstream in(file);
        MappedCsvSource source(in, *mapping, FileGlucoseUnit::kMgPerDl);
        ImportOptions options;
        options.skipRefused = true;
        DatabaseConnection connection;
        const ImportOutcome outcome = ImportEntries(connection, db.filePath(), source, options);
        QVERIFY2(outcome.written, outcome.error.c_str());
        // Row numbers are lines of the file, title lines included, so the fourth row under the
        // header is 7. The reason quotes the date and time columns joined by a blank.
        QCOMPARE(outcome.refused,
                 (std::vector<RefusedRow>{{7, "not a date and time (day/month/year): '13/05/22 25:00'"}}));
        QCOMPARE(outcome.skipped, (std::vector<RefusedRow>{{6, "no value"}}));
        // 6.3 and 5.8 mmol/L become the whole numbers 114 and 104. With rounding to nearest, a
        // factor of 18 would give 113 for the first and 18.02 would give 105 for the second, so
        // the pair holds the factor tight. No medicine is mapped or chosen, hence the NULL medid.
        QCOMPARE(
            TextsOf(db.rows("SELECT ts, quote(medid), quote(plvl), quote(rtime), quote(notes) FROM entry "
                            "ORDER BY ts")),
            (QStringList{"2022-04-25 14:03:00|NULL|114|40|'lunch'",
                         "2022-04-26 07:30:00|NULL|104|NULL|NULL"}));
    }

    void unitsGivenOrTold_data() {
        QTest::addColumn<std::string>("header");
        QTest::addColumn<std::string>("map");
        QTest::addColumn<FileGlucoseUnit>("unit");
        QTest::newRow("mg/dL in the title") << std::string("Date;BG (mg/dL)")
                                            << std::string("date=#1,glucose=#2") << FileGlucoseUnit::kMgPerDl;
        QTest::newRow("mmol in the title") << std::string("Date;Glukose mmol/l")
                                           << std::string("date=#1,glucose=#2") << FileGlucoseUnit::kMmolPerL;
        QTest::newRow("given over the title")
            << std::string("Date;Glukose mmol/l") << std::string("date=#1,glucose=#2,units=mgdl")
            << FileGlucoseUnit::kMgPerDl;
        // A reading of 100 is no ground for guessing: without a unit in the map or the title it
        // stays unstated.
        QTest::newRow("not told") << std::string("Date;BG") << std::string("date=#1,glucose=#2")
                                  << FileGlucoseUnit::kUnstated;
        // A unit in a title counts only if that column is mapped as glucose.
        QTest::newRow("no glucose column")
            << std::string("Date;BG (mg/dL)") << std::string("date=#1") << FileGlucoseUnit::kUnstated;
    }
    void unitsGivenOrTold() {
        QFETCH(std::string, header);
        QFETCH(std::string, map);
        QFETCH(FileGlucoseUnit, unit);
        std::string error;
        const auto mapping = Resolve(header + "\n2024-01-01;100\n", map, error);
        QVERIFY2(mapping, error.c_str());
        QCOMPARE(mapping->glucoseUnit, unit);
    }

    void aCommaIsDecimalWhenEveryNumberReadsWithIt_data() {
        QTest::addColumn<std::string>("file");
        QTest::addColumn<bool>("decimalComma");
        QTest::newRow("quoted decimal commas")
            << std::string("Date,BG\n2024-01-01,\"6,3\"\n2024-01-02,7\n") << true;
        // "6,3" would read with a decimal comma but "1,234.5" would not, and one such number is
        // enough to keep the point.
        QTest::newRow("a thousands comma")
            << std::string("Date,BG\n2024-01-01,\"1,234.5\"\n2024-01-02,\"6,3\"\n") << false;
        QTest::newRow("no commas") << std::string("Date,BG\n2024-01-01,6.3\n") << false;
    }
    void aCommaIsDecimalWhenEveryNumberReadsWithIt() {
        QFETCH(std::string, file);
        QFETCH(bool, decimalComma);
        std::string error;
        const auto mapping = Resolve(file, "date=Date,glucose=BG", error);
        QVERIFY2(mapping, error.c_str());
        QCOMPARE(mapping->decimalComma, decimalComma);
    }

    // Inside quotes a comma doesn't end the item and a doubled quote stands for one. Keys may come
    // in any order, and #1 stays text because no header has been seen yet.
    void quotedNamesInTheMap() {
        std::string error;
        const auto request =
            ParseMappingRequest("notes=\"Say \"\"hi\"\", then\",date=#1,glucose=\"BG\"", error);
        QVERIFY2(request, error.c_str());
        QCOMPARE(request->notes, "Say \"hi\", then");
        QCOMPARE(request->date, "#1");
        QCOMPARE(request->glucose, "BG");
    }

    void mappedRowsComeInWithTheChosenMedicine() {
        TempDatabase db;
        const std::string file = "Date;Glucose;Carbs;Note;Other\n"
                                 "13/01/2024 08:00;5,5;40;breakfast;x\n"
                                 "14/01/2024 20:15;;;;\n"
                                 "14/01/2024 25:00;6;;late;x\n"
                                 "15/01/2024 08:00;abc;;;x\n"
                                 "16/01/2024 08:00\n";
        std::string error;
        const auto mapping = Resolve(file, "date=Date,glucose=Glucose,carbs=Carbs,notes=Note", error);
        QVERIFY2(mapping, error.c_str());
        std::istringstream in(file);
        // No diary unit is passed here and the title names none, so 5,5 is stored as 5.5 without
        // conversion.
        MappedCsvSource source(in, *mapping);
        ImportOptions options;
        options.medicineForMissing = "insulin aspart";
        options.skipRefused = true;
        DatabaseConnection connection;
        const ImportOutcome outcome = ImportEntries(connection, db.filePath(), source, options);
        QVERIFY2(outcome.written, outcome.error.c_str());
        QCOMPARE(outcome.refused,
                 (std::vector<RefusedRow>{{4, "not a date and time (day/month/year): '14/01/2024 25:00'"},
                                          {5, "glucose is not a number: 'abc'"},
                                          {6, "wrong column count: 1 fields, at least 4 expected"}}));
        // A row holding nothing is skipped, not stored empty.
        QCOMPARE(outcome.skipped, (std::vector<RefusedRow>{{3, "no value"}}));
        // The join drops an entry whose medid matches no medicine, so the row appearing at all
        // shows that the chosen medicine was filled in.
        QCOMPARE(TextsOf(db.rows(
                     "SELECT ts, medtype.name, quote(locid), quote(plvl), quote(plvlprv), quote(rtime), "
                     "quote(rlvl), quote(notes) FROM entry, medtype WHERE medid=medtype.id ORDER BY ts")),
                 (QStringList{"2024-01-13 08:00:00|insulin aspart|NULL|5.5|NULL|40|NULL|'breakfast'"}));
    }
};

// Callers get a plain QObject, so the class needs no header. Its meta-object code comes from the
// .moc included below, which has to follow the class.
std::unique_ptr<QObject> MakeMappingTests() {
    return std::make_unique<MappingTests>();
}

#include "test_mapping.moc"
