/*
 * Turns the stored entries of a period into the figures shown for it. ComputeInsight walks the
 * entries once, filling per-day tallies, name counts, time-of-day bins and plain lists, and then
 * derives means, shares and quantiles from them. The loop over the days must run before the
 * glucose, insulin and carbohydrate figures, because it counts or collects the days they rest on.
 * The remaining functions pick thresholds, judge by the median whether readings are mg/dL or
 * mmol/L, and check a period's ends. Quantile reorders the vectors it is given, so results that
 * depend on order are kept in separate lists.
 */
#include "insight.h"
#include "stamp_fields.h"

#include "name_lists.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <unordered_map>

namespace {

// Linear interpolation between the closest ranks, the "inclusive" method of
// Python's statistics.quantiles and numpy's default. Reorders values.
double Quantile(std::vector<double>& values, double fraction) {
    // values must not be empty, since size() - 1 would wrap around; the callers check first. For
    // 4, 5, 7, 10 and fraction 0.5 the position is 1.5, so the result lies halfway between 5 and
    // 7: 6.
    const double position = fraction * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(below);
    std::nth_element(values.begin(), nth, values.end());
    const double lower = *nth;
    if (below + 1 >= values.size()) {
        return lower;
    }
    // nth_element leaves nothing smaller than *nth behind it, so the smallest of the tail is the
    // next rank and no full sort is needed.
    const double upper = *std::min_element(nth + 1, values.end());
    return lower + (upper - lower) * (position - static_cast<double>(below));
}

double Percent(int part, int whole) {
    return whole == 0 ? 0 : 100.0 * part / whole;
}

// The first match wins, going upward, and both ends of the target are in range: with the default
// bounds 70 and 180 are in range, 69 is low, 250 is high and 251 very high.
RangeIndex RangeOf(double value, const RangeBounds& bounds) {
    if (value < bounds.veryLow) {
        return kVeryLow;
    }
    if (value < bounds.low) {
        return kLow;
    }
    if (value <= bounds.high) {
        return kInRange;
    }
    return value <= bounds.veryHigh ? kHigh : kVeryHigh;
}

// What one calendar day of the period holds.
struct DayTally {
    std::int64_t day = 0;
    double readingSum = 0;
    int readings = 0;
    DailyInsulin insulin; // its day is set once merged
    int insulinDoses = 0;

    void Merge(const DayTally& other) {
        readingSum += other.readingSum;
        readings += other.readings;
        insulin.basal += other.insulin.basal;
        insulin.bolus += other.insulin.bolus;
        insulin.mixedOrUnknown += other.insulin.mixedOrUnknown;
        insulinDoses += other.insulinDoses;
    }
};

// Entries come oldest first, so a day's entries follow each other; tallies out
// of order are merged afterwards.
class DayTallies {
  public:
    // Returns the tally to add to. The reference holds only until the next call, which may grow
    // the vector. A day that returns after another one gets a second tally and clears ordered:
    // days 5, 6, 5 leave three tallies, which Merged folds into two.
    DayTally& For(std::int64_t day) {
        if (tallies.empty() || tallies.back().day != day) {
            ordered = ordered && (tallies.empty() || tallies.back().day < day);
            DayTally& added = tallies.emplace_back();
            added.day = day;
        }
        return tallies.back();
    }

    // One tally per day, in day order.
    const std::vector<DayTally>& Merged() {
        // While ordered holds, the days rise strictly, so there are no duplicates and the tallies
        // can be returned as they are.
        if (!ordered) {
            std::stable_sort(tallies.begin(), tallies.end(),
                             [](const DayTally& a, const DayTally& b) { return a.day < b.day; });
            std::vector<DayTally> merged;
            for (const DayTally& tally : tallies) {
                if (merged.empty() || merged.back().day != tally.day) {
                    merged.push_back(tally);
                } else {
                    merged.back().Merge(tally);
                }
            }
            tallies = std::move(merged);
            ordered = true;
        }
        return tallies;
    }

  private:
    std::vector<DayTally> tallies;
    bool ordered = true;
};

// Expects sum to be the total of values, and reorders values through Quantile. Without readings
// the figures keep their defaults, zeros and empty optionals.
GlucoseFigures Glucose(std::vector<double>& values, double sum, int daysInPeriod, int daysWithReadings,
                       GlucoseUnit unit) {
    GlucoseFigures figures;
    figures.count = static_cast<int>(values.size());
    if (values.empty()) {
        return figures;
    }
    const double n = static_cast<double>(values.size());
    figures.mean = sum / n;
    if (daysInPeriod > 0) {
        figures.readingsPerDay = n / daysInPeriod;
    }
    if (values.size() > 1) {
        double squares = 0;
        for (const double value : values) {
            squares += (value - figures.mean) * (value - figures.mean);
        }
        figures.standardDeviation = std::sqrt(squares / (n - 1));
        if (figures.mean > 0) {
            figures.variationPercent = 100.0 * *figures.standardDeviation / figures.mean;
        }
    }
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    figures.lowest = *lowest;
    figures.highest = *highest;
    figures.median = Quantile(values, 0.5);
    if (daysWithReadings >= 14) {
        // The formula takes mg/dL, so a mmol/L mean is converted for it alone: 8.0 mmol/L is about
        // 144.1 mg/dL, which gives about 6.76 %. figures.mean keeps the stored unit.
        const double meanMgPerDl =
            unit == GlucoseUnit::kMmolPerL ? figures.mean * kMgPerDlPerMmol : figures.mean;
        figures.gmiPercent = 3.31 + 0.02392 * meanMgPerDl;
    }
    return figures;
}

void FillTimeOfDay(std::array<TimeOfDayBin, kTimeOfDayBins>& bins,
                   std::array<std::vector<double>, kTimeOfDayBins>& values) {
    for (std::size_t i = 0; i < bins.size(); ++i) {
        bins[i].firstHour = BinFirstHour(i);
        bins[i].count = static_cast<int>(values[i].size());
        if (!values[i].empty()) {
            // Each call may reorder the bin's values, which does no harm: a quantile depends on
            // ranks, not on the order passed in.
            bins[i].median = Quantile(values[i], 0.5);
            bins[i].p25 = Quantile(values[i], 0.25);
            bins[i].p75 = Quantile(values[i], 0.75);
        }
    }
}

int DaysInPeriod(const Period& period, std::optional<CalendarDay> firstEntryDay) {
    if (!firstEntryDay) {
        return 0;
    }
    // For 1 to 30 June with a first entry on 10 June this gives 21 days. A first entry after the
    // period's end makes the count zero or negative, and max turns that into 0.
    return std::max(0, DaysBetween(std::max(period.first, *firstEntryDay), period.last) + 1);
}

// Entries per name. A diary has a handful of medicines and sites: a short list
// tried from the name found last costs less per entry than hashing; a long one
// is indexed.
class NameTally {
  public:
    struct Count {
        // A view, not a copy: the text behind it must outlive the tally.
        std::string_view name;
        int entries = 0;
        bool taken = false;
    };

    // Tries the name of the previous call before searching. A new name is stored with 0 and
    // counted by the shared increment at the end.
    void Add(std::string_view name) {
        if (last < counts.size() && counts[last].name == name) {
            ++counts[last].entries;
            return;
        }
        last = Find(name);
        if (last == counts.size()) {
            counts.push_back(Count{name, 0, false});
            // The index starts with the 17th name, when the loop enters all 17; from then on it
            // adds just the new one, so index and counts stay equally long.
            if (!index.empty() || counts.size() > kShortList) {
                for (std::size_t i = index.size(); i < counts.size(); ++i) {
                    index.emplace(counts[i].name, i);
                }
            }
        }
        ++counts[last].entries;
    }

    // The entries of name, once: a name stored twice takes them at its first row.
    int Take(std::string_view name) {
        const std::size_t found = Find(name);
        if (found == counts.size() || counts[found].taken) {
            return 0;
        }
        counts[found].taken = true;
        return counts[found].entries;
    }

    std::vector<Count> counts;

  private:
    static constexpr std::size_t kShortList = 16;

    // Returns the position in counts, or counts.size() when the name is absent; Add and Take both
    // test for that value.
    std::size_t Find(std::string_view name) const {
        if (!index.empty()) {
            const auto found = index.find(name);
            return found == index.end() ? counts.size() : found->second;
        }
        return static_cast<std::size_t>(
            std::find_if(counts.begin(), counts.end(), [name](const Count& c) { return c.name == name; }) -
            counts.begin());
    }

    std::unordered_map<std::string_view, std::size_t> index;
    std::size_t last = 0;
};

void FillSites(PeriodInsight& insight, const PeriodData& data, NameTally& bySite, int injections,
               CalendarDay today) {
    // The rows must take their counts before the rest is collected, because taken decides what is
    // left over. Each injection ends up in one SiteUse, so the entries sum to injections even when
    // two rows share a name.
    for (const SiteRow& row : data.sites) {
        SiteUse& use = insight.sites.emplace_back();
        use.name = row.name;
        use.retired = row.retired;
        use.entries = bySite.Take(row.name);
        use.lastUse = row.lastUse;
        if (row.lastUse) {
            if (const auto day = DayOfTimestamp(*row.lastUse)) {
                use.daysSinceLastUse = DaysBetween(*day, today);
            }
        }
    }
    // Entries whose site row is gone (an empty name), in name order.
    std::vector<NameTally::Count> rest;
    std::copy_if(bySite.counts.begin(), bySite.counts.end(), std::back_inserter(rest),
                 [](const NameTally::Count& count) { return !count.taken; });
    std::sort(rest.begin(), rest.end(),
              [](const NameTally::Count& a, const NameTally::Count& b) { return a.name < b.name; });
    for (const NameTally::Count& count : rest) {
        SiteUse& use = insight.sites.emplace_back();
        use.name = count.name;
        use.retired = IsRetiredName(count.name);
        use.entries = count.entries;
    }
    for (SiteUse& use : insight.sites) {
        use.percent = Percent(use.entries, injections);
    }
}

std::vector<MedicineUse> Medicines(const NameTally& byMedicine) {
    std::vector<MedicineUse> medicines;
    for (const NameTally::Count& count : byMedicine.counts) {
        medicines.push_back(MedicineUse{std::string(count.name), count.entries});
    }
    std::sort(medicines.begin(), medicines.end(), [](const MedicineUse& a, const MedicineUse& b) {
        return a.entries != b.entries ? a.entries > b.entries : a.name < b.name;
    });
    return medicines;
}

// Adds an entry's dose to its day; false when it is no insulin.
bool AddDose(DayTally& tally, const EntryRow& entry) {
    if (!IsInsulinDose(entry)) {
        return false;
    }
    switch (entry.doseKind) {
    case DoseKind::kBasal:
        tally.insulin.basal += entry.dose;
        break;
    case DoseKind::kBolus:
        tally.insulin.bolus += entry.dose;
        break;
    case DoseKind::kMixed:
    case DoseKind::kUnknown:
        tally.insulin.mixedOrUnknown += entry.dose;
        break;
    case DoseKind::kNotInsulin:
        break;
    }
    // Counted per day as well, because ComputeInsight uses it to tell days with insulin from days
    // without.
    ++tally.insulinDoses;
    return true;
}

// The figures of the days with an insulin dose.
InsulinFigures Insulin(const std::vector<DailyInsulin>& days, int doses, int notInsulinDoses) {
    InsulinFigures figures;
    figures.doses = doses;
    figures.notInsulinDoses = notInsulinDoses;
    figures.daysWithDoses = static_cast<int>(days.size());
    if (days.empty()) {
        return figures;
    }
    double total = 0;
    double basal = 0;
    double bolus = 0;
    double mixedOrUnknown = 0;
    double lowest = days.front().Total();
    double highest = lowest;
    for (const DailyInsulin& day : days) {
        total += day.Total();
        basal += day.basal;
        bolus += day.bolus;
        mixedOrUnknown += day.mixedOrUnknown;
        lowest = std::min(lowest, day.Total());
        highest = std::max(highest, day.Total());
    }
    figures.meanPerDay = total / static_cast<double>(days.size());
    figures.lowestDay = lowest;
    figures.highestDay = highest;
    // total is above 0 here, since each day passed in holds a dose above 0. A day of 20 basal, 25
    // bolus and 5 mixed units gives 40, 50 and 10 %. With mixed or unknown insulin alone the split
    // stays empty instead of claiming 0 %.
    if (basal > 0 || bolus > 0) {
        figures.basalPercent = 100.0 * basal / total;
        figures.bolusPercent = 100.0 * bolus / total;
    }
    figures.mixedOrUnknownPercent = 100.0 * mixedOrUnknown / total;
    return figures;
}

std::optional<double> MeanDaily(double total, bool any, int days) {
    // any separates nothing recorded from a total of 0. Days with entries but no such value still
    // count: 450 over 3 days gives 150, even if one day had none.
    if (!any || days == 0) {
        return std::nullopt;
    }
    return total / days;
}

} // namespace

RangeBounds BoundsFor(GlucoseUnit unit, std::optional<std::pair<double, double>> target) {
    // The defaults of RangeBounds are the mg/dL ones. A target replaces just the two middle
    // bounds; the very low and very high limits stay.
    RangeBounds bounds;
    if (unit == GlucoseUnit::kMmolPerL) {
        bounds = RangeBounds{3.0, 3.9, 10.0, 13.9};
    }
    if (target) {
        bounds.low = target->first;
        bounds.high = target->second;
    }
    return bounds;
}

std::optional<GlucoseUnit> ReadingsUnit(const std::vector<EntryRow>& entries) {
    std::vector<double> values;
    for (const EntryRow& entry : entries) {
        if (entry.smbg > 0) {
            values.push_back(entry.smbg);
        }
    }
    if (values.empty()) {
        return std::nullopt;
    }
    // A few odd readings hardly move the median. 6.2 gives mmol/L, 120 gives mg/dL, and exactly 35
    // counts as mg/dL.
    return Quantile(values, 0.5) < kMmolGuessBelow ? GlucoseUnit::kMmolPerL : GlucoseUnit::kMgPerDl;
}

GlucoseUnit GuessUnit(const std::vector<EntryRow>& entries) {
    return ReadingsUnit(entries).value_or(GlucoseUnit::kMgPerDl);
}

// The guess lies between the two: what it gives is never contradicted.
static_assert(kMgPerDlMedianAtLeast <= kMmolGuessBelow && kMmolGuessBelow <= kMmolMedianAtMost);

std::optional<GlucoseUnit> UnitReadingsSuggest(GlucoseUnit chosen, int readings, double median) {
    if (readings <= 0) {
        return std::nullopt;
    }
    // Both tests are strict and leave a gap: a median of 30 contradicts neither unit, so the
    // choice stands.
    if (chosen == GlucoseUnit::kMmolPerL && median > kMmolMedianAtMost) {
        return GlucoseUnit::kMgPerDl;
    }
    if (chosen == GlucoseUnit::kMgPerDl && median < kMgPerDlMedianAtLeast) {
        return GlucoseUnit::kMmolPerL;
    }
    return std::nullopt;
}

PeriodFault CheckPeriod(const Period& period, CalendarDay today) {
    // A period of one day passes, and so does one that ends today. A reversed period that also
    // ends in the future is reported as reversed.
    if (period.last < period.first) {
        return PeriodFault::kEndsBeforeItBegins;
    }
    if (today < period.last) {
        return PeriodFault::kEndsAfterToday;
    }
    return PeriodFault::kNone;
}

int IfccMmolPerMol(double ngspPercent) {
    return static_cast<int>(std::lround((ngspPercent - 2.15) * 10.929));
}

PeriodInsight ComputeInsight(const PeriodData& data, const Period& period, GlucoseUnit unit,
                             const RangeBounds& bounds, CalendarDay today) {
    PeriodInsight insight;
    insight.period = period;
    insight.unit = unit;
    insight.bounds = bounds;
    insight.daysInPeriod = DaysInPeriod(period, data.firstEntryDay);
    insight.firstEntryDay = data.firstEntryDay;
    insight.suggestedSites = data.suggestedSites;

    const std::int64_t firstDay = DayNumber(period.first);
    const std::int64_t lastDay = DayNumber(period.last);
    std::vector<double> values;
    values.reserve(data.entries.size());
    insight.readings.reserve(data.entries.size());
    std::array<std::vector<double>, kTimeOfDayBins> byTimeOfDay;
    DayTallies days;
    NameTally bySite;
    NameTally byMedicine;
    int injections = 0;
    double sum = 0;
    double carbs = 0;
    double calories = 0;
    bool anyCarbs = false;
    bool anyCalories = false;
    int insulinDoses = 0;
    int notInsulinDoses = 0;

    for (const EntryRow& entry : data.entries) {
        const StampFields fields = ReadStampFields(entry.timestamp);
        const std::int64_t day = DayNumber(fields.day);
        if (day < firstDay || day > lastDay) {
            continue;
        }
        ++insight.entryCount;
        // Made for each entry in the period, with or without a reading, since daysWithEntries
        // counts these tallies.
        DayTally& tally = days.For(day);
        // A reading without an injection names neither; site and medicine use
        // are shares of the injections alone.
        if (!entry.site.empty() || !entry.medicine.empty()) {
            ++injections;
            bySite.Add(entry.site);
            byMedicine.Add(entry.medicine);
        }
        carbs += entry.carbs > 0 ? entry.carbs : 0;
        calories += entry.calories > 0 ? entry.calories : 0;
        anyCarbs = anyCarbs || entry.carbs > 0;
        anyCalories = anyCalories || entry.calories > 0;
        // AddDose also refuses an entry without a dose, so the second test keeps those out of
        // notInsulinDoses.
        if (AddDose(tally, entry)) {
            ++insulinDoses;
        } else if (entry.dose > 0) {
            ++notInsulinDoses;
        }
        if (entry.a1c > 0) {
            insight.labA1c.push_back(LabA1c{std::string(entry.timestamp), entry.a1c});
        }
        const double value = entry.smbg;
        // Ends the work for entries without a reading, so whatever applies to other entries too
        // must stand above. Written as a negation, the test also stops a NaN.
        if (!(value > 0)) {
            continue;
        }
        values.push_back(value);
        sum += value;
        tally.readingSum += value;
        ++tally.readings;
        ++insight.ranges[RangeOf(value, bounds)].count;
        byTimeOfDay[TimeOfDayBinOf(fields.hour)].push_back(value);
        // A time of 07:30:15 gives second 27015 here and bin 2 above. This list keeps the order of
        // the entries, which values loses in Quantile.
        insight.readings.push_back(
            Reading{entry.moment, fields.hour * 3600 + fields.minute * 60 + fields.second, value});
        if (value < bounds.low) {
            // The views are copied into strings so that the result does not depend on the texts
            // held by data.
            insight.lows.push_back(LowReading{std::string(entry.timestamp), entry.moment, value,
                                              value < bounds.veryLow, std::string(entry.medicine),
                                              std::string(entry.site), std::string(entry.notes)});
        }
    }

    // The tallies come in day order, so dailyMeans and dailyInsulin are filled oldest first.
    for (const DayTally& tally : days.Merged()) {
        ++insight.daysWithEntries;
        if (tally.readings > 0) {
            ++insight.daysWithReadings;
            insight.dailyMeans.push_back(
                DailyMean{DayFromNumber(tally.day), tally.readingSum / tally.readings});
        }
        if (tally.insulinDoses > 0) {
            DailyInsulin& day = insight.dailyInsulin.emplace_back(tally.insulin);
            day.day = DayFromNumber(tally.day);
        }
    }
    insight.insulin = Insulin(insight.dailyInsulin, insulinDoses, notInsulinDoses);
    const int readingCount = static_cast<int>(values.size());
    for (RangeShare& share : insight.ranges) {
        share.percent = Percent(share.count, readingCount);
    }
    insight.glucose = Glucose(values, sum, insight.daysInPeriod, insight.daysWithReadings, unit);
    FillTimeOfDay(insight.timeOfDay, byTimeOfDay);
    insight.meanDailyCarbs = MeanDaily(carbs, anyCarbs, insight.daysWithEntries);
    insight.meanDailyCalories = MeanDaily(calories, anyCalories, insight.daysWithEntries);
    FillSites(insight, data, bySite, injections, today);
    insight.medicines = Medicines(byMedicine);
    return insight;
}
