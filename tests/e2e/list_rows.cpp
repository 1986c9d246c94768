// Counts the rows the diary window shows in its entry list, from a picture of
// the window taken through the X server: widget texts cannot be read from
// outside the program, but lines of text on the list's white area can be seen.
//
// Usage: e2e_list_rows WINDOW_ID [PICTURE.png]
// Prints "rows N" on success; the rows of ink it found go to stderr. Exits 1
// when no entry list is to be seen (yet), 2 when it cannot look at all.
#include "resources/dialog_templates.h"

#include "resources/main_ids.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kEntryListId = MainIds::kEntryList;
// Text is drawn dark on the list's base colour; frames, grid and header shading are lighter.
constexpr int kInkGray = 128;
// The list's own frame and the view's margins, in pixels, kept out of the count.
constexpr int kFrameInset = 3;

struct Band {
    int top;
    int bottom;
};

std::optional<QRect> EntryListRect(const QSize& window) {
    const DialogTemplate* main = ProgramDialogTemplate(kMainTemplate);
    if (main == nullptr || main->size.isEmpty()) {
        return std::nullopt;
    }
    for (const ControlTemplate& control : main->controls) {
        if (control.id != kEntryListId) {
            continue;
        }
        // The window is laid out from the template in dialog units; scaling by
        // the window's own size avoids depending on the font metrics used.
        const double sx = double(window.width()) / main->size.width();
        const double sy = double(window.height()) / main->size.height();
        const QRect r = control.rect;
        return QRect(
            QPoint(int(r.left() * sx + 0.5), int(r.top() * sy + 0.5)),
            QPoint(int((r.left() + r.width()) * sx + 0.5) - 1, int((r.top() + r.height()) * sy + 0.5) - 1));
    }
    return std::nullopt;
}

bool IsInk(QRgb pixel) {
    return qGray(pixel) < kInkGray;
}

// The header is the band of rows at the top whose background is not the list's
// base colour; entries start below it. Without a header the picture is not of
// the entry list, and "no rows" would mean nothing.
std::optional<int> FirstViewportRow(const QImage& picture, const QRect& area) {
    const QRgb base = picture.pixel(area.left() + kFrameInset, area.bottom() - kFrameInset);
    bool inHeader = false;
    for (int y = area.top() + kFrameInset; y <= area.bottom(); ++y) {
        bool plain = true;
        // Sample the left margin of each line, where no text is drawn.
        for (int x = area.left() + kFrameInset; x < area.left() + kFrameInset + 2 && plain; ++x) {
            plain = picture.pixel(x, y) == base;
        }
        if (!plain) {
            inHeader = true;
        } else if (inHeader) {
            return y;
        }
    }
    return std::nullopt;
}

std::vector<Band> InkBands(const QImage& picture, const QRect& area, int top) {
    std::vector<Band> bands;
    std::optional<int> start;
    for (int y = top; y <= area.bottom() - kFrameInset; ++y) {
        int ink = 0;
        for (int x = area.left() + kFrameInset; x <= area.right() - kFrameInset; ++x) {
            ink += IsInk(picture.pixel(x, y)) ? 1 : 0;
        }
        if (ink > 0 && !start) {
            start = y;
        } else if (ink == 0 && start) {
            bands.push_back({*start, y - 1});
            start.reset();
        }
    }
    if (start) {
        bands.push_back({*start, area.bottom() - kFrameInset});
    }
    return bands;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool ok = false;
    const WId window = args.size() >= 2 ? args.at(1).toULongLong(&ok) : 0;
    if (!ok || args.size() > 3) {
        std::fprintf(stderr, "usage: e2e_list_rows WINDOW_ID [PICTURE.png]\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        std::fprintf(stderr, "list_rows: no screen\n");
        return 2;
    }
    const QImage picture = screen->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "list_rows: could not take a picture of window %s\n", qPrintable(args.at(1)));
        return 1;
    }
    if (args.size() == 3 && !picture.save(args.at(2))) {
        std::fprintf(stderr, "list_rows: could not write %s\n", qPrintable(args.at(2)));
    }
    const std::optional<QRect> found = EntryListRect(picture.size());
    if (!found || !picture.rect().contains(*found)) {
        std::fprintf(stderr, "list_rows: the entry list does not fit a %dx%d picture\n", picture.width(),
                     picture.height());
        return 1;
    }
    const QRect area = *found;
    std::fprintf(stderr, "list_rows: picture %dx%d, list at %d,%d %dx%d\n", picture.width(), picture.height(),
                 area.x(), area.y(), area.width(), area.height());
    const std::optional<int> top = FirstViewportRow(picture, area);
    if (!top) {
        std::fprintf(stderr, "list_rows: no list header with entry space below it\n");
        return 1;
    }
    std::fprintf(stderr, "list_rows: entries from y=%d\n", *top);
    const std::vector<Band> bands = InkBands(picture, area, *top);
    for (const Band& band : bands) {
        std::fprintf(stderr, "list_rows: ink at y=%d..%d\n", band.top, band.bottom);
    }
    std::printf("rows %zu\n", bands.size());
    return 0;
}
