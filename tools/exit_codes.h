#pragma once

// The exit statuses of tresvane-db and tresvane-report: scripts tell a failed
// run from a wrong call by them.
enum ExitCode : int {
    kExitOk = 0,
    kExitFailed = 1, // the work could not be done: a missing diary, an unwritable output
    kExitUsage = 2,  // an unknown command or option, a missing or wrong argument
};
