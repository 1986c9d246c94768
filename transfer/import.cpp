#include "import.h"

#include "database_connection.h"
#include "diary_file.h"
#include "entry_check.h"
#include "entry_store.h"
#include "export.h"
#include "name_lists.h"
#include "record_set.h"
#include "stored_values.h"
#include "transaction.h"
#include "transfer_statements.h"
#include "translate.h"
#include "upgrade.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

constexpr std::int64_t kRowsPerProgress = 4096;

// An entry's key as two 64-bit hashes of its fields. Holding every stored
// entry's key, not the entry, keeps a million stored entries at 16 MB.
using Key = std::pair<std::uint64_t, std::uint64_t>;

class KeyHasher {
  public:
    void Add(const std::optional<std::string>& text) { Add(text ? &*text : nullptr); }
    void Add(const std::string* text) {
        Add(text != nullptr ? std::string_view(*text) : "", text != nullptr);
    }
    void Add(std::string_view text, bool present) {
        Byte(present ? 1 : 0);
        for (std::size_t length = text.size(); length != 0; length >>= 8) {
            Byte(static_cast<unsigned char>(length & 0xff));
        }
        Byte(0xff);
        for (char c : text) {
            Byte(static_cast<unsigned char>(c));
        }
    }
    Key Result() const { return {first, second}; }

  private:
    void Byte(unsigned char byte) {
        first = (first ^ byte) * 0x100000001b3ULL;
        second = (second ^ byte) * 0x9e3779b97f4a7c15ULL + 0x632be59bd9b4e019ULL;
    }
    std::uint64_t first = 0xcbf29ce484222325ULL;
    std::uint64_t second = 0x84222325cbf29ce4ULL;
};

// Numbers by the text export shows for them, so a stored entry and a row that
// would store the same values have the same key. The dose is one of them: an
// entry equal in all but its dose is another entry.
Key KeyOf(const std::optional<std::string>& timestamp, const std::string* medicine, const std::string* site,
          const std::string_view (&numbers)[kCheckedNumbers], const bool (&isNull)[kCheckedNumbers],
          const std::optional<std::string>& notes) {
    KeyHasher hasher;
    hasher.Add(timestamp);
    hasher.Add(medicine);
    hasher.Add(site);
    for (int i = 0; i < kCheckedNumbers - 1; ++i) {
        hasher.Add(numbers[i], !isNull[i]);
    }
    hasher.Add(notes);
    // Last, so that a diary's keys read the same way whichever numbers come first.
    hasher.Add(numbers[kCheckedNumbers - 1], !isNull[kCheckedNumbers - 1]);
    return hasher.Result();
}

// One list's names and the ids the import uses for them.
struct NameList {
    const char* table;
    std::unordered_map<std::string, std::int64_t> ids;
    std::int64_t largestId = 0;
    std::vector<std::string>* added;
    // Medicines whose kind the file has given (by the first row naming each).
    std::unordered_set<std::string> kindGiven{};
};

class Import {
  public:
    Import(DatabaseConnection& c, const ImportOptions& o, ImportOutcome& r, bool doses)
        : connection(c), options(o),
          outcome(r), medicines{kMedicineTable, {}, 0, &r.medicinesAdded}, sites{kLocationTable,
                                                                                 {},
                                                                                 0,
                                                                                 &r.sitesAdded},
          withDoses(doses) {}

    bool ReadDiary() {
        for (NameList* list : {&medicines, &sites}) {
            const int read = WalkRows(connection, NameRowsStatement(list->table), [&](WalkedRow& row) {
                const std::int64_t id = ReadInteger(row.Text(0));
                list->largestId = std::max(list->largestId, id);
                const StoredView name = row.Stored(1);
                if (name.storageClass != StorageClass::kNull) {
                    list->ids.emplace(name.text, id); // the first row of a name is the one found
                }
            });
            if (read != CSmartDBRecordSet::kQueryOk) {
                return false;
            }
        }
        const int read = WalkRows(connection, ExportEntriesStatement("", "", withDoses), [&](WalkedRow& row) {
            const TransferEntry entry = EntryOfRow(row, withDoses);
            std::string_view numbers[kCheckedNumbers];
            bool isNull[kCheckedNumbers];
            const EntryNumber* values[] = {&entry.smbg, &entry.calories, &entry.a1c, &entry.carbs,
                                           &entry.dose};
            for (int i = 0; i < kCheckedNumbers; ++i) {
                numbers[i] = values[i]->text;
                isNull[i] = values[i]->kind == EntryNumber::kNull;
            }
            stored.push_back(KeyOf(entry.timestamp, entry.medicine ? &*entry.medicine : nullptr,
                                   entry.site ? &*entry.site : nullptr, numbers, isNull, entry.notes));
            return true;
        });
        std::sort(stored.begin(), stored.end());
        return read == CSmartDBRecordSet::kQueryOk;
    }

    // Counts the row, and stores it unless it is refused or a duplicate. The
    // row's texts are swapped into the entry to store, not copied: the source
    // refills the row anyway.
    bool Take(SourceRow& row) {
        if (!row.refusal.empty()) {
            outcome.refused.push_back({row.line, row.refusal});
            return true;
        }
        if (!row.skip.empty()) {
            outcome.skipped.push_back({row.line, std::move(row.skip)});
            return true;
        }
        EntryValue numbers[kCheckedNumbers];
        std::string refusal = CheckEntry(row.entry, numbers);
        if (!refusal.empty()) {
            outcome.refused.push_back({row.line, std::move(refusal)});
            return true;
        }
        const std::string* medicine = Chosen(row.entry.medicine, options.medicineForMissing);
        const std::string* site = Chosen(row.entry.site, options.siteForMissing);
        if (IsStored(row.entry, medicine, site, numbers)) {
            ++outcome.duplicates;
            return true;
        }
        ++outcome.added;
        outcome.readings += numbers[0].IsNull() ? 0 : 1;
        outcome.carbs += numbers[3].IsNull() ? 0 : 1;
        outcome.doses += numbers[4].IsNull() ? 0 : 1;
        outcome.notes += row.entry.notes && !row.entry.notes->empty() ? 1 : 0;
        std::optional<std::int64_t> medid;
        std::optional<std::int64_t> locid;
        // A medicine takes the kind of the first row naming it.
        const std::optional<std::string>& kind = row.entry.medicine && medicine == &*row.entry.medicine
                                                     ? row.entry.medicineKind
                                                     : std::optional<std::string>();
        if (!IdOf(medicines, medicine, medid, kind) || !IdOf(sites, site, locid)) {
            return false;
        }
        if (!Writing()) {
            return true;
        }
        std::swap(toStore.timestamp, *row.entry.timestamp);
        toStore.medicineId = medid;
        toStore.locationId = locid;
        toStore.smbg = std::move(numbers[0]);
        toStore.calories = std::move(numbers[1]);
        toStore.a1c = std::move(numbers[2]);
        toStore.carbs = std::move(numbers[3]);
        toStore.dose = std::move(numbers[4]);
        std::swap(toStore.notes, row.entry.notes);
        return inserter.Add(toStore);
    }

    bool Flush() {
        if (!Writing()) {
            inserter.Discard();
            return true;
        }
        return inserter.Flush();
    }

    // The insert is compiled once when the engine can bind values; otherwise
    // rows go in as literals, many to a statement.
    void PrepareInsert() {
        if (!options.dryRun) {
            inserter.Prepare();
        }
    }

    // Before the connection closes: the engine will not close it while a statement is compiled.
    void ReleaseInsert() { inserter.Release(); }

    // Nothing is written once a refused row means the file will not be stored.
    bool Writing() const { return !options.dryRun && (options.skipRefused || outcome.refused.empty()); }

  private:
    // The name a row's entry takes; none when it has none and none was chosen.
    static const std::string* Chosen(const std::optional<std::string>& name, const std::string& chosen) {
        if (name && !name->empty()) {
            return &*name;
        }
        return chosen.empty() ? nullptr : &chosen;
    }

    bool IsStored(const TransferEntry& entry, const std::string* medicine, const std::string* site,
                  const EntryValue (&numbers)[kCheckedNumbers]) const {
        if (stored.empty()) {
            return false;
        }
        // Only worked out when there are stored entries to compare with.
        const std::string readBack[kCheckedNumbers] = {ReadBackText(numbers[0]), ReadBackText(numbers[1]),
                                                       ReadBackText(numbers[2]), ReadBackText(numbers[3]),
                                                       ReadBackText(numbers[4])};
        std::string_view texts[kCheckedNumbers];
        bool isNull[kCheckedNumbers];
        for (int i = 0; i < kCheckedNumbers; ++i) {
            texts[i] = readBack[i];
            isNull[i] = numbers[i].IsNull();
        }
        return std::binary_search(stored.begin(), stored.end(),
                                  KeyOf(entry.timestamp, medicine, site, texts, isNull, entry.notes));
    }

    // The id of a name (none without a name), the name's row added first when
    // it is new; false when a statement failed. A medicine takes the kind the
    // row gives, whether the import adds it or the diary has it: the file
    // carries the kind its diary gave the medicine.
    bool IdOf(NameList& list, const std::string* name, std::optional<std::int64_t>& id,
              const std::optional<std::string>& kind = std::nullopt) {
        if (name == nullptr) {
            id.reset();
            return true;
        }
        auto found = list.ids.find(*name);
        if (found == list.ids.end()) {
            const std::int64_t newId = ++list.largestId;
            found = list.ids.emplace(*name, newId).first;
            list.added->push_back(*name);
            const std::string insert = kind ? InsertMedicineWithIdStatement(newId, *name, *kind)
                                            : InsertNameWithIdStatement(list.table, newId, *name);
            if (!options.dryRun && !connection.Execute(insert)) {
                return false;
            }
            if (kind) {
                list.kindGiven.insert(*name);
            }
        } else if (kind && !options.dryRun && list.kindGiven.insert(*name).second &&
                   !connection.Execute(UpdateMedicineKindStatement(found->second, *kind))) {
            return false;
        }
        id = found->second;
        return true;
    }

    DatabaseConnection& connection;
    const ImportOptions& options;
    ImportOutcome& outcome;
    NameList medicines;
    NameList sites;
    // The diary keeps doses and kinds (not one of the first kind, read by a dry run).
    bool withDoses;
    std::vector<Key> stored;
    EntryInserter inserter{connection};
    Entry toStore; // the row being stored, kept to reuse its buffers
};

} // namespace

namespace {

std::string NotWritable() {
    return Translate("Import", "the diary is locked by another program, read-only or damaged");
}

std::string EngineRefusedStore() {
    return Translate("Import", "the SQLite engine refused to store the entries (the disk may be full)");
}

// The import in one transaction on an open connection; whatever it leaves
// uncommitted is rolled back as it returns.
void ImportInTransaction(DatabaseConnection& connection, EntrySource& source, const ImportOptions& options,
                         ImportOutcome& outcome) {
    // The write lock first, so that nothing changes between the duplicate check and the inserts.
    Transaction transaction(connection, Transaction::Mode::kImmediate);
    if (!transaction.Begun()) {
        outcome.error = NotWritable();
        return;
    }
    // Read under the write lock; only a dry run reads a diary of another kind
    // than this program's, since the import upgrades one of the first kind first.
    const std::optional<int> version = ReadDiaryVersion(connection);
    if (!options.dryRun && version != kDiaryVersion) {
        outcome.error =
            Translate("Import", "the diary is not of the kind this program writes, and was not upgraded");
        return;
    }
    // Made after the transaction, so its compiled insert is released before the rollback.
    Import import(connection, options, outcome, DiaryHasInsulinColumns(version.value_or(0)));
    bool sound = import.ReadDiary();
    if (!sound) {
        outcome.error =
            Translate("Import", "the diary's entries could not be read (a damaged file, or not a diary)");
    }
    import.PrepareInsert();
    SourceRow row;
    std::int64_t rows = 0;
    while (sound && source.Next(row)) {
        if (!import.Take(row)) {
            sound = false;
            outcome.error = EngineRefusedStore();
        }
        if (++rows % kRowsPerProgress == 0) {
            if (options.progress) {
                options.progress(source.BytesRead());
            }
            if (options.cancel != nullptr && options.cancel->load()) {
                outcome.cancelled = true;
                break;
            }
        }
    }
    if (sound && !source.FileProblem().empty()) {
        sound = false;
        outcome.error = source.FileProblem();
    }
    if (sound && !outcome.cancelled && !import.Flush()) {
        sound = false;
        outcome.error = EngineRefusedStore();
    }
    if (options.progress) {
        options.progress(source.BytesRead());
    }
    if (sound && !outcome.cancelled && import.Writing()) {
        import.ReleaseInsert();
        outcome.written = transaction.Commit();
        if (!outcome.written) {
            outcome.error =
                Translate("Import", "the SQLite engine could not commit the import; the diary is as it was");
        }
    }
}

} // namespace

ImportOutcome ImportEntries(DatabaseConnection& connection, const std::string& path, EntrySource& source,
                            const ImportOptions& options) {
    ImportOutcome outcome;
    if (!options.dryRun) {
        const DiaryUpgrade upgrade = UpgradeDiaryFile(connection, path, std::time(nullptr));
        outcome.upgraded = upgrade == DiaryUpgrade::kUpgraded;
        if (const std::string refusal = UpgradeRefusal(upgrade); !refusal.empty()) {
            outcome.error = refusal;
            return outcome;
        }
        if (upgrade == DiaryUpgrade::kReadOnly || upgrade == DiaryUpgrade::kRefused) {
            outcome.error = NotWritable();
            return outcome;
        }
    }
    if (!connection.Open(EnginePath(path))) {
        outcome.error = Translate("Import", "the SQLite engine cannot open the diary");
        return outcome;
    }
    ImportInTransaction(connection, source, options, outcome);
    connection.Close();
    return outcome;
}
