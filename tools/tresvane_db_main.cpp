// tresvane-db: makes new diary files and tells whether a file is one the diary can use.
#include "backup_commands.h"
#include "database_connection.h"
#include "diary_file.h"
#include "exit_codes.h"
#include "transfer_commands.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

constexpr const char* kProgram = "tresvane-db";
constexpr const char* kEngineVariable = "TRESVANE_SQLITE_LIBRARY";

constexpr const char* kGeneralHelp = R"(Usage: tresvane-db COMMAND [OPTIONS] FILE

Makes and checks Tresvane diary files.

Commands:
  init [--empty] FILE   create a new diary file at FILE
  check FILE            tell whether FILE has what the diary needs
  backup FILE [DIR]     copy FILE into DIR (default: backups beside FILE)
  restore BACKUP FILE   put a copy of BACKUP in place of FILE
  backups FILE [DIR]    list the backups of FILE
  export FILE [-o OUT]  write the entries of FILE as CSV or JSON Lines
  import FILE IN        add the entries of the file IN to FILE

Options:
  -h, --help            show this help, or a command's own help after COMMAND

Environment:
  TRESVANE_SQLITE_LIBRARY   the SQLite engine to load instead of libsqlite3.so.0

Exit status: 0 on success, 1 when the command fails, 2 on wrong usage.
)";

constexpr const char* kInitHelp = R"(Usage: tresvane-db init [--empty] FILE

Creates a new diary file at FILE with the diary's tables, the preferences row,
the common insulins by their generic names as medicines and the common
injection sites as locations. FILE must not exist yet: init
never touches an existing file or folder.

Options:
  --empty      leave out the default medicines and locations
  -h, --help   show this help
)";

constexpr const char* kCheckHelp = R"(Usage: tresvane-db check FILE

Tells whether FILE has what the diary needs: the tables entry, medtype,
medlocation and prefs with their columns, and exactly one preferences row.
Lists everything missing and exits with 1 then. FILE is only read.

A usable diary is told by its kind: one of the first kind, without insulin
doses, which is upgraded (after today's backup) when the program or import
opens it for writing; one with insulin doses; or one of a newer kind, which
this version reads but does not change.

Options:
  -h, --help   show this help
)";

struct Invocation {
    std::string command;
    bool help = false;
    bool empty = false;
    std::string file;
};

// A wrong command line, told on the error stream with the usage line.
struct UsageError {
    std::string text;
};

void Complain(const std::string& text) {
    std::cerr << kProgram << ": " << text << '\n';
}

bool IsHelp(std::string_view argument) {
    return argument == "-h" || argument == "--help";
}

std::variant<Invocation, UsageError> Parse(const std::vector<std::string_view>& arguments) {
    Invocation invocation;
    if (arguments.empty()) {
        return UsageError{"missing command"};
    }
    if (IsHelp(arguments[0])) {
        invocation.help = true;
        return invocation;
    }
    invocation.command = arguments[0];
    if (invocation.command != "init" && invocation.command != "check") {
        return UsageError{"unknown command '" + invocation.command + "'"};
    }
    std::vector<std::string_view> files;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (IsHelp(argument)) {
            invocation.help = true;
            return invocation;
        } else if (argument == "--empty" && invocation.command == "init") {
            invocation.empty = true;
        } else {
            return UsageError{"unknown option '" + std::string(argument) + "' for " + invocation.command};
        }
    }
    if (files.empty()) {
        return UsageError{invocation.command + " needs a FILE"};
    }
    if (files.size() > 1) {
        return UsageError{"unexpected argument '" + std::string(files[1]) + "'"};
    }
    invocation.file = files[0];
    return invocation;
}

// The engine the user named in the environment, if any.
const char* ChosenEngine() {
    const char* chosen = std::getenv(kEngineVariable);
    return chosen != nullptr && *chosen != '\0' ? chosen : nullptr;
}

const char* EngineName() {
    const char* chosen = ChosenEngine();
    return chosen != nullptr ? chosen : kSqliteLibraryName;
}

// The connection loads the engine; without it nothing else can be done.
bool EngineLoaded(const DatabaseConnection& connection) {
    if (!connection.libraryLoaded) {
        const char* chosen = ChosenEngine();
        Complain(chosen != nullptr
                     ? std::string("cannot load the SQLite engine (") + chosen + ")"
                     : "cannot load the SQLite engine (libsqlite3.so.0); install the SQLite 3 library");
    }
    return connection.libraryLoaded;
}

std::string Absolute(const std::string& path) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    return absolute.empty() ? path : absolute.string();
}

// What init tells about a new diary that could not be made.
std::string FillProblem(NewDiaryFailure failure) {
    switch (failure) {
    case NewDiaryFailure::kCannotOpen:
        return "the SQLite engine cannot open it";
    case NewDiaryFailure::kTablesRefused:
        return "the SQLite engine refused to make the tables";
    case NewDiaryFailure::kMedicinesRefused:
        return "the SQLite engine refused to add the default medicines";
    default:
        return "the SQLite engine refused to add the default locations";
    }
}

int RunInit(const std::string& path, bool withDefaults) {
    DatabaseConnection connection(EngineName());
    if (!EngineLoaded(connection)) {
        return kExitFailed;
    }
    const NewDiaryOutcome outcome = MakeNewDiary(connection, path, withDefaults);
    switch (outcome.failure) {
    case NewDiaryFailure::kNone:
        std::cout << "Created a new Tresvane diary at " << Absolute(path)
                  << (withDefaults ? "" : " (without default medicines and locations)") << '\n';
        return kExitOk;
    case NewDiaryFailure::kExists:
        Complain("'" + path + "' already exists; init only makes new files and leaves existing ones alone");
        return kExitFailed;
    case NewDiaryFailure::kCannotCreate:
        Complain("cannot create '" + path + "': " + std::strerror(outcome.error));
        return kExitFailed;
    default:
        Complain("cannot create a diary at '" + path + "': " + FillProblem(outcome.failure) +
                 "; nothing was left behind");
        return kExitFailed;
    }
}

// Opening a missing path would create it, so the file is looked at first.
bool IsRegularFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        Complain("'" + path + "': no such file");
    } else if (status.type() == std::filesystem::file_type::none) {
        Complain("cannot look at '" + path + "': " + error.message());
    } else if (status.type() != std::filesystem::file_type::regular) {
        Complain("'" + path + "' is not a regular file");
    } else {
        return true;
    }
    return false;
}

// Which kind of diary check found, after "a usable Tresvane diary".
std::string DiaryKindClause(int version) {
    if (version == 0) {
        return ", of the first kind, without insulin doses; it is upgraded when opened for writing";
    }
    if (version == kDiaryVersion) {
        return " with insulin doses";
    }
    return " of a newer kind (" + std::to_string(version) +
           ") than this version of Tresvane writes; it is read but not changed";
}

int RunCheck(const std::string& path) {
    if (!IsRegularFile(path)) {
        return kExitFailed;
    }
    DatabaseConnection connection(EngineName());
    if (!EngineLoaded(connection)) {
        return kExitFailed;
    }
    if (!connection.Open(EnginePath(path))) {
        Complain("the SQLite engine cannot open '" + path + "'");
        return kExitFailed;
    }
    const std::vector<std::string> problems = DiaryProblems(connection);
    const std::optional<int> version = ReadDiaryVersion(connection);
    connection.Close();
    if (problems.empty()) {
        std::cout << path << ": a usable Tresvane diary" << DiaryKindClause(version.value_or(0)) << '\n';
        return kExitOk;
    }
    std::cout << path << ": not usable as a Tresvane diary:\n";
    for (const std::string& problem : problems) {
        std::cout << "  - " << problem << '\n';
    }
    return kExitFailed;
}

int Run(const Invocation& invocation) {
    if (invocation.help) {
        std::cout << (invocation.command == "init"    ? kInitHelp
                      : invocation.command == "check" ? kCheckHelp
                                                      : kGeneralHelp);
        return kExitOk;
    }
    return invocation.command == "init" ? RunInit(invocation.file, !invocation.empty)
                                        : RunCheck(invocation.file);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && IsBackupCommand(arguments[0])) {
        return RunBackupCommand(arguments, EngineName(), EngineLoaded);
    }
    if (!arguments.empty() && IsTransferCommand(arguments[0])) {
        return RunTransferCommand(arguments, EngineName(), EngineLoaded);
    }
    const auto parsed = Parse(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        Complain(error->text);
        std::cerr << "Usage: " << kProgram << " init [--empty] FILE | " << kProgram << " check FILE\n"
                  << "Try '" << kProgram << " --help' for more.\n";
        return kExitUsage;
    }
    return Run(std::get<Invocation>(parsed));
}
