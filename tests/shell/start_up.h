#pragma once

#include "shell/app.h"

#include <chrono>

// Start-up as the tests run it: no wait for the banner, the diary by its usual name.
inline void StartWithoutBannerWait() {
    theApp.splashWait = std::chrono::milliseconds(0);
    databaseFileName = "tresvn_diab.s3db";
}

// Puts back what a start-up test changed and closes what it left open.
inline void EndStartUpTest() {
    theApp.splashWait = std::chrono::milliseconds(5000);
    mainConnection.Close();
}
