#pragma once

#include "shell/app.h"

#include <chrono>

// Start-up as the tests run it: no wait for the banner, the diary by its usual name.
inline void StartWithoutBannerWait() {
    theApp.splashWait = std::chrono::milliseconds(0);
    theApp.diaryPath = kDiaryFileName;
}

// Puts back what a start-up test changed.
inline void EndStartUpTest() {
    theApp.splashWait = std::chrono::milliseconds(5000);
}
