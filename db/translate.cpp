/*
 * Turns a source text into the text shown, through the installed translator or, without one, from
 * the source text itself. Translate deals with the count, FormatText with the numbered arguments.
 * The translator is held in an atomic, so it can be set while other threads translate.
 */
#include "translate.h"

#include <atomic>
#include <vector>

namespace {
std::atomic<TextTranslator> installed{nullptr};

std::string WithCount(std::string text, int n) {
    const std::string count = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + count.size())) {
        text.replace(at, 2, count);
    }
    return text;
}
} // namespace

void SetTextTranslator(TextTranslator translator) {
    installed.store(translator);
}

std::string Translate(const char* context, const char* text, const char* disambiguation, int n) {
    if (const TextTranslator translator = installed.load()) {
        return translator(context, text, disambiguation, n);
    }
    // A negative n means no count, so a "%n" in the text stays.
    return n >= 0 ? WithCount(text, n) : std::string(text);
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        if (pattern[at] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < values.size()) {
            // Inserted values are not scanned again: an argument containing "%1" comes out
            // unchanged.
            text += values[static_cast<std::size_t>(next - '1')];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}
