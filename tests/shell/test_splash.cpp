// The splash banner: its placement, its colour-key shape, the pictures built into the
// program, and the window that shows them.
#include "resources/resource_loader.h"
#include "shell/splash.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtEndian>

#include <memory>

namespace {

// The tests' own copy of the key colour; constructionKeepsThePicture checks that CSplash reports
// the same one.
const QColor kKey(128, 128, 128);
const QSize kBannerSize(549, 108);

// Windows are found by title among the top-level widgets and not through a CSplash, so one whose
// splash object is already gone is found too.
QList<QWidget*> BannerWindows() {
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == QLatin1String("Banner")) {
            found.append(widget);
        }
    }
    return found;
}

// An odd-sized picture with a different colour in nearly every pixel, a few of them the key.
QPixmap PatternPicture() {
    QImage image(101, 37, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Red reaches 200 and green 216, so only blue needs the wrap to stay below 256. No
            // pixel becomes the key by chance: green would have to be 128, which is not a multiple
            // of 6. The key pixels are therefore exactly the three set below.
            image.setPixel(x, y, qRgb(x * 2, y * 6, (x * 7 + y * 3) % 256));
        }
    }
    // Two opposite corners and the middle: a scan that stops one row or column early would miss
    // the last corner.
    image.setPixelColor(0, 0, kKey);
    image.setPixelColor(100, 36, kKey);
    image.setPixelColor(50, 18, kKey);
    return QPixmap::fromImage(image);
}

// How many pixels inside `where` differ between the two pictures, compared as plain RGB.
int DifferingPixels(const QImage& shown, const QImage& expected, const QRegion& where) {
    // Both pictures are brought to one format first, so that a different pixel layout does not
    // count as a difference.
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    // The loops run over the expected picture and read the shown one at the same coordinates, so
    // callers compare the sizes before they call this.
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            if (where.contains(QPoint(x, y)) && a.pixel(x, y) != b.pixel(x, y)) {
                ++differing;
            }
        }
    }
    return differing;
}

// The rectangles of a QRegion do not overlap, so their areas can simply be added up without
// counting a pixel twice.
int RegionArea(const QRegion& region) {
    int area = 0;
    for (const QRect& rect : region) {
        area += rect.width() * rect.height();
    }
    return area;
}

// Where the window's pixels can be checked: without a mask every pixel, with one only the shown part.
QRegion ShownPart(const QPixmap& picture, const QColor& key) {
    // Where the window is cut to a mask, the pixels outside it are not the banner's, and comparing
    // them with the picture would mean nothing.
    return PlatformSupportsMasks(QGuiApplication::platformName()) ? ColorKeyRegion(picture, key)
                                                                  : QRegion(picture.rect());
}

} // namespace

class SplashTests : public QObject {
    Q_OBJECT

  private slots:
    // Leftover windows are deleted before the check, so a leak fails the test that caused it and
    // does not spill into the next one. After the deletion the list holds dangling pointers; only
    // its emptiness may be looked at.
    void cleanup() {
        const QList<QWidget*> left = BannerWindows();
        qDeleteAll(left);
        QVERIFY2(left.isEmpty(), "a test left a splash window behind");
    }

    void positionCentresThePicture_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QPoint>("expected");
        // Half of the free space, with fractions dropped: (1920 - 549) / 2 = 685 and (1040 - 108)
        // / 2 = 466.
        QTest::newRow("full HD less a panel") << QRect(0, 0, 1920, 1040) << kBannerSize << QPoint(685, 466);
        // The area's own origin is added to the half: 100 + 451 / 2 = 325 and 50 + 692 / 2 = 396.
        QTest::newRow("area not at the origin")
            << QRect(100, 50, 1000, 800) << kBannerSize << QPoint(325, 396);
        // The order of the steps matters here. Halving the difference first gives -1280 + 731 / 2
        // = -915, whereas halving the sum (-1280 - 549) / 2 would truncate to -914.
        QTest::newRow("screen left of the origin")
            << QRect(-1280, 0, 1280, 1024) << kBannerSize << QPoint(-915, 458);
        QTest::newRow("odd differences round down")
            << QRect(0, 0, 801, 601) << QSize(100, 100) << QPoint(350, 250);
        QTest::newRow("exact fit") << QRect(10, 20, 549, 108) << kBannerSize << QPoint(10, 20);
        // A picture larger than the area hangs over evenly on both sides: (1920 - 2000) / 2 = -40
        // and (1080 - 1200) / 2 = -60. The position is not clamped to the area.
        QTest::newRow("larger than the area")
            << QRect(0, 0, 1920, 1080) << QSize(2000, 1200) << QPoint(-40, -60);
        // -81 / 2 and -1 / 2 truncate toward zero: -40 and 0, not -41 and -1.
        QTest::newRow("odd excess truncates toward zero")
            << QRect(0, 0, 1920, 1040) << QSize(2001, 1041) << QPoint(-40, 0);
        // An empty picture is no special case: with nothing to subtract, the result is the middle
        // of the area.
        QTest::newRow("no picture") << QRect(0, 0, 1920, 1040) << QSize(0, 0) << QPoint(960, 520);
    }
    void positionCentresThePicture() {
        QFETCH(QRect, available);
        QFETCH(QSize, picture);
        QFETCH(QPoint, expected);
        QCOMPARE(SplashPosition(available, picture.width(), picture.height()), expected);
    }

    // The names are those Qt gives its platform plugins. Only xcb and windows count as able to cut
    // a window; other names, the empty one included, must give false.
    void masksOnlyWhereThePlatformCutsWindows_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("supported");
        QTest::newRow("X11") << "xcb" << true;
        QTest::newRow("Windows") << "windows" << true;
        QTest::newRow("offscreen") << "offscreen" << false;
        QTest::newRow("Wayland") << "wayland" << false;
        QTest::newRow("minimal") << "minimal" << false;
        QTest::newRow("VNC") << "vnc" << false;
        QTest::newRow("EGLFS") << "eglfs" << false;
        QTest::newRow("macOS") << "cocoa" << false;
        QTest::newRow("none") << "" << false;
    }
    void masksOnlyWhereThePlatformCutsWindows() {
        QFETCH(QString, platform);
        QFETCH(bool, supported);
        QCOMPARE(PlatformSupportsMasks(platform), supported);
    }

    // A 4x3 picture of one colour with two key pixels: only the exact key is cut out.
    void keyRegionCutsOnlyTheExactKey_data() {
        // The near misses differ from the key by one step in a single channel, so a comparison
        // with a tolerance, or one that skips a channel, would fail a row.
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("shown");
        QTest::newRow("the key itself") << kKey << false;
        QTest::newRow("red one below") << QColor(127, 128, 128) << true;
        QTest::newRow("red one above") << QColor(129, 128, 128) << true;
        QTest::newRow("green one below") << QColor(128, 127, 128) << true;
        QTest::newRow("blue one below") << QColor(128, 128, 127) << true;
        QTest::newRow("blue one above") << QColor(128, 128, 129) << true;
        QTest::newRow("the banner's near-key grey") << QColor(127, 127, 127) << true;
        QTest::newRow("black") << QColor(0, 0, 0) << true;
        QTest::newRow("white") << QColor(255, 255, 255) << true;
    }
    void keyRegionCutsOnlyTheExactKey() {
        QFETCH(QColor, colour);
        QFETCH(bool, shown);
        // The format has no alpha channel, so colour alone decides which pixels are cut out.
        QImage image(4, 3, QImage::Format_RGB888);
        image.fill(colour);
        // The first and the last pixel are the key in every row, whatever the fill colour is,
        // which also tests both ends of the scan.
        image.setPixelColor(0, 0, kKey);
        image.setPixelColor(3, 2, kKey);

        const QRegion region = ColorKeyRegion(QPixmap::fromImage(image), kKey);
        QVERIFY(!region.contains(QPoint(0, 0)));
        QVERIFY(!region.contains(QPoint(3, 2)));
        QCOMPARE(region.contains(QPoint(1, 1)), shown);
        QCOMPARE(region.contains(QPoint(3, 0)), shown);
        // 4 x 3 = 12 pixels less the two key pixels leaves 10; when the fill is the key itself
        // nothing is left.
        QCOMPARE(RegionArea(region), shown ? 10 : 0);
        // An empty region has an empty bounding rectangle, which QRect does not count as
        // contained, hence the second condition.
        QVERIFY(image.rect().contains(region.boundingRect()) || region.isEmpty());
    }

    void keyRegionOfNoPictureIsEmpty() { QVERIFY(ColorKeyRegion(QPixmap(), kKey).isEmpty()); }

    void keyRegionWithoutKeyPixelsIsTheWholePicture() {
        const QPixmap picture = PatternPicture();
        QImage image = picture.toImage();
        // Overwriting the three key pixels leaves a picture without the key, so the region must be
        // the full rectangle with no gaps.
        image.setPixelColor(0, 0, QColor(1, 2, 3));
        image.setPixelColor(100, 36, QColor(1, 2, 3));
        image.setPixelColor(50, 18, QColor(1, 2, 3));
        QCOMPARE(ColorKeyRegion(QPixmap::fromImage(image), kKey), QRegion(image.rect()));
        // The pattern itself has exactly its three key pixels cut out.
        QCOMPARE(RegionArea(ColorKeyRegion(picture, kKey)), 101 * 37 - 3);
    }

    void splashResourceIsTheBanner() {
        const QPixmap banner = LoadBitmapResource(kSplashBitmap);
        QVERIFY(!banner.isNull());
        QCOMPARE(banner.size(), kBannerSize);
    }

    void splashFileIsA24BitBmpAndIsWhatIsBuiltIn() {
        QFile file(QStringLiteral(TRESVANE_SPLASH_BMP));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray bytes = file.readAll();
        // The two headers of a common BMP file take 14 + 40 = 54 bytes. This check comes first
        // because the reads below go up to byte 33 without looking at the length.
        QVERIFY(bytes.size() > 54);
        QVERIFY(bytes.startsWith("BM"));
        // BMP fields are little-endian and need not be aligned in this buffer, so they are read
        // through qFromLittleEndian and not by casting to an integer pointer.
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
        QCOMPARE(qFromLittleEndian<qint32>(data + 18), 549);
        // A BMP may store its height as a negative number to say that the rows run from top to
        // bottom, so only the magnitude is compared.
        QCOMPARE(qAbs(qFromLittleEndian<qint32>(data + 22)), 108);
        QCOMPARE(qFromLittleEndian<quint16>(data + 28), quint16(24));
        QCOMPARE(qFromLittleEndian<quint32>(data + 30), quint32(0)); // uncompressed

        // The copy in the program is compared byte for byte, so a program built with an older
        // picture fails here even if the size is unchanged.
        QFile builtIn(QStringLiteral(":/splash.bmp"));
        QVERIFY(builtIn.open(QIODevice::ReadOnly));
        QVERIFY2(builtIn.readAll() == bytes, "the built-in splash is not the one in resources/");
    }

    // The points lie on either side of each edge of a frame three pixels wide. Across, columns 0
    // to 2 and 546 to 548 are cut and 3 to 545 shown; down, rows 0 to 2 and 105 to 107 are cut and
    // 3 to 104 shown.
    void splashKeyShowsTheBodyNotTheFrame_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("shown");
        QTest::newRow("top-left corner") << QPoint(0, 0) << false;
        QTest::newRow("top-right corner") << QPoint(548, 0) << false;
        QTest::newRow("bottom-left corner") << QPoint(0, 107) << false;
        QTest::newRow("bottom-right corner") << QPoint(548, 107) << false;
        QTest::newRow("rounded-off inside the frame") << QPoint(4, 4) << false;
        QTest::newRow("left frame") << QPoint(2, 54) << false;
        QTest::newRow("top frame") << QPoint(274, 2) << false;
        QTest::newRow("right frame") << QPoint(546, 54) << false;
        QTest::newRow("bottom frame") << QPoint(274, 105) << false;
        QTest::newRow("centre") << QPoint(274, 54) << true;
        QTest::newRow("just inside left") << QPoint(3, 54) << true;
        QTest::newRow("just inside top") << QPoint(274, 3) << true;
        QTest::newRow("just inside right") << QPoint(545, 54) << true;
        QTest::newRow("just inside bottom") << QPoint(274, 104) << true;
    }
    void splashKeyShowsTheBodyNotTheFrame() {
        QFETCH(QPoint, point);
        QFETCH(bool, shown);
        const QRegion region = ColorKeyRegion(LoadBitmapResource(kSplashBitmap), kKey);
        QCOMPARE(region.contains(point), shown);
    }

    // Text drawn with soft edges can hit the key colour; the banner must have no such holes.
    void splashBodyHasNoStrayKeyPixels() {
        const QRegion region = ColorKeyRegion(LoadBitmapResource(kSplashBitmap), kKey);
        // The picture less three pixels on each side: 549 - 6 = 543 wide and 108 - 6 = 102 high.
        QCOMPARE(region.boundingRect(), QRect(3, 3, 543, 102));
        // Two overlapping bands cover the body except for a 16 x 16 square at each corner, where
        // the rounding may cut pixels away. The wide band is 102 - 32 = 70 high, the tall one 543
        // - 32 = 511 wide.
        const int corner = 16; // more than the rounding of the corners
        const QRect wide(3, 3 + corner, 543, 102 - 2 * corner);
        const QRect tall(3 + corner, 3, 543 - 2 * corner, 102);
        // Taking the shown region away from a band leaves just the pixels that were cut out of it,
        // so a single stray key pixel makes the remainder non-empty.
        QVERIFY(QRegion(wide).subtracted(region).isEmpty());
        QVERIFY(QRegion(tall).subtracted(region).isEmpty());
    }

    void appIconLoads() {
        const QIcon icon = LoadIconResource(kAppIcon);
        QVERIFY(!icon.isNull());
        // QIcon may hand back a smaller pixmap than it was asked for, so the size is checked as
        // well as the presence.
        const QPixmap pixmap = icon.pixmap(QSize(64, 64));
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.size(), QSize(64, 64));
    }

    // Bitmaps and icons are numbered separately: each loader must refuse the other's number as
    // well as zero, a negative number and the direct neighbours of its own. Refusal is a null
    // result.
    void unknownNumbersLoadNothing_data() {
        QTest::addColumn<bool>("asIcon");
        QTest::addColumn<int>("id");
        QTest::newRow("the icon's number as a bitmap") << false << kAppIcon;
        QTest::newRow("bitmap 0") << false << 0;
        QTest::newRow("bitmap -1") << false << -1;
        QTest::newRow("bitmap below the splash") << false << kSplashBitmap - 1;
        QTest::newRow("bitmap above the splash") << false << kSplashBitmap + 1;
        QTest::newRow("the splash's number as an icon") << true << kSplashBitmap;
        QTest::newRow("icon 0") << true << 0;
        QTest::newRow("icon -1") << true << -1;
        QTest::newRow("icon below the app icon") << true << kAppIcon - 1;
        QTest::newRow("icon above the app icon") << true << kAppIcon + 1;
    }
    void unknownNumbersLoadNothing() {
        QFETCH(bool, asIcon);
        QFETCH(int, id);
        if (asIcon) {
            QVERIFY(LoadIconResource(id).isNull());
        } else {
            QVERIFY(LoadBitmapResource(id).isNull());
        }
    }

    void constructionKeepsThePicture_data() {
        QTest::addColumn<QPixmap>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("banner") << LoadBitmapResource(kSplashBitmap) << kBannerSize;
        QTest::newRow("odd sized") << PatternPicture() << QSize(101, 37);
        QTest::newRow("none") << QPixmap() << QSize(0, 0);
    }
    void constructionKeepsThePicture() {
        QFETCH(QPixmap, picture);
        QFETCH(QSize, size);
        const CSplash splash(picture);
        // Construction alone makes no window; there is none until Show is called.
        QCOMPARE(splash.Window(), nullptr);
        QCOMPARE(splash.ColorKey(), kKey);
        QCOMPARE(splash.PictureWidth(), size.width());
        QCOMPARE(splash.PictureHeight(), size.height());
        QCOMPARE(splash.Picture().isNull(), picture.isNull());
        // Equal cache keys mean that the splash holds the same pixmap data, not a converted or
        // redrawn copy.
        QCOMPARE(splash.Picture().cacheKey(), picture.cacheKey());
        QCOMPARE(splash.ClassName(), QStringLiteral("SPLASH"));
    }

    // Qt Test calls the function with the _data ending first and then runs the test once per row;
    // pictures() supplies the same rows to both tests that use it.
    void showMakesTheBannerWindow_data() { pictures(); }
    void showMakesTheBannerWindow() {
        QFETCH(QPixmap, picture);
        CSplash splash(picture);
        QWidget* window = splash.Show();
        QVERIFY(window != nullptr);
        QCOMPARE(splash.Window(), window);

        QCOMPARE(window->windowTitle(), QStringLiteral("Banner"));
        QCOMPARE(window->objectName(), QStringLiteral("SPLASH"));
        QVERIFY(window->isWindow());
        QCOMPARE(window->parentWidget(), nullptr);
        QCOMPARE(window->windowType(), Qt::Tool);
        QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(window->cursor().shape(), Qt::WaitCursor);

        // Equal minimum and maximum sizes fix the window at the picture's size, so it cannot be
        // resized.
        QCOMPARE(window->size(), picture.size());
        QCOMPARE(window->minimumSize(), picture.size());
        QCOMPARE(window->maximumSize(), picture.size());
        // The available geometry leaves out panels and task bars, so the banner is centred in the
        // space that is left and not on the whole screen.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(window->pos(), SplashPosition(available, picture.width(), picture.height()));

        QVERIFY(window->isVisible());
        QVERIFY(window->windowHandle() != nullptr);
        // No events are processed between Show and this check, so Show itself must have waited
        // until the window system exposed the window.
        QVERIFY(window->windowHandle()->isExposed());
        splash.Close();
    }

    // The owner sleeps right after Show, so the picture is checked without running the event loop.
    void showPaintsThePictureBeforeReturning_data() { pictures(); }
    void showPaintsThePictureBeforeReturning() {
        QFETCH(QPixmap, picture);
        CSplash splash(picture);
        QWidget* window = splash.Show();
        QVERIFY(window != nullptr);
        const QRegion shown = ShownPart(picture, splash.ColorKey());

        // What reached the window system, not a fresh rendering.
        const QImage onScreen = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
        // The size is compared first because DifferingPixels reads both pictures at the same
        // coordinates.
        QCOMPARE(onScreen.size(), picture.size());
        QCOMPARE(DifferingPixels(onScreen, picture.toImage(), shown), 0);

        // grab() makes the widget paint itself again, which tests the painting apart from what had
        // already reached the screen.
        const QImage rendered = window->grab().toImage();
        QCOMPARE(rendered.size(), picture.size());
        QCOMPARE(DifferingPixels(rendered, picture.toImage(), shown), 0);
        splash.Close();
    }

    // Cut to the key where the window system can do it; elsewhere the whole picture is shown.
    void maskFollowsThePlatform() {
        const QPixmap picture = LoadBitmapResource(kSplashBitmap);
        CSplash splash(picture);
        QWidget* window = splash.Show();
        QVERIFY(window != nullptr);
        if (PlatformSupportsMasks(QGuiApplication::platformName())) {
            // The mask must equal the region worked out from the picture; the two points after it
            // confirm a cut corner and a shown centre independently of that calculation.
            QCOMPARE(window->mask(), ColorKeyRegion(picture, splash.ColorKey()));
            QVERIFY(!window->mask().contains(QPoint(0, 0)));
            QVERIFY(window->mask().contains(QPoint(274, 54)));
        } else {
            QVERIFY(window->mask().isEmpty());
        }
        splash.Close();
    }

    void showTwiceKeepsOneWindow() {
        CSplash splash(PatternPicture());
        // A QPointer turns null when its object is destroyed. The second Show must therefore have
        // deleted the first window by the time it returns; a deletion left to the event loop would
        // fail, as none runs here.
        const QPointer<QWidget> first = splash.Show();
        QVERIFY(!first.isNull());
        QWidget* second = splash.Show();
        QVERIFY(first.isNull());
        QVERIFY(second != nullptr);
        QCOMPARE(splash.Window(), second);
        QCOMPARE(BannerWindows(), QList<QWidget*>{second});
        QVERIFY(second->isVisible());
        splash.Close();
    }

    void closeIsHarmlessWhenRepeated_data() {
        QTest::addColumn<bool>("shownFirst");
        QTest::newRow("never shown") << false;
        QTest::newRow("shown") << true;
    }
    void closeIsHarmlessWhenRepeated() {
        QFETCH(bool, shownFirst);
        CSplash splash(PatternPicture());
        // Without a Show the pointer starts out null, so the same checks serve both rows: Close
        // must cope with having no window at all.
        const QPointer<QWidget> window = shownFirst ? splash.Show() : nullptr;
        QCOMPARE(window.isNull(), !shownFirst);
        splash.Close();
        // The window has to be gone as soon as Close returns, with no event loop in between.
        QVERIFY(window.isNull());
        QCOMPARE(splash.Window(), nullptr);
        splash.Close();
        QCOMPARE(splash.Window(), nullptr);
        QVERIFY(BannerWindows().isEmpty());

        // The splash can still be shown afterwards.
        QWidget* again = splash.Show();
        QVERIFY(again != nullptr);
        QVERIFY(again->isVisible());
        splash.Close();
    }

    // A null picture still yields a window object, so a caller gets a non-null pointer, but the
    // window has size 0 x 0 and stays hidden. Close is needed here as well, and it clears the
    // pointer.
    void showWithoutPictureShowsNothing() {
        CSplash splash{QPixmap()};
        QWidget* window = splash.Show();
        QVERIFY(window != nullptr);
        QCOMPARE(splash.Window(), window);
        QCOMPARE(window->size(), QSize(0, 0));
        QVERIFY(!window->isVisible());
        for (const QWidget* banner : BannerWindows()) {
            QVERIFY(!banner->isVisible());
        }
        splash.Close();
        QCOMPARE(splash.Window(), nullptr);
    }

    void destructionRemovesAForgottenWindow() {
        QPointer<QWidget> window;
        {
            // The inner scope ends the splash without a call to Close, so its destructor has to
            // delete the window. The QPointer lives outside the scope to observe that.
            CSplash splash(PatternPicture());
            window = splash.Show();
            QVERIFY(!window.isNull());
        }
        QVERIFY(window.isNull());
    }

  private:
    // This stands outside the private slots, so Qt Test does not take it for a test. It must run
    // from a _data function, where columns and rows can be added.
    static void pictures() {
        QTest::addColumn<QPixmap>("picture");
        QTest::newRow("banner") << LoadBitmapResource(kSplashBitmap);
        QTest::newRow("odd sized") << PatternPicture();
    }
};

std::unique_ptr<QObject> MakeSplashTests() {
    return std::make_unique<SplashTests>();
}

#include "test_splash.moc"
