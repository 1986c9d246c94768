/*
 * Checks typed numbers by their characters alone, each rule building on the one before.
 */
#include "number_text.h"

#include <algorithm>
#include <string>

bool IsDigitsOnly(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsNumberText(std::string_view text) {
    std::string digits(text);
    std::erase(digits, '.');
    return IsDigitsOnly(digits) && std::count(text.begin(), text.end(), '.') <= 1;
}

// One digit from 1 to 9 proves a number above 0: "0.05" passes, "0.0" fails.
bool IsDoseText(std::string_view text) {
    return IsNumberText(text) && (text.empty() || text.find_first_of("123456789") != std::string_view::npos);
}
