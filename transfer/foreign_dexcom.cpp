// Dexcom Clarity's CSV export: the header, then rows without a time stamp
// describing the patient (FirstName, LastName, DateOfBirth), the devices and
// their alert settings, then one event a row: EGV (the sensor's estimated
// glucose), Calibration (a meter reading typed in), Insulin (Fast-Acting or
// Long-Acting), Carbs, and Exercise, Health, Alert and Device events.
//
// Read: the English titles of the G6 and G7 exports, glucose in mg/dL or
// mmol/L ("Glucose Value (mg/dL)" or "(mmol/L)"), the time stamp as written
// ("2022-04-25T08:05:00"). A reading of "Low" or "High" (below 40 or above
// 400 mg/dL) is skipped with its line: it has no number, and storing the
// limit instead would tell the diary a value nobody measured.

#include "foreign_table.h"
#include "translate.h"

namespace {

const char* const kDexcomName = "Dexcom Clarity export";

std::vector<std::string> HeaderPatterns() {
    return {"Index", "Timestamp*", "Event Type", "Event Subtype"};
}

class DexcomReader final : public TableReader {
  public:
    explicit DexcomReader(std::istream& input) : TableReader(input, ',', HeaderPatterns(), kDexcomName) {}

  private:
    void UseHeader() override {
        timestamp = Column("Timestamp*");
        eventType = Column("Event Type");
        subtype = Column("Event Subtype");
        glucose = Column("Glucose Value*");
        insulin = Column("Insulin Value*");
        carbs = Column("Carb Value*");
        UnitFromColumns({glucose});
    }

    bool ReadRow(ForeignRecord& record) override {
        record.when = std::string(Field(timestamp));
        const std::string_view type = Field(eventType);
        const std::string_view kind = Field(subtype);
        if (SameTitle(type, "EGV")) {
            Glucose(glucose, true, record);
        } else if (SameTitle(type, "Calibration")) {
            Glucose(glucose, false, record);
        } else if (SameTitle(type, "Insulin")) {
            const std::optional<double> units = Number(insulin, record);
            if (SameTitle(kind, "Fast-Acting")) {
                record.rapidUnits = units;
            } else if (SameTitle(kind, "Long-Acting")) {
                record.longUnits = units;
            } else {
                record.otherUnits = units;
            }
        } else if (SameTitle(type, "Carbs")) {
            record.carbsGrams = Number(carbs, record);
        } else if (SameTitle(type, "FirstName") || SameTitle(type, "LastName") ||
                   SameTitle(type, "DateOfBirth")) {
            //: %1 is the export's event type, such as FirstName.
            record.skip = FormatText(Translate("ForeignImport", "the patient's details (%1)"), {type});
            return true;
        } else if (SameTitle(type, "Device")) {
            record.skip = Translate("ForeignImport", "the details of a device");
            return true;
        } else if (SameTitle(type, "Alert")) {
            //: %1 is the export's name of the alert, such as High.
            record.skip = kind.empty()
                              ? Translate("ForeignImport", "an alert setting")
                              : FormatText(Translate("ForeignImport", "an alert setting (%1)"), {kind});
            return true;
        } else {
            // Exercise, Health and whatever later versions add.
            //: Stands for the event type of a row that gives none.
            const std::string typeShown =
                type.empty() ? Translate("ForeignImport", "(none)") : std::string(type);
            //: %1 is the export's event type, such as Exercise; %2 its subtype.
            record.skip =
                kind.empty()
                    ? FormatText(Translate("ForeignImport", "an event of type %1"), {typeShown})
                    : FormatText(Translate("ForeignImport", "an event of type %1 (%2)"), {typeShown, kind});
            return true;
        }
        if (record.refusal.empty() && record.skip.empty() && !HoldsValue(record)) {
            //: %1 is the export's event type, such as Insulin.
            record.skip =
                FormatText(Translate("ForeignImport", "an event of type %1 without a value"), {type});
        }
        return true;
    }

    std::optional<std::size_t> timestamp, eventType, subtype, glucose, insulin, carbs;
};

bool RecogniseDexcom(const FileSample& sample) {
    return SampleHasHeader(sample, ',', HeaderPatterns());
}

std::unique_ptr<ForeignReader> OpenDexcom(std::istream& input) {
    return std::make_unique<DexcomReader>(input);
}

} // namespace

ForeignFormat DexcomFormat() {
    return {"dexcom", kDexcomName, RecogniseDexcom, OpenDexcom};
}
