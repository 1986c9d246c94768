// Medtronic's exports: CareLink's CSV of a pump and its sensor, and the
// iPro2 professional sensor's export from CareLink iPro.
//
// CareLink: lines about the patient and the devices (Last Name, First Name,
// Patient ID, Start Date, End Date, Device, ...), then sections, each opened
// by a line of "-------" and the device's name and repeating the header
// "Index,Date,Time,New Device Time,BG Reading (mg/dL),...". Each row is one
// pump or sensor event. Read: comma-separated files with decimal points (US)
// and semicolon-separated ones with decimal commas (Europe); glucose in mg/dL
// or mmol/L by the titles; carbohydrates in grams or exchanges; dates as
// written ("4/25/22", "25/04/22", "2022/04/25") joined to the time. Sensor
// Glucose is a sensor's reading, BG Reading and Sensor Calibration BG a
// meter's, Bolus Volume Delivered a rapid-acting dose. A pump's basal rate
// is insulin per hour, not a dose, and is skipped, as are the days' totals of
// the 780G's automatic insulin in its "Aggregated Auto Insulin Data" section.
//
// iPro2: the file is UTF-16 (decoded before it gets here) and tab-separated;
// about eleven lines on the patient and the recorder, then the header with
// Index, Date, Time, Timestamp, Sensor Glucose (mg/dL or mmol/L) and BG
// Reading, dates day first with two-digit years. Read the same way, the time
// from Timestamp when the row has one. The lines before the header are only
// passed over, so their wording, which public descriptions do not agree on,
// does not matter.

#include "foreign_table.h"
#include "translate.h"

namespace {

// CareLink's bolus wizard counts exchanges of 15 g of carbohydrates.
constexpr double kGramsPerExchange = 15;

const char* const kCareLinkName = "Medtronic CareLink export";
const char* const kIPro2Name = "Medtronic iPro2 export";

std::vector<std::string> HeaderPatterns(bool ipro) {
    if (ipro) {
        return {"Index", "Date", "Time", "Timestamp", "Sensor Glucose*"};
    }
    return {"Index", "Date", "Time", "New Device Time"};
}

class MedtronicReader final : public TableReader {
  public:
    MedtronicReader(std::istream& input, char delimiter, bool isIPro)
        : TableReader(input, delimiter, HeaderPatterns(isIPro), isIPro ? kIPro2Name : kCareLinkName),
          ipro(isIPro) {}

  private:
    void UseHeader() override {
        date = Column("Date");
        time = Column("Time");
        timestamp = ipro ? Column("Timestamp") : std::nullopt;
        sensorGlucose = Column("Sensor Glucose*");
        bgReading = Column("BG Reading*");
        calibration = Column("Sensor Calibration BG*");
        bolus = Column("Bolus Volume Delivered*");
        carbGrams = Column("BWZ Carb Input (grams)");
        carbExchanges = Column("BWZ Carb Input (exchanges)");
        basal = Column("Basal Rate*");
        tempBasal = Column("Temp Basal Amount*");
        events.clear();
        for (std::string_view title :
             {"Alarm", "Alert", "Suspend", "Rewind", "Prime Type", "Event Marker", "Sensor Exception",
              "Bolus Type", "BWZ Estimate (U)", "Temp Basal Type", "BG Source"}) {
            if (const std::optional<std::size_t> column = Column(title)) {
                events.push_back(*column);
            }
        }
        UnitFromColumns({sensorGlucose, bgReading, calibration});
    }

    bool ReadRow(ForeignRecord& record) override {
        if (TrimBlanks(Row().fields.front().text).starts_with("-------")) {
            // A section's line: its name says whether it holds days' totals.
            aggregated = false;
            for (const CsvField& field : Row().fields) {
                aggregated = aggregated || field.text.find("Aggregated") != std::string::npos;
            }
            return false;
        }
        const std::string_view stamp = Field(timestamp);
        if (!stamp.empty()) {
            record.when = std::string(stamp);
        } else if (!Field(date).empty() || !Field(time).empty()) {
            record.when = std::string(Field(date)) + " " + std::string(Field(time));
        }
        if (aggregated) {
            record.skip =
                Translate("ForeignImport", "a day's total of the pump's automatic insulin, not one dose");
            return true;
        }
        if (!Field(bgReading).empty()) {
            Glucose(bgReading, false, record);
        } else if (!Field(calibration).empty()) {
            Glucose(calibration, false, record);
        } else {
            Glucose(sensorGlucose, true, record);
        }
        const std::optional<double> delivered = Number(bolus, record);
        if (delivered && *delivered != 0) {
            record.rapidUnits = delivered;
        }
        std::optional<double> carbs = Number(carbGrams, record);
        if (!carbs) {
            if (const std::optional<double> exchanges = Number(carbExchanges, record)) {
                carbs = *exchanges * kGramsPerExchange;
            }
        }
        // The bolus wizard writes 0 when only a correction was asked for.
        if (carbs && *carbs != 0) {
            record.carbsGrams = carbs;
        }
        if (record.refusal.empty() && record.skip.empty() && !HoldsValue(record)) {
            record.skip = WhatEvent(delivered);
        }
        return true;
    }

    // What a row without a reading, dose or carbohydrates is, for the list of skipped rows.
    std::string WhatEvent(const std::optional<double>& delivered) const {
        if (delivered) {
            return Translate("ForeignImport", "a bolus of which 0 U was delivered");
        }
        for (std::optional<std::size_t> rate : {basal, tempBasal}) {
            if (!Field(rate).empty()) {
                //: %1 is the export's column title, %2 the rate it holds.
                return FormatText(
                    Translate("ForeignImport", "the pump's basal rate (%1 %2): a rate, not a dose"),
                    {Title(*rate), Field(rate)});
            }
        }
        for (std::size_t column : events) {
            if (!Field(column).empty()) {
                //: %1 is the export's column title, %2 what the row holds there.
                return FormatText(ipro ? Translate("ForeignImport", "a recorder event (%1 %2)")
                                       : Translate("ForeignImport", "a pump event (%1 %2)"),
                                  {Title(column), Field(column)});
            }
        }
        return Translate("ForeignImport", "a row without a reading, dose or carbohydrates");
    }

    bool ipro;
    bool aggregated = false;
    std::optional<std::size_t> date, time, timestamp, sensorGlucose, bgReading, calibration, bolus, carbGrams,
        carbExchanges, basal, tempBasal;
    std::vector<std::size_t> events;
};

// CareLink writes commas in the US and semicolons where the comma is the decimal mark.
std::optional<char> CareLinkDelimiter(const FileSample& sample) {
    for (char delimiter : {',', ';'}) {
        if (SampleHasHeader(sample, delimiter, HeaderPatterns(false))) {
            return delimiter;
        }
    }
    return std::nullopt;
}

bool RecogniseCareLink(const FileSample& sample) {
    return CareLinkDelimiter(sample).has_value();
}

std::unique_ptr<ForeignReader> OpenCareLink(std::istream& input) {
    const char delimiter = CareLinkDelimiter(ReadSample(input)).value_or(',');
    return std::make_unique<MedtronicReader>(input, delimiter, false);
}

bool RecogniseIPro2(const FileSample& sample) {
    return SampleHasHeader(sample, '\t', HeaderPatterns(true));
}

std::unique_ptr<ForeignReader> OpenIPro2(std::istream& input) {
    return std::make_unique<MedtronicReader>(input, '\t', true);
}

} // namespace

ForeignFormat CareLinkFormat() {
    return {"carelink", kCareLinkName, RecogniseCareLink, OpenCareLink};
}

ForeignFormat IPro2Format() {
    return {"ipro2", kIPro2Name, RecogniseIPro2, OpenIPro2};
}
