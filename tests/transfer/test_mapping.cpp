// Other programs' CSV: the --map form, the dates it reads, what it guesses
// from the first rows, and the rows it brings in.
#include "database_connection.h"
#include "mapping.h"
#include "transfer_fixture.h"

#include <QTest>

#include <memory>
#include <sstream>

Q_DECLARE_METATYPE(DateOrder)

namespace {

std::optional<CsvMapping> Resolve(const std::string& text, const std::string& map, std::string& error) {
    const auto request = ParseMappingRequest(map, error);
    if (!request) {
        return std::nullopt;
    }
    std::istringstream in(text);
    return ResolveMapping(in, *request, error);
}

} // namespace

class MappingTests : public QObject {
    Q_OBJECT

  private slots:
    void datesAndTimes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<DateOrder>("order");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("ISO with seconds")
            << "2024-03-05 07:08:09" << DateOrder::kIso << "2024-03-05 07:08:09";
        QTest::newRow("ISO with T, no seconds")
            << "2024-03-05T07:08" << DateOrder::kIso << "2024-03-05 07:08:00";
        QTest::newRow("ISO date alone: midnight") << "2024-03-05" << DateOrder::kIso << "2024-03-05 00:00:00";
        QTest::newRow("day/month/year")
            << "05/03/2024 17:30" << DateOrder::kDayMonthYear << "2024-03-05 17:30:00";
        QTest::newRow("day.month.year, one digit")
            << "5.3.2024 7:30" << DateOrder::kDayMonthYear << "2024-03-05 07:30:00";
        QTest::newRow("month/day/year")
            << "03/05/2024 5:30 PM" << DateOrder::kMonthDayYear << "2024-03-05 17:30:00";
        QTest::newRow("12 AM is midnight")
            << "3/5/2024 12:15 am" << DateOrder::kMonthDayYear << "2024-03-05 00:15:00";
        QTest::newRow("12 PM is noon")
            << "3/5/2024 12:15:01PM" << DateOrder::kMonthDayYear << "2024-03-05 12:15:01";
        QTest::newRow("13 PM is none") << "3/5/2024 13:15 PM" << DateOrder::kMonthDayYear << "";
        QTest::newRow("month 13") << "05/13/2024" << DateOrder::kDayMonthYear << "";
        QTest::newRow("31 April") << "31/04/2024" << DateOrder::kDayMonthYear << "";
        QTest::newRow("two-digit year") << "05/03/24" << DateOrder::kDayMonthYear << "";
        QTest::newRow("minute 60") << "2024-03-05 07:60" << DateOrder::kIso << "";
        QTest::newRow("words") << "yesterday" << DateOrder::kIso << "";
    }
    void datesAndTimes() {
        QFETCH(QString, text);
        QFETCH(DateOrder, order);
        QFETCH(QString, stamp);
        QCOMPARE(QString::fromStdString(MappedTimestamp(text.toStdString(), order).value_or("")), stamp);
    }

    void guessesFromTheFirstRows_data() {
        QTest::addColumn<std::string>("file");
        QTest::addColumn<QString>("described");
        QTest::newRow("comma, ISO") << std::string("Time,BG\n2024-01-01 08:00,5.5\n")
                                    << "delimiter: comma; decimal point; dates year-month-day, 24-hour times";
        QTest::newRow("semicolon, decimal comma, day first")
            << std::string("Time;BG\n13/01/2024 08:00;5,5\n01/02/2024 09:00;6\n")
            << "delimiter: semicolon; decimal comma; dates day/month/year, 24-hour times";
        QTest::newRow("tab, month first, AM/PM")
            << std::string("Time\tBG\n01/13/2024 8:00 AM\t99\n")
            << "delimiter: tab; decimal point; dates month/day/year, AM/PM times";
        QTest::newRow("either order: the day first")
            << std::string("Time,BG\n01/02/2024 08:00,5\n")
            << "delimiter: comma; decimal point; dates day/month/year, 24-hour times";
    }
    void guessesFromTheFirstRows() {
        QFETCH(std::string, file);
        QFETCH(QString, described);
        std::string error;
        const auto mapping = Resolve(file, "date=Time,glucose=BG", error);
        QVERIFY2(mapping, error.c_str());
        QCOMPARE(QString::fromStdString(DescribeMapping(*mapping)), described);
    }

    void givenChoicesWinOverGuesses() {
        std::string error;
        const auto mapping = Resolve("Time;BG\n01/02/2024 08:00;5\n",
                                     "date=#1,glucose=#2,dates=mdy,decimal=comma,delimiter=semicolon", error);
        QVERIFY2(mapping, error.c_str());
        QCOMPARE(mapping->dates, DateOrder::kMonthDayYear);
        QVERIFY(mapping->decimalComma);
        QCOMPARE(mapping->glucoseColumn, 1);
    }

    void wrongMappings_data() {
        QTest::addColumn<std::string>("map");
        QTest::addColumn<std::string>("error");
        QTest::newRow("no date") << std::string("glucose=BG") << std::string("the mapping needs date=COLUMN");
        QTest::newRow("not KEY=VALUE") << std::string("date") << std::string("'date' is not KEY=VALUE");
        QTest::newRow("unknown key") << std::string("date=Time,insulin=X")
                                     << std::string(
                                            "unknown mapping 'insulin=X' (keys: date, glucose, carbs, notes, "
                                            "delimiter=comma|semicolon|tab, decimal=point|comma, "
                                            "dates=iso|dmy|mdy)");
        QTest::newRow("no such column")
            << std::string("date=Date") << std::string("the file has no column 'Date'");
        QTest::newRow("column number past the last")
            << std::string("date=#3") << std::string("the file has no column '#3'");
    }
    void wrongMappings() {
        QFETCH(std::string, map);
        QFETCH(std::string, error);
        std::string told;
        QVERIFY(!Resolve("Time,BG\n2024-01-01,5\n", map, told));
        QCOMPARE(told, error);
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
        MappedCsvSource source(in, *mapping);
        ImportOptions options;
        options.medicineForMissing = "insulin aspart";
        options.skipRefused = true;
        DatabaseConnection connection;
        const ImportOutcome outcome = ImportEntries(connection, db.filePath(), source, options);
        QVERIFY2(outcome.written, outcome.error.c_str());
        QCOMPARE(outcome.refused,
                 (std::vector<RefusedRow>{{4, "not a date and time (day/month/year): '14/01/2024 25:00'"},
                                          {5, "smbg is not a number: 'abc'"},
                                          {6, "wrong column count: 1 fields, at least 4 expected"}}));
        QCOMPARE(TextsOf(db.rows(
                     "SELECT ts, medtype.name, quote(locid), quote(plvl), quote(plvlprv), quote(rtime), "
                     "quote(rlvl), quote(notes) FROM entry, medtype WHERE medid=medtype.id ORDER BY ts")),
                 (QStringList{"2024-01-13 08:00:00|insulin aspart|NULL|5.5|NULL|40|NULL|'breakfast'",
                              "2024-01-14 20:15:00|insulin aspart|NULL|NULL|NULL|NULL|NULL|''"}));
    }
};

std::unique_ptr<QObject> MakeMappingTests() {
    return std::make_unique<MappingTests>();
}

#include "test_mapping.moc"
