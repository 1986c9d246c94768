#pragma once

// JSON Lines: a first line naming the format, its version and the program
// version, then one object per entry with the CSV's fields; numbers as JSON
// numbers, absent values as null. Version 2 added the fields dose and
// medicine_kind; a file of version 1 is read without them.

#include "buffered_input.h"
#include "transfer_entry.h"

#include <istream>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kJsonLinesFormat = "tresvane-entries";
inline constexpr int kJsonLinesVersion = 2;

std::string JsonLinesHeader();

// The line of one entry, "\n" included; nothing when a text is not valid
// UTF-8, which JSON cannot carry.
std::optional<std::string> JsonLinesEntry(const TransferEntry& entry);

class JsonLinesSource : public EntrySource {
  public:
    explicit JsonLinesSource(std::istream& input);
    bool Next(SourceRow& row) override;
    std::uint64_t BytesRead() const override { return input.BytesRead(); }

  private:
    // One line without its end; false at the end of the input. A line past
    // the limit is skipped and marked.
    bool ReadLine(bool& tooLong);

    BufferedInput input;
    std::string line;
    std::int64_t lineNumber = 0;
    bool headerRead = false;
    std::int64_t version = kJsonLinesVersion;
};
