#pragma once

// One diary entry as it is stored, and the columns of the entry table it fills.

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// One of an entry's numbers: nothing, a whole number or a decimal. It keeps
// the literal it came from, so that a statement written out names exactly what
// a bound value would store.
class EntryValue {
  public:
    enum class Kind : std::uint8_t { kNull, kInteger, kReal };

    EntryValue() = default; // null

    // A number as typed, by NumberLiteral's rule (db/stored_values.h): "6.",
    // " +6.50 ", ".5"; nothing when the text is no number.
    static std::optional<EntryValue> FromTyped(std::string_view typed);
    // A literal already written out in full (NumberLiteral's result, or
    // "6.0" for a real): a whole number that fits in 64 bits is an integer,
    // anything else the nearest double, as the engine reads the literal.
    static EntryValue FromLiteral(std::string literal);

    Kind kind() const { return valueKind; }
    bool IsNull() const { return valueKind == Kind::kNull; }
    std::int64_t Integer() const { return integer; }
    double Real() const { return real; }
    // The SQL literal: "NULL" for nothing.
    const std::string& Literal() const { return literal; }

    bool operator==(const EntryValue& other) const { return literal == other.literal; }

  private:
    Kind valueKind = Kind::kNull;
    std::int64_t integer = 0;
    double real = 0;
    std::string literal = "NULL";
};

// An entry as the entry table holds it. The medicine and location are ids of
// their lists; nothing stores NULL (a reading without an injection names
// neither). The dose is the insulin units of the injection, null when not known.
struct Entry {
    std::string timestamp; // "YYYY-MM-DD HH:MM:SS"
    std::optional<std::int64_t> medicineId;
    std::optional<std::int64_t> locationId;
    EntryValue smbg;
    EntryValue calories;
    EntryValue a1c;
    EntryValue carbs;
    std::optional<std::string> notes;
    EntryValue dose;
};

// An id as a lookup returned it (an optional minus and digits); nothing for
// any other text, the empty one of a name not found among them.
std::optional<std::int64_t> EntryIdOfText(std::string_view text);

// Which member of Entry a column stores.
using EntryField = std::variant<std::string Entry::*, std::optional<std::int64_t> Entry::*,
                                EntryValue Entry::*, std::optional<std::string> Entry::*>;

struct EntryColumn {
    const char* name; // in the entry table
    EntryField field;
};

// Every column an entry writes, in the order of the insert's and the update's
// values: a column's statement parameter is its place here, from 1. A new
// column of the entry table is a member of Entry and a row here. The form's
// smbg, calories, a1c and carbs are stored in plvl, plvlprv, rlvl and rtime.
inline constexpr EntryColumn kEntryColumns[] = {
    {"ts", &Entry::timestamp},     {"medid", &Entry::medicineId}, {"plvl", &Entry::smbg},
    {"plvlprv", &Entry::calories}, {"rtime", &Entry::carbs},      {"rlvl", &Entry::a1c},
    {"locid", &Entry::locationId}, {"notes", &Entry::notes},      {"dose", &Entry::dose},
};
inline constexpr int kEntryColumnCount = static_cast<int>(std::size(kEntryColumns));
