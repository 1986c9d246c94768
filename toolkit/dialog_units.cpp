/*
 * Measures a font's base units and scales positions and sizes from dialog units to pixels with
 * them.
 */
#include "dialog_units.h"

#include <QFontMetrics>

#include <cmath>

QSize DialogBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // The sum over 26 is twice the average, so adding 1 before halving rounds it: 390 pixels give
    // 15, then 8 for an average of 7.5.
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Average over the 52 letters, rounded to the nearest pixel.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

namespace {
int Scale(int units, int base, int divisor) {
    // Halves round away from zero: 50 units at base 7 over 4 are 87.5, so 88.
    return static_cast<int>(std::lround(static_cast<double>(units) * base / divisor));
}
} // namespace

QRect DialogUnitsToPixels(const QRect& units, const QSize& base) {
    return {Scale(units.x(), base.width(), 4), Scale(units.y(), base.height(), 8),
            Scale(units.width(), base.width(), 4), Scale(units.height(), base.height(), 8)};
}

QSize DialogUnitsToPixels(const QSize& units, const QSize& base) {
    return {Scale(units.width(), base.width(), 4), Scale(units.height(), base.height(), 8)};
}
