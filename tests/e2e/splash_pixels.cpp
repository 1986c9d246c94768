// Looks at the screen where the splash window stands and holds it against the
// splash picture: every pixel of the picture shows, except those of the colour
// key, where the window's shape lets the screen behind it show instead.
//
// Usage: e2e_splash_pixels X Y PICTURE [SHOT.png]
//   X Y       the window's place on the screen
//   PICTURE   the splash picture the program shows
// Prints what it counted. Exits 0 when the screen agrees, 1 when it does not
// (after a few looks, since the window may still be painting), 2 when it cannot look.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>

namespace {

const QRgb kColourKey = qRgb(128, 128, 128);
constexpr int kLooks = 40;
constexpr int kLookPauseMs = 50;

struct Count {
    int pictureShown = 0;
    int pictureMissing = 0;
    int keyHidden = 0;
    int keyShown = 0;
};

Count Compare(const QImage& picture, const QImage& screen) {
    Count count;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb wanted = picture.pixel(x, y) | 0xff000000;
            const QRgb seen = screen.pixel(x, y) | 0xff000000;
            if (wanted == kColourKey) {
                ++(seen == kColourKey ? count.keyShown : count.keyHidden);
            } else {
                ++(seen == wanted ? count.pictureShown : count.pictureMissing);
            }
        }
    }
    return count;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool okX = false;
    bool okY = false;
    const int x = args.size() >= 3 ? args.at(1).toInt(&okX) : 0;
    const int y = args.size() >= 3 ? args.at(2).toInt(&okY) : 0;
    if (!okX || !okY || args.size() < 4 || args.size() > 5) {
        std::fprintf(stderr, "usage: e2e_splash_pixels X Y PICTURE [SHOT.png]\n");
        return 2;
    }
    const QImage picture = QImage(args.at(3)).convertToFormat(QImage::Format_RGB32);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (picture.isNull() || screen == nullptr) {
        std::fprintf(stderr, "splash_pixels: no picture at %s, or no screen\n", qPrintable(args.at(3)));
        return 2;
    }
    Count count;
    QImage shot;
    for (int look = 0; look < kLooks; ++look) {
        // The root window's pixels: what the screen shows there, whichever window it comes from.
        shot = screen->grabWindow(0, x, y, picture.width(), picture.height())
                   .toImage()
                   .convertToFormat(QImage::Format_RGB32);
        if (shot.size() != picture.size()) {
            std::fprintf(stderr, "splash_pixels: could not take a picture of the screen at %d,%d\n", x, y);
            return 2;
        }
        count = Compare(picture, shot);
        if (count.pictureMissing == 0) {
            break;
        }
        QThread::msleep(kLookPauseMs);
    }
    if (args.size() == 5 && !shot.save(args.at(4))) {
        std::fprintf(stderr, "splash_pixels: could not write %s\n", qPrintable(args.at(4)));
    }
    std::printf("picture pixels: %d shown, %d not; colour key pixels: %d hidden, %d shown\n",
                count.pictureShown, count.pictureMissing, count.keyHidden, count.keyShown);
    // Without key pixels in the picture there would be nothing to see.
    const bool agrees = count.pictureMissing == 0 && count.keyShown == 0 && count.keyHidden > 0;
    return agrees ? 0 : 1;
}
