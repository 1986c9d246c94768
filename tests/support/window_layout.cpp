/*
 * Measures laid-out windows and lists for tests. Controls are checked by the rectangles they
 * occupy in the window, and list cells by comparing font measurements with the column width and
 * row height. The results depend on the current geometry, so a resize has to be processed before
 * measuring.
 */
#include "window_layout.h"

#include "report_list.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>

#include <vector>

namespace {
QString Describe(const QWidget* widget) {
    QString name = widget->accessibleName();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        name = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        name = button->text();
    }
    const QRect place = widget->geometry();
    return QStringLiteral("%1 '%2' at %3,%4 %5x%6")
        .arg(QString::fromLatin1(widget->metaObject()->className()), name)
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}
} // namespace

QStringList LayoutFaults(const CDialog& window) {
    std::vector<const QWidget*> shown;
    for (const QObject* child : window.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        // isVisibleTo also accepts the controls of a window not yet shown. Only direct children
        // are examined, so their geometries share the window's coordinates.
        if (widget != nullptr && !widget->isWindow() && widget->isVisibleTo(&window) &&
            qobject_cast<const QGroupBox*>(widget) == nullptr) {
            shown.push_back(widget);
        }
    }
    QStringList faults;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!window.rect().contains(shown[i]->geometry())) {
            faults.append(Describe(shown[i]) + QStringLiteral(" reaches out of the window"));
        }
        // Starting at i + 1 reports a pair once. Controls that merely touch edge to edge do not
        // intersect.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->geometry().intersects(shown[j]->geometry())) {
                faults.append(Describe(shown[i]) + QStringLiteral(" overlaps ") + Describe(shown[j]));
            }
        }
    }
    return faults;
}

void ResizeWindow(CDialog& window, const QSize& size) {
    window.resize(size);
    QApplication::processEvents();
}

bool CellShownWhole(const ReportList& list, int row, int column) {
    // Item views keep this margin on both sides of the text, hence the doubling below.
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const int room = list.header()->sectionSize(column) - 2 * margin;
    const QFontMetrics metrics = list.fontMetrics();
    const QString text = list.Model()->ItemText(row, column);
    if (metrics.horizontalAdvance(text) <= room) {
        return true;
    }
    if (!list.WrapsText()) {
        return false;
    }
    // Lines broken at spaces only, each as long as the room allows.
    int lines = 0;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        // Lines break at spaces only, so one word wider than the room settles the answer.
        if (metrics.horizontalAdvance(word) > room) {
            return false;
        }
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // With room for 10 equally wide characters, "aaaa bbbb cccc" fills one line with "aaaa
        // bbbb" and starts the next with "cccc".
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            ++lines;
            line = word;
        } else {
            line = longer;
        }
    }
    // Counts the last line, which the loop leaves open.
    ++lines;
    return lines * metrics.height() <= list.visualRect(list.Model()->index(row, column)).height();
}
