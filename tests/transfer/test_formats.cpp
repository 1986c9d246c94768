// The two formats on their own: what the writers write for each kind of value,
// and how the CSV reader splits records and counts lines.
#include "csv.h"
#include "jsonl.h"
#include "stored_values.h"
#include "transfer_fixture.h"
#include "transfer_statements.h"

#include <QTest>

#include <limits>
#include <memory>
#include <sstream>

// Feeds the entry writers and readers from strings in memory and compares the exact text, fields,
// line numbers and refusals that come out; no diary is opened. Most tests are pairs: a slot ending
// in _data fills a table, and the slot of the same name runs once per row and fetches the columns
// by name. Entry builds values for the writers, and Records flattens what CsvReader yields so that
// one comparison can check it. Later tests send entries through the JSON Lines writer and back,
// and read small files of both format versions through the common EntrySource interface.
Q_DECLARE_METATYPE(TransferEntry)

namespace {

TransferEntry Entry(std::optional<std::string> notes, EntryNumber smbg = {EntryNumber::kReal, "6.5"},
                    EntryNumber dose = {}, std::optional<std::string> kind = std::nullopt) {
    // The order is that of the file's columns: timestamp, medicine, site, smbg, calories, a1c,
    // carbs, notes, dose, kind. The medicine holds a comma and quotes, site and a1c are absent,
    // and carbs is the smallest 64-bit integer, so a line covers these cases whatever the caller
    // varies.
    return TransferEntry{"2024-05-01 07:30:00",
                         "insulin, \"fast\"",
                         std::nullopt,
                         smbg,
                         {EntryNumber::kInteger, "120"},
                         {},
                         {EntryNumber::kInteger, "-9223372036854775808"},
                         std::move(notes),
                         std::move(dose),
                         std::move(kind)};
}

// Records as "line:field|field", a quoted empty field as "\"\"" and an error as "line:!error".
QStringList Records(const std::string& text, char delimiter = ',') {
    std::istringstream in(text);
    CsvReader reader(in, delimiter);
    CsvRecord record;
    QStringList records;
    // A refused record still makes Next return true, so the loop runs on to the end of the text
    // and the records after an error are listed too.
    while (reader.Next(record)) {
        if (!record.error.empty()) {
            records << QString("%1:!%2").arg(record.line).arg(QString::fromStdString(record.error));
            continue;
        }
        QStringList fields;
        for (const CsvField& field : record.fields) {
            // The quoted flag is what tells an empty text from an absent one; without it both
            // would print as nothing and the null and empty cases could not be told apart.
            fields << (field.quoted && field.text.empty() ? "\"\"" : QString::fromStdString(field.text));
        }
        records << QString("%1:%2").arg(record.line).arg(fields.join('|'));
    }
    return records;
}

} // namespace

class FormatTests : public QObject {
    Q_OBJECT

  private slots:
    void csvLineOfAnEntry_data() {
        QTest::addColumn<TransferEntry>("entry");
        QTest::addColumn<QByteArray>("line");
        const QByteArray start =
            "2024-05-01 07:30:00,\"insulin, \"\"fast\"\"\",,6.5,120,,-9223372036854775808,";
        // Without a dose or a kind the line ends in two empty fields.
        const QByteArray none = ",,\n";
        QTest::newRow("null notes: empty field") << Entry(std::nullopt) << start + none;
        QTest::newRow("empty notes: two quotes") << Entry("") << start + "\"\"" + none;
        QTest::newRow("plain text unquoted") << Entry("after lunch") << start + "after lunch" + none;
        QTest::newRow("blanks around kept unquoted") << Entry(" a ") << start + " a " + none;
        QTest::newRow("line feed quoted") << Entry("a\nb") << start + "\"a\nb\"" + none;
        QTest::newRow("carriage return quoted") << Entry("a\rb") << start + "\"a\rb\"" + none;
        QTest::newRow("quote doubled") << Entry("say \"hi\"") << start + "\"say \"\"hi\"\"\"" + none;
        QTest::newRow("comma quoted") << Entry("1,5") << start + "\"1,5\"" + none;
        // Quoting follows the content and not the column: 6,5 stands in a number column but holds
        // the delimiter, so it is quoted as a note would be.
        QTest::newRow("text in a number column as it is")
            << Entry("x", {EntryNumber::kText, "6,5"})
            << QByteArray(
                   "2024-05-01 07:30:00,\"insulin, \"\"fast\"\"\",,\"6,5\",120,,-9223372036854775808,x,,\n");
        QTest::newRow("dose and kind after the notes")
            << Entry("x", {EntryNumber::kReal, "6.5"}, {EntryNumber::kReal, "4.5"}, "rapid")
            << start + "x,4.5,rapid\n";
        QTest::newRow("whole dose, kind without a note")
            << Entry(std::nullopt, {EntryNumber::kReal, "6.5"}, {EntryNumber::kInteger, "12"}, "long")
            << start + ",12,long\n";
    }
    void csvLineOfAnEntry() {
        QFETCH(TransferEntry, entry);
        QFETCH(QByteArray, line);
        QCOMPARE(QByteArray::fromStdString(CsvEntryLine(entry)), line);
    }

    void csvRecords_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<QStringList>("records");
        QTest::newRow("line feeds") << std::string("a,b\nc,d\n") << QStringList{"1:a|b", "2:c|d"};
        QTest::newRow("carriage return and line feed")
            << std::string("a,b\r\nc,d\r\n") << QStringList{"1:a|b", "2:c|d"};
        QTest::newRow("no line end at the end") << std::string("a,b\nc,d") << QStringList{"1:a|b", "2:c|d"};
        QTest::newRow("line break inside quotes: next row starts two lines on")
            << std::string("\"a\nb\",c\nd,e\n") << QStringList{"1:a\nb|c", "3:d|e"};
        QTest::newRow("quoted carriage return and line feed kept")
            << std::string("\"a\r\nb\"\nc\n") << QStringList{"1:a\r\nb", "3:c"};
        QTest::newRow("doubled quotes")
            << std::string("\"say \"\"hi\"\"\",x\n") << QStringList{"1:say \"hi\"|x"};
        QTest::newRow("empty and quoted empty") << std::string(",\"\",\n") << QStringList{"1:|\"\"|"};
        QTest::newRow("blank lines give no record") << std::string("a\n\n\nb\n") << QStringList{"1:a", "4:b"};
        // The literal is split after the mark because a is a hexadecimal digit and would otherwise
        // be read as part of the escape before it.
        QTest::newRow("byte-order mark skipped") << std::string("\xef\xbb\xbf"
                                                                "a,b\n")
                                                 << QStringList{"1:a|b"};
        // Without a closing quote there is no telling where the record ends, so d is swallowed
        // with it and gives no record of its own.
        QTest::newRow("quote never closed: the rest is that row")
            << std::string("a\n\"b,c\nd\n") << QStringList{"1:a", "2:!unbalanced quotes"};
        QTest::newRow("quote inside an unquoted field: that line refused, the next read")
            << std::string("a\"b,c\nd\n") << QStringList{"1:!unbalanced quotes", "2:d"};
        QTest::newRow("text after the closing quote")
            << std::string("\"a\"b,c\nd\n") << QStringList{"1:!unbalanced quotes", "2:d"};
        QTest::newRow("invalid UTF-8")
            << std::string("a,\xff\nb\n") << QStringList{"1:!not valid UTF-8", "2:b"};
        // These two bytes would decode to the slash, 0x2F, which fits in one; UTF-8 allows nothing
        // but the shortest form.
        QTest::newRow("overlong slash") << std::string("\xc0\xaf\n") << QStringList{"1:!not valid UTF-8"};
        QTest::newRow("surrogate half") << std::string("\xed\xa0\x80\n") << QStringList{"1:!not valid UTF-8"};
        QTest::newRow("four-byte emoji")
            << std::string("\xf0\x9f\x98\x80\n") << QStringList{"1:\xf0\x9f\x98\x80"};
    }
    void csvRecords() {
        QFETCH(std::string, text);
        QFETCH(QStringList, records);
        QCOMPARE(Records(text), records);
    }

    void csvDelimiters() {
        QCOMPARE(Records("a;\"b;c\";d\n", ';'), QStringList{"1:a|b;c|d"});
        QCOMPARE(Records("a\tb,c\n", '\t'), QStringList{"1:a|b,c"});
    }

    void fieldOverTenMegabytesIsRefusedAndReadingGoesOn() {
        const std::string largest(kLargestField, 'x');
        QCOMPARE(Records("\"" + largest + "\"\nb\n").size(), 2);
        QCOMPARE(Records("\"" + largest + "\"\nb\n").at(1), QString("2:b"));
        QCOMPARE(Records("\"" + largest + "y\nz\"\nb\n"), (QStringList{"1:!a field over 10 MB", "3:b"}));
        QCOMPARE(Records(largest + "y,z\nb\n"), (QStringList{"1:!a field over 10 MB", "2:b"}));
    }

    void shortestExactTextOfReals_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("6.5") << 6.5 << "6.5";
        QTest::newRow("0.1") << 0.1 << "0.1";
        QTest::newRow("whole real as integer") << 120.0 << "120";
        QTest::newRow("negative zero") << -0.0 << "0";
        // The value is 2 to the power of 63, one more than the largest 64-bit integer, so its
        // digits cannot come from a conversion to that type.
        QTest::newRow("beyond 64 bits, no exponent") << 9223372036854775808.0 << "9223372036854775808";
        // The engine keeps this one whole real as a real; its text must not read as the integer.
        QTest::newRow("smallest 64-bit integer as a real")
            << -9223372036854775808.0 << "-9223372036854775808.0";
        QTest::newRow("third") << 1.0 / 3 << "0.3333333333333333";
        // The importer refuses a number such as 1e3, so a text with an exponent could not be read
        // back.
        QTest::newRow("small") << 1e-7 << "0.0000001";
        QTest::newRow("negative") << -0.5 << "-0.5";
    }
    void shortestExactTextOfReals() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(StoredRealText(value)), text);
    }

    void jsonLinesWriteNumbersAsNumbersAndNullAsNull() {
        QVERIFY(JsonLinesHeader().starts_with(
            "{\"format\":\"tresvane-entries\",\"version\":2,\"program\":\"tresvane "));
        QCOMPARE(QByteArray::fromStdString(JsonLinesEntry(Entry("a\n\"b\"")).value()),
                 QByteArray("{\"timestamp\":\"2024-05-01 07:30:00\",\"medicine\":\"insulin, \\\"fast\\\"\","
                            "\"site\":null,\"smbg\":6.5,\"calories\":120,\"a1c\":null,"
                            "\"carbs\":-9223372036854775808,\"notes\":\"a\\n\\\"b\\\"\",\"dose\":null,"
                            "\"medicine_kind\":null}\n"));
        // 47 is the length of the expected tail, line feed included, from the notes to the end; a
        // change to that text has to change the number with it.
        QCOMPARE(QByteArray::fromStdString(JsonLinesEntry(Entry("", {EntryNumber::kReal, "6.5"},
                                                                {EntryNumber::kReal, "4.5"}, "mixed"))
                                               .value())
                     .right(47),
                 QByteArray("\"notes\":\"\",\"dose\":4.5,\"medicine_kind\":\"mixed\"}\n"));
        // JSON has no room for bytes that are not UTF-8; export then refuses rather than change them.
        QVERIFY(!JsonLinesEntry(Entry("\xff")).has_value());
    }

    void jsonLinesReadBackWhatWasWritten() {
        // Chosen for what can get lost on the way: null against empty notes, control characters
        // and the separators U+0085 and U+2028, which must not split the line, the numbers on
        // either side of the 64-bit limit, one a real and one an integer, and doses beside an
        // absent smbg.
        const TransferEntry entries[] = {Entry(std::nullopt),
                                         Entry(""),
                                         Entry("\x01\x7f\xc2\x85\xe2\x80\xa8"),
                                         Entry("x", {EntryNumber::kReal, "9223372036854775808"}),
                                         Entry("y", {EntryNumber::kInteger, "9223372036854775807"}),
                                         Entry("z", {}, {EntryNumber::kReal, "0.5"}, "rapid"),
                                         Entry("w", {}, {EntryNumber::kInteger, "30"}, "other")};
        std::string text = JsonLinesHeader();
        for (const TransferEntry& entry : entries) {
            text += *JsonLinesEntry(entry);
        }
        std::istringstream in(text);
        JsonLinesSource source(in);
        SourceRow row;
        for (std::size_t i = 0; i < std::size(entries); ++i) {
            QVERIFY(source.Next(row));
            QCOMPARE(row.refusal, std::string());
            QCOMPARE(row.line, static_cast<std::int64_t>(i + 2));
            QVERIFY(row.entry == entries[i]);
        }
        QVERIFY(!source.Next(row));
        QCOMPARE(source.BytesRead(), text.size());
    }

    void jsonLinesFileProblems_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<std::string>("problem");
        QTest::newRow("another format")
            << std::string("{\"format\":\"other\",\"version\":1}\n")
            << std::string("the first line does not name the format tresvane-entries");
        QTest::newRow("not JSON") << std::string("timestamp,medicine\n")
                                  << std::string("the first line does not name the format tresvane-entries");
        // Version 2 is what the header writer produces; once that becomes 3, this case needs a
        // higher number to stay a later version.
        QTest::newRow("a later version")
            << std::string("{\"format\":\"tresvane-entries\",\"version\":3}\n")
            << std::string("the file is of a later version of the format than this program reads");
    }
    void entriesOfEachVersion_data();
    void entriesOfEachVersion();

    void jsonLinesFileProblems() {
        QFETCH(std::string, text);
        QFETCH(std::string, problem);
        std::istringstream in(text);
        JsonLinesSource source(in);
        SourceRow row;
        // Next returns false at the end of a file as well, so its result alone does not reveal a
        // problem; FileProblem does.
        QVERIFY(!source.Next(row));
        QCOMPARE(source.FileProblem(), problem);
    }
};

// A file of each version with the fields of each: what is read, or why the line is refused.
void FormatTests::entriesOfEachVersion_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<QString>("read");
    const std::string csv1 = std::string(kCsvHeaderVersion1) + "\n";
    const std::string csv2 = std::string(kCsvHeader) + "\n";
    const std::string json1 = "{\"format\":\"tresvane-entries\",\"version\":1}\n";
    const std::string json2 = "{\"format\":\"tresvane-entries\",\"version\":2}\n";
    // Left without its closing brace, so that a case can either close it after eight fields or
    // append dose and medicine_kind first.
    const std::string fields8 =
        R"({"timestamp":"2024-01-01 08:00:00","medicine":"m","site":null,"smbg":5,"calories":null,)"
        R"("a1c":null,"carbs":null,"notes":null)";
    QTest::newRow("CSV of version 1: no dose, no kind") << csv1 + "2024-01-01 08:00:00,m,,5,,,,\n"
                                                        << "dose <null>, kind <null>";
    QTest::newRow("CSV of version 2") << csv2 + "2024-01-01 08:00:00,m,,5,,,,,7.5,long\n"
                                      << "dose 7.5, kind long";
    // The header line decides how many fields a row must have: these same ten are read under the
    // second header and refused under the first.
    QTest::newRow("CSV of version 1 with ten fields") << csv1 + "2024-01-01 08:00:00,m,,5,,,,,7.5,long\n"
                                                      << "wrong column count: 10 fields, 8 expected";
    QTest::newRow("CSV of version 2 with eight fields") << csv2 + "2024-01-01 08:00:00,m,,5,,,,\n"
                                                        << "wrong column count: 8 fields, 10 expected";
    QTest::newRow("JSON of version 1: no dose, no kind") << json1 + fields8 + "}\n"
                                                         << "dose <null>, kind <null>";
    QTest::newRow("JSON of version 2") << json2 + fields8 + R"(,"dose":7.5,"medicine_kind":"long"})" + "\n"
                                       << "dose 7.5, kind long";
    QTest::newRow("JSON of version 1 with the new fields")
        << json1 + fields8 + R"(,"dose":7.5,"medicine_kind":"long"})" + "\n"
        << "wrong field count: 10 fields, 8 expected";
    QTest::newRow("JSON of version 2 without them") << json2 + fields8 + "}\n"
                                                    << "wrong field count: 8 fields, 10 expected";
    QTest::newRow("JSON dose not a number")
        << json2 + fields8 + R"(,"dose":true,"medicine_kind":null})" + "\n"
        << "dose is not a number: 'true'";
    QTest::newRow("JSON kind not a text") << json2 + fields8 + R"(,"dose":null,"medicine_kind":1})" + "\n"
                                          << "medicine_kind is not a text";
}

void FormatTests::entriesOfEachVersion() {
    QFETCH(std::string, text);
    QFETCH(QString, read);
    std::istringstream in(text);
    // No format is named to OwnFormatSource, so it has to find out from what it is given whether
    // this is CSV or JSON Lines. The stream is declared first and so destroyed last, which keeps
    // it alive as long as the source.
    const std::unique_ptr<EntrySource> source = OwnFormatSource(in, text);
    SourceRow row;
    // A refused row is still a row: Next returns true and the reason is in row.refusal, while
    // FileProblem stays empty because the file as a whole can be read.
    QVERIFY(source->Next(row));
    QCOMPARE(source->FileProblem(), std::string());
    if (!row.refusal.empty()) {
        QCOMPARE(QString::fromStdString(row.refusal), read);
        return;
    }
    const EntryNumber& dose = row.entry.dose;
    QCOMPARE(QString("dose %1, kind %2")
                 .arg(dose.kind == EntryNumber::kNull ? QString("<null>") : QString::fromStdString(dose.text))
                 .arg(QString::fromStdString(row.entry.medicineKind.value_or("<null>"))),
             read);
    QCOMPARE(row.entry.smbg.text, std::string("5"));
    QVERIFY(!source->Next(row));
}

// Hands the tests out as a plain QObject, so the caller, who owns them, needs no declaration of
// FormatTests, whose definition stays in this file.
std::unique_ptr<QObject> MakeFormatTests() {
    return std::make_unique<FormatTests>();
}

#include "test_formats.moc"
