#pragma once

#include <string_view>

// What the form's numeric fields accept when they lose the focus. Kept free of
// Qt so it can be exercised on its own.

// Digits with at most one decimal point anywhere; the empty text passes.
bool IsNumberText(std::string_view text);
bool IsDigitsOnly(std::string_view text);
// A dose of insulin units: a number by IsNumberText's rule above 0 ("8", "4.5",
// "0.05"); the empty text, a dose not known, passes.
bool IsDoseText(std::string_view text);
