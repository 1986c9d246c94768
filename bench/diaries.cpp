/*
 * Builds SQLite databases of a given size through the sqlite3 command line and keeps them on disk,
 * and gives the benchmarks helpers for child processes, timing and warming. Diary looks in a map,
 * then in the data folder, and then has MakeFile start the command line through Run; DiaryVariant
 * applies its statements to a copy of what Diary returns. Stem ties a file name to the SQL that
 * fills the file, so finding the name on disk is the whole freshness check. The maps have no lock,
 * so calls must not overlap between threads. Failures are not remembered, so a later call tries
 * again.
 */
#include "diaries.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <spawn.h>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace {

std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // The cast stops a byte above 127 from sign-extending where char is signed, which would
        // flip the upper bits and change the hash between platforms.
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

// Made under a temporary name and renamed when complete, so an interrupted run
// never leaves a half-filled diary that later runs would take as finished.
bool MakeFile(const std::filesystem::path& target, const std::vector<std::string>& cliArgs,
              const std::filesystem::path* copyFrom) {
    std::error_code error;
    std::filesystem::path part = target;
    part += ".part";
    // A leftover part file would make copy_file fail, as it does not overwrite by default, or have
    // the schema run on a half-filled database.
    std::filesystem::remove(part, error);
    if (copyFrom != nullptr && !std::filesystem::copy_file(*copyFrom, part, error)) {
        return false;
    }
    // The empty init file keeps the user's own sqlite3 settings out, and -bail stops at the first
    // error. The arguments after the path run in order, each as one statement or dot-command.
    std::vector<std::string> args = {TRESVANE_SQLITE3_CLI, "-bail", "-init", "/dev/null", part.string()};
    args.insert(args.end(), cliArgs.begin(), cliArgs.end());
    if (Run(args) != 0) {
        std::filesystem::remove(part, error);
        return false;
    }
    std::filesystem::rename(part, target, error);
    return !error;
}

std::string Stem(int entries) {
    const std::string recipe =
        ReadFile(TRESVANE_SCHEMA_SQL) + ReadFile(TRESVANE_LOCATIONS_SQL) + ReadFile(TRESVANE_DIARY_SQL);
    // Eight hex digits and the terminator: the shift leaves 32 bits, at most ffffffff, so the text
    // always fits.
    char stamp[9];
    std::snprintf(stamp, sizeof stamp, "%08llx", static_cast<unsigned long long>(Fnv1a(recipe) >> 32));
    return "diary_" + std::to_string(entries) + "_" + stamp;
}

} // namespace

std::filesystem::path DataFolder() {
    // A variable that is set but empty counts as unset.
    const char* chosen = std::getenv("TRESVANE_BENCH_DATA");
    return chosen != nullptr && *chosen != '\0' ? std::filesystem::path(chosen)
                                                : std::filesystem::path(TRESVANE_BENCH_DATA_DEFAULT);
}

int Run(const std::vector<std::string>& args, double* childCpuSeconds, bool keepStdout, double* childPeakMb) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        // posix_spawn wants char* but leaves the strings alone; the pointers borrow from args,
        // which outlives the call.
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!keepStdout) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t child = 0;
    // argv[0] is taken as a path, without a search of PATH. An error comes back as the return
    // value, not in errno.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    rusage usage{};
    // Waiting also reaps the child and fetches its usage. A signal can interrupt the wait, so
    // EINTR tries again instead of giving the child up.
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    if (childCpuSeconds != nullptr) {
        *childCpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    }
    // Linux gives ru_maxrss in kilobytes: 204800 becomes 200 MB.
    if (childPeakMb != nullptr) {
        *childPeakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    // A child killed by a signal has no exit status and gives -1, which MakeFile treats like any
    // other non-zero result.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string, just like an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Diary(int entries) {
    static std::map<int, std::string> known;
    if (const auto found = known.find(entries); found != known.end()) {
        return found->second;
    }
    const std::filesystem::path folder = DataFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path plain = folder / (Stem(entries) + ".s3db");
    if (!std::filesystem::exists(plain)) {
        std::fprintf(stderr, "making %s\n", plain.c_str());
        // The order matters: the tables come first, and @entries must be set before the diary
        // script runs. All four share one process because the parameter lives only as long as its
        // connection.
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
    known[entries] = plain.string();
    return plain.string();
}

std::string DiaryVariant(int entries, const std::string& suffix, const std::vector<std::string>& statements) {
    static std::map<std::pair<int, std::string>, std::string> known;
    const auto key = std::make_pair(entries, suffix);
    if (const auto found = known.find(key); found != known.end()) {
        return found->second;
    }
    const std::filesystem::path plain = Diary(entries);
    if (plain.empty()) {
        return {};
    }
    const std::filesystem::path chosen = DataFolder() / (Stem(entries) + "_" + suffix + ".s3db");
    if (!std::filesystem::exists(chosen)) {
        std::fprintf(stderr, "making %s\n", chosen.c_str());
        if (!MakeFile(chosen, statements, &plain)) {
            return {};
        }
    }
    known[key] = chosen.string();
    return chosen.string();
}

// In small pieces, so that no large block passes through the allocator and
// changes how it serves the variants.
void Warm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> piece(32 * 1024);
    std::size_t total = 0;
    // The last, short piece makes read fail but still leaves its bytes in gcount. A file of 70000
    // bytes gives 32768, 32768 and 4464, then 0 ends the loop.
    while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0) {
        total += static_cast<std::size_t>(in.gcount());
    }
    benchmark::DoNotOptimize(total);
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool Timed(const std::function<bool()>& step, Spent& spent) {
    // The wall clock starts before and stops after the CPU clock, so it spans both CPU readings.
    // The times are added even when step returns false.
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    const bool done = step();
    spent.cpu += ThreadCpuSeconds() - cpuStart;
    spent.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return done;
}

bool EnterDiaryFolder(const std::string& path, std::string& name) {
    std::error_code error;
    // This changes the folder for the whole process, so relative paths used afterwards resolve
    // there. On failure name is left untouched.
    std::filesystem::current_path(std::filesystem::path(path).parent_path(), error);
    if (error) {
        return false;
    }
    name = std::filesystem::path(path).filename().string();
    Warm(path);
    return true;
}
