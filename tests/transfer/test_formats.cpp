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

Q_DECLARE_METATYPE(TransferEntry)

namespace {

TransferEntry Entry(std::optional<std::string> notes, EntryNumber smbg = {EntryNumber::kReal, "6.5"}) {
    return TransferEntry{"2024-05-01 07:30:00",
                         "insulin, \"fast\"",
                         std::nullopt,
                         smbg,
                         {EntryNumber::kInteger, "120"},
                         {},
                         {EntryNumber::kInteger, "-9223372036854775808"},
                         std::move(notes)};
}

// Records as "line:field|field", a quoted empty field as "\"\"" and an error as "line:!error".
QStringList Records(const std::string& text, char delimiter = ',') {
    std::istringstream in(text);
    CsvReader reader(in, delimiter);
    CsvRecord record;
    QStringList records;
    while (reader.Next(record)) {
        if (!record.error.empty()) {
            records << QString("%1:!%2").arg(record.line).arg(QString::fromStdString(record.error));
            continue;
        }
        QStringList fields;
        for (const CsvField& field : record.fields) {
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
        QTest::newRow("null notes: empty field") << Entry(std::nullopt) << start + "\n";
        QTest::newRow("empty notes: two quotes") << Entry("") << start + "\"\"\n";
        QTest::newRow("plain text unquoted") << Entry("after lunch") << start + "after lunch\n";
        QTest::newRow("blanks around kept unquoted") << Entry(" a ") << start + " a \n";
        QTest::newRow("line feed quoted") << Entry("a\nb") << start + "\"a\nb\"\n";
        QTest::newRow("carriage return quoted") << Entry("a\rb") << start + "\"a\rb\"\n";
        QTest::newRow("quote doubled") << Entry("say \"hi\"") << start + "\"say \"\"hi\"\"\"\n";
        QTest::newRow("comma quoted") << Entry("1,5") << start + "\"1,5\"\n";
        QTest::newRow("text in a number column as it is")
            << Entry("x", {EntryNumber::kText, "6,5"})
            << QByteArray(
                   "2024-05-01 07:30:00,\"insulin, \"\"fast\"\"\",,\"6,5\",120,,-9223372036854775808,x\n");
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
        QTest::newRow("byte-order mark skipped") << std::string("\xef\xbb\xbf"
                                                                "a,b\n")
                                                 << QStringList{"1:a|b"};
        QTest::newRow("quote never closed: the rest is that row")
            << std::string("a\n\"b,c\nd\n") << QStringList{"1:a", "2:!unbalanced quotes"};
        QTest::newRow("quote inside an unquoted field: that line refused, the next read")
            << std::string("a\"b,c\nd\n") << QStringList{"1:!unbalanced quotes", "2:d"};
        QTest::newRow("text after the closing quote")
            << std::string("\"a\"b,c\nd\n") << QStringList{"1:!unbalanced quotes", "2:d"};
        QTest::newRow("invalid UTF-8")
            << std::string("a,\xff\nb\n") << QStringList{"1:!not valid UTF-8", "2:b"};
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
        QTest::newRow("beyond 64 bits, no exponent") << 9223372036854775808.0 << "9223372036854775808";
        // The engine keeps this one whole real as a real; its text must not read as the integer.
        QTest::newRow("smallest 64-bit integer as a real")
            << -9223372036854775808.0 << "-9223372036854775808.0";
        QTest::newRow("third") << 1.0 / 3 << "0.3333333333333333";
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
            "{\"format\":\"tresvane-entries\",\"version\":1,\"program\":\"tresvane "));
        QCOMPARE(QByteArray::fromStdString(JsonLinesEntry(Entry("a\n\"b\"")).value()),
                 QByteArray("{\"timestamp\":\"2024-05-01 07:30:00\",\"medicine\":\"insulin, \\\"fast\\\"\","
                            "\"site\":null,\"smbg\":6.5,\"calories\":120,\"a1c\":null,"
                            "\"carbs\":-9223372036854775808,\"notes\":\"a\\n\\\"b\\\"\"}\n"));
        // JSON has no room for bytes that are not UTF-8; export then refuses rather than change them.
        QVERIFY(!JsonLinesEntry(Entry("\xff")).has_value());
    }

    void jsonLinesReadBackWhatWasWritten() {
        const TransferEntry entries[] = {Entry(std::nullopt), Entry(""),
                                         Entry("\x01\x7f\xc2\x85\xe2\x80\xa8"),
                                         Entry("x", {EntryNumber::kReal, "9223372036854775808"}),
                                         Entry("y", {EntryNumber::kInteger, "9223372036854775807"})};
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
        QTest::newRow("a later version")
            << std::string("{\"format\":\"tresvane-entries\",\"version\":2}\n")
            << std::string("the file is of a later version of the format than this program reads");
    }
    void jsonLinesFileProblems() {
        QFETCH(std::string, text);
        QFETCH(std::string, problem);
        std::istringstream in(text);
        JsonLinesSource source(in);
        SourceRow row;
        QVERIFY(!source.Next(row));
        QCOMPARE(source.FileProblem(), problem);
    }
};

std::unique_ptr<QObject> MakeFormatTests() {
    return std::make_unique<FormatTests>();
}

#include "test_formats.moc"
