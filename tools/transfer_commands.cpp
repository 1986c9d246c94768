#include "transfer_commands.h"

#include "backup.h"
#include "csv.h"
#include "database_connection.h"
#include "diary_file.h"
#include "exit_codes.h"
#include "export.h"
#include "file_check.h"
#include "import.h"
#include "jsonl.h"
#include "mapping.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr const char* kExportUsage =
    "tresvane-db export FILE [--format csv|jsonl] [--from DATE] [--to DATE] [-o OUT]";
constexpr const char* kImportUsage =
    "tresvane-db import FILE IN [--dry-run] [--skip-refused] [--map MAPPING] [--medicine NAME] [--site NAME]";

constexpr const char* kExportHelp =
    R"(Writes the entries of the diary FILE, oldest first, as CSV or JSON Lines:
every value as stored, so that import brings them back unchanged.

The format's version 2. CSV (RFC 4180, UTF-8): the header
timestamp,medicine,site,smbg,calories,a1c,carbs,notes,dose,medicine_kind
and one row per entry. An empty field is an absent value; "" is an empty text.
dose is the insulin dose in units; medicine_kind the kind of the entry's
medicine (rapid, long, mixed or other), empty without a medicine.
JSON Lines: a first line naming the format and its version (2), then one
object per entry with the same fields. A medicine or site whose row no longer
exists is written as an empty field (null).

Options:
  --format csv|jsonl  the format (default: from OUT's extension .jsonl or .json,
                      else csv)
  --from DATE         only entries from this day on (YYYY-MM-DD)
  --to DATE           only entries up to and including this day (YYYY-MM-DD)
  -o OUT              write to the file OUT instead of standard output
  -h, --help          show this help
)";

constexpr const char* kImportHelp =
    R"(Adds the entries of the file IN to the diary FILE, in one transaction: all
or nothing. IN is Tresvane's own CSV or JSON Lines (told apart by its first
line), or another program's CSV with --map.

Files of the format's version 1 (without dose and medicine_kind) still import:
no dose, and medicines keep their kinds. A diary of the first kind, without
insulin doses, is upgraded first, after today's backup is made in backups
beside it; a diary of a newer kind is not written.

A row equal to an entry the diary held before (time stamp, medicine, site, the
four numbers, notes and dose) is skipped as a duplicate, so importing a file
twice adds nothing. Medicines and sites named in IN and missing from the diary
are added by their exact names; a medicine takes the kind the first row naming
it gives. A row is refused, with its line number and reason, when its column
count is wrong, its date and time is not one, a number is not one (an optional
sign, digits, at most one point), its medicine_kind is not one of the four, its
quotes are unbalanced, it is not valid UTF-8 or a field is over 10 MB. With refused rows nothing is
written unless --skip-refused is given.

Options:
  --dry-run          check and count everything, write nothing
  --skip-refused     import the sound rows and list the refused ones
  --medicine NAME    the medicine of rows that name none (default: none)
  --site NAME        the site of rows that name none (default: none)
  --map MAPPING      read another program's CSV: date=COLUMN (required),
                     glucose=COLUMN, carbs=COLUMN, notes=COLUMN, split by
                     commas; a COLUMN is its header text or #N (from 1).
                     Guessed unless given: delimiter=comma|semicolon|tab,
                     decimal=point|comma, dates=iso|dmy|mdy (times 24-hour
                     or with AM/PM)
  -h, --help         show this help
)";

struct Command {
    const char* usage;
    const char* help;
    std::size_t files;
    // Options that take a value, and switches.
    std::vector<std::string_view> valued;
    std::vector<std::string_view> switches;
};

const std::map<std::string_view, Command>& Commands() {
    static const std::map<std::string_view, Command> commands = {
        {"export", {kExportUsage, kExportHelp, 1, {"--format", "--from", "--to", "-o"}, {}}},
        {"import",
         {kImportUsage, kImportHelp, 2, {"--map", "--medicine", "--site"}, {"--dry-run", "--skip-refused"}}},
    };
    return commands;
}

void Complain(const std::string& text) {
    std::cerr << "tresvane-db: " << text << '\n';
}

int UsageError(std::string_view command, const std::string& text) {
    Complain(text);
    std::cerr << "Usage: " << Commands().at(command).usage << '\n'
              << "Try 'tresvane-db " << command << " --help' for more.\n";
    return kExitUsage;
}

struct Parsed {
    std::vector<std::string> files;
    std::map<std::string, std::string> values;
    bool help = false;
};

std::optional<Parsed> Parse(const std::vector<std::string_view>& arguments, const Command& command,
                            std::string& error) {
    Parsed parsed;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const auto is = [&](const std::vector<std::string_view>& list) {
            return std::find(list.begin(), list.end(), argument) != list.end();
        };
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            parsed.files.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            parsed.help = true;
            return parsed;
        } else if (is(command.switches)) {
            parsed.values[std::string(argument)] = "";
        } else if (is(command.valued)) {
            if (i + 1 == arguments.size()) {
                error = std::string(argument) + " needs a value";
                return std::nullopt;
            }
            parsed.values[std::string(argument)] = arguments[++i];
        } else {
            error = "unknown option '" + std::string(argument) + "' for " + std::string(arguments[0]);
            return std::nullopt;
        }
    }
    if (parsed.files.size() < command.files) {
        error =
            std::string(arguments[0]) + (command.files == 1 ? " needs a FILE" : " needs a FILE and an IN");
        return std::nullopt;
    }
    if (parsed.files.size() > command.files) {
        error = "unexpected argument '" + parsed.files[command.files] + "'";
        return std::nullopt;
    }
    return parsed;
}

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        Complain("'" + path + "': no such file");
    } else if (status.type() != std::filesystem::file_type::regular) {
        Complain("'" + path + "' is not a regular file");
    } else {
        return true;
    }
    return false;
}

// The diary must be one before anything reads or writes it.
bool IsDiary(DatabaseConnection& connection, const std::string& path) {
    if (!IsRegularFile(path)) {
        return false;
    }
    if (!connection.Open(EnginePath(path))) {
        Complain("the SQLite engine cannot open '" + path + "'");
        return false;
    }
    const std::vector<std::string> problems = DiaryProblems(connection);
    connection.Close();
    if (!problems.empty()) {
        Complain("'" + path + "' is not usable as a Tresvane diary (tresvane-db check tells why)");
        return false;
    }
    return true;
}

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

int Export(const Parsed& parsed, DatabaseConnection& connection) {
    ExportOptions options;
    const auto value = [&](const char* name) {
        const auto found = parsed.values.find(name);
        return found == parsed.values.end() ? std::string() : found->second;
    };
    const std::string out = value("-o");
    const std::string format = value("--format");
    if (!format.empty() && format != "csv" && format != "jsonl") {
        return UsageError("export", "--format takes csv or jsonl, not '" + format + "'");
    }
    const bool jsonl = format.empty() ? EndsWith(out, ".jsonl") || EndsWith(out, ".json") : format == "jsonl";
    options.format = jsonl ? TransferFormat::kJsonLines : TransferFormat::kCsv;
    options.from = value("--from");
    options.to = value("--to");
    for (const std::string* date : {&options.from, &options.to}) {
        if (!date->empty() && !IsExportDate(*date)) {
            return UsageError("export", "'" + *date + "' is not a date (YYYY-MM-DD)");
        }
    }
    const std::string& path = parsed.files[0];
    if (!IsDiary(connection, path)) {
        return kExitFailed;
    }
    std::ofstream file;
    if (!out.empty()) {
        file.open(out, std::ios::binary | std::ios::trunc);
        if (!file) {
            Complain("cannot write '" + out + "'");
            return kExitFailed;
        }
    }
    const ExportOutcome outcome = ExportEntries(connection, path, out.empty() ? std::cout : file, options);
    if (!outcome.ok) {
        Complain(outcome.error);
        if (!out.empty()) {
            file.close();
            std::filesystem::remove(out);
        }
        return kExitFailed;
    }
    if (!out.empty()) {
        std::cerr << "Exported " << outcome.entries << " entries to " << out << '\n';
    }
    return kExitOk;
}

void List(const char* what, const std::vector<std::string>& names) {
    if (!names.empty()) {
        std::cout << what << ":";
        for (const std::string& name : names) {
            std::cout << " '" << name << "'";
        }
        std::cout << '\n';
    }
}

int Import(const Parsed& parsed, DatabaseConnection& connection) {
    const std::string& path = parsed.files[0];
    const std::string& in = parsed.files[1];
    const auto value = [&](const char* name) -> std::optional<std::string> {
        const auto found = parsed.values.find(name);
        return found == parsed.values.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    std::optional<MappingRequest> request;
    if (const auto map = value("--map")) {
        std::string error;
        request = ParseMappingRequest(*map, error);
        if (!request) {
            return UsageError("import", "--map: " + error);
        }
    }
    if (!IsRegularFile(in)) {
        return kExitFailed;
    }
    std::ifstream input(in, std::ios::binary);
    if (!input) {
        Complain("cannot read '" + in + "'");
        return kExitFailed;
    }
    if (!IsDiary(connection, path)) {
        return kExitFailed;
    }
    std::unique_ptr<EntrySource> source;
    if (request) {
        std::string error;
        const auto mapping = ResolveMapping(input, *request, error);
        if (!mapping) {
            Complain("'" + in + "': " + error);
            return kExitFailed;
        }
        std::cout << "Mapping: " << DescribeMapping(*mapping) << '\n';
        input.clear();
        input.seekg(0);
        source = std::make_unique<MappedCsvSource>(input, *mapping);
    } else if (input.peek() == '{') {
        source = std::make_unique<JsonLinesSource>(input);
    } else {
        source = std::make_unique<CsvEntrySource>(input);
    }
    ImportOptions options;
    options.dryRun = value("--dry-run").has_value();
    options.skipRefused = value("--skip-refused").has_value();
    options.medicineForMissing = value("--medicine").value_or("");
    options.siteForMissing = value("--site").value_or("");
    const ImportOutcome outcome = ImportEntries(connection, path, *source, options);
    if (outcome.upgraded) {
        std::cout << "Upgraded " << path << " to a diary with insulin doses; today's backup of it is in "
                  << DefaultBackupFolder(path) << '\n';
    }
    if (!outcome.error.empty()) {
        Complain("'" + in + "': " + outcome.error + "; nothing was imported");
        return kExitFailed;
    }
    for (const RefusedRow& refused : outcome.refused) {
        std::cout << in << ":" << refused.line << ": refused: " << refused.reason << '\n';
    }
    std::cout << outcome.added << " new, " << outcome.duplicates << " duplicate, " << outcome.refused.size()
              << " refused\n";
    List("New medicines", outcome.medicinesAdded);
    List("New sites", outcome.sitesAdded);
    if (options.dryRun) {
        std::cout << "Dry run: nothing was written.\n";
        return kExitOk;
    }
    if (!outcome.written) {
        Complain("nothing was imported: " + std::to_string(outcome.refused.size()) +
                 " rows are refused; mend them, or give --skip-refused to import the others");
        return kExitFailed;
    }
    std::cout << "Imported " << outcome.added << " entries into " << path << '\n';
    return kExitOk;
}

} // namespace

bool IsTransferCommand(std::string_view command) {
    return Commands().contains(command);
}

int RunTransferCommand(const std::vector<std::string_view>& arguments, const char* engineName,
                       bool (*engineLoaded)(const DatabaseConnection&)) {
    const Command& command = Commands().at(arguments[0]);
    std::string error;
    const auto parsed = Parse(arguments, command, error);
    if (!parsed) {
        return UsageError(arguments[0], error);
    }
    if (parsed->help) {
        std::cout << "Usage: " << command.usage << "\n\n" << command.help;
        return kExitOk;
    }
    DatabaseConnection connection(engineName, kActionBusyWaitMs);
    if (!engineLoaded(connection)) {
        return kExitFailed;
    }
    return arguments[0] == "export" ? Export(*parsed, connection) : Import(*parsed, connection);
}
