// Nightscout's JSON: what its API gives for /api/v1/entries.json and
// /api/v1/treatments.json (an array of objects, the entries one often all on
// one line), and for API v3 ({"status":200,"result":[...]}). xDrip+ and
// AndroidAPS upload to Nightscout rather than write such files themselves;
// the objects they upload carry their own fields (AndroidAPS: "isSMB",
// "type", "isBasalInsulin"; xDrip+: "insulinInjections"), read below. A file
// whose top level is an object has each array member read the same way, so
// one that holds {"entries":[...],"treatments":[...]} reads too; each object
// is told by its own fields, not by the array it is in.
//
// Years of five-minute readings are a hundred thousand objects and tens of
// megabytes: the reader splits the file into its objects itself and parses
// one object at a time.

#include "foreign_nightscout.h"

#include "buffered_input.h"
#include "translate.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>

namespace {

using Json = nlohmann::json;
constexpr int kEnd = BufferedInput::kEnd;
// Far beyond any entry or treatment; a larger object is refused, not held.
constexpr std::size_t kLargestObject = 1024 * 1024;

bool IsBlank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether the text has "key" as an object's key: the quoted name, blanks, a colon.
bool HasKey(std::string_view text, std::string_view key) {
    const std::string quoted = "\"" + std::string(key) + "\"";
    for (std::size_t at = text.find(quoted); at != std::string_view::npos; at = text.find(quoted, at + 1)) {
        std::size_t next = at + quoted.size();
        while (next < text.size() && IsBlank(static_cast<unsigned char>(text[next]))) {
            ++next;
        }
        if (next < text.size() && text[next] == ':') {
            return true;
        }
    }
    return false;
}

// A number the object states, as a JSON number or a text of one ("sgv":"120" occurs).
std::optional<double> NumberField(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return std::nullopt;
    }
    if (found->is_number()) {
        const double value = found->get<double>();
        return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    }
    if (found->is_string()) {
        return ReadForeignNumber(found->get_ref<const std::string&>(), false);
    }
    return std::nullopt;
}

std::string TextField(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool TrueField(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

// The time as the object writes it: its text when it has one (keeping the
// offset as written), else the epoch milliseconds' digits.
std::string WhenOf(const Json& object) {
    for (const char* key : {"dateString", "created_at", "sysTime", "timestamp", "date"}) {
        std::string text = TextField(object, key);
        if (!text.empty()) {
            return text;
        }
    }
    for (const char* key : {"date", "mills", "timestamp"}) {
        const auto found = object.find(key);
        if (found == object.end() || !found->is_number()) {
            continue;
        }
        if (found->is_number_integer()) {
            return found->dump();
        }
        const double value = found->get<double>();
        if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e18) {
            return std::to_string(static_cast<std::int64_t>(value));
        }
    }
    return {};
}

std::string UnitsText(double units) {
    std::string text = Json(units).dump();
    if (text.size() > 2 && text.ends_with(".0")) {
        text.resize(text.size() - 2);
    }
    return text;
}

void AddNote(std::string& notes, std::string_view note) {
    if (note.empty()) {
        return;
    }
    if (!notes.empty()) {
        notes += "; ";
    }
    notes += note;
}

// xDrip+ names each insulin of a treatment in "insulinInjections", a JSON text
// of [{"insulin":"Novorapid","units":4.0}]: the names, for the notes.
std::string InsulinNames(const Json& object) {
    const auto found = object.find("insulinInjections");
    if (found == object.end()) {
        return {};
    }
    Json injections =
        found->is_string() ? Json::parse(found->get_ref<const std::string&>(), nullptr, false) : *found;
    if (!injections.is_array()) {
        return {};
    }
    std::string names;
    for (const Json& injection : injections) {
        if (!injection.is_object()) {
            continue;
        }
        const std::string name = TextField(injection, "insulin");
        const std::optional<double> units = NumberField(injection, "units");
        if (!name.empty() && units && *units > 0) {
            AddNote(names, name + " " + UnitsText(*units) + " U");
        }
    }
    return names;
}

void ReadEntry(const Json& object, const std::string& type, ForeignRecord& record) {
    if (type == "sgv" || type == "mbg") {
        const std::optional<double> value = NumberField(object, type.c_str());
        if (!value) {
            //: %1 is the entry's type as the file writes it (sgv, mbg): it stays as it is.
            record.refusal =
                FormatText(Translate("ForeignImport", "a \"%1\" entry without a number in \"%1\""), {type});
            return;
        }
        // Below 39 a Dexcom sensor's value is a status code, which Nightscout shows as no reading.
        if (type == "sgv" && *value < 39) {
            //: %1 is the code, a number; sgv is the file's word for a sensor reading.
            record.skip =
                FormatText(Translate("ForeignImport", "a sensor status code (sgv %1), not a reading"),
                           {UnitsText(*value)});
            return;
        }
        record.glucose = *value;
        record.unit = FileGlucoseUnit::kMgPerDl;
        record.sensor = type == "sgv";
        return;
    }
    //: %1 is the entry's type as the file writes it.
    record.skip = type == "cal" ? Translate("ForeignImport", "a sensor calibration (cal)")
                                : FormatText(Translate("ForeignImport", "a \"%1\" entry"), {type});
}

bool IsDoseOrMealEvent(std::string_view eventType) {
    for (std::string_view known : {"Meal Bolus", "Snack Bolus", "Correction Bolus", "Bolus", "Combo Bolus",
                                   "Carb Correction", "Note", "BG Check", "<none>", "<None>", ""}) {
        if (eventType == known) {
            return true;
        }
    }
    return false;
}

void ReadTreatment(const Json& object, const std::string& eventType, ForeignRecord& record) {
    if (eventType == "Temp Basal") {
        //: Temp Basal is the file's event type: it stays as it is.
        record.skip = Translate("ForeignImport", "Temp Basal (a pump's basal rate, not a dose)");
        return;
    }
    // AndroidAPS's priming of the pump's line is no dose either.
    if (TextField(object, "type") == "PRIMING") {
        //: %1 is the file's event type.
        record.skip = FormatText(Translate("ForeignImport", "%1 (priming the pump)"), {eventType});
        return;
    }
    // A combo bolus states its whole dose in "enteredinsulin", the part given at once in "insulin".
    std::optional<double> insulin = NumberField(object, "enteredinsulin");
    if (!insulin || eventType != "Combo Bolus") {
        insulin = NumberField(object, "insulin");
    }
    const std::string notes = TextField(object, "notes");
    AddNote(record.notes, notes);
    if (insulin && *insulin > 0) {
        const std::string names = InsulinNames(object);
        if (TrueField(object, "isBasalInsulin")) {
            record.longUnits = *insulin;
        } else if (!names.empty()) {
            // xDrip+ logs any insulin (a basal one too) as a bolus: the names tell, the kind does not.
            record.otherUnits = *insulin;
            AddNote(record.notes, names);
        } else {
            record.rapidUnits = *insulin;
        }
    }
    const std::optional<double> carbs = NumberField(object, "carbs");
    if (carbs && *carbs > 0) {
        record.carbsGrams = *carbs;
    }
    const std::optional<double> glucose = NumberField(object, "glucose");
    if (glucose && *glucose > 0) {
        record.glucose = *glucose;
        std::string units = TextField(object, "units");
        for (char& c : units) {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        record.unit = units.starts_with("mmol") ? FileGlucoseUnit::kMmolPerL
                      : units.starts_with("mg") ? FileGlucoseUnit::kMgPerDl
                                                : FileGlucoseUnit::kUnstated;
        record.sensor = TextField(object, "glucoseType") == "Sensor";
    }
    const bool holdsValue =
        record.rapidUnits || record.longUnits || record.otherUnits || record.carbsGrams || record.glucose;
    if (IsDoseOrMealEvent(eventType)) {
        if (!holdsValue && record.notes.empty()) {
            //: %1 is the file's event type, such as Meal Bolus.
            record.skip =
                eventType.empty()
                    ? Translate("ForeignImport", "a treatment without insulin, carbs, glucose or notes")
                    : FormatText(Translate("ForeignImport", "%1 without insulin, carbs, glucose or notes"),
                                 {eventType});
        }
        return;
    }
    // A device or pump event (Site Change, Sensor Start, Profile Switch, ...): skipped, unless
    // it carries a reading, a dose or carbs, which are kept with what the event was.
    if (!holdsValue) {
        record.skip = eventType;
        return;
    }
    std::string what = eventType;
    AddNote(what, record.notes);
    record.notes = what;
}

class NightscoutReader : public ForeignReader {
  public:
    explicit NightscoutReader(std::istream& in) : input(in) {}

    bool Next(ForeignRecord& record) override {
        if (!fileProblem.empty()) {
            return false;
        }
        if (!started) {
            started = true;
            if (input.Ahead("\xef\xbb\xbf")) {
                Get();
                Get();
                Get();
            }
            SkipBlanks();
            const int c = Get();
            if (c == '[') {
                inArray = true;
            } else if (c == '{') {
                inWrapper = true;
            } else {
                fileProblem =
                    c == kEnd ? Translate("ForeignImport", "the file is empty")
                              : Translate("ForeignImport",
                                          "the file is not Nightscout's JSON: it does not start with [ or {");
                return false;
            }
        }
        for (;;) {
            if (inArray) {
                SkipBlanks();
                const int c = Peek();
                if (c == kEnd) {
                    return CutShort(record);
                }
                if (c == ']') {
                    Get();
                    inArray = false;
                    continue;
                }
                if (c == ',') {
                    Get();
                    continue;
                }
                record = ForeignRecord{};
                record.line = line;
                if (c == '{') {
                    ReadObject(record);
                } else {
                    const std::uint64_t before = input.BytesRead();
                    SkipValue();
                    if (input.BytesRead() == before) {
                        Get(); // a stray "}"
                    }
                    record.refusal =
                        Translate("ForeignImport", "an element of the array that is not an object");
                }
                return true;
            }
            if (inWrapper) {
                SkipBlanks();
                const int c = Get();
                if (c == kEnd) {
                    return CutShort(record);
                }
                if (c == '}') {
                    inWrapper = false;
                    continue;
                }
                if (c != '"') {
                    // A comma or colon between members; stray text is passed over.
                    continue;
                }
                SkipString();
                SkipBlanks();
                if (Peek() == ':') {
                    Get();
                }
                SkipBlanks();
                if (Peek() == '[') {
                    Get();
                    inArray = true;
                } else {
                    SkipValue();
                }
                continue;
            }
            return false;
        }
    }

    std::uint64_t BytesRead() const override { return input.BytesRead(); }

  private:
    int Peek() { return input.Peek(); }
    int Get() {
        const int c = input.Get();
        if (c == '\n') {
            ++line;
        }
        return c;
    }
    void SkipBlanks() {
        while (IsBlank(Peek())) {
            Get();
        }
    }

    // Past the rest of a string whose opening quote was taken, escapes included; kept in
    // text while keep is set and text stays within kLargestObject.
    void SkipString(bool& keep) {
        for (int c = Get(); c != kEnd; c = Get()) {
            Keep(c, keep);
            if (c == '"') {
                return;
            }
            if (c == '\\') {
                const int escaped = Get();
                if (escaped == kEnd) {
                    return;
                }
                Keep(escaped, keep);
            }
        }
    }
    void SkipString() {
        bool keep = false;
        SkipString(keep);
    }
    void Keep(int c, bool& keep) {
        if (!keep) {
            return;
        }
        if (text.size() >= kLargestObject) {
            keep = false;
            text.clear();
            return;
        }
        text.push_back(static_cast<char>(c));
    }

    // Past one value of any kind: a string, an object or array with all inside it, or a literal.
    void SkipValue() {
        std::size_t depth = 0;
        for (;;) {
            const int c = Peek();
            if (c == kEnd) {
                return;
            }
            if (depth == 0 && (c == ',' || c == ']' || c == '}')) {
                return;
            }
            Get();
            if (c == '"') {
                SkipString();
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                --depth;
            }
            if (depth == 0 && (c == '"' || c == '}' || c == ']')) {
                return;
            }
        }
    }

    // One object, from its "{" to its matching "}", parsed and read into record.
    void ReadObject(ForeignRecord& record) {
        text.clear();
        bool keep = true;
        std::size_t depth = 0;
        for (;;) {
            const int c = Get();
            if (c == kEnd) {
                record.refusal = Translate("ForeignImport",
                                           "the file ends inside this object: it may have been cut short");
                inArray = false;
                inWrapper = false;
                return;
            }
            Keep(c, keep);
            if (c == '"') {
                SkipString(keep);
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                break;
            }
        }
        if (!keep) {
            record.refusal = Translate("ForeignImport",
                                       "an object over 1 MB, larger than any Nightscout entry or treatment");
            return;
        }
        const Json object = Json::parse(text, nullptr, false);
        if (object.is_discarded() || !object.is_object()) {
            record.refusal = Translate("ForeignImport", "this object is not valid JSON");
            return;
        }
        Interpret(object, record);
    }

    static void Interpret(const Json& object, ForeignRecord& record) {
        record.when = WhenOf(object);
        if (record.when.empty()) {
            //: dateString, created_at, date and mills are the file's keys: they stay as they are.
            record.refusal = Translate("ForeignImport",
                                       "an object without a time (no dateString, created_at, date or mills)");
            return;
        }
        const auto eventType = object.find("eventType");
        if (eventType != object.end()) {
            ReadTreatment(object, eventType->is_string() ? eventType->get<std::string>() : std::string(),
                          record);
            return;
        }
        std::string type = TextField(object, "type");
        if (type.empty()) {
            type = object.contains("sgv") ? "sgv" : object.contains("mbg") ? "mbg" : "";
        }
        if (type.empty()) {
            // Treatments from some uploaders leave out the event type; what they hold tells.
            if (object.contains("insulin") || object.contains("carbs") || object.contains("glucose")) {
                ReadTreatment(object, "", record);
            } else {
                record.skip = Translate("ForeignImport",
                                        "an object that is neither a Nightscout entry nor a treatment");
            }
            return;
        }
        ReadEntry(object, type, record);
    }

    // The end of the file before the array or object closed.
    bool CutShort(ForeignRecord& record) {
        inArray = false;
        inWrapper = false;
        record = ForeignRecord{};
        record.line = line;
        record.refusal = Translate("ForeignImport",
                                   "the file ends before its closing bracket: it may have been cut short");
        return true;
    }

    BufferedInput input;
    std::string text;
    std::int64_t line = 1;
    bool started = false;
    bool inArray = false;
    bool inWrapper = false;
};

} // namespace

bool RecogniseNightscout(const FileSample& sample) {
    std::string_view text = sample.text;
    if (text.starts_with("\xef\xbb\xbf")) {
        text.remove_prefix(3);
    }
    while (!text.empty() && IsBlank(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    if (text.empty() || (text.front() != '[' && text.front() != '{')) {
        return false;
    }
    // The first objects' keys; the sample may end inside the array.
    const bool entry = HasKey(text, "sgv") || HasKey(text, "mbg") || HasKey(text, "eventType");
    const bool time = HasKey(text, "dateString") || HasKey(text, "created_at") || HasKey(text, "date") ||
                      HasKey(text, "mills");
    return entry && time;
}

std::unique_ptr<ForeignReader> OpenNightscout(std::istream& input) {
    return std::make_unique<NightscoutReader>(input);
}
