#include "usage_text.h"

#include "translate.h"

#include <algorithm>

std::string UsageText(std::string_view syntax) {
    //: %1 is the command's syntax, left in English (option names, FILE and the like). Lines after the first
    //: are set under it by the program.
    const std::string pattern = Translate("CommandLine", "Usage: %1");
    const std::size_t at = std::min(pattern.find("%1"), pattern.size());
    const std::size_t newline = pattern.rfind('\n', at);
    const std::size_t start = newline == std::string::npos ? 0 : newline + 1;
    const std::string_view prefix = std::string_view(pattern).substr(start, at - start);
    // Characters, not bytes: "Użycie:" is seven wide.
    std::size_t width = 0;
    for (const char c : prefix) {
        width += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1U : 0U;
    }
    std::string indented;
    for (const char c : syntax) {
        indented += c;
        if (c == '\n') {
            indented.append(width, ' ');
        }
    }
    return FormatText(pattern, {indented});
}

std::string TryHelpText(std::string_view helpCommand) {
    //: %1 is the command to type, such as "tresvane-db --help"; keep the quotes around it.
    return FormatText(Translate("CommandLine", "Try '%1' for more."), {helpCommand});
}
