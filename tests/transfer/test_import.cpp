// Import through the library: every refused row's reason and line, all or
// nothing, duplicates, the names it adds, and the choice for rows without one.
#include "csv.h"
#include "stored_values.h"
#include "transfer_fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

// Runs whole imports from text into diary files and checks two things: the ImportOutcome returned,
// and what the diary then holds, read by SQL or compared byte for byte with a copy taken before.
// The small builders below supply headers, good rows and a diary with one known entry, and the
// tables of the _data slots combine them into files. A test first prepares the diary, then takes
// its bytes, then imports, since a later change to the diary would spoil the comparison. Options
// such as skipRefused, dryRun and cancel are set per import, and several tests import the same
// file again to see what counts as a duplicate.
Q_DECLARE_METATYPE(std::vector<RefusedRow>)

namespace {

// Eight columns, without dose and medicine_kind: a file of version 1. Tests that need those two
// start from kCsvHeader instead.
const std::string kHeader = "timestamp,medicine,site,smbg,calories,a1c,carbs,notes\n";
const std::string kGood = "2024-01-01 08:00:00,insulin aspart,Abdomen left,6.5,120,7.1,45,fine\n";
const std::string kJsonHeader =
    "{\"format\":\"tresvane-entries\",\"version\":1,\"program\":\"tresvane 1\"}\n";
const std::string kJsonGood =
    "{\"timestamp\":\"2024-01-01 08:00:00\",\"medicine\":\"insulin aspart\",\"site\":"
    "\"Abdomen left\",\"smbg\":6.5,\"calories\":120,\"a1c\":7.1,\"carbs\":45,\"notes\":"
    "\"fine\"}\n";

// Both numbers and notes are pasted in as they are, without quoting. One argument can therefore
// bring more or fewer columns: notes of n,extra make nine. A caller who wants a comma or a line
// feed inside a field has to write the quotes too.
std::string Row(const std::string& timestamp, const std::string& numbers = "6.5,120,7.1,45",
                const std::string& notes = "n") {
    return timestamp + ",insulin aspart,Abdomen left," + numbers + "," + notes + "\n";
}

// The import of file into a diary holding one entry of 2024-01-01 08:00:00
// with that dose (an SQL literal).
ImportOutcome ImportBesideOneEntry(const TempDatabase& db, const std::string& dose, const std::string& file) {
    db.exec("INSERT INTO medtype (id, name) VALUES (1, 'insulin aspart')");
    db.exec("INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left')");
    // InsertEntry takes carbs before a1c, the other way round from the file: 45 and 7.1 here are
    // the 7.1,45 that Row writes by default. With the names above, the entry equals that row.
    db.exec(InsertEntry("'2024-01-01 08:00:00'", "1", "6.5", "120", "45", "7.1", "1", "'n'"));
    db.exec(DoseOf("'2024-01-01 08:00:00'", dose));
    return ImportText(db.filePath(), file);
}

// The file's bytes, to tell that nothing was written at all.
std::string Bytes(const TempDatabase& db) {
    return ReadFile(db.filePath());
}

} // namespace

class ImportTests : public QObject {
    Q_OBJECT

  private slots:
    void refusedRowsNameTheirLineAndReason_data() {
        QTest::addColumn<std::string>("file");
        QTest::addColumn<std::vector<RefusedRow>>("refused");
        const auto csv = [](const std::string& rows) { return kHeader + kGood + rows + kGood; };
        QTest::newRow("CSV: seven columns")
            << csv("2024-01-02 08:00:00,a,b,1,2,3,4\n")
            << std::vector<RefusedRow>{{3, "wrong column count: 7 fields, 8 expected"}};
        QTest::newRow("CSV: nine columns")
            << csv(Row("2024-01-02 08:00:00", "1,2,3,4", "n,extra"))
            << std::vector<RefusedRow>{{3, "wrong column count: 9 fields, 8 expected"}};
        // The text has the right shape, so it takes a check against the calendar to refuse it:
        // February 2024 has 29 days.
        QTest::newRow("CSV: 30 February")
            << csv(Row("2024-02-30 08:00:00"))
            << std::vector<RefusedRow>{
                   {3, "not a date and time (YYYY-MM-DD HH:MM:SS): '2024-02-30 08:00:00'"}};
        QTest::newRow("CSV: hour 24")
            << csv(Row("2024-02-01 24:00:00"))
            << std::vector<RefusedRow>{
                   {3, "not a date and time (YYYY-MM-DD HH:MM:SS): '2024-02-01 24:00:00'"}};
        QTest::newRow("CSV: a word for a date")
            << csv(Row("yesterday"))
            << std::vector<RefusedRow>{{3, "not a date and time (YYYY-MM-DD HH:MM:SS): 'yesterday'"}};
        QTest::newRow("CSV: absent date")
            << csv(Row("")) << std::vector<RefusedRow>{{3, "not a date and time (YYYY-MM-DD HH:MM:SS): ''"}};
        QTest::newRow("CSV: exponent") << csv(Row("2024-01-02 08:00:00", "1e3,1,1,1"))
                                       << std::vector<RefusedRow>{{3, "smbg is not a number: '1e3'"}};
        // The quotes make 1,5 a single field, so the column count is right and the row gets as far
        // as the number check.
        QTest::newRow("CSV: decimal comma")
            << csv(Row("2024-01-02 08:00:00", "1,\"1,5\",1,1"))
            << std::vector<RefusedRow>{{3, "calories is not a number: '1,5'"}};
        QTest::newRow("CSV: two points") << csv(Row("2024-01-02 08:00:00", "1,1,1.2.3,1"))
                                         << std::vector<RefusedRow>{{3, "a1c is not a number: '1.2.3'"}};
        // A quoted empty field is a text of no characters, which is no number; the same field
        // without quotes would be an absent value and accepted.
        QTest::newRow("CSV: quoted empty number")
            << csv(Row("2024-01-02 08:00:00", "1,1,1,\"\""))
            << std::vector<RefusedRow>{{3, "carbs is not a number: ''"}};
        QTest::newRow("CSV: statement in a number")
            << csv(Row("2024-01-02 08:00:00", "1); DROP TABLE entry; --,1,1,1"))
            << std::vector<RefusedRow>{{3, "smbg is not a number: '1); DROP TABLE entry; --'"}};
        QTest::newRow("CSV: unbalanced quotes, the row after still read")
            << csv("2024-01-02 08:00:00,\"insulin\"x,a,1,1,1,1,n\n")
            << std::vector<RefusedRow>{{3, "unbalanced quotes"}};
        // The open quote takes in the good row after it as well, so this file yields one good row
        // where most others here yield two.
        QTest::newRow("CSV: quote never closed")
            << kHeader + kGood + Row("2024-01-02 08:00:00", "1,1,1,1", "\"open") + kGood
            << std::vector<RefusedRow>{{3, "unbalanced quotes"}};
        QTest::newRow("CSV: invalid UTF-8") << csv(Row("2024-01-02 08:00:00", "1,1,1,1", "caf\xe9"))
                                            << std::vector<RefusedRow>{{3, "not valid UTF-8"}};
        QTest::newRow("CSV: field over 10 MB")
            << csv(Row("2024-01-02 08:00:00", "1,1,1,1", std::string(kLargestField + 1, 'x')))
            << std::vector<RefusedRow>{{3, "a field over 10 MB"}};
        // The length is given because the literal would otherwise end at the NUL and the row would
        // hold a plain a.
        QTest::newRow("CSV: NUL in the notes")
            << csv(Row("2024-01-02 08:00:00", "1,1,1,1", std::string("a\0b", 3)))
            << std::vector<RefusedRow>{{3, "a text holds a NUL character"}};
        QTest::newRow("CSV: row after a three-line note")
            << csv(Row("2024-01-02 08:00:00", "1,1,1,1", "\"a\nb\nc\"") +
                   Row("2024-01-03 08:00:00", "x,1,1,1"))
            << std::vector<RefusedRow>{{6, "smbg is not a number: 'x'"}};
        QTest::newRow("CSV: several")
            << csv(Row("bad") + "\n" + Row("2024-01-03 08:00:00", "1,1,1,-") + "a,b\n")
            << std::vector<RefusedRow>{{3, "not a date and time (YYYY-MM-DD HH:MM:SS): 'bad'"},
                                       {5, "carbs is not a number: '-'"},
                                       {6, "wrong column count: 2 fields, 8 expected"}};

        const auto json = [](const std::string& rows) { return kJsonHeader + kJsonGood + rows + kJsonGood; };
        QTest::newRow("JSON Lines: not JSON")
            << json("{\"timestamp\":\n") << std::vector<RefusedRow>{{3, "not a JSON object"}};
        QTest::newRow("JSON Lines: an array")
            << json("[1,2]\n") << std::vector<RefusedRow>{{3, "not a JSON object"}};
        // There are eight fields, so the count passes and the check by name finds that note stands
        // where notes should.
        QTest::newRow("JSON Lines: a field missing")
            << json("{\"timestamp\":\"2024-01-02 08:00:00\",\"medicine\":null,\"site\":null,\"smbg\":1,"
                    "\"calories\":1,\"a1c\":1,\"carbs\":1,\"note\":null}\n")
            << std::vector<RefusedRow>{{3, "the field notes is missing"}};
        QTest::newRow("JSON Lines: seven fields")
            << json("{\"timestamp\":\"2024-01-02 08:00:00\",\"medicine\":null,\"site\":null,\"smbg\":1,"
                    "\"calories\":1,\"a1c\":1,\"carbs\":1}\n")
            << std::vector<RefusedRow>{{3, "wrong field count: 7 fields, 8 expected"}};
        QTest::newRow("JSON Lines: a date that is not one")
            << json("{\"timestamp\":\"2023-02-29 08:00:00\",\"medicine\":null,\"site\":null,\"smbg\":1,"
                    "\"calories\":1,\"a1c\":1,\"carbs\":1,\"notes\":null}\n")
            << std::vector<RefusedRow>{
                   {3, "not a date and time (YYYY-MM-DD HH:MM:SS): '2023-02-29 08:00:00'"}};
        QTest::newRow("JSON Lines: a number that is not one")
            << json("{\"timestamp\":\"2024-01-02 08:00:00\",\"medicine\":null,\"site\":null,\"smbg\":true,"
                    "\"calories\":1,\"a1c\":1,\"carbs\":1,\"notes\":null}\n")
            << std::vector<RefusedRow>{{3, "smbg is not a number: 'true'"}};
        QTest::newRow("JSON Lines: a number's text that is not one")
            << json("{\"timestamp\":\"2024-01-02 08:00:00\",\"medicine\":null,\"site\":null,\"smbg\":1,"
                    "\"calories\":\"0x10\",\"a1c\":1,\"carbs\":1,\"notes\":null}\n")
            << std::vector<RefusedRow>{{3, "calories is not a number: '0x10'"}};
        QTest::newRow("JSON Lines: invalid UTF-8")
            << json("{\"timestamp\":\"2024-01-02 08:00:00\",\"medicine\":null,\"site\":null,\"smbg\":1,"
                    "\"calories\":1,\"a1c\":1,\"carbs\":1,\"notes\":\"\xc3\"}\n")
            << std::vector<RefusedRow>{{3, "not valid UTF-8"}};
        QTest::newRow("JSON Lines: field over 10 MB")
            << json("{\"timestamp\":\"2024-01-02 08:00:00\",\"medicine\":null,\"site\":null,\"smbg\":1,"
                    "\"calories\":1,\"a1c\":1,\"carbs\":1,\"notes\":\"" +
                    std::string(kLargestField + 1, 'x') + "\"}\n")
            << std::vector<RefusedRow>{{3, "a field over 10 MB"}};
    }
    void refusedRowsNameTheirLineAndReason() {
        QFETCH(std::string, file);
        QFETCH(std::vector<RefusedRow>, refused);
        TempDatabase db;
        const std::string before = Bytes(db);

        // With the default options one refused row keeps the whole file out. This is a result and
        // not a failure: error stays empty, and added still tells how many rows were good.
        const ImportOutcome all = ImportText(db.filePath(), file);
        QCOMPARE(all.refused, refused);
        QCOMPARE(all.error, std::string());
        QVERIFY(!all.written);
        QCOMPARE(Bytes(db), before);

        ImportOptions skipping;
        skipping.skipRefused = true;
        // The first import left the diary untouched, so the same file can go in again without its
        // good rows counting as duplicates.
        const ImportOutcome some = ImportText(db.filePath(), file, skipping);
        QVERIFY(some.written);
        QCOMPARE(some.refused, refused);
        // The good rows before and after are the same entry: both stored, as rows of one file never
        // duplicate each other.
        QCOMPARE(some.added, all.added);
        // The number depends on the file: one where an open quote swallows the last good row,
        // three where a good row with a long note stands between, two for the plain cases.
        QVERIFY(some.added >= 1);
        QCOMPARE(db.rows("SELECT count(*) FROM entry").at(0).at(0), std::to_string(some.added));
    }

    void sameFileTwiceAddsNothing_data() {
        QTest::addColumn<TransferFormat>("format");
        QTest::newRow("CSV") << TransferFormat::kCsv;
        QTest::newRow("JSON Lines") << TransferFormat::kJsonLines;
    }
    void sameFileTwiceAddsNothing() {
        QFETCH(TransferFormat, format);
        TempDatabase db;
        db.exec("INSERT INTO medtype (id, name) VALUES (1, 'insulin aspart')");
        db.exec(InsertEntry("'2024-01-01 08:00:00'", "1", "6.5", "120", "45", "NULL", "5", "'a'"));
        db.exec(InsertEntry("'2024-01-01 08:00:00'", "1", "6.5", "120", "45", "NULL", "5", "'a'"));
        // Medicine 99 and the site 5 of the entries above have no row with a name. Such entries
        // must be recognised again too, as must the largest 64-bit integer, a fraction, a zero, a
        // negative number and NULLs.
        db.exec(InsertEntry("'2024-01-02 08:00:00'", "99", "9223372036854775807", "0.1", "0", "-1", "NULL",
                            "NULL"));
        const std::string file = ExportText(db.filePath(), format);

        MakeEmptyDiary("other.s3db");
        const ImportOutcome first = ImportText("other.s3db", file);
        // The two equal entries both arrive: a row is compared with what the diary held before the
        // import and not with other rows of its file.
        QCOMPARE(first.added, 3);
        QCOMPARE(first.duplicates, 0);
        const std::string after = ReadFile("other.s3db");
        const ImportOutcome second = ImportText("other.s3db", file);
        // written tells that the import went through and not that rows were added: here it is true
        // with nothing added.
        QVERIFY2(second.written, second.error.c_str());
        QCOMPARE(second.added, 0);
        QCOMPARE(second.duplicates, 3);
        QCOMPARE(StoredEntries("other.s3db").size(), 3);

        // Back into the diary it came from: every row is already there.
        const ImportOutcome home = ImportText(db.filePath(), file);
        QCOMPARE(home.added, 0);
        QCOMPARE(home.duplicates, 3);
    }

    void duplicatesCompareWhatWouldBeStored_data() {
        QTest::addColumn<std::string>("row");
        QTest::addColumn<bool>("duplicate");
        QTest::newRow("the same row") << Row("2024-01-01 08:00:00") << true;
        // Numbers are compared by value: a trailing zero, a plus sign, a leading zero and a whole
        // number written as 45.0 make no difference to 6.5, 120, 7.1 and 45.
        QTest::newRow("numbers written otherwise")
            << Row("2024-01-01 08:00:00", "6.50,+120,07.1,45.0") << true;
        QTest::newRow("another second") << Row("2024-01-01 08:00:01") << false;
        QTest::newRow("another number") << Row("2024-01-01 08:00:00", "6.5,120,7.1,46") << false;
        QTest::newRow("an absent number") << Row("2024-01-01 08:00:00", "6.5,120,7.1,") << false;
        QTest::newRow("empty notes for absent")
            << std::string("2024-01-01 08:00:00,insulin aspart,Abdomen left,6.5,120,7.1,45,\"\"\n") << false;
        QTest::newRow("notes in another letter case")
            << Row("2024-01-01 08:00:00", "6.5,120,7.1,45", "N") << false;
        QTest::newRow("medicine in another letter case")
            << std::string("2024-01-01 08:00:00,Insulin aspart,Abdomen left,6.5,120,7.1,45,n\n") << false;
    }
    void duplicatesCompareWhatWouldBeStored() {
        QFETCH(std::string, row);
        QFETCH(bool, duplicate);
        TempDatabase db;
        // The stored dose is NULL because a file of version 1 carries none; with a dose in the
        // diary not even the same row would match.
        const ImportOutcome outcome = ImportBesideOneEntry(db, "NULL", kHeader + row);
        QCOMPARE(outcome.duplicates, duplicate ? 1 : 0);
        QCOMPARE(outcome.added, duplicate ? 0 : 1);
    }

    // An entry equal in all but its dose is another entry.
    void duplicatesCompareTheDose_data() {
        QTest::addColumn<std::string>("file");
        QTest::addColumn<bool>("duplicate");
        const std::string header = std::string(kCsvHeader) + "\n";
        const std::string row = "2024-01-01 08:00:00,insulin aspart,Abdomen left,6.5,120,7.1,45,n,";
        QTest::newRow("the same dose") << header + row + "4,rapid\n" << true;
        // The kind is left out here and is rapid in the case above, and both are duplicates: it
        // belongs to the medicine and takes no part in comparing entries.
        QTest::newRow("the same dose written otherwise") << header + row + "4.0,\n" << true;
        QTest::newRow("another dose") << header + row + "5,rapid\n" << false;
        QTest::newRow("no dose") << header + row + ",rapid\n" << false;
        QTest::newRow("a file of the first version: no dose")
            << kHeader + Row("2024-01-01 08:00:00") << false;
    }
    void duplicatesCompareTheDose() {
        QFETCH(std::string, file);
        QFETCH(bool, duplicate);
        TempDatabase db;
        const ImportOutcome outcome = ImportBesideOneEntry(db, "4", file);
        QCOMPARE(outcome.duplicates, duplicate ? 1 : 0);
        QCOMPARE(outcome.added, duplicate ? 0 : 1);
    }

    // A file of version 2 carries each medicine's kind: a new medicine takes it,
    // one the diary has is given it, by the first row naming it. A file of
    // version 1 leaves kinds as they are.
    void medicinesTakeTheKindTheFileCarries_data() {
        QTest::addColumn<std::string>("file");
        QTest::addColumn<bool>("dryRun");
        QTest::addColumn<QStringList>("medicines");
        const std::string header = std::string(kCsvHeader) + "\n";
        // The first medicine is named twice, and its first row wins: rapid, not mixed. The third
        // and fourth rows replace kinds the diary already has, other by rapid and long by other.
        // The last row names no medicine and changes none, and metformin, which no row names,
        // stays as it was.
        QTest::newRow("version 2") << header + "2024-01-01 08:00:00,Fiasp,,1,,,,,3,rapid\n" +
                                          "2024-01-02 08:00:00,Fiasp,,1,,,,,3,mixed\n" +
                                          "2024-01-03 08:00:00,insulin aspart,,1,,,,,3,rapid\n" +
                                          "2024-01-04 08:00:00,NPH insulin,,1,,,,,20,other\n" +
                                          "2024-01-05 08:00:00,,,1,,,,,,\n"
                                   << false
                                   << QStringList{"1|insulin aspart|rapid", "2|NPH insulin|other",
                                                  "3|metformin|other", "4|Fiasp|rapid"};
        QTest::newRow("version 2, dry run")
            << header + "2024-01-01 08:00:00,Fiasp,,1,,,,,3,rapid\n" +
                   "2024-01-03 08:00:00,insulin aspart,,1,,,,,3,rapid\n"
            << true << QStringList{"1|insulin aspart|other", "2|NPH insulin|long", "3|metformin|other"};
        // Without a kind in the file the new medicine is stored as other, and the long of NPH
        // insulin is kept rather than reset.
        QTest::newRow("version 1") << kHeader + "2024-01-01 08:00:00,Fiasp,,1,,,,\n" +
                                          "2024-01-03 08:00:00,insulin aspart,,1,,,,\n" +
                                          "2024-01-04 08:00:00,NPH insulin,,1,,,,\n"
                                   << false
                                   << QStringList{"1|insulin aspart|other", "2|NPH insulin|long",
                                                  "3|metformin|other", "4|Fiasp|other"};
    }
    void medicinesTakeTheKindTheFileCarries() {
        QFETCH(std::string, file);
        QFETCH(bool, dryRun);
        QFETCH(QStringList, medicines);
        TempDatabase db;
        db.exec("INSERT INTO medtype (id, name, kind) VALUES (1, 'insulin aspart', 'other'), "
                "(2, 'NPH insulin', 'long'), (3, 'metformin', 'other')");
        ImportOptions options;
        options.dryRun = dryRun;
        const ImportOutcome outcome = ImportText(db.filePath(), file, options);
        QCOMPARE(outcome.error, std::string());
        QCOMPARE(outcome.written, !dryRun);
        QCOMPARE(TextsOf(db.rows("SELECT id, name, kind FROM medtype ORDER BY id")), medicines);
    }

    void kindTheDiaryDoesNotKnowIsRefused() {
        TempDatabase db;
        const ImportOutcome outcome = ImportText(
            db.filePath(), std::string(kCsvHeader) + "\n2024-01-01 08:00:00,Fiasp,,1,,,,,3,fast\n" +
                               "2024-01-02 08:00:00,Fiasp,,1,,,,,3,\"\"\n");
        QCOMPARE(outcome.refused, (std::vector<RefusedRow>{
                                      {2, "medicine_kind is not one of rapid, long, mixed, other: 'fast'"},
                                      {3, "medicine_kind is not one of rapid, long, mixed, other: ''"}}));
        QVERIFY(!outcome.written);
    }

    // The import upgrades a diary of the first kind before it writes (after
    // today's backup); a dry run reads it as it is; a newer program's diary is
    // not written.
    void importIntoADiaryOfAnotherKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("dryRun");
        QTest::newRow("first kind") << "first" << false;
        QTest::newRow("first kind, dry run") << "first" << true;
        QTest::newRow("a newer program's") << "newer" << false;
    }
    void importIntoADiaryOfAnotherKind() {
        QFETCH(QString, kind);
        QFETCH(bool, dryRun);
        // The fixture must not create a diary here, since QFile::copy does not overwrite a file
        // that exists and the next line would fail.
        TempDatabase db(TempDatabase::kNoFile);
        QVERIFY(QFile::copy(TRESVANE_FIRST_KIND_DIARY, TempDatabase::kFileName));
        // QFile::copy takes over the permissions of its source, so a copy from a read-only source
        // tree could not be written to.
        QVERIFY(QFile::setPermissions(TempDatabase::kFileName, QFile::ReadOwner | QFile::WriteOwner));
        if (kind == "newer") {
            // Imitates a diary of a later program: it has the columns for dose and kind, but its
            // user_version is 2, one above the 1 that an upgrade sets below.
            db.exec("ALTER TABLE entry ADD COLUMN dose NUMERIC; ALTER TABLE medtype ADD COLUMN kind TEXT;"
                    "PRAGMA user_version = 2");
        }
        // Its own entries again, and one with a dose.
        const std::string own = ExportText(db.filePath(), TransferFormat::kCsv);
        // The added row has ten fields, so it counts on the export writing the version 2 header
        // even for a diary of the first kind; under the version 1 header it would be refused for
        // its column count.
        const std::string file = own + "2024-03-05 08:00:00,insulin aspart,Thigh left,6.1,,,,,4.5,rapid\n";
        const std::string before = Bytes(db);
        ImportOptions options;
        options.dryRun = dryRun;
        // The meter's "HI" the fixture holds in a number column is no number to import.
        options.skipRefused = true;
        const ImportOutcome outcome = ImportText(db.filePath(), file, options);
        // The refusal holds without a dry run and even though the rows themselves could be read:
        // the version of the diary alone decides, and its bytes stay as they were.
        if (kind == "newer") {
            QCOMPARE(outcome.error,
                     std::string("the diary was made by a newer version of Tresvane, and this version "
                                 "does not change it, so that nothing in it is damaged"));
            QVERIFY(!outcome.written);
            QVERIFY(Bytes(db) == before);
            return;
        }
        QCOMPARE(outcome.error, std::string());
        // The other seven entries of the diary are found again although the upgrade has given the
        // table a dose column: a dose absent from the file equals the NULL stored there.
        QCOMPARE(outcome.duplicates, 7);
        QCOMPARE(outcome.refused.size(), std::size_t(1));
        QCOMPARE(outcome.added, 1);
        QCOMPARE(outcome.upgraded, !dryRun);
        QCOMPARE(outcome.written, !dryRun);
        // The backup belongs to the upgrade, so a dry run, which does not upgrade, leaves none.
        // The directory is looked up relative to the current one.
        QCOMPARE(QDir("backups").entryList(QDir::Files).size(), dryRun ? 0 : 1);
        if (dryRun) {
            QVERIFY(Bytes(db) == before);
            return;
        }
        QCOMPARE(TextsOf(db.rows("PRAGMA user_version")), QStringList{"1"});
        QCOMPARE(TextsOf(db.rows("SELECT ts, dose FROM entry WHERE dose IS NOT NULL")),
                 QStringList{"2024-03-05 08:00:00|4.5"});
        // This is not the medicine of the added row, so its kind cannot come from there.
        QCOMPARE(TextsOf(db.rows("SELECT kind FROM medtype WHERE name = 'insulin lispro'")),
                 QStringList{"rapid"});
    }

    void missingNamesAreAddedExactly() {
        TempDatabase db;
        db.exec("INSERT INTO medtype (id, name) VALUES (4, 'insulin aspart'), (7, 'insulin aspart')");
        db.exec("INSERT INTO medlocation (id, name) VALUES (2, 'Arm')");
        // Names are matched to the letter: arm is not Arm, and the quoted name with a leading
        // blank is not the one without. A new name that two rows use is added once, and both rows
        // point to it.
        const ImportOutcome outcome =
            ImportText(db.filePath(), kHeader + "2024-01-01 08:00:00,insulin aspart,arm,1,1,1,1,a\n" +
                                          "2024-01-02 08:00:00,\" insulin aspart\",Arm,1,1,1,1,b\n" +
                                          "2024-01-03 08:00:00,\" insulin aspart\",arm,1,1,1,1,c\n");
        QVERIFY(outcome.written);
        QCOMPARE(outcome.medicinesAdded, std::vector<std::string>{" insulin aspart"});
        QCOMPARE(outcome.sitesAdded, std::vector<std::string>{"arm"});
        // A name found takes the first row so named; new rows follow the largest id.
        QCOMPARE(TextsOf(db.rows("SELECT notes, medid, locid FROM entry ORDER BY ts")),
                 (QStringList{"a|4|3", "b|8|2", "c|8|3"}));
    }

    void rowsWithoutANameTakeTheChosenOne() {
        TempDatabase db;
        db.exec("INSERT INTO medtype (id, name) VALUES (1, 'insulin aspart')");
        // The medicine is missing in two ways, as an absent field in the first row and as a quoted
        // empty one in the second; both take the chosen name.
        const std::string file = kHeader + "2024-01-01 08:00:00,,,1,1,1,1,a\n" +
                                 "2024-01-02 08:00:00,\"\",Thigh,1,1,1,1,b\n" +
                                 "2024-01-03 08:00:00,NPH insulin,,1,1,1,1,c\n";
        ImportOptions options;
        options.medicineForMissing = "insulin aspart";
        options.siteForMissing = "Arm";
        const ImportOutcome outcome = ImportText(db.filePath(), file, options);
        QVERIFY(outcome.written);
        // The join drops an entry whose medicine or site has no named row, so three results also
        // show that none was left without one. Arm and Thigh were not in the diary and had to be
        // added first.
        QCOMPARE(
            TextsOf(db.rows("SELECT notes, medtype.name, medlocation.name FROM entry, medtype, medlocation "
                            "WHERE medid=medtype.id AND locid=medlocation.id ORDER BY ts")),
            (QStringList{"a|insulin aspart|Arm", "b|insulin aspart|Thigh", "c|NPH insulin|Arm"}));
        // Chosen again, the same rows are duplicates.
        QCOMPARE(ImportText(db.filePath(), file, options).duplicates, 3);
    }

    void dryRunCountsAndWritesNothing() {
        TempDatabase db;
        const std::string before = Bytes(db);
        ImportOptions options;
        options.dryRun = true;
        const ImportOutcome outcome =
            ImportText(db.filePath(), kHeader + kGood + Row("no date") + kGood, options);
        // A dry run counts past the refused row without skipRefused being set, and both equal good
        // rows count, as they would in a real import.
        QCOMPARE(outcome.added, 2);
        QCOMPARE(outcome.refused.size(), std::size_t{1});
        QCOMPARE(outcome.medicinesAdded, std::vector<std::string>{"insulin aspart"});
        QVERIFY(!outcome.written);
        QCOMPARE(Bytes(db), before);
    }

    void cancelWritesNothingAndProgressIsTold() {
        TempDatabase db;
        const std::string before = Bytes(db);
        std::string file = kHeader;
        // Enough rows for progress to be reported more than once before the end, which the
        // cancelling below depends on. Carbs takes the counter, so no two rows are equal.
        for (int i = 0; i < 20000; ++i) {
            file += Row("2024-01-01 08:00:00", "1,1,1," + std::to_string(i));
        }
        std::atomic<bool> cancel = false;
        std::vector<std::uint64_t> told;
        ImportOptions options;
        options.cancel = &cancel;
        options.progress = [&](std::uint64_t bytes) {
            told.push_back(bytes);
            // Asks to stop at the second report and at no other: a third call would set the flag
            // back to false, so the import has to look at it in between.
            cancel = told.size() == 2;
        };
        const ImportOutcome outcome = ImportText(db.filePath(), file, options);
        QVERIFY(outcome.cancelled);
        QVERIFY(!outcome.written);
        QCOMPARE(Bytes(db), before);
        QVERIFY(told.size() >= 2);
        QVERIFY(told[0] > 0 && told[1] > told[0] && told.back() < file.size());

        // A null pointer means that the import cannot be cancelled. The callback still sets the
        // local flag, but nothing reads it now.
        options.cancel = nullptr;
        told.clear();
        QVERIFY(ImportText(db.filePath(), file, options).written);
        // The last report equals the size of the file, so a caller can show it as a share of the
        // whole and reach the end.
        QCOMPARE(told.back(), file.size());
        QVERIFY(std::is_sorted(told.begin(), told.end()));
    }

    void fileOfAnotherKindWritesNothing_data() {
        QTest::addColumn<std::string>("file");
        QTest::addColumn<std::string>("error");
        QTest::newRow("another header")
            << std::string("date,glucose\n2024-01-01,5\n")
            << std::string("the first line is not the header timestamp,medicine,site,"
                           "smbg,calories,a1c,carbs,notes,dose,medicine_kind of a Tresvane CSV file; "
                           "another program's CSV needs --map");
        // All names of version 1 are there, but the header is compared as a whole, and columns are
        // not matched by name. The message quotes the version 2 header, although files with the
        // version 1 header are read as well.
        QTest::newRow("header in another order")
            << std::string("medicine,timestamp,site,smbg,calories,a1c,carbs,notes\n")
            << std::string("the first line is not the header timestamp,medicine,site,"
                           "smbg,calories,a1c,carbs,notes,dose,medicine_kind of a Tresvane CSV file; "
                           "another program's CSV needs --map");
    }
    void fileOfAnotherKindWritesNothing() {
        QFETCH(std::string, file);
        QFETCH(std::string, error);
        TempDatabase db;
        const std::string before = Bytes(db);
        const ImportOutcome outcome = ImportText(db.filePath(), file);
        // A wrong header concerns the file and not a row, so it is told in error, where a bad row
        // would go into refused.
        QCOMPARE(outcome.error, error);
        QVERIFY(!outcome.written);
        QCOMPARE(Bytes(db), before);
    }
};

std::unique_ptr<QObject> MakeImportTests() {
    return std::make_unique<ImportTests>();
}

#include "test_import.moc"
