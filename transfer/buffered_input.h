#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

// An input read through a buffer of its own, 64 KiB at a time, so that a file
// of any length takes the same memory: byte by byte for the CSV reader, line
// by line for JSON Lines. Counts the bytes taken.
class BufferedInput {
  public:
    static constexpr int kEnd = -1;

    explicit BufferedInput(std::istream& input);

    // The next byte (0 to 255), or kEnd at the end of the input.
    int Peek() { return Fill() ? static_cast<unsigned char>(buffer[at]) : kEnd; }
    // As Peek, and moves past it.
    int Get() {
        if (!Fill()) {
            return kEnd;
        }
        ++consumed;
        return static_cast<unsigned char>(buffer[at++]);
    }
    // Whether the input goes on with bytes, among those already read into the buffer.
    bool Ahead(std::string_view bytes);

    // Takes the bytes up to the next "\n" or the end, and the "\n"; line gets
    // them without it. Beyond longest bytes a piece of the line is left out
    // and tooLong set. False, with line empty, at the end of the input.
    bool ReadLine(std::string& line, std::size_t longest, bool& tooLong);

    std::uint64_t BytesRead() const { return consumed; }

  private:
    // True when a byte is waiting in the buffer, reading more when none is.
    bool Fill() { return at < filled || Refill(); }
    bool Refill();

    std::istream& in;
    std::vector<char> buffer;
    std::size_t at = 0;
    std::size_t filled = 0;
    std::uint64_t consumed = 0;
};
