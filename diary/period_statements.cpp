#include "period_statements.h"

#include "stored_values.h"

#include <array>

namespace {

// What each PeriodColumn selects, in its order.
constexpr std::array<const char*, kPeriodColumnCount> kPeriodColumns = {
    "entry.id",      "entry.ts",    "medtype.name", "medlocation.name", "entry.plvl",
    "entry.plvlprv", "entry.rtime", "entry.rlvl",   "entry.notes",
};

std::string PeriodSelectList() {
    std::string list;
    for (const char* column : kPeriodColumns) {
        list += list.empty() ? "" : ", ";
        list += column;
    }
    return list;
}

} // namespace

std::string PeriodEntriesStatement(std::string_view firstDay, std::string_view lastDay) {
    static const std::string selected = PeriodSelectList();
    return "SELECT " + selected +
           " FROM entry LEFT JOIN medtype ON entry.medid=medtype.id "
           "LEFT JOIN medlocation ON entry.locid=medlocation.id WHERE entry.ts >= " +
           SqlTextLiteral(std::string(firstDay) + " 00:00:00") +
           " AND entry.ts <= " + SqlTextLiteral(std::string(lastDay) + " 23:59:59") +
           " ORDER BY entry.ts, entry.id";
}

// A time stamp that does not begin with a digit (an empty one, say) names no day.
const char* const kFirstEntryStatement = "SELECT min(ts) FROM entry WHERE ts >= '0'";

// The latest use through the entry_locid_ts index, one search per location.
std::string LocationLastUseStatement(std::string_view lastDay) {
    return "SELECT medlocation.name, (SELECT max(entry.ts) FROM entry WHERE entry.locid=medlocation.id AND "
           "entry.ts <= " +
           SqlTextLiteral(std::string(lastDay) + " 23:59:59") + ") FROM medlocation ORDER BY medlocation.id";
}
