#include "form_driver.h"

#include "controls.h"
#include "report_list.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QTextBoundaryFinder>

QPoint CentreIn(QWidget* window, QWidget* child) {
    return child->mapTo(window, child->rect().center());
}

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

void Pick(SortedComboBox* combo, const QString& name) {
    combo->setCurrentIndex(name.isEmpty() ? -1 : combo->FindStringExact(name));
}

void Fill(CVQTrackDlg& w, const Form& form) {
    Pick(w.medicineCombo, form.medicine);
    Pick(w.locationCombo, form.location);
    Type(w.smbgEdit, form.smbg);
    Type(w.caloriesEdit, form.calories);
    Type(w.a1cEdit, form.a1c);
    Type(w.carbsEdit, form.carbs);
    // Typed, so line breaks arrive as the user's Enter.
    w.notesEdit->clear();
    Keys(w.notesEdit, form.notes);
}

Form Shown(const CVQTrackDlg& w) {
    return {SelectedText(w.medicineCombo),
            SelectedText(w.locationCombo),
            w.smbgEdit->text(),
            w.caloriesEdit->text(),
            w.a1cEdit->text(),
            w.carbsEdit->text(),
            w.notesEdit->toPlainText()};
}

bool operator==(const Form& a, const Form& b) {
    return a.medicine == b.medicine && a.location == b.location && a.smbg == b.smbg &&
           a.calories == b.calories && a.a1c == b.a1c && a.carbs == b.carbs && a.notes == b.notes;
}

char* toString(const Form& f) {
    return QTest::toString(
        QStringList{f.medicine, f.location, f.smbg, f.calories, f.a1c, f.carbs, f.notes}.join('|'));
}

void Click(CVQTrackDlg& w, int id) {
    ClickThroughWindow(w.Control(id));
}

void Activate(CVQTrackDlg& w, int row) {
    const QModelIndex index = w.entryList->model()->index(row, 0);
    const QPoint pos = w.entryList->viewport()->mapTo(&w, w.entryList->visualRect(index).center());
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, pos);
}

MessageBoxCall OnlyBox(const MessageBoxRecorder& boxes) {
    if (boxes.calls().size() != 1) {
        MessageBoxCall none;
        none.text = QStringLiteral("<%1 boxes: %2>").arg(boxes.calls().size()).arg(boxes.texts().join(" | "));
        return none;
    }
    return boxes.calls().back();
}

bool OpenActive(MainWindowFixture& f) {
    if (f.open() != 0) {
        return false;
    }
    f.window->activateWindow();
    return QTest::qWaitForWindowActive(f.window.get());
}
