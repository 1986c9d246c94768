#pragma once

// The statements of export and import.

#include <cstdint>
#include <string>
#include <string_view>

class DatabaseConnection;

// Every entry with time stamp from..to (either empty: open), in the export's
// columns: time stamp, medicine name, location name, smbg (plvl), calories
// (plvlprv), a1c (rlvl), carbs (rtime), notes, dose, the medicine's kind.
// Names of rows that no longer exist come as null. Oldest first, entries of one
// moment in the order they were stored. from and to are dates (YYYY-MM-DD); to
// takes its whole day. Without withDoses (a diary of the first kind, which has
// neither column) the dose and the kind come as null.
std::string ExportEntriesStatement(std::string_view from, std::string_view to, bool withDoses);

// Every medicine or location row, id then name, in id order.
std::string NameRowsStatement(std::string_view table);

// The largest id of a table, or 0 when it is empty.
std::string LargestIdStatement(std::string_view table);

std::string InsertNameWithIdStatement(std::string_view table, std::int64_t id, std::string_view name);

// A medicine row with its kind (a stored kind text, medicine_kind.h).
std::string InsertMedicineWithIdStatement(std::int64_t id, std::string_view name, std::string_view kind);

// The kind of the medicine row id.
std::string UpdateMedicineKindStatement(std::int64_t id, std::string_view kind);
