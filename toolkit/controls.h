#pragma once

#include <QComboBox>
#include <QDateTimeEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <cstdint>

// Drop-down list that keeps its items in case-insensitive alphabetical order;
// the user picks, never types.
class SortedComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit SortedComboBox(QWidget* parent = nullptr, bool keepSorted = true);
    // Inserts in sorted place (after equal items, after the leading items) and returns the index.
    int AddString(const QString& text);
    // Puts an item ahead of the sorted ones, after the leading items added
    // before (a choice that is none of the list's names), and returns its index.
    int AddLeadingString(const QString& text);
    int LeadingCount() const { return leading; }
    void ResetContent();
    // Index of the item whose text equals text exactly, or -1.
    int FindStringExact(const QString& text) const;
    // Selects the item equal to text; leaves the selection alone when none is.
    bool SelectExact(const QString& text);
    // As SelectExact, among the sorted items only: a name of the list even
    // where a leading item reads the same.
    bool SelectSortedExact(const QString& text);
    QString SelectedText() const;

  private:
    // Inserts at position, keeping the selection on the item it was on.
    int InsertKeepingSelection(int position, const QString& text);

    bool sorted;
    int leading = 0;
};

// List box with the same ordering as SortedComboBox.
class SortedListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit SortedListBox(QWidget* parent = nullptr, bool keepSorted = true);
    int AddString(const QString& text);
    void ResetContent();
    QString SelectedText() const;

  private:
    bool sorted;
};

// The width a label (one line), check box, radio button, push button or
// frame needs to show its whole text, pixels; 0 for other controls and for
// labels that wrap their words. A push button's is what its text and the
// style's margins take: the style's smallest button, wider, is no need of
// the text.
int TextWidthNeeded(const QWidget* control);

// Position where a sorted control inserts text among items (case-insensitive, after equals).
int SortedInsertPosition(const QStringList& items, const QString& text);

// Date or time picker holding one moment (seconds since 1970 UTC, shown in
// local time). The date picker edits only the date of the moment, the time
// picker only the time of day; the other part is kept.
class DateTimePicker : public QDateTimeEdit {
    Q_OBJECT
  public:
    enum Kind { Date, Time };
    explicit DateTimePicker(Kind kind, QWidget* parent = nullptr);
    void SetMoment(std::int64_t moment);
    std::int64_t GetMoment() const { return moment; }
    Kind kind() const { return pickerKind; }

  protected:
    // Tab leaves the picker, as it leaves any other field; the arrow keys
    // move between its day, month and year (or hours, minutes, seconds).
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

  private:
    void Edited(const QDateTime& shown);

    Kind pickerKind;
    std::int64_t moment = 0;
};

// Multi-line field that gives back exactly the text it was given for as long as
// the user leaves it unchanged. Its text document turns "\r\n", "\r" and U+2029
// into its own paragraph breaks, and a stored note must survive an update of
// its entry as it was stored.
class MultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit MultiLineEdit(QWidget* parent = nullptr);
    void SetText(const QString& text);
    // The lines joined with "\n"; no-break spaces and line separators kept,
    // which the document's plain text would turn into blanks and line breaks.
    QString Text() const;

  private:
    QString Shown() const;

    QString given;
    QString givenShown;
};
