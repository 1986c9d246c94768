#include "insight.h"
#include "stamp_fields.h"

#include "database_connection.h"
#include "diary_file.h"
#include "entry_statements.h"
#include "medicine_kind.h"
#include "name_lists.h"
#include "period_statements.h"
#include "record_set.h"
#include "stored_values.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <iterator>
#include <limits>

namespace {

// A number too large for a double (a text such as "1e999") is no measurement.
double Measurement(double value) {
    return std::isfinite(value) ? value : 0;
}

// mktime costs about a microsecond, more than the engine spends on a row, so
// it runs once a day: a day whose midnights lie 24 hours apart has one offset
// throughout, and its moments are its midnight plus the time of day. Days that
// change to or from summer time take the full reading.
class MomentReader {
  public:
    Moment operator()(const StampFields& fields, std::string_view timestamp) {
        const std::int64_t day = DayNumber(fields.day);
        if (day != knownDay) {
            Learn(fields.day, day);
        }
        if (!evenDay || fields.hour > 23 || fields.minute > 59 || fields.second > 59) {
            return ParseEntryTimestamp(timestamp).value_or(0);
        }
        return dayStart + fields.hour * 3600 + fields.minute * 60 + fields.second;
    }

  private:
    static constexpr Moment kNone = std::numeric_limits<Moment>::min();

    void Learn(CalendarDay fields, std::int64_t day) {
        const Moment start = day == nextDay ? nextStart : (IsValidDay(fields) ? Midnight(fields) : kNone);
        nextDay = day + 1;
        nextStart = start == kNone ? kNone : Midnight(DayFromNumber(day + 1));
        knownDay = day;
        evenDay = start != kNone && nextStart != kNone && nextStart - start == 86400;
        dayStart = start;
    }

    // kNone when the day has no midnight (skipped by a change of offset).
    static Moment Midnight(CalendarDay day) {
        std::tm local{};
        local.tm_year = day.year - 1900;
        local.tm_mon = day.month - 1;
        local.tm_mday = day.day;
        local.tm_isdst = -1; // as ParseEntryTimestamp reads a time stamp
        const std::time_t moment = std::mktime(&local);
        if (moment == static_cast<std::time_t>(-1) || local.tm_hour != 0 || local.tm_min != 0 ||
            local.tm_sec != 0) {
            return kNone;
        }
        return static_cast<Moment>(moment);
    }

    std::int64_t knownDay = std::numeric_limits<std::int64_t>::min();
    std::int64_t nextDay = std::numeric_limits<std::int64_t>::min();
    Moment nextStart = kNone;
    Moment dayStart = 0;
    bool evenDay = false;
};

// A diary has a handful of medicine and site names: each kept once, the one
// met last tried first.
class NameKeeper {
  public:
    explicit NameKeeper(TextStore& store) : texts(store) {}

    std::string_view operator()(std::string_view name) {
        if (name == last) {
            return last;
        }
        const auto found = std::find(kept.begin(), kept.end(), name);
        if (found != kept.end()) {
            last = *found;
        } else {
            last = kept.emplace_back(texts.Keep(name));
        }
        return last;
    }

  private:
    TextStore& texts;
    std::vector<std::string_view> kept;
    std::string_view last;
};

// Units of a medicine named (its kind text) or of none (nothing): the kind alone
// tells insulin from other medicines.
DoseKind DoseKindOf(std::optional<std::string_view> medicineKind) {
    if (!medicineKind) {
        return DoseKind::kUnknown;
    }
    switch (MedicineKindOfText(*medicineKind).value_or(MedicineKind::kOther)) {
    case MedicineKind::kRapid:
        return DoseKind::kBolus;
    case MedicineKind::kLong:
        return DoseKind::kBasal;
    case MedicineKind::kMixed:
        return DoseKind::kMixed;
    case MedicineKind::kOther:
        break;
    }
    return DoseKind::kNotInsulin;
}

bool ReadEntries(DatabaseConnection& connection, const Period& period, bool withDoses, PeriodData& data) {
    MomentReader moments;
    NameKeeper medicines(data.texts);
    NameKeeper sites(data.texts);
    // Straight from the engine: a held result would be one more copy of every row.
    const std::string statement =
        PeriodEntriesStatement(DayText(period.first), DayText(period.last), withDoses);
    const int read = WalkRows(connection, statement, [&](WalkedRow& row) {
        const auto text = [&row](PeriodColumn column) { return row.Text(ColumnIndex(column)); };
        const auto number = [&row](PeriodColumn column) { return row.Number(ColumnIndex(column)); };
        const std::string_view timestamp = data.texts.Keep(text(PeriodColumn::kTimestamp));
        EntryRow& entry = data.entries.emplace_back(EntryRow{
            .id = ReadInteger(text(PeriodColumn::kId)),
            .timestamp = timestamp,
            .moment = moments(ReadStampFields(timestamp), timestamp),
            .medicine = medicines(text(PeriodColumn::kMedicine)),
            .site = sites(text(PeriodColumn::kSite)),
            .smbg = Measurement(number(PeriodColumn::kSmbg)),
            .calories = Measurement(number(PeriodColumn::kCalories)),
            .carbs = Measurement(number(PeriodColumn::kCarbs)),
            .a1c = Measurement(number(PeriodColumn::kA1c)),
            .notes = data.texts.Keep(text(PeriodColumn::kNotes)),
        });
        entry.dose = std::max(0.0, Measurement(number(PeriodColumn::kDose)));
        // The kind matters only to a dose; a column not read costs nothing.
        if (entry.dose > 0) {
            const StoredView kind = row.Stored(ColumnIndex(PeriodColumn::kMedicineKind));
            entry.doseKind = DoseKindOf(kind.storageClass == StorageClass::kNull
                                            ? std::nullopt
                                            : std::optional<std::string_view>(kind.text));
        }
    });
    return read == CSmartDBRecordSet::kQueryOk;
}

// Hands each row's first two columns to onRow; false when the statement gives no result.
template <typename OnRow>
bool ReadPairs(DatabaseConnection& connection, CSmartDBRecordSet& records, const char* statement,
               OnRow onRow) {
    if (records.Query(connection, statement) != CSmartDBRecordSet::kQueryOk) {
        return false;
    }
    for (; !records.IsEnd(); records.MoveNext()) {
        onRow(records.GetText(0).value_or(std::string_view()), records.GetText(1));
    }
    records.Close();
    return true;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// As New/Suggest names them: unused sites first, in the drop-down's order, then
// the used ones rested longest first; three at most, retired ones left out.
std::vector<std::string> SuggestedSites(std::vector<std::string> unused, std::vector<std::string> used) {
    std::stable_sort(unused.begin(), unused.end(), LessIgnoringCase);
    unused.insert(unused.end(), std::make_move_iterator(used.begin()), std::make_move_iterator(used.end()));
    unused.resize(std::min<std::size_t>(unused.size(), 3));
    std::erase_if(unused, [](const std::string& name) { return IsRetiredName(name); });
    return unused;
}

} // namespace

std::string_view TextStore::Keep(std::string_view text) {
    static constexpr std::size_t kBlock = std::size_t(1) << 18;
    if (text.empty()) {
        return std::string_view();
    }
    if (text.size() > room) {
        // A long text takes a block of its own; the current one stays open for short ones.
        const bool alone = text.size() > kBlock / 4;
        const std::size_t size = alone ? text.size() : kBlock;
        char* block = blocks.emplace_back(std::make_unique_for_overwrite<char[]>(size)).get();
        if (alone) {
            std::memcpy(block, text.data(), text.size());
            return std::string_view(block, text.size());
        }
        free = block;
        room = size;
    }
    std::memcpy(free, text.data(), text.size());
    const std::string_view kept(free, text.size());
    free += text.size();
    room -= text.size();
    return kept;
}

std::optional<PeriodData> ReadPeriod(DatabaseConnection& connection, CSmartDBRecordSet& records,
                                     const std::string& path, const Period& period) {
    if (!connection.Open(path)) {
        return std::nullopt;
    }
    // A diary of the first kind, which a read-only file keeps, has no dose column.
    const std::optional<int> version = ReadDiaryVersion(connection);
    if (!version) {
        return std::nullopt;
    }
    PeriodData data;
    std::vector<std::string> unused;
    std::vector<std::string> used;
    const bool read =
        ReadEntries(connection, period, DiaryHasInsulinColumns(*version), data) &&
        ReadPairs(connection, records, kFirstEntryStatement,
                  [&data](std::string_view first, auto) {
                      if (!first.empty()) {
                          data.firstEntryDay = DayOfTimestamp(first);
                      }
                  }) &&
        ReadPairs(connection, records, LocationLastUseStatement(DayText(period.last)).c_str(),
                  [&data](std::string_view name, std::optional<std::string_view> latest) {
                      SiteRow& site = data.sites.emplace_back();
                      site.name = name;
                      site.retired = IsRetiredName(name);
                      if (latest && !latest->empty()) {
                          site.lastUse = std::string(*latest);
                      }
                  }) &&
        ReadPairs(connection, records, kSuggestLocationsStatement,
                  [&unused, &used](std::string_view name, std::optional<std::string_view> isUnused) {
                      if (isUnused.value_or("0") != "1") {
                          used.emplace_back(name);
                      } else if (!IsRetiredName(name)) {
                          unused.emplace_back(name);
                      }
                  });
    if (!read) {
        return std::nullopt;
    }
    data.suggestedSites = SuggestedSites(std::move(unused), std::move(used));
    return data;
}
