// The clinic report written as PDF: 90 days and 10 years of five entries a day,
// read from the diary, laid out and written, as tresvane-report does it.
#include "diaries.h"

#include "database_connection.h"
#include "record_set.h"
#include "reports/clinic_report.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {
QTemporaryDir* folder = nullptr;

// days days up to today, five entries a day with readings, carbohydrates and a note now and then.
std::string MakeDiary(int days) {
    const std::string path = folder->filePath(QStringLiteral("days-%1.s3db").arg(days)).toStdString();
    if (QFileInfo::exists(QString::fromStdString(path))) {
        return path;
    }
    // The schema begins with a comment, which the command line would take for an option without the line
    // feed.
    const std::string sql =
        "\n" + ReadFile(TRESVANE_SCHEMA_FILE) +
        "INSERT INTO medtype (name) VALUES ('insulin aspart'), ('insulin glargine');"
        "INSERT INTO medlocation (name) VALUES ('Abdomen left'), ('Abdomen right'), ('Thigh left'), ('Thigh "
        "right');"
        "WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < " +
        std::to_string(days * 5 - 1) +
        ") INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) "
        "SELECT strftime('%Y-%m-%d %H:%M:00', 'now', 'localtime', 'start of day', '-' || (" +
        std::to_string(days - 1) +
        " - k / 5) || ' days', '+' || (400 + (k % 5) * 200) || ' minutes'), 1 + k % 2, 1 + k % 4, "
        "60 + (k * 37) % 200, 300, 40 + k % 30, 0, CASE WHEN k % 7 = 0 THEN 'walked to work, then lunch' "
        "ELSE '' END "
        "FROM n;";
    if (Run({"/usr/bin/sqlite3", path, sql}) != 0) {
        return {};
    }
    return path;
}

void WritePdf(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    const std::string path = MakeDiary(days);
    if (path.empty()) {
        state.SkipWithError("the diary could not be made");
        return;
    }
    const QString output = folder->filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        DatabaseConnection connection;
        CSmartDBRecordSet records;
        const Period period = LastDays(days, Today());
        std::optional<PeriodData> data = ReadPeriod(connection, records, path, period);
        connection.Close();
        if (!data) {
            state.SkipWithError("the diary could not be read");
            return;
        }
        const ClinicReport report = MakeClinicReport(std::move(*data), period, GlucoseUnit::kMgPerDl,
                                                     BoundsFor(GlucoseUnit::kMgPerDl), Today(),
                                                     QStringLiteral("Anna"), QDateTime::currentDateTime());
        QString error;
        if (!WriteClinicReportPdf(output, report, PaperSize::kA4, error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(output).size());
}
BENCHMARK(WritePdf)->Arg(90)->Arg(3652)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    folder = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
