#pragma once

// Export and import on diary files of a test's folder, through the library.

#include "import.h"
#include "temp_database.h"
#include "transfer_entry.h"

#include <QMetaType>

#include <istream>
#include <memory>
#include <string>
#include <vector>

// A new diary without entries, medicines or locations at path (in the current folder).
void MakeEmptyDiary(const std::string& path);

// The whole export of the diary at path; fails the test when the export fails.
std::string ExportText(const std::string& path, TransferFormat format, const std::string& from = "",
                       const std::string& to = "");

// The reader of Tresvane's own text read from in: JSON Lines when it starts with "{", else CSV.
std::unique_ptr<EntrySource> OwnFormatSource(std::istream& in, const std::string& text);

// Imports text (JSON Lines when it starts with "{", else Tresvane's CSV).
ImportOutcome ImportText(const std::string& path, const std::string& text, const ImportOptions& options = {});

// The same, as on an engine without value binding: every value goes into the
// statements as a literal.
ImportOutcome ImportTextAsLiterals(const std::string& path, const std::string& text,
                                   const ImportOptions& options = {});

// Values of every entry with their storage classes, and its medicine's kind:
// "ts|type:value|...|hex(notes)|type:dose|kind".
QStringList StoredEntries(const std::string& path);

// Sets the dose of the entries at ts; both are SQL literals.
std::string DoseOf(const std::string& ts, const std::string& dose);

// An insert of one entry for the fixtures; values are SQL literals.
std::string InsertEntry(const std::string& ts, const std::string& medid, const std::string& smbg,
                        const std::string& calories, const std::string& carbs, const std::string& a1c,
                        const std::string& locid, const std::string& notes);

Q_DECLARE_METATYPE(TransferFormat)
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<std::string>)
