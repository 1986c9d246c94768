#pragma once

#include <functional>

class QWidget;

// Calls handler when widget loses the keyboard focus to another control of its
// window. Focus moving to a drop-down's own list or to another window (a
// message box) is not a loss: the user has not left the field.
void WatchFocusLoss(QWidget* widget, std::function<void()> handler);
