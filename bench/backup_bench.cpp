// How long a backup of the diary takes, next to the sqlite3 command line's
// .backup of the same file in the same iteration. Two of ours:
//   VacuumInto   the copy alone: open, VACUUM INTO a new file, close;
//   MakeBackup   what the program runs at start-up: the copy into an empty
//                file of its own, its fsync, PRAGMA quick_check and the table
//                check of the copy, and the rename to its name.
// Each iteration runs ours and the command line by turns (which goes first
// alternates between repetitions) on a warm diary, each writing a new file in
// a folder beside the diaries; the copies are removed between iterations, untimed.

#include "diaries.h"

#include "backup.h"
#include "database_connection.h"
#include "diary_file.h"
#include "result_code.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kSizes[] = {10000, 100000, 1000000};

double ThreadCpu() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Ours: true when the copy was made; its path goes to copy.
bool Ours(bool whole, DatabaseConnection& connection, const std::string& diary, const fs::path& folder,
          std::string& copy) {
    if (whole) {
        // Any fixed moment: it only names the copy.
        const FileOutcome made = MakeBackup(connection, diary, folder.string(), 1748757600);
        copy = made.path;
        return made.ok;
    }
    copy = (folder / "vacuum_into.s3db").string();
    const bool done = OpenExisting(connection, diary, false) &&
                      IsResult(AskEngine(connection, "VACUUM INTO " + SqlTextLiteral(EnginePath(copy))).code,
                               SqliteResult::kOk);
    connection.Close();
    return done;
}

void Compare(benchmark::State& state, const char* name, bool whole, int entries) {
    const std::string diary = Diary(entries);
    DatabaseConnection connection;
    if (diary.empty() || !connection.libraryLoaded) {
        state.SkipWithError("no diary or no engine");
        return;
    }
    Warm(diary);
    const fs::path folder = fs::path(diary).parent_path() / "backup_bench";
    const fs::path cliCopy = folder / "cli_backup.s3db";
    static std::map<std::string, int> runs;
    const bool oursFirst = runs[std::string(name) + std::to_string(entries)]++ % 2 == 0;

    double oursWall = 0, oursCpu = 0, cliWall = 0, cliCpu = 0;
    std::uintmax_t oursBytes = 0, cliBytes = 0;
    for (auto _ : state) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        fs::create_directories(folder, ignored);
        bool done = true;
        double oursThis = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const auto start = std::chrono::steady_clock::now();
            if ((turn == 0) == oursFirst) {
                const double cpuStart = ThreadCpu();
                std::string copy;
                done &= Ours(whole, connection, diary, folder, copy);
                oursCpu += ThreadCpu() - cpuStart;
                oursThis = WallSince(start);
                oursWall += oursThis;
                oursBytes = fs::file_size(copy, ignored);
            } else {
                double childCpu = 0;
                done &= Run({TRESVANE_SQLITE3_CLI, "-bail", "-init", "/dev/null", diary,
                             ".backup " + cliCopy.string()},
                            &childCpu) == 0;
                cliWall += WallSince(start);
                cliCpu += childCpu;
                cliBytes = fs::file_size(cliCopy, ignored);
            }
        }
        if (!done) {
            state.SkipWithError("a backup failed");
            return;
        }
        state.SetIterationTime(oursThis);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    const auto perIteration = benchmark::Counter::kAvgIterations;
    state.counters["cli_ms"] = benchmark::Counter(cliWall * 1e3, perIteration);
    state.counters["ours_cpu_ms"] = benchmark::Counter(oursCpu * 1e3, perIteration);
    state.counters["cli_cpu_ms"] = benchmark::Counter(cliCpu * 1e3, perIteration);
    state.counters["x_cli"] = oursWall / cliWall;
    state.counters["cpu_x_cli"] = oursCpu / cliCpu;
    state.counters["copy_bytes"] = static_cast<double>(oursBytes);
    state.counters["cli_bytes"] = static_cast<double>(cliBytes);
}

void RegisterAll() {
    for (const int entries : kSizes) {
        for (const auto& [name, whole] : {std::pair{"VacuumInto", false}, std::pair{"MakeBackup", true}}) {
            const std::string full = std::string(name) + "/" + std::to_string(entries) + "/vs_cli_backup";
            benchmark::RegisterBenchmark(full.c_str(),
                                         [name = name, whole = whole, entries](benchmark::State& s) {
                                             Compare(s, name, whole, entries);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime();
        }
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
