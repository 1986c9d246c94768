// "Save PDF..." and "Print..." of the Reports window, with the file and print
// dialogs answered by the tests; the PDFs read back with Poppler's tools.
#include "reports_fixture.h"

#include "dialog_input.h"
#include "file_dialog_answers.h"
#include "pdf_probe.h"
#include "resources/reports_ids.h"

#include "controls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <utility>

namespace {
std::string Diary() {
    std::string sql = "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');";
    for (int day = 0; day < 20; ++day) {
        sql += ReadingInsert(day, "08:00:00", day % 5 == 0 ? 52 : 120 + day, 1, 0,
                             "note of day " + std::to_string(day));
    }
    return sql;
}

// The print dialog's answer goes as soon as the test ends, so no later test meets it.
struct Hooks {
    ~Hooks() { CVQReportsDlg::SetPrintHook({}); }
};

QString Text(const QString& path) {
    return PdfPageTexts(path).join(QLatin1Char('\f'));
}
} // namespace

class ReportsOutputTests : public QObject {
    Q_OBJECT

  private slots:
    void savesThePdfOfWhatTheWindowShows() {
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        FileDialogAnswers files;
        const QString path = QDir(f.db.folder()).filePath("clinic");
        files.answerNext(path);
        f.choosePeriod(CVQReportsDlg::kLast14);
        TypeInto(*f.window, ReportsIds::kName, "Anna Example");
        ClickControl(*f.window, ReportsIds::kSavePdf);
        QCOMPARE(files.calls().size(), std::size_t{1});
        const FileDialogCall& asked = files.calls().front();
        QCOMPARE(asked.mode, FileDialogMode::kSave);
        QCOMPARE(asked.owner, f.window.get());
        QCOMPARE(asked.caption, QStringLiteral("Save the report as PDF"));
        QCOMPARE(asked.filter, QStringLiteral("PDF files (*.pdf)"));
        // With no folder used before, the dialog starts in the user's documents, not the program's folder.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString start = QFileInfo(documents).isDir() ? documents : QDir::homePath();
        QCOMPARE(QFileInfo(asked.suggested).absolutePath(), start);
        QVERIFY(QFileInfo(asked.suggested).fileName().startsWith("tresvane-report-"));
        QVERIFY(asked.suggested.endsWith(".pdf"));
        // A name without an extension gets ".pdf".
        const QString written = path + ".pdf";
        QVERIFY(QFile::exists(written));
        const QString text = Text(written);
        QVERIFY(text.contains("Anna Example"));
        QVERIFY(text.contains("(14 days)"));
        QVERIFY(text.contains("note of day 13"));
        QVERIFY(!text.contains("note of day 14"));
        QVERIFY(text.contains(QString::fromUtf8("52\u25bc")));
        // The last thing the user sees says where the file went.
        QCOMPARE(f.boxes.texts(), QStringList{"Saved the report to " + QDir::toNativeSeparators(written)});
        QCOMPARE(f.boxes.calls().front().owner, f.window.get());
    }

    // The next report is offered in the folder the last one went to.
    void startsInTheFolderUsedLast() {
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        FileDialogAnswers files;
        const QString folder = QDir(f.db.folder()).filePath("reports");
        QVERIFY(QDir().mkpath(folder));
        files.answerNext(QDir(folder).filePath("first.pdf"));
        files.answerNext(QString());
        ClickControl(*f.window, ReportsIds::kSavePdf);
        ClickControl(*f.window, ReportsIds::kSavePdf);
        QCOMPARE(files.calls().size(), std::size_t{2});
        QCOMPARE(QFileInfo(files.calls()[1].suggested).absolutePath(), folder);
        QCOMPARE(f.boxes.texts(), QStringList{"Saved the report to " +
                                              QDir::toNativeSeparators(QDir(folder).filePath("first.pdf"))});
    }

    // The name is remembered on this computer for the next report, and never put in the diary.
    void remembersTheName() {
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.edit(ReportsIds::kName)->text(), QString());
        FileDialogAnswers files;
        files.answerNext(QDir(f.db.folder()).filePath("a.pdf"));
        TypeInto(*f.window, ReportsIds::kName, QString::fromUtf8("Zoë Named"));
        ClickControl(*f.window, ReportsIds::kSavePdf);
        QVERIFY(
            !QByteArray::fromStdString(ReadFile(f.db.filePath())).contains(QByteArray("Zo\xc3\xab Named")));
        f.window->EndDialog(kIdCancel);
        f.window.reset();
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.edit(ReportsIds::kName)->text(), QString::fromUtf8("Zoë Named"));
    }

    void printsOnThePaperChosen_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("size");
        QTest::newRow("A4") << int(CVQReportsDlg::kPaperA4) << "595 x 842 pts (A4)";
        QTest::newRow("Letter") << int(CVQReportsDlg::kPaperLetter) << "612 x 792 pts (letter)";
    }
    void printsOnThePaperChosen() {
        QFETCH(int, paper);
        QFETCH(QString, size);
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        const Hooks hooks;
        const QString path = QDir(f.db.folder()).filePath("printed.pdf");
        CVQReportsDlg::SetPrintHook([&](QPrinter& printer) {
            // The printer the dialog would have been given, sent to a file instead of a queue.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        });
        f.combo(ReportsIds::kPaper)->setCurrentIndex(paper);
        ClickControl(*f.window, ReportsIds::kPrint);
        const PdfFacts facts = ReadPdfFacts(path);
        QCOMPARE(facts.pageSize, size);
        const QStringList pages = PdfPageTexts(path);
        QCOMPARE(pages.size(), facts.pages);
        QVERIFY(pages.last().contains(QStringLiteral("Page %1 of %1").arg(facts.pages)));
        QVERIFY(pages.join(' ').contains("note of day 0"));
    }

    void cancelledDialogsWriteNothing() {
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        const Hooks hooks;
        FileDialogAnswers files;
        // The user's Cancel.
        files.answerNext(QString());
        bool printAsked = false;
        CVQReportsDlg::SetPrintHook([&](QPrinter&) {
            printAsked = true;
            return false;
        });
        ClickControl(*f.window, ReportsIds::kSavePdf);
        ClickControl(*f.window, ReportsIds::kPrint);
        QVERIFY(printAsked);
        QCOMPARE(files.calls().size(), std::size_t{1});
        QCOMPARE(QDir(f.db.folder()).entryList({"*.pdf"}, QDir::Files), QStringList());
        QVERIFY(f.boxes.calls().empty());
    }

    // The range bar on paper as in the window: whole quarters on its axis, shares to one decimal.
    void rangeBarOnPaperReadsQuartersAndOneDecimal() {
        std::string sql = "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');";
        // 4 low, 8 in range, 14 high, 10 very high: 11.1 + 22.2 + 38.9 + 27.8 %, under 100 as numbers.
        const std::pair<int, double> readings[] = {{4, 60}, {8, 120}, {14, 200}, {10, 300}};
        int day = 0;
        for (const auto& [count, value] : readings) {
            for (int i = 0; i < count; ++i) {
                sql += ReadingInsert(day++ % 12, "09:00:00", value);
            }
        }
        ReportsFixture f(sql);
        QCOMPARE(f.open(), 0);
        FileDialogAnswers files;
        const QString path = QDir(f.db.folder()).filePath("ranges.pdf");
        files.answerNext(path);
        ClickControl(*f.window, ReportsIds::kSavePdf);
        // The statistics and the range bar beside them, up to the note under both.
        const QString page = PdfPageTexts(path).value(0);
        const QString summary = page.left(page.indexOf(QStringLiteral("GMI (glucose management indicator)")));
        const QStringList words =
            summary.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const char* tick : {"25", "50", "75", "100"}) {
            QVERIFY2(words.contains(QLatin1String(tick)), qPrintable(summary));
        }
        for (const char* cut : {"24", "49", "74", "99"}) {
            QVERIFY2(!words.contains(QLatin1String(cut)), qPrintable(summary));
        }
        // Each share once in the table, with its count, and once on the bar.
        for (const char* share : {"22.2 %", "38.9 %", "27.8 %", "11.1 %"}) {
            QVERIFY2(summary.count(QLatin1String(share)) == 2, qPrintable(summary));
        }
    }

    // The site map on paper says what its days are counted to: the period's last day.
    void siteMapOnPaperSaysTheDayCountedTo() {
        ReportsFixture f("INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
                         "INSERT INTO medlocation (id, name) VALUES (1, 'Thigh left');" +
                         ReadingInsert(15, "07:00:00", 120, 1));
        QCOMPARE(f.open(), 0);
        f.choosePeriod(CVQReportsDlg::kBetweenDates);
        const QDate end = QDate::currentDate().addDays(-10);
        f.picker(ReportsIds::kFrom)->setDate(QDate::currentDate().addDays(-40));
        f.picker(ReportsIds::kTo)->setDate(end);
        FileDialogAnswers files;
        const QString path = QDir(f.db.folder()).filePath("sites.pdf");
        files.answerNext(path);
        ClickControl(*f.window, ReportsIds::kSavePdf);
        const QString text = Text(path);
        QVERIFY2(text.contains("Days since last use, counted to " + end.toString(Qt::ISODate) + ":"),
                 qPrintable(text));
        // Used 15 days ago: 5 days before the period's last day.
        QVERIFY2(text.contains("5 days ago"), qPrintable(text));
        QVERIFY(!text.contains("15 days ago"));
    }

    void tellsWhenThePdfCannotBeSaved() {
        ReportsFixture f(Diary());
        QCOMPARE(f.open(), 0);
        FileDialogAnswers files;
        const QString path = QDir(f.db.folder()).filePath("missing-folder/report.pdf");
        files.answerNext(path);
        ClickControl(*f.window, ReportsIds::kSavePdf);
        QCOMPARE(f.boxes.calls().size(), std::size_t{1});
        QVERIFY2(f.boxes.texts().first().startsWith("The report could not be saved as " + path),
                 qPrintable(f.boxes.texts().first()));
        QVERIFY(!QFile::exists(path));
    }

    // Letter where the locale's territory uses it, A4 elsewhere; the window starts on it.
    void paperFollowsTheTerritory_data() {
        QTest::addColumn<int>("territory");
        QTest::addColumn<QString>("shown");
        QTest::newRow("United States") << static_cast<int>(QLocale::UnitedStates) << "Letter";
        QTest::newRow("Canada") << static_cast<int>(QLocale::Canada) << "Letter";
        QTest::newRow("Mexico") << static_cast<int>(QLocale::Mexico) << "Letter";
        QTest::newRow("Germany") << static_cast<int>(QLocale::Germany) << "A4";
        QTest::newRow("United Kingdom") << static_cast<int>(QLocale::UnitedKingdom) << "A4";
        QTest::newRow("Japan") << static_cast<int>(QLocale::Japan) << "A4";
    }
    void paperFollowsTheTerritory() {
        QFETCH(int, territory);
        QFETCH(QString, shown);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::AnyLanguage, static_cast<QLocale::Territory>(territory)));
        ReportsFixture f(Diary());
        const int opened = f.open();
        QLocale::setDefault(before);
        QCOMPARE(opened, 0);
        QCOMPARE(f.combo(ReportsIds::kPaper)->currentText(), shown);
    }
};

std::unique_ptr<QObject> MakeReportsOutputTests() {
    return std::make_unique<ReportsOutputTests>();
}

#include "test_reports_output.moc"
