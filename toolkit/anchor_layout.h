#pragma once

#include "dialog_template.h"

#include <QMargins>
#include <QRect>
#include <QSize>

// Where a control designed at designed (pixels) lies when its window is
// growth pixels wider and taller than designed (negative: smaller).
QRect AnchoredRect(const QRect& designed, const ControlAnchor& anchor, const QSize& growth);

// A label naming a control moves with that control's top-left corner; one
// that ended before the control's right edge as designed never reaches past it,
// so a label over a shrinking chart does not run into its neighbour's.
QRect FollowingLabelRect(const QRect& designedLabel, const QRect& designedControl,
                         const ControlAnchor& controlAnchor, const QSize& growth);

// The size a window asks for when it wants wanted, can be no smaller than
// minimum and stands, with the frame the window manager adds, on a free
// screen area of area: what fits, however much it wanted.
QSize FittedWindowSize(const QSize& wanted, const QSize& minimum, const QSize& area, const QMargins& frame);
