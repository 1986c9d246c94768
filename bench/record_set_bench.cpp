// How long the entry list takes to come into a CSmartDBRecordSet, and how much
// memory it then holds, next to the engine stepping the same statement on its
// own and next to the sqlite3 command line. The diaries come from diaries.h.

#include "database_connection.h"
#include "diaries.h"
#include "entry_statements.h"
#include "record_set.h"
#include "result_code.h"
#include "sqlite_api.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kSizes[] = {10000, 100000, 1000000};
// The index only matters where sorting costs something.
constexpr int kIndexedSizes[] = {100000, 1000000};

// The diary with that many entries, or its copy without the index on entry(ts).
std::string Diary(int entries, bool tsIndex) {
    return tsIndex ? ::Diary(entries)
                   : DiaryVariant(entries, "no_ts_index", {"DROP INDEX entry_ts", "VACUUM"});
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
        const std::string counting = std::string("SELECT count(*) FROM (") + kEntryListStatement + ")";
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
        if (records.Query(connection, kEntryListStatement) != CSmartDBRecordSet::kQueryOk) {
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
        sqliteApi.prepare(connection.handle, kEntryListStatement, -1, &statement, nullptr);
        if (statement == nullptr) {
            state.SkipWithError("the entry list did not compile");
            break;
        }
        const int columns = sqliteApi.column_count(statement);
        std::size_t stepped = 0;
        std::size_t bytes = 0;
        int code = 0;
        while (IsResult(code = sqliteApi.step(statement), SqliteResult::kRow)) {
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
        if (!IsResult(code, SqliteResult::kDone)) {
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
    const std::vector<std::string> args = {TRESVANE_SQLITE3_CLI, "-init", "/dev/null", path,
                                           kEntryListStatement};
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
