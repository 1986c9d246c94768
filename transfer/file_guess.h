#pragma once

// What a file to import is, told from its first bytes, and the columns of
// another program's CSV, so that a window can offer them before any mapping.

#include "mapping.h"

#include <istream>
#include <string>
#include <vector>

enum class ImportFileKind { kTresvaneCsv, kJsonLines, kOtherCsv };

// Reads the first line of input and puts the input back at its start.
ImportFileKind GuessImportFileKind(std::istream& input);

// The header texts of a CSV split by delimiter (trimmed), found among its
// first lines (FindCsvHeader); empty when there is no sound header line. Puts the input back at its start.
std::vector<std::string> CsvColumnNames(std::istream& input, char delimiter);

// The delimiter the mapping guesses from the first line; the input goes back to its start.
char GuessCsvDelimiter(std::istream& input);

// A request naming the columns whose headers say what they hold (in English:
// "date", "time", "glucose", "BG", "carb", "note", ...), by their "#N" names;
// the date falls back to the first column. A column of the time beside one
// of the date alone ("Date", "Time") is the time. Delimiter, decimal and date order
// are left to the guess.
MappingRequest GuessMappingRequest(const std::vector<std::string>& columns);
