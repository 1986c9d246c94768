#include "reports_dlg.h"

#include "chart_box.h"
#include "charts.h"
#include "clinic_report.h"
#include "controls.h"
#include "data_exchange.h"
#include "figures_text.h"
#include "file_check.h"
#include "message_box.h"
#include "program_settings.h"
#include "report_list.h"
#include "resources/dialog_templates.h"
#include "resources/reports_ids.h"
#include "site_map.h"
#include "wait_cursor.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {
const QString kUnitKey = QStringLiteral("reports/unit");
// The name printed on the report stays on this computer, never in the diary.
const QString kNameKey = QStringLiteral("reports/name");

std::unique_ptr<QSettings> Settings() {
    return ProgramSettings();
}

QString NoReadings() {
    return QStringLiteral("No readings in this period.");
}

QDate DateOf(const CalendarDay& day) {
    return {day.year, day.month, day.day};
}

CalendarDay DayOf(std::int64_t moment) {
    const QDate date = QDateTime::fromSecsSinceEpoch(moment).date();
    return {date.year(), date.month(), date.day()};
}

std::int64_t MomentOf(const CalendarDay& day) {
    return QDateTime(DateOf(day), QTime(12, 0)).toSecsSinceEpoch();
}

std::pair<double, double> DefaultTarget(GlucoseUnit unit) {
    const RangeBounds bounds = BoundsFor(unit);
    return {bounds.low, bounds.high};
}
} // namespace

// Another program's short lock makes the figures wait, as the other windows do, instead of failing.
CVQReportsDlg::CVQReportsDlg(std::string diaryPath, QWidget* owner)
    : CDialog(kReportsTemplate, owner), connection(kSqliteLibraryName, kActionBusyWaitMs),
      databasePath(std::move(diaryPath)) {}

CVQReportsDlg::~CVQReportsDlg() = default;

bool CVQReportsDlg::OnCreate() {
    if (!CDialog::OnCreate()) {
        return false;
    }
    if (databasePath.empty()) {
        MessageBox(this, QStringLiteral("No database name entered..."));
        return false;
    }
    if (!connection.Open(databasePath)) {
        MessageBox(this, QStringLiteral("Unable to open database file..."));
        return false;
    }
    return true;
}

QWidget* CVQReportsDlg::MakeCustomControl(const ControlTemplate& control) {
    if (control.id == ReportsIds::kSiteMap) {
        return new SiteMap(this);
    }
    return new ChartBox(this);
}

bool CVQReportsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const char* choice :
         {"Last 14 days", "Last 30 days", "Last 90 days", "All entries", "Between dates"}) {
        periodCombo->AddString(QString::fromLatin1(choice));
    }
    periodCombo->setCurrentIndex(kLast30);
    unitCombo->AddString(UnitName(GlucoseUnit::kMgPerDl));
    unitCombo->AddString(UnitName(GlucoseUnit::kMmolPerL));
    if (const std::optional<GlucoseUnit> remembered = RememberedUnit()) {
        unitChosen = true;
        ShowUnit(*remembered);
    } else {
        ShowUnit(GlucoseUnit::kMgPerDl);
    }
    ShowDefaultTarget();
    paperCombo->AddString(QStringLiteral("A4"));
    paperCombo->AddString(QStringLiteral("Letter"));
    paperCombo->setCurrentIndex(PaperOfTerritory(QLocale().territory()) == PaperSize::kLetter ? kPaperLetter
                                                                                              : kPaperA4);
    nameEdit->setText(Settings()->value(kNameKey).toString());

    statisticsList->InsertColumn(0, QStringLiteral("Figure"), 162, Qt::AlignLeft);
    statisticsList->InsertColumn(1, QStringLiteral("Value"), 130, Qt::AlignLeft);
    lowsList->InsertColumn(0, QStringLiteral("Date and time"), 90, Qt::AlignLeft);
    lowsList->InsertColumn(1, QStringLiteral("SMBG"), 30, Qt::AlignRight);
    lowsList->InsertColumn(2, QStringLiteral("Range"), 45, Qt::AlignLeft);
    lowsList->InsertColumn(3, QStringLiteral("Medicine"), 60, Qt::AlignLeft);
    lowsList->InsertColumn(4, QStringLiteral("Location"), 60, Qt::AlignLeft);
    lowsList->InsertColumn(5, QStringLiteral("Notes"), 100, Qt::AlignLeft);
    labA1cList->InsertColumn(0, QStringLiteral("Date"), 90, Qt::AlignLeft);
    labA1cList->InsertColumn(1, QStringLiteral("A1c"), 50, Qt::AlignRight);

    // Three buttons read "Copy"; a screen reader needs to know which list each copies.
    const std::tuple<int, ReportList*, QString> copies[] = {
        {ReportsIds::kCopyStatistics, statisticsList, QStringLiteral("Copy statistics")},
        {ReportsIds::kCopyLows, lowsList, QStringLiteral("Copy lows")},
        {ReportsIds::kCopyLabA1c, labA1cList, QStringLiteral("Copy lab A1c")}};
    for (const auto& [button, list, name] : copies) {
        Control(button)->setAccessibleName(name);
        OnClicked(button, [list] { list->CopyWhole(); });
    }

    connect(nameEdit, &QLineEdit::editingFinished, this,
            [this] { Settings()->setValue(kNameKey, nameEdit->text().trimmed()); });
    OnClicked(ReportsIds::kSavePdf, [this] {
        Settings()->setValue(kNameKey, nameEdit->text().trimmed());
        SavePdf();
    });
    OnClicked(ReportsIds::kPrint, [this] {
        Settings()->setValue(kNameKey, nameEdit->text().trimmed());
        Print();
    });
    connect(periodCombo, &QComboBox::activated, this, [this] { OnPeriodChange(); });
    connect(unitCombo, &QComboBox::activated, this, [this] { OnUnitChange(); });
    connect(fromPicker, &QDateTimeEdit::dateTimeChanged, this, [this] { OnDatesChange(); });
    connect(toPicker, &QDateTimeEdit::dateTimeChanged, this, [this] { OnDatesChange(); });
    connect(targetLowEdit, &QLineEdit::editingFinished, this, [this] { OnTargetChange(); });
    connect(targetHighEdit, &QLineEdit::editingFinished, this, [this] { OnTargetChange(); });
    return true;
}

void CVQReportsDlg::OnShowWindow(bool shown) {
    CDialog::OnShowWindow(shown);
    Recompute();
}

void CVQReportsDlg::DoDataExchange(DataExchange& dx) {
    CDialog::DoDataExchange(dx);
    dx.Text(ReportsIds::kPeriod, periodText);
    dx.Text(ReportsIds::kUnit, unitText);
    dx.Moment(ReportsIds::kFrom, fromMoment);
    dx.Moment(ReportsIds::kTo, toMoment);
    dx.Text(ReportsIds::kTargetLow, targetLowText);
    dx.Text(ReportsIds::kTargetHigh, targetHighText);
    dx.Control(ReportsIds::kPeriod, periodCombo);
    dx.Control(ReportsIds::kUnit, unitCombo);
    dx.Control(ReportsIds::kFrom, fromPicker);
    dx.Control(ReportsIds::kTo, toPicker);
    dx.Control(ReportsIds::kTargetLow, targetLowEdit);
    dx.Control(ReportsIds::kTargetHigh, targetHighEdit);
    dx.Control(ReportsIds::kStatistics, statisticsList);
    dx.Control(ReportsIds::kLows, lowsList);
    dx.Control(ReportsIds::kLabA1c, labA1cList);
    dx.Control(ReportsIds::kGlucoseChart, glucoseChart);
    dx.Control(ReportsIds::kModalDayChart, modalDayChart);
    dx.Control(ReportsIds::kRangeChart, rangeChart);
    dx.Control(ReportsIds::kOtherSitesChart, otherSitesChart);
    dx.Control(ReportsIds::kSiteMap, siteMap);
    dx.Control(ReportsIds::kName, nameEdit);
    dx.Control(ReportsIds::kPaper, paperCombo);
}

Period CVQReportsDlg::ChosenPeriod() const {
    const CalendarDay today = Today();
    switch (periodCombo->currentIndex()) {
    case kLast14:
        return LastDays(14, today);
    case kLast90:
        return LastDays(90, today);
    case kAll:
        // Days before the diary's first entry do not count, so any early start will do.
        return {{1900, 1, 1}, today};
    case kBetweenDates: {
        const CalendarDay from = DayOf(fromPicker->GetMoment());
        const CalendarDay to = DayOf(toPicker->GetMoment());
        return from <= to ? Period{from, to} : Period{to, from};
    }
    default:
        return LastDays(30, today);
    }
}

void CVQReportsDlg::ShowDates(const Period& period) {
    const bool between = periodCombo->currentIndex() == kBetweenDates;
    fromPicker->setEnabled(between);
    toPicker->setEnabled(between);
    // Dates picked stay as picked, even the wrong way round.
    if (!between) {
        UpdateData(true);
        fromMoment = MomentOf(period.first);
        toMoment = MomentOf(period.last);
        UpdateData(false);
    }
}

std::optional<GlucoseUnit> CVQReportsDlg::RememberedUnit() const {
    const QString remembered = Settings()->value(kUnitKey).toString();
    if (remembered == UnitName(GlucoseUnit::kMgPerDl)) {
        return GlucoseUnit::kMgPerDl;
    }
    if (remembered == UnitName(GlucoseUnit::kMmolPerL)) {
        return GlucoseUnit::kMmolPerL;
    }
    return std::nullopt;
}

void CVQReportsDlg::ShowUnit(GlucoseUnit shown) {
    unit = shown;
    unitCombo->setCurrentIndex(shown == GlucoseUnit::kMgPerDl ? kUnitMgPerDl : kUnitMmolPerL);
}

void CVQReportsDlg::ShowDefaultTarget() {
    target = DefaultTarget(unit);
    UpdateData(true);
    targetLowText = GlucoseNumber(target.first, unit).toStdString();
    targetHighText = GlucoseNumber(target.second, unit).toStdString();
    UpdateData(false);
}

void CVQReportsDlg::OnPeriodChange() {
    Recompute();
}

void CVQReportsDlg::OnDatesChange() {
    if (periodCombo->currentIndex() == kBetweenDates) {
        Recompute();
    }
}

void CVQReportsDlg::OnUnitChange() {
    const GlucoseUnit picked =
        unitCombo->currentIndex() == kUnitMmolPerL ? GlucoseUnit::kMmolPerL : GlucoseUnit::kMgPerDl;
    unitChosen = true;
    Settings()->setValue(kUnitKey, UnitName(picked));
    if (picked != unit) {
        ShowUnit(picked);
        ShowDefaultTarget();
    }
    Recompute();
}

// A target that is no range of glucose leaves the last one in force and shown.
std::optional<std::pair<double, double>> CVQReportsDlg::TargetTyped() {
    UpdateData(true);
    bool lowRead = false;
    bool highRead = false;
    const double low = QString::fromStdString(targetLowText).trimmed().toDouble(&lowRead);
    const double high = QString::fromStdString(targetHighText).trimmed().toDouble(&highRead);
    if (lowRead && highRead && low > 0 && low < high) {
        return std::pair{low, high};
    }
    return std::nullopt;
}

void CVQReportsDlg::OnTargetChange() {
    const std::optional<std::pair<double, double>> typed = TargetTyped();
    if (!typed) {
        targetLowText = GlucoseNumber(target.first, unit).toStdString();
        targetHighText = GlucoseNumber(target.second, unit).toStdString();
        UpdateData(false);
        return;
    }
    if (*typed != target) {
        target = *typed;
        Recompute();
    }
}

void CVQReportsDlg::Recompute() {
    const CWaitCursor wait;
    const Period period = ChosenPeriod();
    std::optional<PeriodData> read = ReadPeriod(connection, recordSet, databasePath, period);
    readFailed = !read;
    if (!read) {
        read.emplace();
    }
    if (!unitChosen) {
        const GlucoseUnit guessed = GuessUnit(read->entries);
        if (guessed != unit) {
            ShowUnit(guessed);
            ShowDefaultTarget();
        }
    }
    insight = ComputeInsight(*read, period, unit, BoundsFor(unit, target), Today());
    // The pickers show the days the figures cover, from the diary's first entry on;
    // Between dates starts from them.
    ShowDates({AddDays(period.last, 1 - std::max(insight.daysInPeriod, 1)), period.last});
    FillStatistics();
    FillLows();
    FillLabA1c();
    DrawCharts();
    if (readFailed) {
        MessageBox(this, QStringLiteral("The diary could not be read, so there are no figures to show."));
    }
}

void CVQReportsDlg::DrawCharts() {
    if (insight.glucose.count == 0) {
        for (ChartBox* box : {glucoseChart, modalDayChart, rangeChart}) {
            box->ShowMessage(NoReadings());
        }
    } else {
        glucoseChart->ShowChart(GlucoseChart(insight));
        modalDayChart->ShowChart(ModalDayChart(insight));
        rangeChart->ShowChart(RangeChart(insight));
    }
    siteMap->SetSites(insight.sites);
    std::vector<SiteUse> others;
    for (const SiteUse& site : insight.sites) {
        // Entries whose site row is gone count under an empty name: no site to rest.
        if (!site.name.empty() && !SiteMap::OnMap(site.name)) {
            others.push_back(site);
        }
    }
    if (others.empty()) {
        otherSitesChart->ShowMessage(QStringLiteral("Every site is on the map."));
    } else {
        otherSitesChart->ShowChart(OtherSitesChart(others));
    }
}
