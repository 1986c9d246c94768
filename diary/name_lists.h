#pragma once

#include "medicine_kind.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class CSmartDBRecordSet;
class DatabaseConnection;

// The medicine and location lists: tables of an id and a name, read by position.
inline constexpr const char* kMedicineTable = "medtype";
inline constexpr const char* kLocationTable = "medlocation";

// A site whose name begins with "-" stays on record but is no longer offered.
bool IsRetiredName(std::string_view name);

// Statements of the lists, table kMedicineTable or kLocationTable. Names go in
// as quoted literals, ids as decimal numbers.
std::string NamesStatement(std::string_view table);
std::string InsertNameStatement(std::string_view table, std::string_view name);
std::string RenameStatement(std::string_view table, int id, std::string_view name);
// The first row whose name is exactly name.
std::string FindNameStatement(std::string_view table, std::string_view name);
// A new medicine of this kind, in a diary that keeps kinds (DiaryHasInsulinColumns).
std::string InsertMedicineStatement(std::string_view name, MedicineKind kind);
// The stored kind of medicine id, and a new kind for it; diaries that keep kinds only.
std::string MedicineKindStatement(int id);
std::string SetMedicineKindStatement(int id, MedicineKind kind);
std::string DeleteMedicineStatement(int id);
std::string DeleteLocationStatement(int id);
// How many entries refer to row id of table: entries keep their medicine and
// site by id, and an entry whose row is gone shows neither name, so a row in
// use must not go.
std::string EntriesUsingStatement(std::string_view table, int id);
// How many rows of table other than row id (-1: any row) are named exactly
// name. Letter case counts: a name differing only in case is another name.
std::string OtherRowsNamedStatement(std::string_view table, std::string_view name, int id);
// A name that would show as a blank item.
bool IsBlankName(std::string_view name);

// Each read opens the file at path first and is false or nothing when it
// cannot; each window answers that in its own way.

// Hands every name of table to onName, in stored order; the views last only for the call.
bool ReadNames(DatabaseConnection& connection, CSmartDBRecordSet& records, const std::string& path,
               std::string_view table, const std::function<void(std::string_view)>& onName);

// The one number a counting statement gives; nothing when the file cannot be
// opened or the engine refuses the statement.
std::optional<std::int64_t> ReadCount(DatabaseConnection& connection, CSmartDBRecordSet& records,
                                      const std::string& path, const std::string& statement);

// The stored id of the first row of table named exactly name, as text; empty
// when no row has that name, nothing when the list cannot be read.
std::optional<std::string> LookupNameId(DatabaseConnection& connection, CSmartDBRecordSet& records,
                                        const std::string& path, std::string_view table,
                                        std::string_view name);

// The kind of medicine id, kOther for a kind not said or not known to this
// program, or for no such row; nothing when the file cannot be read.
std::optional<MedicineKind> ReadMedicineKind(DatabaseConnection& connection, CSmartDBRecordSet& records,
                                             const std::string& path, int id);
