// Draws the splash banner and the application icon (also in the icon theme sizes), so the pictures can be
// remade instead of being edited by hand. Usage: make_pictures OUTPUT_DIR
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>

namespace {

constexpr int kBannerWidth = 549;
constexpr int kBannerHeight = 108;
constexpr int kFrameWidth = 3;
constexpr int kCornerRadius = 12;
// The splash window shows this colour as transparent, so only the frame may use it.
const QColor kColorKey(128, 128, 128);
const QColor kNearKey(127, 127, 127);
const QColor kBackground(48, 48, 48);
const QColor kDropColour(70, 150, 230);

// A drop: a circle with a point above it, the sides tangent to the circle.
QPainterPath DropPath(QPointF apex, QPointF centre, qreal radius) {
    const qreal distance = centre.y() - apex.y();
    const qreal angle = std::acos(radius / distance);
    const qreal dx = radius * std::sin(angle);
    const qreal dy = radius * std::cos(angle);
    QPainterPath point;
    point.moveTo(apex);
    point.lineTo(centre.x() + dx, centre.y() - dy);
    point.lineTo(centre.x() - dx, centre.y() - dy);
    point.closeSubpath();
    QPainterPath circle;
    circle.addEllipse(centre, radius, radius);
    return point.united(circle);
}

QImage DrawBanner() {
    QImage banner(kBannerWidth, kBannerHeight, QImage::Format_RGB888);
    banner.fill(kColorKey);

    // The body without antialiasing: a colour key is all or nothing, a blended edge would show as a grey
    // seam.
    {
        QPainter painter(&banner);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPainterPath body;
        body.addRoundedRect(
            QRectF(kFrameWidth, kFrameWidth, kBannerWidth - 2 * kFrameWidth, kBannerHeight - 2 * kFrameWidth),
            kCornerRadius, kCornerRadius);
        painter.fillPath(body, kBackground);
    }
    // Remember the frame before the text, whose soft edges may hit the key colour by chance.
    const QImage frame = banner.copy();

    {
        QPainter painter(&banner);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.fillPath(DropPath(QPointF(46, 16), QPointF(46, 66), 23), kDropColour);

        QFont name(QStringLiteral("DejaVu Sans"));
        name.setPixelSize(52);
        name.setBold(true);
        painter.setFont(name);
        painter.setPen(QColor(255, 255, 255));
        painter.drawText(QPointF(92, 60), QStringLiteral("Tresvane"));

        QFont maker(QStringLiteral("DejaVu Sans"));
        maker.setPixelSize(25);
        painter.setFont(maker);
        painter.setPen(QColor(190, 205, 225));
        painter.drawText(QPointF(94, 93), QStringLiteral("Tresvane Diabetes Team"));
    }

    for (int y = 0; y < kBannerHeight; ++y) {
        for (int x = 0; x < kBannerWidth; ++x) {
            const bool inFrame = frame.pixelColor(x, y) == kColorKey;
            if (inFrame) {
                banner.setPixelColor(x, y, kColorKey);
            } else if (banner.pixelColor(x, y) == kColorKey) {
                banner.setPixelColor(x, y, kNearKey);
            }
        }
    }
    return banner;
}

// Drawn on a 64-pixel grid and scaled, so every size shows the same shapes (icons/tresvane.svg too).
QImage DrawIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(size / 64.0, size / 64.0);
    QPainterPath square;
    square.addRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    painter.fillPath(square, QColor(0, 122, 140));
    painter.fillPath(DropPath(QPointF(32, 9), QPointF(32, 39), 15), QColor(255, 255, 255));
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

// Bits per pixel as the BMP file's info header states it (offset 28, little endian).
int BmpBitCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray header = file.read(30);
    if (header.size() < 30 || !header.startsWith("BM")) {
        return -1;
    }
    return static_cast<unsigned char>(header[28]) | (static_cast<unsigned char>(header[29]) << 8);
}

} // namespace

int main(int argc, char** argv) {
    // Drawing needs no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: make_pictures OUTPUT_DIR\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists()) {
        err << "make_pictures: no such folder: " << out.path() << "\n";
        return 1;
    }

    const QString bannerPath = out.filePath(QStringLiteral("splash.bmp"));
    const QImage banner = DrawBanner();
    if (!banner.save(bannerPath, "BMP")) {
        err << "make_pictures: cannot write " << bannerPath << "\n";
        return 1;
    }
    // The splash code expects a 24-bit picture; refuse to leave anything else behind.
    const int bits = BmpBitCount(bannerPath);
    if (bits != 24) {
        err << "make_pictures: " << bannerPath << " has " << bits << " bits per pixel, not 24\n";
        return 1;
    }

    const QString iconPath = out.filePath(QStringLiteral("icon.png"));
    if (!DrawIcon(64).save(iconPath, "PNG")) {
        err << "make_pictures: cannot write " << iconPath << "\n";
        return 1;
    }
    // The sizes of the icon theme an installation brings.
    if (!out.mkpath(QStringLiteral("icons"))) {
        err << "make_pictures: cannot make " << out.filePath(QStringLiteral("icons")) << "\n";
        return 1;
    }
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString themePath = out.filePath(QStringLiteral("icons/tresvane-%1.png").arg(size));
        if (!DrawIcon(size).save(themePath, "PNG")) {
            err << "make_pictures: cannot write " << themePath << "\n";
            return 1;
        }
    }
    return 0;
}
