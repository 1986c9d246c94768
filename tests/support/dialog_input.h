#pragma once

#include "dialog.h"

#include <QString>
#include <QStringList>

class QWidget;

// What a user does in any window, through its real controls, and what the
// window shows back. Knows the toolkit's dialogs, nothing of the diary.

// Clicks widget through its window, as the window system would: modal
// blocking and focus on click apply, unlike a click sent to the widget itself.
// A check box is clicked on its box, since its right end may be empty.
void ClickThroughWindow(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);

// Replaces a line edit's text by typing, each character as the text of a key
// (so that it need not be Latin-1, as QTest::keyClicks asks).
void TypeInto(CDialog& dialog, int field, const QString& text);
void ClickControl(CDialog& dialog, int id);
// Double-clicks the row of a list box; false when the list has no such row.
bool DoubleClickRow(CDialog& dialog, int list, qsizetype row);

// Replaces the field's content with text through the clipboard and Ctrl+V:
// the way control characters, a NUL or a megabyte of text get in.
void PasteText(QWidget* field, const QString& text);

QStringList ListItems(const CDialog& dialog, int list);
// The text of a line edit or a button; empty for a control that shows none,
// a stand-in naming the id when there is no such control.
QString TextOf(const CDialog& dialog, int id);
bool IsChecked(const CDialog& dialog, int id);
