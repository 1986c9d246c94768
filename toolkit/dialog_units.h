#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// Base units of a dialog font: the average width of A-Z and a-z, and the font height.
QSize DialogBaseUnits(const QFont& font);

// Dialog units to pixels: x * base.width / 4, y * base.height / 8, rounded.
QRect DialogUnitsToPixels(const QRect& units, const QSize& base);
QSize DialogUnitsToPixels(const QSize& units, const QSize& base);
