#pragma once

// One entry as export writes it and import reads it: the raw stored values,
// not the windows' forms of them.

#include <cstdint>
#include <optional>
#include <string>

enum class TransferFormat { kCsv, kJsonLines };

struct EntryNumber {
    // kText: a text as typed or as found in a file, still to be checked.
    enum Kind : std::uint8_t { kNull, kInteger, kReal, kText };
    Kind kind = kNull;
    std::string text;

    bool operator==(const EntryNumber&) const = default;
};

struct TransferEntry {
    // Absent values (null, or a name whose row no longer exists) are nullopt.
    std::optional<std::string> timestamp;
    std::optional<std::string> medicine;
    std::optional<std::string> site;
    EntryNumber smbg;
    EntryNumber calories;
    EntryNumber a1c;
    EntryNumber carbs;
    std::optional<std::string> notes;
    // Added in the format's version 2; absent in a file of version 1.
    EntryNumber dose;
    // The kind of the entry's medicine as stored ("rapid", "long", "mixed",
    // "other"); absent without a medicine or when the diary keeps no kinds.
    std::optional<std::string> medicineKind;

    bool operator==(const TransferEntry&) const = default;
};

// Line where a row starts (1 for a file's first line) and why it cannot be imported.
struct RefusedRow {
    std::int64_t line = 0;
    std::string reason;

    bool operator==(const RefusedRow&) const = default;
};

// A row a reader handed over: an entry, or its refusal.
struct SourceRow {
    std::int64_t line = 0;
    TransferEntry entry;
    std::string refusal; // empty when the row is sound
    // Not empty: the row holds nothing to store (a device event, a row
    // without any value), and what it is; counted, never stored.
    std::string skip;
};

// Every field of a file is held to this size.
inline constexpr std::size_t kLargestField = 10 * 1024 * 1024;

// The refusals that more than one reader gives.
inline constexpr const char* kUnbalancedQuotes = "unbalanced quotes";
inline constexpr const char* kInvalidUtf8 = "not valid UTF-8";
inline constexpr const char* kFieldTooLarge = "a field over 10 MB";
// The same in the language the program speaks (entry_check.cpp).
std::string UnbalancedQuotesRefusal();
std::string InvalidUtf8Refusal();
std::string FieldTooLargeRefusal();

// Reads entries one at a time from a file of some format.
class EntrySource {
  public:
    virtual ~EntrySource() = default;
    // False at the end of the file.
    virtual bool Next(SourceRow& row) = 0;
    // Bytes of the file read so far.
    virtual std::uint64_t BytesRead() const = 0;
    // Empty while the file is of the reader's kind; else why it is not, and
    // Next gives no row.
    const std::string& FileProblem() const { return fileProblem; }

  protected:
    std::string fileProblem;
};
