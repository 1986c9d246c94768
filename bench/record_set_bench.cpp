// How long the entry list takes to come into a CSmartDBRecordSet, and how much
// memory it then holds, next to the engine stepping the same statement on its
// own and next to the sqlite3 command line. The diaries are made once with the
// command line and kept, so reruns start at once.

#include "database_connection.h"
#include "record_set.h"
#include "sqlite_api.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

// The statement the diary window lists its entries with, word for word.
constexpr const char* kEntryList =
    "SELECT entry.ts, medtype.name as type, medlocation.name as loc, entry.plvl, entry.plvlprv, "
    "entry.rtime, entry.rlvl, entry.notes FROM entry, medtype, medlocation WHERE entry.medid=medtype.id "
    "AND entry.locid=medlocation.id ORDER by entry.ts ASC";

constexpr int kRow = 100;
constexpr int kDone = 101;

constexpr int kSizes[] = {10000, 100000, 1000000};
// The index only matters where sorting costs something.
constexpr int kIndexedSizes[] = {100000, 1000000};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs a program without a shell in between, with stdin and stdout on
// /dev/null; stderr is left alone so its complaints are seen. Returns the exit
// status, or -1 when it did not run or did not exit normally. The processor
// time the child used goes to childCpuSeconds when given.
int Run(const std::vector<std::string>& args, double* childCpuSeconds = nullptr) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    if (childCpuSeconds != nullptr) {
        *childCpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

std::filesystem::path DataFolder() {
    const char* chosen = std::getenv("TRESVANE_BENCH_DATA");
    return chosen != nullptr && *chosen != '\0' ? std::filesystem::path(chosen)
                                                : std::filesystem::path(TRESVANE_BENCH_DATA_DEFAULT);
}

// Made under a temporary name and renamed when complete, so an interrupted run
// never leaves a half-filled diary that later runs would take as finished.
bool MakeFile(const std::filesystem::path& target, const std::vector<std::string>& cliArgs,
              const std::filesystem::path* copyFrom) {
    std::error_code error;
    std::filesystem::path part = target;
    part += ".part";
    std::filesystem::remove(part, error);
    if (copyFrom != nullptr && !std::filesystem::copy_file(*copyFrom, part, error)) {
        return false;
    }
    std::vector<std::string> args = {TRESVANE_SQLITE3_CLI, "-bail", "-init", "/dev/null", part.string()};
    args.insert(args.end(), cliArgs.begin(), cliArgs.end());
    if (Run(args) != 0) {
        std::filesystem::remove(part, error);
        return false;
    }
    std::filesystem::rename(part, target, error);
    return !error;
}

// The path of a diary with that many entries, made first when missing; empty
// when it cannot be made. The name carries a hash of the SQL that makes it, so
// an edited generator or schema never reuses an old file.
std::string Diary(int entries, bool tsIndex) {
    static std::map<std::pair<int, bool>, std::string> known;
    const auto key = std::make_pair(entries, tsIndex);
    if (const auto found = known.find(key); found != known.end()) {
        return found->second;
    }

    const std::string recipe =
        ReadFile(TRESVANE_SCHEMA_SQL) + ReadFile(TRESVANE_LOCATIONS_SQL) + ReadFile(TRESVANE_DIARY_SQL);
    char stamp[9];
    std::snprintf(stamp, sizeof stamp, "%08llx", static_cast<unsigned long long>(Fnv1a(recipe) >> 32));
    const std::filesystem::path folder = DataFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    const std::string stem = "diary_" + std::to_string(entries) + "_" + stamp;
    const std::filesystem::path plain = folder / (stem + ".s3db");
    if (!std::filesystem::exists(plain)) {
        std::fprintf(stderr, "making %s\n", plain.c_str());
        const bool made = MakeFile(plain,
                                   {std::string(".read ") + TRESVANE_SCHEMA_SQL,
                                    std::string(".read ") + TRESVANE_LOCATIONS_SQL,
                                    ".parameter set @entries " + std::to_string(entries),
                                    std::string(".read ") + TRESVANE_DIARY_SQL},
                                   nullptr);
        if (!made) {
            return {};
        }
    }
    std::filesystem::path chosen = plain;
    if (!tsIndex) {
        chosen = folder / (stem + "_no_ts_index.s3db");
        if (!std::filesystem::exists(chosen)) {
            std::fprintf(stderr, "making %s\n", chosen.c_str());
            if (!MakeFile(chosen, {"DROP INDEX entry_ts", "VACUUM"}, &plain)) {
                return {};
            }
        }
    }
    known[key] = chosen.string();
    return chosen.string();
}

// Reads the file once so that no variant pays for the disk while the others
// are served from the page cache. In small pieces, so that no large block
// passes through the allocator and changes how it serves the variants.
void Warm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> piece(32 * 1024);
    std::size_t total = 0;
    while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0) {
        total += static_cast<std::size_t>(in.gcount());
    }
    benchmark::DoNotOptimize(total);
}

int CountCallback(void* count, int, char** values, char**) {
    *static_cast<long long*>(count) = values[0] == nullptr ? 0 : std::atoll(values[0]);
    return 0;
}

// Rows the entry list has in a file, for the command line variant, which
// cannot report them itself without changing what it does.
long long EntryListRows(DatabaseConnection& connection, const std::string& path) {
    long long count = -1;
    if (connection.Open(path)) {
        const std::string counting = std::string("SELECT count(*) FROM (") + kEntryList + ")";
        sqliteApi.exec(connection.handle, counting.c_str(), CountCallback, &count, nullptr);
        connection.Close();
    }
    return count;
}

// Shared opening of every in-process variant: the diary, a connection whose
// construction loads the engine into sqliteApi, and a warm page cache.
bool Prepare(benchmark::State& state, DatabaseConnection& connection, int entries, bool tsIndex,
             std::string& path) {
    path = Diary(entries, tsIndex);
    if (path.empty()) {
        state.SkipWithError("the diary could not be made");
        return false;
    }
    if (!connection.libraryLoaded) {
        state.SkipWithError("the SQLite engine could not be loaded");
        return false;
    }
    Warm(path);
    return true;
}

void SetMemoryCounters(benchmark::State& state, std::size_t rows, std::size_t held, std::size_t text) {
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["held_bytes"] = static_cast<double>(held);
    state.counters["text_bytes"] = static_cast<double>(text);
    state.counters["memory_ratio"] = text == 0 ? 0.0 : static_cast<double>(held) / static_cast<double>(text);
}

// What the diary window does: open the file, take the whole list into the
// record set, let it go.
void RecordSetQuery(benchmark::State& state, int entries, bool tsIndex) {
    DatabaseConnection connection;
    std::string path;
    if (!Prepare(state, connection, entries, tsIndex, path)) {
        return;
    }
    CSmartDBRecordSet records;
    records.InitInstance();
    std::size_t rows = 0;
    std::size_t held = 0;
    std::size_t text = 0;
    for (auto _ : state) {
        if (!connection.Open(path)) {
            state.SkipWithError("the diary did not open");
            break;
        }
        if (records.Query(connection, kEntryList) != CSmartDBRecordSet::kQueryOk) {
            state.SkipWithError("the entry list query failed");
            break;
        }
        rows = static_cast<std::size_t>(records.rowCount);
        held = records.HeldBytes();
        text = records.TextBytes();
        records.Close();
        connection.Close();
    }
    SetMemoryCounters(state, rows, held, text);
}

// The floor: the engine stepping the same statement and giving every value as
// text, with only the lengths added up so the texts are really made.
void RawStep(benchmark::State& state, int entries, bool tsIndex) {
    DatabaseConnection connection;
    std::string path;
    if (!Prepare(state, connection, entries, tsIndex, path)) {
        return;
    }
    std::size_t rows = 0;
    std::size_t text = 0;
    for (auto _ : state) {
        if (!connection.Open(path)) {
            state.SkipWithError("the diary did not open");
            break;
        }
        sqlite3_stmt* statement = nullptr;
        sqliteApi.prepare(connection.handle, kEntryList, -1, &statement, nullptr);
        if (statement == nullptr) {
            state.SkipWithError("the entry list did not compile");
            break;
        }
        const int columns = sqliteApi.column_count(statement);
        std::size_t stepped = 0;
        std::size_t bytes = 0;
        int code = 0;
        while ((code = sqliteApi.step(statement)) == kRow) {
            for (int i = 0; i < columns; ++i) {
                const unsigned char* value = sqliteApi.column_text(statement, i);
                if (value != nullptr) {
                    bytes += std::strlen(reinterpret_cast<const char*>(value));
                }
            }
            ++stepped;
        }
        sqliteApi.finalize(statement);
        connection.Close();
        if (code != kDone) {
            state.SkipWithError("the engine stopped before the end");
            break;
        }
        benchmark::DoNotOptimize(bytes);
        rows = stepped;
        text = bytes;
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["text_bytes"] = static_cast<double>(text);
}

// The sqlite3 command line printing the list to /dev/null, process start
// included, as a familiar yardstick.
void SqliteCli(benchmark::State& state, int entries, bool tsIndex) {
    DatabaseConnection connection;
    std::string path;
    if (!Prepare(state, connection, entries, tsIndex, path)) {
        return;
    }
    const long long rows = EntryListRows(connection, path);
    const std::vector<std::string> args = {TRESVANE_SQLITE3_CLI, "-init", "/dev/null", path, kEntryList};
    double childCpu = 0.0;
    for (auto _ : state) {
        double used = 0.0;
        const auto start = std::chrono::steady_clock::now();
        const int status = Run(args, &used);
        const auto end = std::chrono::steady_clock::now();
        if (status != 0) {
            state.SkipWithError("the sqlite3 command line failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        childCpu += used;
    }
    state.counters["rows"] = static_cast<double>(rows);
    // The benchmark's own CPU column shows only the parent waiting; this is the
    // child's user and system time, for comparing when the machine is busy.
    state.counters["child_cpu_ms"] = benchmark::Counter(childCpu * 1e3, benchmark::Counter::kAvgIterations);
}

void Register(const char* variant, void (*run)(benchmark::State&, int, bool), int entries, bool tsIndex) {
    std::string name = std::string(variant) + "/" + std::to_string(entries);
    if (!tsIndex) {
        name += "/no_ts_index";
    }
    benchmark::internal::Benchmark* bench = benchmark::RegisterBenchmark(name.c_str(), run, entries, tsIndex);
    bench->Unit(benchmark::kMillisecond);
    // Wall time everywhere, so the in-process variants compare with the child process.
    if (run == SqliteCli) {
        bench->UseManualTime();
    } else {
        bench->UseRealTime();
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    for (const int entries : kSizes) {
        Register("RawStep", RawStep, entries, true);
        Register("RecordSetQuery", RecordSetQuery, entries, true);
        Register("SqliteCli", SqliteCli, entries, true);
    }
    for (const int entries : kIndexedSizes) {
        Register("RawStep", RawStep, entries, false);
        Register("RecordSetQuery", RecordSetQuery, entries, false);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
