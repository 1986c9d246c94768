// Export and import of a whole diary by tresvane-db, next to the sqlite3
// command line doing the same work in the same iteration:
//   Export   tresvane-db export DIARY -o FILE   vs  sqlite3 -csv of the same
//            query (the same LEFT JOINs, order and columns) into a file;
//   Import   tresvane-db import NEW FILE (a new empty diary each time) vs
//            sqlite3 .import --csv of the same file into a table of 8 columns.
// Both sides are child processes, so their peak memory (ru_maxrss of wait4)
// is measured alike; the peak of tresvane-db exporting an empty diary and
// importing a file of no rows is the base that "flat" is held to.

#include "diaries.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kSizes[] = {100000, 1000000};

const char* const kExportQuery =
    "SELECT entry.ts AS timestamp, medtype.name AS medicine, medlocation.name AS site, entry.plvl AS smbg, "
    "entry.plvlprv AS calories, entry.rlvl AS a1c, entry.rtime AS carbs, entry.notes AS notes FROM entry "
    "LEFT JOIN medtype ON entry.medid=medtype.id LEFT JOIN medlocation ON entry.locid=medlocation.id "
    "ORDER BY entry.ts, entry.id";

struct Measured {
    bool ok = false;
    double wall = 0;
    double cpu = 0;
    double peakMb = 0;
};

Measured Measure(const std::vector<std::string>& args) {
    Measured measured;
    const auto start = std::chrono::steady_clock::now();
    const int code = Run(args, &measured.cpu, false, &measured.peakMb);
    measured.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    measured.ok = code == 0;
    return measured;
}

fs::path Scratch(const std::string& diary) {
    const fs::path folder = fs::path(diary).parent_path() / "transfer_bench";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

// A new diary without default names, as tresvane-db init --empty makes it.
bool NewEmptyDiary(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
    return Measure({TRESVANE_DB_TOOL, "init", "--empty", path.string()}).ok;
}

std::string ExportedCsv(const std::string& diary) {
    const fs::path file = Scratch(diary) / (fs::path(diary).stem().string() + ".csv");
    if (!fs::exists(file)) {
        Measure({TRESVANE_DB_TOOL, "export", diary, "-o", file.string()});
    }
    return file.string();
}

void Report(benchmark::State& state, const Measured& ours, const Measured& cli, double base, int iterations) {
    (void)iterations;
    state.counters["cli_ms"] = cli.wall * 1e3;
    state.counters["x_cli"] = ours.wall / cli.wall;
    state.counters["cpu_x_cli"] = ours.cpu / cli.cpu;
    state.counters["ours_peak_mb"] = ours.peakMb;
    state.counters["cli_peak_mb"] = cli.peakMb;
    state.counters["empty_peak_mb"] = base;
}

void Export(benchmark::State& state, int entries) {
    const std::string diary = Diary(entries);
    if (diary.empty()) {
        state.SkipWithError("no diary");
        return;
    }
    Warm(diary);
    const fs::path folder = Scratch(diary);
    const fs::path empty = folder / "empty.s3db";
    NewEmptyDiary(empty);
    const double base =
        Measure({TRESVANE_DB_TOOL, "export", empty.string(), "-o", (folder / "e.csv").string()}).peakMb;
    static std::map<int, int> runs;
    const bool oursFirst = runs[entries]++ % 2 == 0;
    Measured ours, cli;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == oursFirst) {
                ours = Measure({TRESVANE_DB_TOOL, "export", diary, "-o", (folder / "ours.csv").string()});
            } else {
                cli = Measure({TRESVANE_SQLITE3_CLI, "-bail", "-init", "/dev/null", "-csv", "-header", "-cmd",
                               ".output " + (folder / "cli.csv").string(), diary, kExportQuery});
            }
        }
        if (!ours.ok || !cli.ok) {
            state.SkipWithError("an export failed");
            return;
        }
        state.SetIterationTime(ours.wall);
    }
    Report(state, ours, cli, base, 1);
}

void Import(benchmark::State& state, int entries) {
    const std::string diary = Diary(entries);
    if (diary.empty()) {
        state.SkipWithError("no diary");
        return;
    }
    const std::string csv = ExportedCsv(diary);
    Warm(csv);
    const fs::path folder = Scratch(diary);
    const fs::path target = folder / "import.s3db";
    const fs::path table = folder / "cli_import.s3db";
    const fs::path headerOnly = folder / "header.csv";
    {
        std::FILE* file = std::fopen(headerOnly.c_str(), "w");
        std::fputs("timestamp,medicine,site,smbg,calories,a1c,carbs,notes\n", file);
        std::fclose(file);
    }
    NewEmptyDiary(target);
    const double base = Measure({TRESVANE_DB_TOOL, "import", target.string(), headerOnly.string()}).peakMb;
    static std::map<int, int> runs;
    const bool oursFirst = runs[entries]++ % 2 == 0;
    Measured ours, cli;
    for (auto _ : state) {
        state.PauseTiming();
        NewEmptyDiary(target);
        NewEmptyDiary(table);
        state.ResumeTiming();
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == oursFirst) {
                ours = Measure({TRESVANE_DB_TOOL, "import", target.string(), csv});
            } else {
                cli =
                    Measure({TRESVANE_SQLITE3_CLI, "-bail", "-init", "/dev/null", "-cmd",
                             "CREATE TABLE imported (timestamp TEXT, medicine TEXT, site TEXT, smbg NUMERIC, "
                             "calories NUMERIC, a1c NUMERIC, carbs NUMERIC, notes TEXT)",
                             table.string(), ".import --csv --skip 1 " + csv + " imported"});
            }
        }
        if (!ours.ok || !cli.ok) {
            state.SkipWithError("an import failed");
            return;
        }
        state.SetIterationTime(ours.wall);
    }
    Report(state, ours, cli, base, 1);
}

void RegisterAll() {
    for (const int entries : kSizes) {
        benchmark::RegisterBenchmark(("Export/" + std::to_string(entries) + "/vs_cli_csv").c_str(),
                                     [entries](benchmark::State& s) { Export(s, entries); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark(("Import/" + std::to_string(entries) + "/vs_cli_import").c_str(),
                                     [entries](benchmark::State& s) { Import(s, entries); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
