// Nightscout's JSON and Diaguard's backup as the records their readers give,
// row by row as the files state them, and which files each format takes for its own.
#include "foreign.h"

#include <QTest>

#include <fstream>
#include <memory>
#include <sstream>

namespace {

std::string FixturePath(const std::string& name) {
    return std::string(TRESVANE_FOREIGN_FIXTURES) + "/" + name;
}

// Reads the bytes as they are, in binary and without decoding, so line ends and line numbers match
// the file on disk. A file that cannot be opened gives an empty string.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Twelve significant digits without trailing zeros: 110.0 prints as 110 and 1.5E1 as 15, while
// 0.35 stays 0.35 without the noise of its binary form.
QString Number(double value) {
    return QString::number(value, 'g', 12);
}

// One record on one line, every field it holds named, so a table row shows all of it.
QString Describe(const ForeignRecord& record) {
    // The line number always comes first and the other parts follow in a fixed order, each left
    // out when the record does not hold it. A field set by mistake therefore lengthens the text
    // and fails the comparison.
    QStringList parts{QString::number(record.line)};
    if (!record.when.empty()) {
        parts << "when " + QString::fromStdString(record.when);
    }
    if (record.glucose) {
        // A unit that is neither of the two prints as unstated, so a reader that leaves the unit
        // open can be told from one that assumes mg/dL.
        const char* unit = record.unit == FileGlucoseUnit::kMgPerDl    ? "mg/dL"
                           : record.unit == FileGlucoseUnit::kMmolPerL ? "mmol/L"
                                                                       : "unstated";
        parts << QString("glucose %1 %2 %3")
                     .arg(Number(*record.glucose), unit, record.sensor ? "sensor" : "meter");
    }
    // The test is for presence, not for size: a dose of zero that the reader did set would print
    // as "rapid 0".
    if (record.rapidUnits) {
        parts << "rapid " + Number(*record.rapidUnits);
    }
    if (record.longUnits) {
        parts << "long " + Number(*record.longUnits);
    }
    if (record.otherUnits) {
        parts << "other " + Number(*record.otherUnits);
    }
    if (record.carbsGrams) {
        parts << "carbs " + Number(*record.carbsGrams);
    }
    if (!record.notes.empty()) {
        parts << "notes " + QString::fromStdString(record.notes);
    }
    // A skip is something the reader understood but does not pass on as an entry; a refusal is
    // something it could not read. Either may stand beside a time or notes already taken from the
    // same record.
    if (!record.skip.empty()) {
        parts << "skip " + QString::fromStdString(record.skip);
    }
    if (!record.refusal.empty()) {
        parts << "refused " + QString::fromStdString(record.refusal);
    }
    return parts.join(" | ");
}

// Runs one reader over a text held in memory and lists its records. An unknown format id comes
// back as a single line naming it, so a mistyped id shows up in the failed comparison instead of
// crashing on a null pointer.
QStringList ReadAll(const char* formatId, const std::string& text, std::string* problem = nullptr) {
    const ForeignFormat* format = ForeignFormatById(formatId);
    if (!format) {
        return {"no format " + QString(formatId)};
    }
    std::istringstream in(text);
    const std::unique_ptr<ForeignReader> reader = format->open(in);
    QStringList records;
    // One record is used for every call, so Next has to clear what the previous row left. A
    // glucose carried over into the next record would show in its description.
    ForeignRecord record;
    while (reader->Next(record)) {
        records << Describe(record);
    }
    // Asked for only after Next has returned false, when the reader has seen all it is going to
    // see. Callers that do not care may pass null.
    if (problem) {
        *problem = reader->FileProblem();
    }
    return records;
}

// Recognition is given a sample, as in a real import, and not the whole text.
FileSample SampleOf(const std::string& text) {
    std::istringstream in(text);
    return ReadSample(in);
}

// One line of readings as Nightscout's API gives them, count objects long.
std::string ManyReadings(int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        // Adding i to 100000 keeps the tail of the id at six digits, unique per object. The time
        // grows by five minutes each, and the LL matters: 19999 times 300000 is 5999700000, too
        // large for a 32-bit int. Values run from 60 to 259 and start again, well above the low
        // numbers that stand for a sensor status.
        text += std::string(i ? "," : "") + R"({"_id":"6266a8e1c5b2a0001d1e)" + std::to_string(100000 + i) +
                R"(","device":"xDrip-DexcomG6","date":)" + std::to_string(1650895521000 + i * 300000LL) +
                R"(,"sgv":)" + std::to_string(60 + i % 200) +
                R"(,"delta":-1.5,"direction":"Flat","type":"sgv"})";
    }
    return text + "]";
}

} // namespace

class ForeignJsonTests : public QObject {
    Q_OBJECT

  private slots:
    // Each row gives a text and the exact records expected from it. Times stay as the file writes
    // them, since converting them to local time is not the reader's work.
    void recordsAsTheFileStatesThem_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<std::string>("text");
        QTest::addColumn<QStringList>("records");

        // The whole file is one line, so every record says 1. The eight objects give five
        // readings, two skips and one refusal; a status code in the sgv field must not pass as a
        // glucose of 5.
        QTest::newRow("Nightscout entries, one line")
            << "nightscout" << ReadFixture("nightscout_entries.json")
            << QStringList{
                   "1 | when 2022-04-25T14:05:21.000Z | glucose 123 mg/dL sensor",
                   "1 | when 2022-04-25T16:10:21.000+02:00 | glucose 131 mg/dL sensor",
                   "1 | when 1650896121000 | glucose 140 mg/dL sensor",
                   "1 | when 2022-04-25T14:20:00.000Z | glucose 118 mg/dL meter",
                   "1 | when 2022-04-25T14:20:01.000Z | skip a sensor calibration (cal)",
                   "1 | when 2022-04-25T14:25:21.000Z | skip a sensor status code (sgv 5), not a reading",
                   "1 | refused an object without a time (no dateString, created_at, date or mills)",
                   "1 | when 2022-04-25T22:35:21+08:00 | glucose 97 mg/dL sensor",
               };
        // In a file spread over many lines the number is the line on which the object starts. The
        // unit is settled per object, so mmol/L and mg/dL stand side by side. A dose whose kind is
        // not known goes to other, even when its notes name the insulin.
        QTest::newRow("Nightscout treatments, pretty-printed")
            << "nightscout" << ReadFixture("nightscout_treatments.json")
            << QStringList{
                   "2 | when 2022-04-25T12:02:00.000Z | rapid 4.5 | carbs 45 | notes Pasta",
                   "12 | when 2022-04-25T15:30:00+02:00 | rapid 1.5",
                   "19 | when 2022-04-25T15:00:00Z | rapid 1 | carbs 12",
                   "27 | when 1650900000000 | carbs 15",
                   "34 | when 2022-04-25T16:00:00.000Z | notes Sick day, \"flu\" \u00e9t\u00e9",
                   "41 | when 2022-04-25T16:05:00.000Z | skip Temp Basal (a pump's basal rate, not a dose)",
                   "50 | when 2022-04-25T16:10:00.000Z | glucose 6.2 mmol/L meter",
                   "59 | when 2022-04-25T16:15:00.000Z | glucose 140 mg/dL sensor",
                   "68 | when 2022-04-25T17:00:00.000Z | skip Site Change",
                   "74 | when 2022-04-25T15:40:00.000Z | rapid 0.35",
                   "86 | when 1650862800000 | long 14",
                   "96 | when 2022-04-25T20:00:00.000Z | other 12 | notes Lantus 12 U",
                   "105 | when 2022-04-25T18:00:00.000Z | notes Run | skip Exercise",
                   "113 | when 2022-04-25T19:00:00.000Z | skip Meal Bolus without insulin, carbs, glucose or "
                   "notes",
                   "121 | refused an object without a time (no dateString, created_at, date or mills)",
               };
        QTest::newRow("Nightscout API v3, the array inside an object")
            << "nightscout" << ReadFixture("nightscout_v3.json")
            << QStringList{"2 | when 1650895521000 | glucose 123 mg/dL sensor",
                           "3 | when 1650896000000 | carbs 20"};
        QTest::newRow("entries and treatments in one object")
            << "nightscout"
            << std::string("{\"entries\": [{\"type\":\"sgv\",\"sgv\":101,\"date\":1650895521000}],\n"
                           "\"note\": {\"a\": [1, \"]\"]}, \"count\": 2,\n"
                           "\"treatments\": [\n"
                           " {\"eventType\":\"Correction Bolus\",\"insulin\":2,"
                           "\"created_at\":\"2022-04-25T10:00:00Z\"}]}")
            << QStringList{"1 | when 1650895521000 | glucose 101 mg/dL sensor",
                           "4 | when 2022-04-25T10:00:00Z | rapid 2"};
        // An event such as Site Change alone is skipped, but this one brings a reading worth
        // keeping. The event's name goes in front of the notes, joined by a semicolon, and Finger
        // makes it a meter reading.
        QTest::newRow("a device event with a reading keeps it, named")
            << "nightscout"
            << std::string(
                   R"([{"eventType":"Sensor Start","glucose":7.5,"units":"mmol","glucoseType":"Finger",)"
                   R"("notes":"new sensor","created_at":"2022-04-25T08:00:00+01:00"}])")
            << QStringList{"1 | when 2022-04-25T08:00:00+01:00 | glucose 7.5 mmol/L meter | notes Sensor "
                           "Start; new sensor"};
        // What was complete before the break is kept, and the broken object becomes a refusal on
        // its own line. The file as a whole reports no problem, because it was of the format.
        QTest::newRow("cut short inside an object")
            << "nightscout"
            << std::string("[{\"type\":\"sgv\",\"sgv\":99,\"date\":1},\n{\"type\":\"sgv\",\"sgv\":1")
            << QStringList{"1 | when 1 | glucose 99 mg/dL sensor",
                           "2 | refused the file ends inside this object: it may have been cut short"};
        QTest::newRow("cut short between objects")
            << "nightscout" << std::string("[{\"type\":\"mbg\",\"mbg\":99,\"date\":1},\n")
            << QStringList{
                   "1 | when 1 | glucose 99 mg/dL meter",
                   "2 | refused the file ends before its closing bracket: it may have been cut short"};
        // After each bad element the reader has to find its place again: seven elements give seven
        // records, four of them refusals. The brace inside the note's string must not close its
        // object, while the stray one outside counts as an element.
        QTest::newRow("elements that are not objects, or not JSON")
            << "nightscout"
            << std::string("[1, \"x\", {\"sgv\":120,\"date\":2}, {\"sgv\":120,,}, {\"eventType\":\"Note\","
                           "\"notes\":\"\\\"}\",\"date\":3}, }, {\"sgv\":80,\"date\":4}]")
            << QStringList{"1 | refused an element of the array that is not an object",
                           "1 | refused an element of the array that is not an object",
                           "1 | when 2 | glucose 120 mg/dL sensor",
                           "1 | refused this object is not valid JSON",
                           "1 | when 3 | notes \"}",
                           "1 | refused an element of the array that is not an object",
                           "1 | when 4 | glucose 80 mg/dL sensor"};
        // A valid file with nothing in it: no records and no problem, unlike an empty text, which
        // is not of the format.
        QTest::newRow("an empty array") << "nightscout" << std::string(" [ ]\n") << QStringList{};

        // An entry line and the lines under it make one record, numbered by the entry line. The
        // line break inside the quoted note stays in the text and does not split the record.
        QTest::newRow("Diaguard backup")
            << "diaguard" << ReadFixture("diaguard_backup.csv")
            << QStringList{
                   "5 | when 2022-04-25 07:10:00 | glucose 120 mg/dL meter | notes Tags: just woke up",
                   "8 | when 2022-04-25 07:30:00 | glucose 133 mg/dL meter | rapid 7.5 | carbs 40 | notes "
                   "Breakfast; with \"jam\"; Food: 50 g Rye bread, 150 g Apple",
                   "14 | when 2022-04-25 08:00:00 | long 14",
                   "16 | when 2022-04-25 11:12:00 | skip activity, pulse",
                   "19 | when 2022-04-25 12:05:00 | glucose 55 mg/dL meter",
                   "22 | when 2022-04-25 13:00:00 | notes Headache",
                   "23 | when 2022-04-25 14:00:00 | refused line 24: the bloodsugar value \"high\" is not a "
                   "number",
                   "25 | when 2022-04-25 18:00:00 | carbs 60 | notes Note over\ntwo lines",
                   "28 | when 2022-04-25 21:00:00 | skip hba1c",
               };
        // The older layout puts the value before the category, the reverse of the measurement
        // lines in the next row. Reading it in the newer order would look for a number in
        // "bloodsugar".
        QTest::newRow("Diaguard, database version 18: value before category")
            << "diaguard"
            << std::string("\"meta\";\"18\"\n\"entry\";\"2016-01-01 08:00:00\";\"\"\n"
                           "\"measurement\";\"110.0\";\"bloodsugar\"\n\"measurement\";\"4.0\";\"bolus\"\n"
                           "\"measurement\";\"3.0\";\"meal\"\n")
            << QStringList{"2 | when 2016-01-01 08:00:00 | glucose 110 mg/dL meter | rapid 4 | carbs 3"};
        // The measurement under the undated entry gives no record of its own and goes with the
        // refused entry, so it is not attached to the next one. After the unbalanced quotes
        // reading resumes on the following line. A meal of 0.0 counts as nothing recorded and is
        // skipped.
        QTest::newRow("Diaguard, lines out of place")
            << "diaguard"
            << std::string("\"meta\";\"23\"\r\n\"measurement\";\"bloodsugar\";\"90.0\"\r\n"
                           "\"entry\";;\"no date\"\r\n\"measurement\";\"bloodsugar\";\"90.0\"\r\n"
                           "\"entry\";\"2022-01-01 10:00:00\";\r\n\"measurement\";\"meal\";\"1.5E1\"\r\n"
                           "\"foodEaten\";\"Unknown food\";\"80.0\"\r\n\"entry\";\"2022-01-01 \"11\";\r\n"
                           "\"entry\";\"2022-01-01 12:00:00\";\r\n\"measurement\";\"meal\";\"0.0\"\r\n")
            << QStringList{"2 | refused a \"measurement\" line before any \"entry\" line",
                           "3 | notes no date | refused an entry without its date and time",
                           "5 | when 2022-01-01 10:00:00 | carbs 15 | notes Food: 80 g Unknown food",
                           "8 | refused unbalanced quotes",
                           "9 | when 2022-01-01 12:00:00 | skip a meal without carbohydrates"};
    }
    void recordsAsTheFileStatesThem() {
        QFETCH(QString, format);
        QFETCH(std::string, text);
        QFETCH(QStringList, records);
        std::string problem;
        // The byte array made by toUtf8 lives until the end of this statement, so the pointer
        // stays valid for the whole call.
        const QStringList read = ReadAll(format.toUtf8().constData(), text, &problem);
        // Refused records alone must not turn into a problem with the file; that is kept for a
        // text that is not of the format.
        QCOMPARE(QString::fromStdString(problem), QString());
        QCOMPARE(read, records);
    }

    void filesNotOfTheFormat_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<std::string>("text");
        QTest::newRow("Nightscout: not JSON") << "nightscout" << std::string("Date;BG\n01/02/2024;5,5\n");
        QTest::newRow("Nightscout: empty") << "nightscout" << std::string("  \n");
        QTest::newRow("Diaguard: no meta line")
            << "diaguard" << std::string("\"entry\";\"2022-04-25 07:10:00\";\n");
        QTest::newRow("Diaguard: empty") << "diaguard" << std::string();
    }
    void filesNotOfTheFormat() {
        QFETCH(QString, format);
        QFETCH(std::string, text);
        std::string problem;
        // Such a text must give no records at all, not even a refusal, and say so through
        // FileProblem instead.
        QCOMPARE(ReadAll(format.toUtf8().constData(), text, &problem), QStringList{});
        QVERIFY2(!problem.empty(), "a file not of the format says so");
    }

    // Each format takes its own files and no other's; Tresvane's own and a plain table go to none.
    void recognition_data() {
        // A null QString in the second column means that no format may claim the text.
        QTest::addColumn<std::string>("text");
        QTest::addColumn<QString>("format");
        QTest::newRow("Nightscout entries") << ReadFixture("nightscout_entries.json") << "nightscout";
        QTest::newRow("Nightscout treatments") << ReadFixture("nightscout_treatments.json") << "nightscout";
        QTest::newRow("Nightscout API v3") << ReadFixture("nightscout_v3.json") << "nightscout";
        // About 276000 characters on one line, so the sample stops in the middle of the array.
        // Recognition has to work from the objects seen so far without needing the closing
        // bracket.
        QTest::newRow("Nightscout entries, sample ends inside the array")
            << ManyReadings(2000) << "nightscout";
        QTest::newRow("Diaguard backup") << ReadFixture("diaguard_backup.csv") << "diaguard";
        // The three bytes in front must not hide the quoted word, and a meta line with nothing
        // after it is enough.
        QTest::newRow("Diaguard backup, byte-order mark, nothing but meta")
            << std::string("\xef\xbb\xbf\"meta\";\"23\"\n") << "diaguard";
        QTest::newRow("Tresvane JSON Lines")
            << std::string("{\"format\":\"tresvane-entries\",\"version\":2}\n"
                           "{\"timestamp\":\"2024-01-01 08:00:00\",\"smbg\":120,\"notes\":\"date\"}\n")
            << QString();
        QTest::newRow("plain CSV") << std::string("Date;BG;Carbs\n01/02/2024;5,5;40\n") << QString();
        // A date key in an object is too common to count by itself; none of the keys here belongs
        // to a Nightscout record.
        QTest::newRow("JSON of something else")
            << std::string("[{\"name\":\"walk\",\"date\":\"2024-01-01\",\"steps\":4000}]") << QString();
        // The words appear as plain strings in the array, not as keys of an object, so a mere
        // search of the text would be fooled.
        QTest::newRow("keys only as text")
            << std::string("[\"sgv\", \"dateString\", \"eventType\"]") << QString();
        // The meta line alone sufficed above, but here the line after it is not one that a backup
        // holds, and that has to rule it out.
        QTest::newRow("a meta line of another program")
            << std::string("\"meta\";\"23\"\n\"Date\";\"Value\"\n") << QString();
        QTest::newRow("empty") << std::string() << QString();
    }
    void recognition() {
        QFETCH(std::string, text);
        QFETCH(QString, format);
        const FileSample sample = SampleOf(text);
        for (const ForeignFormat& known : ForeignFormats()) {
            // Every format is asked, not only the expected one, so two formats claiming the same
            // text are caught even if the right one would be found first. With a null expectation
            // the comparison is false for each, and all must decline.
            QVERIFY2(known.recognise(sample) == (format == known.id), known.id);
        }
        const ForeignFormat* recognised = RecogniseForeignFormat(sample);
        // No match gives an empty string, which QString treats as equal to the null one in the
        // table.
        QCOMPARE(QString(recognised ? recognised->id : ""), format);
    }

    // Years of readings on one line read object by object, each from the line it starts on.
    void aLongLineOfReadings() {
        const int count = 20000;
        const std::string text = ManyReadings(count);
        std::istringstream in(text);
        const std::unique_ptr<ForeignReader> reader = ForeignFormatById("nightscout")->open(in);
        ForeignRecord record;
        int read = 0;
        std::string last;
        while (reader->Next(record)) {
            // Checked on every pass, since objects read piece by piece from one long line must not
            // be counted as lines of their own.
            QCOMPARE(record.line, std::int64_t(1));
            QVERIFY2(record.refusal.empty() && record.skip.empty(), record.refusal.c_str());
            ++read;
            last = Describe(record).toStdString();
        }
        QCOMPARE(read, count);
        // Worked from the last index, 19999: the time is 1650895521000 plus 5999700000, which is
        // 1656895221000, and the value is 60 plus 199, which is 259. A reading lost or repeated on
        // the way would change the count or this text.
        QCOMPARE(last, "1 | when " + std::to_string(1650895521000 + (count - 1) * 300000LL) + " | glucose " +
                           std::to_string(60 + (count - 1) % 200) + " mg/dL sensor");
        // Once Next has returned false the byte count must cover the whole text, the closing
        // bracket included.
        QCOMPARE(reader->BytesRead(), std::uint64_t(text.size()));
    }
};

std::unique_ptr<QObject> MakeForeignJsonTests() {
    return std::make_unique<ForeignJsonTests>();
}

#include "test_foreign_json.moc"
