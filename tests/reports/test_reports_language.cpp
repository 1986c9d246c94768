// The Reports window and its clinic report in another language: German texts,
// numbers and dates as the German locale writes them, and the glucose unit of
// the user's country when the readings cannot tell.
#include "reports_fixture.h"

#include "controls.h"
#include "file_dialog_answers.h"
#include "language.h"
#include "pdf_probe.h"
#include "program_settings.h"
#include "report_list.h"
#include "reports/chart_box.h"
#include "reports/glucose_unit.h"
#include "reports/site_map.h"
#include "resources/reports_ids.h"
#include "window_layout.h"

#include <QChart>
#include <QDate>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <algorithm>

namespace {
// A language for the length of a test; English again however it ends.
struct Speaking {
    // Installs the texts at once, so the object must exist before the window whose texts it is to
    // change. The destructor goes back to English and not to the language before, so two of these
    // cannot be nested.
    explicit Speaking(const QString& locale) { InstallTranslations(QLocale(locale)); }
    ~Speaking() { InstallTranslations(QLocale::c()); }
    // A copy would put English back as soon as it was destroyed, while the first object's test was
    // still running in the other language.
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;
};

// The default locale (whose territory picks the unit and the paper) for the length of a test.
struct DefaultLocale {
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;
    // Holds the default locale from before the test. Members are initialised before the
    // constructor's body runs, and a default-constructed QLocale takes the current default, so
    // this copy is made before setDefault changes it.
    QLocale before;
};

// Twenty days of mmol/L readings up to today, a low of 3.2 and a very low of 2.95 among them.
std::string MmolDiary() {
    // Each day gives a morning 6.1 and an evening 8.4, except that the evening is 3.2 three days
    // ago and 2.95 five days ago. Both lows lie within the last 14 days, the period the tests
    // choose.
    std::string sql;
    for (int day = 0; day < 20; ++day) {
        sql += ReadingInsert(day, "08:00:00", 6.1, 1);
        sql += ReadingInsert(day, "19:30:00", day == 3 ? 3.2 : day == 5 ? 2.95 : 8.4, 2);
    }
    // A row with 0 in the place of the glucose reading and a lab HbA1c of 7.1. It must show in the
    // lab list but not count as a reading.
    sql += ReadingInsert(2, "10:00:00", 0, 1, 7.1);
    return sql;
}

// Written out by a fixed pattern and not by a locale, so the expected text does not depend on the
// code under test. addDays carries over month and year ends: one day before 1 January gives 31.12.
// of the year before.
QString GermanDate(int daysAgo) {
    return QDate::currentDate().addDays(-daysAgo).toString(QStringLiteral("dd.MM.yyyy"));
}
} // namespace

class ReportsLanguageTests : public QObject {
    Q_OBJECT

  private slots:
    void countryGivesTheUnit_data() {
        QTest::addColumn<int>("territory");
        QTest::addColumn<int>("unit");
        // Units and territories travel through the table as int, a type Qt Test can store and
        // print without further declarations. The test casts the territory back to its enum.
        const int mmol = static_cast<int>(GlucoseUnit::kMmolPerL);
        const int mgdl = static_cast<int>(GlucoseUnit::kMgPerDl);
        QTest::newRow("United Kingdom") << int(QLocale::UnitedKingdom) << mmol;
        QTest::newRow("Ireland") << int(QLocale::Ireland) << mmol;
        QTest::newRow("Canada") << int(QLocale::Canada) << mmol;
        QTest::newRow("Australia") << int(QLocale::Australia) << mmol;
        QTest::newRow("Netherlands") << int(QLocale::Netherlands) << mmol;
        QTest::newRow("Sweden") << int(QLocale::Sweden) << mmol;
        QTest::newRow("Czech Republic") << int(QLocale::CzechRepublic) << mmol;
        QTest::newRow("United States") << int(QLocale::UnitedStates) << mgdl;
        QTest::newRow("Germany") << int(QLocale::Germany) << mgdl;
        QTest::newRow("France") << int(QLocale::France) << mgdl;
        QTest::newRow("Poland") << int(QLocale::Poland) << mgdl;
        QTest::newRow("Japan") << int(QLocale::Japan) << mgdl;
        // No country known (the C locale): the unit the window always took.
        QTest::newRow("none") << int(QLocale::AnyTerritory) << mgdl;
    }

    void countryGivesTheUnit() {
        QFETCH(int, territory);
        QFETCH(int, unit);
        // Asks the function directly, so neither a window nor the default locale takes part in
        // these rows.
        QCOMPARE(static_cast<int>(GlucoseUnitOfTerritory(static_cast<QLocale::Territory>(territory))), unit);
    }

    // The first unit: the one remembered, else the readings', else the country's.
    void windowStartsInTheCountryUnitOnlyWhenNothingElseTells_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("targetLow");
        // A diary with a dose but no glucose reading: it is not empty, yet nothing in it tells the
        // unit.
        const QString noReadings = QString::fromStdString(DoseInsert(1, "08:00:00", "1", 4));
        const QString mgdlReadings =
            QString::fromStdString(ReadingInsert(1, "08:00:00", 140) + ReadingInsert(2, "08:00:00", 95));
        QTest::newRow("British, no readings") << "en_GB" << noReadings << ""
                                              << "mmol/L"
                                              << "3.9";
        QTest::newRow("Dutch, empty diary") << "nl_NL"
                                            << ""
                                            << ""
                                            << "mmol/L"
                                            << "3.9";
        QTest::newRow("American, no readings") << "en_US" << noReadings << ""
                                               << "mg/dL"
                                               << "70";
        // Differs from the first row only in its readings, so they must be what overrules the
        // country. The next row does the same for the remembered unit. The low target follows the
        // unit: 3.9 mmol/L times about 18 is 70 mg/dL.
        QTest::newRow("British, mg/dL readings") << "en_GB" << mgdlReadings << ""
                                                 << "mg/dL"
                                                 << "70";
        QTest::newRow("British, mg/dL remembered") << "en_GB" << noReadings << "mg/dL"
                                                   << "mg/dL"
                                                   << "70";
    }

    void windowStartsInTheCountryUnitOnlyWhenNothingElseTells() {
        QFETCH(QString, locale);
        QFETCH(QString, diary);
        QFETCH(QString, remembered);
        QFETCH(QString, unit);
        QFETCH(QString, targetLow);
        // The braces matter: with round brackets this line would declare a function taking a
        // QLocale named locale, and the default would stay as it was. It stands before the
        // fixture, so the country is in place when the window opens.
        const DefaultLocale country{QLocale(locale)};
        ReportsFixture f(diary.toStdString());
        // Stored before open(), so that the window finds it on starting. The rows without a
        // remembered unit write nothing, because a stored empty text is not the same as a missing
        // setting.
        if (!remembered.isEmpty()) {
            ProgramSettings()->setValue(QString::fromLatin1(kGlucoseUnitSetting), remembered);
        }
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.combo(ReportsIds::kUnit)->currentText(), unit);
        QCOMPARE(f.edit(ReportsIds::kTargetLow)->text(), targetLow);
        // The box could show one unit while the figures use another, so the unit behind the
        // figures is checked too. For a mg/dL row both sides are false.
        QCOMPARE(f.window->Insight().unit == GlucoseUnit::kMmolPerL, unit == QStringLiteral("mmol/L"));
    }

    void windowSpeaksGerman() {
        // Declared before the fixture and so destroyed after it: the window is built, used and
        // closed while German is installed.
        const Speaking german(QStringLiteral("de_DE"));
        ReportsFixture f(MmolDiary());
        QCOMPARE(f.open(), 0);
        f.choosePeriod(CVQReportsDlg::kLast14);
        // Names and numbers of the statistics, with a decimal comma.
        QCOMPARE(f.statistic(QStringLiteral("Mittelwert")), QStringLiteral("6,9 mmol/L"));
        // The 14 days hold 28 readings: 2.95, 3.2, fourteen of 6.1 and twelve of 8.4. The 14th and
        // 15th in order are both 6.1. Their sum of 192.35 divided by 28 is 6.87, the mean of 6,9
        // above.
        QCOMPARE(f.statistic(QStringLiteral("Median")), QStringLiteral("6,1 mmol/L"));
        // The lowest reading keeps both its decimals, while the mean is rounded to one.
        QCOMPARE(f.statistic(QStringLiteral("Niedrigster Wert")), QStringLiteral("2,95 mmol/L"));
        // 28 readings over 14 days. Had the lab row with its 0 been counted, 29 over 14 would show
        // as 2,1.
        QCOMPARE(f.statistic(QStringLiteral("Messwerte pro Tag")), QStringLiteral("2,0"));
        QCOMPARE(f.statistic(QStringLiteral("Insulindosen")), QStringLiteral("keine in diesem Zeitraum"));
        // The period in German order, its days counted in German.
        QVERIFY2(f.window->Notice().startsWith(
                     QStringLiteral("Zeitraum: %1 bis %2 (14 Tage)").arg(GermanDate(13), GermanDate(0))),
                 qPrintable(f.window->Notice()));
        // The lows: German dates and words, the reading with its comma.
        QCOMPARE(f.rows(ReportsIds::kLows).size(), 2);
        // The count above comes first because a failed QCOMPARE leaves the test, so the indexes 0
        // and 1 exist here. The newer low is listed first, and the limit between low and very low
        // lies between 2.95 and 3.2.
        QVERIFY2(
            f.rows(ReportsIds::kLows)[0].startsWith(GermanDate(3) + QStringLiteral(" 19:30|3,2|niedrig|")),
            qPrintable(f.rows(ReportsIds::kLows)[0]));
        QVERIFY2(f.rows(ReportsIds::kLows)[1].startsWith(GermanDate(5) +
                                                         QStringLiteral(" 19:30|2,95|sehr niedrig|")),
                 qPrintable(f.rows(ReportsIds::kLows)[1]));
        QCOMPARE(f.rows(ReportsIds::kLabA1c), QStringList{GermanDate(2) + QStringLiteral("|7,1")});
        // The charts: German axis titles and legend names.
        const QChart* glucose = f.chart(ReportsIds::kGlucoseChart)->Chart();
        // Chart() is null when there is nothing to draw, so this is checked before the chart is
        // searched. The series is looked up by its German name, which shows that the name itself
        // is translated.
        QVERIFY(glucose != nullptr);
        QVERIFY(SeriesNamed(glucose, QStringLiteral("Messwerte")) != nullptr);
        QVERIFY(ShownTexts(glucose).contains(QStringLiteral("Blutzucker (mmol/L)")));
        // 26 of the 28 readings are in the target range, all but 3.2 and 2.95: 92.86 %, rounded to
        // 92,9.
        QVERIFY2(ShownTexts(f.chart(ReportsIds::kRangeChart)->Chart()).contains(QStringLiteral("92,9 %")),
                 qPrintable(ShownTexts(f.chart(ReportsIds::kRangeChart)->Chart()).join(QLatin1Char('|'))));
        QCOMPARE(f.siteMap()->CountCaption(),
                 QStringLiteral("Tage seit der letzten Verwendung, gezählt bis %1").arg(GermanDate(0)));
        // A target typed with a comma is read as the German writes it.
        f.typeTarget(ReportsIds::kTargetLow, QStringLiteral("4,4"));
        QCOMPARE(f.window->Insight().bounds.low, 4.4);
        QVERIFY(f.boxes.texts().isEmpty());
        // Every heading and text whole (on one line, or wrapped in the statistics), nothing overlapping.
        for (const int id :
             {int(ReportsIds::kStatistics), int(ReportsIds::kLows), int(ReportsIds::kLabA1c)}) {
            auto* list = f.window->ControlAs<ReportList>(id);
            for (int column = 0; column < list->Model()->columnCount(); ++column) {
                // The size hint is the width the heading needs; a narrower column would cut it
                // off. The cells are checked on their own below, since a long text can be cut
                // under a short heading.
                QVERIFY2(list->header()->sectionSize(column) >= list->header()->sectionSizeHint(column),
                         qPrintable(QStringLiteral("list %1, column %2").arg(id).arg(column)));
                for (int row = 0; row < list->Model()->ItemCount(); ++row) {
                    QVERIFY2(
                        CellShownWhole(*list, row, column),
                        qPrintable(
                            QStringLiteral("list %1: %2").arg(id).arg(list->Model()->ItemText(row, column))));
                }
            }
        }
        const QStringList faults = LayoutFaults(*f.window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void clinicReportSpeaksGerman() {
        const Speaking german(QStringLiteral("de_DE"));
        ReportsFixture f(MmolDiary());
        QCOMPARE(f.open(), 0);
        f.choosePeriod(CVQReportsDlg::kLast14);
        FileDialogAnswers files;
        const QString path = QDir(f.db.folder()).filePath(QStringLiteral("bericht.pdf"));
        // The answer has to be waiting before the click, because saving asks for the file name
        // while the click is being handled.
        files.answerNext(path);
        ClickControl(*f.window, ReportsIds::kSavePdf);
        // Comparing the whole list also proves that no second message appeared. The path is shown
        // with the platform's own separators, backslashes on Windows.
        QCOMPARE(f.boxes.texts(),
                 QStringList{QStringLiteral("Bericht gespeichert unter ") + QDir::toNativeSeparators(path)});
        const QStringList pages = PdfPageTexts(path);
        // Also guards the next line, as first() must not be called on an empty list.
        QVERIFY(pages.size() >= 3);
        const QString first = pages.first();
        // In the HbA1c text arg() replaces %1 alone; the last percent sign has no digit after it
        // and stays as it is. The page text stops before the total, which the test leaves open.
        for (const QString& shown :
             {QStringLiteral("Diabetes-Tagebuch-Bericht"), QStringLiteral("Statistik"),
              QStringLiteral("Zeitraum: %1 bis %2 (14 Tage)").arg(GermanDate(13), GermanDate(0)),
              QStringLiteral("Einheit: mmol/L. Zielbereich: 3,9 bis 10,0 mmol/L."),
              QStringLiteral("6,9 mmol/L"), QStringLiteral("Labor-HbA1c: %1: 7,1 %").arg(GermanDate(2)),
              QStringLiteral("Seite 1 von"), QStringLiteral("Blutzucker im Zeitverlauf")}) {
            QVERIFY2(first.contains(shown), qPrintable(shown + QStringLiteral("\n---\n") + first));
        }
        // No English left on it, and no decimal point in a number.
        for (const QString& english :
             {QStringLiteral("Statistics"), QStringLiteral("Period"), QStringLiteral("Page ")}) {
            QVERIFY2(!first.contains(english), qPrintable(english));
        }
        // Finds a number with a decimal point before a unit, such as 6.9 mmol. German dates are
        // full of points too, but no unit follows them, so they do not match.
        const QRegularExpression point(QStringLiteral("\\d\\.\\d+ (mmol|%)"));
        QVERIFY2(!point.match(first).hasMatch(), qPrintable(point.match(first).captured()));
        // The log may start on any later page, so all pages are searched as one text. The form
        // feed between them keeps a match from running over a page break.
        const QString all = pages.join(QLatin1Char('\f'));
        QVERIFY(all.contains(QStringLiteral("Protokoll")));
        QVERIFY(all.contains(QStringLiteral("sehr niedrig"), Qt::CaseInsensitive));
        QVERIFY(all.contains(GermanDate(5) + QStringLiteral(" 19:30")));
    }

    // The statistics in mmol/L (the longest range names) with every insulin row, in each
    // language, at the size the window starts at on a 1366 by 768 screen: the list reads
    // without scrolling sideways, every figure and value whole.
    void statisticsFitTheirList_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en_GB", "de_DE", "fr_FR", "es_ES", "it_IT", "nl_NL", "pl_PL"}) {
            QTest::newRow(locale) << QString::fromLatin1(locale);
        }
    }

    void statisticsFitTheirList() {
        QFETCH(QString, locale);
        const Speaking speaking(locale);
        // Rapid-acting, long-acting and unnamed doses on sixteen days, so GMI and the kinds' shares show.
        std::string sql;
        for (int day = 0; day < 16; ++day) {
            // Divided by 10.0, since whole-number division would give 0 for the first ten days.
            // The readings rise from 8.4 to 9.9, apart from the 2.95 three days ago.
            sql += ReadingInsert(day, "08:00:00", day == 3 ? 2.95 : 8.4 + day / 10.0);
            sql += DoseInsert(day, "08:05:00", "1", 6.5) + DoseInsert(day, "22:00:00", "6", 22);
        }
        // A dose without a medicine is neither basal nor bolus, so it adds the row for mixed or
        // unknown kinds: 4 of 460 units, about 0.9 %.
        sql += DoseInsert(1, "13:00:00", "NULL", 4);
        ReportsFixture f(sql);
        QCOMPARE(f.open(), 0);
        f.chooseUnit(QStringLiteral("mmol/L"));
        f.choosePeriod(CVQReportsDlg::kLast30);
        const auto* list = f.window->ControlAs<ReportList>(ReportsIds::kStatistics);
        const QString rows = f.rows(ReportsIds::kStatistics).join(QLatin1Char('\n'));
        // This check and the next guard the test itself: without the HbA1c unit and the range
        // limit of 13.9 mmol/L, the long rows would be missing and the list would fit too easily.
        // The limit is accepted with either decimal sign, as the languages differ.
        QVERIFY2(rows.contains(QStringLiteral("mmol/mol")), qPrintable(rows));
        QVERIFY2(rows.contains(QStringLiteral("13,9")) || rows.contains(QStringLiteral("13.9")),
                 qPrintable(rows));
        // The header's length is the sum of its columns, the viewport's width what can be seen at
        // once. Columns could also fit by cutting their texts, which the loop below rules out.
        QVERIFY2(list->header()->length() <= list->viewport()->width(),
                 qPrintable(QStringLiteral("%1 pixels of columns in %2:\n%3")
                                .arg(list->header()->length())
                                .arg(list->viewport()->width())
                                .arg(rows)));
        for (int row = 0; row < list->Model()->ItemCount(); ++row) {
            for (int column = 0; column < list->Model()->columnCount(); ++column) {
                QVERIFY2(CellShownWhole(*list, row, column),
                         qPrintable(list->Model()->ItemText(row, column)));
            }
        }
    }

    // Back in English, the texts are the English ones again.
    void englishAfterwards() {
        { const Speaking german(QStringLiteral("de_DE")); }
        // The braces around the line above end the German object there, so English is back before
        // this window is built. The diary is the one the German test uses, so the same mean must
        // now read 6.9 with a point.
        ReportsFixture f(MmolDiary());
        QCOMPARE(f.open(), 0);
        f.choosePeriod(CVQReportsDlg::kLast14);
        QCOMPARE(f.statistic(QStringLiteral("Mean")), QStringLiteral("6.9 mmol/L"));
        QVERIFY(
            f.window->Notice().startsWith(QStringLiteral("Period: %1 to %2 (14 days)")
                                              .arg(QDate::currentDate().addDays(-13).toString(Qt::ISODate),
                                                   QDate::currentDate().toString(Qt::ISODate))));
        QCOMPARE(SiteMap::DaysText(1), QStringLiteral("1 day ago"));
    }
};

// The class is known in this .cpp file alone, so callers get it as a QObject, which is all Qt Test
// needs to run it. The caller owns the object, and QObject's virtual destructor lets it be deleted
// through that type.
std::unique_ptr<QObject> MakeReportsLanguageTests() {
    return std::make_unique<ReportsLanguageTests>();
}

#include "test_reports_language.moc"
