// mySugr's CSV export: one logbook entry a row, every field quoted, the date
// ("Apr 25, 2022") and the time ("3:05:21 PM") in columns of their own, and a
// column for each value the app logs.
//
// Read: the English titles, lower-case as the app writes them now or
// capitalised as older versions did ("Blood Glucose Measurement (mg/dL)"),
// "blood sugar measurement" as some versions call it, glucose in mg/dL or
// mmol/L by the title, decimal points or (some locales) commas. Pen and pump
// bolus units are rapid-acting; the bolus calculator's meal and correction
// parts stand for the dose only when neither is given (they are its parts);
// basal injection units are long-acting. The note, the meal's description and
// the tags become the entry's notes. Activity, steps, blood pressure, weight,
// HbA1c, ketones and temporary basal rates have no place in the diary.

#include "foreign_table.h"
#include "translate.h"

namespace {

const char* const kMySugrName = "mySugr export";

std::vector<std::string> HeaderPatterns() {
    return {"date", "time", "tags", "basal injection units", "note"};
}

class MySugrReader final : public TableReader {
  public:
    explicit MySugrReader(std::istream& input) : TableReader(input, ',', HeaderPatterns(), kMySugrName) {}

  private:
    void UseHeader() override {
        date = Column("date");
        time = Column("time");
        glucose = Column("blood glucose measurement*");
        if (!glucose) {
            glucose = Column("blood sugar measurement*");
        }
        pen = Column("insulin injection units (pen)");
        pump = Column("insulin injection units (pump)");
        basal = Column("basal injection units");
        meal = Column("insulin (meal)");
        correction = Column("insulin (correction)");
        carbs = Column("meal carbohydrates*");
        mealDescription = Column("meal descriptions");
        note = Column("note");
        tags = Column("tags");
        UnitFromColumns({glucose});
    }

    bool ReadRow(ForeignRecord& record) override {
        record.when = std::string(Field(date)) + " " + std::string(Field(time));
        Glucose(glucose, false, record);
        record.rapidUnits = SumOf({Number(pen, record), Number(pump, record)});
        if (!record.rapidUnits) {
            record.rapidUnits = SumOf({Number(meal, record), Number(correction, record)});
        }
        record.longUnits = Number(basal, record);
        record.carbsGrams = Number(carbs, record);
        AppendNote(record.notes, Field(note));
        AppendNote(record.notes, Field(mealDescription));
        AppendNote(record.notes, Field(tags));
        if (record.refusal.empty() && record.skip.empty() && !HoldsValue(record)) {
            record.skip =
                Translate("ForeignImport",
                          "an entry without glucose, insulin, carbohydrates or a note (activity, weight, "
                          "blood pressure and the like have no place in the diary)");
        }
        return true;
    }

    std::optional<std::size_t> date, time, glucose, pen, pump, basal, meal, correction, carbs,
        mealDescription, note, tags;
};

bool RecogniseMySugr(const FileSample& sample) {
    return SampleHasHeader(sample, ',', HeaderPatterns());
}

std::unique_ptr<ForeignReader> OpenMySugr(std::istream& input) {
    return std::make_unique<MySugrReader>(input);
}

} // namespace

ForeignFormat MySugrFormat() {
    return {"mysugr", kMySugrName, RecogniseMySugr, OpenMySugr};
}
