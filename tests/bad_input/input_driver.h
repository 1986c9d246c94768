#pragma once

#include "dialog_input.h"
#include "temp_database.h"

#include <QString>

#include <string>

class QWidget;

// How a person gets unusual text into a field (PasteText, with the dialog
// input), and how it is read back.

// UTF-8 bytes in upper-case hexadecimal, as the engine's hex() gives them.
QString Utf8Hex(const QString& text);
// The engine's hex() of one value: the stored bytes, whatever they are.
QString StoredHex(const TempDatabase& db, const std::string& query);
// At most 80 characters, control and separator characters as \uXXXX, for failure messages.
QString Readable(const QString& text);
