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
