#pragma once

#include "dialog_template.h"

#include <QMargins>
#include <QRect>
#include <QSize>

#include <vector>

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

// A control as designed (pixels) and the width its text needs.
struct WidthNeed {
    QRect designed;
    int needed = 0;
};

// Where a window's controls go when their texts (translated, longer than the
// English the window was designed for) need more room, and the window's width
// then. A control widens to its text; what lies to its right in its row moves
// along, first into the free room the row has, keeping at least a small gap
// (or the designed one, if smaller); a frame grows around what it holds and
// pushes what lies to its right in turn; controls of one column (the same
// designed left edge and width) keep one width. The window grows by what passes its
// right edge, but never beyond widest. Nothing moves when every text fits.
struct PushedLayout {
    std::vector<QRect> placed; // in the order of the needs
    int width = 0;
};
PushedLayout PushForTexts(const std::vector<WidthNeed>& needs, int windowWidth, int widest);
