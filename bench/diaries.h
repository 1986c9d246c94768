#pragma once

// The diaries the benchmarks read, made once with the sqlite3 command line
// from the program's schema and bench/diary.sql and kept, so reruns start at
// once and every benchmark reads the same files.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Runs a program without a shell in between, stdin on /dev/null and stdout on
// /dev/null unless keepStdout; stderr is left alone so its complaints are
// seen. Returns the exit status, or -1 when it did not run or did not exit
// normally. The processor time the child used goes to childCpuSeconds, its peak
// resident memory in MB to childPeakMb, when given.
int Run(const std::vector<std::string>& args, double* childCpuSeconds = nullptr, bool keepStdout = false,
        double* childPeakMb = nullptr);

std::string ReadFile(const std::string& path);

// The folder that keeps the generated data: $TRESVANE_BENCH_DATA, else
// build-bench/bench/data.
std::filesystem::path DataFolder();

// The path of a diary with that many entries, made first when missing; empty
// when it cannot be made. The name carries a hash of the SQL that makes it, so
// an edited generator or schema never reuses an old file.
std::string Diary(int entries);

// A copy of Diary(entries) changed by statements, kept beside it with suffix
// added to its name; the suffix must name the change, as the hash covers only
// the plain diary.
std::string DiaryVariant(int entries, const std::string& suffix, const std::vector<std::string>& statements);

// Reads the file once so that no variant pays for the disk while the others
// are served from the page cache.
void Warm(const std::string& path);

// Wall and thread CPU time added up over the calls of Timed.
struct Spent {
    double wall = 0.0;
    double cpu = 0.0;
};
double ThreadCpuSeconds();
// Runs step, adds its times to spent and returns what it returned.
bool Timed(const std::function<bool()>& step, Spent& spent);

// Makes the diary's folder the current one, as the program runs in it, and
// warms the file; its bare name goes to name. False when the folder cannot be entered.
bool EnterDiaryFolder(const std::string& path, std::string& name);
