// Time stamps, text literals, integer reading and number literals, checked as
// pure functions and, where it matters, through the engine.
#include "database_connection.h"
#include "number_texts.h"
#include "record_set.h"
#include "stored_values.h"
#include "temp_database.h"
#include "test_values.h"

#include <QTest>

#include <algorithm>
#include <memory>

// Apart from numberLiteral, these check pure functions and share no state, so there is no init or
// cleanup. The time tests work in local time, and the daylight saving ones expect a zone whose
// clocks went from 02:00 to 03:00 on 27 March 2011 and back from 03:00 to 02:00 on 30 October.
class StoredValueTests : public QObject {
    Q_OBJECT

  private slots:
    void timestampText_data() {
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QString>("text");
        QTest::newRow("morning") << QDateTime(QDate(2011, 2, 3), QTime(7, 5, 9)) << "2011-02-03 07:05:09";
        QTest::newRow("year end") << QDateTime(QDate(2011, 12, 31), QTime(23, 59, 0))
                                  << "2011-12-31 23:59:00";
        QTest::newRow("march") << QDateTime(QDate(2011, 3, 5), QTime(8, 4, 9)) << "2011-03-05 08:04:09";
        QTest::newRow("midnight") << QDateTime(QDate(2024, 2, 29), QTime(0, 0, 0)) << "2024-02-29 00:00:00";
        QTest::newRow("summer time") << QDateTime(QDate(2011, 7, 14), QTime(13, 30, 59))
                                     << "2011-07-14 13:30:59";
        QTest::newRow("old") << QDateTime(QDate(1901, 1, 1), QTime(10, 0, 0)) << "1901-01-01 10:00:00";
        QTest::newRow("far") << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)) << "9999-12-31 23:59:59";
        // The date picker goes back to 1752: whatever it lets the user save must read back.
        QTest::newRow("before 1900") << QDateTime(QDate(1899, 12, 31), QTime(23, 59, 59))
                                     << "1899-12-31 23:59:59";
        QTest::newRow("picker's first day")
            << QDateTime(QDate(1752, 9, 14), QTime(0, 0, 0)) << "1752-09-14 00:00:00";
    }
    void timestampText() {
        QFETCH(QDateTime, local);
        QFETCH(QString, text);
        // The QDateTime only carries the six fields; LocalMoment turns them into a moment, so the
        // conversion under test is not Qt's.
        const Moment moment = LocalMoment(local.date().year(), local.date().month(), local.date().day(),
                                          local.time().hour(), local.time().minute(), local.time().second());
        // FormatTimestamp takes the date from its first argument and the time from its second, so
        // the same moment is passed twice.
        QCOMPARE(QString::fromStdString(FormatTimestamp(moment, moment)), text);
        QCOMPARE(ParseEntryTimestamp(text.toStdString()), std::optional<Moment>(moment));
    }

    // The parts not wanted, 23:59:59 of the date and 31 December 1999 of the time, would show up
    // in the text if the two moments were mixed.
    void dateAndTimeComeFromTheirOwnMoments() {
        const Moment date = LocalMoment(2011, 3, 5, 23, 59, 59);
        const Moment time = LocalMoment(1999, 12, 31, 8, 4, 9);
        QCOMPARE(FormatTimestamp(date, time), std::string("2011-03-05 08:04:09"));
        QCOMPARE(FormatDatePart(date), std::string("2011-03-05"));
        QCOMPARE(FormatTimePart(time), std::string("08:04:09"));
    }

    void timestampsReadByPosition_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readAs");
        QTest::newRow("other separators") << "2011/03/05T08.04.09"
                                          << "2011-03-05 08:04:09";
        // The missing time reads as midnight.
        QTest::newRow("date only") << "2011-03-05"
                                   << "2011-03-05 00:00:00";
        QTest::newRow("trailing text") << "2011-03-05 08:04:09.123 extra"
                                       << "2011-03-05 08:04:09";
        // The short month moves everything after it one place to the left, yet each field still
        // starts on a digit: the month is read from 3 and a dash, the day from 5 and a blank, the
        // hour from 8 and a colon.
        QTest::newRow("single digit month") << "2011-3-05 08:04:09"
                                            << "2011-03-05 08:04:09";
        // The day has to lie between 1 and 31 only; what goes past the month's end runs on.
        // February 2011 has 28 days, so the 31st becomes 3 March.
        QTest::newRow("day past month end") << "2011-02-31 12:00:00"
                                            << "2011-03-03 12:00:00";
    }
    void timestampsReadByPosition() {
        QFETCH(QString, text);
        QFETCH(QString, readAs);
        const auto moment = ParseEntryTimestamp(text.toStdString());
        QVERIFY(moment);
        QCOMPARE(QString::fromStdString(FormatTimestamp(*moment, *moment)), readAs);
    }

    // The fields as read, before any question of whether they exist.
    void timestampFields_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<bool>("exact");
        QTest::newRow("stored form") << "2011-03-05 08:04:09" << QList<int>{2011, 3, 5, 8, 4, 9} << true;
        // ExactTimestampFields judges the form alone: month 13 passes as long as every digit and
        // separator is in its place.
        QTest::newRow("fields that do not exist")
            << "0000-13-32 24:60:61" << QList<int>{0, 13, 32, 24, 60, 61} << true;
        QTest::newRow("other separators")
            << "2011/03/05T08.04.09" << QList<int>{2011, 3, 5, 8, 4, 9} << false;
        QTest::newRow("trailing text") << "2011-03-05 08:04:09.5" << QList<int>{2011, 3, 5, 8, 4, 9} << false;
        QTest::newRow("single digit month")
            << "2011-3-05 08:04:09" << QList<int>{2011, 3, 5, 8, 4, 9} << false;
        QTest::newRow("date only") << "2011-03-05" << QList<int>{2011, 3, 5, 0, 0, 0} << false;
        QTest::newRow("letters") << "abcd-ef-gh ij:kl:mn" << QList<int>{0, 0, 0, 0, 0, 0} << false;
        // A sign is not taken as part of a number, so -3 reads as 0 and not as a negative month.
        QTest::newRow("signed field") << "2011--3-05 08:04:09" << QList<int>{2011, 0, 5, 8, 4, 9} << false;
        QTest::newRow("empty") << "" << QList<int>{0, 0, 0, 0, 0, 0} << false;
    }
    void timestampFields() {
        QFETCH(QString, text);
        QFETCH(QList<int>, fields);
        QFETCH(bool, exact);
        const auto asList = [](const TimestampFields& read) {
            return QList<int>{read.year, read.month, read.day, read.hour, read.minute, read.second};
        };
        // ReadTimestampFields does not fail: what it cannot read comes back as 0.
        QCOMPARE(asList(ReadTimestampFields(text.toStdString())), fields);
        const auto exactFields = ExactTimestampFields(text.toStdString());
        QCOMPARE(exactFields.has_value(), exact);
        if (exactFields) {
            QCOMPARE(asList(*exactFields), fields);
        }
    }

    void daysInMonth_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        QTest::newRow("January") << 2011 << 1 << 31;
        QTest::newRow("April") << 2011 << 4 << 30;
        QTest::newRow("December") << 2011 << 12 << 31;
        QTest::newRow("February") << 2011 << 2 << 28;
        QTest::newRow("February, leap year") << 2024 << 2 << 29;
        // 1900 divides by 100 but not by 400 and so is no leap year; 2000 divides by 400 and is
        // one.
        QTest::newRow("February, century") << 1900 << 2 << 28;
        QTest::newRow("February, fourth century") << 2000 << 2 << 29;
    }
    void daysInMonth() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, days);
        QCOMPARE(DaysInMonth(year, month), days);
    }

    void timestampsWithoutAValidMoment_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "abcd-ef-gh ij:kl:mn";
        QTest::newRow("month 0") << "2011-00-05 08:04:09";
        QTest::newRow("month 13") << "2011-13-05 08:04:09";
        QTest::newRow("day 0") << "2011-03-00 08:04:09";
        // Day 32 is refused, while 31 February is moved into March, as timestampsReadByPosition
        // expects.
        QTest::newRow("day 32") << "2011-03-32 08:04:09";
        // Not taken as midnight of the next day.
        QTest::newRow("hour 24") << "2011-03-05 24:00:00";
        QTest::newRow("minute 60") << "2011-03-05 08:60:00";
        QTest::newRow("second 60") << "2011-03-05 08:04:60";
        QTest::newRow("signed field") << "2011--3-05 08:04:09";
    }
    void timestampsWithoutAValidMoment() {
        QFETCH(QString, text);
        QCOMPARE(ParseEntryTimestamp(text.toStdString()), std::nullopt);
    }

    // Every half hour across both changes of 2011 comes back as the same text.
    void roundTripAcrossDaylightSaving_data() {
        QTest::addColumn<Moment>("from");
        QTest::addColumn<bool>("textOrderIsTimeOrder");
        QTest::newRow("spring forward") << LocalMoment(2011, 3, 26, 22, 0, 0) << true;
        // The repeated hour of autumn is the one place where text order and time order part.
        QTest::newRow("fall back") << LocalMoment(2011, 10, 29, 22, 0, 0) << false;
    }
    void roundTripAcrossDaylightSaving() {
        QFETCH(Moment, from);
        QFETCH(bool, textOrderIsTimeOrder);
        std::vector<std::string> texts;
        // Eight hours in steps of 1800 seconds make 16 moments, from 22:00 on the evening before
        // the change.
        for (Moment m = from; m < from + 8 * 3600; m += 1800) {
            const std::string text = FormatTimestamp(m, m);
            texts.push_back(text);
            const auto back = ParseEntryTimestamp(text);
            QVERIFY(back);
            QCOMPARE(FormatTimestamp(*back, *back), text);
            if (text.substr(11, 2) != "02") { // the hour that occurs twice in autumn
                // In autumn 02:00 and 02:30 each stand for two moments an hour apart, so the
                // parsed moment may be the other one; the text has to survive all the same.
                QCOMPARE(*back, m);
            }
        }
        // In spring the texts jump from 01:30 to 03:00 and keep rising. In autumn 02:30 is
        // followed by 02:00 again, so they are not sorted.
        QCOMPARE(std::is_sorted(texts.begin(), texts.end()), textOrderIsTimeOrder);
    }

    void timeInTheSpringGapIsMovedByTheClockRules() {
        // The clocks jump over 02:30 that night; the parser accepts it and moves it on by the
        // missing hour.
        const auto moment = ParseEntryTimestamp("2011-03-27 02:30:00");
        QVERIFY(moment);
        QCOMPARE(FormatTimestamp(*moment, *moment), std::string("2011-03-27 03:30:00"));
    }

    void textLiteralDoublesEveryQuote_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("literal");
        QTest::newRow("plain") << "Basal"
                               << "'Basal'";
        QTest::newRow("empty") << ""
                               << "''";
        QTest::newRow("one quote") << "O'Neil"
                                   << "'O''Neil'";
        // Two quotes are doubled to four, and the enclosing pair makes six.
        QTest::newRow("only quotes") << "''"
                                     << "''''''";
        // The doubled quote keeps the rest inside the literal, so DROP TABLE stays text.
        QTest::newRow("injection") << "x'); DROP TABLE entry; --"
                                   << "'x''); DROP TABLE entry; --'";
        QTest::newRow("double quotes stay") << "\"a\""
                                            << "'\"a\"'";
    }
    void textLiteralDoublesEveryQuote() {
        QFETCH(QString, value);
        QFETCH(QString, literal);
        QCOMPARE(QString::fromStdString(SqlTextLiteral(value.toStdString())), literal);
    }

    void integerReading_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("plain") << "42" << qint64(42);
        QTest::newRow("blanks") << " \t 42" << qint64(42);
        QTest::newRow("negative") << "-7" << qint64(-7);
        QTest::newRow("plus") << "+3" << qint64(3);
        QTest::newRow("stops at other") << "12abc" << qint64(12);
        // Floats in a result read with six decimals, so a whole number may arrive like this;
        // reading stops at the point.
        QTest::newRow("decimal") << "1.000000" << qint64(1);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("letters") << "abc" << qint64(0);
        // Digits must follow the sign directly; the blank ends the number before it has any.
        QTest::newRow("blank after sign") << "- 3" << qint64(0);
        QTest::newRow("trailing blank") << "5 6" << qint64(5);
        // Equals 2 to the power of 32 plus 1, which would come out as 1 if cut to 32 bits.
        QTest::newRow("beyond 32 bits") << "4294967297" << qint64(4294967297LL);
        QTest::newRow("max") << "9223372036854775807" << std::numeric_limits<qint64>::max();
        QTest::newRow("min") << "-9223372036854775808" << std::numeric_limits<qint64>::min();
        // Out of range values stop at the nearest limit and do not wrap round.
        QTest::newRow("too large") << "99999999999999999999" << std::numeric_limits<qint64>::max();
        QTest::newRow("too small") << "-99999999999999999999" << std::numeric_limits<qint64>::min();
    }
    void integerReading() {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QCOMPARE(ReadInteger(text.toStdString()), value);
    }

    // The texts every level shares: refused exactly when the save refuses
    // them, else a literal the engine stores as the number the save stores.
    void numberLiteral_data() { AddNumberTextRows(); }

    void numberLiteral() {
        QFETCH(NumberText, number);
        const std::optional<std::string> made = NumberLiteral(number.typed.toUtf8().toStdString());
        // An empty field reaches it only on an update, which it refuses; a new entry takes 0 instead.
        if (number.stored.isEmpty() || number.typed.isEmpty()) {
            QCOMPARE(made, std::nullopt);
            return;
        }
        QVERIFY(made);
        // Rows that name no literal are judged only by what the engine stores.
        if (!number.literal.isEmpty()) {
            QCOMPARE(QString::fromStdString(*made), number.literal);
        }
        // This class has no init, so each data row makes its own database here.
        TempDatabase db;
        // The table is emptied first so that the inserted row is the only entry
        // StoredNumberMismatch can find.
        db.exec("DELETE FROM entry; INSERT INTO entry (plvl) VALUES (" + *made + ")");
        // An empty answer means the stored number matches; otherwise the text is shown as the
        // reason for the failure.
        const QString wrong = StoredNumberMismatch(db, "plvl", number.stored);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

// The caller owns the returned tests.
std::unique_ptr<QObject> MakeStoredValueTests() {
    return std::make_unique<StoredValueTests>();
}

#include "test_stored_values.moc"
