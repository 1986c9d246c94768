/*
 * Hands out a stream's bytes from one fixed buffer: at marks the next unread byte, filled the end
 * of what was read, and Refill overwrites everything, so it may run only once the two meet.
 */
#include "buffered_input.h"

#include <cstring>

namespace {
constexpr std::size_t kChunk = 1 << 16;
} // namespace

BufferedInput::BufferedInput(std::istream& input) : in(input), buffer(kChunk) {}

bool BufferedInput::Refill() {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    filled = static_cast<std::size_t>(in.gcount());
    at = 0;
    return filled > 0;
}

bool BufferedInput::Ahead(std::string_view bytes) {
    return Fill() && filled - at >= bytes.size() &&
           std::memcmp(buffer.data() + at, bytes.data(), bytes.size()) == 0;
}

bool BufferedInput::ReadLine(std::string& line, std::size_t longest, bool& tooLong) {
    line.clear();
    tooLong = false;
    bool any = false;
    for (;;) {
        if (at == filled && !Refill()) {
            break;
        }
        any = true;
        const char* start = buffer.data() + at;
        const auto* end = static_cast<const char*>(std::memchr(start, '\n', filled - at));
        // Without a "\n" the piece runs to the buffer's end and the loop goes on with the next
        // chunk. Pieces are kept or left out whole, so once tooLong is set the line may lack its
        // middle.
        const std::size_t length =
            static_cast<std::size_t>((end != nullptr ? end : buffer.data() + filled) - start);
        if (line.size() + length <= longest) {
            line.append(start, length);
        } else {
            tooLong = true;
        }
        at += length;
        consumed += length;
        if (end != nullptr) {
            ++at;
            ++consumed;
            break;
        }
    }
    return any;
}
