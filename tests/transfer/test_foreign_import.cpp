// Other programs' files into a diary, as the import window and the command
// line take them: each format's fixture recognised and read into entries,
// readings converted into the diary's unit, doses given the medicine of
// their kind, the date order settled from the whole file.
#include "transfer_fixture.h"

#include "database_connection.h"
#include "foreign.h"
#include "foreign_import.h"

#include <QTest>

#include <fstream>

namespace {

// What the command line does with a file of a format known, the choices it leaves open settled from the file.
ImportOutcome ImportForeign(const std::string& diary, const std::string& file, FileGlucoseUnit diaryUnit,
                            std::optional<DateOrder> order = std::nullopt) {
    std::string error;
    // A file that cannot be opened gives a null stream and a text in error. That text goes back in
    // an otherwise empty outcome, before any connection to the diary is made.
    const std::unique_ptr<std::istream> in = OpenDecoded(file, error);
    if (!in) {
        ImportOutcome failed;
        failed.error = error;
        return failed;
    }
    const ForeignFormat* format = nullptr;
    // TellContent answers twice: it returns the kind of content and, for a foreign file, points
    // format at the description that can read it. The lines below dereference format, so any other
    // kind of content has to leave here.
    if (TellContent(ReadSample(*in), &format) != ImportContent::kForeign) {
        ImportOutcome failed;
        failed.error = "not recognised";
        return failed;
    }
    // First of two passes over the file. This one only gathers facts, because a late row such as
    // 25-04-2022 can settle how the earlier dates read. The reader is a temporary that ends with
    // this statement, which frees the stream for a second reader.
    const ForeignFileFacts facts = ScanForeignFile(*format->open(*in));
    // The scan has run the stream to its end, which can leave its fail state set, and seekg does
    // not move a failed stream. Clearing has to come before the rewind, or the second reader would
    // find no rows.
    in->clear();
    in->seekg(0);
    DatabaseConnection connection;
    ForeignImportChoices choices;
    choices.diaryUnit = diaryUnit;
    // An order passed by the caller wins. Only the test of ambiguous dates passes one; the others
    // take what FileDateOrder makes of the scanned facts.
    choices.dateOrder = order.value_or(FileDateOrder(facts));
    const std::vector<DiaryMedicine> medicines = ReadDiaryMedicines(connection, diary);
    // The defaults are looked up once per kind in the diary's own list, read before the import
    // writes anything. Rapid and long doses are therefore settled separately, and one kind can be
    // present in the diary while the other is missing.
    ChooseMedicines(choices, medicines, DefaultMedicineFor(medicines, MedicineKind::kRapid),
                    DefaultMedicineFor(medicines, MedicineKind::kLong));
    // The source keeps the second reader, which still reads from the stream. The stream is
    // declared earlier in the function, so it is destroyed later and outlives both.
    ForeignEntrySource source(format->open(*in), choices);
    ImportOptions options;
    // A row that cannot be read costs only itself: it is listed in the outcome's refused rows
    // while its neighbours still come in. The refused column of the format table relies on this.
    options.skipRefused = true;
    return ImportEntries(connection, diary, source, options);
}

std::string Fixture(const char* name) {
    return std::string(TRESVANE_FOREIGN_FIXTURES) + "/" + name;
}

// time|medicine|glucose|carbs|dose|notes, in file order.
QStringList Entries(const TempDatabase& db) {
    // The left join keeps entries without a medicine, which would otherwise vanish from the list.
    // The column rtime is the one that holds carbohydrates. Sorting by id rather than by ts shows
    // the order of insertion, so a change in that order fails the comparison.
    return TextsOf(db.rows("SELECT ts, ifnull(medtype.name, '-'), ifnull(plvl, '-'), ifnull(rtime, '-'), "
                           "ifnull(dose, '-'), ifnull(notes, '-') FROM entry LEFT JOIN medtype ON "
                           "medtype.id = entry.medid ORDER BY entry.id"));
}

} // namespace

class ForeignImportTests : public QObject {
    Q_OBJECT

  private slots:
    // Every value checked against the fixture by hand: mmol/L times 18.016 rounded whole, mg/dL
    // divided and rounded to one decimal; offsets and "Z" in the tests' zone (CEST in April).
    void eachFormatComesInAsEntries_data() {
        // QFETCH finds these columns by name and type, while the rows below fill them by position,
        // so a new column needs a value in every row.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<FileGlucoseUnit>("unit");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("refused");
        const auto mgdl = FileGlucoseUnit::kMgPerDl;
        const auto mmol = FileGlucoseUnit::kMmolPerL;
        // The glucose shows the rounding to whole numbers: 5.6 mmol/L times 18.016 is 100.89 and
        // is stored as 101. The bad reading is reported with its line and the text as it stood in
        // the file.
        QTest::newRow("LibreView, European, mmol/L into mg/dL")
            << "libreview_eu.csv" << mgdl
            << QStringList{"2022-04-25 07:58:00|-|101|-|-|-",
                           "2022-04-25 08:03:00|-|110|-|-|-",
                           "2022-04-25 08:05:00|rapid-acting insulin|-|-|4.5|-",
                           "2022-04-25 08:05:00|-|-|45|-|-",
                           "2022-04-25 12:30:00|-|130|-|-|-",
                           "2022-04-25 22:00:00|long-acting insulin|-|-|18|-",
                           "2022-04-25 22:10:00|-|-|-|-|Walk, 30 min",
                           "2022-04-26 07:00:00|rapid-acting insulin|-|-|3.5|-"}
            << QStringList{"13|Historic Glucose mmol/L holds \"5,6,1\", which is not a number"};
        // The opposite conversion: 110 mg/dL divided by 18.016 is 6.106 and is stored as 6.1. Food
        // or insulin recorded without an amount becomes a note, and no dose or medicine is made up
        // for it. The refused value contains the letter O, not a zero.
        QTest::newRow("LibreView, US, mg/dL into mmol/L")
            << "libreview_us.csv" << mmol
            << QStringList{"2022-04-25 07:58:00|-|5.7|-|-|-",
                           "2022-04-25 08:03:00|-|6.1|-|-|-",
                           "2022-04-25 08:05:00|-|-|45|-|-",
                           "2022-04-25 08:06:00|-|-|-|-|food, carbohydrates not given",
                           "2022-04-25 12:30:00|-|-|-|-|rapid-acting insulin, units not given",
                           "2022-04-25 13:00:00|-|7.3|-|-|-",
                           "2022-04-25 21:00:00|long-acting insulin|-|-|20|-"}
            << QStringList{"10|Historic Glucose mg/dL holds \"1O5\", which is not a number"};
        // Two entries may share a time: the dose and the meal at 08:05 stay apart, and the note
        // stays with the meal.
        QTest::newRow("FreeStyle Libre desktop software")
            << "libre_desktop.txt" << mgdl
            << QStringList{"2022-04-25 07:58:00|-|102|-|-|-", "2022-04-25 08:03:00|-|110|-|-|-",
                           "2022-04-25 08:05:00|rapid-acting insulin|-|-|6|-",
                           "2022-04-25 08:05:00|-|-|50|-|Breakfast", "2022-04-25 12:30:00|-|131|-|-|-"}
            << QStringList{};
        QTest::newRow("Dexcom Clarity, mg/dL")
            << "dexcom.csv" << mgdl
            << QStringList{"2022-04-25 07:58:12|-|102|-|-|-", "2022-04-25 08:10:00|-|95|-|-|-",
                           "2022-04-25 08:15:00|rapid-acting insulin|-|-|4.5|-",
                           "2022-04-25 08:15:00|-|-|45|-|-",
                           "2022-04-25 22:00:00|long-acting insulin|-|-|18|-"}
            << QStringList{};
        QTest::newRow("Dexcom Clarity, mmol/L kept")
            << "dexcom_mmol.csv" << mmol << QStringList{"2022-04-25 07:58:12|-|5.6|-|-|-"} << QStringList{};
        // The order here is not that of the clock: 07:55 follows 08:05:10, because entries are
        // stored as the file gives them. Carbohydrates and a reading both stand at 08:05:00, so an
        // equal time alone does not make an entry a duplicate.
        QTest::newRow("CareLink, US, two-digit years")
            << "carelink_us.csv" << mmol << QStringList{"2022-04-25 08:05:00|-|-|45|-|-",
                                                        "2022-04-25 08:05:10|rapid-acting insulin|-|-|4.5|-",
                                                        "2022-04-25 07:55:00|-|7.1|-|-|-",
                                                        "2022-04-25 10:00:00|-|7.3|-|-|-",
                                                        "2022-04-25 08:00:00|-|6.9|-|-|-",
                                                        "2022-04-25 08:05:00|-|6.2|-|-|-"}
            << QStringList{};
        // The last reading shows rounding upwards: 7.3 mmol/L times 18.016 is 131.52, stored as
        // 132.
        QTest::newRow("CareLink, European, semicolons")
            << "carelink_eu.csv" << mgdl
            << QStringList{"2022-04-25 08:05:00|-|-|45|-|-",
                           "2022-04-25 08:05:10|rapid-acting insulin|-|-|4.5|-",
                           "2022-04-25 07:55:00|-|128|-|-|-", "2022-04-25 08:00:00|-|124|-|-|-",
                           "2022-04-25 08:05:00|-|132|-|-|-"}
            << QStringList{};
        // The text has to be decoded before the content is told and the rows are read, which is
        // why ImportForeign opens every file through OpenDecoded.
        QTest::newRow("iPro2, UTF-16")
            << "ipro2.txt" << mgdl
            << QStringList{"2022-04-25 07:05:00|-|101|-|-|-", "2022-04-25 07:10:00|-|106|-|-|-",
                           "2022-04-25 07:12:00|-|112|-|-|-", "2022-04-25 07:20:00|-|108|-|-|-"}
            << QStringList{};
        // Glucose, carbohydrates and dose can share one entry, as the first one does. Its note is
        // a single string written as three adjacent literals, so a comma between them would turn
        // it into several list items.
        QTest::newRow("mySugr") << "mysugr.csv" << mgdl
                                << QStringList{"2022-04-25 08:05:21|rapid-acting insulin|112|45|6|Porridge "
                                               "with berries; Breakfast, "
                                               "Before the meal",
                                               "2022-04-25 12:30:00|rapid-acting insulin|-|-|5|Lunch",
                                               "2022-04-25 22:00:00|long-acting insulin|-|-|18|Bedtime",
                                               "2022-04-26 07:30:00|-|98|-|-|Felt fine"}
                                << QStringList{};
        // Three ways of writing a time end as local time. 14:05:21Z becomes 16:05:21;
        // 22:35:21+08:00 is 14:35:21 in UTC and becomes 16:35:21; 1650896121000 milliseconds is
        // 14:15:21 in UTC and becomes 16:15:21.
        QTest::newRow("Nightscout entries, Z, offsets and epoch milliseconds")
            << "nightscout_entries.json" << mgdl
            << QStringList{"2022-04-25 16:05:21|-|123|-|-|-", "2022-04-25 16:10:21|-|131|-|-|-",
                           "2022-04-25 16:15:21|-|140|-|-|-", "2022-04-25 16:20:00|-|118|-|-|-",
                           "2022-04-25 16:35:21|-|97|-|-|-"}
            << QStringList{"1|an object without a time (no dateString, created_at, date or mills)"};
        // The refusal carries two line numbers: 23 is where the entry starts, 24 is the
        // measurement in it that could not be read. The whole entry is refused, not just that
        // value. Entries with nothing a diary holds, such as an activity, are passed over and do
        // not count as refused.
        QTest::newRow("Diaguard backup")
            << "diaguard_backup.csv" << mgdl
            << QStringList{"2022-04-25 07:10:00|-|120|-|-|Tags: just woke up",
                           "2022-04-25 07:30:00|rapid-acting insulin|133|40|7.5|Breakfast; with \"jam\"; "
                           "Food: 50 g "
                           "Rye bread, 150 g Apple",
                           "2022-04-25 08:00:00|long-acting insulin|-|-|14|-",
                           "2022-04-25 12:05:00|-|55|-|-|-",
                           "2022-04-25 13:00:00|-|-|-|-|Headache",
                           "2022-04-25 18:00:00|-|-|60|-|Note over\ntwo lines"}
            << QStringList{"23|line 24: the bloodsugar value \"high\" is not a number"};
    }
    void eachFormatComesInAsEntries() {
        QFETCH(QString, fixture);
        QFETCH(FileGlucoseUnit, unit);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, refused);
        // A new diary for every row keeps one format's medicines and entries from influencing the
        // next.
        TempDatabase db;
        const ImportOutcome outcome = ImportForeign(db.filePath(), Fixture(qPrintable(fixture)), unit);
        // Checked first so that a file that failed to open or was not recognised shows its own
        // message instead of a long difference between lists.
        QVERIFY2(outcome.error.empty(), outcome.error.c_str());
        QCOMPARE(Entries(db), entries);
        QStringList refusals;
        for (const RefusedRow& row : outcome.refused) {
            refusals << QString::number(row.line) + "|" + QString::fromStdString(row.reason);
        }
        QCOMPARE(refusals, refused);

        // A second import of the same file adds nothing.
        const ImportOutcome again = ImportForeign(db.filePath(), Fixture(qPrintable(fixture)), unit);
        QCOMPARE(again.added, 0);
        // The count must equal the entries stored the first time, so refused and skipped rows are
        // not counted as duplicates. The cast is there because QCOMPARE wants both sides of one
        // type.
        QCOMPARE(again.duplicates, static_cast<std::int64_t>(entries.size()));
        QCOMPARE(Entries(db), entries);
    }

    // New medicines are named for their kind and get it; a diary's own medicine of the kind is used instead.
    void dosesTakeTheDiarysMedicineOfTheirKind() {
        TempDatabase db;
        // Two rapid medicines make the choice visible: the rapid dose must go to aspart, although
        // Fiasp has the lower id. There is only one long medicine to take.
        db.exec("INSERT INTO medtype (id, name, kind) VALUES (1, 'Fiasp', 'rapid'), (2, 'Tresiba', 'long'), "
                "(3, 'aspart', 'rapid');");
        const ImportOutcome outcome =
            ImportForeign(db.filePath(), Fixture("dexcom.csv"), FileGlucoseUnit::kMgPerDl);
        QVERIFY(outcome.medicinesAdded.empty());
        // An inner join this time: readings and carbohydrates have no medicine and drop out, which
        // leaves the two doses.
        QCOMPARE(
            TextsOf(db.rows("SELECT medtype.name, dose FROM entry JOIN medtype ON medtype.id = entry.medid "
                            "ORDER BY entry.id")),
            QStringList({"aspart|4.5", "Tresiba|18"}));
        QCOMPARE(TextsOf(db.rows("SELECT name, kind FROM medtype ORDER BY id")),
                 QStringList({"Fiasp|rapid", "Tresiba|long", "aspart|rapid"}));

        // The counterpart with no medicines in the diary: both are created, and the kind is stored
        // as well as the name.
        TempDatabase fresh;
        ImportForeign(fresh.filePath(), Fixture("dexcom.csv"), FileGlucoseUnit::kMgPerDl);
        QCOMPARE(TextsOf(fresh.rows("SELECT name, kind FROM medtype ORDER BY id")),
                 QStringList({"rapid-acting insulin|rapid", "long-acting insulin|long"}));
    }

    // A file every day of which is 12 or less reads both ways: the order is never guessed.
    void datesThatReadBothWaysAreLeftToTheUser() {
        TempDatabase db;
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before OpenDecoded reads it. Binary mode keeps the line ends exactly as written.
        std::ofstream("ambiguous.csv", std::ios::binary)
            << "Glucose Data,Generated on,05-04-2022 10:15 UTC,Generated by,Test Patient\r\n"
               "Device,Serial Number,Device Timestamp,Record Type,Historic Glucose mg/dL,Scan Glucose mg/dL,"
               "Non-numeric Rapid-Acting Insulin,Rapid-Acting Insulin (units),Non-numeric Food,"
               "Carbohydrates (grams),Carbohydrates (servings),Non-numeric Long-Acting Insulin,"
               "Long-Acting Insulin (units),Notes,Strip Glucose mg/dL,Ketone mmol/L,Meal Insulin (units),"
               "Correction Insulin (units),User Change Insulin (units)\r\n"
               "FreeStyle LibreLink,1,05-04-2022 07:58,0,102,,,,,,,,,,,,,,\r\n"
               "FreeStyle LibreLink,1,06-04-2022 08:00,0,110,,,,,,,,,,,,,,\r\n";
        std::string error;
        const auto in = OpenDecoded("ambiguous.csv", error);
        const ForeignFormat* format = nullptr;
        QCOMPARE(TellContent(ReadSample(*in), &format), ImportContent::kForeign);
        const ForeignFileFacts facts = ScanForeignFile(*format->open(*in));
        // 05-04 and 06-04 can be 5 and 6 April or 4 May and 4 June. Nothing in the file excludes
        // either, so the scan has to report the order as open.
        QVERIFY(DateOrderUndecided(facts));
        // The month-first order is passed in as a user's choice would be. Day-first reading would
        // have stored 2022-04-05 and 2022-04-06 instead.
        ImportForeign(db.filePath(), "ambiguous.csv", FileGlucoseUnit::kMgPerDl, DateOrder::kMonthDayYear);
        QCOMPARE(TextsOf(db.rows("SELECT ts FROM entry ORDER BY id")),
                 QStringList({"2022-05-04 07:58:00", "2022-06-04 08:00:00"}));
    }

    void theDiarysUnitComesFromTheChoiceTheReadingsOrTheFile_data() {
        QTest::addColumn<std::optional<FileGlucoseUnit>>("chosen");
        QTest::addColumn<std::optional<FileGlucoseUnit>>("readings");
        QTest::addColumn<bool>("fileInMmol");
        QTest::addColumn<FileGlucoseUnit>("unit");
        const auto mgdl = FileGlucoseUnit::kMgPerDl;
        const auto mmol = FileGlucoseUnit::kMmolPerL;
        // A typed empty optional, since the column needs a value of exactly this type and
        // std::nullopt is of another.
        const std::optional<FileGlucoseUnit> none;
        // The four rows walk down the order of precedence: each drops or overrules one source, and
        // the last has none left and falls back to mg/dL.
        QTest::newRow("chosen over the readings")
            << std::optional(mmol) << std::optional(mgdl) << false << mmol;
        QTest::newRow("the readings over the file") << none << std::optional(mgdl) << true << mgdl;
        QTest::newRow("a new diary takes the file's") << none << none << true << mmol;
        QTest::newRow("nothing said: mg/dL") << none << none << false << mgdl;
    }
    void theDiarysUnitComesFromTheChoiceTheReadingsOrTheFile() {
        QFETCH(std::optional<FileGlucoseUnit>, chosen);
        QFETCH(std::optional<FileGlucoseUnit>, readings);
        QFETCH(bool, fileInMmol);
        QFETCH(FileGlucoseUnit, unit);
        ForeignFileFacts facts;
        // The facts are made by hand, without a file. When fileInMmol is false the file states no
        // unit at all, which is different from a file that states mg/dL.
        facts.mmolPerL = fileInMmol;
        facts.unstated = !fileInMmol;
        QCOMPARE(ImportDiaryUnit(chosen, readings, facts), unit);
    }

    void theReadingsUnitIsTheirMiddleOnes() {
        TempDatabase db;
        DatabaseConnection connection;
        // A diary without readings gives no unit rather than a default, so that ImportDiaryUnit
        // can go on to ask the file.
        QCOMPARE(DiaryReadingsUnit(connection, db.filePath()), std::optional<FileGlucoseUnit>());
        // Empty fields stored as 0 are no readings.
        db.exec("INSERT INTO entry (ts, plvl) VALUES ('2024-01-01 08:00:00', 0), ('2024-01-01 09:00:00', 0), "
                "('2024-01-02 08:00:00', 6.1), ('2024-01-03 08:00:00', 5.5);");
        QCOMPARE(DiaryReadingsUnit(connection, db.filePath()), std::optional(FileGlucoseUnit::kMmolPerL));
        db.exec("INSERT INTO entry (ts, plvl) VALUES ('2024-01-04 08:00:00', 140), ('2024-01-05 08:00:00', "
                "120);");
        // By size the readings are now 5.5, 6.1, 120 and 140, and the answer moves to mg/dL. If
        // the two zeros counted, the middle would lie at 5.5 and 6.1 and the answer would stay
        // mmol/L.
        QCOMPARE(DiaryReadingsUnit(connection, db.filePath()), std::optional(FileGlucoseUnit::kMgPerDl));
    }
};

// Handing the object out as a plain QObject lets the test class stay private to this source file.
std::unique_ptr<QObject> MakeForeignImportTests() {
    return std::make_unique<ForeignImportTests>();
}

#include "test_foreign_import.moc"
