// Diaguard's backup (its Android app, "Backup" as CSV): fields separated by
// semicolons, each quoted. A "meta" line with the app's database version comes
// first; then the user's "tag" and "food" lines (a food with its
// carbohydrates per 100 g); then each "entry" (date and time, note) followed
// by its "measurement" lines (a category, then its values: blood sugar in
// mg/dL; insulin as bolus, correction and basal units; a meal's carbohydrates
// in grams; activity, HbA1c, weight, pulse, pressure, oxygen saturation), a
// meal's "foodEaten" lines (food, grams) and the entry's "entryTag" lines.
// Values are stored in those units whatever the app shows. Database version
// 18 wrote a measurement as its value, then its category ("bolus" for
// insulin). One record is made of each entry.

#include "foreign_diaguard.h"

#include "csv.h"
#include "translate.h"

#include <charconv>
#include <cmath>
#include <deque>
#include <map>

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return lower;
}

// A value as Java's Float.toString writes it: "120.0", also "1.0E-4".
std::optional<double> ReadValue(std::string_view text) {
    if (std::optional<double> value = ReadForeignNumber(text, false)) {
        return value;
    }
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string GramsText(double grams) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, grams);
    return std::string(text, written.ptr);
}

void AddTo(std::optional<double>& sum, double value) {
    if (value != 0) {
        sum = sum.value_or(0) + value;
    }
}

void AddListItem(std::string& list, std::string_view item) {
    if (!list.empty()) {
        list += ", ";
    }
    list += item;
}

// An entry being gathered, with what its lines added.
struct Entry {
    ForeignRecord record;
    std::optional<double> carbs;
    std::string tags;
    std::string foods;
    std::string otherCategories;
    bool meal = false;
};

class DiaguardReader : public ForeignReader {
  public:
    explicit DiaguardReader(std::istream& in) : reader(in, ';') { fileUnit = FileGlucoseUnit::kMgPerDl; }

    bool Next(ForeignRecord& record) override {
        while (ready.empty() && !ended) {
            ReadLine();
        }
        if (ready.empty()) {
            return false;
        }
        record = std::move(ready.front());
        ready.pop_front();
        return true;
    }

    std::uint64_t BytesRead() const override { return reader.BytesRead(); }

  private:
    const std::string& Field(std::size_t index) const {
        static const std::string none;
        return index < line.fields.size() ? line.fields[index].text : none;
    }

    void ReadLine() {
        if (!reader.Next(line)) {
            if (!metaRead) {
                //: "meta" is the word the file's first line starts with: it stays as it is.
                fileProblem = Translate("ForeignImport",
                                        "the file is empty: a Diaguard backup starts with its \"meta\" line");
            }
            Finish();
            ended = true;
            return;
        }
        if (!metaRead) {
            metaRead = true;
            if (line.error.empty() && Field(0) == "meta") {
                // The version only tells the measurement layout apart; any number reads.
                oldLayout = Field(1) == "18";
                return;
            }
            //: "meta" is the word the file's first line starts with: it stays as it is.
            fileProblem =
                Translate("ForeignImport",
                          "the file is not a Diaguard backup: it does not start with its \"meta\" line");
            ended = true;
            return;
        }
        if (!line.error.empty()) {
            Finish();
            ForeignRecord refused;
            refused.line = line.line;
            refused.refusal = line.error;
            ready.push_back(std::move(refused));
            return;
        }
        const std::string key = Field(0);
        if (key == "entry") {
            Finish();
            StartEntry();
        } else if (key == "food") {
            if (const std::optional<double> carbs = ReadValue(Field(4)); carbs && !Field(1).empty()) {
                foodCarbs[Field(1)] = *carbs;
            }
        } else if (key == "measurement" || key == "entryTag" || key == "foodEaten") {
            if (!entry) {
                ForeignRecord refused;
                refused.line = line.line;
                //: %1 is the kind of line as the file names it (measurement, entryTag, foodEaten); "entry"
                //: stays as it is, too.
                refused.refusal =
                    FormatText(Translate("ForeignImport", "a \"%1\" line before any \"entry\" line"), {key});
                ready.push_back(std::move(refused));
            } else if (!entry->record.refusal.empty()) {
                // A refused entry's lines go with it.
            } else if (key == "measurement") {
                AddMeasurement();
            } else if (key == "entryTag") {
                AddListItem(entry->tags, Field(1));
            } else {
                AddFood();
            }
        }
        // "tag" lines, and kinds of line a later version may add, hold nothing for an entry.
    }

    void StartEntry() {
        entry.emplace();
        entry->record.line = line.line;
        entry->record.when = Field(1);
        entry->record.notes = Field(2);
        if (entry->record.when.empty()) {
            entry->record.refusal = Translate("ForeignImport", "an entry without its date and time");
        }
    }

    void AddMeasurement() {
        const std::string category = Lower(oldLayout ? Field(2) : Field(1));
        const std::size_t first = oldLayout ? 1 : 2;
        const std::size_t count = oldLayout ? 1 : line.fields.size() - std::min(line.fields.size(), first);
        std::vector<double> values;
        for (std::size_t index = first; index < first + count; ++index) {
            const std::optional<double> value = ReadValue(Field(index));
            if (!value) {
                //: %1 is a line number; %2 the measurement's category as the file names it (bloodsugar,
                //: insulin, meal, ...); %3 the value.
                entry->record.refusal =
                    FormatText(Translate("ForeignImport", "line %1: the %2 value \"%3\" is not a number"),
                               {std::to_string(line.line), category, Field(index)});
                return;
            }
            values.push_back(*value);
        }
        values.resize(std::max<std::size_t>(values.size(), 3), 0);
        ForeignRecord& record = entry->record;
        if (category == "bloodsugar") {
            if (values[0] > 0) {
                record.glucose = values[0];
                record.unit = FileGlucoseUnit::kMgPerDl;
            }
        } else if (category == "insulin" || category == "bolus") {
            // Bolus and correction are both rapid-acting; basal is the long-acting insulin.
            AddTo(record.rapidUnits, values[0]);
            AddTo(record.rapidUnits, values[1]);
            AddTo(record.longUnits, values[2]);
        } else if (category == "meal") {
            entry->meal = true;
            AddTo(entry->carbs, values[0]);
        } else {
            AddListItem(entry->otherCategories, category);
        }
    }

    void AddFood() {
        const std::optional<double> grams = ReadValue(Field(2));
        if (!grams || Field(1).empty()) {
            return;
        }
        AddListItem(entry->foods, GramsText(*grams) + " g " + Field(1));
        // Only the user's own foods are in the backup; the carbohydrates of the
        // app's common foods are not, and the food stays in the notes alone.
        const auto food = foodCarbs.find(Field(1));
        if (food != foodCarbs.end()) {
            AddTo(entry->carbs, *grams * food->second / 100);
        }
    }

    // The entry gathered so far, made a record.
    void Finish() {
        if (!entry) {
            return;
        }
        ForeignRecord& record = entry->record;
        if (record.refusal.empty()) {
            if (entry->carbs && *entry->carbs > 0) {
                record.carbsGrams = entry->carbs;
            }
            const auto add = [&record](std::string_view label, const std::string& list) {
                if (!list.empty()) {
                    record.notes += std::string(record.notes.empty() ? "" : "; ") + std::string(label) + list;
                }
            };
            add("Tags: ", entry->tags);
            add("Food: ", entry->foods);
            const bool holdsValue =
                record.glucose || record.rapidUnits || record.longUnits || record.carbsGrams;
            if (!holdsValue && record.notes.empty()) {
                record.skip = entry->otherCategories.empty()
                                  ? (entry->meal ? Translate("ForeignImport", "a meal without carbohydrates")
                                                 : Translate("ForeignImport", "an entry without values"))
                                  : entry->otherCategories;
            }
        }
        ready.push_back(std::move(record));
        entry.reset();
    }

    CsvReader reader;
    CsvRecord line;
    std::deque<ForeignRecord> ready;
    std::optional<Entry> entry;
    // The user's foods: carbohydrates in grams per 100 g.
    std::map<std::string, double> foodCarbs;
    bool metaRead = false;
    bool oldLayout = false;
    bool ended = false;
};

// The fields of a line as Diaguard writes it, each quoted: "meta";"23".
std::vector<std::string> SplitQuoted(std::string_view text) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            if (quoted && at + 1 < text.size() && text[at + 1] == '"') {
                fields.back().push_back('"');
                ++at;
            } else {
                quoted = !quoted;
            }
        } else if (c == ';' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back().push_back(c);
        }
    }
    return fields;
}

} // namespace

bool RecogniseDiaguard(const FileSample& sample) {
    if (sample.lines.empty()) {
        return false;
    }
    std::string_view first = sample.lines[0];
    if (first.starts_with("\xef\xbb\xbf")) {
        first.remove_prefix(3);
    }
    const std::vector<std::string> meta = SplitQuoted(first);
    if (meta.size() != 2 || meta[0] != "meta" || meta[1].empty() ||
        meta[1].find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    // The lines after it are Diaguard's kinds, when there are any.
    for (std::size_t index = 1; index < sample.lines.size(); ++index) {
        if (sample.lines[index].empty()) {
            continue;
        }
        const std::string key = SplitQuoted(sample.lines[index])[0];
        if (key != "entry" && key != "measurement" && key != "tag" && key != "food" && key != "entryTag" &&
            key != "foodEaten") {
            return false;
        }
        break;
    }
    return true;
}

std::unique_ptr<ForeignReader> OpenDiaguard(std::istream& input) {
    return std::make_unique<DiaguardReader>(input);
}
