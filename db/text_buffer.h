#pragma once

#include <cstddef>

// A growing byte buffer for query results of any size. Large results are the
// common case (the whole diary), so it lives in its own mapping: growing moves
// pages instead of copying bytes, huge pages cut the page faults, and the
// memory goes back to the system as soon as the result is closed.
class TextBuffer {
  public:
    TextBuffer() = default;
    ~TextBuffer();
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    // Room for `more` bytes after the current end; throws std::bad_alloc.
    char* Grow(std::size_t more);
    // Marks `count` bytes after the end, written through Grow's pointer, as used.
    void Commit(std::size_t count) { used += count; }
    // Gives back the room beyond what is used.
    void Trim();
    // Empties the buffer. A mapping of up to 16 MB (the entry list of a diary
    // of about 200 000 entries) is kept for the next result, so refilling the
    // list does not fault its pages in again each time.
    void Clear();

    const char* Data() const { return bytes; }
    std::size_t Size() const { return used; }
    std::size_t Capacity() const { return capacity; }

  private:
    char* bytes = nullptr;
    std::size_t used = 0;
    std::size_t capacity = 0;
};
