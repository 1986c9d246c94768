#pragma once

// What this test process has loaded and what it may do.

// Whether a shared library is mapped right now, without adding a load of our own.
bool IsMapped(const char* file);

// Whether file modes bind this process: false when it may write into a
// read-only folder all the same (root with the capability to override modes),
// found by trying.
bool FileModesBind();
