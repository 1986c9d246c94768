// Other programs' dates and times: the forms read and the orders each reads
// in, offsets turned into local time across the changes of the clocks, the
// order a whole file settles; and files decoded from UTF-8 with a mark and
// UTF-16, and told apart by their content.
#include "csv.h"
#include "foreign.h"
#include "jsonl.h"
#include "listed_records.h"
#include "temp_database.h"

#include <QTest>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>

// Two groups of checks on what comes before a foreign import: reading dates and times, and opening
// and recognising files. Date texts go through PossibleDateOrders and ReadForeignTime one by one,
// then as whole lists of records through FileDateOrders, DecidedDateOrder and BestDateOrder. Files
// are written as raw bytes to a temporary folder, opened with OpenDecoded and sampled with
// ReadSample, whose result TellContent classifies. Times with an offset are expected in Central
// European time, so the results depend on the process's time zone, which BerlinTime switches and
// puts back.
Q_DECLARE_METATYPE(DateOrder)
Q_DECLARE_METATYPE(ImportContent)
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<ForeignRecord>)

namespace {

// The orders as letters: I year first, D day first, M month first.
QString OrdersText(const std::vector<DateOrder>& orders) {
    // The letters follow the list's own order, so comparing with "IDM" also checks the sequence in
    // which the orders are returned.
    QString text;
    for (const DateOrder order : orders) {
        text += order == DateOrder::kIso ? 'I' : order == DateOrder::kDayMonthYear ? 'D' : 'M';
    }
    return text;
}

// Berlin's rules for the test's span, and the zone before put back after it.
class BerlinTime {
  public:
    BerlinTime() {
        const char* now = std::getenv("TZ");
        // Copied into a string before the zone is changed, because the pointer from getenv may not
        // survive a change of the environment. With TZ unset the tests' own zone is what gets put
        // back.
        previous = now != nullptr ? now : kTestTimeZone;
        UseTimeZone("Europe/Berlin");
    }
    // A failing QCOMPARE returns from the slot early. Restoring in the destructor keeps the later
    // tests in their zone even then.
    ~BerlinTime() { UseTimeZone(previous.c_str()); }
    // A copy would put the zone back a second time, perhaps in the middle of another test.
    BerlinTime(const BerlinTime&) = delete;
    BerlinTime& operator=(const BerlinTime&) = delete;

  private:
    std::string previous;
};

// The glucose makes the row count when the orders are tallied; a row without a value, or with a
// refusal or a skip reason, is left out.
ForeignRecord Dated(std::string when, std::string refusal = "", std::string skip = "") {
    ForeignRecord record;
    record.when = std::move(when);
    record.glucose = 100;
    record.refusal = std::move(refusal);
    record.skip = std::move(skip);
    return record;
}

// A dated record with nothing an entry would keep.
ForeignRecord Valueless(std::string when) {
    ForeignRecord record;
    record.when = std::move(when);
    return record;
}

// Binary mode keeps line ends and UTF-16 bytes exactly as given. The stream closes on return, so
// the file is complete before it is opened for reading.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Writes one UTF-16 unit at a time and adds no mark; the caller puts that in front. "D" (0x0044)
// becomes 44 00 in little endian and 00 44 in big endian. A character outside the basic plane is
// two units in a QString and comes out as two pairs.
std::string Utf16(const QString& text, bool bigEndian) {
    std::string bytes;
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xff);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// Reads from where the stream stands to its end, so a caller that wants the whole text must be at
// position 0.
std::string ReadAll(std::istream& in) {
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

class ForeignTimeTests : public QObject {
    Q_OBJECT

  private slots:
    void formsAndTheOrdersTheyReadIn_data() {
        QTest::addColumn<QString>("text");
        // An empty text means that no order reads it. One stamp per row is enough because the
        // texts here give the same moment in each order that reads them.
        QTest::addColumn<QString>("orders"); // those it reads in, all giving stamp
        QTest::addColumn<QString>("stamp");
        const auto row = [](const char* name, const char* text, const char* orders, const char* stamp) {
            QTest::newRow(name) << QString(text) << QString(orders) << QString(stamp);
        };
        // ISO 8601 and year first: any order.
        row("ISO, T", "2022-04-25T14:03:22", "IDM", "2022-04-25 14:03:22");
        row("ISO, space, no seconds", "2022-04-25 14:03", "IDM", "2022-04-25 14:03:00");
        // Rounding .999 up would give 14:03:23.
        row("ISO, fraction dropped, not rounded", "2022-04-25T14:03:22.999", "IDM", "2022-04-25 14:03:22");
        row("ISO, fraction after a comma", "2022-04-25T14:03:22,5", "IDM", "2022-04-25 14:03:22");
        row("ISO date alone: midnight", "2022-04-25", "IDM", "2022-04-25 00:00:00");
        row("year first with slashes, blanks around", "  2022/04/25 14:03:22 ", "IDM", "2022-04-25 14:03:22");
        row("one-digit month and day", "2022-4-5 7:08", "IDM", "2022-04-05 07:08:00");
        // Four digits are taken as the year itself: 0099 is the year 99, whereas the two-digit 99
        // further down is 1999.
        row("early year, every field padded", "0099-1-2 3:04:05", "IDM", "0099-01-02 03:04:05");
        // Offsets: the moment in this computer's time (UTC+2 in summer, +1 in winter).
        row("Z in summer", "2022-04-25T12:03:22Z", "IDM", "2022-04-25 14:03:22");
        row("Z with a fraction", "2022-04-25T12:03:22.123Z", "IDM", "2022-04-25 14:03:22");
        row("Z in winter", "2022-01-15T12:00:00Z", "IDM", "2022-01-15 13:00:00");
        row("+02:00 is local", "2022-04-25T14:03:22+02:00", "IDM", "2022-04-25 14:03:22");
        // 07:03:22 at five hours behind is 12:03:22 UTC, and two hours on in summer it is
        // 14:03:22.
        row("-05:00", "2022-04-25T07:03:22-05:00", "IDM", "2022-04-25 14:03:22");
        row("+0530", "2022-04-25T17:33:22+0530", "IDM", "2022-04-25 14:03:22");
        row("-05, no seconds", "2022-04-25T07:03-05", "IDM", "2022-04-25 14:03:00");
        row("offset after a blank", "2022-04-25 12:03:22 +00:00", "IDM", "2022-04-25 14:03:22");
        row("UTC word", "2022-04-25 12:03:22 UTC", "IDM", "2022-04-25 14:03:22");
        row("Z into the next year", "2022-12-31T23:30:00Z", "IDM", "2023-01-01 00:30:00");
        // 00:30 less five hours is 19:30 UTC on the day before, 29 February in a leap year, and
        // 20:30 in winter time. The shift has to carry through day and month.
        row("offset back into February", "2024-03-01T00:30:00+05:00", "IDM", "2024-02-29 20:30:00");
        // Numbers in the order asked for.
        row("day first, 4-digit year", "25/04/2022 14:03", "D", "2022-04-25 14:03:00");
        // 25 cannot be a month, which leaves a single order; the other rows marked D or M are made
        // the same way.
        row("month first, PM", "04/25/2022 2:03 PM", "M", "2022-04-25 14:03:00");
        row("PM without a blank", "4/25/2022 2:03PM", "M", "2022-04-25 14:03:00");
        row("pm with seconds", "04-25-2022 02:03:00 pm", "M", "2022-04-25 14:03:00");
        row("p.m.", "04/25/2022 2:03 p.m.", "M", "2022-04-25 14:03:00");
        // With AM, 12 becomes hour 0; with PM, 12 stays 12 where the other hours gain 12.
        row("12 AM is midnight", "4/25/2022 12:15 am", "M", "2022-04-25 00:15:00");
        row("12 PM is noon", "4/25/2022 12:15:01PM", "M", "2022-04-25 12:15:01");
        row("day.month.year, one digit", "25.4.2022 7:30", "D", "2022-04-25 07:30:00");
        row("two-digit year", "25.04.22 14:03", "D", "2022-04-25 14:03:00");
        row("two-digit year 69 is 2069", "25-04-69", "D", "2069-04-25 00:00:00");
        // The turn lies between 69 and 70: 00 to 69 belong to the 2000s, 70 to 99 to the 1900s.
        row("two-digit year 70 is 1970", "25-04-70", "D", "1970-04-25 00:00:00");
        row("two-digit year 99, month first", "12/31/99 23:59:59", "M", "1999-12-31 23:59:59");
        row("13 is no month", "05/13/2024", "M", "2024-05-13 00:00:00");
        row("leap day", "29/02/2024", "D", "2024-02-29 00:00:00");
        // A two-digit year is last: else "25/04/22" would read as 2025-04-22 too.
        row("two-digit year first is not year first", "22-04-25", "D", "2025-04-22 00:00:00");
        // Month names read in any order.
        row("Apr 25, 2022", "Apr 25, 2022", "IDM", "2022-04-25 00:00:00");
        row("25 Apr 2022", "25 Apr 2022", "IDM", "2022-04-25 00:00:00");
        // The name leaves no doubt which part is the month, so even with a two-digit year the text
        // reads in all three orders.
        row("25-Apr-22", "25-Apr-22", "IDM", "2022-04-25 00:00:00");
        row("April 25 2022 3:05 PM", "April 25 2022 3:05 PM", "IDM", "2022-04-25 15:05:00");
        row("capitals, 24-hour", "APRIL 25, 2022 15:05:09", "IDM", "2022-04-25 15:05:09");
        row("comma before the time", "Apr 25, 2022, 3:05 PM", "IDM", "2022-04-25 15:05:00");
        row("small letters, fraction", "25 april 2022 14:03:22.5", "IDM", "2022-04-25 14:03:22");
        // A four-letter short form beside the three-letter ones and the full names.
        row("Sept", "Sept 5, 2022", "IDM", "2022-09-05 00:00:00");
        row("weekday first", "Mon, Apr 25, 2022 3:05 PM", "IDM", "2022-04-25 15:05:00");
        row("year, name, day", "2022-Apr-25 14:03", "IDM", "2022-04-25 14:03:00");
        // Seconds and milliseconds since 1970, in any order.
        row("epoch seconds", "1650888202", "IDM", "2022-04-25 14:03:22");
        // Thirteen digits are milliseconds: 1650888202999 / 1000 is 1650888202 with the remainder
        // dropped, which is 12:03:22 UTC and 14:03:22 here.
        row("epoch milliseconds", "1650888202999", "IDM", "2022-04-25 14:03:22");
        // None of the forms.
        row("30 February", "2024-02-30", "", "");
        row("29 February of a common year", "2023-02-29 08:00", "", "");
        row("31 April", "31/04/2024", "", "");
        row("hour 24", "2024-03-05 24:00", "", "");
        row("minute 60", "2024-03-05 07:60", "", "");
        // A leap second is refused, not carried over into 08:00:00.
        row("second 60", "2024-03-05 07:59:60", "", "");
        // With AM or PM the hour must be 1 to 12, so 13 PM and 0 PM are errors and not other ways
        // to write 13:15 and 12:15.
        row("13 PM", "3/5/2024 13:15 PM", "", "");
        row("0 PM", "3/5/2024 0:15 PM", "", "");
        // The hour may have one digit, as in 7:08 above, but the minute needs two.
        row("one-digit minute", "2024-03-05 7:5", "", "");
        row("offset beyond a day", "2024-03-05T14:03+25:00", "", "");
        // The whole text has to fit a form. A good start followed by something else does not
        // count.
        row("something after Z", "2024-03-05T14:03:22Zx", "", "");
        row("two separators", "05/03-2024", "", "");
        row("four parts", "25/04/22/1", "", "");
        // Without a year the entry cannot be dated, and none is supplied from the clock.
        row("a month's name, no year", "Apr 25 14:03", "", "");
        row("not a month", "25 Apx 2022", "", "");
        row("three-digit year", "25/04/202", "", "");
        row("year 0", "0000-01-01", "", "");
        // Ten and thirteen digits are read as epoch times; a number of another length is not
        // guessed at.
        row("nine digits", "165088820", "", "");
        row("time before the date", "14:03 2022-04-25", "", "");
        row("words", "yesterday", "", "");
        row("empty", "", "", "");
    }
    void formsAndTheOrdersTheyReadIn() {
        QFETCH(QString, text);
        QFETCH(QString, orders);
        QFETCH(QString, stamp);
        const std::string when = text.toStdString();
        QCOMPARE(OrdersText(PossibleDateOrders(when)), orders);
        // All three orders are tried, not just the listed ones. This ties the two functions
        // together: an order that PossibleDateOrders leaves out must also fail in ReadForeignTime.
        for (const DateOrder order : {DateOrder::kIso, DateOrder::kDayMonthYear, DateOrder::kMonthDayYear}) {
            const bool reads = orders.contains(OrdersText({order}));
            QCOMPARE(QString::fromStdString(ReadForeignTime(when, order).value_or("none")),
                     reads ? stamp : QStringLiteral("none"));
        }
    }

    // Stands apart from the table because the two orders give different stamps, 5 March and 3 May,
    // and a table row holds only one.
    void dayAndMonthBothAtMost12ReadBothWays() {
        const std::string when = "05/03/2024 08:00";
        QCOMPARE(OrdersText(PossibleDateOrders(when)), QStringLiteral("DM"));
        QCOMPARE(ReadForeignTime(when, DateOrder::kDayMonthYear).value_or(""), "2024-03-05 08:00:00");
        QCOMPARE(ReadForeignTime(when, DateOrder::kMonthDayYear).value_or(""), "2024-05-03 08:00:00");
    }

    void clocksChangingInBerlin_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stamp");
        const auto row = [](const char* name, const char* text, const char* stamp) {
            QTest::newRow(name) << QString(text) << QString(stamp);
        };
        // 27 October 2024: 02:00 to 02:59 happens twice, first in summer time.
        row("autumn, first 02:30 (UTC)", "2024-10-27T00:30:00Z", "2024-10-27 02:30:00");
        // 00:30 UTC plus two hours and 01:30 UTC plus one hour are both 02:30. A stamp carries no
        // offset, so two moments an hour apart end up equal.
        row("autumn, second 02:30 (UTC)", "2024-10-27T01:30:00Z", "2024-10-27 02:30:00");
        row("autumn, first 02:30 (offset)", "2024-10-27T02:30:00+02:00", "2024-10-27 02:30:00");
        row("autumn, second 02:30 (offset)", "2024-10-27T02:30:00+01:00", "2024-10-27 02:30:00");
        row("autumn, first 02:30 (epoch)", "1729989000", "2024-10-27 02:30:00");
        // 3600 seconds after the row above, yet the same stamp.
        row("autumn, second 02:30 (epoch)", "1729992600", "2024-10-27 02:30:00");
        row("autumn, after the repeat", "2024-10-27T02:00:00Z", "2024-10-27 03:00:00");
        // 31 March 2024: the clocks go from 02:00 to 03:00.
        row("spring, last second of winter time", "2024-03-31T00:59:59Z", "2024-03-31 01:59:59");
        // One second after the row above, the stamp jumps from 01:59:59 to 03:00:00.
        row("spring, first second of summer time", "2024-03-31T01:00:00Z", "2024-03-31 03:00:00");
        // 21:30 at four hours behind is 01:30 UTC, half an hour after the change, so summer time
        // applies and the date moves to the 31st.
        row("spring, New York's morning", "2024-03-30T21:30:00-04:00", "2024-03-31 03:30:00");
        // Without an offset the stamp is taken as written, even in the gap.
        row("spring, local time in the gap", "2024-03-31 02:30:00", "2024-03-31 02:30:00");
        // Nothing needs deciding for the repeated hour: without an offset there is no moment to
        // work out, only the text to write in order.
        row("autumn, local time repeated", "27.10.2024 02:30", "2024-10-27 02:30:00");
    }
    void clocksChangingInBerlin() {
        QFETCH(QString, text);
        QFETCH(QString, stamp);
        // Must exist before the first conversion and last until the slot ends, so it is a named
        // variable. An unnamed temporary would put the old zone back at once.
        const BerlinTime berlin;
        // Day first is needed for the one row written as 27.10.2024; the others read the same in
        // any order.
        QCOMPARE(QString::fromStdString(
                     ReadForeignTime(text.toStdString(), DateOrder::kDayMonthYear).value_or("")),
                 stamp);
    }

    void theFileSettlesTheOrder_data() {
        QTest::addColumn<std::vector<ForeignRecord>>("records");
        QTest::addColumn<QString>("orders");
        QTest::addColumn<QString>("decided"); // empty: the user must choose, or the best is used
        // True only where more than one order fits and they would give different dates, so the
        // user has to choose.
        QTest::addColumn<bool>("problem");
        QTest::addColumn<DateOrder>("best");
        // Day first and month first both read two rows, and the tie for the best goes to day
        // first.
        QTest::newRow("every day at most 12")
            << std::vector<ForeignRecord>{Dated("05/03/2024 08:00"), Dated("12/11/2024")}
            << QStringLiteral("DM") << QStringLiteral("") << true << DateOrder::kDayMonthYear;
        QTest::newRow("one day past 12")
            << std::vector<ForeignRecord>{Dated("05/03/2024"), Dated("13/03/2024")} << QStringLiteral("D")
            << QStringLiteral("D") << false << DateOrder::kDayMonthYear;
        QTest::newRow("month first by one row")
            << std::vector<ForeignRecord>{Dated("05/03/2024"), Dated("03/13/2024")} << QStringLiteral("M")
            << QStringLiteral("M") << false << DateOrder::kMonthDayYear;
        // Three orders fit but there is no problem, because they all read these dates alike. The
        // first, year first, is taken.
        QTest::newRow("ISO and names: any")
            << std::vector<ForeignRecord>{Dated("2024-03-05"), Dated("Apr 5, 2024")} << QStringLiteral("IDM")
            << QStringLiteral("I") << false << DateOrder::kIso;
        // A date with the year first reads in any order, so it does not stand in the way of the
        // order the other rows need.
        QTest::newRow("ISO beside day first")
            << std::vector<ForeignRecord>{Dated("2024-03-05T08:00Z"), Dated("25/03/2024")}
            << QStringLiteral("D") << QStringLiteral("D") << false << DateOrder::kDayMonthYear;
        // The three month-first rows would outvote the single day-first one if they counted, so a
        // failure to leave them out shows in every column.
        QTest::newRow("refused, skipped and empty rows do not count")
            << std::vector<ForeignRecord>{Dated("13/03/2024"), Dated("03/13/2024", "bad row"),
                                          Dated("03/14/2024", "", "alarm"), Dated(""),
                                          Valueless("03/15/2024")}
            << QStringLiteral("D") << QStringLiteral("D") << false << DateOrder::kDayMonthYear;
        // Day first reads one row and month first two. No order fits the whole file, so nothing is
        // decided and no problem is raised, but the best one still reads the most rows.
        QTest::newRow("no single order: the one reading most")
            << std::vector<ForeignRecord>{Dated("13/03/2024"), Dated("03/13/2024"), Dated("03/14/2024")}
            << QStringLiteral("") << QStringLiteral("") << false << DateOrder::kMonthDayYear;
        // Each order reads only the first date, and the tie goes to year first.
        QTest::newRow("a date no order reads")
            << std::vector<ForeignRecord>{Dated("2024-03-05"), Dated("yesterday")} << QStringLiteral("")
            << QStringLiteral("") << false << DateOrder::kIso;
    }
    void theFileSettlesTheOrder() {
        QFETCH(std::vector<ForeignRecord>, records);
        QFETCH(QString, orders);
        QFETCH(QString, decided);
        QFETCH(bool, problem);
        QFETCH(DateOrder, best);
        ListedRecords reader(records);
        const std::vector<DateOrder> found = FileDateOrders(reader);
        QCOMPARE(OrdersText(found), orders);
        const auto settled = DecidedDateOrder(found);
        QCOMPARE(settled ? OrdersText({*settled}) : QString(), decided);
        QCOMPARE(!DateOrderProblem(found).empty(), problem);
        // A fresh reader starts at the first record, whatever FileDateOrders has used up of the
        // other.
        ListedRecords again(records);
        QCOMPARE(BestDateOrder(TallyDateOrders(again)), best);
    }

    void decodedFromItsEncoding_data() {
        QTest::addColumn<std::string>("bytes");
        // Has characters of one, two and three bytes in UTF-8 ("ü" is two, "€" three) and CRLF
        // line ends, so a wrong conversion or a changed line end shows up.
        const QString text =
            QStringLiteral("Zeit;Glukose;Notiz\r\n25.04.2022 14:03;5,5;Frühstück – 10 € ✓\r\n");
        const std::string utf8 = text.toStdString();
        QTest::newRow("UTF-8") << utf8;
        QTest::newRow("UTF-8 with a mark") << "\xEF\xBB\xBF" + utf8;
        QTest::newRow("UTF-16 LE with a mark") << "\xFF\xFE" + Utf16(text, false);
        QTest::newRow("UTF-16 BE with a mark") << "\xFE\xFF" + Utf16(text, true);
        // With no mark, only the content gives the encoding away: "Z" is 5A 00 here and 00 5A in
        // the next row.
        QTest::newRow("UTF-16 LE without a mark") << Utf16(text, false);
        QTest::newRow("UTF-16 BE without a mark") << Utf16(text, true);
    }
    void decodedFromItsEncoding() {
        QFETCH(std::string, bytes);
        const TempDatabase folder(TempDatabase::kNoFile);
        WriteBytes("in.csv", bytes);
        std::string error;
        const std::unique_ptr<std::istream> in = OpenDecoded("in.csv", error);
        QVERIFY2(in, error.c_str());
        const std::string expected =
            QStringLiteral("Zeit;Glukose;Notiz\r\n25.04.2022 14:03;5,5;Frühstück – 10 € ✓\r\n").toStdString();
        // The sample, then the whole from the start again, as the import reads it.
        const FileSample sample = ReadSample(*in);
        // The header is 18 bytes and its line end 2, so the second line starts at 20; taking 22
        // off the size also removes the last line end. Sampled lines therefore come without CR and
        // LF.
        QCOMPARE(sample.lines,
                 (std::vector<std::string>{"Zeit;Glukose;Notiz", expected.substr(20, expected.size() - 22)}));
        // ReadSample must leave the stream at the start again, or the import would begin after the
        // sampled lines.
        QCOMPARE(in->tellg(), std::streampos(0));
        QCOMPARE(ReadAll(*in), expected);
    }

    void aLargeFileWithAMarkStreamsAndRewinds() {
        const TempDatabase folder(TempDatabase::kNoFile);
        std::string text = "Date,BG\n";
        // The running number makes the lines differ, so text read from a wrong position does not
        // match by chance.
        for (int i = 0; text.size() < 300 * 1024; ++i) {
            text += "2024-01-01 08:00," + std::to_string(i) + "\n";
        }
        WriteBytes("big.csv", "\xEF\xBB\xBF" + text);
        std::string error;
        const std::unique_ptr<std::istream> in = OpenDecoded("big.csv", error);
        QVERIFY2(in, error.c_str());
        std::string first(10, '\0');
        in->read(first.data(), 10);
        QCOMPARE(first, text.substr(0, 10));
        // Positions count from the text, not from the file: after ten characters this is 10 and
        // not 13, the three bytes of the mark left out.
        QCOMPARE(in->tellg(), std::streampos(10));
        // Past the first buffer, then back: position 0 is the text's first byte, not the mark.
        in->seekg(100 * 1024);
        std::string middle(5, '\0');
        in->read(middle.data(), 5);
        // Byte 102400 of the text lies at 102403 in the file. A seek that forgot the mark would
        // land three bytes early.
        QCOMPARE(middle, text.substr(100 * 1024, 5));
        // Goes on right after the five bytes just read, so nothing is lost or repeated between a
        // seek and the rest.
        QCOMPARE(ReadAll(*in), text.substr(100 * 1024 + 5));
        // A stream in a failed state does not seek, so its flags are cleared before going back.
        in->clear();
        in->seekg(0);
        QCOMPARE(ReadAll(*in), text);
    }

    void filesThatAreNotText_data() {
        QTest::addColumn<std::string>("bytes");
        QTest::addColumn<std::string>("error");
        const std::string notText = "the file is not text (not UTF-8 or UTF-16)";
        // The length is given because the bytes contain zeros; without it the string would end at
        // the first one.
        QTest::newRow("a picture") << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0\0\0\x01\0\x08\x06",
                                                  24)
                                   << notText;
        // Begins with the same two bytes as the UTF-16 little-endian mark, so the mark alone must
        // not settle the encoding.
        QTest::newRow("UTF-32") << std::string("\xFF\xFE\0\0D\0\0\0", 8) << notText;
        QTest::newRow("a diary file") << std::string("SQLite format 3\0\x10\0\x01\x01\0@  ", 24) << notText;
        // The extra byte makes the length odd: 2 for the mark, 8 for "Date" and 1 left over, half
        // a UTF-16 unit.
        QTest::newRow("UTF-16 cut inside a character")
            << "\xFF\xFE" + Utf16(QStringLiteral("Date"), false) + "x"
            << std::string("the file is UTF-16 but ends inside a character");
        // 0xD800 opens a surrogate pair, but "x" follows instead of the second half. Byte 2 is
        // counted after the mark: "D" fills bytes 0 and 1. The literal is split because "D" is a
        // hex digit and would be taken into the \xFE escape.
        QTest::newRow("UTF-16 with half a surrogate pair")
            << std::string("\xFF\xFE"
                           "D\0\x00\xD8x\0",
                           8)
            << std::string("the file is UTF-16 but holds a byte pair that is no character, at byte 2");
        QTest::newRow("no such file")
            << std::string() << std::string("the file cannot be read (No such file or directory)");
    }
    void filesThatAreNotText() {
        QFETCH(std::string, bytes);
        QFETCH(std::string, error);
        const TempDatabase folder(TempDatabase::kNoFile);
        // Empty bytes stand for "write no file", which is how the last row reaches the error for a
        // file that does not exist.
        if (!bytes.empty()) {
            WriteBytes("in.bin", bytes);
        }
        std::string told;
        // Failure is a null stream with the reason in the second argument, and the wording is
        // compared in full.
        QVERIFY(!OpenDecoded("in.bin", told));
        QCOMPARE(told, error);
    }

    void contentTold_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<ImportContent>("content");
        QTest::newRow("own CSV") << std::string(kCsvHeader) + "\r\n2024-01-01 08:00:00,,,,,,,,,\r\n"
                                 << ImportContent::kTresvaneCsv;
        // Files with the older header are still recognised as the diary's own.
        QTest::newRow("own CSV of version 1") << std::string(kCsvHeaderVersion1) + "\n"
                                              << ImportContent::kTresvaneCsv;
        QTest::newRow("own JSON Lines") << JsonLinesHeader() + "{\"timestamp\":\"2024-01-01 08:00:00\"}\n"
                                        << ImportContent::kTresvaneJsonLines;
        QTest::newRow("another format's JSON object")
            << std::string("{\"format\":\"other\",\"entries\":[]}\n") << ImportContent::kOtherJson;
        // Blanks and an empty line before the bracket do not hide that this is JSON.
        QTest::newRow("a JSON array over lines")
            << std::string("  \n[\n {\"sgv\": 120}\n]\n") << ImportContent::kOtherJson;
        // The format's name alone is not enough: the diary's own header has to stand on one line,
        // so this counts as foreign JSON.
        QTest::newRow("a JSON object not on one line")
            << std::string("{\n\"format\": \"tresvane-entries\"\n}\n") << ImportContent::kOtherJson;
        QTest::newRow("another program's CSV")
            << std::string("Date;BG\n01/02/2024;5,5\n") << ImportContent::kOtherCsv;
        // An empty file falls through to CSV here; it is not a kind of its own.
        QTest::newRow("empty") << std::string() << ImportContent::kOtherCsv;
        // A single zero byte outweighs the text around it. The length of 8 keeps the string from
        // ending there.
        QTest::newRow("a NUL byte") << std::string("Date\0BG\n", 8) << ImportContent::kNotText;
    }
    void contentTold() {
        QFETCH(std::string, text);
        QFETCH(ImportContent, content);
        std::istringstream in(text);
        const FileSample sample = ReadSample(in);
        const ForeignFormat other{};
        const ForeignFormat* format = &other; // set to null unless the content is a format's
        // The format comes back through the pointer. It must be null for these texts, the diary's
        // own kinds as well as the foreign ones, since none matches a known foreign format.
        QCOMPARE(TellContent(sample, &format), content);
        QCOMPARE(format, nullptr);
    }
};

// Hands over the test object as a QObject, owned by the caller, so the class itself can stay
// inside this .cpp.
std::unique_ptr<QObject> MakeForeignTimeTests() {
    return std::make_unique<ForeignTimeTests>();
}

#include "test_foreign_time.moc"
