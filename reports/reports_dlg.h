#pragma once

#include "database_connection.h"
#include "dialog.h"
#include "insight.h"
#include "record_set.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

class ChartBox;
struct ClinicReport;
enum class PaperSize;
class QPrinter;
class DateTimePicker;
class QLabel;
class QLineEdit;
class ReportList;
class SiteMap;
class SortedComboBox;

// The target range the window starts with, in mg/dL, until the user types another.
inline constexpr std::pair<double, double> kDefaultTargetMgPerDl{70, 180};

// The figures and pictures of a period of the diary: statistics (insulin
// among them), lows, lab A1c, five charts and the site map. It reads the diary through its own
// connection and record set, and changes nothing in it.
class CVQReportsDlg : public CDialog {
    Q_OBJECT
  public:
    // Reads the diary at diaryPath.
    explicit CVQReportsDlg(std::string diaryPath, QWidget* owner = nullptr);
    ~CVQReportsDlg() override;

    // The choices of the period drop-down, in order.
    enum PeriodChoice { kLast14, kLast30, kLast90, kAll, kBetweenDates };
    // Those of the unit and paper drop-downs.
    enum UnitChoice { kUnitMgPerDl, kUnitMmolPerL };
    enum PaperChoice { kPaperA4, kPaperLetter };

    // Reads the period chosen and shows its figures.
    void Recompute();
    void OnPeriodChange();
    void OnDatesChange();
    void OnUnitChange();
    void OnTargetChange();
    // The period the controls name now, as picked: it may be refused (PeriodRefusal).
    Period ChosenPeriod() const;
    // Why the period picked cannot be shown (CheckPeriod); empty when it can.
    QString PeriodRefusal() const;
    // "Save PDF..." and "Print...": the clinic report of what the window shows.
    void SavePdf();
    void Print();
    PaperSize ChosenPaper() const;

    // Tests answer in place of the print dialog; unset (empty), the real dialog asks.
    using PrintHook = std::function<bool(QPrinter& printer)>;
    static void SetPrintHook(PrintHook hook) { printHook = std::move(hook); }

    const std::string& DatabasePath() const { return databasePath; }
    // The figures last shown, and whether the last reading of the diary failed.
    const PeriodInsight& Insight() const { return insight; }
    bool ReadFailed() const { return readFailed; }
    // The lines above the statistics as plain text: a warning or refusal, if
    // any, then the period the figures show (PeriodLine).
    const QString& Notice() const { return notice; }

  protected:
    bool OnCreate() override;
    bool OnInitDialog() override;
    void OnShowWindow(bool shown) override;
    void DoDataExchange(DataExchange& dx) override;
    QWidget* MakeCustomControl(const ControlTemplate& control) override;

  private:
    static inline PrintHook printHook;
    void ShowDates(const Period& period);
    // The unit the user chose in an earlier run, if any.
    std::optional<GlucoseUnit> RememberedUnit() const;
    void ShowUnit(GlucoseUnit unit);
    void ShowDefaultTarget();
    std::optional<std::pair<double, double>> TargetTyped();
    // All entries begin at the diary's first entry; other periods stay as chosen.
    Period Covering(Period period, const PeriodData& read) const;
    // Shows warning (bold, when there is one) above the period line of the figures shown.
    void ShowNotice(const QString& warning);
    void FillStatistics();
    void FillLows();
    void FillLabA1c();
    void DrawCharts();
    // The report of the period shown, read afresh; false (and told) when the dates are refused or
    // the diary cannot be read.
    bool MakeReport(ClinicReport& report);
    // Tells, and true, when the dates picked are refused: there is no report of them.
    bool ReportRefused();

    GlucoseUnit unit = GlucoseUnit::kMgPerDl;
    // Set once the user picks a unit: until then each reading guesses it.
    bool unitChosen = false;
    std::pair<double, double> target = kDefaultTargetMgPerDl;

    DatabaseConnection connection;
    CSmartDBRecordSet recordSet;
    std::string databasePath;
    // What was last shown.
    PeriodInsight insight;
    bool readFailed = false;
    QString notice;

    std::string periodText;
    std::string unitText;
    std::int64_t fromMoment = 0;
    std::int64_t toMoment = 0;
    std::string targetLowText;
    std::string targetHighText;
    SortedComboBox* periodCombo = nullptr;
    SortedComboBox* unitCombo = nullptr;
    DateTimePicker* fromPicker = nullptr;
    DateTimePicker* toPicker = nullptr;
    QLineEdit* targetLowEdit = nullptr;
    QLineEdit* targetHighEdit = nullptr;
    QLabel* noticeLabel = nullptr;
    ReportList* statisticsList = nullptr;
    ReportList* lowsList = nullptr;
    ReportList* labA1cList = nullptr;
    ChartBox* glucoseChart = nullptr;
    ChartBox* modalDayChart = nullptr;
    ChartBox* rangeChart = nullptr;
    ChartBox* otherSitesChart = nullptr;
    ChartBox* insulinChart = nullptr;
    SiteMap* siteMap = nullptr;
    QLineEdit* nameEdit = nullptr;
    SortedComboBox* paperCombo = nullptr;
};
