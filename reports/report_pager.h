#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// Text wrapped to a width, every line the same height, so that a page may
// end between any two lines and nothing is cut. A word longer than the width
// breaks anywhere.
class WrappedText {
  public:
    WrappedText(const QString& text, const QFont& font, double width, QPaintDevice* device,
                const QList<QTextLayout::FormatRange>& formats = {});
    int Lines() const { return lines; }
    // Draws lines [first, last) so that line first's top is at top.
    void Draw(QPainter& painter, double left, double top, int first, int last) const;

  private:
    void Layout() const;

    QString text;
    QFont font;
    double width;
    QPaintDevice* device;
    QList<QTextLayout::FormatRange> formats;
    double lineHeight;
    int lines = 1;
    // Made on the first need: a short text that fits is only measured.
    mutable std::unique_ptr<QTextLayout> layout;
};

// Pages of the device, filled from the top; every page ends with a footer
// naming the period, the page as "n of m" and when the report was made. The
// same layout runs twice: without a painter to count the pages, then painting.
class Pager {
  public:
    Pager(QPagedPaintDevice& device, QPainter* painter, int pageCount, const QString& period,
          const QString& made);

    QPainter* Painter() const { return painter; }
    QPaintDevice* Device() const;
    // Device units in a typographic point.
    double Points(double points) const { return points * pointSize; }
    double Width() const { return width; }
    double Top() const { return y; }
    void Advance(double height) { y += height; }
    int Page() const { return page; }

    // Drawn under the top of every page that follows, while set: a table's heading.
    void SetPageHeading(std::function<void()> heading) { pageHeading = std::move(heading); }

    void NewPage();
    // A new page unless height fits in what this page has left, or the page is still empty.
    void Reserve(double height);
    // Lines of lineHeight drawn in slices, as many as each page holds: draw(first, last, top).
    void Flow(int lines, double lineHeight, const std::function<void(int first, int last, double top)>& draw);
    // The footer of the last page.
    void Finish();

  private:
    void Footer();

    QPagedPaintDevice& device;
    QPainter* painter;
    int pageCount;
    QString period;
    QString made;
    double pointSize;
    double width;
    double bottom;
    double y = 0;
    // Where a page's own content begins, under the heading repeated on it.
    double pageStart = 0;
    int page = 1;
    std::function<void()> pageHeading;
};
