#pragma once

#include <QString>
#include <QtGlobal>

inline constexpr int kAboutMenuString = 101;

// The first sentence of every message about a change the engine refused
// although the values were sound, in English; DiaryNotWritten() shows it in
// the language the program speaks.
inline constexpr char kDiaryNotWritten[] = QT_TRANSLATE_NOOP(
    "StringTable",
    "Error - The diary could not be written (it may be locked by another program, read-only or damaged).");
QString DiaryNotWritten();

// A string of the program's string table, in the language the program
// speaks; empty for an unknown id.
QString LoadResourceString(int id);
