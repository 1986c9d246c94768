#pragma once

#include <string_view>

// What the form's numeric fields accept when they lose the focus. Kept free of
// Qt so it can be exercised on its own.

// Digits with at most one decimal point anywhere; the empty text passes.
bool IsNumberText(std::string_view text);
bool IsDigitsOnly(std::string_view text);
