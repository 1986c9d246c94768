#pragma once

#include "temp_database.h"

#include <QMetaType>
#include <QString>

#include <string>
#include <vector>

// Texts typed into a numeric field of the form, and what each level makes of
// each: the field's own check, the save's number literal, the save through the
// window and what a recall shows back. One table, so that the levels cannot
// drift apart unnoticed.
struct NumberText {
    const char* tag = "";
    QString typed{};
    bool warns = false; // the field's check complains when the field is left
    QString literal{};  // the statement's text for it, where a row pins that
    // What saving a new entry stores, as "<SQL value> <storage class>"; empty
    // when the save is refused. A new entry takes 0 for an empty field.
    QString stored{};
    QString shown{};       // in the list and in the recalled field
    QString storedAgain{}; // by an unchanged Update of the recalled entry
};

Q_DECLARE_METATYPE(NumberText)

const std::vector<NumberText>& NumberTexts();

// Adds a column "number" and one row per case of the table.
void AddNumberTextRows();

// Empty when the one row of the entry table holds in column what expected
// ("<SQL value> <storage class>") names, by value and class; else what it holds.
QString StoredNumberMismatch(const TempDatabase& db, const std::string& column, const QString& expected);
