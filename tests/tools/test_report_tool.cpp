// tresvane-report run as a separate process, its PDFs read back with Poppler's tools.
#include "pdf_probe.h"
#include "temp_database.h"
#include "test_runner.h"
#include "tool_process.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <string>

namespace {

constexpr const char* kDiary = TempDatabase::kFileName;

ToolResult RunReport(const QStringList& arguments,
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    return RunProgram(TRESVANE_REPORT_TOOL, arguments, environment);
}

#define RUN_REPORT(result, ...)                                                                              \
    const ToolResult result = RunReport(__VA_ARGS__);                                                        \
    QVERIFY2(result.ranCleanly(), qPrintable(result.err))

QString Day(int daysAgo) {
    return QDate::currentDate().addDays(-daysAgo).toString(Qt::ISODate);
}

// days days up to today, four readings a day at 07, 11, 15 and 19 o'clock on
// the eight sites in turn; every tenth reading is a low of 55 mg/dL, and each
// day's first entry carries the note "day-note-N" (N days before today).
std::string GeneratedDays(int days) {
    const std::string last = std::to_string(days * 4 - 1);
    return "WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < " + last +
           ") INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) "
           "SELECT strftime('%Y-%m-%d %H:%M:00', 'now', 'localtime', 'start of day', '-' || (" +
           std::to_string(days - 1) +
           " - k / 4) || ' days', '+' || (420 + (k % 4) * 240) || ' minutes'), 1, 1 + k % 8, "
           "CASE WHEN k % 10 = 3 THEN 55 ELSE 100 + (k * 37) % 120 END, 300, 45, 0, "
           "CASE WHEN k % 4 = 0 THEN 'day-note-' || (" +
           std::to_string(days - 1) + " - k / 4) ELSE '' END FROM n;";
}

// days days up to today of an insulin routine: readings at 07, 12 and 19 o'clock
// with 6.5, 8 and 10 units of insulin aspart (rapid), 24 units of insulin
// glargine (long) at 22 o'clock without a reading, and a reading at 15 o'clock
// without an injection; 48.5 units a day. Each day's first entry carries the note "dose-day-N".
std::string DoseDays(int days) {
    const std::string last = std::to_string(days - 1);
    const std::string day = "strftime('%Y-%m-%d', 'now', 'localtime', 'start of day', '-' || k || ' days')";
    return "INSERT INTO medtype (id, name, kind) VALUES (1, 'insulin aspart', 'rapid'), "
           "(2, 'insulin glargine', 'long');"
           "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left');"
           "WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < " +
           last +
           "), shot(hour, medid, smbg, dose) AS (VALUES ('07', 1, 140, 6.5), ('12', 1, 180, 8), "
           "('15', NULL, 95, NULL), ('19', 1, 150, 10), ('22', 2, 0, 24)) "
           "INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes, dose) "
           "SELECT " +
           day +
           " || ' ' || hour || ':00:00', medid, CASE WHEN medid IS NULL THEN NULL ELSE 1 END, smbg, 0, 0, 0, "
           "CASE WHEN hour = '07' THEN 'dose-day-' || k ELSE '' END, dose FROM n, shot;";
}

// One entry today at noon with that notes text.
std::string EntryToday(const QString& notes, double smbg = 120) {
    QString quoted = notes;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return "INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) VALUES ('" +
           QDate::currentDate().toString(Qt::ISODate).toStdString() + " 12:00:00', 1, 1, " +
           QString::number(smbg).toStdString() + ", 0, 0, 0, '" + quoted.toStdString() + "');";
}

QString AllText(const QStringList& pages) {
    return pages.join(QLatin1Char('\f'));
}

// Words, joined by blanks, kept apart by pdftotext however the lines fall.
QString Words(const QString& stem, int count) {
    QStringList words;
    for (int i = 0; i < count; ++i) {
        words.append(stem + QString::number(i));
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

class ReportToolTests : public QObject {
    Q_OBJECT
  private slots:
    void init() { UseTimeZone(kTestTimeZone); }

    // The summary's figures, the logbook, the lows and a footer on every page.
    void writesTheReportOfAPeriod() {
        TempDatabase db;
        db.exec("INSERT INTO medtype (id, name) VALUES (1, 'insulin aspart');"
                "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left'), (2, 'Abdomen right'), "
                "(3, 'Thigh left'), (4, 'Thigh right'), (5, 'Upper arm left'), (6, 'Upper arm right'), "
                "(7, 'Buttock left'), (8, 'Buttock right'), (9, 'Flank left');");
        db.exec(GeneratedDays(90));
        RUN_REPORT(run, {"--days", "90", "--name", "Anna Example", "--page", "a4", "--units", "mgdl", "-o",
                         "report.pdf"});
        QCOMPARE(run.exitCode, 0);
        const PdfFacts facts = ReadPdfFacts("report.pdf");
        QVERIFY(facts.pages >= 3);
        QVERIFY2(facts.pageSize.contains("(A4)"), qPrintable(facts.pageSize));
        const QStringList pages = PdfPageTexts("report.pdf");
        QCOMPARE(pages.size(), facts.pages);
        const QString period = Day(89) + " to " + Day(0);
        QVERIFY(pages[0].contains("Diabetes diary report"));
        QVERIFY(pages[0].contains("Anna Example"));
        QVERIFY(pages[0].contains("Period: " + period + " (90 days)"));
        QVERIFY(pages[0].contains(QRegularExpression("Readings\\s+360\\b")));
        // 36 of the 360 readings are lows of 55.
        QVERIFY(pages[0].contains(QRegularExpression("Lowest\\s+55 mg/dL")));
        QVERIFY(pages[0].contains(QRegularExpression("Low \\(54 to < 70 mg/dL\\)\\s+10\\.0 % \\(36\\)")));
        // GMI in NGSP % and IFCC mmol/mol, with what it is and is not.
        QVERIFY2(pages[0].contains(
                     QRegularExpression("GMI \\(estimated A1c\\)\\s+\\d+\\.\\d % \\(\\d+ mmol/mol\\)")),
                 qPrintable(pages[0]));
        QVERIFY(pages[0].simplified().contains("in % and in mmol/mol; it is not a lab result"));
        // pdftotext gives "fi" back as its ligature.
        QVERIFY(pages[0].simplified().contains("continuous glucose monitoring, so from a few"));
        QVERIFY(pages[0].simplified().contains("readings a day it is rougher."));
        // The unit agrees with the readings: nothing to warn of.
        QVERIFY(!pages[0].contains("look like"));
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        for (int page = 0; page < pages.size(); ++page) {
            QVERIFY2(pages[page].contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size())),
                     qPrintable(QString::number(page + 1)));
            QVERIFY(pages[page].contains("Period: " + period));
            QVERIFY(pages[page].contains("Made " + QDate::currentDate().toString(Qt::ISODate)));
        }
        const QString text = AllText(pages);
        QVERIFY(text.contains("Logbook"));
        for (int day = 0; day < 90; ++day) {
            QVERIFY2(text.contains(QStringLiteral("day-note-%1\n").arg(day)) ||
                         text.contains(QStringLiteral("day-note-%1 ").arg(day)),
                     qPrintable(QString::number(day)));
        }
        // Lows are marked with a sign in the logbook and listed with their time.
        QVERIFY(text.contains(QString::fromUtf8("55\u25bc")));
        QVERIFY(text.contains(Day(89) + " 19:00"));
        QVERIFY(text.contains("Site rotation"));
        // Each of the eight sites took 45 of the 360 entries; the ninth was never used.
        QVERIFY(text.contains(QRegularExpression("Abdomen left\\s+45\\s+12\\.5 %")));
        QVERIFY(text.contains(QRegularExpression("Flank left\\s+0\\s+0\\.0 %\\s+never")));
        QVERIFY(text.contains(QRegularExpression("\\binsulin aspart\\b")));
    }

    void choosesThePaper_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("size");
        QTest::newRow("a4") << "a4"
                            << "595 x 842 pts (A4)";
        QTest::newRow("letter") << "letter"
                                << "612 x 792 pts (letter)";
    }
    void choosesThePaper() {
        QFETCH(QString, page);
        QFETCH(QString, size);
        TempDatabase db;
        db.exec(GeneratedDays(3));
        RUN_REPORT(run, {"--page", page});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(ReadPdfFacts("tresvane-report.pdf").pageSize, size);
    }

    // The charts are drawn: their part of the first page has ink, which a period without readings lacks.
    void drawsTheCharts() {
        TempDatabase db;
        db.exec(GeneratedDays(30));
        RUN_REPORT(run, {"-o", "readings.pdf"});
        QCOMPARE(run.exitCode, 0);
        db.exec("DELETE FROM entry;");
        RUN_REPORT(empty, {"-o", "empty.pdf"});
        QCOMPARE(empty.exitCode, 0);
        // Below the sentences an empty period has in place of the three charts.
        const QRectF glucoseChart(0.1, 0.55, 0.8, 0.15);
        const QRectF rangeBar(0.55, 0.17, 0.35, 0.15);
        QVERIFY2(InkShare("readings.pdf", 1, glucoseChart) > 0.05,
                 qPrintable(QString::number(InkShare("readings.pdf", 1, glucoseChart))));
        QVERIFY(InkShare("readings.pdf", 1, rangeBar) > 0.05);
        QVERIFY(InkShare("empty.pdf", 1, glucoseChart) < 0.01);
        QVERIFY(AllText(PdfPageTexts("empty.pdf")).contains("No readings in this period."));
    }

    // 400 days run over many pages; the heading starts every logbook page and no day is lost.
    void longLogbookRunsOverPages() {
        TempDatabase db;
        db.exec(GeneratedDays(400));
        RUN_REPORT(run, {"--from", Day(399), "--to", Day(0)});
        QCOMPARE(run.exitCode, 0);
        const QStringList pages = PdfPageTexts("tresvane-report.pdf");
        int logbookPages = 0;
        for (const QString& page : pages) {
            if (page.contains("day-note-")) {
                ++logbookPages;
                QVERIFY(
                    page.contains(QRegularExpression("Date\\s+00-03\\s+03-06.*21-24\\s+Insulin\\s+Carbs\\s+"
                                                     "Calories\\s+Medicines\\s+Sites\\s+Notes")));
            }
        }
        QVERIFY2(logbookPages >= 5, qPrintable(QString::number(logbookPages)));
        const QString text = AllText(pages);
        for (int day = 0; day < 400; ++day) {
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("day-note-%1\\b").arg(day))),
                     qPrintable(QString::number(day)));
            QVERIFY(text.contains(Day(day)));
        }
    }

    // The insulin figures on the summary, the chart, and each day's doses in the
    // logbook under the readings of their hours, with the day's total.
    void showsTheInsulin() {
        TempDatabase db;
        db.exec(DoseDays(20));
        RUN_REPORT(run, {"--days", "14", "-o", "insulin.pdf"});
        QCOMPARE(run.exitCode, 0);
        const QStringList pages = PdfPageTexts("insulin.pdf");
        const QString text = AllText(pages);
        QVERIFY2(text.contains(QRegularExpression("Insulin per day \\(days with a dose\\)\\s+48\\.5 units")),
                 qPrintable(pages[0]));
        QVERIFY(text.contains(
            QRegularExpression("Insulin per day, lowest to highest\\s+48\\.5 to 48\\.5 units")));
        QVERIFY(text.contains(QRegularExpression("Days with an insulin dose\\s+14\\b")));
        // 24 of 48.5 units are basal.
        QVERIFY(text.contains(QRegularExpression("Basal share \\(long-acting\\)\\s+49\\.5 %")));
        QVERIFY(text.contains(QRegularExpression("Bolus share \\(rapid-acting\\)\\s+50\\.5 %")));
        QVERIFY(text.contains("Daily insulin"));
        QVERIFY(!text.contains("No insulin doses in this period."));

        const QString logbook = text.section("Logbook", 1).section("Date and time", 0, 0);
        QVERIFY(logbook.contains(QRegularExpression("21-24\\s+Insulin\\s+Carbs")));
        for (int day = 0; day < 14; ++day) {
            // The day's row: its date, the readings of its bins, the basal dose alone in the last and the
            // day's total, in that order.
            const QRegularExpression row(Day(day) +
                                         "\\s+140\\s+180\\s+95\\s+150\\s+24u\\s+48\\.5\\s.*dose-day-" +
                                         QString::number(day) + "\\b");
            QVERIFY2(logbook.contains(row), qPrintable(Day(day) + "\n" + logbook));
        }
        // Under the readings, the doses of their bins: 6.5 at 07, 8 at 12 and 10 at 19.
        const QRegularExpression doses("\\n\\s+6\\.5u\\s+8u\\s+10u\\s");
        QCOMPARE(logbook.count(doses), 14);

        // The chart stands below the time of day chart: its part of the page holding it has ink.
        int chartPage = 0;
        while (chartPage < pages.size() && !pages[chartPage].contains("Daily insulin")) {
            ++chartPage;
        }
        QVERIFY(chartPage < pages.size());
        db.exec("UPDATE entry SET dose = NULL;");
        RUN_REPORT(none, {"--days", "14", "-o", "none.pdf"});
        QCOMPARE(none.exitCode, 0);
        const QString noneText = AllText(PdfPageTexts("none.pdf"));
        QVERIFY(noneText.contains("No insulin doses in this period."));
        QVERIFY(noneText.contains(QRegularExpression("Insulin doses\\s+none in this period")));
        QVERIFY(InkShare("insulin.pdf", chartPage + 1, QRectF(0.1, 0.05, 0.8, 0.9)) >
                InkShare("none.pdf", chartPage + 1, QRectF(0.1, 0.05, 0.8, 0.9)));
    }

    // A diary of the first kind, without doses, is read as it is and left so.
    void readsADiaryOfTheFirstKind() {
        TempDatabase db(TempDatabase::kNoFile);
        db.exec("CREATE TABLE entry (id INTEGER PRIMARY KEY, ts TEXT, medid INTEGER, plvl NUMERIC, plvlprv "
                "NUMERIC, rtime NUMERIC, rlvl NUMERIC, locid INTEGER, notes TEXT);"
                "CREATE TABLE medtype (id INTEGER PRIMARY KEY, name TEXT);"
                "CREATE TABLE medlocation (id INTEGER PRIMARY KEY, name TEXT);"
                "CREATE TABLE prefs (lastmed INTEGER, nextloc INTEGER, warntime INTEGER);"
                "INSERT INTO prefs VALUES (0, 0, 0);"
                "INSERT INTO medtype (id, name) VALUES (1, 'insulin aspart');"
                "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left');");
        db.exec(GeneratedDays(10));
        const QByteArray before = QByteArray::fromStdString(ReadFile(kDiary));
        RUN_REPORT(run, {"--days", "10", "-o", "old.pdf"});
        QCOMPARE(run.exitCode, 0);
        const QString text = AllText(PdfPageTexts("old.pdf"));
        QVERIFY(text.contains(QRegularExpression("Readings\\s+40\\b")));
        QVERIFY(text.contains("day-note-9"));
        QVERIFY(text.contains("No insulin doses in this period."));
        QCOMPARE(QByteArray::fromStdString(ReadFile(kDiary)), before);
    }

    // Texts too long for a page go on over the next ones, whole; other scripts come through.
    void badInput_data() {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected"); // whole words, wherever the lines fall
        // The note's last word once in the logbook and once in the lows, and nowhere else.
        QTest::addColumn<bool>("lastWordTwice");
        const QString megabyte = Words("w", 130000).left(1 << 20);
        const QString lastWord = megabyte.section(QLatin1Char(' '), -2, -2);
        const QString longName = Words("name", 1200).left(10000);
        const QDate thirtyYears = QDate::currentDate().addYears(-30);
        const QString scripts =
            QString::fromUtf8("Ελληνικά Русский עברית العربية Հայերեն ქართული हिन्दी বাংলা "
                              "தமிழ் ខ្មែរ 中文 日本語 한국어 ไทย 😀🎉💉");
        QTest::newRow("1 MB note") << megabyte << QString() << QStringList{"--days", "1"}
                                   << QStringList{"w0", "w1000", "w100000", lastWord} << true;
        QTest::newRow("10,000-character name")
            << "plain" << longName << QStringList{"--days", "1"}
            << QStringList{"name0", "name500", longName.section(QLatin1Char(' '), -2, -2)} << true;
        // The scripts that pdftotext gives back in reading order.
        QTest::newRow("scripts and emoji")
            << scripts << scripts << QStringList{"--days", "1"}
            << QStringList{QString::fromUtf8("Ελληνικά"), QString::fromUtf8("Русский"),
                           QString::fromUtf8("ქართული"),  QString::fromUtf8("中文"),
                           QString::fromUtf8("日本語"),   QString::fromUtf8("한국어"),
                           QString::fromUtf8("ไทย")}
            << false;
        QTest::newRow("one day") << "only today" << QString() << QStringList{"--from", Day(0), "--to", Day(0)}
                                 << QStringList{"(1", "day),", "only", "today"} << false;
        QTest::newRow("thirty years")
            << "thirty years on" << QString() << QStringList{"--from", thirtyYears.toString(Qt::ISODate)}
            << QStringList{"thirty-years-ago", "day-note-0",
                           QStringLiteral("(%1").arg(thirtyYears.daysTo(QDate::currentDate()) + 1), "days),"}
            << false;
    }
    void badInput() {
        QFETCH(QString, notes);
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        QFETCH(bool, lastWordTwice);
        TempDatabase db;
        db.exec(GeneratedDays(1));
        db.exec(EntryToday(notes, 50));
        // Outside every period here but the longest.
        db.exec("INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) VALUES ('" +
                QDate::currentDate().addYears(-30).toString(Qt::ISODate).toStdString() +
                " 12:00:00', 1, 1, 100, 0, 0, 0, 'thirty-years-ago');");
        QStringList all = arguments;
        if (!name.isEmpty()) {
            all << "--name" << name;
        }
        RUN_REPORT(run, all);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(ReadPdfFacts("tresvane-report.pdf").pages >= 3);
        const QString text = AllText(PdfPageTexts("tresvane-report.pdf"));
        for (const QString& part : expected) {
            const QRegularExpression word("(^|\\s)" + QRegularExpression::escape(part) + "($|\\s)");
            QVERIFY2(text.contains(word), qPrintable(part));
        }
        if (lastWordTwice) {
            // The note is a low's: whole in the logbook and again in the list of lows.
            const QRegularExpression lastWord("(^|\\s)" + QRegularExpression::escape(notes.section(' ', -1)) +
                                              "($|\\s)");
            QCOMPARE(text.count(lastWord), 2);
        }
    }

    void refusesWhatItCannotDo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing diary") << QStringList{"elsewhere.s3db"} << 1 << "elsewhere.s3db";
        QTest::newRow("damaged diary") << QStringList{"damaged.s3db"} << 1 << "damaged.s3db";
        QTest::newRow("not a diary") << QStringList{"notes.txt"} << 1 << "not";
        QTest::newRow("impossible date") << QStringList{"--from", "2026-02-30"} << 2 << "2026-02-30";
        QTest::newRow("date in another form") << QStringList{"--from", "17.12.2026"} << 2 << "YYYY-MM-DD";
        QTest::newRow("dates the wrong way round")
            << QStringList{"--from", "2026-03-01", "--to", "2026-02-01"} << 2
            << "--to 2026-02-01 comes before --from 2026-03-01, and a period cannot end before it begins";
        QTest::newRow("to after today")
            << QStringList{"--from", Day(5), "--to", Day(-1)} << 2
            << "--to " + Day(-1) + " is after today (" + Day(0) + "), and a period ends today at the latest";
        QTest::newRow("from after today") << QStringList{"--from", Day(-3)} << 2
                                          << "--from " + Day(-3) + " is after today (" + Day(0) +
                                                 "), and a period ends today at the latest";
        QTest::newRow("period twice") << QStringList{"--days", "5", "--from", "2026-03-01"} << 2 << "twice";
        QTest::newRow("days not a number") << QStringList{"--days", "many"} << 2 << "many";
        QTest::newRow("unknown option") << QStringList{"--colour"} << 2 << "--colour";
        QTest::newRow("unknown unit") << QStringList{"--units", "mg"} << 2 << "mgdl or mmol";
        QTest::newRow("target upside down") << QStringList{"--target", "180-70"} << 2 << "180-70";
        QTest::newRow("unknown paper") << QStringList{"--page", "a3"} << 2 << "a4 or letter";
        QTest::newRow("value missing") << QStringList{"-o"} << 2 << "needs a value";
        QTest::newRow("unwritable output") << QStringList{"-o", "no-such-folder/report.pdf"} << 1
                                           << "cannot write 'no-such-folder/report.pdf'";
    }
    void refusesWhatItCannotDo() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        TempDatabase db;
        db.exec(GeneratedDays(2));
        QFile damaged("damaged.s3db");
        QVERIFY(QFile::copy(kDiary, "damaged.s3db"));
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        damaged.seek(100);
        damaged.write(QByteArray(4000, '\x5a'));
        damaged.close();
        QFile text("notes.txt");
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("shopping list\n");
        text.close();
        RUN_REPORT(run, arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.startsWith("tresvane-report: ") && run.err.contains(message), qPrintable(run.err));
        QVERIFY(!QFile::exists("tresvane-report.pdf"));
        QVERIFY(!QFile::exists("no-such-folder"));
    }

    // A unit the readings contradict is warned of on standard error and on the first page; the
    // report is still written. A unit guessed, or given to match, says nothing.
    void warnsOfAUnitTheReadingsContradict_data() {
        QTest::addColumn<bool>("mmolDiary");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("warning"); // empty: none
        QTest::newRow("mg/dL readings, mmol given") << false << QStringList{"--units", "mmol"}
                                                    << "These readings look like mg/dL, not mmol/L: their "
                                                       "middle reading is 154. The report treats them "
                                                       "as mmol/L, so its ranges and GMI are likely wrong; "
                                                       "if they were taken in mg/dL, give --units mgdl.";
        QTest::newRow("mmol/L readings, mgdl given") << true << QStringList{"--units", "mgdl"}
                                                     << "These readings look like mmol/L, not mg/dL: their "
                                                        "middle reading is 6.1. The report treats them "
                                                        "as mg/dL, so its ranges and GMI are likely wrong; "
                                                        "if they were taken in mmol/L, give --units mmol.";
        QTest::newRow("mg/dL readings, guessed") << false << QStringList{} << QString();
        QTest::newRow("mmol/L readings, guessed") << true << QStringList{} << QString();
        QTest::newRow("mmol/L readings, mmol given") << true << QStringList{"--units", "mmol"} << QString();
    }
    void warnsOfAUnitTheReadingsContradict() {
        QFETCH(bool, mmolDiary);
        QFETCH(QStringList, arguments);
        QFETCH(QString, warning);
        TempDatabase db;
        if (mmolDiary) {
            for (const double value : {5.5, 6.1, 7.4}) {
                db.exec(EntryToday("", value));
            }
        } else {
            // A median of 154: 100 + (k * 37) % 120 over 20 days, with the lows of 55.
            db.exec(GeneratedDays(20));
        }
        RUN_REPORT(run, arguments);
        QCOMPARE(run.exitCode, 0);
        const QString first = PdfPageTexts("tresvane-report.pdf").value(0).simplified();
        if (warning.isEmpty()) {
            QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
            QVERIFY(!first.contains("look like"));
            return;
        }
        QCOMPARE(run.err, "tresvane-report: warning: " + warning + "\n");
        // On paper, what to do is said to the reader of the report.
        QVERIFY2(first.contains(warning.section(QLatin1Char(' '), 0, 11)), qPrintable(first));
        QVERIFY(first.contains("please make the report again with the unit they were taken in."));
        QVERIFY(first.indexOf("look like") < first.indexOf("Statistics"));
    }

    // A period that begins before the diary says where the diary begins and how many days that leaves.
    void periodBeforeTheDiaryIsSaid() {
        TempDatabase db;
        db.exec(GeneratedDays(11));
        RUN_REPORT(run, {"--days", "30"});
        QCOMPARE(run.exitCode, 0);
        const QStringList pages = PdfPageTexts("tresvane-report.pdf");
        QVERIFY2(pages[0].simplified().contains("Period: " + Day(29) + " to " + Day(0) +
                                                "; the diary begins on " + Day(10) +
                                                " (11 days), entries on 11 days, readings on 11 days"),
                 qPrintable(pages[0]));
        // 44 readings over the 11 days.
        QVERIFY(pages[0].contains(QRegularExpression("Readings per day\\s+4\\.0\\b")));
        for (const QString& page : pages) {
            QVERIFY(page.contains("Period: " + Day(29) + " to " + Day(0)));
        }
    }

    // Every reading in the logbook and the lows as stored, and with its signs on one line, in the
    // narrow bins of the logbook too.
    void readingsKeepTheirDecimalsOnOneLine_data() {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QStringList>("shown");
        const QString low = QString::fromUtf8("\u25bc");
        const QString veryLow = low + low;
        QTest::newRow("mmol/L") << "mmol" << QList<double>{2.9, 2.95, 3.85, 12.35, 6}
                                << QStringList{"2.9" + veryLow, "2.95" + veryLow, "3.85" + low, "12.35",
                                               "6.0"};
        QTest::newRow("mg/dL") << "mgdl" << QList<double>{69.6, 53.6, 180.4, 120}
                               << QStringList{"69.6" + low, "53.6" + veryLow, "180.4", "120"};
    }
    void readingsKeepTheirDecimalsOnOneLine() {
        QFETCH(QString, units);
        QFETCH(QList<double>, values);
        QFETCH(QStringList, shown);
        TempDatabase db;
        // Each value in the same bin of its own day, on 14 days, so that GMI is given too.
        for (int day = 0; day < 14; ++day) {
            const double value = values[day % values.size()];
            db.exec("INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) VALUES ('" +
                    Day(day).toStdString() + " 08:00:00', 1, 1, " + QString::number(value).toStdString() +
                    ", 0, 0, 0, '');");
        }
        RUN_REPORT(run, {"--days", "14", "--units", units});
        QCOMPARE(run.exitCode, 0);
        const QString text = AllText(PdfPageTexts("tresvane-report.pdf"));
        // The logbook's rows, under its heading.
        const QString logbook = text.section("Logbook", 1).section("Notes", 1).section("Date and time", 0, 0);
        QVERIFY2(!logbook.isEmpty(), qPrintable(text));
        for (const QString& reading : shown) {
            const QRegularExpression whole("(^|\\s)" + QRegularExpression::escape(reading) + "(\\s|$)");
            QVERIFY2(logbook.contains(whole), qPrintable(reading + "\n" + logbook));
        }
        // Nothing broken off: no line ends in a decimal point, no sign stands without its number.
        QVERIFY2(!logbook.contains(QRegularExpression("\\.\\s*\\n")), qPrintable(logbook));
        QVERIFY2(!logbook.contains(QRegularExpression("(^|\\s)\\x{25bc}")), qPrintable(logbook));
        // The lows list them the same.
        const QString lows = text.section("Date and time", 1).section("Site rotation", 0, 0);
        for (const QString& reading : shown) {
            if (reading.contains(QChar(0x25bc))) {
                QVERIFY2(lows.contains(reading), qPrintable(reading + "\n" + lows));
            }
        }
    }

    // Made without a display, and the diary's bytes the same afterwards.
    void readsTheDiaryOnlyAndNeedsNoDisplay() {
        TempDatabase db;
        db.exec(GeneratedDays(20));
        const QByteArray before = QByteArray::fromStdString(ReadFile(kDiary));
        QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            bare.remove(name);
        }
        RUN_REPORT(run, {kDiary, "--days", "20", "-o", "bare.pdf"}, bare);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(ReadPdfFacts("bare.pdf").pages >= 3);
        QCOMPARE(QByteArray::fromStdString(ReadFile(kDiary)), before);
        QVERIFY(!QFile::exists(QString(kDiary) + "-journal"));
    }

    void tellsItsUsageAndVersion() {
        TempDatabase db;
        RUN_REPORT(help, {"--help"});
        QCOMPARE(help.exitCode, 0);
        for (const char* option : {"--days N", "--from YYYY-MM-DD", "--units mgdl|mmol", "--target LOW-HIGH",
                                   "--name TEXT", "--page a4|letter", "-o FILE", "Exit status"}) {
            QVERIFY2(help.out.contains(option), option);
        }
        // How readings per day are counted, and the rule of the dates.
        const QString help1 = help.out.simplified();
        QVERIFY(help1.contains("Readings per day are the readings of the period divided by those days"));
        QVERIFY(help1.contains("days without a reading counted too"));
        QVERIFY(help1.contains("a period must not end before it begins, nor after today"));
        RUN_REPORT(version, {"--version"});
        QCOMPARE(version.exitCode, 0);
        QVERIFY(version.out.contains(QRegularExpression("^tresvane-report \\d+\\.\\d+\\.\\d+\\n$")));
        // Neither writes a report.
        QVERIFY(!QFile::exists("tresvane-report.pdf"));
    }

    // The usage, the help and the errors come in the user's language, those before the application
    // object as well as those after it; the exit status stays.
    void speaksTheUsersLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out"); // the beginning of standard output
        QTest::addColumn<QString>("err"); // the beginning of the error stream
        QTest::newRow("C: help") << "C" << QStringList{"--help"} << 0
                                 << "Usage: tresvane-report [DIARY] [--days N | --from YYYY-MM-DD [--to "
                                    "YYYY-MM-DD]]\n                       [--units mgdl|mmol]"
                                 << QString();
        // The syntax's later lines stay under its first however long "Usage:" is.
        QTest::newRow("de: help")
            << "de_DE" << QStringList{"--help"} << 0
            << "Aufruf: tresvane-report [DIARY] [--days N | --from YYYY-MM-DD [--to "
               "YYYY-MM-DD]]\n                        [--units mgdl|mmol] [--target LOW-HIGH] "
               "[--name TEXT]\n                        [--page a4|letter] [-o FILE]\n\nSchreibt "
               "den Arztbericht eines Zeitraums"
            << QString();
        QTest::newRow("de: wrong usage") << "de_DE" << QStringList{"--days", "0"} << 2 << QString()
                                         << "tresvane-report: --days erwartet eine ganze Zahl von 1 bis "
                                            "21960, nicht '0'\nAufruf: tresvane-report";
        QTest::newRow("fr: help")
            << "fr_FR" << QStringList{"-h"} << 0
            << "Utilisation : tresvane-report [DIARY] [--days N | --from YYYY-MM-DD [--to "
               "YYYY-MM-DD]]\n                              [--units mgdl|mmol]"
            << QString();
        QTest::newRow("pl: a period after today")
            << "pl_PL" << QStringList{"--from", "2999-01-01"} << 2 << QString()
            << "tresvane-report: --from 2999-01-01 jest po dzisiejszym dniu (";
    }
    void speaksTheUsersLanguage() {
        QFETCH(QString, locale);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        TempDatabase db;
        RUN_REPORT(run, arguments, InLocale(locale));
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.startsWith(out), qPrintable(run.out));
        QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.startsWith(err), qPrintable(run.err));
        QVERIFY(!QFile::exists("tresvane-report.pdf"));
    }

    // The warning comes once the application object exists: its translations are loaded again there.
    void warnsInTheUsersLanguage() {
        TempDatabase db;
        db.exec(GeneratedDays(20));
        RUN_REPORT(run, {"--units", "mmol"}, InLocale("de_DE"));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.startsWith("tresvane-report: Warnung: "), qPrintable(run.err));
        QVERIFY2(run.err.contains(
                     "Der Bericht behandelt sie als mmol/L, daher sind seine Bereiche und der GMI "
                     "wahrscheinlich falsch; wurden sie in mg/dL gemessen, geben Sie --units mgdl an.\n"),
                 qPrintable(run.err));
        QVERIFY(QFile::exists("tresvane-report.pdf"));
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return RunTestClasses(argc, argv,
                          {[]() -> std::unique_ptr<QObject> { return std::make_unique<ReportToolTests>(); }});
}
#include "test_report_tool.moc"
