// tresvane-report: the clinic report of a period as a PDF, without a window.
#include "database_connection.h"
#include "exit_codes.h"
#include "file_check.h"
#include "language.h"
#include "record_set.h"
#include "reports/clinic_report.h"
#include "reports/figures_text.h"
#include "reports/glucose_unit.h"
#include "translate.h"
#include "usage_text.h"

#include <QApplication>
#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace {

// Begins each complaint on standard error and the version line. The help hints in main and the
// default PDF name spell the word out again, so a rename has to reach them too.
constexpr const char* kProgram = "tresvane-report";
// Read in EngineName, where an empty value counts the same as an unset one. The help text names
// the variable as well.
constexpr const char* kEngineVariable = "TRESVANE_SQLITE_LIBRARY";
// Used when neither --days nor --from is given. The help text states the same number, so the two
// change together.
constexpr int kDefaultDays = 30;
// Sixty years of days: a diary kept for a lifetime, and no date arithmetic past the calendar.
constexpr int kMostDays = 366 * 60;

// The later lines are indented by the width of the program name and one space, so their options
// stand under [DIARY]. UsageText adds the width of the translated "Usage: " on top of that.
constexpr const char* kSyntax = "tresvane-report [DIARY] [--days N | --from YYYY-MM-DD [--to YYYY-MM-DD]]\n"
                                "                [--units mgdl|mmol] [--target LOW-HIGH] [--name TEXT]\n"
                                "                [--page a4|letter] [-o FILE]";

// The help after the usage line.
std::string Help() {
    //: Keep DIARY, N, FILE, TEXT, LOW-HIGH, YYYY-MM-DD (the names of the usage line), the options and their
    //: keywords (mgdl|mmol, a4|letter), tresvn_diab.s3db, tresvane-report.pdf, the environment variables and
    //: the unit symbols as they are. The quoted "Period: ..." line is what the report says: word it as the
    //: report's translation does, with the dates as given.
    // A delimiter of its own: the text quotes a period line, which ends in `)"`.
    return Translate("ReportCommand", R"help(
Writes the clinic report of a period of a Tresvane diary as a PDF: a summary
page (statistics, ranges, GMI, lab A1c and charts), the logbook of every day,
the lows and the site rotation. The diary is only read, never changed. No
display is needed.

Arguments:
  DIARY              the diary file (default: tresvn_diab.s3db in the current folder)

Options:
  --days N           the last N days up to today (default: 30)
  --from YYYY-MM-DD  the first day of the period
  --to YYYY-MM-DD    the last day of the period (default with --from: today);
                     a period must not end before it begins, nor after today
  --units mgdl|mmol  the unit the readings are in (default: guessed from them:
                     a middle reading below 35 means mmol/L; without readings,
                     the unit of the locale's territory); when the readings
                     contradict the unit given (a middle reading above 35 with
                     mmol, below 25 with mgdl), the report is still written and
                     a warning goes to standard error and onto its first page
  --target LOW-HIGH  the target range in that unit (default: 70-180 mg/dL,
                     3.9-10.0 mmol/L)
  --name TEXT        the person's name on the first page (default: none)
  --page a4|letter   the paper (default: from the locale's territory, Letter in
                     the United States, Canada, Mexico and the other Letter
                     countries, A4 elsewhere)
  -o FILE            the PDF to write (default: tresvane-report.pdf); an
                     existing file is replaced only once the new one is whole
  -h, --help         show this help
  --version          show the version

Environment:
  TRESVANE_SQLITE_LIBRARY   the SQLite engine to load instead of libsqlite3.so.0
  QT_QPA_PLATFORM           left unset without DISPLAY and WAYLAND_DISPLAY, the
                            report is drawn offscreen

A period that begins before the diary's first entry counts its days from that
entry, and the report says so: "Period: 2026-06-01 to 2026-06-30; the diary
begins on 2026-06-20 (11 days)". Readings per day are the readings of the
period divided by those days: from the later of the period's first day and
the day of the diary's first entry (of any kind, with a reading or not) to the
period's last day, both included, days without a reading counted too.

Exit status: 0 when the PDF is written, 1 when the diary cannot be read or the
PDF cannot be written, 2 on wrong usage (an unknown option, a bad date, a
period that ends before it begins or after today).
)help");
}

// What the command line asked for. An empty optional means the option was not given: Parse needs
// that to refuse contradictory options, and PeriodOf and Report need it to pick a default that
// depends on today, the readings or the locale.
struct Request {
    std::string diary = "tresvn_diab.s3db";
    std::optional<int> days;
    std::optional<CalendarDay> from;
    std::optional<CalendarDay> to;
    std::optional<GlucoseUnit> unit;
    // Bare numbers, low before high. The unit may be known only after the diary is read, so Report
    // pairs them with it through BoundsFor.
    std::optional<std::pair<double, double>> target;
    QString name;
    std::optional<PaperSize> paper;
    QString output = QStringLiteral("tresvane-report.pdf");
    // Once this or version is set, Parse has stopped early, and the other fields may be incomplete
    // and unchecked.
    bool help = false;
    bool version = false;
};

// Carries a finished, translated sentence without the program name, which Complain puts in front.
// Functions return it in an optional, where empty means nothing was wrong.
struct UsageError {
    std::string text;
};

// Goes to standard error, so standard output carries nothing but the help and the version.
void Complain(const std::string& text) {
    std::cerr << kProgram << ": " << text << '\n';
}

// Gives a day only for text that has the exact shape and also exists in the calendar; anything
// else comes back empty, and Parse words the error.
std::optional<CalendarDay> ParseDay(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // Both tests are needed: "2026-02-30" has the right shape but is no date, while "2026-6-1" is
    // refused by the shape, whatever the date parser makes of it.
    if (!shape.match(text).hasMatch() || !date.isValid()) {
        return std::nullopt;
    }
    return CalendarDay{date.year(), date.month(), date.day()};
}

// Splits at the dash and reads both halves with a decimal point, whatever the locale: "3.9-10.0"
// gives 3.9 and 10.0.
std::optional<std::pair<double, double>> ParseTarget(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('-'));
    // A minus sign counts as a dash too, so "-5-10" falls into three parts and is refused here, as
    // is a lone "70".
    if (parts.size() != 2) {
        return std::nullopt;
    }
    bool lowRead = false;
    bool highRead = false;
    const double low = parts[0].trimmed().toDouble(&lowRead);
    const double high = parts[1].trimmed().toDouble(&highRead);
    // Refuses "180-70", "70-70" and a low of 0. The comparisons are negated so that a NaN, for
    // which each of them is false, is refused as well.
    if (!lowRead || !highRead || !(low > 0) || !(low < high)) {
        return std::nullopt;
    }
    return std::pair{low, high};
}

// Fills request from the arguments; the text of the first thing wrong, if any.
std::optional<UsageError> Parse(const QStringList& arguments, Request& request) {
    // request.diary already holds the default name, so it cannot tell whether a diary was given;
    // this flag lets a second bare argument be refused.
    bool diaryGiven = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString argument = arguments[i];
        // Takes the next argument and moves i past it, so the loop does not read it again as an
        // option or a diary. It must be called once per option. What follows is taken as it is,
        // even with a leading dash.
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size()) {
                return std::nullopt;
            }
            return arguments[++i];
        };
        const std::string name = argument.toStdString();
        // Stops at once, so mistakes before it are still reported but those after it are not:
        // "--days x --help" complains, "--help --days x" shows the help. The checks after the loop
        // are skipped too.
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            request.help = true;
            return std::nullopt;
        }
        if (argument == QLatin1String("--version")) {
            request.version = true;
            return std::nullopt;
        }
        // A lone "-" counts as the diary argument, not as an unknown option.
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            if (diaryGiven) {
                return UsageError{FormatText(Translate("CommandLine", "unexpected argument '%1'"), {name})};
            }
            request.diary = argument.toStdString();
            diaryGiven = true;
            continue;
        }
        // Checked before the value is taken, so an unknown option at the end of the line is called
        // unknown rather than short of a value. A new option needs an entry here and a branch
        // below, because the last else takes whatever is left to be -o.
        const bool known = argument == QLatin1String("--days") || argument == QLatin1String("--from") ||
                           argument == QLatin1String("--to") || argument == QLatin1String("--units") ||
                           argument == QLatin1String("--target") || argument == QLatin1String("--name") ||
                           argument == QLatin1String("--page") || argument == QLatin1String("-o");
        if (!known) {
            return UsageError{FormatText(Translate("ReportCommand", "unknown option '%1'"), {name})};
        }
        const std::optional<QString> given = value();
        if (!given) {
            return UsageError{FormatText(Translate("CommandLine", "%1 needs a value"), {name})};
        }
        const std::string text = given->toStdString();
        if (argument == QLatin1String("--days")) {
            bool read = false;
            const int days = given->toInt(&read);
            // toInt also fails on "7.5" and on numbers too large for an int. The limit works out
            // at 366 * 60 = 21960, and the message shows it.
            if (!read || days < 1 || days > kMostDays) {
                return UsageError{
                    FormatText(Translate("ReportCommand", "--days wants a whole number from 1 to %1, "
                                                          "not '%2'"),
                               {std::to_string(kMostDays), text})};
            }
            // A repeated option overwrites the earlier one: "--days 7 --days 14" asks for 14 days.
            request.days = days;
        } else if (argument == QLatin1String("--from") || argument == QLatin1String("--to")) {
            const std::optional<CalendarDay> day = ParseDay(*given);
            if (!day) {
                //: %1 is the option (--from or --to), %2 what was given; keep YYYY-MM-DD: dates are typed so.
                return UsageError{FormatText(
                    Translate("ReportCommand", "%1 wants a date as YYYY-MM-DD, not '%2'"), {name, text})};
            }
            (argument == QLatin1String("--from") ? request.from : request.to) = day;
        } else if (argument == QLatin1String("--units")) {
            if (*given == QLatin1String("mgdl")) {
                request.unit = GlucoseUnit::kMgPerDl;
            } else if (*given == QLatin1String("mmol")) {
                request.unit = GlucoseUnit::kMmolPerL;
            } else {
                return UsageError{
                    FormatText(Translate("ReportCommand", "--units wants mgdl or mmol, not '%1'"), {text})};
            }
        } else if (argument == QLatin1String("--target")) {
            // Stored before it is tested; on bad text the field is left empty and the return below
            // ends the parsing.
            request.target = ParseTarget(*given);
            if (!request.target) {
                //: Keep LOW-HIGH, LOW and HIGH: the names of the usage line.
                return UsageError{
                    FormatText(Translate("ReportCommand", "--target wants LOW-HIGH with LOW below HIGH, "
                                                          "such as 70-180, not '%1'"),
                               {text})};
            }
        } else if (argument == QLatin1String("--name")) {
            request.name = *given;
        } else if (argument == QLatin1String("--page")) {
            // The paper is matched without regard to case, so "A4" and "Letter" pass, whereas
            // --units accepts its keywords only in lower case.
            if (given->compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0) {
                request.paper = PaperSize::kA4;
            } else if (given->compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0) {
                request.paper = PaperSize::kLetter;
            } else {
                return UsageError{
                    FormatText(Translate("ReportCommand", "--page wants a4 or letter, not '%1'"), {text})};
            }
        } else {
            // Only -o can get here, since the test for known options has turned the rest away.
            request.output = *given;
        }
    }
    // Conflicts are looked for after the loop because the options may come in any order.
    if (request.days && (request.from || request.to)) {
        return UsageError{
            Translate("ReportCommand", "--days and --from/--to name the period twice; give one of them")};
    }
    // PeriodOf looks at --to only beside --from; without this test a lone --to would be dropped
    // silently and the default period reported.
    if (request.to && !request.from) {
        return UsageError{Translate("ReportCommand", "--to needs --from")};
    }
    // Happens only with an explicitly empty value, as the default is a real name.
    if (request.output.isEmpty()) {
        return UsageError{Translate("ReportCommand", "-o needs a file name")};
    }
    return std::nullopt;
}

// RefusedPeriod and Report both get the period here, so the one checked is the one reported,
// provided they pass the same today. With --from 2026-06-01, no --to and today 2026-06-30, it runs
// from 2026-06-01 to 2026-06-30. Parse has already refused --days together with --from, so the
// order of the tests hides no conflict.
Period PeriodOf(const Request& request, CalendarDay today) {
    if (request.from) {
        return {*request.from, request.to.value_or(today)};
    }
    return LastDays(request.days.value_or(kDefaultDays), today);
}

// The rule of the Reports window (CheckPeriod): a period ends today at the latest and not before it begins.
std::optional<UsageError> RefusedPeriod(const Request& request, CalendarDay today) {
    const Period period = PeriodOf(request, today);
    const std::string first = DayText(period.first);
    const std::string last = DayText(period.last);
    switch (CheckPeriod(period, today)) {
    case PeriodFault::kEndsBeforeItBegins:
        // Without --to the period ends today, so the fault lies in a --from in the future, such as
        // 2026-07-05 when today is 2026-06-30. The message then speaks of today instead of an
        // option the user never typed.
        if (!request.to) {
            //: %1 is the first day given, %2 today, both as YYYY-MM-DD.
            return UsageError{
                FormatText(Translate("ReportCommand", "--from %1 is after today (%2), and a period ends "
                                                      "today at the latest"),
                           {first, last})};
        }
        //: %1 is the last day given, %2 the first, both as YYYY-MM-DD.
        return UsageError{
            FormatText(Translate("ReportCommand", "--to %1 comes before --from %2, and a period cannot "
                                                  "end before it begins"),
                       {last, first})};
    // Concerns a given --to: a --from without it ends on today itself.
    case PeriodFault::kEndsAfterToday:
        //: %1 is the last day given, %2 today, both as YYYY-MM-DD.
        return UsageError{
            FormatText(Translate("ReportCommand", "--to %1 is after today (%2), and a period ends today "
                                                  "at the latest"),
                       {last, DayText(today)})};
    case PeriodFault::kNone:
        break;
    }
    return std::nullopt;
}

// The result points into the environment or at a constant, so the caller must not free it. Report
// calls it twice, to load the engine and to name it when loading fails.
const char* EngineName() {
    const char* chosen = std::getenv(kEngineVariable);
    return chosen != nullptr && *chosen != '\0' ? chosen : kSqliteLibraryName;
}

// Drawing needs a platform; a machine without a display gets the one that needs none.
void ChoosePlatform() {
    // An empty variable counts as unset.
    const auto unset = [](const char* name) {
        const char* value = std::getenv(name);
        return value == nullptr || *value == '\0';
    };
    // All three must be unset: with a display Qt chooses for itself, and a platform set by the
    // user is kept.
    if (unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("QT_QPA_PLATFORM")) {
        // The last argument makes setenv overwrite. With 0, a variable that exists but is empty
        // would stay empty.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
}

// Loads the engine, checks the diary, reads the period, builds the report and writes it, in that
// order. Each failing step prints one complaint and returns kExitFailed, so nothing is written
// unless the reading succeeded. It expects a period already passed by RefusedPeriod and an
// existing application object.
int Report(const Request& request, CalendarDay today) {
    DatabaseConnection connection(EngineName());
    if (!connection.libraryLoaded) {
        Complain(FormatText(Translate("CommandLine", "cannot load the SQLite engine (%1)"), {EngineName()}));
        return kExitFailed;
    }
    // Comes before the reading so that a file that cannot be used gets a message about its own
    // trouble, not the general one about entries below.
    const DiaryFileCheck check = CheckDiaryFile(connection, request.diary);
    if (check.kind != DiaryFileKind::kOk) {
        Complain(DiaryFileMessage(request.diary, check));
        return kExitFailed;
    }
    const Period period = PeriodOf(request, today);
    CSmartDBRecordSet records;
    std::optional<PeriodData> data = ReadPeriod(connection, records, request.diary, period);
    // The building and writing below work from data alone, so the diary is closed first, whether
    // or not the reading succeeded.
    connection.Close();
    if (!data) {
        Complain(FormatText(Translate("ReportCommand", "cannot read the entries of '%1'"), {request.diary}));
        return kExitFailed;
    }
    // Without a unit given or a reading to tell, the unit of the user's country.
    const GlucoseUnit unit = request.unit.value_or(
        ReadingsUnit(data->entries).value_or(GlucoseUnitOfTerritory(QLocale::system().territory())));
    // Moves the entries out of data, so the unit has to be worked out from them above this line.
    const ClinicReport report =
        MakeClinicReport(std::move(*data), period, unit, BoundsFor(unit, request.target), today, request.name,
                         QDateTime::currentDateTime());
    // Serves to name the other unit in the warning: a report in mmol/L fills in mmol/L, mg/dL and
    // the keyword mgdl, in that order.
    const bool mgPerDl = unit == GlucoseUnit::kMgPerDl;
    const QString unitWarning = UnitWarning(
        report.insight,
        //: Follows the sentence that the readings look like another unit. %1 and %2 are unit symbols (mg/dL,
        //: mmol/L), %3 the keyword to type (mgdl or mmol).
        QCoreApplication::translate("ReportCommand",
                                    "The report treats them as %1, so its ranges and GMI are likely "
                                    "wrong; if they were taken in %2, give --units %3.")
            .arg(UnitName(unit), UnitName(mgPerDl ? GlucoseUnit::kMmolPerL : GlucoseUnit::kMgPerDl),
                 mgPerDl ? QStringLiteral("mmol") : QStringLiteral("mgdl")));
    // Only a warning: the report is still written and the exit status does not change because of
    // it. Standing before the writing, it is shown even if that fails.
    if (!unitWarning.isEmpty()) {
        //: Before a warning on the error stream.
        Complain(FormatText(Translate("ReportCommand", "warning: %1"), {unitWarning.toStdString()}));
    }
    // A --page given wins over the paper of the locale's territory.
    const PaperSize paper = request.paper.value_or(PaperOfTerritory(QLocale::system().territory()));
    QString error;
    if (!WriteClinicReportPdf(request.output, report, paper, error)) {
        //: %2 says why.
        Complain(FormatText(Translate("ReportCommand", "cannot write '%1': %2"),
                            {request.output.toStdString(), error.toStdString()}));
        return kExitFailed;
    }
    return kExitOk;
}

// Qt's own notes (a missing runtime folder, font fallbacks) would bury the one line that matters.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug, info and warning messages are dropped. After a fatal one Qt ends the program once
    // this handler returns, so this is the last chance to show why.
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << message.toLocal8Bit().constData() << '\n';
    }
}

} // namespace

// Everything that can end in usage, help or version runs before the application object exists, so
// these answers need no display or platform plugin. Only a request that passed both checks goes on
// to Report.
int main(int argc, char** argv) {
    // Set first, so that messages from the start of Qt itself go through it as well.
    qInstallMessageHandler(QuietQt);
    // The usage, the help and the errors come before the application object: these translations serve
    // them, and are loaded again into the application once it exists.
    InstallTranslations();
    // Built by hand, since QCoreApplication::arguments() needs an application object. Parse
    // therefore sees the whole line, and Qt's own options, such as -platform, are refused as
    // unknown.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    Request request;
    if (const std::optional<UsageError> wrong = Parse(arguments, request)) {
        Complain(wrong->text);
        std::cerr << UsageText(kSyntax) << '\n' << TryHelpText("tresvane-report --help") << '\n';
        return kExitUsage;
    }
    if (request.help) {
        std::cout << UsageText(kSyntax) << '\n' << Help();
        return kExitOk;
    }
    if (request.version) {
        std::cout << kProgram << ' ' << TRESVANE_VERSION << '\n';
        return kExitOk;
    }
    // Taken once and passed on, so a run across midnight checks and reports against the same day.
    const CalendarDay today = Today();
    if (const std::optional<UsageError> refused = RefusedPeriod(request, today)) {
        Complain(refused->text);
        std::cerr << UsageText(kSyntax) << '\n' << TryHelpText("tresvane-report --help") << '\n';
        return kExitUsage;
    }
    // Must come before the application object, which reads QT_QPA_PLATFORM as it is built.
    ChoosePlatform();
    // Needed for fonts and drawing. Its event loop is never started, as Report does its work in
    // one direct call.
    const QApplication app(argc, argv);
    // Again, now that the application exists: the report's own texts go through it.
    InstallTranslations();
    return Report(request, today);
}
