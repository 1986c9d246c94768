/*
 * Reads number and id texts into the values an entry stores. FromTyped has NumberLiteral normalise
 * the typed text, and FromLiteral picks integer or real from the result.
 */
#include "entry.h"

#include "stored_values.h"

#include <algorithm>
#include <charconv>

std::optional<EntryValue> EntryValue::FromTyped(std::string_view typed) {
    std::optional<std::string> literal = NumberLiteral(typed);
    if (!literal) {
        return std::nullopt;
    }
    return FromLiteral(std::move(*literal));
}

EntryValue EntryValue::FromLiteral(std::string literal) {
    EntryValue value;
    const char* first = literal.data();
    const char* last = first + literal.size();
    // from_chars stops at the first character it cannot use: "6" is read to its end, "6.0" only to
    // the point, so it becomes a real.
    const auto asInteger = std::from_chars(first, last, value.integer);
    if (asInteger.ec == std::errc() && asInteger.ptr == last) {
        value.valueKind = Kind::kInteger;
        value.real = static_cast<double>(value.integer);
    } else {
        value.valueKind = Kind::kReal;
        // "6.0" has left 6 here.
        value.integer = 0;
        std::from_chars(first, last, value.real);
    }
    value.literal = std::move(literal);
    return value;
}

std::optional<std::int64_t> EntryIdOfText(std::string_view text) {
    std::string_view digits = text;
    if (digits.starts_with('-')) {
        digits.remove_prefix(1);
    }
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return ReadInteger(text);
}
