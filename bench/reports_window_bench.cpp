// How long the Reports window takes to open on ten years of five entries a
// day, and what of it is reading and computing the figures. The window reads
// the diary as the program does, through its own connection and record set.
//
//   bench_reports_window [benchmark options]

#include "diaries.h"
#include "scratch_settings.h"

#include "controls.h"
#include "database_connection.h"
#include "insight.h"
#include "message_box.h"
#include "record_set.h"
#include "reports/reports_dlg.h"
#include "resources/reports_ids.h"
#include "shell/app.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>

#include <chrono>
#include <memory>
#include <string>

namespace {

constexpr int kDays = 3653;
constexpr int kPerDay = 5;

// The generated diary's entries re-timed to five a day (every 288 minutes),
// the last one today at 20:00, so "the last 30 days" holds 150 of them. Kept
// per day, as the diary is made relative to it.
std::string TenYears() {
    const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    return DiaryVariant(kDays * kPerDay, "five_a_day_to_" + today,
                        {"UPDATE entry SET ts = strftime('%Y-%m-%d %H:%M:%S', '" + today +
                         " 20:00:00', '-' || (((SELECT max(id) FROM entry) - id) * 288) || ' minutes')"});
}

bool Enter(benchmark::State& state, std::string& name) {
    const std::string path = TenYears();
    if (path.empty()) {
        state.SkipWithError("the diary could not be made");
        return false;
    }
    if (!EnterDiaryFolder(path, name)) {
        state.SkipWithError("the diary's folder could not be entered");
        return false;
    }
    return true;
}

template <class Step> double Seconds(Step&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// From nothing to the window shown with every figure and chart of the last 30 days.
void OpenReports(benchmark::State& state) {
    std::string name;
    if (!Enter(state, name)) {
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<CVQReportsDlg> window;
        state.SetIterationTime(Seconds([&] {
            window = std::make_unique<CVQReportsDlg>(name);
            window->Create();
            QCoreApplication::processEvents();
        }));
        if (!window->IsRunning()) {
            state.SkipWithError("the window did not open");
            return;
        }
        state.counters["readings"] = window->Insight().glucose.count;
        window->EndDialog(2);
        window.reset();
        QCoreApplication::processEvents();
    }
}

// The window open, the period switched to all ten years, and shown again.
void ShowAllYears(benchmark::State& state) {
    std::string name;
    if (!Enter(state, name)) {
        return;
    }
    CVQReportsDlg window(name);
    if (window.Create() != 0) {
        state.SkipWithError("the window did not open");
        return;
    }
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.SetIterationTime(Seconds([&] {
            window.ControlAs<SortedComboBox>(ReportsIds::kPeriod)->setCurrentIndex(CVQReportsDlg::kAll);
            window.OnPeriodChange();
            QCoreApplication::processEvents();
        }));
        state.counters["readings"] = window.Insight().glucose.count;
        window.ControlAs<SortedComboBox>(ReportsIds::kPeriod)->setCurrentIndex(CVQReportsDlg::kLast30);
        window.OnPeriodChange();
        QCoreApplication::processEvents();
    }
    window.EndDialog(2);
}

// What the window does before it draws: the period read and its figures computed.
void ReadAndCompute(benchmark::State& state) {
    std::string name;
    if (!Enter(state, name)) {
        return;
    }
    DatabaseConnection connection;
    CSmartDBRecordSet records;
    const CalendarDay today = Today();
    const Period period = state.range(0) == 0 ? Period{{1900, 1, 1}, today} : LastDays(30, today);
    for (auto _ : state) {
        double spent = 0;
        int readings = 0;
        spent = Seconds([&] {
            const std::optional<PeriodData> data = ReadPeriod(connection, records, name, period);
            if (data) {
                const PeriodInsight insight = ComputeInsight(*data, period, GlucoseUnit::kMgPerDl,
                                                             BoundsFor(GlucoseUnit::kMgPerDl), today);
                readings = insight.glucose.count;
            }
        });
        state.SetIterationTime(spent);
        state.counters["readings"] = readings;
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A unit remembered by the user's own runs stays out of it.
    const ScratchSettings settings;
    QApplication application(argc, argv);
    RegisterProgramResources();
    SetMessageBoxResponder([](const MessageBoxCall&) { return kIdOk; });

    benchmark::RegisterBenchmark("OpenReports/last_30_days", OpenReports)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ShowAllYears", ShowAllYears)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadAndCompute/last_30_days", ReadAndCompute)
        ->Arg(30)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadAndCompute/all", ReadAndCompute)
        ->Arg(0)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMessageBoxResponder({});
    return 0;
}
