/*
 * Walks the visible controls of a window and collects a line for each text that lacks the pseudo
 * markers or does not fit its control. PseudoFaults starts with the caption and the system menu,
 * then passes the window's direct children to LookAt, which calls itself for what lies inside a
 * frame. Both write into one Faults object, whose lines are the result. The pseudo translation has
 * to be installed before the window is built, or plain English texts are reported as untranslated.
 */
#include "window_texts.h"

#include "language.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>

namespace {

// Looks for the markers anywhere, not just at the ends, so a translated text joined with a number
// or a name still counts. One translated part is enough for the whole text.
bool Marked(const QString& text) {
    return text.contains(QChar(kPseudoOpen)) && text.contains(QChar(kPseudoClose));
}

bool IsData(const QString& text, const QSet<QString>& data) {
    // The pattern has to cover the whole text: "6.5", "45 %" and "05/03/2024 07:30" pass, while
    // "120 mg/dL" does not, as a unit is excused only when it stands alone.
    static const QRegularExpression numbersAndDates(QStringLiteral(R"(^[\d\s.,:;/+\-%()]*$)"));
    static const QSet<QString> units{QStringLiteral("mg/dL"), QStringLiteral("mmol/L")};
    const QString trimmed = text.trimmed();
    return data.contains(trimmed) || units.contains(trimmed) || numbersAndDates.match(trimmed).hasMatch();
}

// Finds the id by comparing widgets with those the template made; a child that a control created
// for itself has none.
QString Name(const CDialog& window, const QWidget* control) {
    for (const ControlTemplate& made : window.Template().controls) {
        if (made.id != kNoId && window.Control(made.id) == control) {
            return QStringLiteral("%1 %2")
                .arg(QString::fromLatin1(control->metaObject()->className()))
                .arg(made.id);
        }
    }
    return QStringLiteral("%1 (no id)").arg(QString::fromLatin1(control->metaObject()->className()));
}

// Keeps references to the window and the data, so it must not outlive either; PseudoFaults uses it
// only within its own call.
class Faults {
  public:
    Faults(const CDialog& shown, const QSet<QString>& diaryData) : window(shown), data(diaryData) {}

    void Text(const QString& where, const QString& what, const QString& text) {
        if (!text.isEmpty() && !Marked(text) && !IsData(text, data)) {
            Add(where, text, what + QStringLiteral(" not translated"));
        }
    }
    void Width(const QWidget* control, const QString& text, int needed) {
        // An exact fit is no fault: a control 120 pixels wide may need 120, but 121 is reported.
        if (needed > control->width()) {
            Add(Name(window, control), text,
                QStringLiteral("cut: needs %1 pixels, has %2").arg(needed).arg(control->width()));
        }
    }
    void Add(const QString& where, const QString& text, const QString& fault) {
        lines.append(QStringLiteral("%1: %2: \"%3\": %4").arg(window.windowTitle(), where, text, fault));
    }

    QStringList lines;

  private:
    const CDialog& window;
    const QSet<QString>& data;
};

void LookAt(const CDialog& window, QWidget* control, Faults& faults) {
    const QString where = Name(window, control);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        faults.Text(where, QStringLiteral("label"), label->text());
        if (label->text().isEmpty()) {
            return;
        }
        // A wrapped label is never too narrow in the usual sense, as its text flows on to further
        // lines; what counts is the height it needs at its present width.
        if (label->wordWrap()) {
            const int height = label->heightForWidth(label->width());
            if (height > label->height()) {
                faults.Add(where, label->text(),
                           QStringLiteral("cut: wrapped needs %1 pixels' height, has %2")
                               .arg(height)
                               .arg(label->height()));
            }
        } else {
            faults.Width(label, label->text(), label->sizeHint().width());
        }
        return;
    }
    if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        faults.Text(where, QStringLiteral("frame title"), frame->title());
        if (!frame->title().isEmpty()) {
            faults.Width(frame, frame->title(), frame->minimumSizeHint().width());
        }
        // PseudoFaults lists only direct children of the window, so controls inside a frame are
        // reached by this call alone. Taking one level at a time keeps a control in a nested frame
        // from being looked at twice.
        for (QWidget* inside : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (inside->isVisible()) {
                LookAt(window, inside, faults);
            }
        }
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        faults.Text(where, QStringLiteral("button"), button->text());
        if (qobject_cast<QPushButton*>(button) != nullptr) {
            // A style may make a push button's size hint wider than its text requires, so the text
            // is measured instead.
            faults.Width(button, button->text(), ButtonTextWidth(button));
        } else if (qobject_cast<QCheckBox*>(button) != nullptr ||
                   qobject_cast<QRadioButton*>(button) != nullptr) {
            faults.Width(button, button->text(), button->sizeHint().width());
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        for (int i = 0; i < combo->count(); ++i) {
            faults.Text(where, QStringLiteral("drop-down item"), combo->itemText(i));
        }
        // Its accessible name is its current item, looked at above.
        return;
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        // A QListWidget is also a QAbstractItemView, so it has to be recognised first; the next
        // branch would read headings instead of items.
        for (int i = 0; i < list->count(); ++i) {
            faults.Text(where, QStringLiteral("list item"), list->item(i)->text());
        }
    } else if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        // A view may have no model yet. Only headings are read, not cells; a missing heading
        // yields an empty text, which Text ignores.
        if (const QAbstractItemModel* model = view->model()) {
            for (int column = 0; column < model->columnCount(); ++column) {
                faults.Text(where, QStringLiteral("list heading"),
                            model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
            }
        }
    }
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control)) {
        const QString name = accessible->text(QAccessible::Name);
        // A button's name is its text, looked at above.
        const auto* button = qobject_cast<QAbstractButton*>(control);
        // The accessible name carries no mnemonic, so "&Delete" is compared as "Delete". An equal
        // name is skipped to avoid reporting one text twice; a differing one is checked by itself.
        if (button == nullptr || name != QString(button->text()).remove(QLatin1Char('&'))) {
            faults.Text(where, QStringLiteral("accessible name"), name);
        }
    }
}

} // namespace

// Gives 0 for anything but a push button with text, which Width then never reports.
int ButtonTextWidth(const QWidget* button) {
    const auto* push = qobject_cast<const QPushButton*>(button);
    if (push == nullptr || push->text().isEmpty()) {
        return 0;
    }
    const QStyle* style = push->style();
    // With a margin of 6, a frame of 2 and a default indicator of 1, the sum is 6 + 2 * 2 + 2 * 1
    // = 12, so a text of 60 pixels needs 72.
    int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push) +
                  2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push);
    // An auto-default button can become the default one when it gets the focus, so room for the
    // indicator is counted beforehand.
    if (push->isDefault() || push->autoDefault()) {
        margins += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, push);
    }
    // The flag keeps the mnemonic's ampersand from being measured as a character.
    return push->fontMetrics().size(Qt::TextShowMnemonic, push->text()).width() + margins;
}

QStringList PseudoFaults(const CDialog& window, const QSet<QString>& data) {
    Faults faults(window, data);
    faults.Text(QStringLiteral("window"), QStringLiteral("caption"), window.windowTitle());
    for (const QAction* item : window.SystemMenu()->actions()) {
        if (!item->isSeparator()) {
            faults.Text(QStringLiteral("system menu"), QStringLiteral("menu item"), item->text());
        }
    }
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Windows that merely have this one as their parent are left out, as are hidden controls.
        if (control->isVisible() && !control->isWindow()) {
            LookAt(window, control, faults);
            // Checked for direct children only, whose x counts from the window's own edge; inside
            // a frame it counts from the frame. A control at 300 with a width of 120 ends at 420
            // and is reported in a window of 400.
            if (control->x() + control->width() > window.width()) {
                faults.Add(Name(window, control), QString(),
                           QStringLiteral("reaches out of the window: right edge %1, window %2")
                               .arg(control->x() + control->width())
                               .arg(window.width()));
            }
        }
    }
    return faults.lines;
}
