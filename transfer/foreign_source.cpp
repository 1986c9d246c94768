// Other programs' records as the diary's entries: the time read in the
// file's date order, the glucose in the diary's unit, each kind of dose with
// the medicine picked for it.

#include "foreign.h"

#include "entry_check.h"
#include "stored_values.h"
#include "translate.h"

#include <cmath>

namespace {

// A dose of 0 units is no injection: pumps and meters write 0 in the dose
// column of rows that hold something else.
bool HasDose(const std::optional<double>& units) {
    // NaN and negative numbers compare unequal to 0, so they count as doses here and go on to
    // ValueProblem, which refuses the row instead of letting it pass as empty.
    return units && *units != 0;
}

// Whether the record holds anything an entry would keep.
bool HasValue(const ForeignRecord& record) {
    // Glucose and carbohydrates count as soon as they are given, 0 included; 0 means absent for
    // doses alone. Notes made of blanks do not count.
    return record.glucose || HasDose(record.rapidUnits) || HasDose(record.longUnits) ||
           HasDose(record.otherUnits) || record.carbsGrams || !TrimmedText(record.notes).empty();
}

// The values a record may hold, for saying which one is wrong.
enum class Quantity { kGlucose, kRapid, kLong, kInsulin, kCarbs };

std::string NotFiniteText(Quantity quantity) {
    switch (quantity) {
    case Quantity::kGlucose:
        return Translate("ForeignImport", "glucose is not a finite number");
    case Quantity::kRapid:
        return Translate("ForeignImport", "rapid-acting insulin is not a finite number");
    case Quantity::kLong:
        return Translate("ForeignImport", "long-acting insulin is not a finite number");
    case Quantity::kInsulin:
        return Translate("ForeignImport", "insulin is not a finite number");
    case Quantity::kCarbs:
        break;
    }
    return Translate("ForeignImport", "carbohydrates is not a finite number");
}

// The pattern, with %1 for the number.
std::string BelowZeroText(Quantity quantity) {
    switch (quantity) {
    case Quantity::kGlucose:
        return Translate("ForeignImport", "glucose is below zero: %1");
    case Quantity::kRapid:
        return Translate("ForeignImport", "rapid-acting insulin is below zero: %1");
    case Quantity::kLong:
        return Translate("ForeignImport", "long-acting insulin is below zero: %1");
    case Quantity::kInsulin:
        return Translate("ForeignImport", "insulin is below zero: %1");
    case Quantity::kCarbs:
        break;
    }
    return Translate("ForeignImport", "carbohydrates is below zero: %1");
}

// An empty result means nothing is wrong, for an absent value as well. The finite test comes first
// because NaN < 0 is false, so NaN would otherwise pass, and minus infinity would be reported as
// merely below zero. 0 is accepted.
std::string ValueProblem(Quantity quantity, const std::optional<double>& value) {
    if (!value) {
        return {};
    }
    if (!std::isfinite(*value)) {
        return NotFiniteText(quantity);
    }
    if (*value < 0) {
        return FormatText(BelowZeroText(quantity), {ForeignNumberText(*value)});
    }
    return {};
}

// The entry carries the number as text, written the same way as the numbers quoted in refusals.
EntryNumber NumberOf(double value) {
    return EntryNumber{EntryNumber::kText, ForeignNumberText(value)};
}

} // namespace

std::string ForeignNumberText(double value) {
    return StoredRealText(value);
}

// Rounds to what each unit is usually written with: whole mg/dL, one decimal for mmol/L. With a
// factor of about 18, 5.5 mmol/L becomes 99 and 120 mg/dL becomes 6.7. A value already in the
// target unit, or with either unit unstated, comes back unrounded.
double ConvertGlucose(double value, FileGlucoseUnit from, FileGlucoseUnit to) {
    if (from == to || from == FileGlucoseUnit::kUnstated || to == FileGlucoseUnit::kUnstated) {
        return value;
    }
    if (to == FileGlucoseUnit::kMgPerDl) {
        return std::round(value * kMgPerDlPerMmolL);
    }
    return std::round(value / kMgPerDlPerMmolL * 10) / 10;
}

// Runs the reader until it has no more records, so importing the rows afterwards takes a reader
// that starts again from the beginning.
DateOrderTally TallyDateOrders(ForeignReader& reader) {
    DateOrderTally tally;
    ForeignRecord record;
    for (;;) {
        // A fresh record each round keeps one row's fields from showing up in the next row's.
        record = ForeignRecord{};
        if (!reader.Next(record)) {
            break;
        }
        TallyDateOrder(tally, record);
    }
    return tally;
}

// Rows that would give no entry have no say in the date order: refused, skipped, without a value
// or without a time. A time that no order can read still raises dated, so no order can then reach
// that count and OrdersReadingAll returns an empty list.
void TallyDateOrder(DateOrderTally& tally, const ForeignRecord& record) {
    if (!record.refusal.empty() || !record.skip.empty() || !HasValue(record) ||
        TrimmedText(record.when).empty()) {
        return;
    }
    ++tally.dated;
    // One date adds to every order that reads it. 03/04/2024 counts for both day/month/year and
    // month/day/year, 25/04/2024 for day/month/year alone; after these two, dated is 2 and the
    // counts are 2 and 1, which leaves day/month/year.
    for (const DateOrder order : PossibleDateOrders(record.when)) {
        ++tally.reads[static_cast<int>(order)];
    }
}

// An order stays when it read as many dates as were counted. With no dates counted, 0 equals 0 and
// all three orders stay, which DecidedDateOrder settles as kIso.
std::vector<DateOrder> OrdersReadingAll(const DateOrderTally& tally) {
    std::vector<DateOrder> orders;
    for (const DateOrder order : {DateOrder::kIso, DateOrder::kDayMonthYear, DateOrder::kMonthDayYear}) {
        if (tally.reads[static_cast<int>(order)] == tally.dated) {
            orders.push_back(order);
        }
    }
    return orders;
}

std::vector<DateOrder> FileDateOrders(ForeignReader& reader) {
    return OrdersReadingAll(TallyDateOrders(reader));
}

// Works even when no order reads every date. The comparison is strict, so a tie keeps the earlier
// order: counts of 0, 5 and 5 give day/month/year.
DateOrder BestDateOrder(const DateOrderTally& tally) {
    DateOrder best = DateOrder::kIso;
    for (const DateOrder order : {DateOrder::kDayMonthYear, DateOrder::kMonthDayYear}) {
        if (tally.reads[static_cast<int>(order)] > tally.reads[static_cast<int>(best)]) {
            best = order;
        }
    }
    return best;
}

// kIso wins whenever it is in the list, whatever stands beside it; otherwise a single order
// decides. Day/month/year together with month/day/year gives nothing, and so does an empty list.
std::optional<DateOrder> DecidedDateOrder(const std::vector<DateOrder>& orders) {
    for (const DateOrder order : orders) {
        if (order == DateOrder::kIso) {
            return order;
        }
    }
    if (orders.size() == 1) {
        return orders.front();
    }
    return std::nullopt;
}

// Two orders without kIso can only be the day-first and month-first pair, which is what the
// message describes. An empty list is no problem at this level: the rows whose dates do not read
// are refused one by one in Next.
std::string DateOrderProblem(const std::vector<DateOrder>& orders) {
    if (orders.size() == 2 && !DecidedDateOrder(orders)) {
        return Translate("ForeignImport",
                         "every date reads both as day/month/year and as month/day/year (no day is past the "
                         "12th); choose the order the file's dates are written in");
    }
    return {};
}

// The reader must not be null, as it is asked at once for a problem found on opening. If it has
// one, Next returns false without reading a record.
ForeignEntrySource::ForeignEntrySource(std::unique_ptr<ForeignReader> opened,
                                       const ForeignImportChoices& chosen)
    : reader(std::move(opened)), choices(chosen) {
    fileProblem = reader->FileProblem();
}

std::uint64_t ForeignEntrySource::BytesRead() const {
    return reader->BytesRead();
}

// Gives one row per call. True also covers refused and skipped rows, which carry their line and
// the reason; false means the end or a problem with the whole file. A record with several doses
// becomes several rows, the extra ones waiting in pending for the following calls.
bool ForeignEntrySource::Next(SourceRow& row) {
    if (!pending.empty()) {
        row = std::move(pending.back());
        pending.pop_back();
        return true;
    }
    record = ForeignRecord{};
    if (!fileProblem.empty() || !reader->Next(record)) {
        // Asked again here because a reader may discover the problem only while reading, as
        // TableReader does when it finds no header.
        fileProblem = reader->FileProblem();
        return false;
    }
    row = SourceRow{};
    row.line = record.line;
    if (!record.refusal.empty()) {
        row.refusal = record.refusal;
        return true;
    }
    if (!record.skip.empty()) {
        row.skip = record.skip;
        return true;
    }
    // Tested before the time, so a row with nothing to keep is skipped even if its date is
    // unreadable.
    if (!HasValue(record)) {
        row.skip = Translate("ForeignImport", "no value");
        return true;
    }
    for (const auto& [what, value] :
         {std::pair<Quantity, const std::optional<double>*>{Quantity::kGlucose, &record.glucose},
          {Quantity::kRapid, &record.rapidUnits},
          {Quantity::kLong, &record.longUnits},
          {Quantity::kInsulin, &record.otherUnits},
          {Quantity::kCarbs, &record.carbsGrams}}) {
        // One bad value refuses the whole row: glucose 5.5 with carbohydrates of -3 stores
        // neither. A good value sets the refusal back to empty, so the loop ends with none.
        row.refusal = ValueProblem(what, *value);
        if (!row.refusal.empty()) {
            return true;
        }
    }

    const std::string_view when = TrimmedText(record.when);
    std::optional<std::string> stamp;
    if (when.empty()) {
        row.refusal = Translate("ForeignImport", "no date and time");
    } else if (choices.dateOrder) {
        stamp = ReadForeignTime(when, *choices.dateOrder);
        if (!stamp) {
            //: %1 is the order of the date's fields, such as day/month/year; %2 is the file's text, quoted.
            row.refusal = FormatText(Translate("ForeignImport", "not a date and time (%1): %2"),
                                     {DateOrderName(*choices.dateOrder), Shown(when)});
        }
    } else {
        // Without a chosen order, only a text that reads in all three is accepted. One that reads
        // in just one order, such as 25/04/2024, is refused too, and the message names the order
        // to choose.
        const std::vector<DateOrder> orders = PossibleDateOrders(when);
        if (orders.size() == 3) {
            stamp = ReadForeignTime(when, DateOrder::kIso);
        } else if (orders.empty()) {
            row.refusal = FormatText(Translate("ForeignImport", "not a date and time: %1"), {Shown(when)});
        } else {
            //: %1 is the file's text, quoted; %2 and %3 are orders of a date's fields, such as
            //: day/month/year.
            row.refusal =
                orders.size() > 1
                    ? FormatText(Translate("ForeignImport",
                                           "the date order is not chosen, and %1 reads only as %2 or %3"),
                                 {Shown(when), DateOrderName(orders.front()), DateOrderName(orders.back())})
                    //: %1 is the file's text, quoted; %2 is an order of a date's fields, such as
                    //: day/month/year.
                    : FormatText(
                          Translate("ForeignImport", "the date order is not chosen, and %1 reads only as %2"),
                          {Shown(when), DateOrderName(orders.front())});
        }
    }
    if (!stamp) {
        return true;
    }

    TransferEntry& entry = row.entry;
    entry.timestamp = *stamp;
    // Empty notes are none, as a mapped file's without a notes column.
    if (!record.notes.empty()) {
        entry.notes = record.notes;
    }
    if (record.glucose) {
        // The first stated unit wins: the record's own, the file's, the one chosen for unstated
        // files, and last the diary's. For example, 5.5 with no unit in the record or file, mmol/L
        // chosen and a diary in mg/dL is stored as 99. If it comes down to the diary's unit, the
        // number stays as it is.
        FileGlucoseUnit unit = record.unit;
        for (const FileGlucoseUnit told : {reader->FileUnit(), choices.unstatedUnit, choices.diaryUnit}) {
            unit = unit == FileGlucoseUnit::kUnstated ? told : unit;
        }
        entry.smbg = NumberOf(ConvertGlucose(*record.glucose, unit, choices.diaryUnit));
    }
    if (record.carbsGrams) {
        entry.carbs = NumberOf(*record.carbsGrams);
    }
    struct Dose {
        const std::optional<double>& units;
        const std::string& medicine;
        const std::optional<std::string>& kindIfNew;
    };
    // Dose holds references, so the absent kind needs an object that lives as long as the array.
    const std::optional<std::string> noKind;
    const Dose doses[] = {{record.rapidUnits, choices.rapidMedicine, choices.rapidKindIfNew},
                          {record.longUnits, choices.longMedicine, choices.longKindIfNew},
                          {record.otherUnits, choices.otherInsulinMedicine, noKind}};
    // The first dose shares the entry with the glucose, carbohydrates and notes. Rapid 4, long 12
    // and other 0 give the main entry with 4 units and one further row with 12, at the same time
    // and from the same line.
    bool doseGiven = false;
    std::vector<SourceRow> later;
    for (const Dose& dose : doses) {
        if (!HasDose(dose.units)) {
            continue;
        }
        // Used within this turn of the loop only, since a later emplace_back may move the rows it
        // points into.
        TransferEntry* into = &entry;
        if (doseGiven) {
            // Another kind's dose at the same time: an entry of its own, holding only it.
            SourceRow& another = later.emplace_back();
            another.line = row.line;
            another.entry.timestamp = entry.timestamp;
            into = &another.entry;
        }
        doseGiven = true;
        into->dose = NumberOf(*dose.units);
        // With no medicine picked, the dose is kept and both the medicine and its kind stay unset.
        if (!dose.medicine.empty()) {
            into->medicine = dose.medicine;
            into->medicineKind = dose.kindIfNew;
        }
    }
    // Stored back to front because Next takes rows from the end, so they come out in the order of
    // doses. Nothing waiting is overwritten: this point is reached only when pending was empty.
    pending.assign(later.rbegin(), later.rend());
    return true;
}
