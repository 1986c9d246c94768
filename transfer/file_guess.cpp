/*
 * Guesses what a file to import is and which of its CSV columns hold what, from its first lines
 * and header words alone. The functions that read the stream rewind it before returning, so they
 * can be called one after another on the same input. The names from CsvColumnNames feed
 * GuessMappingRequest, which refers to columns by one-based "#N" position.
 */
#include "file_guess.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string_view>

namespace {

// The state is cleared first because a read that hit the end of a short file may have set the fail
// bit, and seekg does nothing while that is set.
void Rewind(std::istream& input) {
    input.clear();
    input.seekg(0);
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// The first column whose header holds one of words and is not taken yet.
std::string ColumnHolding(const std::vector<std::string>& columns,
                          std::initializer_list<std::string_view> words,
                          const std::vector<std::string>& taken) {
    // Words are the outer loop, so an earlier word wins over an earlier column: with "Reading" and
    // "Glucose", the glucose words pick "#2".
    for (std::string_view word : words) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string name = "#" + std::to_string(i + 1);
            if (Lowered(columns[i]).find(word) != std::string::npos &&
                std::find(taken.begin(), taken.end(), name) == taken.end()) {
                return name;
            }
        }
    }
    return {};
}

} // namespace

ImportFileKind GuessImportFileKind(std::istream& input) {
    std::string first;
    std::getline(input, first);
    Rewind(input);
    // getline leaves the '\r' of a CRLF line end, which is no part of the header.
    if (!first.empty() && first.back() == '\r') {
        first.pop_back();
    }
    if (!first.empty() && first.front() == '{') {
        return ImportFileKind::kJsonLines;
    }
    return IsTresvaneCsvHeader(first) ? ImportFileKind::kTresvaneCsv : ImportFileKind::kOtherCsv;
}

// "#1" serves as the date because it can be named without knowing any header; when the mapping
// does not resolve, its error is dropped and a comma returned.
char GuessCsvDelimiter(std::istream& input) {
    std::string error;
    MappingRequest request;
    request.date = "#1";
    const auto mapping = ResolveMapping(input, request, error);
    Rewind(input);
    return mapping ? mapping->delimiter : ',';
}

std::vector<std::string> CsvColumnNames(std::istream& input, char delimiter) {
    const CsvRecord header = FindCsvHeader(input, delimiter);
    std::vector<std::string> names;
    for (const CsvField& field : header.fields) {
        std::string_view text = field.text;
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
            text.remove_prefix(1);
        }
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
            text.remove_suffix(1);
        }
        // A blank title is kept as an empty name, or the "#N" of the columns after it would shift.
        names.emplace_back(text);
    }
    Rewind(input);
    return names;
}

MappingRequest GuessMappingRequest(const std::vector<std::string>& columns) {
    MappingRequest request;
    std::vector<std::string> taken;
    request.date = ColumnHolding(columns, {"date", "time", "when", "stamp"}, taken);
    if (request.date.empty() && !columns.empty()) {
        request.date = "#1";
    }
    taken.push_back(request.date);
    // A date column alone ("Date", not "Timestamp") and a time column beside it.
    const std::string dateTitle =
        request.date.empty() ? std::string() : Lowered(columns[std::stoul(request.date.substr(1)) - 1]);
    // "#3" is turned back into index 2 for the title. A title such as "Timestamp" already covers
    // the time, so no second column is sought.
    if (dateTitle.find("time") == std::string::npos && dateTitle.find("stamp") == std::string::npos) {
        for (std::size_t i = 0; i < columns.size() && request.time.empty(); ++i) {
            const std::string title = Lowered(columns[i]);
            const std::string name = "#" + std::to_string(i + 1);
            // A title that also holds "date" is passed over: beside "Date", "Update Time" is
            // skipped and "Time" taken.
            if (title.find("time") != std::string::npos && title.find("date") == std::string::npos &&
                name != request.date) {
                request.time = name;
            }
        }
        // This may be empty, which blocks no column since real names start with "#".
        taken.push_back(request.time);
    }
    request.glucose =
        ColumnHolding(columns, {"glucose", "bg", "smbg", "sugar", "reading", "mg/dl", "mmol"}, taken);
    taken.push_back(request.glucose);
    request.carbs = ColumnHolding(columns, {"carb"}, taken);
    taken.push_back(request.carbs);
    request.notes = ColumnHolding(columns, {"note", "comment", "remark"}, taken);
    return request;
}
