/*
 * Lets the tracking tests work the main window as a person would and read back what it shows.
 * Small lookups find a control by its id, and the typing, picking and clicking helpers build on
 * them. Fill and Shown are counterparts: a test fills in a Form, acts, and compares Shown with the
 * Form it expects. RunFind drives the find window too, with its steps handed over before the click
 * that opens it.
 */
#include "form_driver.h"

#include "controls.h"
#include "dialog_driver.h"
#include "report_list.h"
#include "resources/find_ids.h"
#include "resources/main_ids.h"
#include "tracking/find_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTextBoundaryFinder>

ReportList* EntryListOf(const CVQTrackDlg& w) {
    return w.ControlAs<ReportList>(MainIds::kEntryList);
}

SortedComboBox* MedicineComboOf(const CVQTrackDlg& w) {
    return w.ControlAs<SortedComboBox>(MainIds::kMedicine);
}

SortedComboBox* LocationComboOf(const CVQTrackDlg& w) {
    return w.ControlAs<SortedComboBox>(MainIds::kLocation);
}

QPlainTextEdit* NotesEditOf(const CVQTrackDlg& w) {
    return w.ControlAs<QPlainTextEdit>(MainIds::kNotes);
}

QPushButton* SaveButtonOf(const CVQTrackDlg& w) {
    return w.ControlAs<QPushButton>(MainIds::kSave);
}

QLineEdit* SmbgEditOf(const CVQTrackDlg& w) {
    return w.ControlAs<QLineEdit>(MainIds::kSmbg);
}

QLineEdit* CaloriesEditOf(const CVQTrackDlg& w) {
    return w.ControlAs<QLineEdit>(MainIds::kCalories);
}

QLineEdit* A1cEditOf(const CVQTrackDlg& w) {
    return w.ControlAs<QLineEdit>(MainIds::kA1c);
}

QLineEdit* CarbsEditOf(const CVQTrackDlg& w) {
    return w.ControlAs<QLineEdit>(MainIds::kCarbs);
}

QLineEdit* DoseEditOf(const CVQTrackDlg& w) {
    return w.ControlAs<QLineEdit>(MainIds::kDose);
}

DateTimePicker* DatePickerOf(const CVQTrackDlg& w) {
    return w.ControlAs<DateTimePicker>(MainIds::kDate);
}

DateTimePicker* TimePickerOf(const CVQTrackDlg& w) {
    return w.ControlAs<DateTimePicker>(MainIds::kTime);
}

QPoint CentreIn(QWidget* window, QWidget* child) {
    return child->mapTo(window, child->rect().center());
}

// Cuts the text at grapheme boundaries until toNextBoundary gives -1, so empty text sends nothing.
// For "a", a line break and "b" it sends a press and release of a, then Return, then b. The other
// clusters go as Key_unknown, since the field takes the character from the event's text and not
// from the key code.
void Keys(QWidget* field, const QString& text) {
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    for (qsizetype to = clusters.toNextBoundary(); to != -1; to = clusters.toNextBoundary()) {
        const QString cluster = text.mid(from, to - from);
        from = to;
        if (cluster == QLatin1String("\n")) {
            QTest::keyClick(field, Qt::Key_Return);
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, cluster);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, cluster);
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

// Clears first, so the text replaces what the field held; empty text just leaves it empty.
void Type(QLineEdit* field, const QString& text) {
    field->clear();
    Keys(field, text);
}

void Enter(QLineEdit* field, const QString& text) {
    if (text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n'))) {
        PasteText(field, text);
    } else {
        Type(field, text);
    }
}

// Index -1 is Qt's way to select nothing. The exact search matters where one name begins another,
// as "Insulin" does "Insulin Glargine".
void Pick(SortedComboBox* combo, const QString& name) {
    combo->setCurrentIndex(name.isEmpty() ? -1 : combo->FindStringExact(name));
}

// Leaves dose, date and time as they are, because Form has no place for them; a test that needs
// them sets them itself.
void Fill(CVQTrackDlg& w, const Form& form) {
    Pick(MedicineComboOf(w), form.medicine);
    Pick(LocationComboOf(w), form.location);
    Type(SmbgEditOf(w), form.smbg);
    Type(CaloriesEditOf(w), form.calories);
    Type(A1cEditOf(w), form.a1c);
    Type(CarbsEditOf(w), form.carbs);
    // Typed, so line breaks arrive as the user's Enter.
    NotesEditOf(w)->clear();
    Keys(NotesEditOf(w), form.notes);
}

// The values are matched to Form's members by position, so their order here must follow the
// struct. A drop-down without a selection gives an empty name, the same value Fill takes for it.
Form Shown(const CVQTrackDlg& w) {
    return {SelectedText(MedicineComboOf(w)),
            SelectedText(LocationComboOf(w)),
            SmbgEditOf(w)->text(),
            CaloriesEditOf(w)->text(),
            A1cEditOf(w)->text(),
            CarbsEditOf(w)->text(),
            NotesEditOf(w)->toPlainText()};
}

bool operator==(const Form& a, const Form& b) {
    return a.medicine == b.medicine && a.location == b.location && a.smbg == b.smbg &&
           a.calories == b.calories && a.a1c == b.a1c && a.carbs == b.carbs && a.notes == b.notes;
}

// Qt Test calls this to print both sides when a QCOMPARE of two Forms fails. The returned array is
// allocated, and its receiver must free it with delete[].
char* toString(const Form& f) {
    return QTest::toString(
        QStringList{f.medicine, f.location, f.smbg, f.calories, f.a1c, f.carbs, f.notes}.join('|'));
}

void Click(CVQTrackDlg& w, int id) {
    ClickThroughWindow(w.Control(id));
}

void Activate(CVQTrackDlg& w, int row) {
    const QModelIndex index = EntryListOf(w)->model()->index(row, 0);
    // visualRect is in viewport coordinates, while the double-click goes to the top window, so the
    // point has to be mapped. The row must be scrolled into view, or the click lands elsewhere.
    const QPoint pos = EntryListOf(w)->viewport()->mapTo(&w, EntryListOf(w)->visualRect(index).center());
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, pos);
}

// With no box the text becomes "<0 boxes: >", and with two "<2 boxes: first | second>", so a
// comparison with the expected text fails and shows what happened.
MessageBoxCall OnlyBox(const MessageBoxRecorder& boxes) {
    if (boxes.calls().size() != 1) {
        MessageBoxCall none;
        none.text = QStringLiteral("<%1 boxes: %2>").arg(boxes.calls().size()).arg(boxes.texts().join(" | "));
        return none;
    }
    return boxes.calls().back();
}

void ChangeByKey(DateTimePicker* picker) {
    const std::int64_t before = picker->GetMoment();
    QTest::keyClick(picker, Qt::Key_Down);
    if (picker->GetMoment() == before) {
        QTest::keyClick(picker, Qt::Key_Up);
    }
    // A failed QVERIFY returns from this helper only; the calling test goes on unless it checks
    // for the failure.
    QVERIFY(picker->GetMoment() != before);
}

// Polls for up to 5 seconds for a later moment than the one shown at the call, so the picker must
// be following the clock by then.
void WaitForTheClock(const CVQTrackDlg& w) {
    const std::int64_t shown = TimePickerOf(w)->GetMoment();
    QTRY_VERIFY_WITH_TIMEOUT(TimePickerOf(w)->GetMoment() > shown, 5000);
}

bool OpenActive(MainWindowFixture& f) {
    if (f.open() != 0) {
        return false;
    }
    f.window->activateWindow();
    return QTest::qWaitForWindowActive(f.window.get());
}

// Goes by UTF-16 unit, unlike Keys, so it suits letters that fit in one unit. An é is sent as the
// key É (U+00C9) with the text é.
void TypeKeys(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(field, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, field, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
        }
    }
}

void RunFind(CVQTrackDlg& w, const QString& text, Ending ending, bool matchCase) {
    DialogDriver driver;
    // The steps are registered before the click on Find below, because a modal window keeps that
    // click from returning until it is closed.
    driver.next([&](CDialog& dialog) {
        auto* find = qobject_cast<CVQFindDlg*>(&dialog);
        QVERIFY(find != nullptr);
        auto* field = find->ControlAs<QLineEdit>(FindIds::kText);
        auto* box = find->ControlAs<QCheckBox>(FindIds::kMatchCase);
        QVERIFY(field != nullptr && box != nullptr);
        ClickThroughWindow(field);
        // Keys sent straight to the field would arrive even without focus, so the click's effect
        // is checked separately.
        QCOMPARE(find->focusWidget(), field);
        TypeKeys(field, text);
        QCOMPARE(field->text(), text);
        if (matchCase) {
            ClickThroughWindow(box);
            QVERIFY(box->isChecked());
        }
        switch (ending) {
        case Ending::FindButton:
            ClickThroughWindow(find->Control(kIdOk));
            break;
        case Ending::EnterKey:
            QTest::keyClick(field, Qt::Key_Return);
            break;
        case Ending::EscapeKey:
            QTest::keyClick(field, Qt::Key_Escape);
            break;
        case Ending::CancelButton:
            ClickThroughWindow(find->Control(kIdCancel));
            break;
        case Ending::CloseBox:
            find->close();
            break;
        }
        if (find->Result() == kIdOk) {
            // The members hold the fields for OnFind to read.
            QCOMPARE(QString::fromStdString(find->SearchText()), text);
            QCOMPARE(find->MatchCase(), matchCase);
        }
    });
    ClickThroughWindow(w.Control(MainIds::kFind));
    // "Find Entry" in English, its translation in another language.
    QCOMPARE(driver.captions(), QStringList{QCoreApplication::translate("FindWindow", "Find Entry")});
}
