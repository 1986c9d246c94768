#pragma once

#include "insight.h"

#include <array>
#include <string_view>
#include <vector>

// The logbook a clinician reads: one line per day with entries, its readings
// and insulin doses placed in the eight three-hour bins of the day.

struct LogbookReading {
    double value = 0;
    bool low = false;     // below the target
    bool veryLow = false; // below the very-low bound
};

struct LogbookDay {
    CalendarDay day;
    std::array<std::vector<LogbookReading>, kTimeOfDayBins> bins; // TimeOfDayBinOf, each in time order
    // Insulin doses in units, in the same bins, each in time order; doses of
    // medicines that are not insulin are left out, as the figures leave them.
    std::array<std::vector<double>, kTimeOfDayBins> doses;
    double insulin = 0; // the day's insulin; 0 when none was taken
    double carbs = 0;   // the day's sum; 0 when none was entered
    double calories = 0;
    // In order of first use that day, each once; the views read the period data's texts.
    std::vector<std::string_view> medicines;
    std::vector<std::string_view> sites;
    std::vector<std::string_view> notes; // non-empty notes, in time order
};

// Days of the period with at least one entry, oldest first; the texts stay
// views into data, which must outlive the days.
std::vector<LogbookDay> Logbook(const PeriodData& data, const Period& period, const RangeBounds& bounds);
