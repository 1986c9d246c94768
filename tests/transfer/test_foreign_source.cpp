// Foreign records as the diary's entries: glucose in the diary's unit, a
// dose of each kind with its medicine, refused and skipped rows, and what the
// import makes of them.
#include "database_connection.h"
#include "foreign.h"
#include "listed_records.h"
#include "transfer_fixture.h"

#include <QTest>

#include <cmath>
#include <limits>

// Hand-built foreign records go through ForeignEntrySource, and the rows it gives back are
// compared with the expected entries, refusals and skip reasons. Most tests need no database:
// RowsOf drains the source and Shown flattens an entry to one line of text. The last two run
// ImportEntries against an empty diary in a temporary folder, one to check what is stored and
// counted, the other to check that a file problem stops it. The metatype declarations let the data
// tables carry these types as columns.
Q_DECLARE_METATYPE(FileGlucoseUnit)
Q_DECLARE_METATYPE(ForeignRecord)

namespace {

constexpr auto kMg = FileGlucoseUnit::kMgPerDl;
constexpr auto kMmol = FileGlucoseUnit::kMmolPerL;
constexpr auto kUnstated = FileGlucoseUnit::kUnstated;

// Fills in only the line and the time. A record left like this holds nothing worth an entry and is
// skipped as "no value", so a test sets at least one value to get further.
ForeignRecord Record(std::int64_t line, std::string when) {
    ForeignRecord record;
    record.line = line;
    record.when = std::move(when);
    return record;
}

// Day first, with a medicine for each kind of dose. Neither unit is set here: a plain 120 stays
// 120 and 6.3 mmol/L is stored as 114, so the default behaves as mg/dL. The other insulin has a
// medicine but no kind, which is why its rows show "null" there.
ForeignImportChoices Choices() {
    ForeignImportChoices choices;
    choices.dateOrder = DateOrder::kDayMonthYear;
    choices.rapidMedicine = "insulin aspart";
    choices.longMedicine = "insulin glargine";
    choices.otherInsulinMedicine = "pump insulin";
    choices.rapidKindIfNew = "rapid";
    choices.longKindIfNew = "long";
    return choices;
}

// Every row the source hands over.
std::vector<SourceRow> RowsOf(std::vector<ForeignRecord> records, const ForeignImportChoices& choices,
                              FileGlucoseUnit fileUnit = kUnstated) {
    ForeignEntrySource source(std::make_unique<ListedRecords>(std::move(records), fileUnit), choices);
    std::vector<SourceRow> rows;
    // One row is reused for all calls and copied out after each, so Next has to clear what the
    // former row left. Otherwise the notes of a first dose would turn up again on the second.
    SourceRow row;
    while (source.Next(row)) {
        rows.push_back(row);
    }
    return rows;
}

// Compares the number as text, not as a value: "10" and "10.0" would count as different, so the
// tests also fix how a number is written.
QString Number(const EntryNumber& number) {
    return number.kind == EntryNumber::kNull ? QStringLiteral("null") : QString::fromStdString(number.text);
}

// An entry as "time|medicine|kind|glucose|carbs|dose|notes".
QString Shown(const TransferEntry& entry) {
    // An absent field shows as "null" and an empty string as nothing between the bars, so the two
    // cannot be mistaken for each other.
    return QStringList{QString::fromStdString(entry.timestamp.value_or("null")),
                       QString::fromStdString(entry.medicine.value_or("null")),
                       QString::fromStdString(entry.medicineKind.value_or("null")),
                       Number(entry.smbg),
                       Number(entry.carbs),
                       Number(entry.dose),
                       QString::fromStdString(entry.notes.value_or("null"))}
        .join('|');
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and picks the columns up by name with QFETCH.
class ForeignSourceTests : public QObject {
    Q_OBJECT

  private slots:
    void glucoseInTheDiarysUnit_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<FileGlucoseUnit>("recordUnit");
        QTest::addColumn<FileGlucoseUnit>("fileUnit");
        QTest::addColumn<FileGlucoseUnit>("unstatedUnit");
        QTest::addColumn<FileGlucoseUnit>("diaryUnit");
        QTest::addColumn<QString>("stored");
        QTest::newRow("mmol/L into mg/dL: whole") << 5.5 << kMmol << kUnstated << kUnstated << kMg << "99";
        // Fixes the conversion factor. With exactly 18, 6.3 would give 113.4 and round to 113; 114
        // needs a factor of at least about 18.016. The 2.8 row sets the upper end: 50 needs one
        // below about 18.036.
        QTest::newRow("mmol/L into mg/dL: half up") << 6.3 << kMmol << kUnstated << kUnstated << kMg << "114";
        QTest::newRow("mmol/L into mg/dL: 10 is 180")
            << 10.0 << kMmol << kUnstated << kUnstated << kMg << "180";
        QTest::newRow("mmol/L into mg/dL: 2.8 is 50")
            << 2.8 << kMmol << kUnstated << kUnstated << kMg << "50";
        QTest::newRow("mg/dL into mmol/L: one decimal")
            << 113.0 << kMg << kUnstated << kUnstated << kMmol << "6.3";
        QTest::newRow("mg/dL into mmol/L: low") << 39.0 << kMg << kUnstated << kUnstated << kMmol << "2.2";
        // A whole result is written without its decimal: "10", not "10.0".
        QTest::newRow("mg/dL into mmol/L: whole") << 180.0 << kMg << kUnstated << kUnstated << kMmol << "10";
        QTest::newRow("same unit: as read") << 6.3 << kMmol << kUnstated << kUnstated << kMmol << "6.3";
        // Rounding belongs to conversion only. A value already in the diary's unit keeps its
        // decimal even in mg/dL, where a converted one becomes whole.
        QTest::newRow("same unit: decimals kept") << 123.4 << kMg << kUnstated << kUnstated << kMg << "123.4";
        QTest::newRow("the file's unit") << 5.5 << kUnstated << kMmol << kUnstated << kMg << "99";
        // The two units disagree on purpose. Were the file's mmol/L used, 99 would be multiplied
        // by about 18 instead of staying 99.
        QTest::newRow("the record's unit before the file's")
            << 99.0 << kMg << kMmol << kUnstated << kMg << "99";
        QTest::newRow("unstated: the one the user gave")
            << 5.5 << kUnstated << kUnstated << kMmol << kMg << "99";
        // The last fallback means no conversion at all, so 5.5 stays 5.5 although the diary is in
        // mg/dL.
        QTest::newRow("unstated everywhere: the diary's")
            << 5.5 << kUnstated << kUnstated << kUnstated << kMg << "5.5";
    }
    void glucoseInTheDiarysUnit() {
        QFETCH(double, value);
        QFETCH(FileGlucoseUnit, recordUnit);
        QFETCH(FileGlucoseUnit, fileUnit);
        QFETCH(FileGlucoseUnit, unstatedUnit);
        QFETCH(FileGlucoseUnit, diaryUnit);
        QFETCH(QString, stored);
        ForeignRecord record = Record(2, "2024-03-05 08:00");
        record.glucose = value;
        record.unit = recordUnit;
        ForeignImportChoices choices = Choices();
        choices.unstatedUnit = unstatedUnit;
        choices.diaryUnit = diaryUnit;
        const std::vector<SourceRow> rows = RowsOf({record}, choices, fileUnit);
        QCOMPARE(rows.size(), 1U);
        // Checked before the entry, so that a refused row fails with its reason in the output
        // rather than with a puzzling entry.
        QCOMPARE(QString::fromStdString(rows[0].refusal), QString());
        // A reading: no medicine, no dose.
        QCOMPARE(Shown(rows[0].entry), "2024-03-05 08:00:00|null|null|" + stored + "|null|null|null");
    }

    // One record becomes one row per dose, all with the record's line number and time. Glucose,
    // carbohydrates and notes go on the first row only; repeated on the second, 45 g of
    // carbohydrates would count as 90.
    void dosesOfTwoOrThreeKinds() {
        ForeignRecord both = Record(7, "05/03/2024 08:00");
        both.glucose = 120;
        both.carbsGrams = 45;
        both.notes = "breakfast";
        both.rapidUnits = 4.5;
        both.longUnits = 12;
        // The doses are set in the reverse of the expected order: rows come out rapid, long,
        // other, whatever order the fields were filled in.
        ForeignRecord three = Record(8, "05/03/2024 22:00");
        three.otherUnits = 1;
        three.longUnits = 10;
        three.rapidUnits = 2;
        ForeignRecord alone = Record(9, "06/03/2024 22:00");
        alone.longUnits = 11;
        const std::vector<SourceRow> rows = RowsOf({both, three, alone}, Choices());
        QStringList shown;
        for (const SourceRow& row : rows) {
            QVERIFY(row.refusal.empty() && row.skip.empty());
            shown << QString::number(row.line) + ": " + Shown(row.entry);
        }
        QCOMPARE(shown, (QStringList{"7: 2024-03-05 08:00:00|insulin aspart|rapid|120|45|4.5|breakfast",
                                     "7: 2024-03-05 08:00:00|insulin glargine|long|null|null|12|null",
                                     "8: 2024-03-05 22:00:00|insulin aspart|rapid|null|null|2|null",
                                     "8: 2024-03-05 22:00:00|insulin glargine|long|null|null|10|null",
                                     "8: 2024-03-05 22:00:00|pump insulin|null|null|null|1|null",
                                     "9: 2024-03-06 22:00:00|insulin glargine|long|null|null|11|null"}));
    }

    void aKindWithoutAMedicineNamesNone() {
        ForeignRecord record = Record(3, "2024-03-05 08:00");
        record.rapidUnits = 3;
        ForeignImportChoices choices = Choices();
        // With no medicine chosen the kind is dropped too, although rapidKindIfNew is still
        // "rapid". The 3 units are kept.
        choices.rapidMedicine.clear();
        const std::vector<SourceRow> rows = RowsOf({record}, choices);
        QCOMPARE(rows.size(), 1U);
        QCOMPARE(Shown(rows[0].entry), QStringLiteral("2024-03-05 08:00:00|null|null|null|null|3|null"));
    }

    void refusedAndSkipped_data() {
        QTest::addColumn<ForeignRecord>("record");
        QTest::addColumn<std::string>("refusal");
        QTest::addColumn<std::string>("skip");
        // The cases below that copy this record change one thing in it. Its valid glucose makes
        // sure that the change decides the outcome and not the lack of a value.
        ForeignRecord record = Record(4, "05/03/2024 08:00");
        record.glucose = 100;
        ForeignRecord refused = record;
        refused.refusal = "the glucose is 'High'";
        QTest::newRow("refused by the reader") << refused << refused.refusal << std::string();
        ForeignRecord skipped = record;
        skipped.skip = "sensor started";
        QTest::newRow("skipped by the reader") << skipped << std::string() << skipped.skip;
        ForeignRecord empty = Record(4, "05/03/2024 08:00");
        // Notes of blanks alone do not count as a value.
        empty.notes = "  ";
        QTest::newRow("no value") << empty << std::string() << std::string("no value");
        // Zero units are no dose. The unreadable date shows the order of the checks: emptiness is
        // decided first, so the row is skipped and not refused for its date.
        ForeignRecord zeroDose = Record(4, "not a date");
        zeroDose.rapidUnits = 0;
        QTest::newRow("a dose of 0 units, bad date: no value")
            << zeroDose << std::string() << std::string("no value");
        ForeignRecord badDate = record;
        // Day first makes 13 the month, so the date is refused, not quietly read as 13 May. The
        // message names the order and quotes the text as it came.
        badDate.when = "05/13/2024 08:00";
        QTest::newRow("a date the order does not read")
            << badDate << std::string("not a date and time (day/month/year): '05/13/2024 08:00'")
            << std::string();
        ForeignRecord noDate = record;
        noDate.when = " ";
        QTest::newRow("no date") << noDate << std::string("no date and time") << std::string();
        ForeignRecord negative = record;
        negative.glucose = -5;
        QTest::newRow("glucose below zero")
            << negative << std::string("glucose is below zero: -5") << std::string();
        ForeignRecord infinite = record;
        // The glucose of 100 is still valid, but one bad value refuses the whole record: a single
        // row comes back, not a reading with the dose left out.
        infinite.longUnits = std::numeric_limits<double>::infinity();
        QTest::newRow("an infinite dose")
            << infinite << std::string("long-acting insulin is not a finite number") << std::string();
        ForeignRecord notANumber = record;
        // NaN compares false with any number, so a check for "below zero" alone would let it
        // through.
        notANumber.carbsGrams = std::nan("");
        QTest::newRow("carbohydrates not a number")
            << notANumber << std::string("carbohydrates is not a finite number") << std::string();
        ForeignRecord negativeDose = record;
        negativeDose.rapidUnits = -1.5;
        QTest::newRow("a dose below zero")
            << negativeDose << std::string("rapid-acting insulin is below zero: -1.5") << std::string();
    }
    void refusedAndSkipped() {
        QFETCH(ForeignRecord, record);
        QFETCH(std::string, refusal);
        QFETCH(std::string, skip);
        const std::vector<SourceRow> rows = RowsOf({record}, Choices());
        // A refused or skipped record still comes out as a row with its line number, which is how
        // the import can list it.
        QCOMPARE(rows.size(), 1U);
        QCOMPARE(rows[0].line, 4);
        QCOMPARE(rows[0].refusal, refusal);
        QCOMPARE(rows[0].skip, skip);
    }

    void withoutAnOrderOnlyDatesThatTellThemselves() {
        ForeignImportChoices choices = Choices();
        choices.dateOrder.reset();
        // Read without a chosen order because the year comes first. 07:00 UTC becomes 08:00, so
        // the tests must run in a zone one hour ahead of UTC in winter.
        ForeignRecord iso = Record(2, "2024-03-05T07:00:00Z");
        iso.glucose = 100;
        ForeignRecord either = Record(3, "05/03/2024 08:00");
        either.glucose = 100;
        // 13 can only be a day, yet the row is refused all the same: the source does not pick an
        // order from a single row. The message lists the orders that would read it.
        ForeignRecord dayFirst = Record(4, "13/03/2024 08:00");
        dayFirst.glucose = 100;
        ForeignRecord none = Record(5, "sometime");
        none.glucose = 100;
        const std::vector<SourceRow> rows = RowsOf({iso, either, dayFirst, none}, choices);
        QCOMPARE(rows.size(), 4U);
        QCOMPARE(rows[0].entry.timestamp.value_or(""), "2024-03-05 08:00:00");
        QCOMPARE(rows[1].refusal, "the date order is not chosen, and '05/03/2024 08:00' reads only as "
                                  "day/month/year or month/day/year");
        QCOMPARE(rows[2].refusal,
                 "the date order is not chosen, and '13/03/2024 08:00' reads only as day/month/year");
        QCOMPARE(rows[3].refusal, "not a date and time: 'sometime'");
    }

    void skippedRowsAreCountedAndNeverStored() {
        // Declared before the connection and therefore destroyed after it, so its clean-up runs
        // once the connection is gone.
        const TempDatabase folder(TempDatabase::kNoFile);
        MakeEmptyDiary("diary.s3db");
        std::vector<ForeignRecord> records;
        ForeignRecord reading = Record(2, "05/03/2024 08:00");
        reading.glucose = 6.3;
        reading.unit = kMmol;
        records.push_back(reading);
        ForeignRecord alarm = Record(3, "05/03/2024 08:05");
        alarm.glucose = 3.1;
        // The reader's skip wins over the glucose of 3.1, which must not reach the diary.
        alarm.skip = "alarm";
        records.push_back(alarm);
        records.push_back(Record(4, "05/03/2024 08:10")); // nothing in it
        ForeignRecord meal = Record(5, "05/03/2024 12:00");
        meal.carbsGrams = 60;
        meal.rapidUnits = 6;
        // The zero adds no second row, so this meal is one entry: 6 units of rapid insulin with
        // the carbohydrates and the notes.
        meal.longUnits = 0;
        meal.notes = "lunch";
        records.push_back(meal);
        ForeignRecord night = Record(6, "05/03/2024 22:00");
        night.longUnits = 14;
        night.rapidUnits = 1;
        records.push_back(night);
        ForeignRecord bad = Record(7, "32/03/2024 22:00");
        bad.glucose = 150;
        records.push_back(bad);
        ForeignEntrySource source(std::make_unique<ListedRecords>(records), Choices());
        ImportOptions options;
        options.skipRefused = true;
        DatabaseConnection connection;
        const ImportOutcome outcome = ImportEntries(connection, "diary.s3db", source, options);
        QVERIFY2(outcome.written, outcome.error.c_str());
        // One reading, one meal and two night doses make 4 entries. The doses count 3: 6 and 1
        // units of rapid, 14 of long.
        QCOMPARE(outcome.added, 4);
        QCOMPARE(outcome.skipped, (std::vector<RefusedRow>{{3, "alarm"}, {4, "no value"}}));
        QCOMPARE(outcome.refused,
                 (std::vector<RefusedRow>{{7, "not a date and time (day/month/year): '32/03/2024 22:00'"}}));
        QCOMPARE(outcome.readings, 1);
        QCOMPARE(outcome.doses, 3);
        QCOMPARE(outcome.carbs, 1);
        QCOMPARE(outcome.notes, 1);
        // A medicine used by two entries is added once, and "pump insulin" not at all, since no
        // row has a dose of that kind.
        QCOMPARE(outcome.medicinesAdded, (std::vector<std::string>{"insulin aspart", "insulin glargine"}));
        // time|medicine|site|glucose|calories|carbs|a1c|notes' type|notes in hex|dose|kind
        QCOMPARE(
            StoredEntries("diary.s3db"),
            (QStringList{"2024-03-05 08:00:00|<null>|<null>|integer:114|null:NULL|null:NULL|null:NULL|null||"
                         "null:NULL|<null>",
                         "2024-03-05 12:00:00|insulin aspart|<null>|null:NULL|null:NULL|integer:60|null:NULL|"
                         "text|6C756E6368|integer:6|rapid",
                         "2024-03-05 22:00:00|insulin aspart|<null>|null:NULL|null:NULL|null:NULL|null:NULL|"
                         "null||integer:1|rapid",
                         "2024-03-05 22:00:00|insulin glargine|<null>|null:NULL|null:NULL|null:NULL|"
                         "null:NULL|null||integer:14|long"}));
    }

    void aFileProblemStopsTheImport() {
        const TempDatabase folder(TempDatabase::kNoFile);
        MakeEmptyDiary("diary.s3db");
        // The third argument is the problem the reader reports for the file as a whole; there are
        // no records behind it.
        ForeignEntrySource source(std::make_unique<ListedRecords>(std::vector<ForeignRecord>{}, kUnstated,
                                                                  "not a LibreView export"),
                                  Choices());
        // The problem is known before any row is asked for, and ImportEntries hands the same words
        // on as its error.
        QCOMPARE(source.FileProblem(), "not a LibreView export");
        DatabaseConnection connection;
        const ImportOutcome outcome = ImportEntries(connection, "diary.s3db", source, ImportOptions{});
        QVERIFY(!outcome.written);
        QCOMPARE(outcome.error, "not a LibreView export");
    }
};

// Returns the plain QObject, so a caller needs this function and not the class. The class is
// defined in a .cpp file, which is why its moc output is included below.
std::unique_ptr<QObject> MakeForeignSourceTests() {
    return std::make_unique<ForeignSourceTests>();
}

#include "test_foreign_source.moc"
