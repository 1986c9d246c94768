#include "reports_dlg.h"

#include "chart_box.h"
#include "charts.h"
#include "clinic_report.h"
#include "controls.h"
#include "data_exchange.h"
#include "figures_text.h"
#include "file_check.h"
#include "glucose_unit.h"
#include "language.h"
#include "message_box.h"
#include "program_settings.h"
#include "report_list.h"
#include "resources/dialog_templates.h"
#include "resources/reports_ids.h"
#include "site_map.h"
#include "wait_cursor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {
const QString kUnitKey = QString::fromLatin1(kGlucoseUnitSetting);
// The name printed on the report stays on this computer, never in the diary.
const QString kNameKey = QStringLiteral("reports/name");

QString NoReadings() {
    return QCoreApplication::translate("ReportsWindow", "No readings in this period.");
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

// The unit of the user's country, for when neither the readings nor the user have chosen one.
GlucoseUnit CountryUnit() {
    return GlucoseUnitOfTerritory(QLocale().territory());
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
        MessageBox(this, QCoreApplication::translate("ReportsWindow", "No database name entered..."));
        return false;
    }
    if (!connection.Open(databasePath)) {
        MessageBox(this, QCoreApplication::translate("ReportsWindow", "Unable to open database file..."));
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
    for (const char* choice : {QT_TRANSLATE_NOOP("ReportsWindow", "Last 14 days"),
                               QT_TRANSLATE_NOOP("ReportsWindow", "Last 30 days"),
                               QT_TRANSLATE_NOOP("ReportsWindow", "Last 90 days"),
                               QT_TRANSLATE_NOOP("ReportsWindow", "All entries"),
                               QT_TRANSLATE_NOOP("ReportsWindow", "Between dates")}) {
        periodCombo->AddString(QCoreApplication::translate("ReportsWindow", choice));
    }
    periodCombo->setCurrentIndex(kLast30);
    unitCombo->AddString(UnitName(GlucoseUnit::kMgPerDl));
    unitCombo->AddString(UnitName(GlucoseUnit::kMmolPerL));
    if (const std::optional<GlucoseUnit> remembered = RememberedUnit()) {
        unitChosen = true;
        ShowUnit(*remembered);
    } else {
        // Until the readings tell (Recompute), the unit of the user's country.
        ShowUnit(CountryUnit());
    }
    ShowDefaultTarget();
    //: The paper size; "A4" in most languages.
    paperCombo->AddString(QCoreApplication::translate("ReportsWindow", "A4"));
    //: The US paper size.
    paperCombo->AddString(QCoreApplication::translate("ReportsWindow", "Letter"));
    paperCombo->setCurrentIndex(PaperOfTerritory(QLocale().territory()) == PaperSize::kLetter ? kPaperLetter
                                                                                              : kPaperA4);
    nameEdit->setText(ProgramSettings()->value(kNameKey).toString());
    noticeLabel->setWordWrap(true);
    noticeLabel->setTextFormat(Qt::RichText);
    noticeLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The columns grow to their headings and texts as they are filled (FitColumnsToContents).
    const auto heading = [](const char* text) { return QCoreApplication::translate("ReportsWindow", text); };
    statisticsList->InsertColumn(0, heading(QT_TRANSLATE_NOOP("ReportsWindow", "Figure")), 162,
                                 Qt::AlignLeft);
    statisticsList->InsertColumn(1, heading(QT_TRANSLATE_NOOP("ReportsWindow", "Value")), 130, Qt::AlignLeft);
    // Long figures ("Insulin per day, lowest to highest") and values wrap within the
    // list rather than hide past its edge, in the narrowest window and every language.
    statisticsList->SetWrapsText(true);
    lowsList->InsertColumn(0, heading(QT_TRANSLATE_NOOP("ReportsWindow", "Date and time")), 90,
                           Qt::AlignLeft);
    // Room for a reading with two decimals ("180.45"): readings are shown as stored.
    //: The heading of the blood glucose column (self-monitored blood glucose): short.
    lowsList->InsertColumn(1, heading(QT_TRANSLATE_NOOP("ReportsWindow", "SMBG")), 40, Qt::AlignRight);
    //: The heading of the column saying "low" or "very low".
    lowsList->InsertColumn(2, heading(QT_TRANSLATE_NOOP("ReportsWindow", "Range")), 45, Qt::AlignLeft);
    lowsList->InsertColumn(3, heading(QT_TRANSLATE_NOOP("ReportsWindow", "Medicine")), 60, Qt::AlignLeft);
    //: The injection site.
    lowsList->InsertColumn(4, heading(QT_TRANSLATE_NOOP("ReportsWindow", "Location")), 60, Qt::AlignLeft);
    lowsList->InsertColumn(5, heading(QT_TRANSLATE_NOOP("ReportsWindow", "Notes")), 100, Qt::AlignLeft);
    labA1cList->InsertColumn(0, heading(QT_TRANSLATE_NOOP("ReportsWindow", "Date")), 90, Qt::AlignLeft);
    labA1cList->InsertColumn(1, heading(QT_TRANSLATE_NOOP("ReportsWindow", "A1c")), 50, Qt::AlignRight);

    // Three buttons read "Copy"; a screen reader needs to know which list each copies.
    const std::tuple<int, ReportList*, QString> copies[] = {
        {ReportsIds::kCopyStatistics, statisticsList,
         QCoreApplication::translate("ReportsWindow", "Copy statistics")},
        {ReportsIds::kCopyLows, lowsList, QCoreApplication::translate("ReportsWindow", "Copy lows")},
        {ReportsIds::kCopyLabA1c, labA1cList, QCoreApplication::translate("ReportsWindow", "Copy lab A1c")}};
    for (const auto& [button, list, name] : copies) {
        Control(button)->setAccessibleName(name);
        OnClicked(button, [list] { list->CopyWhole(); });
    }

    connect(nameEdit, &QLineEdit::editingFinished, this,
            [this] { ProgramSettings()->setValue(kNameKey, nameEdit->text().trimmed()); });
    OnClicked(ReportsIds::kSavePdf, [this] {
        ProgramSettings()->setValue(kNameKey, nameEdit->text().trimmed());
        SavePdf();
    });
    OnClicked(ReportsIds::kPrint, [this] {
        ProgramSettings()->setValue(kNameKey, nameEdit->text().trimmed());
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
    dx.Control(ReportsIds::kNotice, noticeLabel);
    dx.Control(ReportsIds::kStatistics, statisticsList);
    dx.Control(ReportsIds::kLows, lowsList);
    dx.Control(ReportsIds::kLabA1c, labA1cList);
    dx.Control(ReportsIds::kGlucoseChart, glucoseChart);
    dx.Control(ReportsIds::kModalDayChart, modalDayChart);
    dx.Control(ReportsIds::kRangeChart, rangeChart);
    dx.Control(ReportsIds::kOtherSitesChart, otherSitesChart);
    dx.Control(ReportsIds::kInsulinChart, insulinChart);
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
        // Days before the diary's first entry do not count, so any early start will do; Covering
        // moves it to that entry.
        return {{1900, 1, 1}, today};
    case kBetweenDates:
        return {DayOf(fromPicker->GetMoment()), DayOf(toPicker->GetMoment())};
    default:
        return LastDays(30, today);
    }
}

QString CVQReportsDlg::PeriodRefusal() const {
    const CalendarDay today = Today();
    const Period picked = ChosenPeriod();
    switch (CheckPeriod(picked, today)) {
    case PeriodFault::kEndsBeforeItBegins:
        //: "To" and "From" name the date fields of the window.
        return QCoreApplication::translate("ReportsWindow", "\"To\" (%1) comes before \"From\" (%2), and a "
                                                            "period cannot end before it begins.")
            .arg(ShownDay(picked.last), ShownDay(picked.first));
    case PeriodFault::kEndsAfterToday:
        return QCoreApplication::translate(
                   "ReportsWindow", "\"To\" (%1) is after today, and a period ends today at the latest.")
            .arg(ShownDay(picked.last));
    case PeriodFault::kNone:
        break;
    }
    return {};
}

Period CVQReportsDlg::Covering(Period period, const PeriodData& read) const {
    if (periodCombo->currentIndex() == kAll) {
        period.first = std::min(read.firstEntryDay.value_or(period.last), period.last);
    }
    return period;
}

void CVQReportsDlg::ShowNotice(const QString& warning) {
    const QString period = PeriodLine(insight);
    notice = warning.isEmpty() ? period : warning + QLatin1Char('\n') + period;
    QString shown = period.toHtmlEscaped();
    if (!warning.isEmpty()) {
        shown = QStringLiteral("<b>%1</b><br>%2").arg(warning.toHtmlEscaped(), shown);
    }
    noticeLabel->setText(shown);
    noticeLabel->setAccessibleName(notice);
}

void CVQReportsDlg::ShowDates(const Period& period) {
    const bool between = periodCombo->currentIndex() == kBetweenDates;
    fromPicker->setEnabled(between);
    toPicker->setEnabled(between);
    // Dates picked stay as picked, even when they are refused.
    if (!between) {
        UpdateData(true);
        fromMoment = MomentOf(period.first);
        toMoment = MomentOf(period.last);
        UpdateData(false);
    }
}

std::optional<GlucoseUnit> CVQReportsDlg::RememberedUnit() const {
    const QString remembered = ProgramSettings()->value(kUnitKey).toString();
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
    ProgramSettings()->setValue(kUnitKey, UnitName(picked));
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
    // Typed as the locale writes numbers ("3,9") or with a point.
    const double low = TypedNumber(QString::fromStdString(targetLowText).trimmed()).toDouble(&lowRead);
    const double high = TypedNumber(QString::fromStdString(targetHighText).trimmed()).toDouble(&highRead);
    if (lowRead && highRead && low > 0) {
        return std::pair{low, high};
    }
    return std::nullopt;
}

void CVQReportsDlg::OnTargetChange() {
    const std::optional<std::pair<double, double>> typed = TargetTyped();
    const bool reversed = typed && typed->first >= typed->second;
    if (!typed || reversed) {
        const QString typedLow = QString::fromStdString(targetLowText).trimmed();
        const QString typedHigh = QString::fromStdString(targetHighText).trimmed();
        // Put back first: the box takes the focus, and a field losing it
        // must not find the refused range still there.
        targetLowText = GlucoseNumber(target.first, unit).toStdString();
        targetHighText = GlucoseNumber(target.second, unit).toStdString();
        UpdateData(false);
        if (reversed) {
            const QString unitName = UnitName(unit);
            //: %1 and %2 the ends typed, %3 the unit, %4 and %5 the range in force.
            MessageBox(this, QCoreApplication::translate(
                                 "ReportsWindow", "The target range was not changed: its lower end, %1 %3, "
                                                  "must be below its upper end, %2 %3.\nIt stays at %4 to "
                                                  "%5 %3.")
                                 .arg(typedLow, typedHigh, unitName, GlucoseNumber(target.first, unit),
                                      GlucoseNumber(target.second, unit)));
        }
        return;
    }
    if (*typed != target) {
        target = *typed;
        Recompute();
    }
}

void CVQReportsDlg::Recompute() {
    // Dates that name no period leave the figures of the last one shown, and say so.
    if (const QString refused = PeriodRefusal(); !refused.isEmpty()) {
        //: %1 is a sentence saying why.
        ShowNotice(QCoreApplication::translate(
                       "ReportsWindow",
                       "These dates are refused: %1 The figures below are still those shown before.")
                       .arg(refused));
        return;
    }
    const CWaitCursor wait;
    std::optional<PeriodData> read = ReadPeriod(connection, recordSet, databasePath, ChosenPeriod());
    readFailed = !read;
    if (!read) {
        read.emplace();
    }
    const Period period = Covering(ChosenPeriod(), *read);
    if (!unitChosen) {
        // Without a reading, the unit of the user's country.
        const GlucoseUnit guessed = ReadingsUnit(read->entries).value_or(CountryUnit());
        if (guessed != unit) {
            ShowUnit(guessed);
            ShowDefaultTarget();
        }
    }
    insight =
        ComputeInsight(*read, period, unit, BoundsFor(unit, target), SiteMap::CountedTo(period, Today()));
    // The pickers show the period of the figures (all entries from the first on), as the
    // notice names it; Between dates starts from them.
    ShowDates(period);
    // The unit guessed never contradicts the readings; one chosen may.
    ShowNotice(UnitWarning(
        insight, QCoreApplication::translate("ReportsWindow", "Please choose the unit they were taken in.")));
    FillStatistics();
    FillLows();
    FillLabA1c();
    DrawCharts();
    if (readFailed) {
        MessageBox(this,
                   QCoreApplication::translate(
                       "ReportsWindow", "The diary could not be read, so there are no figures to show."));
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
    if (insight.dailyInsulin.empty()) {
        insulinChart->ShowMessage(NoInsulinText(insight.insulin));
    } else {
        insulinChart->ShowChart(InsulinChart(insight));
    }
    siteMap->SetSites(insight.sites, SiteMap::CountedTo(insight.period, Today()));
    std::vector<SiteUse> others;
    for (const SiteUse& site : insight.sites) {
        // Entries whose site row is gone count under an empty name: no site to rest.
        if (!site.name.empty() && !SiteMap::OnMap(site.name)) {
            others.push_back(site);
        }
    }
    if (others.empty()) {
        otherSitesChart->ShowMessage(
            QCoreApplication::translate("ReportsWindow", "Every site is on the map."));
    } else {
        otherSitesChart->ShowChart(OtherSitesChart(others));
    }
}
