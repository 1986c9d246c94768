#include "anchor_layout.h"

#include <algorithm>
#include <cmath>

namespace {
int Share(int growth, int percent) {
    return static_cast<int>(std::lround(growth * percent / 100.0));
}
} // namespace

QRect AnchoredRect(const QRect& designed, const ControlAnchor& anchor, const QSize& growth) {
    const int left = designed.x() + Share(growth.width(), anchor.left);
    const int top = designed.y() + Share(growth.height(), anchor.top);
    const int right = designed.x() + designed.width() + Share(growth.width(), anchor.right);
    const int bottom = designed.y() + designed.height() + Share(growth.height(), anchor.bottom);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

QRect FollowingLabelRect(const QRect& designedLabel, const QRect& designedControl,
                         const ControlAnchor& controlAnchor, const QSize& growth) {
    const ControlAnchor corner{controlAnchor.left, controlAnchor.top, controlAnchor.left, controlAnchor.top};
    QRect placed = AnchoredRect(designedLabel, corner, growth);
    const int designedEnd = designedLabel.x() + designedLabel.width();
    const int controlEnd = designedControl.x() + designedControl.width();
    if (designedEnd <= controlEnd) {
        const QRect control = AnchoredRect(designedControl, controlAnchor, growth);
        const int end = std::min(placed.x() + placed.width(), control.x() + control.width());
        placed.setWidth(std::max(0, end - placed.x()));
    }
    return placed;
}

QSize FittedWindowSize(const QSize& wanted, const QSize& minimum, const QSize& area, const QMargins& frame) {
    const QSize room(std::max(1, area.width() - frame.left() - frame.right()),
                     std::max(1, area.height() - frame.top() - frame.bottom()));
    return wanted.expandedTo(minimum).boundedTo(room);
}

namespace {
// The gap a pushed control keeps from what pushes it, at the least, pixels.
constexpr int kPushGap = 4;
// A label may touch or overlap its field by a pixel or two as designed and still lie before it.
constexpr int kTouching = 3;

int Right(const QRect& rect) {
    return rect.x() + rect.width();
}

bool SameRow(const QRect& a, const QRect& b) {
    return a.y() < b.y() + b.height() && b.y() < a.y() + a.height();
}

bool Holds(const QRect& frame, const QRect& inside) {
    return frame != inside && frame.contains(inside);
}

// a lies before b in their row: b must stay to its right.
bool Before(const QRect& a, const QRect& b) {
    return SameRow(a, b) && a.x() < b.x() && Right(a) <= b.x() + kTouching && !Holds(a, b) && !Holds(b, a);
}
} // namespace

PushedLayout PushForTexts(const std::vector<WidthNeed>& needs, int windowWidth, int widest) {
    const std::size_t count = needs.size();
    std::vector<int> left(count);
    std::vector<int> right(count);
    for (std::size_t i = 0; i < count; ++i) {
        left[i] = needs[i].designed.x();
        right[i] = std::max(Right(needs[i].designed), left[i] + needs[i].needed);
    }
    // Every push only moves edges to the right, so this settles.
    for (bool moved = true; moved;) {
        moved = false;
        for (std::size_t c = 0; c < count; ++c) {
            const QRect& designed = needs[c].designed;
            int wantLeft = left[c];
            int wantRight = right[c];
            for (std::size_t p = 0; p < count; ++p) {
                const QRect& other = needs[p].designed;
                if (Before(other, designed)) {
                    wantLeft = std::max(wantLeft, right[p] + std::min(designed.x() - Right(other), kPushGap));
                } else if (Holds(designed, other)) {
                    wantRight =
                        std::max(wantRight, right[p] + std::min(Right(designed) - Right(other), kPushGap));
                }
            }
            // Moved as a whole, and widened where its text or what it holds needs it; a
            // column of controls alike (buttons one above the other) widens alike.
            int width = right[c] - left[c];
            for (std::size_t q = 0; q < count; ++q) {
                const QRect& other = needs[q].designed;
                if (other.x() == designed.x() && other.width() == designed.width()) {
                    width = std::max(width, right[q] - left[q]);
                }
            }
            wantRight = std::max(wantRight, wantLeft + width);
            if (wantLeft != left[c] || wantRight != right[c]) {
                left[c] = wantLeft;
                right[c] = wantRight;
                moved = true;
            }
        }
    }
    // Wider than the window may be: what passes its right edge goes back
    // left, into the free room before it, pulling what lies before it in
    // its row along; a frame ends at the edge around what it holds.
    int grown = windowWidth;
    for (std::size_t i = 0; i < count; ++i) {
        if (right[i] > Right(needs[i].designed)) {
            grown =
                std::max(grown, right[i] + std::clamp(windowWidth - Right(needs[i].designed), 0, kPushGap));
        }
    }
    const int limitWidth = std::max(widest, windowWidth);
    if (grown > limitWidth) {
        std::vector<std::size_t> order(count);
        for (std::size_t i = 0; i < count; ++i) {
            order[i] = i;
        }
        std::stable_sort(order.begin(), order.end(), [&needs](std::size_t a, std::size_t b) {
            return needs[a].designed.x() > needs[b].designed.x();
        });
        for (const std::size_t c : order) {
            const QRect& designed = needs[c].designed;
            int limit = limitWidth - std::clamp(windowWidth - Right(designed), 0, kPushGap);
            bool holds = false;
            for (std::size_t d = 0; d < count; ++d) {
                if (Before(designed, needs[d].designed)) {
                    limit = std::min(limit,
                                     left[d] - std::min(needs[d].designed.x() - Right(designed), kPushGap));
                }
                holds = holds || Holds(designed, needs[d].designed);
            }
            if (right[c] > limit) {
                if (!holds) {
                    left[c] = std::max(0, left[c] - (right[c] - limit));
                }
                right[c] = std::max(left[c], limit);
            }
        }
    }

    PushedLayout layout;
    layout.width = windowWidth;
    for (std::size_t i = 0; i < count; ++i) {
        const QRect& designed = needs[i].designed;
        layout.placed.emplace_back(left[i], designed.y(), right[i] - left[i], designed.height());
        if (right[i] > Right(designed)) {
            const int margin = std::clamp(windowWidth - Right(designed), 0, kPushGap);
            layout.width = std::max(layout.width, right[i] + margin);
        }
    }
    layout.width = std::min(layout.width, std::max(widest, windowWidth));
    return layout;
}
