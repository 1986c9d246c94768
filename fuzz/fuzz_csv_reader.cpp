// Tresvane's CSV reader on any bytes: it never crashes, and every entry it
// reads, written again by the exporter's writer, reads back as the same entry
// on the same line it was written to.

#include "check.h"
#include "csv.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<TransferEntry> SoundEntries(const std::string& text, std::vector<std::int64_t>* lines = nullptr) {
    std::istringstream in(text);
    CsvEntrySource source(in);
    std::vector<TransferEntry> entries;
    SourceRow row;
    while (source.Next(row)) {
        FUZZ_REQUIRE(row.line >= 2);
        if (row.refusal.empty()) {
            entries.push_back(row.entry);
            if (lines != nullptr) {
                lines->push_back(row.line);
            }
        }
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::vector<TransferEntry> read = SoundEntries(std::string(kCsvHeader) + "\n" + input);

    std::string written = std::string(kCsvHeader) + "\n";
    std::vector<std::int64_t> expectedLines;
    std::int64_t line = 2;
    for (const TransferEntry& entry : read) {
        const std::string entryLine = CsvEntryLine(entry);
        expectedLines.push_back(line);
        for (char c : entryLine) {
            line += c == '\n' ? 1 : 0;
        }
        written += entryLine;
    }
    std::vector<std::int64_t> lines;
    const std::vector<TransferEntry> again = SoundEntries(written, &lines);
    FUZZ_REQUIRE(again == read);
    FUZZ_REQUIRE(lines == expectedLines);
    return 0;
}
