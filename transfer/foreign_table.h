#pragma once

// What the formats that are tables share: the header found among the title
// lines before it by its column names, columns looked up by title, glucose
// units read from titles, numbers as the exports write them, and a reader
// that hands each data row to its format.

#include "csv.h"
#include "foreign.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// text without the blanks around it.
std::string_view TrimBlanks(std::string_view text);
// a and b equal, ASCII case and the blanks around a ignored.
bool SameTitle(std::string_view a, std::string_view b);

// A column title a format looks for: the whole title, case ignored, or, when
// the pattern ends with '*', a title starting with the rest ("Historic
// Glucose*" for both "Historic Glucose mg/dL" and "Historic Glucose mmol/L").
bool TitleMatches(std::string_view title, std::string_view pattern);

// One line's fields, split by delimiter outside quotes, a doubled quote inside
// them standing for one, as CsvReader reads a sound line.
std::vector<std::string> SplitLine(std::string_view line, char delimiter);

// True when one of the sample's lines, split by delimiter, has a column for
// every pattern.
bool SampleHasHeader(const FileSample& sample, char delimiter, const std::vector<std::string>& patterns);

// The glucose unit a column's title names ("... mg/dL", "(mmol/L)").
FileGlucoseUnit UnitOfTitle(std::string_view title);

// A number as the exports write it: a decimal comma when the field holds a
// comma and no point (quoted in comma-separated files, as LibreView writes
// European insulin doses; bare in semicolon-separated ones), else a point.
// Their values never reach the thousands where a comma would group digits.
std::optional<double> ReadFieldNumber(std::string_view text);

// Adds text to notes, after what is there ("; " between); blank text adds nothing.
void AppendNote(std::string& notes, std::string_view text);

// True when the record holds something an entry is made of.
bool HoldsValue(const ForeignRecord& record);

// The sum of the values given; nothing when none is.
std::optional<double> SumOf(std::initializer_list<std::optional<double>> values);

// Reads a table whose header comes after title lines: finds the header (again
// after each section line, for files of sections), and hands every data row
// to ReadRow. A file without the header in its first kSampleLines lines has a
// FileProblem that names the columns looked for.
class TableReader : public ForeignReader {
  public:
    bool Next(ForeignRecord& record) final;
    std::uint64_t BytesRead() const final { return csv.BytesRead(); }

  protected:
    // headerPatterns: the columns a line must have to be the header.
    TableReader(std::istream& input, char delimiter, std::vector<std::string> headerPatterns,
                std::string formatName);

    // The header was just read (the first time, or again in a new section):
    // look the columns up.
    virtual void UseHeader() = 0;
    // Fills record (its line set, the rest empty) from Row(); false when the
    // row gives no record at all (a section line).
    virtual bool ReadRow(ForeignRecord& record) = 0;

    // The first column of the header matching pattern (see TitleMatches).
    std::optional<std::size_t> Column(std::string_view pattern) const;
    const std::string& Title(std::size_t column) const { return titles[column]; }
    const CsvRecord& Row() const { return row; }
    // The text of column in the current row; empty when the column is absent
    // or the row ends before it.
    std::string_view Field(std::optional<std::size_t> column) const;
    // The number in column; nothing for an empty field. A field that is not
    // a number refuses the record and names the column.
    std::optional<double> Number(std::optional<std::size_t> column, ForeignRecord& record) const;
    // Reads the glucose of column into record with the unit of its title.
    // "Low" or "High" (and "LO", "HI") skip the record: the device measured
    // outside its range, and any number put there would mislead. A row that
    // holds more (a dose, carbohydrates) is kept, the reading in its notes.
    void Glucose(std::optional<std::size_t> column, bool sensor, ForeignRecord& record);
    // FileUnit from the titles of the glucose columns, when they agree.
    void UnitFromColumns(std::initializer_list<std::optional<std::size_t>> glucoseColumns);

  private:
    bool RowIsHeader() const;

    CsvReader csv;
    CsvRecord row;
    std::vector<std::string> headerPatterns;
    std::string formatName;
    std::vector<std::string> titles;
    // The glucose unit each title names, looked up once a header rather than once a row.
    std::vector<FileGlucoseUnit> titleUnits;
    bool headerFound = false;
    std::size_t linesBeforeHeader = 0;
    // The current row's reading outside the device's range, as a note.
    std::string readingOutsideRange;
};

// The formats that are tables, each in its file, for ForeignFormats().
ForeignFormat LibreViewFormat();
ForeignFormat LibreDesktopFormat();
ForeignFormat DexcomFormat();
ForeignFormat CareLinkFormat();
ForeignFormat IPro2Format();
ForeignFormat MySugrFormat();
