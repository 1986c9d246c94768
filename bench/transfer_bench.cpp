// Export and import of a whole diary by tresvane-db, next to the sqlite3
// command line doing the same work in the same iteration:
//   Export   tresvane-db export DIARY -o FILE   vs  sqlite3 -csv of the same
//            query (the same LEFT JOINs, order and columns) into a file;
//   Import   tresvane-db import NEW FILE (a new empty diary each time) vs
//            sqlite3 .import --csv of the same file into a table of 8 columns;
//   ImportForeign  tresvane-db import NEW CLARITY.csv, a Dexcom Clarity export
//            of five-minute sensor readings (recognised, read through once to
//            settle dates and units, then imported) vs sqlite3 .import --csv
//            of the same readings as a plain CSV of time stamp and value.
// Both sides are child processes, so their peak memory (ru_maxrss of wait4)
// is measured alike; the peak of tresvane-db exporting an empty diary and
// importing a file of no rows is the base that "flat" is held to.

#include "diaries.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kSizes[] = {100000, 1000000};
// A year of five-minute sensor readings, and a tenth of it: the peak memory of
// the two shows whether the import holds anything per row.
constexpr int kReadingCounts[] = {10512, 105120};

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

// The rows before the readings in a Clarity export: the patient, the device
// and its alert settings, without a time stamp, as Clarity writes them.
constexpr const char* kClarityHead =
    "Index,Timestamp (YYYY-MM-DDThh:mm:ss),Event Type,Event Subtype,Patient Info,Device Info,"
    "Source Device ID,Glucose Value (mg/dL),Insulin Value (u),Carb Value (grams),Duration (hh:mm:ss),"
    "Glucose Rate of Change (mg/dL/min),Transmitter Time (Long Integer),Transmitter ID\r\n"
    "1,,FirstName,,Bench,,,,,,,,,\r\n"
    "2,,LastName,,Reader,,,,,,,,,\r\n"
    "3,,Device,,,Dexcom G6 Mobile App,Android G6,,,,,,,\r\n"
    "4,,Alert,High,,,Android G6,250,,,00:00:00,,,\r\n"
    "5,,Alert,Low,,,Android G6,70,,,00:00:00,,,\r\n";
constexpr int kClarityHeadRows = 5;

// Whether two files hold the same bytes, read in small pieces (see below).
bool SameBytes(const fs::path& a, const fs::path& b) {
    std::error_code error;
    if (!fs::exists(b, error) || fs::file_size(a, error) != fs::file_size(b, error)) {
        return false;
    }
    std::ifstream first(a, std::ios::binary);
    std::ifstream second(b, std::ios::binary);
    std::vector<char> one(32 * 1024), two(32 * 1024);
    while (first.read(one.data(), static_cast<std::streamsize>(one.size())) || first.gcount() > 0) {
        second.read(two.data(), static_cast<std::streamsize>(two.size()));
        if (second.gcount() != first.gcount() ||
            !std::equal(one.begin(), one.begin() + first.gcount(), two.begin())) {
            return false;
        }
    }
    return true;
}

struct ReadingFiles {
    std::string clarity;
    std::string plain;
};

// The Clarity export of that many readings (CRLF, as Clarity writes it) and
// the same time stamps and values as a plain CSV for the command line, in the
// data folder. A slow day curve plus a bounded random walk from a fixed
// generator, whole mg/dL from 40 to 400 (beyond those the sensor writes Low and
// High, which are not stored), so every run writes byte-identical files; an
// existing file is kept when it holds the same bytes.
//
// Written a line at a time and compared in pieces: the peak memory of a child
// started with posix_spawn (ru_maxrss of wait4) never comes out below this
// process's own peak, since the child runs in this process's memory until its
// exec. A text held whole here would hide the import's peak.
ReadingFiles Readings(int readings) {
    const fs::path folder = DataFolder() / "transfer_bench";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const std::string stem = "clarity_" + std::to_string(readings);
    const ReadingFiles files{(folder / (stem + ".csv")).string(), (folder / (stem + "_plain.csv")).string()};
    const fs::path clarityPart = files.clarity + ".part";
    const fs::path plainPart = files.plain + ".part";
    std::FILE* clarity = std::fopen(clarityPart.c_str(), "wb");
    std::FILE* plain = std::fopen(plainPart.c_str(), "wb");
    if (clarity == nullptr || plain == nullptr) {
        for (std::FILE* opened : {clarity, plain}) {
            if (opened != nullptr) {
                std::fclose(opened);
            }
        }
        return {};
    }
    std::fputs(kClarityHead, clarity);
    std::fputs("timestamp,glucose\n", plain);
    std::tm first{};
    first.tm_year = 2022 - 1900;
    first.tm_mon = 3;
    first.tm_mday = 25;
    first.tm_hour = 7;
    first.tm_min = 58;
    first.tm_sec = 12;
    // UTC arithmetic: the file's times carry no offset, so no clock change may shift them.
    const std::time_t start = timegm(&first);
    std::uint32_t state = 20220425;
    int walk = 0;
    for (int i = 0; i < readings; ++i) {
        state = state * 1664525u + 1013904223u;
        walk += static_cast<int>((state >> 16) % 7) - 3; // -3 .. +3
        walk = walk > 60 ? 60 : walk < -60 ? -60 : walk;
        const int minuteOfDay = (i * 5 + 7 * 60 + 58) % (24 * 60);
        const int level = minuteOfDay < 360 ? 110 : minuteOfDay < 720 ? 170 : minuteOfDay < 1080 ? 150 : 130;
        int value = level + walk + static_cast<int>((state >> 20) % 21) - 10;
        value = value < 40 ? 40 : value > 400 ? 400 : value;
        const std::time_t at = start + static_cast<std::time_t>(i) * 300;
        std::tm fields{};
        gmtime_r(&at, &fields);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &fields);
        std::fprintf(clarity, "%d,%s,EGV,,,,Android G6,%d,,,,,%d,8ABCDE\r\n", i + kClarityHeadRows + 1, stamp,
                     value, 3456789 + i * 300);
        std::fprintf(plain, "%s,%d\n", stamp, value);
    }
    const bool written = std::fclose(clarity) == 0 && std::fclose(plain) == 0;
    for (const auto& [part, path] :
         {std::pair{clarityPart, fs::path(files.clarity)}, std::pair{plainPart, fs::path(files.plain)}}) {
        std::error_code error;
        if (!written) {
            fs::remove(part, error);
        } else if (SameBytes(part, path)) {
            fs::remove(part, error);
        } else {
            fs::rename(part, path, error);
            if (error) {
                return {};
            }
        }
    }
    return written ? files : ReadingFiles{};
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

// Imports file into a new empty diary at target and runs the command line's
// cli (into a new empty file at table) by turns, which of the two first
// alternating between the repetitions of name; reports against base.
void PairedImports(benchmark::State& state, const std::string& name, const fs::path& target,
                   const fs::path& table, const std::string& file, const std::vector<std::string>& cli,
                   double base) {
    static std::map<std::string, int> runs;
    const bool oursFirst = runs[name]++ % 2 == 0;
    Measured ours, theirs;
    for (auto _ : state) {
        state.PauseTiming();
        NewEmptyDiary(target);
        NewEmptyDiary(table);
        state.ResumeTiming();
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == oursFirst) {
                ours = Measure({TRESVANE_DB_TOOL, "import", target.string(), file});
            } else {
                theirs = Measure(cli);
            }
        }
        if (!ours.ok || !theirs.ok) {
            state.SkipWithError("an import failed");
            return;
        }
        state.SetIterationTime(ours.wall);
    }
    Report(state, ours, theirs, base, 1);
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
    PairedImports(state, "Import/" + std::to_string(entries), target, table, csv,
                  {TRESVANE_SQLITE3_CLI, "-bail", "-init", "/dev/null", "-cmd",
                   "CREATE TABLE imported (timestamp TEXT, medicine TEXT, site TEXT, smbg NUMERIC, "
                   "calories NUMERIC, a1c NUMERIC, carbs NUMERIC, notes TEXT)",
                   table.string(), ".import --csv --skip 1 " + csv + " imported"},
                  base);
}

// sameFile: the command line imports the Clarity file itself, every column of
// every row into a table its header names, so both read the same bytes;
// otherwise the two columns of the plain file into a table of two.
void ImportForeign(benchmark::State& state, int readings, bool sameFile) {
    const ReadingFiles files = Readings(readings);
    const ReadingFiles none = Readings(0);
    if (files.clarity.empty() || none.clarity.empty()) {
        state.SkipWithError("the Clarity files cannot be written");
        return;
    }
    Warm(files.clarity);
    Warm(files.plain);
    const fs::path folder = fs::path(files.clarity).parent_path();
    const fs::path target = folder / "foreign_import.s3db";
    const fs::path table = folder / "cli_foreign_import.s3db";
    // The base of "flat": the same export with its patient and device rows and no reading.
    NewEmptyDiary(target);
    const double base = Measure({TRESVANE_DB_TOOL, "import", target.string(), none.clarity}).peakMb;
    const std::vector<std::string> cli =
        sameFile ? std::vector<std::string>{TRESVANE_SQLITE3_CLI,
                                            "-bail",
                                            "-init",
                                            "/dev/null",
                                            table.string(),
                                            ".import --csv " + files.clarity + " imported"}
                 : std::vector<std::string>{TRESVANE_SQLITE3_CLI,
                                            "-bail",
                                            "-init",
                                            "/dev/null",
                                            "-cmd",
                                            "CREATE TABLE imported (timestamp TEXT, glucose NUMERIC)",
                                            table.string(),
                                            ".import --csv --skip 1 " + files.plain + " imported"};
    PairedImports(state, (sameFile ? "ImportForeignFile/" : "ImportForeign/") + std::to_string(readings),
                  target, table, files.clarity, cli, base);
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
    for (const int readings : kReadingCounts) {
        benchmark::RegisterBenchmark(("ImportForeign/" + std::to_string(readings) + "/vs_cli_import").c_str(),
                                     [readings](benchmark::State& s) { ImportForeign(s, readings, false); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark(
            ("ImportForeignFile/" + std::to_string(readings) + "/vs_cli_import").c_str(),
            [readings](benchmark::State& s) { ImportForeign(s, readings, true); })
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
