/*
 * Opens a Reports window on a prepared diary, drives its controls with key events and reads back
 * what its tables and charts show. The constructor clears the remembered settings and runs the
 * setup statements, so both are done before open() builds the window. The helpers that reach a
 * control go through window and so need open() first. The free functions build insert statements
 * dated back from today, and look into a chart's series and its drawn scene.
 */
#include "reports_fixture.h"

#include "controls.h"
#include "report_list.h"
#include "reports/chart_box.h"
#include "reports/site_map.h"
#include "resources/reports_ids.h"

#include <QAbstractSeries>
#include <QChart>
#include <QDate>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QTest>
#include <QXYSeries>

ReportsFixture::ReportsFixture(const std::string& setup) {
    ForgetReportSettings();
    if (!setup.empty()) {
        db.exec(setup);
    }
}

ReportsFixture::~ReportsFixture() {
    // A test may end without having called open(), and then there is no window to end.
    if (window) {
        window->EndDialog(kIdCancel);
        window.reset();
    }
}

int ReportsFixture::open(const std::string& path) {
    window = std::make_unique<CVQReportsDlg>(path);
    return window->Create();
}

void ReportsFixture::choosePeriod(CVQReportsDlg::PeriodChoice choice) {
    // With the keyboard on the closed drop-down, as a user without a mouse would.
    QComboBox* combo = this->combo(ReportsIds::kPeriod);
    combo->setFocus(Qt::TabFocusReason);
    // Home gives a known start, so the number of Down presses equals the index: a choice of 2 is
    // Home, Down, Down.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < static_cast<int>(choice); ++i) {
        QTest::keyClick(combo, Qt::Key_Down);
    }
    // A failed QCOMPARE here returns from this helper alone; the test is marked as failed but its
    // next statements still run.
    QCOMPARE(combo->currentIndex(), static_cast<int>(choice));
}

void ReportsFixture::chooseUnit(const QString& unit) {
    QComboBox* combo = this->combo(ReportsIds::kUnit);
    combo->setFocus(Qt::TabFocusReason);
    // Any unit other than mg/dL goes to the last item, and the comparison below catches one that
    // is not there.
    QTest::keyClick(combo, unit == QStringLiteral("mg/dL") ? Qt::Key_Home : Qt::Key_End);
    QCOMPARE(combo->currentText(), unit);
}

void ReportsFixture::typeTarget(int field, const QString& text) {
    TypeInto(*window, field, text);
    if (text.isEmpty()) {
        QTest::keyClick(window->Control(field), Qt::Key_Backspace);
    }
    QTest::keyClick(window->Control(field), Qt::Key_Return);
}

QString ReportsFixture::statistic(const QString& name) const {
    const ReportModel* model = window->ControlAs<ReportList>(ReportsIds::kStatistics)->Model();
    for (int row = 0; row < model->ItemCount(); ++row) {
        if (model->ItemText(row, 0) == name) {
            return model->ItemText(row, 1);
        }
    }
    // A missing row gives a text that names the figure, so a failed comparison tells it apart from
    // an empty cell.
    return QStringLiteral("<no row %1>").arg(name);
}

QStringList ReportsFixture::rows(int list) const {
    const ReportModel* model = window->ControlAs<ReportList>(list)->Model();
    QStringList shown;
    for (int row = 0; row < model->ItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            cells.append(model->ItemText(row, column));
        }
        shown.append(cells.join(QLatin1Char('|')));
    }
    return shown;
}

SortedComboBox* ReportsFixture::combo(int id) const {
    return window->ControlAs<SortedComboBox>(id);
}

DateTimePicker* ReportsFixture::picker(int id) const {
    return window->ControlAs<DateTimePicker>(id);
}

QLineEdit* ReportsFixture::edit(int id) const {
    return window->ControlAs<QLineEdit>(id);
}

ChartBox* ReportsFixture::chart(int id) const {
    return window->ControlAs<ChartBox>(id);
}

SiteMap* ReportsFixture::siteMap() const {
    return window->ControlAs<SiteMap>(ReportsIds::kSiteMap);
}

std::string DaysAgo(int days, const char* time) {
    return QDate::currentDate().addDays(-days).toString(Qt::ISODate).toStdString() + " " + time;
}

std::string ReadingInsert(int daysAgo, const char* time, double smbg, int locid, double a1c,
                          const std::string& notes) {
    // The notes go into the statement as they are, so an apostrophe in them has to be doubled by
    // the caller. The SMBG is stored in plvl and the A1c in rlvl.
    return "INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) VALUES ('" +
           DaysAgo(daysAgo, time) + "', 1, " + std::to_string(locid) + ", " +
           QString::number(smbg).toStdString() + ", 0, 0, " + QString::number(a1c).toStdString() + ", '" +
           notes + "');";
}

std::string DoseInsert(int daysAgo, const char* time, const std::string& medid, double units, double smbg) {
    // The medid stands without quotes, which lets "NULL" become an SQL null; the site is always 1.
    return "INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes, dose) VALUES ('" +
           DaysAgo(daysAgo, time) + "', " + medid + ", 1, " + QString::number(smbg).toStdString() +
           ", 0, 0, 0, '', " + QString::number(units).toStdString() + ");";
}

QAbstractSeries* SeriesNamed(const QChart* chart, const QString& name) {
    if (chart == nullptr) {
        return nullptr;
    }
    for (QAbstractSeries* series : chart->series()) {
        if (series->name() == name) {
            return series;
        }
    }
    return nullptr;
}

QList<QPointF> PointsOf(const QChart* chart, const QString& name) {
    // A missing chart, a missing series and a series without points of its own, such as an area,
    // all give an empty list.
    auto* series = qobject_cast<QXYSeries*>(SeriesNamed(chart, name));
    return series == nullptr ? QList<QPointF>() : series->points();
}

QImage Drawn(const QChart* chart) {
    QGraphicsScene* scene = chart->scene();
    QImage image(scene->sceneRect().size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The scene's top left corner lands on pixel (0, 0), so scene and image coordinates agree only
    // when the scene's rectangle starts there.
    scene->render(&painter, QRectF(QPointF(0, 0), scene->sceneRect().size()), scene->sceneRect());
    return image;
}

QStringList ShownTexts(const QChart* chart) {
    // The image is dropped; drawing comes first so that the texts are read in the state in which
    // they are painted.
    Drawn(chart);
    QStringList texts;
    // The items come in stacking order, not reading order, so a test that compares whole lists
    // sorts them first.
    for (const QGraphicsItem* item : chart->scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text != nullptr && text->isVisible() && text->defaultTextColor().alpha() > 0 &&
            !text->toPlainText().isEmpty()) {
            texts.append(text->toPlainText());
        }
    }
    return texts;
}

void ForgetReportSettings() {
    QSettings settings(QSettings::UserScope, QStringLiteral("tresvane"), QStringLiteral("tresvane"));
    settings.remove(QStringLiteral("reports"));
    settings.remove(QStringLiteral("windows"));
    settings.remove(QStringLiteral("files"));
}
