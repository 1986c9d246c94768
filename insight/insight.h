#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CSmartDBRecordSet;
class DatabaseConnection;

// The figures a person and their clinician read from a period of the diary.
// Nothing here converts a stored number: the unit only says what the stored
// numbers are, and moves the thresholds to match.

enum class GlucoseUnit { kMgPerDl, kMmolPerL };

// 1 mmol/L of glucose in mg/dL.
inline constexpr double kMgPerDlPerMmol = 18.016;

// A calendar day in local time.
struct CalendarDay {
    int year = 1970;
    int month = 1;
    int day = 1;
    friend auto operator<=>(const CalendarDay&, const CalendarDay&) = default;
};

// Days from one calendar day to another; negative when to comes first.
int DaysBetween(CalendarDay from, CalendarDay to);
CalendarDay AddDays(CalendarDay day, int days);
// "YYYY-MM-DD", as a stored time stamp begins.
std::string DayText(CalendarDay day);
// The day a stored time stamp names, read by position; nothing when its fields name no date.
std::optional<CalendarDay> DayOfTimestamp(std::string_view timestamp);

// Both days included.
struct Period {
    CalendarDay first;
    CalendarDay last;
};

// Today and the n - 1 days before it.
Period LastDays(int n, CalendarDay today);
CalendarDay Today();

// Thresholds in the unit of the stored numbers.
struct RangeBounds {
    double veryLow = 54;   // below: very low
    double low = 70;       // below: low (the target's lower bound)
    double high = 180;     // above: high (the target's upper bound)
    double veryHigh = 250; // above: very high
};
// The consensus bounds in the unit, with the target range given in that unit
// (nothing: the default 70-180 mg/dL, 3.9-10.0 mmol/L).
RangeBounds BoundsFor(GlucoseUnit unit, std::optional<std::pair<double, double>> target = std::nullopt);

// What an entry's dose counts as, by its medicine's kind (medtype.kind).
enum class DoseKind : std::uint8_t {
    kBolus,      // rapid- or short-acting insulin
    kBasal,      // long- or intermediate-acting insulin
    kMixed,      // premixed insulin
    kUnknown,    // units without a medicine row (none named, or gone): insulin of no known kind
    kNotInsulin, // a medicine of kind "other", or of a kind this program does not know
};

// One entry as the statistics read it. 0 in a number means "not measured" (a new
// entry stores 0 for an empty field); a NULL, a text that does not begin with a
// number and a number too large read as 0 too. The texts are views: ReadPeriod keeps them
// in its PeriodData's texts.
struct EntryRow {
    std::int64_t id = 0;
    std::string_view timestamp; // as stored
    std::int64_t moment = 0;    // seconds since 1970 UTC, from the time stamp read as local time
    std::string_view medicine;  // empty when the medicine's row no longer exists
    std::string_view site;      // likewise
    double smbg = 0;
    double calories = 0;
    double carbs = 0;
    double a1c = 0;
    std::string_view notes;
    double dose = 0;                           // units; 0 when none (a diary of the first kind has none)
    DoseKind doseKind = DoseKind::kNotInsulin; // what the dose counts as; read only with a dose
};

// Whether the entry holds a dose of insulin: the figures and the logbook count these alone.
inline bool IsInsulinDose(const EntryRow& entry) {
    return entry.dose > 0 && entry.doseKind != DoseKind::kNotInsulin;
}

// Texts kept for the views of the rows, in blocks that never move, so the views
// outlive a move of the store.
class TextStore {
  public:
    TextStore() = default;
    TextStore(TextStore&&) = default;
    TextStore& operator=(TextStore&&) = default;
    // Views into one store would outlive a copy's texts.
    TextStore(const TextStore&) = delete;
    TextStore& operator=(const TextStore&) = delete;

    std::string_view Keep(std::string_view text);

  private:
    std::vector<std::unique_ptr<char[]>> blocks;
    char* free = nullptr;
    std::size_t room = 0;
};

struct SiteRow {
    std::string name;
    bool retired = false;               // the name begins with "-"
    std::optional<std::string> lastUse; // time stamp of its latest entry, ever
};

// What the statistics read from the diary for one period.
struct PeriodData {
    std::vector<EntryRow> entries;            // in the period, oldest first
    TextStore texts;                          // what the entries' views read
    std::optional<CalendarDay> firstEntryDay; // of the whole diary
    std::vector<SiteRow> sites;               // every row of medlocation
    std::vector<std::string> suggestedSites;  // as New/Suggest names them: three at most
};

// Reads the period through the record set; nothing when the diary cannot be read.
std::optional<PeriodData> ReadPeriod(DatabaseConnection& connection, CSmartDBRecordSet& records,
                                     const std::string& path, const Period& period);

// A median reading below this, in the stored numbers, means they are mmol/L.
inline constexpr double kMmolGuessBelow = 35;
// The unit the readings look like when the user has not chosen; nothing when there is none.
std::optional<GlucoseUnit> ReadingsUnit(const std::vector<EntryRow>& entries);
// The same, mg/dL when there is none.
GlucoseUnit GuessUnit(const std::vector<EntryRow>& entries);

// A unit chosen that the readings contradict. Glucose in mmol/L hardly ever
// passes 35 (meters stop at 33.3), and a median below 25 mg/dL (1.4 mmol/L) is no
// diary of a living person, so: a median above kMmolMedianAtMost while mmol/L is
// chosen means the readings are mg/dL, one below kMgPerDlMedianAtLeast while
// mg/dL is chosen means mmol/L. Between the two the choice stands, and a unit
// GuessUnit gives is never contradicted.
inline constexpr double kMmolMedianAtMost = 35;
inline constexpr double kMgPerDlMedianAtLeast = 25;
// The unit the readings look like when it is not the one chosen; nothing when
// they agree or there is no reading.
std::optional<GlucoseUnit> UnitReadingsSuggest(GlucoseUnit chosen, int readings, double median);

// Whether a period can be shown: the same rule for the Reports window and the
// command line. It must not end before it begins, nor after today.
enum class PeriodFault { kNone, kEndsBeforeItBegins, kEndsAfterToday };
PeriodFault CheckPeriod(const Period& period, CalendarDay today);

// A GMI (or A1c) in NGSP percent as IFCC mmol/mol, rounded to a whole number:
// (percent - 2.15) x 10.929, so 7.0 % is 53 mmol/mol.
int IfccMmolPerMol(double ngspPercent);

struct GlucoseFigures {
    int count = 0;
    // Readings of the period over its days (PeriodInsight::daysInPeriod), days
    // without a reading included; 0 when the period has no day of the diary.
    double readingsPerDay = 0;
    double mean = 0;
    double median = 0;
    std::optional<double> standardDeviation; // n - 1; needs two readings
    std::optional<double> variationPercent;  // SD / mean
    double lowest = 0;
    double highest = 0;
    // Glucose management indicator, an estimate of A1c from the mean; only with
    // readings on at least 14 days.
    std::optional<double> gmiPercent;
};

struct RangeShare {
    int count = 0;
    double percent = 0;
};

enum RangeIndex { kVeryLow, kLow, kInRange, kHigh, kVeryHigh, kRangeCount };

// The day in eight bins of three hours by the time stamp's hour: 00-03,
// 03-06, ... 21-24.
inline constexpr std::size_t kTimeOfDayBins = 8;
inline constexpr int kHoursPerBin = 3;

// The bin of an hour of the day; an hour past 23 (a damaged time stamp) goes
// into the last bin.
constexpr std::size_t TimeOfDayBinOf(int hour) {
    return static_cast<std::size_t>(std::clamp(hour / kHoursPerBin, 0, static_cast<int>(kTimeOfDayBins) - 1));
}

// The first hour of a bin: 0, 3, ... 21.
constexpr int BinFirstHour(std::size_t bin) {
    return static_cast<int>(bin) * kHoursPerBin;
}

struct TimeOfDayBin {
    int firstHour = 0; // BinFirstHour
    int count = 0;
    std::optional<double> median;
    std::optional<double> p25;
    std::optional<double> p75;
};

struct LowReading {
    std::string timestamp;
    std::int64_t moment = 0;
    double value = 0;
    bool veryLow = false;
    std::string medicine;
    std::string site;
    std::string notes;
};

struct LabA1c {
    std::string timestamp;
    double value = 0;
};

struct SiteUse {
    std::string name;
    bool retired = false;
    int entries = 0;
    double percent = 0;
    std::optional<std::string> lastUse;
    std::optional<int> daysSinceLastUse;
};

struct MedicineUse {
    std::string name;
    int entries = 0;
};

// For the charts: one reading, and one day's mean.
struct Reading {
    std::int64_t moment = 0;
    int secondOfDay = 0; // local time
    double value = 0;
};
struct DailyMean {
    CalendarDay day;
    double mean = 0;
};

// One day's insulin in units, by kind; a day of the period with at least one insulin dose.
struct DailyInsulin {
    CalendarDay day;
    double basal = 0;          // long-acting
    double bolus = 0;          // rapid-acting
    double mixedOrUnknown = 0; // premixed, or of no known kind
    double Total() const { return basal + bolus + mixedOrUnknown; }
};

// Insulin counts the doses of rapid, long and mixed medicines and units whose
// medicine row is missing; doses of other medicines are not insulin.
struct InsulinFigures {
    int doses = 0;           // insulin doses counted
    int notInsulinDoses = 0; // doses of medicines that are not insulin, left out
    int daysWithDoses = 0;   // days with at least one insulin dose
    // Over the days with a dose; nothing without one.
    std::optional<double> meanPerDay;
    std::optional<double> lowestDay;
    std::optional<double> highestDay;
    // Shares of all insulin of those days, in %; nothing unless some basal or bolus is known.
    std::optional<double> basalPercent;
    std::optional<double> bolusPercent;
    double mixedOrUnknownPercent = 0; // of all insulin; 0 without any
};

struct PeriodInsight {
    Period period;
    GlucoseUnit unit = GlucoseUnit::kMgPerDl;
    RangeBounds bounds;
    // From the later of the period's first day and the diary's first entry (of
    // any kind, readings or not) to the period's last day, both included; 0 when
    // the diary has no entry on or before that day.
    int daysInPeriod = 0;
    std::optional<CalendarDay> firstEntryDay; // of the whole diary
    int entryCount = 0;                       // entries in the period, readings or not
    int daysWithEntries = 0;
    int daysWithReadings = 0;
    GlucoseFigures glucose;
    std::array<RangeShare, kRangeCount> ranges{};
    std::array<TimeOfDayBin, kTimeOfDayBins> timeOfDay{};
    std::vector<LowReading> lows;
    std::vector<LabA1c> labA1c;
    // Over the days with at least one entry; nothing when no entry of the period has one.
    std::optional<double> meanDailyCarbs;
    std::optional<double> meanDailyCalories;
    // Every location row in stored order, then the entries whose site row is
    // gone, under an empty name; share of all entries of the period.
    std::vector<SiteUse> sites;
    std::vector<std::string> suggestedSites;
    // Most used first, then by name; a medicine row that is gone counts under an empty name.
    std::vector<MedicineUse> medicines;
    std::vector<Reading> readings; // oldest first
    std::vector<DailyMean> dailyMeans;
    InsulinFigures insulin;
    std::vector<DailyInsulin> dailyInsulin; // days with an insulin dose, oldest first
};

// today decides the days since last use. Entries outside the period are left
// out, so one read of a longer period serves any period within it.
PeriodInsight ComputeInsight(const PeriodData& data, const Period& period, GlucoseUnit unit,
                             const RangeBounds& bounds, CalendarDay today);
