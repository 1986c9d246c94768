/*
 * Walks the text one sequence at a time: the lead byte sets the length and the second byte's
 * range, and the first misfit refuses the whole text.
 */
#include "utf8.h"

bool IsValidUtf8(std::string_view text) {
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = at + text.size();
    while (at < end) {
        const unsigned char lead = *at;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        int following = 0;
        unsigned char low = 0x80, high = 0xbf; // the range of the second byte
        // 0xc0 and 0xc1 could only start overlong forms, so they are refused below.
        if (lead >= 0xc2 && lead <= 0xdf) {
            following = 1;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            following = 2;
            low = lead == 0xe0 ? 0xa0 : 0x80;
            // ED A0 80 would be U+D800, a surrogate.
            high = lead == 0xed ? 0x9f : 0xbf;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            following = 3;
            low = lead == 0xf0 ? 0x90 : 0x80;
            high = lead == 0xf4 ? 0x8f : 0xbf;
        } else {
            return false;
        }
        // Length is tested first, so a sequence cut short is never read past the end.
        if (end - at <= following || at[1] < low || at[1] > high) {
            return false;
        }
        for (int i = 2; i <= following; ++i) {
            if ((at[i] & 0xc0) != 0x80) {
                return false;
            }
        }
        at += following + 1;
    }
    return true;
}
