/*
 * Keeps query results in one anonymous memory mapping that doubles as it fills. A writer asks Grow
 * for room, writes through the returned pointer and then commits the count; Grow may move the
 * mapping, so pointers taken earlier are stale after it. Trim and Clear give memory back.
 */
#include "text_buffer.h"

#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t kFirstCapacity = 64 * 1024;
constexpr std::size_t kKeptCapacity = 16 * 1024 * 1024;

std::size_t PageSize() {
    static const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

std::size_t RoundToPages(std::size_t count) {
    const std::size_t page = PageSize();
    return (count + page - 1) / page * page;
}

} // namespace

TextBuffer::~TextBuffer() {
    if (bytes != nullptr) {
        munmap(bytes, capacity);
    }
}

char* TextBuffer::Grow(std::size_t more) {
    if (capacity - used >= more) {
        return bytes + used;
    }
    std::size_t wanted = capacity == 0 ? kFirstCapacity : capacity * 2;
    // With 60000 bytes used of 65536, a request for 100000 tries 131072, where 71072 are free, and
    // settles on 262144.
    while (wanted - used < more) {
        wanted *= 2;
    }
    void* region = bytes == nullptr
                       ? mmap(nullptr, wanted, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                       : mremap(bytes, capacity, wanted, MREMAP_MAYMOVE);
    if (region == MAP_FAILED) {
        throw std::bad_alloc();
    }
    // Only a hint: without transparent huge pages the buffer still works.
    madvise(region, wanted, MADV_HUGEPAGE);
    bytes = static_cast<char*>(region);
    capacity = wanted;
    return bytes + used;
}

void TextBuffer::Trim() {
    if (bytes == nullptr) {
        return;
    }
    const std::size_t needed = RoundToPages(used == 0 ? 1 : used);
    // Without MREMAP_MAYMOVE the mapping shrinks in place, so pointers from Data stay valid.
    if (needed < capacity && mremap(bytes, capacity, needed, 0) != MAP_FAILED) {
        capacity = needed;
    }
}

void TextBuffer::Clear() {
    used = 0;
    if (bytes != nullptr && capacity > kKeptCapacity) {
        munmap(bytes, capacity);
        bytes = nullptr;
        capacity = 0;
    }
}
