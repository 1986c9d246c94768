// Other programs' files read as the file states them: each export's rows as
// records (the time as written, glucose with its unit and source, doses by
// kind, carbohydrates, notes, and why a row is skipped or refused), each
// file told from its content as its own format and no other.
#include "foreign.h"
#include "foreign_import.h"
#include "foreign_table.h"
#include "transfer_fixture.h"

#include <QTest>

#include <fstream>
#include <sstream>

namespace {

// As the import reads it: decoded (the iPro2 file is UTF-16, as the real ones are).
std::string FixtureText(const std::string& name) {
    std::string error;
    const std::unique_ptr<std::istream> in =
        OpenDecoded(std::string(TRESVANE_FOREIGN_FIXTURES) + "/" + name, error);
    // A fixture that cannot be opened gives empty text, and the error is dropped. The tests still
    // fail: one checks that the text is not empty, the other expects a format that empty text does
    // not have.
    if (!in) {
        return {};
    }
    std::ostringstream text;
    text << in->rdbuf();
    return text.str();
}

// The unstated unit gets its own words here instead of going to FileUnitName, so a missing unit
// shows up in a comparison as such.
std::string UnitName(FileGlucoseUnit unit) {
    return unit == FileGlucoseUnit::kUnstated ? "unit not stated" : FileUnitName(unit);
}

// One record on a line: "line | when | what it holds | why skipped or refused".
QString Describe(const ForeignRecord& record) {
    // The stream's default number format drops trailing zeros, which is why the expected lines say
    // "glucose 6" and "rapid 5". A record without a time leaves its place empty, as in "2 |  |
    // skipped: ...".
    std::ostringstream out;
    out << record.line << " | " << record.when;
    if (record.glucose) {
        out << " | glucose " << *record.glucose << " " << UnitName(record.unit)
            << (record.sensor ? " sensor" : " meter");
    }
    // Pointers to the record's own fields, so the amounts print in this fixed order whatever the
    // order of columns in the file. Expected lines have to follow it: rapid, long, other insulin,
    // carbs.
    const std::pair<const char*, const std::optional<double>*> amounts[] = {
        {"rapid", &record.rapidUnits},
        {"long", &record.longUnits},
        {"other insulin", &record.otherUnits},
        {"carbs", &record.carbsGrams}};
    for (const auto& [name, amount] : amounts) {
        // *amount is the optional and **amount its number, so this asks whether a value is there,
        // not whether it is above zero; a dose of 0 would be printed.
        if (*amount) {
            out << " | " << name << " " << **amount;
        }
    }
    if (!record.notes.empty()) {
        out << " | notes " << record.notes;
    }
    if (!record.skip.empty()) {
        out << " | skipped: " << record.skip;
    }
    // Printed in addition to the values, not instead of them: a refused record can still carry
    // what was read before the refusal.
    if (!record.refusal.empty()) {
        out << " | refused: " << record.refusal;
    }
    return QString::fromStdString(out.str());
}

// The same record object is passed to Next each time, so a reader has to clear what the previous
// row left in it; a leftover dose or note would show in the next line. A false from Next can mean
// the end or a problem with the file, which the caller tells apart through FileProblem.
QStringList ReadAll(ForeignReader& reader) {
    QStringList records;
    ForeignRecord record;
    while (reader.Next(record)) {
        records << Describe(record);
    }
    return records;
}

} // namespace

// Needed for the value column of the number test.
Q_DECLARE_METATYPE(std::optional<double>)

class ForeignFormatTests : public QObject {
    Q_OBJECT

  private slots:
    void recordsAsTheFileStatesThem_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("fileUnit");
        QTest::addColumn<QStringList>("records");

        QTest::newRow("LibreView, Europe: mmol/L, day first, decimal commas in quotes")
            << FixtureText("libreview_eu.csv") << "libreview"
            << "mmol/L"
            << QStringList{
                   "3 | 25-04-2022 07:58 | glucose 5.6 mmol/L sensor",
                   "4 | 25-04-2022 08:03 | glucose 6.1 mmol/L sensor",
                   "5 | 25-04-2022 08:05 | rapid 4.5",
                   "6 | 25-04-2022 08:05 | carbs 45",
                   "7 | 25-04-2022 12:30 | glucose 7.2 mmol/L meter",
                   "8 | 25-04-2022 22:00 | long 18",
                   "9 | 25-04-2022 22:10 | notes Walk, 30 min",
                   "10 | 25-04-2022 23:00 | skipped: a blood ketone reading, which the diary does not keep",
                   "11 | 25-04-2022 23:15 | skipped: a record of type 0 without a value",
                   // The calculator's parts (meal 3, correction 1, changed by -0.5) when the whole is
                   // missing.
                   "12 | 26-04-2022 07:00 | rapid 3.5",
                   "13 | 26-04-2022 07:45 | refused: Historic Glucose mmol/L holds \"5,6,1\", which is not a "
                   "number",
               };
        // Food or insulin without an amount is kept as a note, because the event itself is worth
        // something to the diary. "1O5" holds a letter O, and one bad character is enough to
        // refuse the reading.
        QTest::newRow("LibreView, US: mg/dL, AM/PM, servings, values not given")
            << FixtureText("libreview_us.csv") << "libreview"
            << "mg/dL"
            << QStringList{
                   "3 | 04-25-2022 07:58 AM | glucose 102 mg/dL sensor",
                   "4 | 04-25-2022 08:03 AM | glucose 110 mg/dL sensor",
                   "5 | 04-25-2022 08:05 AM | carbs 45",
                   "6 | 04-25-2022 08:06 AM | notes food, carbohydrates not given",
                   "7 | 04-25-2022 12:30 PM | notes rapid-acting insulin, units not given",
                   "8 | 04-25-2022 01:00 PM | glucose 131 mg/dL meter",
                   "9 | 04-25-2022 09:00 PM | long 20",
                   "10 | 04-26-2022 12:15 AM | refused: Historic Glucose mg/dL holds \"1O5\", which is not a "
                   "number",
               };
        // The time stays as written, year first here, since the reader does not convert it. A
        // change of the reader's clock is reported with both times, as it explains a jump between
        // neighbouring rows.
        QTest::newRow("FreeStyle Libre desktop software: tabs, short rows, a clock change")
            << FixtureText("libre_desktop.txt") << "libre-desktop"
            << "mg/dL"
            << QStringList{
                   "3 | 2022/04/25 07:58 | glucose 102 mg/dL sensor",
                   "4 | 2022/04/25 08:03 | glucose 110 mg/dL sensor",
                   "5 | 2022/04/25 08:05 | rapid 6",
                   "6 | 2022/04/25 08:05 | carbs 50 | notes Breakfast",
                   "7 | 2022/04/25 12:30 | glucose 131 mg/dL meter",
                   "8 | 2022/04/25 21:00 | skipped: the reader's clock set from 2022/04/25 20:00 to "
                   "2022/04/25 21:00",
                   "9 | 2022/04/25 22:00 | skipped: a blood ketone reading, which the diary does not keep",
               };
        QTest::newRow("Dexcom Clarity: details first, Low and High, doses by kind")
            << FixtureText("dexcom.csv") << "dexcom"
            << "mg/dL"
            << QStringList{
                   "2 |  | skipped: the patient's details (FirstName)",
                   "3 |  | skipped: the patient's details (LastName)",
                   "4 |  | skipped: the details of a device",
                   "5 |  | skipped: an alert setting (High)",
                   "6 |  | skipped: an alert setting (Fall)",
                   "7 | 2022-04-25T07:58:12 | glucose 102 mg/dL sensor",
                   "8 | 2022-04-25T08:03:12 | skipped: a sensor reading of \"Low\", outside the range it "
                   "measures: no "
                   "number to store",
                   "9 | 2022-04-25T08:08:12 | skipped: a sensor reading of \"High\", outside the range it "
                   "measures: "
                   "no number to store",
                   "10 | 2022-04-25T08:10:00 | glucose 95 mg/dL meter",
                   "11 | 2022-04-25T08:15:00 | rapid 4.5",
                   "12 | 2022-04-25T08:15:00 | carbs 45",
                   "13 | 2022-04-25T18:00:00 | skipped: an event of type Exercise (Light)",
                   "14 | 2022-04-25T19:00:00 | skipped: an event of type Health (Illness)",
                   "15 | 2022-04-25T22:00:00 | long 18",
               };
        // The same format in the other unit: the unit is checked on the records and on the file as
        // a whole.
        QTest::newRow("Dexcom Clarity in mmol/L")
            << FixtureText("dexcom_mmol.csv") << "dexcom"
            << "mmol/L"
            << QStringList{
                   "2 |  | skipped: the patient's details (FirstName)",
                   "3 | 2022-04-25T07:58:12 | glucose 5.6 mmol/L sensor",
                   "4 | 2022-04-25T08:03:12 | skipped: a sensor reading of \"Low\", outside the range it "
                   "measures: no "
                   "number to store",
               };
        QTest::newRow("CareLink, US: commas, sections, basal rates and events skipped")
            << FixtureText("carelink_us.csv") << "carelink"
            << "mg/dL"
            << QStringList{
                   "7 | 4/25/22 08:05:00 | carbs 45",
                   "8 | 4/25/22 08:05:10 | rapid 4.5",
                   "9 | 4/25/22 07:55:00 | glucose 128 mg/dL meter",
                   "10 | 4/25/22 00:00:00 | skipped: the pump's basal rate (Basal Rate (U/h) 0.8): a rate, "
                   "not a dose",
                   "11 | 4/25/22 12:00:00 | skipped: a pump event (Suspend USER_SUSPEND)",
                   "12 | 4/25/22 09:00:00 | skipped: a bolus of which 0 U was delivered",
                   "13 | 4/25/22 10:00:00 | glucose 131 mg/dL meter",
                   "16 | 4/25/22 08:00:00 | glucose 125 mg/dL sensor",
                   "17 | 4/25/22 08:05:00 | glucose 112 mg/dL sensor",
               };
        // The same kind of export writes 25/04/22 here and 4/25/22 in the US file. The reader
        // hands over both as they stand, so the order of day and month is still open at this
        // stage. A day's total taken as one dose would show a large injection at midnight.
        QTest::newRow("CareLink, Europe: semicolons, decimal commas, mmol/L, automatic insulin's totals")
            << FixtureText("carelink_eu.csv") << "carelink"
            << "mmol/L"
            << QStringList{
                   "7 | 25/04/22 08:05:00 | carbs 45",
                   "8 | 25/04/22 08:05:10 | rapid 4.5",
                   "9 | 25/04/22 07:55:00 | glucose 7.1 mmol/L meter",
                   "10 | 25/04/22 06:22:00 | skipped: a pump event (Prime Type Tubing Fill)",
                   "13 | 24/04/22 00:00:00 | skipped: a day's total of the pump's automatic insulin, not one "
                   "dose",
                   "16 | 25/04/22 08:00:00 | glucose 6.9 mmol/L sensor",
                   "17 | 25/04/22 08:05:00 | glucose 7.3 mmol/L sensor",
               };
        // Twelve lines come before the first record. Whether a row gives its time in one column or
        // in two, it ends up in the one field "when".
        QTest::newRow("iPro2: tabs after the recorder's lines, Timestamp or Date and Time")
            << FixtureText("ipro2.txt") << "ipro2"
            << "mmol/L"
            << QStringList{
                   "13 | 25/04/22 07:05:00 | glucose 5.6 mmol/L sensor",
                   "14 | 25/04/22 07:10:00 | glucose 5.9 mmol/L sensor",
                   "15 | 25/04/22 07:12:00 | glucose 6.2 mmol/L meter",
                   "16 | 25/04/22 07:15:00 | skipped: a recorder event (Event Marker Meal)",
                   "17 | 25/04/22 07:20:00 | glucose 6 mmol/L sensor",
               };
        QTest::newRow("mySugr: quoted, date and time apart, one row of several values")
            << FixtureText("mysugr.csv") << "mysugr"
            << "mg/dL"
            << QStringList{
                   "2 | Apr 25, 2022 8:05:21 AM | glucose 112 mg/dL meter | rapid 6 | carbs 45 | notes "
                   "Porridge with "
                   "berries; Breakfast, Before the meal",
                   // The bolus calculator's parts when no pen or pump units are given.
                   "3 | Apr 25, 2022 12:30:00 PM | rapid 5 | notes Lunch",
                   "4 | Apr 25, 2022 6:00:00 PM | skipped: an entry without glucose, insulin, carbohydrates "
                   "or a note "
                   "(activity, weight, blood pressure and the like have no place in the diary)",
                   "5 | Apr 25, 2022 10:00:00 PM | long 18 | notes Bedtime",
                   "6 | Apr 26, 2022 7:15:00 AM | skipped: a meter reading of \"HI\", outside the range it "
                   "measures: "
                   "no number to store",
                   "7 | Apr 26, 2022 7:30:00 AM | glucose 98 mg/dL meter | notes Felt fine",
               };
        // Here the reading out of range shares its row with a dose of 2, so the record is kept and
        // the "LO" moves into the notes.
        QTest::newRow("mySugr of an older version: capitals, mmol/L, decimal commas")
            << FixtureText("mysugr_mmol.csv") << "mysugr"
            << "mmol/L"
            << QStringList{
                   "2 | Apr 25, 2022 8:05:21 AM | glucose 6.2 mmol/L meter | rapid 4.5 | carbs 40",
                   // A reading outside the range does not cost the dose of its row.
                   "3 | Apr 25, 2022 12:30:00 PM | rapid 2 | notes glucose \"LO\", outside the range the "
                   "meter "
                   "measures",
               };
        QTest::newRow("a row with a broken quote is refused with its line, the next read")
            << std::string(
                   "Index,Timestamp (YYYY-MM-DDThh:mm:ss),Event Type,Event Subtype,Glucose Value (mg/dL)\n"
                   "1,2022-04-25T07:58:12,EGV,,1\"02\n"
                   "2,2022-04-25T08:03:12,EGV,,104\n")
            << "dexcom"
            << "mg/dL"
            << QStringList{
                   "2 |  | refused: " + QString::fromStdString(kUnbalancedQuotes),
                   "3 | 2022-04-25T08:03:12 | glucose 104 mg/dL sensor",
               };
        // The glucose value is still in the record next to the refusal, so code that takes records
        // has to look at the refusal before it uses a value.
        QTest::newRow("a data row without a time is refused")
            << std::string(
                   "Index,Timestamp (YYYY-MM-DDThh:mm:ss),Event Type,Event Subtype,Glucose Value (mg/dL)\n"
                   "1,,EGV,,102\n")
            << "dexcom"
            << "mg/dL"
            << QStringList{"2 |  | glucose 102 mg/dL sensor | refused: the row has no date "
                           "and time"};
    }
    void recordsAsTheFileStatesThem() {
        QFETCH(std::string, text);
        QFETCH(QString, format);
        QFETCH(QString, fileUnit);
        QFETCH(QStringList, records);
        // Stops here when a fixture could not be opened, with a clearer failure than a long list
        // of missing records.
        QVERIFY(!text.empty());
        const ForeignFormat* known = ForeignFormatById(format.toStdString());
        // Checked before the call of open below, which would otherwise go through a null pointer.
        QVERIFY(known != nullptr);
        std::istringstream in(text);
        const std::unique_ptr<ForeignReader> reader = known->open(in);
        QCOMPARE(ReadAll(*reader), records);
        QCOMPARE(QString::fromStdString(reader->FileProblem()), QString());
        QCOMPARE(QString::fromStdString(UnitName(reader->FileUnit())), fileUnit);
        // Compared after reading to the end, when the whole input has been taken. The size is that
        // of the decoded text, so for the iPro2 fixture it is not the size of the UTF-16 file on
        // disk.
        QCOMPARE(reader->BytesRead(), text.size());
    }

    void eachFileIsItsOwnFormatAndNoOther_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<QString>("format"); // empty: none

        // The file's name serves as the row's name too, so a failure says which fixture was not
        // recognised.
        for (const auto& [file, format] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"libreview_eu.csv", "libreview"},
                 {"libreview_us.csv", "libreview"},
                 {"libre_desktop.txt", "libre-desktop"},
                 {"dexcom.csv", "dexcom"},
                 {"dexcom_mmol.csv", "dexcom"},
                 {"carelink_us.csv", "carelink"},
                 {"carelink_eu.csv", "carelink"},
                 {"ipro2.txt", "ipro2"},
                 {"mysugr.csv", "mysugr"},
                 {"mysugr_mmol.csv", "mysugr"}}) {
            QTest::newRow(file) << FixtureText(file) << format;
        }
        // The three bytes of the mark stand right before the first title and must not keep it from
        // matching.
        QTest::newRow("mySugr with a byte-order mark")
            << "\xef\xbb\xbf" + FixtureText("mysugr.csv") << "mysugr";
        // The program's own export must not be claimed by a foreign format.
        QTest::newRow("Tresvane's CSV") << std::string(kCsvHeader) + "\n2022-04-25 08:00:00,,,102,,,,,,\n"
                                        << "";
        QTest::newRow("a plain CSV of readings")
            << std::string("Date,Time,Glucose\n25/04/2022,08:00,5.6\n") << "";
        // Two matching titles are not enough: a table made by hand can name them as well, without
        // the rest of the columns the reader relies on.
        QTest::newRow("a table naming some of LibreView's columns")
            << std::string("Device Timestamp,Historic Glucose mg/dL\n25-04-2022 08:00,102\n") << "";
        // Translated titles are not read (only English exports are).
        QTest::newRow("LibreView in German")
            << std::string(
                   "Glukosewerte,Erstellt am,26-04-2022 10:15 UTC,Erstellt von,Test\r\n"
                   "Gerät,Seriennummer,Gerätezeitstempel,Aufzeichnungstyp,Glukosewert-Verlauf mmol/L\r\n")
            << "";
        // The titles are right but the delimiter is not the one this format uses, so the line as a
        // whole is a single field to it.
        QTest::newRow("LibreView's columns split by semicolons")
            << std::string("Device;Serial Number;Device Timestamp;Record Type;Historic Glucose mg/dL\n")
            << "";
        QTest::newRow("empty") << std::string() << "";
        // The titles occur in the text, but as JSON keys; recognition has to compare whole columns
        // and not search for words.
        QTest::newRow("JSON") << std::string("{\"Record Type\": 0, \"Device Timestamp\": 1}\n") << "";
    }
    void eachFileIsItsOwnFormatAndNoOther() {
        QFETCH(std::string, text);
        QFETCH(QString, format);
        std::istringstream in(text);
        // Read once and shared by all the recognisers below, so asking one of them cannot move the
        // input for the next.
        const FileSample sample = ReadSample(in);
        const ForeignFormat* found = RecogniseForeignFormat(sample);
        // A null result becomes an empty string, which is how the data writes "none".
        QCOMPARE(QString(found != nullptr ? found->id : ""), format);
        // Not only first in the list: every other format turns it down.
        for (const ForeignFormat& other : ForeignFormats()) {
            // For "dexcom" exactly the format with that id may say yes; for an empty format each
            // one has to say no.
            QCOMPARE(other.recognise(sample), format == other.id);
        }
    }

    // The expected names are the columns the message lists for the user. Three dots stand for a
    // title whose ending varies: "Historic Glucose..." covers both the mg/dL and the mmol/L title.
    void aFileWithoutItsHeaderSaysWhatIsMissing_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("columns");
        QTest::newRow("libreview") << "libreview"
                                   << "Device, Serial Number, Device Timestamp, Record Type";
        QTest::newRow("libre-desktop") << "libre-desktop"
                                       << "ID, Time, Record Type, Historic Glucose...";
        // "Timestamp..." stands for the longer title seen in the data above, "Timestamp
        // (YYYY-MM-DDThh:mm:ss)".
        QTest::newRow("dexcom") << "dexcom"
                                << "Index, Timestamp..., Event Type, Event Subtype";
        QTest::newRow("carelink") << "carelink"
                                  << "Index, Date, Time, New Device Time";
        QTest::newRow("ipro2") << "ipro2"
                               << "Index, Date, Time, Timestamp, Sensor Glucose...";
        QTest::newRow("mysugr") << "mysugr"
                                << "date, time, tags, basal injection units, note";
    }
    void aFileWithoutItsHeaderSaysWhatIsMissing() {
        QFETCH(QString, format);
        QFETCH(QString, columns);
        // The header after the lines where it is looked for counts as missing too.
        std::string text;
        for (std::size_t i = 0; i < kSampleLines; ++i) {
            text += "a title line\n";
        }
        text += "Date,Time,Glucose\n25/04/2022,08:00,5.6\n";
        std::istringstream in(text);
        // A file without the header still gets a reader; the failure shows when Next returns false
        // and FileProblem has text.
        const std::unique_ptr<ForeignReader> reader = ForeignFormatById(format.toStdString())->open(in);
        ForeignRecord record;
        QVERIFY(!reader->Next(record));
        const QString problem = QString::fromStdString(reader->FileProblem());
        // The message carries the format's display name, not its id, so that a user can recognise
        // it.
        QVERIFY2(problem.contains("the columns " + columns + " of a " +
                                  ForeignFormatById(format.toStdString())->name),
                 qPrintable(problem));
        // Translated exports are not read, so a missing header may just be one in another
        // language; the message has to say what to do about it.
        QVERIFY2(problem.contains("export the file again in English"), qPrintable(problem));
        // A second call must stay false: the reader may not go on with the rows below as if the
        // header had been found.
        QVERIFY(!reader->Next(record));
    }

    // Recognition splits the sample's lines itself; they must split as the reader splits the file.
    void sampleLinesSplitAsTheReaderSplitsThem_data() {
        QTest::addColumn<std::string>("line");
        QTest::addColumn<char>("delimiter");
        // Three fields: the comma in the date does not split, and each doubled quote becomes one,
        // giving say "hi".
        QTest::newRow("quoted delimiter and quotes")
            << std::string("\"Apr 25, 2022\",\"say \"\"hi\"\"\",x") << ',';
        // Four fields: a delimiter at the start and one at the end each have an empty field beside
        // them.
        QTest::newRow("empty fields") << std::string(",,a,") << ',';
        QTest::newRow("empty quoted") << std::string("\"\";b") << ';';
        // Without a tab the line is one field, not none, and its blank does not split it.
        QTest::newRow("tabs, one field") << std::string("Test Patient") << '\t';
    }
    // The expected fields come from CsvReader itself instead of being written out, so a change to
    // how the reader splits has to be made in SplitLine as well, or this fails.
    void sampleLinesSplitAsTheReaderSplitsThem() {
        QFETCH(std::string, line);
        QFETCH(char, delimiter);
        std::istringstream in(line);
        CsvReader reader(in, delimiter);
        CsvRecord record;
        // The line has no newline at its end, and the reader must still give it as a record.
        QVERIFY(reader.Next(record));
        QVERIFY(record.error.empty());
        std::vector<std::string> expected;
        for (const CsvField& field : record.fields) {
            expected.push_back(field.text);
        }
        // Compares the number of fields too, so a dropped empty field at the end is noticed.
        QCOMPARE(SplitLine(line, delimiter), expected);
    }

    // An empty optional means that the text is not a number. This is different from zero, which
    // would be stored as a reading or a dose.
    void numbersWithEitherDecimalMark_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("value");
        QTest::newRow("point") << "5.6" << std::optional(5.6);
        QTest::newRow("comma") << "5,6" << std::optional(5.6);
        // Blanks at both ends are ignored and do not make the field unreadable.
        QTest::newRow("blanks around") << " 4,5 " << std::optional(4.5);
        // A sign is accepted, as a correction can be negative: the LibreView data above has a
        // change of -0.5.
        QTest::newRow("below zero") << "-0,5" << std::optional(-0.5);
        QTest::newRow("whole") << "120" << std::optional(120.0);
        // With both marks present the text is turned down, not read with the comma as a thousands
        // separator.
        QTest::newRow("both marks") << "1,234.5" << std::optional<double>();
        QTest::newRow("two commas") << "5,6,1" << std::optional<double>();
        QTest::newRow("text") << "Low" << std::optional<double>();
    }
    void numbersWithEitherDecimalMark() {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, value);
        // The optionals are compared for equality without a tolerance, so "5,6" has to give the
        // very same double as the literal 5.6.
        QCOMPARE(ReadFieldNumber(text.toStdString()), value);
    }
};

// Declared again in main.cpp and not in a header, so a change to this signature has to be made
// there too.
std::unique_ptr<QObject> MakeForeignFormatTests() {
    return std::make_unique<ForeignFormatTests>();
}

#include "test_foreign_formats.moc"
