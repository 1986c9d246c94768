// The Reports window's size: it starts whole on a 1366 by 768 screen with a
// panel, the lists and charts share what the window gains or loses, the
// buttons keep to their edges, the size is there again next time, and the
// lists' columns show their texts whole.
#include "reports_fixture.h"

#include "report_list.h"
#include "resources/dialog_templates.h"
#include "resources/reports_ids.h"
#include "window_layout.h"

#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTest>

#include <map>

namespace {
using namespace ReportsIds;

// A control and the share, in percent, of the window's change its edges move by.
struct Share {
    int id;
    int left, top, right, bottom;
};
// As a user sees the window: a fifth of the width to the lists, the rest to the
// charts; the lists share the height down the left, the charts in two rows, three in each.
const Share kShares[] = {
    {kStatistics, 0, 0, 20, 40},     {kLows, 0, 40, 20, 70},          {kLabA1c, 0, 70, 20, 100},
    {kCopyStatistics, 20, 0, 20, 0}, {kCopyLows, 20, 40, 20, 40},     {kCopyLabA1c, 20, 70, 20, 70},
    {kGlucoseChart, 20, 0, 50, 50},  {kModalDayChart, 50, 0, 75, 50}, {kInsulinChart, 75, 0, 100, 50},
    {kRangeChart, 20, 50, 40, 100},  {kSiteMap, 40, 50, 80, 100},     {kOtherSitesChart, 80, 50, 100, 100},
    {kSavePdf, 100, 100, 100, 100},  {kPrint, 100, 100, 100, 100},    {kIdCancel, 100, 0, 100, 0},
    {kName, 0, 100, 0, 100},         {kPaper, 0, 100, 0, 100},        {kPeriod, 0, 0, 0, 0},
    {kTargetHigh, 0, 0, 0, 0},
};

QSize RememberedSize() {
    return QSettings(QSettings::UserScope, QStringLiteral("tresvane"), QStringLiteral("tresvane"))
        .value(QStringLiteral("windows/%1/size").arg(kReportsTemplate))
        .toSize();
}

// A very low reading after a medicine of a long name, on more than 14 days, so GMI shows; each
// entry a dose of it, so the insulin figures show too.
std::string LongNamesDiary() {
    std::string sql =
        "INSERT INTO medtype (id, name, kind) VALUES (1, 'Insulin glargine 300 units/ml (Toujeo)', "
        "'long');"
        "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen lower left');";
    for (int day = 0; day < 16; ++day) {
        sql += ReadingInsert(day, "08:00:00", day == 2 ? 41 : 130 + day, 1, day == 4 ? 7.1 : 0);
    }
    return sql + "UPDATE entry SET dose = 22.5;";
}
} // namespace

class ReportsSizeTests : public QObject {
    Q_OBJECT

  private slots:
    void startsWholeOnTheScreen() {
        ReportsFixture f;
        QCOMPARE(f.open(), 0);
        const QRect area = f.window->screen()->availableGeometry();
        QCOMPARE(area.size(), QSize(1366, 720));
        QVERIFY(area.contains(f.window->frameGeometry()));
        QCOMPARE(f.window->size(), f.window->DesignedSize());
        QVERIFY(f.window->minimumWidth() < f.window->width());
        QVERIFY(f.window->minimumHeight() < f.window->height());
        QVERIFY(f.window->windowFlags() & Qt::WindowMaximizeButtonHint);
        const QStringList faults = LayoutFaults(*f.window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void listsAndChartsShareTheChange_data() {
        QTest::addColumn<QSize>("change");
        QTest::newRow("narrower and lower") << QSize(-200, -180);
        QTest::newRow("wider") << QSize(140, 0);
        QTest::newRow("lower") << QSize(0, -100);
    }

    void listsAndChartsShareTheChange() {
        QFETCH(QSize, change);
        ReportsFixture f;
        QCOMPARE(f.open(), 0);
        CVQReportsDlg& w = *f.window;
        std::map<int, QRect> designed;
        for (const Share& share : kShares) {
            designed[share.id] = w.Control(share.id)->geometry();
        }
        ResizeWindow(w, w.size() + change);
        QCOMPARE(w.size(), w.DesignedSize() + change);
        const int dx = change.width();
        const int dy = change.height();
        for (const Share& share : kShares) {
            const QRect expected = designed.at(share.id).adjusted(
                dx * share.left / 100, dy * share.top / 100, dx * share.right / 100, dy * share.bottom / 100);
            QVERIFY2(w.Control(share.id)->geometry() == expected, qPrintable(QString::number(share.id)));
        }
        const QStringList faults = LayoutFaults(w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void notSmallerThanItsMinimum() {
        ReportsFixture f;
        QCOMPARE(f.open(), 0);
        ResizeWindow(*f.window, QSize(300, 200));
        QCOMPARE(f.window->size(), f.window->minimumSize());
        const QStringList faults = LayoutFaults(*f.window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void theSizeIsThereNextTime() {
        ReportsFixture f;
        QCOMPARE(f.open(), 0);
        const QSize left = f.window->DesignedSize() - QSize(200, 120);
        ResizeWindow(*f.window, left);
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
        QVERIFY(!f.window->IsRunning());
        QCOMPARE(RememberedSize(), left);

        f.window.reset();
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.window->size(), left);
        const QStringList faults = LayoutFaults(*f.window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void columnsShowTheirTextsWhole_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("text");
        QTest::newRow("statistics: GMI") << int(kStatistics) << QStringLiteral("GMI");
        QTest::newRow("statistics: insulin")
            << int(kStatistics) << QStringLiteral("Insulin per day, lowest to highest|22.5 to 22.5 units");
        QTest::newRow("lows: very low") << int(kLows) << QStringLiteral("very low");
        QTest::newRow("lows: medicine")
            << int(kLows) << QStringLiteral("Insulin glargine 300 units/ml (Toujeo)");
        QTest::newRow("lab A1c") << int(kLabA1c) << QStringLiteral("7.1");
    }

    void columnsShowTheirTextsWhole() {
        QFETCH(int, list);
        QFETCH(QString, text);
        ReportsFixture f(LongNamesDiary());
        QCOMPARE(f.open(), 0);
        f.choosePeriod(CVQReportsDlg::kLast30);
        const auto* shown = f.window->ControlAs<ReportList>(list);
        const QStringList rows = f.rows(list);
        QVERIFY2(rows.join('|').contains(text), qPrintable(rows.join('\n')));
        // Every cell and heading of the list, the one looked for among them.
        const ReportModel* model = shown->Model();
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString heading = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            QVERIFY2(shown->header()->sectionSize(column) >= shown->header()->sectionSizeHint(column),
                     qPrintable(heading));
            for (int row = 0; row < model->ItemCount(); ++row) {
                QVERIFY2(CellShownWhole(*shown, row, column), qPrintable(model->ItemText(row, column)));
            }
        }
    }
};

std::unique_ptr<QObject> MakeReportsSizeTests() {
    return std::make_unique<ReportsSizeTests>();
}

#include "test_reports_size.moc"
