// The input both readers of export files share: bytes one at a time, lines up
// to a limit, and the count of bytes taken, across the buffer's refills.
#include "buffered_input.h"

#include <QTest>

#include <memory>
#include <sstream>

namespace {

// What one call of BufferedInput::ReadLine should give. tooLong defaults to false, so {"ab"} in
// the data means a line within the limit.
struct ReadLine {
    std::string text;
    bool tooLong = false;
};

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template at global
// scope; QFETCH needs it to carry the vector.
Q_DECLARE_METATYPE(std::vector<ReadLine>)

class BufferedInputTests : public QObject {
    Q_OBJECT

  private slots:
    void linesAsRead_data() {
        QTest::addColumn<std::string>("input");
        QTest::addColumn<std::size_t>("longest");
        QTest::addColumn<std::vector<ReadLine>>("lines");
        const std::string wide(200000, 'x'); // longer than the buffer: read over several refills
        QTest::newRow("empty input") << std::string() << std::size_t(10) << std::vector<ReadLine>{};
        QTest::newRow("last line without an end")
            << std::string("ab\ncd") << std::size_t(10) << std::vector<ReadLine>{{"ab"}, {"cd"}};
        // Three newlines end three lines; the last newline does not open a fourth, empty one.
        QTest::newRow("carriage return kept, empty lines read")
            << std::string("a\r\n\n\n") << std::size_t(10) << std::vector<ReadLine>{{"a\r"}, {""}, {""}};
        // The limit equals the line's length, so 200000 characters must still arrive whole.
        QTest::newRow("line across refills")
            << wide + "\nz" << wide.size() << std::vector<ReadLine>{{wide}, {"z"}};
        // A line over the limit comes back empty with tooLong set, and the rest of it is skipped,
        // so the next call gives "z" and not its remainder.
        QTest::newRow("line past the limit marked, the next one whole")
            << wide + "\nz" << std::size_t(1000) << std::vector<ReadLine>{{"", true}, {"z"}};
        // The newline does not count towards the limit: four characters fit a limit of 4.
        QTest::newRow("line at the limit")
            << std::string("abcd\n") << std::size_t(4) << std::vector<ReadLine>{{"abcd"}};
    }
    void linesAsRead() {
        QFETCH(std::string, input);
        QFETCH(std::size_t, longest);
        QFETCH(std::vector<ReadLine>, lines);
        std::istringstream in(input);
        BufferedInput reader(in);
        // Not empty at first, so the check after the loop shows that ReadLine clears the text at
        // the end of input, even when no line was read.
        std::string line = "left over";
        bool tooLong = false;
        for (const ReadLine& expected : lines) {
            QVERIFY(reader.ReadLine(line, longest, tooLong));
            // Sizes go first: a mismatch then prints two numbers, and the QVERIFY below does not
            // print 200000 characters.
            QCOMPARE(line.size(), expected.text.size());
            QVERIFY(line == expected.text);
            QCOMPARE(tooLong, expected.tooLong);
        }
        QVERIFY(!reader.ReadLine(line, longest, tooLong));
        QCOMPARE(line, std::string());
        // Newlines and the dropped text of an overlong line count as taken: "ab\ncd" gives 5.
        QCOMPARE(reader.BytesRead(), std::uint64_t(input.size()));
    }

    void bytesOneAtATime() {
        std::string input = "\xef\xbb\xbf";
        input += std::string(70000, 'a') + "\xff";
        std::istringstream in(input);
        BufferedInput reader(in);
        QVERIFY(reader.Ahead("\xef\xbb\xbf"));
        // The first two bytes match and the third does not, so a partial match is a no.
        QVERIFY(!reader.Ahead("\xef\xbb\xbe"));
        QCOMPARE(reader.Peek(), 0xef);
        QCOMPARE(reader.BytesRead(), std::uint64_t(0));
        QCOMPARE(reader.Get(), 0xef);
        // Ahead looks from the current position, and the Get above has already taken 0xef.
        QVERIFY(!reader.Ahead("\xef"));
        QVERIFY(reader.Ahead("\xbb\xbf"));
        // Byte 0 is taken above and the last byte is checked below, which leaves 70002 of the
        // 70004 bytes. The cast keeps 0xbb from turning negative where char is signed.
        for (std::size_t i = 1; i + 1 < input.size(); ++i) {
            QCOMPARE(reader.Get(), static_cast<unsigned char>(input[i]));
        }
        QCOMPARE(reader.Peek(), 0xff); // a byte above 127 reads as itself, not as the end
        QCOMPARE(reader.Get(), 0xff);
        QCOMPARE(reader.Peek(), BufferedInput::kEnd);
        // The end can be asked for again and again without adding to BytesRead.
        QCOMPARE(reader.Get(), BufferedInput::kEnd);
        QVERIFY(!reader.Ahead("a"));
        QCOMPARE(reader.BytesRead(), std::uint64_t(input.size()));
    }
};

std::unique_ptr<QObject> MakeBufferedInputTests() {
    return std::make_unique<BufferedInputTests>();
}

#include "test_buffered_input.moc"
