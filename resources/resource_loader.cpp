#include "resource_loader.h"

#include <QString>

namespace {

QString BitmapPath(int id) {
    switch (id) {
    case kSplashBitmap:
        return QStringLiteral(":/splash.bmp");
    default:
        return {};
    }
}

QString IconPath(int id) {
    switch (id) {
    case kAppIcon:
        return QStringLiteral(":/icon.png");
    default:
        return {};
    }
}

} // namespace

QPixmap LoadBitmapResource(int id) {
    const QString path = BitmapPath(id);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QIcon LoadIconResource(int id) {
    const QString path = IconPath(id);
    if (path.isEmpty()) {
        return {};
    }
    // Load now rather than lazily, so a missing picture shows as a null icon here.
    const QPixmap pixmap(path);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}
