// Every reader of other programs' tables on any bytes: recognising a sample
// and reading the file to its end never crash, a reader that finds no header
// says why and gives no record, and every record it gives has a date and time
// or says why it is skipped or refused.

#include "check.h"
#include "foreign.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream sampled(input);
    const FileSample sample = ReadSample(sampled);
    for (const ForeignFormat& format : ForeignFormats()) {
        static_cast<void>(format.recognise(sample));
        std::istringstream in(input);
        const std::unique_ptr<ForeignReader> reader = format.open(in);
        FUZZ_REQUIRE(reader != nullptr);
        ForeignRecord record;
        std::int64_t lastLine = 0;
        bool any = false;
        while (reader->Next(record)) {
            any = true;
            FUZZ_REQUIRE(record.line > lastLine);
            lastLine = record.line;
            FUZZ_REQUIRE(!record.when.empty() || !record.refusal.empty() || !record.skip.empty());
            FUZZ_REQUIRE(reader->FileProblem().empty());
        }
        FUZZ_REQUIRE(!any || reader->FileProblem().empty());
        FUZZ_REQUIRE(reader->BytesRead() <= input.size());
    }
    return 0;
}
