#pragma once

#include "dialog.h"

#include <QSize>
#include <QStringList>

class ReportList;

// The controls of a window, labels included and frames left out (they surround
// others), that overlap one another or reach out of the window, one line each;
// empty when every shown control lies apart from the others and inside.
QStringList LayoutFaults(const CDialog& window);

// Resizes the window as the user's dragging of its frame does, and lets it lay itself out.
void ResizeWindow(CDialog& window, const QSize& size);

// Whether the list shows the cell whole: on one line within its column, or, in a
// list that wraps, over lines broken between words that its row is tall enough for.
bool CellShownWhole(const ReportList& list, int row, int column);
