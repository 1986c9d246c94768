#include "backup_commands.h"

#include "backup.h"
#include "database_connection.h"
#include "exit_codes.h"
#include "translate.h"
#include "usage_text.h"

#include <cstdio>
#include <ctime>
#include <iostream>
#include <map>
#include <string>

namespace {

struct Command {
    const char* usage;
    std::size_t fewest;
    std::size_t most;
};

const std::map<std::string_view, Command>& Commands() {
    static const std::map<std::string_view, Command> commands = {
        {"backup", {"tresvane-db backup FILE [DIR]", 1, 2}},
        {"restore", {"tresvane-db restore BACKUP FILE", 2, 2}},
        {"backups", {"tresvane-db backups FILE [DIR]", 1, 2}},
    };
    return commands;
}

// A command's help after its usage line.
std::string Help(const std::string& command) {
    if (command == "backup") {
        //: Keep FILE, DIR (the names of the usage line), backups (the folder), the file names and the
        //: YYYY-MM-DD_HHMMSS pattern, PRAGMA quick_check and the options as they are.
        return Translate("BackupCommand",
                         R"(Copies the diary FILE into the folder DIR (default: backups beside FILE),
named after FILE and the local time: tresvn_diab.s3db becomes
tresvn_diab-YYYY-MM-DD_HHMMSS.s3db. The copy holds what is committed, not
another program's unfinished change, and is checked (PRAGMA quick_check and the
diary's tables) before it gets its name; a copy that fails the check is
deleted. Older backups are left alone.

Options:
  -h, --help   show this help
)");
    }
    if (command == "restore") {
        //: Keep BACKUP, FILE (the names of the usage line), FILE.replaced-YYYY-MM-DD_HHMMSS,
        //: PRAGMA quick_check and the options as they are.
        return Translate("BackupCommand",
                         R"(Puts a copy of BACKUP in place of the diary FILE. BACKUP is checked first
(PRAGMA quick_check and the diary's tables). The current FILE, if there is
one, is kept as FILE.replaced-YYYY-MM-DD_HHMMSS. A diary in use by another
program is refused. On any failure nothing changes.

Options:
  -h, --help   show this help
)");
    }
    //: Keep FILE, DIR (the names of the usage line), backups (the folder) and the options as they are.
    return Translate("BackupCommand",
                     R"(Lists the backups of the diary FILE in DIR (default: backups beside FILE),
newest first: when each was made, its size in bytes and how many entries it
holds. The backups are only read.

Options:
  -h, --help   show this help
)");
}

void Complain(const std::string& text) {
    std::cerr << "tresvane-db: " << text << '\n';
}

int UsageError(const std::string& command, const std::string& text) {
    Complain(text);
    std::cerr << UsageText(Commands().at(command).usage) << '\n'
              << TryHelpText("tresvane-db " + command + " --help") << '\n';
    return kExitUsage;
}

std::string Made(Moment made) {
    return FormatDatePart(made) + " " + FormatTimePart(made);
}

int Backup(DatabaseConnection& connection, const std::vector<std::string>& files) {
    const std::string folder = files.size() > 1 ? files[1] : DefaultBackupFolder(files[0]);
    const FileOutcome made = MakeBackup(connection, files[0], folder, std::time(nullptr));
    if (!made.ok) {
        Complain(made.error);
        return kExitFailed;
    }
    //: %1 is the diary, %2 the backup made of it.
    std::cout << FormatText(Translate("BackupCommand", "Backed up %1 to %2"), {files[0], made.path}) << '\n';
    return kExitOk;
}

int Restore(DatabaseConnection& connection, const std::vector<std::string>& files) {
    const FileOutcome restored = RestoreBackup(connection, files[0], files[1], std::time(nullptr));
    if (!restored.ok) {
        Complain(restored.error);
        return kExitFailed;
    }
    //: %1 is the diary, %2 the backup it was restored from.
    std::cout << (restored.path.empty()
                      ? FormatText(Translate("BackupCommand", "Restored %1 from %2"), {files[1], files[0]})
                      //: %1 is the diary, %2 the backup it was restored from, %3 the file the old diary was
                      //: kept as.
                      : FormatText(Translate("BackupCommand",
                                             "Restored %1 from %2; the diary it replaced is now %3"),
                                   {files[1], files[0], restored.path}))
              << '\n';
    return kExitOk;
}

int List(DatabaseConnection& connection, const std::vector<std::string>& files) {
    const std::string folder = files.size() > 1 ? files[1] : DefaultBackupFolder(files[0]);
    const std::vector<BackupInfo> backups = ListBackups(connection, folder, BackupStem(files[0]));
    if (backups.empty()) {
        //: %1 is the diary, %2 the folder looked in.
        std::cout << FormatText(Translate("BackupCommand", "No backups of %1 in %2"), {files[0], folder})
                  << '\n';
        return kExitOk;
    }
    // The listing is left in English and in the stored forms (YYYY-MM-DD HH:MM:SS, no separators in the
    // numbers): scripts read its columns.
    std::printf("%-19s  %12s  %10s  %s\n", "made", "bytes", "entries", "file");
    for (const BackupInfo& backup : backups) {
        const std::string entries = backup.entries ? std::to_string(*backup.entries) : "unreadable";
        std::printf("%-19s  %12ju  %10s  %s\n", Made(backup.made).c_str(), backup.bytes, entries.c_str(),
                    backup.path.c_str());
    }
    return kExitOk;
}

} // namespace

bool IsBackupCommand(std::string_view command) {
    return Commands().contains(command);
}

int RunBackupCommand(const std::vector<std::string_view>& arguments, const char* engineName,
                     bool (*engineLoaded)(const DatabaseConnection&)) {
    const std::string command(arguments.at(0));
    const Command& rules = Commands().at(command);
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            files.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            std::cout << UsageText(rules.usage) << "\n\n" << Help(command);
            return kExitOk;
        } else {
            return UsageError(command, FormatText(Translate("CommandLine", "unknown option '%1' for %2"),
                                                  {argument, command}));
        }
    }
    if (files.size() < rules.fewest) {
        //: %1 is the command (restore); BACKUP and FILE are the names in its usage line: keep them.
        return UsageError(command, FormatText(rules.fewest == 1 ? Translate("CommandLine", "%1 needs a FILE")
                                                                : Translate("BackupCommand",
                                                                            "%1 needs a BACKUP and a FILE"),
                                              {command}));
    }
    if (files.size() > rules.most) {
        return UsageError(
            command, FormatText(Translate("CommandLine", "unexpected argument '%1'"), {files[rules.most]}));
    }
    DatabaseConnection connection(engineName);
    if (!engineLoaded(connection)) {
        return kExitFailed;
    }
    if (command == "backup") {
        return Backup(connection, files);
    }
    return command == "restore" ? Restore(connection, files) : List(connection, files);
}
