#include "focus_watch.h"

#include <QApplication>
#include <QFocusEvent>
#include <QObject>
#include <QWidget>

namespace {
class FocusLossFilter : public QObject {
  public:
    FocusLossFilter(QWidget* widget, std::function<void()> onFocusLost)
        : QObject(widget), handler(std::move(onFocusLost)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // A drop-down opening its list, or another window (a message box)
            // becoming active, is not the user leaving the field. A drop-down
            // also moves the focus into its list window with an ordinary reason.
            // Focus going nowhere is the window hiding or being destroyed.
            const QWidget* now = QApplication::focusWidget();
            const bool toThisWindow =
                now != nullptr && now->window() == static_cast<QWidget*>(watched)->window();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && toThisWindow) {
                handler();
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> handler;
};
class FocusEntryFilter : public QObject {
  public:
    FocusEntryFilter(QWidget* widget, std::function<void()> onEntry)
        : QObject(widget), handler(std::move(onEntry)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::MouseFocusReason:
            case Qt::ShortcutFocusReason:
                handler();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> handler;
};
} // namespace

void WatchFocusEntry(QWidget* widget, std::function<void()> handler) {
    widget->installEventFilter(new FocusEntryFilter(widget, std::move(handler)));
}

void WatchFocusLoss(QWidget* widget, std::function<void()> handler) {
    widget->installEventFilter(new FocusLossFilter(widget, std::move(handler)));
}
