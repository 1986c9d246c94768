#pragma once

#include <QString>

inline constexpr int kAboutMenuString = 101;

// A string of the program's string table; empty for an unknown id.
QString LoadResourceString(int id);
