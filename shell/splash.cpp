#include "splash.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <thread>
#include <utility>

namespace {

// Long enough for a slow X server, short enough that a window manager that never maps
// the window does not hold up the start.
constexpr qint64 kExposeWaitMs = 2000;

// Paints the picture as it is; nothing else lives in the window.
class SplashWindow : public QWidget {
  public:
    explicit SplashWindow(const QPixmap& shown)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), picture(shown) {
        // The picture covers every pixel, so there is no background to clear first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(0, 0, picture);
    }

  private:
    QPixmap picture;
};

bool IsExposed(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle != nullptr && handle->isExposed();
}

} // namespace

QPoint SplashPosition(const QRect& available, int pictureWidth, int pictureHeight) {
    return {available.left() + (available.width() - pictureWidth) / 2,
            available.top() + (available.height() - pictureHeight) / 2};
}

bool PlatformSupportsMasks(const QString& platformName) {
    return platformName == QLatin1String("xcb") || platformName == QLatin1String("windows");
}

QRegion ColorKeyRegion(const QPixmap& picture, const QColor& key) {
    if (picture.isNull()) {
        return {};
    }
    // With MaskInColor the key pixels become the mask's clear bits, which the region leaves out.
    return QRegion(picture.createMaskFromColor(key, Qt::MaskInColor));
}

CSplash::CSplash(QPixmap banner)
    : colorKey(128, 128, 128), pictureWidth(banner.width()), pictureHeight(banner.height()),
      picture(std::move(banner)), className(QStringLiteral("SPLASH")) {}

CSplash::~CSplash() {
    delete splashWindow;
}

QWidget* CSplash::Show() {
    Close();
    auto* window = new SplashWindow(picture);
    splashWindow = window;
    window->setObjectName(className);
    window->setWindowTitle(QStringLiteral("Banner"));
    window->setCursor(Qt::WaitCursor);
    window->setFixedSize(pictureWidth, pictureHeight);
    if (picture.isNull()) {
        return window;
    }

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window->move(SplashPosition(screen->availableGeometry(), pictureWidth, pictureHeight));
    }
    if (PlatformSupportsMasks(QGuiApplication::platformName())) {
        window->setMask(ColorKeyRegion(picture, colorKey));
    }
    window->show();

    // The caller sleeps next without running the event loop: the picture has to be on
    // screen now, so wait for the window system to map the window and paint synchronously.
    QElapsedTimer clock;
    clock.start();
    while (!IsExposed(window) && clock.elapsed() < kExposeWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!IsExposed(window)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    window->repaint();
    QCoreApplication::processEvents();
    return window;
}

void CSplash::Close() {
    if (splashWindow == nullptr) {
        return;
    }
    delete splashWindow;
    splashWindow = nullptr;
}
