// The numeric fields' texts: the check made when a field loses the focus, and
// the literal a save passes to the engine in place of the typed text.

#include "check.h"
#include "number_text.h"
#include "stored_values.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The blanks around a typed number: white space of the C locale.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool ModelDigitsOnly(std::string_view text) {
    for (char c : text) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    return true;
}

// Digits and at most one point, in any order; nothing else.
bool ModelNumberText(std::string_view text) {
    int points = 0;
    for (char c : text) {
        if (c == '.') {
            ++points;
        } else if (!IsDigit(c)) {
            return false;
        }
    }
    return points <= 1;
}

struct Decimal {
    bool negative = false;
    bool point = false;
    std::string whole;
    std::string fraction;
};

// Digits with at most one point and at least one digit, after a sign if any.
std::optional<Decimal> SplitNumber(std::string_view text, bool plusAllowed) {
    Decimal number;
    if (!text.empty() && (text[0] == '-' || (plusAllowed && text[0] == '+'))) {
        number.negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    number.point = point != std::string_view::npos;
    number.whole = text.substr(0, point);
    number.fraction = number.point ? text.substr(point + 1) : std::string_view();
    if (!ModelDigitsOnly(number.whole) || !ModelDigitsOnly(number.fraction) ||
        number.whole.size() + number.fraction.size() == 0) {
        return std::nullopt;
    }
    return number;
}

std::optional<Decimal> ModelTypedNumber(std::string_view typed) {
    while (!typed.empty() && IsBlank(typed.front())) {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && IsBlank(typed.back())) {
        typed.remove_suffix(1);
    }
    return SplitNumber(typed, true);
}

// The value with no needless zeros and no sign on zero, so equal values read alike.
std::string Canonical(const Decimal& number) {
    const std::size_t firstSignificant = number.whole.find_first_not_of('0');
    const std::string whole =
        firstSignificant == std::string::npos ? std::string() : number.whole.substr(firstSignificant);
    const std::size_t lastSignificant = number.fraction.find_last_not_of('0');
    const std::string fraction =
        lastSignificant == std::string::npos ? std::string() : number.fraction.substr(0, lastSignificant + 1);
    if (whole.empty() && fraction.empty()) {
        return "0";
    }
    return (number.negative ? "-" : "") + (whole.empty() ? "0" : whole) +
           (fraction.empty() ? "" : "." + fraction);
}

// Whole parts of more than 309 digits are beyond the largest double; at 309 the
// C library's correctly rounded reading decides.
bool FitsADouble(const Decimal& number) {
    const std::size_t first = number.whole.find_first_not_of('0');
    const std::size_t digits = first == std::string::npos ? 0 : number.whole.size() - first;
    if (digits != 309) {
        return digits < 309;
    }
    return !std::isinf(std::strtod(number.whole.c_str(), nullptr));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed(reinterpret_cast<const char*>(data), size);

    FUZZ_REQUIRE(IsDigitsOnly(typed) == ModelDigitsOnly(typed));
    FUZZ_REQUIRE(IsNumberText(typed) == ModelNumberText(typed));

    const std::optional<std::string> literal = NumberLiteral(typed);
    const std::optional<Decimal> number = ModelTypedNumber(typed);
    FUZZ_REQUIRE(literal.has_value() == (number.has_value() && FitsADouble(*number)));
    if (!literal) {
        return 0;
    }
    // A plain numeric literal: an optional minus, digits, at most one point.
    const std::optional<Decimal> written = SplitNumber(*literal, false);
    FUZZ_REQUIRE(written.has_value());
    FUZZ_REQUIRE(written->point == number->point);
    FUZZ_REQUIRE(Canonical(*written) == Canonical(*number));
    return 0;
}
