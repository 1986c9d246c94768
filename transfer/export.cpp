/*
 * Turns the diary's stored rows into CSV or JSON Lines text in one pass. ExportEntries writes the
 * header, then walks the rows inside one transaction; EntryOfRow makes an entry of each row, and
 * the entry's line joins a buffer that goes to the stream in chunks. The walk's callback ends it
 * early by returning false: on text JSON cannot carry, on cancellation or on a failed stream. The
 * outcome is ok only when the walk, the last write and the flush have all succeeded.
 */
#include "export.h"

#include "csv.h"
#include "database_connection.h"
#include "diary_file.h"
#include "entry_check.h"
#include "jsonl.h"
#include "medicine_kind.h"
#include "record_set.h"
#include "transaction.h"
#include "transfer_statements.h"
#include "translate.h"

namespace {

// A null gives nothing while an empty text gives an empty string, so the two stay apart in the
// entry.
std::optional<std::string> TextOf(const StoredView& value) {
    if (value.storageClass == StorageClass::kNull) {
        return std::nullopt;
    }
    return std::string(value.text);
}

// The storage class picks the number's kind and the text is passed on unparsed, so no digits
// change on the way.
EntryNumber NumberOf(const StoredView& value) {
    switch (value.storageClass) {
    case StorageClass::kInteger:
        return {EntryNumber::kInteger, std::string(value.text)};
    case StorageClass::kFloat:
        return {EntryNumber::kReal, std::string(value.text)};
    case StorageClass::kNull:
        return {};
    default:
        // A text in a number column (an older file's): written as it is.
        return {EntryNumber::kText, std::string(value.text)};
    }
}

} // namespace

// Columns are read by position and fill TransferEntry in its members' order, so the statement's
// column list and this list must change together.
TransferEntry EntryOfRow(WalkedRow& row, bool withKinds) {
    TransferEntry entry{TextOf(row.Stored(0)),   TextOf(row.Stored(1)),
                        TextOf(row.Stored(2)),   NumberOf(row.Stored(3)),
                        NumberOf(row.Stored(4)), NumberOf(row.Stored(5)),
                        NumberOf(row.Stored(6)), TextOf(row.Stored(7)),
                        NumberOf(row.Stored(8)), std::nullopt};
    if (withKinds && entry.medicine) {
        const StoredView kind = row.Stored(9);
        // Only a text is looked up; a kind stored as a number or null ends as kOther below.
        const std::optional<MedicineKind> known =
            kind.storageClass == StorageClass::kText ? MedicineKindOfText(kind.text) : std::nullopt;
        entry.medicineKind = MedicineKindText(known.value_or(MedicineKind::kOther));
    }
    return entry;
}

// Midnight completes the date for the time stamp check: "2024-02-30" fails as no calendar day,
// "2024-02-03 10:00:00" because it becomes too long.
bool IsExportDate(const std::string& text) {
    return IsStoredTimestamp(text + " 00:00:00");
}

ExportOutcome ExportEntries(DatabaseConnection& connection, const std::string& path, std::ostream& out,
                            const ExportOptions& options) {
    ExportOutcome outcome;
    // This comes before the header, so a diary that does not open leaves out untouched.
    if (!connection.Open(EnginePath(path))) {
        outcome.error = Translate("Export", "the SQLite engine cannot open the diary");
        return outcome;
    }
    const bool csv = options.format == TransferFormat::kCsv;
    out << (csv ? std::string(kCsvHeader) + "\n" : JsonLinesHeader());
    // One read transaction, so that the file is one moment's diary even while the windows save.
    Transaction reading(connection, Transaction::Mode::kDeferred);
    // A diary of the first kind is exported too, without doses and kinds.
    const bool withDoses = DiaryHasInsulinColumns(ReadDiaryVersion(connection).value_or(0));
    std::string pending;
    const int read = WalkRows(
        connection, ExportEntriesStatement(options.from, options.to, withDoses), [&](WalkedRow& row) {
            const TransferEntry entry = EntryOfRow(row, withDoses);
            if (csv) {
                pending += CsvEntryLine(entry);
            } else if (auto line = JsonLinesEntry(entry)) {
                pending += *line;
            } else {
                //: %1 is the entry's date and time as the diary stores it.
                outcome.error =
                    FormatText(Translate("Export", "the entry of %1 holds text that is not valid "
                                                   "UTF-8, which JSON cannot carry; export it as CSV"),
                               {entry.timestamp.value_or("")});
                return false;
            }
            // Entries count once buffered, perhaps before they reach out. Progress and
            // cancellation are looked at on entries 4096, 8192 and so on, so a shorter export does
            // neither.
            if (++outcome.entries % 4096 == 0) {
                if (options.progress) {
                    options.progress(outcome.entries);
                }
                if (options.cancel != nullptr && options.cancel->load()) {
                    outcome.cancelled = true;
                    return false;
                }
            }
            if (pending.size() >= (1 << 16)) {
                out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
                pending.clear();
            }
            return static_cast<bool>(out);
        });
    reading.Commit();
    connection.Close();
    // Whatever ended the walk, the buffered rest is written, so a cancelled or refused export
    // leaves its earlier entries in out.
    out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
    out.flush();
    // A refusal or cancellation ended the walk on purpose, so it is returned before the walk's own
    // result is judged.
    if (!outcome.error.empty() || outcome.cancelled) {
        return outcome;
    }
    if (read != CSmartDBRecordSet::kQueryOk) {
        outcome.error =
            Translate("Export", "the diary's entries could not be read (a damaged file, or not a diary)");
    } else if (!out) {
        outcome.error = Translate("Export", "the export could not be written");
    } else {
        outcome.ok = true;
    }
    return outcome;
}
