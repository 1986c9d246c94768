#include "insight.h"
#include "stamp_fields.h"

#include "name_lists.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <unordered_map>

namespace {

// Linear interpolation between the closest ranks, the "inclusive" method of
// Python's statistics.quantiles and numpy's default. Reorders values.
double Quantile(std::vector<double>& values, double fraction) {
    const double position = fraction * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(below);
    std::nth_element(values.begin(), nth, values.end());
    const double lower = *nth;
    if (below + 1 >= values.size()) {
        return lower;
    }
    const double upper = *std::min_element(nth + 1, values.end());
    return lower + (upper - lower) * (position - static_cast<double>(below));
}

double Percent(int part, int whole) {
    return whole == 0 ? 0 : 100.0 * part / whole;
}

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
};

// Entries come oldest first, so a day's entries follow each other; tallies out
// of order are merged afterwards.
class DayTallies {
  public:
    DayTally& For(std::int64_t day) {
        if (tallies.empty() || tallies.back().day != day) {
            ordered = ordered && (tallies.empty() || tallies.back().day < day);
            tallies.push_back(DayTally{day, 0, 0});
        }
        return tallies.back();
    }

    // One tally per day, in day order.
    const std::vector<DayTally>& Merged() {
        if (!ordered) {
            std::stable_sort(tallies.begin(), tallies.end(),
                             [](const DayTally& a, const DayTally& b) { return a.day < b.day; });
            std::vector<DayTally> merged;
            for (const DayTally& tally : tallies) {
                if (merged.empty() || merged.back().day != tally.day) {
                    merged.push_back(tally);
                } else {
                    merged.back().readingSum += tally.readingSum;
                    merged.back().readings += tally.readings;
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
        const double meanMgPerDl =
            unit == GlucoseUnit::kMmolPerL ? figures.mean * kMgPerDlPerMmol : figures.mean;
        figures.gmiPercent = 3.31 + 0.02392 * meanMgPerDl;
    }
    return figures;
}

void FillTimeOfDay(std::array<TimeOfDayBin, 8>& bins, std::array<std::vector<double>, 8>& values) {
    for (std::size_t i = 0; i < bins.size(); ++i) {
        bins[i].firstHour = static_cast<int>(3 * i);
        bins[i].count = static_cast<int>(values[i].size());
        if (!values[i].empty()) {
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
    return std::max(0, DaysBetween(std::max(period.first, *firstEntryDay), period.last) + 1);
}

using Tally = std::unordered_map<std::string_view, int>;

void FillSites(PeriodInsight& insight, const PeriodData& data, Tally& bySite, CalendarDay today) {
    for (const SiteRow& row : data.sites) {
        SiteUse& use = insight.sites.emplace_back();
        use.name = row.name;
        use.retired = row.retired;
        // A name stored twice takes its entries once.
        if (const auto found = bySite.find(row.name); found != bySite.end()) {
            use.entries = found->second;
            bySite.erase(found);
        }
        use.lastUse = row.lastUse;
        if (row.lastUse) {
            if (const auto day = DayOfTimestamp(*row.lastUse)) {
                use.daysSinceLastUse = DaysBetween(*day, today);
            }
        }
    }
    // Entries whose site row is gone (an empty name), in name order.
    const std::map<std::string_view, int> rest(bySite.begin(), bySite.end());
    for (const auto& [name, entries] : rest) {
        SiteUse& use = insight.sites.emplace_back();
        use.name = name;
        use.retired = IsRetiredName(name);
        use.entries = entries;
    }
    for (SiteUse& use : insight.sites) {
        use.percent = Percent(use.entries, insight.entryCount);
    }
}

std::vector<MedicineUse> Medicines(const Tally& byMedicine) {
    std::vector<MedicineUse> medicines;
    for (const auto& [name, entries] : byMedicine) {
        medicines.push_back(MedicineUse{std::string(name), entries});
    }
    std::sort(medicines.begin(), medicines.end(), [](const MedicineUse& a, const MedicineUse& b) {
        return a.entries != b.entries ? a.entries > b.entries : a.name < b.name;
    });
    return medicines;
}

std::optional<double> MeanDaily(double total, bool any, int days) {
    if (!any || days == 0) {
        return std::nullopt;
    }
    return total / days;
}

} // namespace

RangeBounds BoundsFor(GlucoseUnit unit, std::optional<std::pair<double, double>> target) {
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

GlucoseUnit GuessUnit(const std::vector<EntryRow>& entries) {
    std::vector<double> values;
    for (const EntryRow& entry : entries) {
        if (entry.smbg > 0) {
            values.push_back(entry.smbg);
        }
    }
    if (values.empty()) {
        return GlucoseUnit::kMgPerDl;
    }
    return Quantile(values, 0.5) < kMmolGuessBelow ? GlucoseUnit::kMmolPerL : GlucoseUnit::kMgPerDl;
}

PeriodInsight ComputeInsight(const PeriodData& data, const Period& period, GlucoseUnit unit,
                             const RangeBounds& bounds, CalendarDay today) {
    PeriodInsight insight;
    insight.period = period;
    insight.unit = unit;
    insight.bounds = bounds;
    insight.daysInPeriod = DaysInPeriod(period, data.firstEntryDay);
    insight.suggestedSites = data.suggestedSites;

    const std::int64_t firstDay = DayNumber(period.first);
    const std::int64_t lastDay = DayNumber(period.last);
    std::vector<double> values;
    values.reserve(data.entries.size());
    insight.readings.reserve(data.entries.size());
    std::array<std::vector<double>, 8> byTimeOfDay;
    DayTallies days;
    Tally bySite;
    Tally byMedicine;
    double sum = 0;
    double carbs = 0;
    double calories = 0;
    bool anyCarbs = false;
    bool anyCalories = false;

    for (const EntryRow& entry : data.entries) {
        const StampFields fields = ReadStampFields(entry.timestamp);
        const std::int64_t day = DayNumber(fields.day);
        if (day < firstDay || day > lastDay) {
            continue;
        }
        ++insight.entryCount;
        DayTally& tally = days.For(day);
        ++bySite[entry.site];
        ++byMedicine[entry.medicine];
        carbs += entry.carbs > 0 ? entry.carbs : 0;
        calories += entry.calories > 0 ? entry.calories : 0;
        anyCarbs = anyCarbs || entry.carbs > 0;
        anyCalories = anyCalories || entry.calories > 0;
        if (entry.a1c > 0) {
            insight.labA1c.push_back(LabA1c{entry.timestamp, entry.a1c});
        }
        const double value = entry.smbg;
        if (!(value > 0)) {
            continue;
        }
        values.push_back(value);
        sum += value;
        tally.readingSum += value;
        ++tally.readings;
        ++insight.ranges[RangeOf(value, bounds)].count;
        const int bin = std::clamp(fields.hour / 3, 0, 7);
        byTimeOfDay[static_cast<std::size_t>(bin)].push_back(value);
        insight.readings.push_back(
            Reading{entry.moment, fields.hour * 3600 + fields.minute * 60 + fields.second, value});
        if (value < bounds.low) {
            insight.lows.push_back(LowReading{entry.timestamp, entry.moment, value, value < bounds.veryLow,
                                              entry.medicine, entry.site, entry.notes});
        }
    }

    for (const DayTally& tally : days.Merged()) {
        ++insight.daysWithEntries;
        if (tally.readings > 0) {
            ++insight.daysWithReadings;
            insight.dailyMeans.push_back(
                DailyMean{DayFromNumber(tally.day), tally.readingSum / tally.readings});
        }
    }
    const int readingCount = static_cast<int>(values.size());
    for (RangeShare& share : insight.ranges) {
        share.percent = Percent(share.count, readingCount);
    }
    insight.glucose = Glucose(values, sum, insight.daysInPeriod, insight.daysWithReadings, unit);
    FillTimeOfDay(insight.timeOfDay, byTimeOfDay);
    insight.meanDailyCarbs = MeanDaily(carbs, anyCarbs, insight.daysWithEntries);
    insight.meanDailyCalories = MeanDaily(calories, anyCalories, insight.daysWithEntries);
    FillSites(insight, data, bySite, today);
    insight.medicines = Medicines(byMedicine);
    return insight;
}
