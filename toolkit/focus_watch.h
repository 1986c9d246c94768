#pragma once

#include <functional>

class QWidget;

// Calls handler when widget loses the keyboard focus to another control of its
// window. Focus moving to a drop-down's own list or to another window (a
// message box) is not a loss: the user has not left the field.
void WatchFocusLoss(QWidget* widget, std::function<void()> handler);

// Calls handler when the user moves the keyboard focus into widget: by Tab,
// Shift+Tab, a click or a shortcut. The program putting it there, or the
// window becoming active again, is not the user coming to the field.
void WatchFocusEntry(QWidget* widget, std::function<void()> handler);
