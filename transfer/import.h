#pragma once

// Import: entries from a file into the diary in one transaction, all or nothing.
// Rows equal to an entry stored before the import began are skipped as
// duplicates; rows that cannot be stored are refused with their line and reason.

#include "transfer_entry.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DatabaseConnection;

struct ImportOptions {
    // Taken by rows that name no medicine or site; empty: such entries keep none.
    std::string medicineForMissing;
    std::string siteForMissing;
    // Count and check everything, write nothing.
    bool dryRun = false;
    // Write the sound rows even when some are refused; otherwise a refused row writes nothing.
    bool skipRefused = false;
    // Told the bytes read so far now and then.
    std::function<void(std::uint64_t bytesRead)> progress;
    // Set from elsewhere to stop: nothing is written then.
    const std::atomic<bool>* cancel = nullptr;
};

struct ImportOutcome {
    // The diary holds the new entries (false for a dry run, refused rows
    // without skipRefused, a cancel or a failure).
    bool written = false;
    bool cancelled = false;
    // Set when the import could not run or the engine refused a statement.
    std::string error;
    // The diary was of the first kind and was upgraded (after today's backup)
    // before the import; it stays upgraded when the import itself fails.
    bool upgraded = false;
    std::int64_t added = 0;
    std::int64_t duplicates = 0;
    std::vector<RefusedRow> refused;
    // Rows with nothing to store, with their lines and what they are.
    std::vector<RefusedRow> skipped;
    // What the new entries hold: a reading, a dose, carbohydrates, notes
    // (one entry may count in several).
    std::int64_t readings = 0;
    std::int64_t doses = 0;
    std::int64_t carbs = 0;
    std::int64_t notes = 0;
    // Names the import adds (or, when nothing is written, would add).
    std::vector<std::string> medicinesAdded;
    std::vector<std::string> sitesAdded;
};

// Reads every row of source into the diary at path. Unless it is a dry run, a
// diary of the first kind is upgraded first (UpgradeDiaryFile: after today's
// backup), and a diary that cannot be upgraded or is a newer program's is not written.
ImportOutcome ImportEntries(DatabaseConnection& connection, const std::string& path, EntrySource& source,
                            const ImportOptions& options);
