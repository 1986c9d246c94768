/*
 * Builds the SQL text that fills a test diary: fixed lists of medicines and sites, and statements
 * that add or change entries and preferences. Each string ends in a semicolon, so a test can join
 * several into one setup script for MainWindowFixture. Values are pasted in unescaped, so a caller
 * must double a quote inside a text itself.
 */
#include "diary_rows.h"

const std::string kPlainChoices =
    "INSERT INTO medtype (id, name) VALUES (1, 'Lantus'), (2, 'Humalog');"
    "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left'), (2, 'Abdomen right'),"
    " (3, 'Thigh left'), (4, 'Thigh right');";

const std::string kAwkwardChoices =
    "INSERT INTO medtype (id, name) VALUES (1, 'Insulin'), (2, 'Insulin Glargine'),"
    " (3, 'Nurse''s mix');"
    "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen'), (2, 'Thigh'),"
    " (3, '-Arm'), (4, 'O''Brien spot');";

std::string Entry(const char* ts, int medid, int locid, const char* numbers, const char* notes) {
    return std::string("INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) VALUES ('") +
           ts + "', " + std::to_string(medid) + ", " + std::to_string(locid) + ", " + numbers + ", " + notes +
           ");";
}

// Unlike Entry, this adds the quotes around notes, so note is passed bare and becomes 'note'.
std::string EntryWithId(int id, const char* ts, int medid, int locid, const char* notes) {
    return "INSERT INTO entry (id, ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) VALUES (" +
           std::to_string(id) + ", '" + ts + "', " + std::to_string(medid) + ", " + std::to_string(locid) +
           ", 5.5, 300, 45, 7, '" + notes + "');";
}

std::string Reading(const char* ts, const char* numbers, const char* notes) {
    return std::string(
               "INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes, dose) VALUES ('") +
           ts + "', NULL, NULL, " + numbers + ", " + notes + ", NULL);";
}

// Must come after the insert of that entry in the script; before it, no row matches and nothing
// changes.
std::string Dose(const char* ts, const char* dose) {
    return std::string("UPDATE entry SET dose = ") + dose + " WHERE ts = '" + ts + "';";
}

// Has no WHERE, so it rewrites whatever rows prefs holds and adds none.
std::string Prefs(int lastmed, int nextloc) {
    return "UPDATE prefs SET lastmed = " + std::to_string(lastmed) +
           ", nextloc = " + std::to_string(nextloc) + ";";
}

QString Suggestion(const QStringList& names) {
    QString text = QStringLiteral("Your furthest/best choices are...\n\n");
    for (const QString& name : names) {
        text += QLatin1Char('\t') + name + QLatin1Char('\n');
    }
    return text;
}
