// How long the statistics of a period take: ReadPeriod (the period's entries,
// the first entry, the locations' latest use and the suggestion, through the
// record set) and ComputeInsight, over the whole diary, next to the raw engine
// stepping the same four statements. Each iteration runs both by turns, which
// goes first alternating between repetitions, and reports the ratio (x_raw).

#include "diaries.h"

#include "database_connection.h"
#include "entry_statements.h"
#include "insight.h"
#include "period_statements.h"
#include "record_set.h"
#include "result_code.h"
#include "sqlite_api.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kSizes[] = {10000, 100000, 1000000};

// Wider than any diary: every entry is in the period.
const Period kWholeDiary{CalendarDay{1, 1, 1}, CalendarDay{9999, 12, 31}};
// A fixed day instead of the clock's, so that the computation gets the same input on every run.
const CalendarDay kToday{2025, 6, 1};

// These strings must stay above kStatements, which stores their c_str() pointers: objects in one
// source file are initialised in order of definition, and being const they keep their buffers.
const std::string kPeriodEntries =
    PeriodEntriesStatement(DayText(kWholeDiary.first), DayText(kWholeDiary.last), true);
const std::string kLocationLastUse = LocationLastUseStatement(DayText(kWholeDiary.last));
const char* const kStatements[] = {kPeriodEntries.c_str(), kFirstEntryStatement, kLocationLastUse.c_str(),
                                   kSuggestLocationsStatement};

// What one pass of the raw engine saw: rows of the period's entries alone, and text bytes over all
// four statements.
struct Stepped {
    std::size_t entryRows = 0;
    std::size_t bytes = 0;
};

// The floor: the file opened once, each statement stepped to its end taking
// every value as text, nothing kept.
bool RawStatements(DatabaseConnection& connection, const std::string& path, Stepped& stepped) {
    if (!connection.Open(path)) {
        return false;
    }
    for (const char* statement : kStatements) {
        sqlite3_stmt* compiled = nullptr;
        // The return code is not needed here, since a statement that fails to compile leaves
        // compiled null.
        sqliteApi.prepare(connection.handle, statement, -1, &compiled, nullptr);
        if (compiled == nullptr) {
            return false;
        }
        const int columns = sqliteApi.column_count(compiled);
        int code = 0;
        // The loop ends on the end of the rows as well as on an error; code keeps the last result
        // so that the two can be told apart below.
        while (IsResult(code = sqliteApi.step(compiled), SqliteResult::kRow)) {
            for (int i = 0; i < columns; ++i) {
                // An SQL NULL comes back as a null pointer, which strlen must not get.
                const unsigned char* value = sqliteApi.column_text(compiled, i);
                if (value != nullptr) {
                    stepped.bytes += std::strlen(reinterpret_cast<const char*>(value));
                }
            }
            // This compares pointers, not text: kStatements holds the very pointer c_str()
            // returns, so rows of the other three statements add nothing.
            stepped.entryRows += statement == kPeriodEntries.c_str() ? 1U : 0U;
        }
        // Finalizing comes before the check of code, so a failed step does not leave its statement
        // open on the connection.
        sqliteApi.finalize(compiled);
        if (!IsResult(code, SqliteResult::kDone)) {
            return false;
        }
    }
    // The close belongs to the measured work here, as it does in ourStep.
    connection.Close();
    benchmark::DoNotOptimize(stepped.bytes);
    return true;
}

void Insight(benchmark::State& state, int entries) {
    const std::string path = Diary(entries);
    DatabaseConnection rawConnection;
    DatabaseConnection connection;
    CSmartDBRecordSet records;
    if (path.empty() || !connection.libraryLoaded) {
        state.SkipWithError("no diary or no engine");
        return;
    }
    Warm(path);
    static std::map<int, int> runs;
    // Counted per size and per call of this function: the first call for 10000 entries runs the
    // raw engine first, the second runs ours first.
    const bool rawFirst = runs[entries]++ % 2 == 0;

    Spent raw, ours, read, compute;
    Stepped stepped;
    std::size_t rows = 0;
    int readings = 0;
    const auto rawStep = [&] {
        // Starting from zero makes raw_rows the count of the last iteration, not a sum over all of
        // them.
        stepped = Stepped();
        return RawStatements(rawConnection, path, stepped);
    };
    const auto ourStep = [&] {
        std::optional<PeriodData> data;
        // The optional is filled inside the timed step and read outside it; an empty one makes the
        // step fail.
        if (!Timed([&] { return (data = ReadPeriod(connection, records, path, kWholeDiary)).has_value(); },
                   read)) {
            return false;
        }
        // The close counts towards ours but not towards read or compute, as does freeing the
        // entries when this lambda returns. The two parts therefore add up to a little less than
        // the whole.
        connection.Close();
        PeriodInsight insight;
        Timed(
            [&] {
                insight = ComputeInsight(*data, kWholeDiary, GlucoseUnit::kMgPerDl,
                                         BoundsFor(GlucoseUnit::kMgPerDl), kToday);
                return true;
            },
            compute);
        rows = data->entries.size();
        readings = insight.glucose.count;
        benchmark::DoNotOptimize(insight);
        return true;
    };
    for (auto _ : state) {
        const double oursBefore = ours.wall;
        // Both steps add to running totals, and && skips the second when the first fails.
        const bool done = rawFirst ? Timed(rawStep, raw) && Timed(ourStep, ours)
                                   : Timed(ourStep, ours) && Timed(rawStep, raw);
        if (!done) {
            state.SkipWithError("a step failed");
            return;
        }
        // ours.wall grows over all iterations, so the difference is this one's time: 0.50 s before
        // and 0.62 s after report 0.12 s.
        state.SetIterationTime(ours.wall - oursBefore);
    }
    const auto perIteration = benchmark::Counter::kAvgIterations;
    // Totals are divided by the iterations, while the ratios below need no division. With 10
    // iterations, 2.0 s raw and 3.0 s ours, raw_ms is 200 and x_raw is 1.5.
    state.counters["raw_ms"] = benchmark::Counter(raw.wall * 1e3, perIteration);
    state.counters["raw_cpu_ms"] = benchmark::Counter(raw.cpu * 1e3, perIteration);
    state.counters["cpu_ms"] = benchmark::Counter(ours.cpu * 1e3, perIteration);
    state.counters["read_ms"] = benchmark::Counter(read.wall * 1e3, perIteration);
    state.counters["compute_ms"] = benchmark::Counter(compute.wall * 1e3, perIteration);
    state.counters["x_raw"] = ours.wall / raw.wall;
    state.counters["cpu_x_raw"] = ours.cpu / raw.cpu;
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["raw_rows"] = static_cast<double>(stepped.entryRows);
    state.counters["readings"] = readings;
}

} // namespace

int main(int argc, char** argv) {
    // The diaries' time stamps are local time: one zone with summer time for every machine.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library take up the new TZ before any benchmark converts a time stamp.
    tzset();
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the options it knows from argv, so whatever is left is a
    // mistake and ends the run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    for (const int entries : kSizes) {
        // The size is captured by value because the benchmarks run after this loop has ended.
        // Manual time makes the library use what SetIterationTime reports, leaving out the raw
        // engine's share.
        benchmark::RegisterBenchmark(("Insight/" + std::to_string(entries) + "/vs_raw").c_str(),
                                     [entries](benchmark::State& s) { Insight(s, entries); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
