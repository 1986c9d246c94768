/*
 * The controls of the forms, and the width their texts need. The sorted combo box and list box
 * share one case-insensitive search for the place of a new item; the combo box also keeps a block
 * of leading items before the sorted ones. The date picker and the text field each hold a value of
 * their own beside what Qt shows, so that parts the widget does not show, or shows differently,
 * survive until the user edits them.
 */
#include "controls.h"

#include "language.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextBlock>

// items must already be in this order. Adding "b" to "a", "B", "c" compares with "B" first, moves
// low to 2, then stops before "c" and returns 2.
int SortedInsertPosition(const QStringList& items, const QString& text) {
    // Upper bound: a new item goes after the items that compare equal.
    int low = 0;
    int high = static_cast<int>(items.size());
    while (low < high) {
        const int middle = (low + high) / 2;
        if (QString::compare(text, items[middle], Qt::CaseInsensitive) < 0) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

// 0 means that the control asks for no room: it has no text, its label wraps, or it is of a kind
// not handled here.
int TextWidthNeeded(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->wordWrap() || label->text().isEmpty() ? 0 : label->sizeHint().width();
    }
    if (qobject_cast<const QCheckBox*>(control) != nullptr ||
        qobject_cast<const QRadioButton*>(control) != nullptr) {
        return control->sizeHint().width();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        if (button->text().isEmpty()) {
            return 0;
        }
        const QStyle* style = button->style();
        // The mnemonic's ampersand takes no room: "E&xport" is measured as "Export".
        const int text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                      2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        // A button that is or can become the default has an extra border on both sides. Text 50,
        // button margin 6, frame 2 and indicator 1 give 50 + 6 + 4 + 2 = 62.
        if (button->isDefault() || button->autoDefault()) {
            margins += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, button);
        }
        return text + margins;
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        return frame->title().isEmpty() ? 0 : frame->minimumSizeHint().width();
    }
    return 0;
}

namespace {
QStringList ComboItems(const QComboBox& combo) {
    QStringList items;
    items.reserve(combo.count());
    for (int i = 0; i < combo.count(); ++i) {
        items.append(combo.itemText(i));
    }
    return items;
}

QStringList ListItems(const QListWidget& list) {
    QStringList items;
    items.reserve(list.count());
    for (int i = 0; i < list.count(); ++i) {
        items.append(list.item(i)->text());
    }
    return items;
}
} // namespace

SortedComboBox::SortedComboBox(QWidget* parent, bool keepSorted) : QComboBox(parent), sorted(keepSorted) {
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    setCurrentIndex(-1);
}

// Only the items after the leading ones are searched, and their number is added back: with one
// leading item before "A" and "C", "B" gets position 1 among the sorted ones and 2 in the box. An
// unsorted box appends.
int SortedComboBox::AddString(const QString& text) {
    return InsertKeepingSelection(
        sorted ? leading + SortedInsertPosition(ComboItems(*this).mid(leading), text) : count(), text);
}

// The old value of leading is the position, so leading items stay in the order they were added.
int SortedComboBox::AddLeadingString(const QString& text) {
    return InsertKeepingSelection(leading++, text);
}

int SortedComboBox::InsertKeepingSelection(int position, const QString& text) {
    // Read before the insertion, which may itself change the index. With item 2 selected,
    // inserting at 1 makes it 3, while inserting at 3 leaves it 2.
    const int selected = currentIndex();
    insertItem(position, text);
    // Inserting into an empty combo box would select the new item; a list
    // being filled has no selection until the user or the program picks one.
    setCurrentIndex(selected < 0 ? -1 : (position <= selected ? selected + 1 : selected));
    return position;
}

void SortedComboBox::ResetContent() {
    clear();
    // A count left from the old items would make the next AddString pass over that many new ones
    // in its search.
    leading = 0;
}

int SortedComboBox::FindStringExact(const QString& text) const {
    // Case counts here although sorting ignores it: "lantus" does not find "Lantus".
    return findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

bool SortedComboBox::SelectExact(const QString& text) {
    const int index = FindStringExact(text);
    if (index < 0) {
        return false;
    }
    setCurrentIndex(index);
    return true;
}

// Starts after the leading items, so an entry that reads the same as one of them can still be
// selected.
bool SortedComboBox::SelectSortedExact(const QString& text) {
    for (int index = leading; index < count(); ++index) {
        if (itemText(index) == text) {
            setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

QString SortedComboBox::SelectedText() const {
    return currentIndex() < 0 ? QString() : currentText();
}

SortedListBox::SortedListBox(QWidget* parent, bool keepSorted) : QListWidget(parent), sorted(keepSorted) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int SortedListBox::AddString(const QString& text) {
    const int position = sorted ? SortedInsertPosition(ListItems(*this), text) : count();
    insertItem(position, text);
    return position;
}

void SortedListBox::ResetContent() {
    clear();
}

QString SortedListBox::SelectedText() const {
    const auto selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

DateTimePicker::DateTimePicker(Kind kind, QWidget* parent) : QDateTimeEdit(parent), pickerKind(kind) {
    setTimeSpec(Qt::LocalTime);
    if (kind == Date) {
        setDisplayFormat(ShortDateFormat(QLocale()));
        setCalendarPopup(true);
    } else {
        setDisplayFormat(QStringLiteral("HH:mm:ss"));
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    SetMoment(QDateTime::currentSecsSinceEpoch());
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &DateTimePicker::Edited);
}

// Setting the value from the program is no edit: with signals blocked neither Edited nor an
// outside listener runs, and moment stays exactly the value given.
void DateTimePicker::SetMoment(std::int64_t value) {
    moment = value;
    const QSignalBlocker quiet(this);
    setDateTime(QDateTime::fromSecsSinceEpoch(value));
}

// Takes the shown half from the widget and the other from moment. A date picker holding 5 March
// 14:30:00 and changed to 7 March then holds 7 March 14:30:00.
void DateTimePicker::Edited(const QDateTime& shown) {
    const QDateTime held = QDateTime::fromSecsSinceEpoch(moment);
    const QDateTime combined =
        pickerKind == Date ? QDateTime(shown.date(), held.time()) : QDateTime(held.date(), shown.time());
    moment = combined.toSecsSinceEpoch();
}

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
}

void MultiLineEdit::SetText(const QString& text) {
    setPlainText(text);
    given = text;
    // Recorded after the text is set, because the document may show it differently: "\r\n" comes
    // back from Shown as "\n".
    givenShown = Shown();
}

// As long as the field shows what it showed after SetText, the given text is returned unchanged,
// its original line ends included; this also holds when an edit was taken back.
QString MultiLineEdit::Text() const {
    QString shown = Shown();
    return shown == givenShown ? given : shown;
}

QString MultiLineEdit::Shown() const {
    QString text;
    // Joined block by block, since toPlainText would turn no-break spaces into ordinary ones.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin()) {
            text += QLatin1Char('\n');
        }
        text += block.text();
    }
    return text;
}
