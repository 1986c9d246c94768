#pragma once

#include "temp_database.h"

#include <QString>

#include <string>

class QWidget;

// How a person gets unusual text into a field.

// Replaces the field's content with text through the clipboard and Ctrl+V:
// the way control characters, a NUL or a megabyte of text get in.
void PasteText(QWidget* field, const QString& text);

// UTF-8 bytes in upper-case hexadecimal, as the engine's hex() gives them.
QString Utf8Hex(const QString& text);
// The engine's hex() of one value: the stored bytes, whatever they are.
QString StoredHex(const TempDatabase& db, const std::string& query);
// At most 80 characters, control and separator characters as \uXXXX, for failure messages.
QString Readable(const QString& text);
