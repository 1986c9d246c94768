/*
 * Picks a reader for a file from another program by its first bytes, and holds the helpers that
 * share this work. A caller takes a sample from the stream, which is rewound for the reader that
 * follows, and the sample is offered to each known format in turn until one accepts it. The list
 * of formats is the shared state: lookups by id and by sample return pointers into it. Number
 * parsing and the translated display names stand apart from that path.
 */
#include "foreign.h"

#include "foreign_diaguard.h"
#include "foreign_nightscout.h"
#include "foreign_table.h"
#include "translate.h"

#include <charconv>
#include <string>

// Gives nothing for text that is not wholly a number, so a caller can tell a bad value from zero.
// Blanks around the number and a leading plus are dropped first.
std::optional<double> ReadForeignNumber(std::string_view text, bool decimalComma) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    // from_chars takes a point only, and no leading sign but '-'.
    std::string number(text);
    bool digits = false;
    for (char& c : number) {
        // With a decimal comma, "5,6" becomes "5.6". "1.234,5" becomes "1.234.5", where parsing
        // stops at the second point, so it is refused rather than misread.
        if (decimalComma && c == ',') {
            c = '.';
        }
        digits = digits || (c >= '0' && c <= '9');
    }
    // from_chars would also take "1e5", "inf" and "nan"; the character set keeps them out.
    if (!digits || number.find_first_not_of("-0123456789.") != std::string::npos) {
        return std::nullopt;
    }
    double value = 0;
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (read.ec != std::errc() || read.ptr != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

// Built on the first call and unchanged afterwards, so pointers to its elements stay valid until
// the program ends.
const std::vector<ForeignFormat>& ForeignFormats() {
    // Most particular first: a format whose marks another's file could also show comes after it.
    // One a line, so formats added elsewhere merge without touching the others.
    // clang-format off
    static const std::vector<ForeignFormat> formats = {
        MySugrFormat(),
        DexcomFormat(),
        LibreViewFormat(),
        LibreDesktopFormat(),
        IPro2Format(),
        CareLinkFormat(),
        {"nightscout", "Nightscout, xDrip+ or AndroidAPS export (JSON)", RecogniseNightscout, OpenNightscout},
        {"diaguard", "Diaguard backup (CSV)", RecogniseDiaguard, OpenDiaguard},
    };
    // clang-format on
    return formats;
}

// The English texts must equal the names the formats carry, letter for letter; a name without a
// match comes back untranslated.
std::string ShownFormatName(std::string_view name) {
    // The brand names stay; the words around them are translated.
    const std::pair<std::string_view, std::string> shown[] = {
        {"FreeStyle Libre export (LibreView)",
         Translate("ForeignImport", "FreeStyle Libre export (LibreView)")},
        {"FreeStyle Libre desktop software export",
         Translate("ForeignImport", "FreeStyle Libre desktop software export")},
        {"Dexcom Clarity export", Translate("ForeignImport", "Dexcom Clarity export")},
        {"Medtronic CareLink export", Translate("ForeignImport", "Medtronic CareLink export")},
        {"Medtronic iPro2 export", Translate("ForeignImport", "Medtronic iPro2 export")},
        {"mySugr export", Translate("ForeignImport", "mySugr export")},
        {"Nightscout, xDrip+ or AndroidAPS export (JSON)",
         Translate("ForeignImport", "Nightscout, xDrip+ or AndroidAPS export (JSON)")},
        {"Diaguard backup (CSV)", Translate("ForeignImport", "Diaguard backup (CSV)")},
    };
    for (const auto& [english, translated] : shown) {
        if (name == english) {
            return translated;
        }
    }
    return std::string(name);
}

const ForeignFormat* ForeignFormatById(std::string_view id) {
    for (const ForeignFormat& format : ForeignFormats()) {
        if (id == format.id) {
            return &format;
        }
    }
    return nullptr;
}

const ForeignFormat* RecogniseForeignFormat(const FileSample& sample) {
    for (const ForeignFormat& format : ForeignFormats()) {
        if (format.recognise(sample)) {
            return &format;
        }
    }
    return nullptr;
}

FileSample ReadSample(std::istream& input) {
    // A JSON file may be one line of many megabytes: the sample is bytes first, then lines.
    FileSample sample;
    sample.text.resize(kSampleBytes);
    input.read(sample.text.data(), static_cast<std::streamsize>(kSampleBytes));
    sample.text.resize(static_cast<std::size_t>(input.gcount()));
    std::size_t at = 0;
    while (sample.lines.size() < kSampleLines && at < sample.text.size()) {
        std::size_t end = sample.text.find('\n', at);
        // The sample can end mid-line, so its last line may be cut short.
        const bool last = end == std::string::npos;
        std::string line = sample.text.substr(at, last ? std::string::npos : end - at);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        sample.lines.push_back(std::move(line));
        at = last ? sample.text.size() : end + 1;
    }
    // A file shorter than the sample leaves the stream in a failed state, in which seekg would do
    // nothing; clearing must come first.
    input.clear();
    input.seekg(0);
    return sample;
}
