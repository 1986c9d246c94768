#pragma once

// Export: every entry of a period, as stored, to a CSV or JSON Lines stream.

#include "transfer_entry.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

class DatabaseConnection;
class WalkedRow;

struct ExportOptions {
    TransferFormat format = TransferFormat::kCsv;
    // Dates YYYY-MM-DD, both days included; empty: no limit.
    std::string from;
    std::string to;
    // Told the entries written so far now and then.
    std::function<void(std::int64_t entries)> progress;
    // Set from elsewhere to stop; what was written by then is not a whole export.
    const std::atomic<bool>* cancel = nullptr;
};

struct ExportOutcome {
    bool ok = false;
    std::int64_t entries = 0;
    bool cancelled = false;
    std::string error;
};

// Opens the diary at path on connection and writes its entries to out.
ExportOutcome ExportEntries(DatabaseConnection& connection, const std::string& path, std::ostream& out,
                            const ExportOptions& options);

// An entry from one row of ExportEntriesStatement; withKinds when the diary
// keeps the medicines' kinds, which a medicine then always has: a kind the
// program does not know (another program's, or none) is read as "other".
TransferEntry EntryOfRow(WalkedRow& row, bool withKinds);

// A date as --from and --to take it: YYYY-MM-DD of a day the calendar has.
bool IsExportDate(const std::string& text);
