#pragma once

#include <cstdio>

// A broken property stops the run at once, so libFuzzer keeps the input that
// broke it; the message says which property it was.
#define FUZZ_REQUIRE(condition)                                                                              \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);           \
            __builtin_trap();                                                                                \
        }                                                                                                    \
    } while (false)
