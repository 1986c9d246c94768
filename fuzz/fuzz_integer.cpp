// Reading a stored value as an integer: ids, switches and counts all come back
// from the record set as text and are read this way; the windows hold ids and
// switches to 32 bits.

#include "check.h"
#include "stored_int.h"
#include "stored_values.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// The blanks that may come first: white space of the C locale.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Blanks, a sign, the digits that follow; worked out in 128 bits and clamped
// to the 64-bit range.
std::int64_t ModelInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Past 2^63 the value can only clamp, so it stops growing there.
    constexpr __int128 kCeiling = static_cast<__int128>(1) << 64;
    __int128 value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kCeiling) {
            value = kCeiling;
        }
    }
    if (negative) {
        return -value < kMin ? kMin : static_cast<std::int64_t>(-value);
    }
    return value > kMax ? kMax : static_cast<std::int64_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FUZZ_REQUIRE(ReadInteger(text) == ModelInteger(text));
    // Beyond 32 bits a value keeps its sign, so a switch stays on or off and an id stays unknown or not.
    FUZZ_REQUIRE(ReadStoredInt(text) == std::clamp<std::int64_t>(ModelInteger(text), INT_MIN, INT_MAX));

    // Any 64-bit value written in decimal reads back as itself when no digit follows.
    if (size >= sizeof(std::int64_t)) {
        std::int64_t value = 0;
        std::memcpy(&value, data, sizeof value);
        const std::string_view rest = text.substr(sizeof value);
        if (rest.empty() || rest[0] < '0' || rest[0] > '9') {
            FUZZ_REQUIRE(ReadInteger(" \t" + std::to_string(value) + std::string(rest)) == value);
        }
    }
    return 0;
}
