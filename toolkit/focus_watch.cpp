#include "focus_watch.h"

#include <QFocusEvent>
#include <QObject>
#include <QWidget>

namespace {
class FocusLossFilter : public QObject {
  public:
    FocusLossFilter(QWidget* widget, std::function<void()> handler)
        : QObject(widget), handler(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // A drop-down opening its list, or another window (a message box)
            // becoming active, is not the user leaving the field.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                handler();
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> handler;
};
} // namespace

void WatchFocusLoss(QWidget* widget, std::function<void()> handler) {
    widget->installEventFilter(new FocusLossFilter(widget, std::move(handler)));
}
