/*
 * Wraps text into lines of equal height and spreads them over the pages of a paged device.
 * WrappedText measures and draws the lines, while Pager keeps the position on the page and starts
 * new pages from Reserve and Flow. Counting and painting have to make the same calls in the same
 * order, or the total in the footers will not match the pages. Finish comes last, because NewPage
 * writes the footer only of the page it leaves.
 */
#include "report_pager.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLine>

#include <algorithm>
#include <cmath>

namespace {
// Room under the last line of a page for its footer, in points.
constexpr double kFooterPoints = 18;

QString ShownText(QString text) {
    // Line feeds are line breaks to a reader; a text layout would show them as glyphs.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    // A "\r\n" pair thus ends up as one line break.
    text.remove(QLatin1Char('\r'));
    return text;
}
} // namespace

WrappedText::WrappedText(const QString& shown, const QFont& textFont, double wrapWidth,
                         QPaintDevice* paintDevice, const QList<QTextLayout::FormatRange>& textFormats)
    : text(ShownText(shown)), font(textFont), width(wrapWidth), device(paintDevice), formats(textFormats) {
    const QFontMetricsF metrics(font, device);
    lineHeight = metrics.lineSpacing();
    // Measuring is only a shortcut for short texts: the advance of a long one overflows the engine's fixed
    // point.
    constexpr qsizetype kMeasuredLength = 400;
    // Formats force a layout because the metrics know only the plain font. When all four
    // conditions hold, lines keeps its initial 1 and no layout is made yet.
    const bool oneLine = text.size() <= kMeasuredLength && !text.contains(QChar::LineSeparator) &&
                         formats.isEmpty() && metrics.horizontalAdvance(text) <= width;
    if (!oneLine) {
        Layout();
        lines = layout->lineCount();
    }
}

// Runs once per text; Draw calls it too, for texts the constructor only measured.
void WrappedText::Layout() const {
    if (layout) {
        return;
    }
    layout = std::make_unique<QTextLayout>(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->beginLayout();
    double top = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // The width decides how much text the line takes, so it must be set before the next
        // createLine.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += lineHeight;
    }
    layout->endLayout();
}

void WrappedText::Draw(QPainter& painter, double left, double top, int first, int last) const {
    Layout();
    for (int i = first; i < last && i < layout->lineCount(); ++i) {
        layout->lineAt(i).draw(&painter, QPointF(left, top - lineHeight * first));
    }
}

// At 1200 dpi a point is 1200 / 72, about 16.7 units, and the footer's 18 points take 300. The
// header must declare pointSize before bottom, which is worked out from it.
Pager::Pager(QPagedPaintDevice& paged, QPainter* pagePainter, int pages, const QString& periodText,
             const QString& madeText)
    : device(paged), painter(pagePainter), pageCount(pages), period(periodText), made(madeText),
      pointSize(paged.logicalDpiY() / 72.0), width(paged.width()),
      bottom(paged.height() - kFooterPoints * pointSize) {}

QPaintDevice* Pager::Device() const {
    return &device;
}

void Pager::Footer() {
    if (painter == nullptr) {
        return;
    }
    painter->save();
    QFont font;
    font.setPointSizeF(7.5);
    painter->setFont(font);
    painter->setPen(QPen(QColor(110, 110, 110), Points(0.5)));
    // The rule lies 12 points above the page's end; the text box starts 2 points lower and is 10
    // high, so it ends exactly there.
    const double top = device.height() - Points(kFooterPoints - 6);
    painter->drawLine(QPointF(0, top), QPointF(width, top));
    painter->setPen(QColor(60, 60, 60));
    const QRectF line(0, top + Points(2), width, Points(10));
    painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, period);
    painter->drawText(line, Qt::AlignHCenter | Qt::AlignVCenter,
                      QCoreApplication::translate("ClinicReport", "Page %1 of %2").arg(page).arg(pageCount));
    painter->drawText(line, Qt::AlignRight | Qt::AlignVCenter, made);
    painter->restore();
}

void Pager::NewPage() {
    // Before the page number goes up, so that the footer names the page being left.
    Footer();
    if (painter != nullptr) {
        device.newPage();
    }
    ++page;
    y = 0;
    if (pageHeading) {
        pageHeading();
    }
    // Taken after the heading has advanced y; Reserve and Flow treat a page with y still here as
    // empty.
    pageStart = y;
}

void Pager::Reserve(double height) {
    // What a page cannot hold starts where it is and flows on.
    if (y + height > bottom && y > pageStart && height <= bottom - pageStart) {
        NewPage();
    }
}

void Pager::Flow(int lines, double lineHeight,
                 const std::function<void(int first, int last, double top)>& draw) {
    int first = 0;
    while (first < lines) {
        // The small addition keeps rounding from losing a line when the room is a whole number of
        // lines, such as 2.9999999 for 3.
        int fit = static_cast<int>(std::floor((bottom - y) / lineHeight + 1e-6));
        if (fit < 1) {
            // A page that holds not even one line under its heading still takes one, or nothing would move.
            if (y > pageStart) {
                NewPage();
                continue;
            }
            fit = 1;
        }
        const int last = std::min(lines, first + fit);
        if (painter != nullptr) {
            draw(first, last, y);
        }
        // Moves on without a painter too, so counting breaks pages where painting does.
        y += lineHeight * (last - first);
        first = last;
        // Text that ends exactly at the bottom leaves no empty page behind it.
        if (first < lines) {
            NewPage();
        }
    }
}

void Pager::Finish() {
    Footer();
}
