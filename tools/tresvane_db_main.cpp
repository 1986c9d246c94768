// tresvane-db: makes new diary files and tells whether a file is one the diary can use.
#include "backup_commands.h"
#include "database_connection.h"
#include "diary_file.h"
#include "exit_codes.h"
#include "language.h"
#include "transfer_commands.h"
#include "translate.h"
#include "usage_text.h"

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

constexpr const char* kGeneralSyntax = "tresvane-db COMMAND [OPTIONS] FILE";
constexpr const char* kInitSyntax = "tresvane-db init [--empty] FILE";
constexpr const char* kCheckSyntax = "tresvane-db check FILE";

std::string GeneralHelp() {
    //: The help of tresvane-db after its usage line. Keep the command names (init, check, ...), the options,
    //: FILE, DIR, BACKUP, OUT and IN (the names of the usage lines), TRESVANE_SQLITE_LIBRARY and
    //: libsqlite3.so.0 as they are; keep the two-column layout of the lists.
    return Translate("DiaryCommand", R"(Makes and checks Tresvane diary files.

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
)");
}

std::string InitHelp() {
    //: The help of tresvane-db init after its usage line. Keep FILE, init and the options as they are.
    return Translate("DiaryCommand",
                     R"(Creates a new diary file at FILE with the diary's tables, the preferences row,
the common insulins by their generic names as medicines and the common
injection sites as locations. FILE must not exist yet: init
never touches an existing file or folder.

Options:
  --empty      leave out the default medicines and locations
  -h, --help   show this help
)");
}

std::string CheckHelp() {
    //: The help of tresvane-db check after its usage line. Keep FILE, the table names (entry, medtype,
    //: medlocation, prefs) and the options as they are.
    return Translate("DiaryCommand",
                     R"(Tells whether FILE has what the diary needs: the tables entry, medtype,
medlocation and prefs with their columns, and exactly one preferences row.
Lists everything missing and exits with 1 then. FILE is only read.

A usable diary is told by its kind: one of the first kind, without insulin
doses, which is upgraded (after today's backup) when the program or import
opens it for writing; one with insulin doses; or one of a newer kind, which
this version reads but does not change.

Options:
  -h, --help   show this help
)");
}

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
        return UsageError{Translate("DiaryCommand", "missing command")};
    }
    if (IsHelp(arguments[0])) {
        invocation.help = true;
        return invocation;
    }
    invocation.command = arguments[0];
    if (invocation.command != "init" && invocation.command != "check") {
        return UsageError{
            FormatText(Translate("DiaryCommand", "unknown command '%1'"), {invocation.command})};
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
            //: %1 is the option as typed, %2 the command (init, export, ...).
            return UsageError{FormatText(Translate("CommandLine", "unknown option '%1' for %2"),
                                         {argument, invocation.command})};
        }
    }
    if (files.empty()) {
        //: %1 is the command (init, check, backup, ...); FILE is the name in its usage line: keep it.
        return UsageError{FormatText(Translate("CommandLine", "%1 needs a FILE"), {invocation.command})};
    }
    if (files.size() > 1) {
        return UsageError{FormatText(Translate("CommandLine", "unexpected argument '%1'"), {files[1]})};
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
        //: %1 is the file of the SQLite library named in TRESVANE_SQLITE_LIBRARY.
        Complain(chosen != nullptr
                     ? FormatText(Translate("CommandLine", "cannot load the SQLite engine (%1)"), {chosen})
                     : Translate("CommandLine", "cannot load the SQLite engine (libsqlite3.so.0); "
                                                "install the SQLite 3 library"));
    }
    return connection.libraryLoaded;
}

std::string Absolute(const std::string& path) {
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    return absolute.empty() ? path : absolute.string();
}

// What init tells about a new diary that could not be made.
std::string FillProblem(NewDiaryFailure failure, const std::string& path) {
    switch (failure) {
    case NewDiaryFailure::kCannotOpen:
        return FormatText(Translate("DiaryCommand",
                                    "cannot create a diary at '%1': the SQLite engine cannot open "
                                    "it; nothing was left behind"),
                          {path});
    case NewDiaryFailure::kTablesRefused:
        return FormatText(Translate("DiaryCommand",
                                    "cannot create a diary at '%1': the SQLite engine refused to "
                                    "make the tables; nothing was left behind"),
                          {path});
    case NewDiaryFailure::kMedicinesRefused:
        return FormatText(Translate("DiaryCommand",
                                    "cannot create a diary at '%1': the SQLite engine refused to "
                                    "add the default medicines; nothing was left behind"),
                          {path});
    default:
        return FormatText(Translate("DiaryCommand",
                                    "cannot create a diary at '%1': the SQLite engine refused to "
                                    "add the default locations; nothing was left behind"),
                          {path});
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
        std::cout << FormatText(withDefaults
                                    ? Translate("DiaryCommand", "Created a new Tresvane diary at %1")
                                    : Translate("DiaryCommand", "Created a new Tresvane diary at %1 (without "
                                                                "default medicines and locations)"),
                                {Absolute(path)})
                  << '\n';
        return kExitOk;
    case NewDiaryFailure::kExists:
        Complain(
            FormatText(Translate("DiaryCommand", "'%1' already exists; init only makes new files and leaves "
                                                 "existing ones alone"),
                       {path}));
        return kExitFailed;
    case NewDiaryFailure::kCannotCreate:
        //: %2 is the system's reason, such as "Permission denied".
        Complain(FormatText(Translate("DiaryCommand", "cannot create '%1': %2"),
                            {path, std::strerror(outcome.error)}));
        return kExitFailed;
    default:
        Complain(FillProblem(outcome.failure, path));
        return kExitFailed;
    }
}

// Opening a missing path would create it, so the file is looked at first.
bool IsRegularFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        Complain(FormatText(Translate("CommandLine", "'%1': no such file"), {path}));
    } else if (status.type() == std::filesystem::file_type::none) {
        //: %2 is the system's reason, such as "Permission denied".
        Complain(FormatText(Translate("DiaryCommand", "cannot look at '%1': %2"), {path, error.message()}));
    } else if (status.type() != std::filesystem::file_type::regular) {
        Complain(FormatText(Translate("CommandLine", "'%1' is not a regular file"), {path}));
    } else {
        return true;
    }
    return false;
}

// Which kind of diary check found.
std::string UsableDiary(const std::string& path, int version) {
    if (version == 0) {
        return FormatText(Translate("DiaryCommand",
                                    "%1: a usable Tresvane diary, of the first kind, without insulin "
                                    "doses; it is upgraded when opened for writing"),
                          {path});
    }
    if (version == kDiaryVersion) {
        return FormatText(Translate("DiaryCommand", "%1: a usable Tresvane diary with insulin doses"),
                          {path});
    }
    //: %2 is the diary's version number.
    return FormatText(Translate("DiaryCommand",
                                "%1: a usable Tresvane diary of a newer kind (%2) than this version "
                                "of Tresvane writes; it is read but not changed"),
                      {path, std::to_string(version)});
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
        Complain(FormatText(Translate("CommandLine", "the SQLite engine cannot open '%1'"), {path}));
        return kExitFailed;
    }
    const std::vector<std::string> problems = DiaryProblems(connection);
    const std::optional<int> version = ReadDiaryVersion(connection);
    connection.Close();
    if (problems.empty()) {
        std::cout << UsableDiary(path, version.value_or(0)) << '\n';
        return kExitOk;
    }
    //: Followed by the list of what is missing, one line each.
    std::cout << FormatText(Translate("DiaryCommand", "%1: not usable as a Tresvane diary:"), {path}) << '\n';
    for (const std::string& problem : problems) {
        std::cout << "  - " << problem << '\n';
    }
    return kExitFailed;
}

int Run(const Invocation& invocation) {
    if (invocation.help) {
        const bool init = invocation.command == "init";
        const bool check = invocation.command == "check";
        std::cout << UsageText(init    ? kInitSyntax
                               : check ? kCheckSyntax
                                       : kGeneralSyntax)
                  << "\n\n"
                  << (init    ? InitHelp()
                      : check ? CheckHelp()
                              : GeneralHelp());
        return kExitOk;
    }
    return invocation.command == "init" ? RunInit(invocation.file, !invocation.empty)
                                        : RunCheck(invocation.file);
}

} // namespace

int main(int argc, char** argv) {
    // Before anything is printed; without an application object, which this program has none of.
    InstallTranslations();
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
        std::cerr << UsageText(std::string(kInitSyntax) + " | " + kCheckSyntax) << '\n'
                  << TryHelpText(std::string(kProgram) + " --help") << '\n';
        return kExitUsage;
    }
    return Run(std::get<Invocation>(parsed));
}
