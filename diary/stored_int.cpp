/*
 * Clamps while still in 64 bits, so 3000000000 becomes 2147483647 instead of wrapping negative.
 */
#include "stored_int.h"

#include "stored_values.h"

#include <algorithm>
#include <climits>
#include <cstdint>

int ReadStoredInt(std::string_view text) {
    return static_cast<int>(std::clamp<std::int64_t>(ReadInteger(text), INT_MIN, INT_MAX));
}
