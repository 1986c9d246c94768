#pragma once

#include <QIcon>
#include <QPixmap>

// Pictures built into the program, asked for by number like the rest of its resources.
inline constexpr int kSplashBitmap = 135; // the splash picture
inline constexpr int kAppIcon = 128;      // the application icon

// Bitmaps and icons are numbered separately: an icon's number gives no bitmap and
// the other way round. An unknown number gives a null pixmap or icon.
QPixmap LoadBitmapResource(int id);
QIcon LoadIconResource(int id);
