// How the statements of a save, a recall and a delete grow with the diary. Each
// runs as the program runs it (the file reopened with DatabaseConnection::Open,
// then Execute, or a query into a record set) on a diary of 1 000 and one of
// 1 000 000 entries, by turns in every iteration, so both meet the same load on
// a shared machine; each repetition reports the large diary's time over the
// small one's.
//
//   bench_entry_ops [benchmark options]
//   bench_entry_ops --explain   the engine's plans and step counts for the same
//                               statements, from the sqlite3 command line

#include "diaries.h"

#include "database_connection.h"
#include "diary_file.h"
#include "entry_statements.h"
#include "entry_store.h"
#include "name_lists.h"
#include "record_set.h"
#include "sqlite_api.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kSmall = 1000;
constexpr int kLarge = 1000000;

// Names the default diary has (bench/diary.sql, resources/default_locations.sql).
constexpr const char* kMedicine = "Lantus";
constexpr const char* kLocation = "Thigh left";
// Later than every entry of the diaries, as a new entry usually is.
constexpr const char* kNewTimestamp = "2025-06-01 12:00:00";

// A copy of a diary that the benchmarks may change. It is made afresh once per
// process, so a run that was interrupted halfway through a change leaves
// nothing behind; the entry recalled, changed and deleted sits in the middle of
// the diary, and table kept holds a copy of it to put it back.
struct Scratch {
    int entries = 0;
    std::string path;
    int id = 0;
    Entry stored; // the entry as the form would give it back
    DatabaseConnection connection;
    CSmartDBRecordSet records;
};

std::string Text(const CSmartDBRecordSet& records, int column) {
    return std::string(records.GetText(column).value_or(std::string_view()));
}

// One value of the first row of query, or nothing.
std::optional<std::string> QueryValue(Scratch& diary, const std::string& query, int column = 0) {
    if (!diary.connection.Open(diary.path) ||
        diary.records.Query(diary.connection, query) != CSmartDBRecordSet::kQueryOk) {
        return std::nullopt;
    }
    std::optional<std::string> value;
    if (!diary.records.IsEnd()) {
        value = Text(diary.records, column);
    }
    diary.records.Close();
    return value;
}

bool Execute(Scratch& diary, const std::string& statement) {
    return diary.connection.Open(diary.path) && diary.connection.Execute(statement);
}

Scratch* ScratchDiary(int entries) {
    static std::map<int, std::unique_ptr<Scratch>> made;
    if (const auto found = made.find(entries); found != made.end()) {
        return found->second.get();
    }
    const std::string plain = Diary(entries);
    if (plain.empty()) {
        return nullptr;
    }
    auto diary = std::make_unique<Scratch>();
    diary->entries = entries;
    std::filesystem::path path = plain;
    path.replace_extension();
    path += "_entry_ops.s3db";
    diary->path = path.string();
    std::error_code error;
    // A journal left by an interrupted run would be rolled back into the new copy.
    std::filesystem::remove(diary->path + "-journal", error);
    std::filesystem::copy_file(plain, path, std::filesystem::copy_options::overwrite_existing, error);
    if (error || !diary->connection.libraryLoaded) {
        return nullptr;
    }
    diary->records.InitInstance();
    diary->id = entries / 2;
    const std::string id = std::to_string(diary->id);
    if (!Execute(*diary, "CREATE TABLE kept AS SELECT * FROM entry WHERE id = " + id) ||
        !diary->connection.Open(diary->path) ||
        diary->records.Query(
            diary->connection,
            "SELECT ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes FROM entry WHERE id = " + id) !=
            CSmartDBRecordSet::kQueryOk ||
        diary->records.IsEnd()) {
        return nullptr;
    }
    Entry& stored = diary->stored;
    stored.timestamp = Text(diary->records, 0);
    stored.medicineId = EntryIdOfText(Text(diary->records, 1));
    stored.smbg = EntryValue::FromTyped(Text(diary->records, 2)).value_or(EntryValue());
    stored.calories = EntryValue::FromTyped(Text(diary->records, 3)).value_or(EntryValue());
    stored.carbs = EntryValue::FromTyped(Text(diary->records, 4)).value_or(EntryValue());
    stored.a1c = EntryValue::FromTyped(Text(diary->records, 5)).value_or(EntryValue());
    stored.locationId = EntryIdOfText(Text(diary->records, 6));
    stored.notes = Text(diary->records, 7);
    diary->records.Close();
    Warm(diary->path);
    return (made[entries] = std::move(diary)).get();
}

// One entry operation: its timed part, and the untimed part that puts the diary
// back as it was (nothing to put back when empty).
struct Operation {
    std::function<bool(Scratch&)> run;
    std::function<bool(Scratch&)> restore;
};

// Runs the operation on the small and the large diary by turns; which goes
// first alternates from one repetition to the next. The benchmark's time is
// the large diary's; the growth counters are the large one's time over the small one's.
void Growth(benchmark::State& state, const char* name, const Operation& operation) {
    Scratch* small = ScratchDiary(kSmall);
    Scratch* large = ScratchDiary(kLarge);
    if (small == nullptr || large == nullptr) {
        state.SkipWithError("a diary could not be made");
        return;
    }
    static std::map<std::string, int> runs;
    const bool smallFirst = runs[name]++ % 2 == 0;
    Spent smallSpent;
    Spent largeSpent;
    const auto once = [&](Scratch& diary, Spent& spent) {
        return Timed([&] { return operation.run(diary); }, spent) &&
               (!operation.restore || operation.restore(diary));
    };
    bool failed = false;
    for (auto _ : state) {
        const double before = largeSpent.wall;
        const bool done = smallFirst ? once(*small, smallSpent) && once(*large, largeSpent)
                                     : once(*large, largeSpent) && once(*small, smallSpent);
        if (!done) {
            state.SkipWithError("a statement failed");
            failed = true;
            break;
        }
        state.SetIterationTime(largeSpent.wall - before);
    }
    if (failed) {
        return;
    }
    const auto perIteration = benchmark::Counter::kAvgIterations;
    state.counters["small_ms"] = benchmark::Counter(smallSpent.wall * 1e3, perIteration);
    state.counters["large_ms"] = benchmark::Counter(largeSpent.wall * 1e3, perIteration);
    state.counters["small_cpu_ms"] = benchmark::Counter(smallSpent.cpu * 1e3, perIteration);
    state.counters["large_cpu_ms"] = benchmark::Counter(largeSpent.cpu * 1e3, perIteration);
    state.counters["growth"] = largeSpent.wall / smallSpent.wall;
    state.counters["cpu_growth"] = largeSpent.cpu / smallSpent.cpu;
    // Every change was put back: the diaries keep their size.
    for (Scratch* diary : {small, large}) {
        const std::optional<std::string> count = QueryValue(*diary, "SELECT count(*) FROM entry");
        const std::string counter = diary == small ? "small_entries_after" : "large_entries_after";
        state.counters[counter] = count ? std::stod(*count) : -1.0;
    }
}

// The query of a lookup or a recall, read through the record set as the
// program reads it; false unless it found a row.
bool QueryFinds(Scratch& diary, const std::string& statement) {
    return QueryValue(diary, statement).has_value();
}

// The statements, built by the program's own functions.
std::string LookupMedicine() {
    return FindNameStatement(kMedicineTable, kMedicine);
}

std::string LookupLocation() {
    return FindNameStatement(kLocationTable, kLocation);
}

Entry NewEntry() {
    return Entry{.timestamp = kNewTimestamp,
                 .medicineId = 3,
                 .locationId = 3,
                 .smbg = EntryValue::FromLiteral("142"),
                 .calories = EntryValue::FromLiteral("650"),
                 .a1c = EntryValue::FromLiteral("6.4"),
                 .carbs = EntryValue::FromLiteral("75"),
                 .notes = "pizza with friends"};
}

std::string InsertStatement() {
    return EntryInsertStatement(NewEntry()).value_or(std::string());
}

// The middle entry with its SMBG corrected to smbg, the rest as stored.
Entry CorrectedEntry(const Scratch& diary, const char* smbg) {
    Entry entry = diary.stored;
    entry.smbg = EntryValue::FromLiteral(smbg);
    return entry;
}

std::string UpdateStatement(const Scratch& diary, const char* smbg) {
    return EntryUpdateStatement(diary.id, CorrectedEntry(diary, smbg)).value_or(std::string());
}

// By turns two values, so that every update really changes the row.
const char* NextSmbg(const Scratch& diary) {
    static std::map<const Scratch*, int> turn;
    return turn[&diary]++ % 2 == 0 ? "121" : "122";
}

// The save and the correction as the window runs them: through the entry writer,
// values bound, the correction followed by its count of changed rows.
bool Stored(Scratch& diary) {
    return diary.connection.Open(diary.path) &&
           StoreEntry(diary.connection, NewEntry()) == EntryWrite::kWritten;
}

bool Updated(Scratch& diary) {
    return diary.connection.Open(diary.path) &&
           UpdateEntry(diary.connection, diary.id, CorrectedEntry(diary, NextSmbg(diary))) ==
               EntryWrite::kWritten;
}

std::string RecallStatement(const Scratch& diary) {
    return RecallEntryStatement(diary.id, kDiaryVersion);
}

void Register(const char* name, Operation operation) {
    const std::string full =
        std::string(name) + "/" + std::to_string(kLarge) + "/vs_" + std::to_string(kSmall);
    benchmark::RegisterBenchmark(
        full.c_str(), [name, operation](benchmark::State& state) { Growth(state, name, operation); })
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime();
}

void RegisterAll() {
    Register("LookupMedicine", {[](Scratch& d) { return QueryFinds(d, LookupMedicine()); }, {}});
    Register("LookupLocation", {[](Scratch& d) { return QueryFinds(d, LookupLocation()); }, {}});
    // The new entry gets the next id; deleting what lies beyond the diary takes it out again.
    const auto dropNew = [](Scratch& d) {
        return Execute(d, "DELETE FROM entry WHERE id > " + std::to_string(d.entries));
    };
    Register("Insert", {[](Scratch& d) { return Execute(d, InsertStatement()); }, dropNew});
    Register("StoreEntry", {Stored, dropNew});
    // The row stays changed; the next process starts from a new copy.
    Register("Update", {[](Scratch& d) { return Execute(d, UpdateStatement(d, NextSmbg(d))); }, {}});
    Register("UpdateEntry", {Updated, {}});
    Register("Recall", {[](Scratch& d) { return QueryFinds(d, RecallStatement(d)); }, {}});
    Register("Delete", {[](Scratch& d) { return Execute(d, DeleteEntryStatement(d.id)); },
                        [](Scratch& d) { return Execute(d, "INSERT INTO entry SELECT * FROM kept"); }});
}

// The plans, then the engine's counts: the same machine steps in the small and
// the large diary show that nothing is scanned. The changes run inside a
// transaction that is rolled back, so the diaries stay as they are.
int Explain() {
    for (const int entries : {kSmall, kLarge}) {
        Scratch* diary = ScratchDiary(entries);
        if (diary == nullptr) {
            std::fprintf(stderr, "the diary could not be made\n");
            return 1;
        }
        diary->connection.Close();
        const std::vector<std::pair<const char*, std::string>> statements = {
            {"lookup medicine", LookupMedicine()}, {"lookup location", LookupLocation()},
            {"insert", InsertStatement()},         {"update", UpdateStatement(*diary, "121")},
            {"recall", RecallStatement(*diary)},   {"delete", DeleteEntryStatement(diary->id)},
        };
        for (const auto& [what, statement] : statements) {
            std::printf("\n%d entries, %s: %s\n", entries, what, statement.c_str());
            std::fflush(stdout);
            const std::vector<std::string> args = {
                TRESVANE_SQLITE3_CLI, "-init",   "/dev/null",  diary->path, "BEGIN",   ".eqp on",
                ".stats stmt",        statement, ".stats off", ".eqp off",  "ROLLBACK"};
            if (Run(args, nullptr, true) != 0) {
                return 1;
            }
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--explain") == 0) {
        return Explain();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
