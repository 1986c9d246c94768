#pragma once

// What import holds a row's values to before anything is written.

#include "entry.h"
#include "transfer_entry.h"

#include <optional>
#include <string>
#include <string_view>

// A stored time stamp: "YYYY-MM-DD HH:MM:SS" naming a day the calendar has.
bool IsStoredTimestamp(std::string_view text);

// A number as it will be stored; nothing when a text is no number by the
// save's rule (NumberLiteral).
std::optional<EntryValue> ToStoredNumber(const EntryNumber& number);

// The text export shows for a stored number (empty for none). The same value
// from either format ("6.50", 6.5) gives the same text, so duplicates are
// found whichever file they come from.
std::string ReadBackText(const EntryValue& value);

// The numbers of an entry the check turns into stored values: smbg, calories,
// a1c, carbs and dose.
inline constexpr int kCheckedNumbers = 5;

// The first check a row fails, or empty; on success numbers[] holds smbg,
// calories, a1c, carbs and dose as they will be stored. A medicine's kind must
// be one the diary stores (medicine_kind.h), or absent.
std::string CheckEntry(const TransferEntry& entry, EntryValue (&numbers)[kCheckedNumbers]);

// A value inside a refusal's reason: quoted, shortened when long.
std::string Shown(std::string_view text);
