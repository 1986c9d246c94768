#include "window_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>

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
