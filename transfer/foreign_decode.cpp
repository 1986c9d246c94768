// A file to import as UTF-8 text. UTF-8 is read as it is, a byte-order mark
// skipped, so that a file of any size streams; UTF-16, which Windows programs
// write, is converted whole with iconv (such files are exports of a few
// megabytes).

#include "foreign.h"

#include "csv.h"
#include "jsonl.h"
#include "translate.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iconv.h>
#include <sstream>
#include <streambuf>

namespace {

std::string NotTextError() {
    return Translate("ForeignImport", "the file is not text (not UTF-8 or UTF-16)");
}
// How much of the start tells UTF-16 without a mark by its zero bytes.
constexpr std::size_t kProbeBytes = 4096;
// UTF-16 is converted in memory; beyond this it is refused rather than held.
constexpr std::uintmax_t kLargestUtf16 = 256 * 1024 * 1024;

enum class Encoding { kUtf8, kUtf16Le, kUtf16Be, kNotText };

// A file read from a byte past its start (past a byte-order mark): position 0
// of the stream is that byte, so a reader that rewinds comes back to the text.
class SkippedStartBuffer : public std::streambuf {
  public:
    SkippedStartBuffer(std::unique_ptr<std::filebuf> opened, std::streamoff skip)
        : file(std::move(opened)), skipped(skip) {
        file->pubseekpos(skipped, std::ios_base::in);
        setg(buffer.data(), buffer.data(), buffer.data());
    }

  protected:
    int_type underflow() override {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        const std::streamsize got = file->sgetn(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        if (got <= 0) {
            return traits_type::eof();
        }
        setg(buffer.data(), buffer.data(), buffer.data() + got);
        return traits_type::to_int_type(*gptr());
    }

    pos_type seekoff(off_type offset, std::ios_base::seekdir direction,
                     std::ios_base::openmode which) override {
        if ((which & std::ios_base::in) == 0) {
            return pos_type(off_type(-1));
        }
        if (direction == std::ios_base::beg) {
            return seekpos(pos_type(offset), which);
        }
        if (direction == std::ios_base::cur) {
            const pos_type at = file->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
            if (at == pos_type(off_type(-1))) {
                return at;
            }
            const off_type here = off_type(at) - skipped - (egptr() - gptr());
            return offset == 0 ? pos_type(here) : seekpos(pos_type(here + offset), which);
        }
        const pos_type end = file->pubseekoff(0, std::ios_base::end, std::ios_base::in);
        if (end == pos_type(off_type(-1))) {
            return end;
        }
        return seekpos(pos_type(off_type(end) - skipped + offset), which);
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode which) override {
        if ((which & std::ios_base::in) == 0 || off_type(position) < 0) {
            return pos_type(off_type(-1));
        }
        if (file->pubseekpos(pos_type(off_type(position) + skipped), std::ios_base::in) ==
            pos_type(off_type(-1))) {
            return pos_type(off_type(-1));
        }
        setg(buffer.data(), buffer.data(), buffer.data());
        return position;
    }

  private:
    std::unique_ptr<std::filebuf> file;
    std::streamoff skipped;
    std::array<char, 64 * 1024> buffer{};
};

// An input stream that owns what it reads from.
class OwningStream : public std::istream {
  public:
    explicit OwningStream(std::unique_ptr<std::streambuf> owned)
        : std::istream(nullptr), buffer(std::move(owned)) {
        rdbuf(buffer.get());
    }

  private:
    std::unique_ptr<std::streambuf> buffer;
};

Encoding EncodingOf(std::string_view start, std::size_t& markLength) {
    markLength = 0;
    if (start.size() >= 3 && start.substr(0, 3) == "\xEF\xBB\xBF") {
        markLength = 3;
        return Encoding::kUtf8;
    }
    if (start.size() >= 4 && (start.substr(0, 4) == std::string_view("\xFF\xFE\0\0", 4) ||
                              start.substr(0, 4) == std::string_view("\0\0\xFE\xFF", 4))) {
        return Encoding::kNotText; // UTF-32
    }
    if (start.size() >= 2 && start.substr(0, 2) == "\xFF\xFE") {
        markLength = 2;
        return Encoding::kUtf16Le;
    }
    if (start.size() >= 2 && start.substr(0, 2) == "\xFE\xFF") {
        markLength = 2;
        return Encoding::kUtf16Be;
    }
    // Without a mark: text in UTF-16 that is mostly ASCII has a zero in every
    // other byte, the high one; the other bytes are seldom zero.
    std::size_t evenZeros = 0;
    std::size_t oddZeros = 0;
    const std::size_t pairs = start.size() / 2;
    for (std::size_t i = 0; i < pairs * 2; ++i) {
        if (start[i] == '\0') {
            ++(i % 2 == 0 ? evenZeros : oddZeros);
        }
    }
    if (pairs > 0 && oddZeros * 2 >= pairs && evenZeros * 10 <= oddZeros) {
        return Encoding::kUtf16Le;
    }
    if (pairs > 0 && evenZeros * 2 >= pairs && oddZeros * 10 <= evenZeros) {
        return Encoding::kUtf16Be;
    }
    return start.find('\0') == std::string_view::npos ? Encoding::kUtf8 : Encoding::kNotText;
}

// UTF-16 bytes (no mark) as UTF-8; nothing, with error set, when they are not UTF-16.
std::optional<std::string> FromUtf16(std::string& bytes, bool bigEndian, std::string& error) {
    iconv_t converter = iconv_open("UTF-8", bigEndian ? "UTF-16BE" : "UTF-16LE");
    if (converter == reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1))) {
        //: %1 is the system's reason.
        error =
            FormatText(Translate("ForeignImport", "UTF-16 cannot be converted on this computer (iconv: %1)"),
                       {std::strerror(errno)});
        return std::nullopt;
    }
    std::string text;
    // Each UTF-16 unit gives at most three UTF-8 bytes.
    text.resize(bytes.size() / 2 * 3 + 4);
    char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char* out = text.data();
    std::size_t outLeft = text.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
    const int problem = errno;
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1)) {
        const auto at = static_cast<std::size_t>(in - bytes.data());
        //: %1 is the place in the file, counted in bytes from its start.
        error = problem == EINVAL
                    ? Translate("ForeignImport", "the file is UTF-16 but ends inside a character")
                    : FormatText(Translate("ForeignImport", "the file is UTF-16 but holds a byte "
                                                            "pair that is no character, at byte %1"),
                                 {std::to_string(at)});
        return std::nullopt;
    }
    text.resize(text.size() - outLeft);
    return text;
}

} // namespace

std::unique_ptr<std::istream> OpenDecoded(const std::string& path, std::string& error) {
    auto file = std::make_unique<std::filebuf>();
    if (file->open(path, std::ios_base::in | std::ios_base::binary) == nullptr) {
        //: %1 is the system's reason.
        error =
            FormatText(Translate("ForeignImport", "the file cannot be read (%1)"), {std::strerror(errno)});
        return nullptr;
    }
    std::string start(kProbeBytes, '\0');
    start.resize(
        static_cast<std::size_t>(file->sgetn(start.data(), static_cast<std::streamsize>(start.size()))));
    std::size_t markLength = 0;
    const Encoding encoding = EncodingOf(start, markLength);
    switch (encoding) {
    case Encoding::kNotText:
        error = NotTextError();
        return nullptr;
    case Encoding::kUtf8:
        return std::make_unique<OwningStream>(
            std::make_unique<SkippedStartBuffer>(std::move(file), static_cast<std::streamoff>(markLength)));
    default:
        break;
    }
    const std::streamoff size = file->pubseekoff(0, std::ios_base::end, std::ios_base::in);
    if (size < 0 || static_cast<std::uintmax_t>(size) > kLargestUtf16) {
        error = Translate("ForeignImport",
                          "the file is UTF-16 and over 256 MB; save it as UTF-8 and import that");
        return nullptr;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    file->pubseekpos(static_cast<std::streamoff>(markLength), std::ios_base::in);
    bytes.resize(static_cast<std::size_t>(
        file->sgetn(bytes.data(), static_cast<std::streamsize>(bytes.size() - markLength))));
    auto text = FromUtf16(bytes, encoding == Encoding::kUtf16Be, error);
    if (!text) {
        return nullptr;
    }
    if (text->find('\0') != std::string::npos) {
        error = NotTextError();
        return nullptr;
    }
    return std::make_unique<std::istringstream>(std::move(*text));
}

ImportContent TellContent(const FileSample& sample, const ForeignFormat** format) {
    if (format != nullptr) {
        *format = nullptr;
    }
    if (sample.text.find('\0') != std::string::npos) {
        return ImportContent::kNotText;
    }
    const std::string first = sample.lines.empty() ? std::string() : sample.lines.front();
    if (IsTresvaneCsvHeader(first)) {
        return ImportContent::kTresvaneCsv;
    }
    if (!first.empty() && first.front() == '{') {
        const auto header = nlohmann::json::parse(first, nullptr, false);
        if (header.is_object() && header.contains("format") && header["format"] == kJsonLinesFormat) {
            return ImportContent::kTresvaneJsonLines;
        }
    }
    if (const ForeignFormat* found = RecogniseForeignFormat(sample)) {
        if (format != nullptr) {
            *format = found;
        }
        return ImportContent::kForeign;
    }
    const std::size_t start = sample.text.find_first_not_of(" \t\r\n");
    if (start != std::string::npos && (sample.text[start] == '{' || sample.text[start] == '[')) {
        return ImportContent::kOtherJson;
    }
    return ImportContent::kOtherCsv;
}
