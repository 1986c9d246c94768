#pragma once

#include <QString>

inline constexpr int kAboutMenuString = 101;

// The first sentence of every message about a change the engine refused
// although the values were sound.
inline constexpr char kDiaryNotWritten[] =
    "Error - The diary could not be written (it may be locked by another program, read-only or damaged).";

// A string of the program's string table; empty for an unknown id.
QString LoadResourceString(int id);
