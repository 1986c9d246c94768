// The readers of Nightscout's JSON and Diaguard's backup on any bytes: recognition
// and reading to the end never crash, every record tells its time or why it
// has none (refused or skipped), a file not of the format gives no record,
// and the bytes counted never pass the file's.

#include "check.h"
#include "foreign.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace {

void ReadToEnd(const ForeignFormat& format, const std::string& text) {
    std::istringstream in(text);
    format.recognise(ReadSample(in));
    const auto reader = format.open(in);
    ForeignRecord record;
    bool any = false;
    while (reader->Next(record)) {
        any = true;
        FUZZ_REQUIRE(!record.refusal.empty() || !record.skip.empty() || !record.when.empty());
        FUZZ_REQUIRE(record.line >= 1);
    }
    FUZZ_REQUIRE(reader->FileProblem().empty() || !any);
    FUZZ_REQUIRE(reader->BytesRead() <= text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (const char* id : {"nightscout", "diaguard"}) {
        const ForeignFormat* format = ForeignFormatById(id);
        FUZZ_REQUIRE(format != nullptr);
        ReadToEnd(*format, input);
    }
    return 0;
}
