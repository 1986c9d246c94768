// Tresvane's JSON Lines reader on any rows after a valid first line: it never
// crashes, and every entry it reads, written again by the exporter's writer,
// reads back as the same entry.

#include "check.h"
#include "jsonl.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<TransferEntry> SoundEntries(const std::string& text) {
    std::istringstream in(text);
    JsonLinesSource source(in);
    std::vector<TransferEntry> entries;
    SourceRow row;
    while (source.Next(row)) {
        if (row.refusal.empty()) {
            entries.push_back(row.entry);
        }
    }
    FUZZ_REQUIRE(source.FileProblem().empty());
    FUZZ_REQUIRE(source.BytesRead() == text.size());
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::vector<TransferEntry> read = SoundEntries(JsonLinesHeader() + input);

    std::string written = JsonLinesHeader();
    for (const TransferEntry& entry : read) {
        const auto line = JsonLinesEntry(entry);
        // A sound row's texts are valid UTF-8, so the writer can always carry them.
        FUZZ_REQUIRE(line.has_value());
        written += *line;
    }
    FUZZ_REQUIRE(SoundEntries(written) == read);
    return 0;
}
