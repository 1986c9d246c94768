// Another program's CSV through the user's mapping, read like any foreign
// format: its dates, units and rows without values are handled the same way.

#include "foreign.h"

#include "entry_check.h"
#include "translate.h"

#include <algorithm>
#include <tuple>

namespace {

// Reads data rows by column position as the mapping gives them, leaving date order and unit
// conversion to the ForeignEntrySource that wraps it. A row it cannot use is still returned, with
// its refusal set, so false means only that the input has ended.
class MappedCsvReader : public ForeignReader {
  public:
    MappedCsvReader(std::istream& input, const CsvMapping& chosen)
        : mapping(chosen), reader(input, chosen.delimiter) {
        // The unit comes from the mapping and not from the rows, so it is set before the first
        // record is read.
        fileUnit = mapping.glucoseUnit;
    }

    bool Next(ForeignRecord& record) override {
        do {
            if (!reader.Next(row)) {
                return false;
            }
        } while (row.line <= mapping.headerLine); // the header and the titles above it
        record = ForeignRecord{};
        record.line = row.line;
        record.refusal = row.error;
        // Columns not mapped are negative and drop out of the maximum. With the date in column 0,
        // glucose in 3 and the rest at -1, a row needs 4 fields. This check is what lets Field
        // index the row without testing its length.
        const int needed = std::max({mapping.dateColumn, mapping.timeColumn, mapping.glucoseColumn,
                                     mapping.carbsColumn, mapping.notesColumn}) +
                           1;
        if (record.refusal.empty() && row.fields.size() < static_cast<std::size_t>(needed)) {
            const int found = static_cast<int>(row.fields.size());
            //: %n fields are in the row, at least %1 are expected.
            record.refusal = FormatText(
                Translate("Import", "wrong column count: %n fields, at least %1 expected", nullptr, found),
                {std::to_string(needed)});
        }
        if (!record.refusal.empty()) {
            return true;
        }
        // Date and time are joined by one space, "2024-05-01" and "08:30" giving "2024-05-01
        // 08:30". A blank or unmapped time leaves the date alone.
        record.when = TrimmedText(Field(mapping.dateColumn));
        if (const std::string_view time = TrimmedText(Field(mapping.timeColumn)); !time.empty()) {
            record.when.append(" ").append(time);
        }
        for (const auto& [column, value, what] : {std::tuple<int, std::optional<double>*, const char*>{
                                                      mapping.glucoseColumn, &record.glucose, "glucose"},
                                                  {mapping.carbsColumn, &record.carbsGrams, "carbs"}}) {
            const std::string_view text = TrimmedText(Field(column));
            // A blank cell leaves the optional unset, which keeps "no reading" apart from a
            // reading of 0.
            if (text.empty()) {
                continue;
            }
            *value = ReadForeignNumber(text, mapping.decimalComma);
            if (!*value) {
                //: %1 names the field as the file or the mapping calls it (smbg, carbs, glucose, ...): it
                //: stays as it is. %2 is the value, quoted.
                record.refusal =
                    FormatText(Translate("EntryCheck", "%1 is not a number: %2"), {what, Shown(text)});
                return true;
            }
        }
        // Unlike the other cells, the notes are taken untrimmed.
        record.notes = Field(mapping.notesColumn);
        return true;
    }

    std::uint64_t BytesRead() const override { return reader.BytesRead(); }

  private:
    // Gives an empty view for an unmapped column, so callers treat it like a blank cell. The view
    // points into row and holds only until the next row is read.
    std::string_view Field(int column) const {
        return column < 0 ? std::string_view()
                          : std::string_view(row.fields[static_cast<std::size_t>(column)].text);
    }

    CsvMapping mapping;
    CsvReader reader;
    CsvRecord row;
};

} // namespace

std::unique_ptr<ForeignReader> OpenMappedCsv(std::istream& input, const CsvMapping& mapping) {
    return std::make_unique<MappedCsvReader>(input, mapping);
}

// The mapping's decimal comma and unit are used by the reader, its date order by the entry source,
// so the order has to be passed on separately here.
MappedCsvSource::MappedCsvSource(std::istream& input, const CsvMapping& mapping, FileGlucoseUnit diaryUnit) {
    ForeignImportChoices choices;
    choices.diaryUnit = diaryUnit;
    choices.dateOrder = mapping.dates;
    source = std::make_unique<ForeignEntrySource>(OpenMappedCsv(input, mapping), choices);
}

// Deleting the entry source needs its complete type, which this file has from foreign.h.
MappedCsvSource::~MappedCsvSource() = default;

bool MappedCsvSource::Next(SourceRow& row) {
    if (!source->Next(row)) {
        // The problem is found by the inner source, but callers ask this object, so its text is
        // copied over when reading stops.
        fileProblem = source->FileProblem();
        return false;
    }
    return true;
}

std::uint64_t MappedCsvSource::BytesRead() const {
    return source->BytesRead();
}
