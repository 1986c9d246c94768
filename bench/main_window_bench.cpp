// How long the main window takes to open, to refill its parts and to search on
// large diaries, each next to the engine stepping the same statements on its
// own in the same run. The window reads its diary as the program does: a bare file
// name in the current folder, through the connection and record set of its MainDiary.
//
//   bench_main_window [benchmark options]
//   bench_main_window --explain   the engine's plans and step counts for the last
//                                 medicine and the suggestion, from the sqlite3
//                                 command line

#include "diaries.h"
#include "scratch_settings.h"

#include "controls.h"
#include "database_connection.h"
#include "dialog_template.h"
#include "diary_file.h"
#include "entry_statements.h"
#include "message_box.h"
#include "name_lists.h"
#include "preference_switches.h"
#include "record_set.h"
#include "report_list.h"
#include "resources/main_ids.h"
#include "result_code.h"
#include "shell/app.h"
#include "sqlite_api.h"
#include "tracking/track_dlg.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The drop-downs' statements.
const std::string kMedicineChoices = NamesStatement(kMedicineTable);
const std::string kLocationChoices = NamesStatement(kLocationTable);

constexpr int kListSizes[] = {10000, 100000, 1000000};
// The form reset and the suggestion should hardly grow with the diary; the
// smallest size is what the others are compared with.
constexpr int kResetSizes[] = {1000, 10000, 100000, 1000000};

// Every step of the opening runs: the last medicine is preselected and a
// suggestion is shown.
std::string WindowDiary(int entries) {
    return DiaryVariant(entries, "lastmed_nextloc", {"UPDATE prefs SET lastmed = 1, nextloc = 1"});
}

// Boxes are answered at once; the last one's text is kept to count the names
// it suggests.
int boxesShown = 0;
QString lastBoxText;

int SuggestedNames() {
    return static_cast<int>(lastBoxText.count(QLatin1Char('\t')));
}

// The main window's diary, made once as the application makes it before the window.
MainDiary& BenchDiary() {
    static MainDiary diary;
    return diary;
}

// The diary, the current folder and the diary's name as the program has them,
// the engine loaded and the file in the page cache.
bool Prepare(benchmark::State& state, int entries, std::string& name) {
    const std::string path = WindowDiary(entries);
    if (path.empty()) {
        state.SkipWithError("the diary could not be made");
        return false;
    }
    if (!BenchDiary().Connection().libraryLoaded) {
        state.SkipWithError("the SQLite engine could not be loaded");
        return false;
    }
    if (!EnterDiaryFolder(path, name)) {
        state.SkipWithError("the diary's folder could not be entered");
        return false;
    }
    BenchDiary().SetPath(name);
    return true;
}

// A created window with everything the opening loads, or none after an error.
std::unique_ptr<CVQTrackDlg> OpenWindow(benchmark::State& state) {
    auto window = std::make_unique<CVQTrackDlg>(BenchDiary());
    if (window->Create() < 0) {
        state.SkipWithError("the window did not open");
        return nullptr;
    }
    QCoreApplication::processEvents();
    return window;
}

// Whatever a closed window left queued is dealt with before the next run.
void FlushEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void CloseWindow(std::unique_ptr<CVQTrackDlg>& window) {
    window->EndDialog(2);
    window.reset();
    FlushEvents();
}

struct Stepped {
    std::size_t rows = 0;
    std::size_t bytes = 0;
};

// Steps statement to its end on an open connection, taking the text of the
// first `touched` columns of every row (every column when negative). False when
// it did not compile or the engine stopped early.
bool StepAll(DatabaseConnection& connection, const char* statement, int touched, Stepped& result) {
    sqlite3_stmt* compiled = nullptr;
    sqliteApi.prepare(connection.handle, statement, -1, &compiled, nullptr);
    if (compiled == nullptr) {
        return false;
    }
    const int columns = sqliteApi.column_count(compiled);
    const int taken = touched < 0 || touched > columns ? columns : touched;
    int code = 0;
    while (IsResult(code = sqliteApi.step(compiled), SqliteResult::kRow)) {
        for (int i = 0; i < taken; ++i) {
            const unsigned char* value = sqliteApi.column_text(compiled, i);
            if (value != nullptr) {
                result.bytes += std::strlen(reinterpret_cast<const char*>(value));
            }
        }
        ++result.rows;
    }
    sqliteApi.finalize(compiled);
    return IsResult(code, SqliteResult::kDone);
}

struct RawStatement {
    const char* statement;
    int touched;
};

// The entry list statement read whole, as the record set reads it (and as
// bench_record_set's RawStep does); the list then shows six of its columns.
const std::vector<RawStatement> kRawEntryList = {{kEntryListStatement, -1}};
// In the order the opening runs them.
const std::vector<RawStatement> kRawOpening = {
    {kPreferencesStatement, -1},  {kMedicineChoices.c_str(), -1},   {kLocationChoices.c_str(), -1},
    {kLastMedicineStatement, -1}, {kSuggestLocationsStatement, -1}, {kEntryListStatement, -1}};
const std::vector<RawStatement> kRawChoices = {
    {kMedicineChoices.c_str(), -1}, {kLocationChoices.c_str(), -1}, {kLastMedicineStatement, -1}};
const std::vector<RawStatement> kRawSuggestion = {{kSuggestLocationsStatement, -1}};

// A search that finds about one entry in nine (the notes "after lunch" and "long
// walk in the afternoon, ..."), and one that finds none but still reads every
// note and time stamp.
constexpr const char* kSearchSome = "after";
constexpr const char* kSearchNone = "insulin pump";
const std::string kSearchSomeStatement = SearchEntriesStatement(kSearchSome, kDiaryVersion);
const std::string kSearchNoneStatement = SearchEntriesStatement(kSearchNone, kDiaryVersion);
const std::vector<RawStatement> kRawSearchSome = {{kSearchSomeStatement.c_str(), -1}};
const std::vector<RawStatement> kRawSearchNone = {{kSearchNoneStatement.c_str(), -1}};

// The floor for a window step: the engine on a connection of its own, the file
// opened once per statement as the window does, every value taken as text.
bool RawStatements(DatabaseConnection& connection, const std::string& name,
                   const std::vector<RawStatement>& statements, Stepped& stepped) {
    for (const RawStatement& raw : statements) {
        if (!connection.Open(name) || !StepAll(connection, raw.statement, raw.touched, stepped)) {
            return false;
        }
    }
    connection.Close();
    benchmark::DoNotOptimize(stepped.bytes);
    return true;
}

// Every iteration runs the window step and the engine reading the same
// statements by turns, so that both meet the same load on a shared machine;
// the benchmark's time is the window step's, the engine's goes to counters.
// Which of the two goes first alternates from one repetition to the next.
template <class Step>
void Paired(benchmark::State& state, const char* variant, const std::string& name,
            const std::vector<RawStatement>& statements, Step&& step) {
    DatabaseConnection connection;
    if (!connection.libraryLoaded) {
        state.SkipWithError("the SQLite engine could not be loaded");
        return;
    }
    static std::map<std::string, int> runs;
    const bool rawFirst = runs[std::string(variant) + "/" + name]++ % 2 == 0;
    Spent raw;
    Spent window;
    Stepped stepped;
    const auto rawStep = [&] {
        stepped = Stepped();
        return RawStatements(connection, name, statements, stepped);
    };
    bool failed = false;
    for (auto _ : state) {
        const double windowBefore = window.wall;
        const bool done = rawFirst ? Timed(rawStep, raw) && Timed(step, window)
                                   : Timed(step, window) && Timed(rawStep, raw);
        if (!done) {
            state.SkipWithError("a step failed");
            failed = true;
            break;
        }
        state.SetIterationTime(window.wall - windowBefore);
    }
    if (failed) {
        return;
    }
    const auto perIteration = benchmark::Counter::kAvgIterations;
    state.counters["raw_ms"] = benchmark::Counter(raw.wall * 1e3, perIteration);
    state.counters["raw_cpu_ms"] = benchmark::Counter(raw.cpu * 1e3, perIteration);
    state.counters["cpu_ms"] = benchmark::Counter(window.cpu * 1e3, perIteration);
    state.counters["x_raw"] = window.wall / raw.wall;
    state.counters["cpu_x_raw"] = window.cpu / raw.cpu;
    state.counters["raw_rows"] = static_cast<double>(stepped.rows);
}

// Runs measure with a window opened beforehand on the diary of `entries`.
template <class Measure> void WithWindow(benchmark::State& state, int entries, Measure measure) {
    std::string name;
    if (!Prepare(state, entries, name)) {
        return;
    }
    auto window = OpenWindow(state);
    if (window == nullptr) {
        return;
    }
    measure(*window, name);
    CloseWindow(window);
}

void LoadEntryList(benchmark::State& state, int entries) {
    WithWindow(state, entries, [&](CVQTrackDlg& window, const std::string& name) {
        Paired(state, "LoadEntryList", name, kRawEntryList, [&] {
            window.LoadEntryList();
            return true;
        });
        state.counters["rows"] = window.ControlAs<ReportList>(MainIds::kEntryList)->Model()->ItemCount();
    });
}

// The record set's share of LoadEntryList, without the walk and the list:
// shows how much of the list's time the query itself takes.
void RecordSetEntryList(benchmark::State& state, int entries) {
    std::string name;
    if (!Prepare(state, entries, name)) {
        return;
    }
    int rows = 0;
    Paired(state, "RecordSetEntryList", name, kRawEntryList, [&] {
        MainDiary& diary = BenchDiary();
        if (!diary.Open() ||
            diary.Records().Query(diary.Connection(), kEntryListStatement) != CSmartDBRecordSet::kQueryOk) {
            return false;
        }
        rows = diary.Records().rowCount;
        diary.Records().Close();
        return true;
    });
    BenchDiary().Connection().Close();
    state.counters["rows"] = rows;
}

// From the end of the splash to a window on screen with everything loaded,
// then closed and destroyed, as the program opens its main window.
void Opening(benchmark::State& state, int entries) {
    std::string name;
    if (!Prepare(state, entries, name)) {
        return;
    }
    int rows = 0;
    int boxes = 0;
    Paired(state, "Opening", name, kRawOpening, [&] {
        const int before = boxesShown;
        {
            CVQTrackDlg window(BenchDiary());
            if (window.Create() < 0) {
                return false;
            }
            QCoreApplication::processEvents();
            rows = window.ControlAs<ReportList>(MainIds::kEntryList)->Model()->ItemCount();
            window.EndDialog(2);
        }
        boxes = boxesShown - before;
        return true;
    });
    state.counters["rows"] = rows;
    state.counters["boxes"] = boxes;
    state.counters["names"] = SuggestedNames();
    FlushEvents();
}

void LoadChoices(benchmark::State& state, int entries) {
    std::string name;
    if (!Prepare(state, entries, name)) {
        return;
    }
    auto window = OpenWindow(state);
    if (window == nullptr) {
        return;
    }
    if (window->PrefLastMed() <= 0) {
        state.SkipWithError("the diary does not ask for the last medicine");
        CloseWindow(window);
        return;
    }
    Paired(state, "LoadChoices", name, kRawChoices, [&] {
        window->LoadChoices();
        return true;
    });
    // The diary's medicines, not the choice of no injection ahead of them.
    const auto* medicines = window->ControlAs<SortedComboBox>(MainIds::kMedicine);
    state.counters["medicines"] = medicines->count() - medicines->LeadingCount();
    state.counters["locations"] = window->ControlAs<SortedComboBox>(MainIds::kLocation)->count();
    state.counters["preselected"] =
        window->ControlAs<SortedComboBox>(MainIds::kMedicine)->currentIndex() >= 0 ? 1 : 0;
    CloseWindow(window);
}

void SuggestLocations(benchmark::State& state, int entries) {
    WithWindow(state, entries, [&](CVQTrackDlg& window, const std::string& name) {
        Paired(state, "SuggestLocations", name, kRawSuggestion, [&] {
            window.SuggestLocations();
            return true;
        });
        state.counters["names"] = SuggestedNames();
    });
}

// SearchEntries on a created window whose list already holds that search's
// result, as after a first search.
void Search(benchmark::State& state, int entries, const char* variant, const char* text,
            const std::vector<RawStatement>& statements) {
    WithWindow(state, entries, [&](CVQTrackDlg& window, const std::string& name) {
        window.SearchEntries(text);
        Paired(state, variant, name, statements, [&] {
            window.SearchEntries(text);
            return true;
        });
        state.counters["rows"] = window.ControlAs<ReportList>(MainIds::kEntryList)->Model()->ItemCount();
    });
}

void SearchEntries(benchmark::State& state, int entries) {
    Search(state, entries, "SearchEntries", kSearchSome, kRawSearchSome);
}

void SearchNoMatch(benchmark::State& state, int entries) {
    Search(state, entries, "SearchNoMatch", kSearchNone, kRawSearchNone);
}

void Register(const char* variant, void (*run)(benchmark::State&, int), int entries,
              benchmark::TimeUnit unit) {
    const std::string name = std::string(variant) + "/" + std::to_string(entries);
    benchmark::RegisterBenchmark(name.c_str(), run, entries)->Unit(unit)->UseManualTime();
}

// The plans of the two statements that should not read the whole diary.
int Explain() {
    for (const int entries : {1000, 1000000}) {
        const std::string path = WindowDiary(entries);
        if (path.empty()) {
            std::fprintf(stderr, "the diary could not be made\n");
            return 1;
        }
        for (const char* statement : {kLastMedicineStatement, kSuggestLocationsStatement}) {
            std::printf("\n%d entries: %s\n", entries, statement);
            std::fflush(stdout);
            // The plan, then the rows, then the engine's counts: the same
            // machine steps in a small and a large diary show nothing is scanned.
            const std::vector<std::string> args = {
                TRESVANE_SQLITE3_CLI, "-init", "/dev/null", path, ".eqp on", ".stats stmt", statement};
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
    // No display is needed, and none is touched when there is one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The window's size is the designed one, whatever the user's own runs left.
    const ScratchSettings settings;
    QApplication application(argc, argv);
    RegisterProgramResources();
    SetMessageBoxResponder([](const MessageBoxCall& call) {
        ++boxesShown;
        lastBoxText = call.text;
        return kIdOk;
    });

    for (const int entries : kListSizes) {
        Register("LoadEntryList", LoadEntryList, entries, benchmark::kMillisecond);
        Register("RecordSetEntryList", RecordSetEntryList, entries, benchmark::kMillisecond);
        Register("Opening", Opening, entries, benchmark::kMillisecond);
        Register("SearchEntries", SearchEntries, entries, benchmark::kMillisecond);
        Register("SearchNoMatch", SearchNoMatch, entries, benchmark::kMillisecond);
    }
    for (const int entries : kResetSizes) {
        Register("LoadChoices", LoadChoices, entries, benchmark::kMicrosecond);
        Register("SuggestLocations", SuggestLocations, entries, benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMessageBoxResponder({});
    return 0;
}
