#include "transfer_commands.h"

#include "backup.h"
#include "csv.h"
#include "database_connection.h"
#include "diary_file.h"
#include "exit_codes.h"
#include "export.h"
#include "file_check.h"
#include "file_guess.h"
#include "foreign.h"
#include "foreign_import.h"
#include "import.h"
#include "jsonl.h"
#include "mapping.h"
#include "translate.h"
#include "usage_text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr const char* kExportUsage =
    "tresvane-db export FILE [--format csv|jsonl] [--from DATE] [--to DATE] [-o OUT]";
constexpr const char* kImportUsage =
    "tresvane-db import FILE IN [--dry-run] [--skip-refused] [--map MAPPING] [--medicine NAME] [--site "
    "NAME]\n"
    "[--format NAME] [--date-order dmy|mdy] [--units mgdl|mmol] [--rapid NAME] [--long NAME]";

// A command's help after its usage line.
std::string Help(std::string_view command) {
    if (command == "export") {
        //: Keep FILE, OUT, DATE (the names of the usage line), the CSV header line, the field names (dose,
        //: medicine_kind, ...), the kinds rapid, long, mixed and other, "" and null, the options, csv|jsonl,
        //: the extensions and YYYY-MM-DD as they are: they are what the file holds and what is typed.
        return Translate("ExportCommand",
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
)");
    }
    //: Keep FILE, IN, MAPPING, NAME, COLUMN, #N (the names of the usage line), the options and their
    //: keywords (date=, time=, glucose=, carbs=, notes=, units=mgdl|mmol, delimiter=comma|semicolon|tab,
    //: decimal=point|comma, dates=iso|dmy|mdy, libreview, ...), the field names dose and medicine_kind, the
    //: folder backups, "Low", "High", Z, AM/PM, UTC and the program names as they are: they are typed or
    //: stand in the files. The default medicine names "rapid-acting insulin" and "long-acting insulin" are
    //: the names the import gives: translate them as the import does.
    return Translate("ImportCommand",
                     R"(Adds the entries of the file IN to the diary FILE, in one transaction: all
or nothing. IN is told by its content: Tresvane's own CSV or JSON Lines; an
export of FreeStyle Libre (LibreView or the desktop software), Dexcom Clarity,
Medtronic CareLink or iPro2, mySugr, Nightscout (also xDrip+ and AndroidAPS
through it) or a Diaguard backup; or another program's CSV with --map. UTF-8
and UTF-16 files are read, with or without a byte-order mark.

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

Other programs' files: readings, insulin doses, carbohydrates and notes become
entries; a reading is one without an injection. Rows with nothing to store (a
setting, an alarm, a basal rate, a reading marked only "Low" or "High") are
skipped and counted. Times with an offset or Z become local time; others are
taken as local. Readings are converted into the diary's unit (18.016 mg/dL per
mmol/L; mg/dL whole, mmol/L to one decimal). When every day of the file is 12
or less, its dates read both ways and --date-order must say which.

Options:
  --dry-run          check and count everything, write nothing
  --skip-refused     import the sound rows and list the refused ones
  --medicine NAME    the medicine of rows that name none (default: none)
  --site NAME        the site of rows that name none (default: none)
  --map MAPPING      read another program's CSV: date=COLUMN (required),
                     time=COLUMN, glucose=COLUMN, carbs=COLUMN, notes=COLUMN,
                     split by commas; a COLUMN is its header text (in double
                     quotes when it holds a comma) or #N (from 1). The header
                     may be on any of the first 20 lines. Guessed unless
                     given: units=mgdl|mmol, delimiter=comma|semicolon|tab,
                     decimal=point|comma, dates=iso|dmy|mdy (times 24-hour
                     or with AM/PM, with or without a UTC offset)
  --format NAME      read IN as one of: libreview, libre-desktop, dexcom,
                     carelink, ipro2, mysugr, nightscout, diaguard
  --date-order dmy|mdy
                     the order of the file's dates when they read both ways
  --units mgdl|mmol  the diary's glucose unit (default: its readings', else
                     the file's)
  --rapid NAME       the medicine of rapid-acting doses (default: the diary's
                     first rapid-acting medicine, else a new one, "rapid-acting
                     insulin")
  --long NAME        the same for long-acting (basal) doses ("long-acting
                     insulin")
  -h, --help         show this help
)");
}

struct Command {
    const char* usage;
    std::size_t files;
    // Options that take a value, and switches.
    std::vector<std::string_view> valued;
    std::vector<std::string_view> switches;
};

const std::map<std::string_view, Command>& Commands() {
    static const std::map<std::string_view, Command> commands = {
        {"export", {kExportUsage, 1, {"--format", "--from", "--to", "-o"}, {}}},
        {"import",
         {kImportUsage,
          2,
          {"--map", "--medicine", "--site", "--format", "--date-order", "--units", "--rapid", "--long"},
          {"--dry-run", "--skip-refused"}}},
    };
    return commands;
}

void Complain(const std::string& text) {
    std::cerr << "tresvane-db: " << text << '\n';
}

// A count as the plural forms take it; no file holds two thousand million rows.
template <typename Number> int Count(Number count) {
    return static_cast<int>(
        std::min<std::int64_t>(static_cast<std::int64_t>(count), std::numeric_limits<int>::max()));
}

// Why the file IN could not be read, said by the library.
std::string NothingImported(const std::string& in, const std::string& problem) {
    //: %1 is the file to import, %2 what is wrong with it.
    return FormatText(Translate("ImportCommand", "'%1': %2; nothing was imported"), {in, problem});
}

int UsageError(std::string_view command, const std::string& text) {
    Complain(text);
    std::cerr << UsageText(Commands().at(command).usage) << '\n'
              << TryHelpText("tresvane-db " + std::string(command) + " --help") << '\n';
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
                //: %1 is the option, such as --map.
                error = FormatText(Translate("CommandLine", "%1 needs a value"), {argument});
                return std::nullopt;
            }
            parsed.values[std::string(argument)] = arguments[++i];
        } else {
            error =
                FormatText(Translate("CommandLine", "unknown option '%1' for %2"), {argument, arguments[0]});
            return std::nullopt;
        }
    }
    if (parsed.files.size() < command.files) {
        //: %1 is the command (import); FILE and IN are the names in its usage line: keep them.
        error = FormatText(command.files == 1 ? Translate("CommandLine", "%1 needs a FILE")
                                              : Translate("ImportCommand", "%1 needs a FILE and an IN"),
                           {arguments[0]});
        return std::nullopt;
    }
    if (parsed.files.size() > command.files) {
        error =
            FormatText(Translate("CommandLine", "unexpected argument '%1'"), {parsed.files[command.files]});
        return std::nullopt;
    }
    return parsed;
}

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        Complain(FormatText(Translate("CommandLine", "'%1': no such file"), {path}));
    } else if (status.type() != std::filesystem::file_type::regular) {
        Complain(FormatText(Translate("CommandLine", "'%1' is not a regular file"), {path}));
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
        Complain(FormatText(Translate("CommandLine", "the SQLite engine cannot open '%1'"), {path}));
        return false;
    }
    const std::vector<std::string> problems = DiaryProblems(connection);
    connection.Close();
    if (!problems.empty()) {
        Complain(
            FormatText(Translate("CommandLine", "'%1' is not usable as a Tresvane diary (tresvane-db check "
                                                "tells why)"),
                       {path}));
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
        return UsageError(
            "export",
            FormatText(Translate("ExportCommand", "--format takes csv or jsonl, not '%1'"), {format}));
    }
    const bool jsonl = format.empty() ? EndsWith(out, ".jsonl") || EndsWith(out, ".json") : format == "jsonl";
    options.format = jsonl ? TransferFormat::kJsonLines : TransferFormat::kCsv;
    options.from = value("--from");
    options.to = value("--to");
    for (const std::string* date : {&options.from, &options.to}) {
        if (!date->empty() && !IsExportDate(*date)) {
            return UsageError(
                "export", FormatText(Translate("ExportCommand", "'%1' is not a date (YYYY-MM-DD)"), {*date}));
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
            Complain(FormatText(Translate("ExportCommand", "cannot write '%1'"), {out}));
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
        //: %1 is the file written.
        std::cerr << FormatText(Translate("ExportCommand", "Exported %n entries to %1", nullptr,
                                          Count(outcome.entries)),
                                {out})
                  << '\n';
    }
    return kExitOk;
}

// Names as 'one' 'two', quoted, so that a name with spaces reads as one.
std::string QuotedNames(const std::vector<std::string>& names) {
    std::string quoted;
    for (const std::string& name : names) {
        quoted += (quoted.empty() ? "'" : " '") + name + "'";
    }
    return quoted;
}

// Rows of one reason in one line each, in the order of their first rows: a
// sensor file can skip thousands.
void ListSkipped(const std::vector<RefusedRow>& skipped) {
    std::vector<std::pair<const RefusedRow*, std::int64_t>> reasons; // first row, count
    for (const RefusedRow& row : skipped) {
        auto seen = std::find_if(reasons.begin(), reasons.end(),
                                 [&](const auto& reason) { return reason.first->reason == row.reason; });
        if (seen == reasons.end()) {
            reasons.emplace_back(&row, 1);
        } else {
            ++seen->second;
        }
    }
    for (const auto& [first, count] : reasons) {
        //: Rows of a file that hold nothing to store (a setting, an alarm). %1 is the reason, %2 the line
        //: number of the first such row.
        std::cout << FormatText(Translate("ImportCommand", "Skipped: %n rows (%1), the first on line %2",
                                          nullptr, Count(count)),
                                {first->reason, std::to_string(first->line)})
                  << '\n';
    }
}

// What a foreign file's import needs besides the file: the answers of the
// options, or of the diary and the file when an option is not given.
struct ForeignPlan {
    const ForeignFormat* format = nullptr; // null: another program's CSV through --map
    std::optional<CsvMapping> mapping;
    ForeignImportChoices choices;
    std::string units;
};

std::unique_ptr<ForeignReader> OpenForeign(std::istream& input, const ForeignPlan& plan) {
    input.clear();
    input.seekg(0);
    return plan.format != nullptr ? plan.format->open(input) : OpenMappedCsv(input, *plan.mapping);
}

// Reads the file through once and settles the date order, the units and the
// medicines; nothing, with the exit status set, when it cannot go on.
std::optional<ForeignPlan> PlanForeign(const Parsed& parsed, DatabaseConnection& connection,
                                       std::istream& input, ForeignPlan plan, int& exit) {
    const auto value = [&](const char* name) -> std::optional<std::string> {
        const auto found = parsed.values.find(name);
        return found == parsed.values.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    const std::string& path = parsed.files[0];
    const std::string& in = parsed.files[1];
    const std::unique_ptr<ForeignReader> scan = OpenForeign(input, plan);
    const ForeignFileFacts facts = ScanForeignFile(*scan);
    if (!facts.problem.empty()) {
        Complain(NothingImported(in, facts.problem));
        exit = kExitFailed;
        return std::nullopt;
    }
    if (const auto order = value("--date-order")) {
        plan.choices.dateOrder = *order == "dmy" ? DateOrder::kDayMonthYear : DateOrder::kMonthDayYear;
    } else if (plan.choices.dateOrder) {
        // Given in --map.
    } else if (DateOrderUndecided(facts)) {
        exit = UsageError(
            "import",
            FormatText(Translate("ImportCommand", "the dates of '%1' read both day first and month first (no "
                                                  "day is above 12); say which with --date-order dmy or "
                                                  "--date-order mdy"),
                       {in}));
        return std::nullopt;
    } else {
        plan.choices.dateOrder = FileDateOrder(facts);
    }
    std::optional<FileGlucoseUnit> chosen;
    if (const auto units = value("--units")) {
        chosen = *units == "mmol" ? FileGlucoseUnit::kMmolPerL : FileGlucoseUnit::kMgPerDl;
    }
    plan.choices.diaryUnit = ImportDiaryUnit(chosen, DiaryReadingsUnit(connection, path), facts);
    plan.units = DescribeUnits(facts, plan.choices.diaryUnit);
    const std::vector<DiaryMedicine> medicines = ReadDiaryMedicines(connection, path);
    ChooseMedicines(plan.choices, medicines,
                    value("--rapid").value_or(DefaultMedicineFor(medicines, MedicineKind::kRapid)),
                    value("--long").value_or(DefaultMedicineFor(medicines, MedicineKind::kLong)));
    return plan;
}

// A --map naming the columns the guess finds, by their titles, as the user would type it.
std::string SuggestedMap(const std::vector<std::string>& columns) {
    const MappingRequest guess = GuessMappingRequest(columns);
    std::string map;
    for (const auto& [key, column] : {std::pair{"date", &guess.date}, std::pair{"time", &guess.time},
                                      std::pair{"glucose", &guess.glucose}, std::pair{"carbs", &guess.carbs},
                                      std::pair{"notes", &guess.notes}}) {
        const std::size_t index = column->size() > 1 ? std::stoul(column->substr(1)) : 0;
        if (index == 0 || index > columns.size() || columns[index - 1].empty()) {
            continue;
        }
        std::string name = columns[index - 1];
        if (name.find_first_of(",=\"") != std::string::npos) {
            std::string quoted = "\"";
            for (const char c : name) {
                quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
            }
            name = quoted + "\"";
        }
        map += (map.empty() ? "" : ",") + std::string(key) + "=" + name;
    }
    return map;
}

// The reader of IN by its content, or by --format and --map; null, with the
// exit status set, when there is none.
std::unique_ptr<EntrySource> SourceOf(const Parsed& parsed, DatabaseConnection& connection,
                                      std::istream& input, int& exit) {
    const auto value = [&](const char* name) -> std::optional<std::string> {
        const auto found = parsed.values.find(name);
        return found == parsed.values.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    const std::string& in = parsed.files[1];
    const FileSample sample = ReadSample(input);
    const ForeignFormat* format = nullptr;
    const ImportContent content = TellContent(sample, &format);
    ForeignPlan plan;
    if (const auto map = value("--map")) {
        std::string error;
        const auto request = ParseMappingRequest(*map, error);
        plan.mapping = ResolveMapping(input, *request, error);
        plan.choices.dateOrder = request->dates;
        if (!plan.mapping) {
            Complain(FormatText(Translate("ImportCommand", "'%1': %2"), {in, error}));
            exit = kExitFailed;
            return nullptr;
        }
    } else if (const auto forced = value("--format")) {
        plan.format = ForeignFormatById(*forced);
    } else if (content == ImportContent::kForeign) {
        plan.format = format;
    } else if (content == ImportContent::kTresvaneJsonLines) {
        return std::make_unique<JsonLinesSource>(input);
    } else if (content == ImportContent::kOtherJson) {
        Complain(FormatText(Translate("ImportCommand",
                                      "'%1' is a JSON file, but not one Tresvane reads: it takes its "
                                      "own JSON Lines export and the JSON of Nightscout, xDrip+ and "
                                      "AndroidAPS; nothing was imported"),
                            {in}));
        exit = kExitFailed;
        return nullptr;
    } else if (content == ImportContent::kOtherCsv) {
        const std::vector<std::string> columns = CsvColumnNames(input, GuessCsvDelimiter(input));
        if (columns.empty()) {
            Complain(FormatText(Translate("ImportCommand",
                                          "'%1' is empty or has no line naming its columns; nothing "
                                          "was imported"),
                                {in}));
            exit = kExitFailed;
            return nullptr;
        }
        std::string named;
        for (const std::string& column : columns) {
            named += (named.empty() ? "" : ", ") + column;
        }
        //: %2 lists the file's column titles, %3 is a --map value to type (keep it and --map as they are).
        Complain(FormatText(Translate("ImportCommand",
                                      "'%1' is neither Tresvane's own CSV nor a file of a program "
                                      "Tresvane knows; say which of its columns (%2) hold what with "
                                      "--map, for example --map '%3'; nothing was imported"),
                            {in, named, SuggestedMap(columns)}));
        exit = kExitFailed;
        return nullptr;
    } else {
        return std::make_unique<CsvEntrySource>(input);
    }
    if (plan.format != nullptr) {
        //: %1 is the program whose file is read, such as "Dexcom Clarity".
        std::cout << FormatText(Translate("ImportCommand", "Format: %1"),
                                {ShownFormatName(plan.format->name)})
                  << '\n';
    }
    const auto planned = PlanForeign(parsed, connection, input, std::move(plan), exit);
    if (!planned) {
        return nullptr;
    }
    if (planned->mapping) {
        // The order the whole file settled, not the first rows' guess.
        CsvMapping shown = *planned->mapping;
        shown.dates = planned->choices.dateOrder.value_or(shown.dates);
        //: %1 tells which column holds what.
        std::cout << FormatText(Translate("ImportCommand", "Mapping: %1"), {DescribeMapping(shown)}) << '\n';
    }
    //: %1 tells the file's glucose unit and the diary's.
    std::cout << FormatText(Translate("ImportCommand", "Glucose: %1"), {planned->units}) << '\n';
    return std::make_unique<ForeignEntrySource>(OpenForeign(input, *planned), planned->choices);
}

// The options' values must be ones the import knows before anything is read.
std::string ImportOptionProblem(const Parsed& parsed) {
    const auto value = [&](const char* name) -> std::optional<std::string> {
        const auto found = parsed.values.find(name);
        return found == parsed.values.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    if (const auto map = value("--map")) {
        std::string error;
        if (!ParseMappingRequest(*map, error)) {
            //: %1 says what is wrong with the value of --map.
            return FormatText(Translate("ImportCommand", "--map: %1"), {error});
        }
        if (value("--format")) {
            return Translate("ImportCommand", "--map and --format name two readers of the file; give one");
        }
    }
    if (const auto format = value("--format"); format && ForeignFormatById(*format) == nullptr) {
        std::string known;
        for (const ForeignFormat& each : ForeignFormats()) {
            known += (known.empty() ? "" : ", ") + std::string(each.id);
        }
        //: %1 lists the formats' names to type (libreview, dexcom, ...).
        return FormatText(Translate("ImportCommand", "--format takes one of %1, not '%2'"), {known, *format});
    }
    if (const auto order = value("--date-order"); order && *order != "dmy" && *order != "mdy") {
        return FormatText(Translate("ImportCommand", "--date-order takes dmy or mdy, not '%1'"), {*order});
    }
    if (const auto units = value("--units"); units && *units != "mgdl" && *units != "mmol") {
        return FormatText(Translate("ImportCommand", "--units takes mgdl or mmol, not '%1'"), {*units});
    }
    return {};
}

int Import(const Parsed& parsed, DatabaseConnection& connection) {
    const std::string& path = parsed.files[0];
    const std::string& in = parsed.files[1];
    const auto value = [&](const char* name) -> std::optional<std::string> {
        const auto found = parsed.values.find(name);
        return found == parsed.values.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    if (const std::string problem = ImportOptionProblem(parsed); !problem.empty()) {
        return UsageError("import", problem);
    }
    if (!IsRegularFile(in)) {
        return kExitFailed;
    }
    std::string readError;
    const std::unique_ptr<std::istream> input = OpenDecoded(in, readError);
    if (!input) {
        Complain(NothingImported(in, readError));
        return kExitFailed;
    }
    if (!IsDiary(connection, path)) {
        return kExitFailed;
    }
    int exit = kExitOk;
    const std::unique_ptr<EntrySource> source = SourceOf(parsed, connection, *input, exit);
    if (!source) {
        return exit;
    }
    ImportOptions options;
    options.dryRun = value("--dry-run").has_value();
    options.skipRefused = value("--skip-refused").has_value();
    options.medicineForMissing = value("--medicine").value_or("");
    options.siteForMissing = value("--site").value_or("");
    const ImportOutcome outcome = ImportEntries(connection, path, *source, options);
    if (outcome.upgraded) {
        //: %2 is the folder of the backup.
        std::cout << FormatText(Translate("ImportCommand",
                                          "Upgraded %1 to a diary with insulin doses; today's backup "
                                          "of it is in %2"),
                                {path, DefaultBackupFolder(path)})
                  << '\n';
    }
    if (!outcome.error.empty()) {
        Complain(NothingImported(in, outcome.error));
        return kExitFailed;
    }
    for (const RefusedRow& refused : outcome.refused) {
        //: A row of the file the import refuses: %1 is the file, %2 the line, %3 the reason. Keep "%1:%2: "
        //: at the start: editors jump to the line by it.
        std::cout << FormatText(Translate("ImportCommand", "%1:%2: refused: %3"),
                                {in, std::to_string(refused.line), refused.reason})
                  << '\n';
    }
    //: The counts of the file's rows: new entries, rows equal to entries the diary holds, refused rows. Where
    //: the words would have to agree with the numbers, write them as labels ("neu: %1, ...").
    std::cout << FormatText(Translate("ImportCommand", "%1 new, %2 duplicate, %3 refused"),
                            {std::to_string(outcome.added), std::to_string(outcome.duplicates),
                             std::to_string(outcome.refused.size())})
              << '\n';
    if (outcome.added > 0) {
        //: %1 to %4 are the counts that follow: readings, doses, entries with carbohydrates, with notes.
        std::cout << FormatText(
                         Translate("ImportCommand", "New entries: %1, %2, %3, %4"),
                         {Translate("ImportCommand", "%n readings", nullptr, Count(outcome.readings)),
                          Translate("ImportCommand", "%n doses", nullptr, Count(outcome.doses)),
                          //: New entries that hold carbohydrates.
                          Translate("ImportCommand", "%n with carbohydrates", nullptr, Count(outcome.carbs)),
                          //: New entries that hold notes.
                          Translate("ImportCommand", "%n with notes", nullptr, Count(outcome.notes))})
                  << '\n';
    }
    ListSkipped(outcome.skipped);
    if (!outcome.medicinesAdded.empty()) {
        //: %1 lists the medicines' names, each in quotes.
        std::cout << FormatText(Translate("ImportCommand", "New medicines: %1"),
                                {QuotedNames(outcome.medicinesAdded)})
                  << '\n';
    }
    if (!outcome.sitesAdded.empty()) {
        //: %1 lists the injection sites' names, each in quotes.
        std::cout << FormatText(Translate("ImportCommand", "New sites: %1"),
                                {QuotedNames(outcome.sitesAdded)})
                  << '\n';
    }
    if (options.dryRun) {
        std::cout << Translate("ImportCommand", "Dry run: nothing was written.") << '\n';
        return kExitOk;
    }
    if (!outcome.written) {
        Complain(Translate(
            "ImportCommand",
            "nothing was imported: %n rows are refused; mend them, or give --skip-refused to import "
            "the others",
            nullptr, Count(outcome.refused.size())));
        return kExitFailed;
    }
    //: %1 is the diary.
    std::cout << FormatText(
                     Translate("ImportCommand", "Imported %n entries into %1", nullptr, Count(outcome.added)),
                     {path})
              << '\n';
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
        std::cout << UsageText(command.usage) << "\n\n" << Help(arguments[0]);
        return kExitOk;
    }
    DatabaseConnection connection(engineName, kActionBusyWaitMs);
    if (!engineLoaded(connection)) {
        return kExitFailed;
    }
    return arguments[0] == "export" ? Export(*parsed, connection) : Import(*parsed, connection);
}
