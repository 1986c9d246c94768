// FreeStyle Libre exports: LibreView's CSV (the cloud behind the LibreLink
// app and the readers) and the tab-separated text of the FreeStyle Libre
// desktop software. Both hold one event a row, told by its record type:
// 0 a sensor's stored (historic) reading, 1 a scan, 2 a strip (meter)
// reading, 3 a strip ketone reading, 4 insulin, 5 food, 6 a note (LibreView)
// or a change of the reader's clock (desktop software).
//
// Read: the English titles, in mg/dL or mmol/L (told by the titles), with
// "Long-Acting Insulin (units)" or "Long-Acting Insulin Value (units)", with
// or without the bolus calculator's meal, correction and user change columns;
// the date and time as the file writes them ("25-04-2022 08:00" in Europe,
// "04-25-2022 08:00 AM" in the US, "2022/04/25 08:00" from the desktop
// software). Exports in other languages have translated titles and are not
// recognised.

#include "foreign_table.h"
#include "translate.h"

#include <charconv>

namespace {

// The reader's insulin calculator counts carbohydrates in grams or in
// servings of a size set on the reader; the export does not state that size,
// so a serving is taken as the 15 g the calculator offers first (and the
// usual exchange elsewhere).
constexpr double kGramsPerServing = 15;

const char* const kLibreViewName = "FreeStyle Libre export (LibreView)";
const char* const kDesktopName = "FreeStyle Libre desktop software export";

std::vector<std::string> HeaderPatterns(bool desktop) {
    if (desktop) {
        return {"ID", "Time", "Record Type", "Historic Glucose*"};
    }
    return {"Device", "Serial Number", "Device Timestamp", "Record Type"};
}

class LibreReader final : public TableReader {
  public:
    LibreReader(std::istream& input, bool isDesktop)
        : TableReader(input, isDesktop ? '\t' : ',', HeaderPatterns(isDesktop),
                      isDesktop ? kDesktopName : kLibreViewName),
          desktop(isDesktop) {}

  private:
    void UseHeader() override {
        time = Column(desktop ? "Time" : "Device Timestamp");
        type = Column("Record Type");
        historic = Column("Historic Glucose*");
        scan = Column("Scan Glucose*");
        strip = Column("Strip Glucose*");
        rapid = Column("Rapid-Acting Insulin (units)");
        rapidWithoutUnits = Column("Non-numeric Rapid-Acting Insulin");
        longActing = Column("Long-Acting Insulin*");
        longWithoutUnits = Column("Non-numeric Long-Acting Insulin");
        meal = Column("Meal Insulin (units)");
        correction = Column("Correction Insulin (units)");
        userChange = Column("User Change Insulin (units)");
        grams = Column("Carbohydrates (grams)");
        servings = Column("Carbohydrates (servings)");
        foodWithoutCarbs = Column("Non-numeric Food");
        notes = Column("Notes");
        previousTime = Column("Previous Time");
        updatedTime = Column("Updated Time");
        UnitFromColumns({historic, scan, strip});
    }

    bool ReadRow(ForeignRecord& record) override {
        record.when = std::string(Field(time));
        const std::string_view typeText = Field(type);
        int kind = -1;
        const auto read = std::from_chars(typeText.data(), typeText.data() + typeText.size(), kind);
        if (read.ec != std::errc() || read.ptr != typeText.data() + typeText.size() || kind < 0) {
            //: %1 is what the export's Record Type column holds.
            record.refusal = FormatText(
                Translate("ForeignImport", "the record type \"%1\" is not a number from 0 to 6"), {typeText});
            return true;
        }
        AppendNote(record.notes, Field(notes));
        switch (kind) {
        case 0:
            Glucose(historic, true, record);
            break;
        case 1:
            Glucose(scan, true, record);
            break;
        case 2:
            Glucose(strip, false, record);
            break;
        case 3:
            record.skip = Translate("ForeignImport", "a blood ketone reading, which the diary does not keep");
            return true;
        case 4:
            ReadInsulin(record);
            break;
        case 5:
            ReadFood(record);
            break;
        case 6:
            if (record.notes.empty() && !Field(updatedTime).empty()) {
                //: %1 and %2 are the times as the export writes them.
                record.skip = FormatText(Translate("ForeignImport", "the reader's clock set from %1 to %2"),
                                         {Field(previousTime), Field(updatedTime)});
                return true;
            }
            break;
        default:
            //: %1 is the export's record type, a number.
            record.skip = FormatText(
                Translate("ForeignImport", "a record of type %1, which holds nothing the diary keeps"),
                {std::to_string(kind)});
            return true;
        }
        if (record.refusal.empty() && record.skip.empty() && !HoldsValue(record)) {
            //: %1 is the export's record type, a number.
            record.skip = FormatText(Translate("ForeignImport", "a record of type %1 without a value"),
                                     {std::to_string(kind)});
        }
        return true;
    }

    void ReadInsulin(ForeignRecord& record) const {
        // With the bolus calculator the rapid-acting column holds the whole
        // dose and the other three its parts; their sum stands in only when
        // the whole is missing (a user change may be below zero).
        record.rapidUnits = Number(rapid, record);
        if (!record.rapidUnits) {
            record.rapidUnits =
                SumOf({Number(meal, record), Number(correction, record), Number(userChange, record)});
        }
        record.longUnits = Number(longActing, record);
        if (!record.rapidUnits && !Field(rapidWithoutUnits).empty()) {
            AppendNote(record.notes, "rapid-acting insulin, units not given");
        }
        if (!record.longUnits && !Field(longWithoutUnits).empty()) {
            AppendNote(record.notes, "long-acting insulin, units not given");
        }
    }

    void ReadFood(ForeignRecord& record) const {
        record.carbsGrams = Number(grams, record);
        if (!record.carbsGrams) {
            if (const std::optional<double> count = Number(servings, record)) {
                record.carbsGrams = *count * kGramsPerServing;
            }
        }
        if (!record.carbsGrams && !Field(foodWithoutCarbs).empty()) {
            AppendNote(record.notes, "food, carbohydrates not given");
        }
    }

    bool desktop;
    std::optional<std::size_t> time, type, historic, scan, strip, rapid, rapidWithoutUnits, longActing,
        longWithoutUnits, meal, correction, userChange, grams, servings, foodWithoutCarbs, notes,
        previousTime, updatedTime;
};

bool RecogniseLibreView(const FileSample& sample) {
    return SampleHasHeader(sample, ',', HeaderPatterns(false));
}

std::unique_ptr<ForeignReader> OpenLibreView(std::istream& input) {
    return std::make_unique<LibreReader>(input, false);
}

bool RecogniseLibreDesktop(const FileSample& sample) {
    return SampleHasHeader(sample, '\t', HeaderPatterns(true));
}

std::unique_ptr<ForeignReader> OpenLibreDesktop(std::istream& input) {
    return std::make_unique<LibreReader>(input, true);
}

} // namespace

ForeignFormat LibreViewFormat() {
    return {"libreview", kLibreViewName, RecogniseLibreView, OpenLibreView};
}

ForeignFormat LibreDesktopFormat() {
    return {"libre-desktop", kDesktopName, RecogniseLibreDesktop, OpenLibreDesktop};
}
