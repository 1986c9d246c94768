#pragma once

#include "dialog.h"

#include <QSet>
#include <QString>
#include <QStringList>

// What a window shows, looked at under the pseudo language (language.h),
// where every translated text carries the markers ⟦ ⟧.
//
// The faults of window, one line each ("window: control: text: what is
// wrong"): a program text without the markers (the caption, labels,
// buttons, check boxes, frame titles, list headings, drop-down items,
// system menu items, accessible names), and a label, button, check box or
// frame title too narrow for its text, or a control reaching out of the
// window. Diary data is not the program's
// text: names in data, and texts of digits and separators alone (dates,
// times, numbers) or unit symbols.
QStringList PseudoFaults(const CDialog& window, const QSet<QString>& data);

// The width a push button's text needs: the text and the style's margins
// (the style's smallest button, wider, is no need of the text).
int ButtonTextWidth(const QWidget* button);
