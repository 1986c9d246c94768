/*
 * Groups a period's entries into one record per calendar day, in a single pass that compares each
 * entry only with the day opened last. Entries of one day must therefore lie side by side, or that
 * day would appear twice. Within a day, readings, doses and notes keep the order of the entries.
 */
#include "logbook.h"

#include "stamp_fields.h"

#include <algorithm>

namespace {
void AddOnce(std::vector<std::string_view>& names, std::string_view name) {
    // A medicine or site whose row is gone has no name to show.
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
    }
}
} // namespace

std::vector<LogbookDay> Logbook(const PeriodData& data, const Period& period, const RangeBounds& bounds) {
    std::vector<LogbookDay> days;
    for (const EntryRow& entry : data.entries) {
        const StampFields fields = ReadStampFields(entry.timestamp);
        if (fields.day < period.first || period.last < fields.day) {
            continue;
        }
        if (days.empty() || days.back().day != fields.day) {
            days.push_back(LogbookDay{});
            days.back().day = fields.day;
        }
        LogbookDay& day = days.back();
        const std::size_t bin = TimeOfDayBinOf(fields.hour);
        // With bounds of 70 and 54, a reading of 60 is low but not very low; 0 means no reading.
        if (entry.smbg > 0) {
            day.bins[bin].push_back({entry.smbg, entry.smbg < bounds.low, entry.smbg < bounds.veryLow});
        }
        if (IsInsulinDose(entry)) {
            day.doses[bin].push_back(entry.dose);
            day.insulin += entry.dose;
        }
        day.carbs += entry.carbs > 0 ? entry.carbs : 0;
        day.calories += entry.calories > 0 ? entry.calories : 0;
        AddOnce(day.medicines, entry.medicine);
        AddOnce(day.sites, entry.site);
        if (!entry.notes.empty()) {
            day.notes.push_back(entry.notes);
        }
    }
    return days;
}
