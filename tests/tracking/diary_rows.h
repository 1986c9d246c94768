#pragma once

#include "stored_values.h"
#include "test_values.h"

#include <QString>
#include <QStringList>

#include <string>

// What the tracking tests share: the diaries they open the main window on,
// and the texts the window shows.

inline const QString kAppCaption = QStringLiteral("Tresvane");
inline const QString kSaved = QStringLiteral("Entry Saved!");
inline const QString kNotFilled = QStringLiteral("Error - Are all Fields Filled?");
inline const QString kNotWritten = QStringLiteral(
    "Error - The diary could not be written (it may be locked by another program, read-only or "
    "damaged). Nothing was saved; your entry is still in the form.");
inline const QString kSuggestionCaption = QStringLiteral("Tresvane - Suggestion");
inline const QString kNoRecent = QStringLiteral("Anywhere because no recent injections.");

// Two medicines and four sites, ids fixed for the entries.
extern const std::string kPlainChoices;
// "Insulin" begins "Insulin Glargine", two names hold a quote, "-Arm" is retired.
extern const std::string kAwkwardChoices;

// An entry with the given numbers (plvl, plvlprv, rtime, rlvl) and notes, both as SQL.
std::string Entry(const char* ts, int medid, int locid, const char* numbers = "0, 0, 0, 0",
                  const char* notes = "''");
// An entry of the given id, with fixed numbers 5.5, 300, 45 and 7.
std::string EntryWithId(int id, const char* ts, int medid, int locid, const char* notes = "note");
// A reading without an injection: no medicine, no site, no dose.
std::string Reading(const char* ts, const char* numbers = "0, 0, 0, 0", const char* notes = "''");
// Gives the entries of time stamp ts the dose, as SQL ("8", "8.5", "NULL").
std::string Dose(const char* ts, const char* dose);
std::string Prefs(int lastmed, int nextloc);

// The suggestion box's text for these sites.
QString Suggestion(const QStringList& names);
