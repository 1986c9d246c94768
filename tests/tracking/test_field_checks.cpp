// The warnings of the form's fields when the user leaves them.
#include "diary_rows.h"
#include "form_driver.h"
#include "number_texts.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "resources/main_ids.h"
#include "tracking/number_text.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

class FieldCheckTests : public QObject {
    Q_OBJECT

  private slots:
    // The numeric fields warn on leaving text that is not a number; the field
    // keeps it and gets the focus back.
    void numberFieldWarnings_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: no warning
        // The texts every level shares, in SMBG; each field its own message.
        const QString smbg = QStringLiteral("Pain Level should be whole number.");
        for (const NumberText& number : NumberTexts()) {
            QTest::newRow(number.tag) << MainIds::kSmbg << number.typed << (number.warns ? smbg : QString());
        }
        QTest::newRow("calories") << MainIds::kCalories << "x"
                                  << "Pain Level Previous should be whole number.";
        QTest::newRow("a1c") << MainIds::kA1c << "x"
                             << "Relief Level should be whole number.";
        QTest::newRow("carbohydrates") << MainIds::kCarbs << "x"
                                       << "Relief Time should be whole number.";
        const QString units = QStringLiteral("Units should be a number above 0, such as 8, 4.5 or 0.05. "
                                             "Leave Units empty when you do not know the dose.");
        QTest::newRow("units, negative") << MainIds::kDose << "-4" << units;
        QTest::newRow("units, zero") << MainIds::kDose << "0" << units;
        QTest::newRow("units, decimal") << MainIds::kDose << "0.05" << QString();
        QTest::newRow("units, empty") << MainIds::kDose << "" << QString();
    }

    void numberFieldWarnings() {
        QFETCH(int, id);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        MainWindowFixture f(kAwkwardChoices);
        QVERIFY(OpenActive(f));
        CVQTrackDlg& w = *f.window;
        auto* field = w.ControlAs<QLineEdit>(id);
        field->setFocus(Qt::MouseFocusReason);
        Enter(field, typed);
        // Leave it for a field that checks nothing.
        QWidget* away = NotesEditOf(w);
        for (int round = 0; round < 2; ++round) {
            away->setFocus(Qt::TabFocusReason);
            if (message.isEmpty()) {
                QVERIFY(f.boxes.calls().empty());
                QCOMPARE(w.focusWidget(), away);
            } else {
                QCOMPARE(f.boxes.calls().size(), std::size_t(round + 1));
                const MessageBoxCall& box = f.boxes.calls().back();
                QCOMPARE(box.text, message);
                QCOMPARE(box.caption, QStringLiteral("tresvane"));
                QCOMPARE(box.owner, &w);
                QCOMPARE(w.focusWidget(), field);
            }
            QCOMPARE(field->text(), typed);
        }
    }

    // The same check without a window, on the same texts.
    void numberCheck_data() { AddNumberTextRows(); }

    void numberCheck() {
        QFETCH(NumberText, number);
        QCOMPARE(IsNumberText(number.typed.toUtf8().toStdString()), !number.warns);
    }

    void choiceWarnings_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("message");
        QTest::newRow("medicine") << MainIds::kMedicine << "Did you select your medicine?";
        QTest::newRow("location") << MainIds::kLocation << "Did you select your location?";
    }

    void choiceWarnings() {
        QFETCH(int, id);
        QFETCH(QString, message);
        MainWindowFixture f(kAwkwardChoices);
        QVERIFY(OpenActive(f));
        CVQTrackDlg& w = *f.window;
        auto* combo = w.ControlAs<SortedComboBox>(id);
        combo->setFocus(Qt::TabFocusReason);
        // Opening its own list is not leaving it.
        combo->showPopup();
        combo->hidePopup();
        QVERIFY(f.boxes.calls().empty());
        for (int round = 1; round <= 2; ++round) {
            SmbgEditOf(w)->setFocus(Qt::TabFocusReason);
            QCOMPARE(f.boxes.texts(), QStringList(round, message));
            QCOMPARE(f.boxes.calls().back().owner, &w);
            QCOMPARE(w.focusWidget(), combo);
            QCOMPARE(combo->currentIndex(), -1);
        }
        // With a choice made, leaving says nothing.
        combo->setCurrentIndex(0);
        SmbgEditOf(w)->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.boxes.calls().size(), std::size_t(2));
        QCOMPARE(w.focusWidget(), SmbgEditOf(w));
    }

    // After a save, New/Suggest or a delete the focus starts the next entry at
    // the date, and the emptied drop-down it left says nothing on the way out.
    void resetMovesTheFocusToTheDate_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("recall");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("Enter in Location") << MainIds::kLocation << false << QStringList{kSaved};
        QTest::newRow("Enter in Medicine") << MainIds::kMedicine << false << QStringList{kSaved};
        QTest::newRow("New/Suggest") << MainIds::kNewSuggest << false
                                     << QStringList{Suggestion({"Abdomen", "O'Brien spot", "Thigh"})};
        QTest::newRow("Delete") << MainIds::kDelete << true
                                << QStringList{"Are you sure you wish to delete 7?", "Deleted!"};
    }

    void resetMovesTheFocusToTheDate() {
        QFETCH(int, from);
        QFETCH(bool, recall);
        QFETCH(QStringList, boxes);
        MainWindowFixture f(kAwkwardChoices + EntryWithId(7, "2011-03-05 08:04:09", 1, 2));
        QVERIFY(OpenActive(f));
        CVQTrackDlg& w = *f.window;
        if (recall) {
            Activate(w, 0);
        }
        Fill(w, {"Insulin", "Thigh", "1", "2", "3", "4", "n"});
        QWidget* control = w.Control(from);
        control->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), control);
        // Enter presses Add from a drop-down; a button takes Space.
        const bool button = qobject_cast<QPushButton*>(control) != nullptr;
        if (button) {
            f.boxes.answerNext(kIdOk);
        }
        QTest::keyClick(control, button ? Qt::Key_Space : Qt::Key_Return);
        QCOMPARE(f.boxes.texts(), boxes);
        QCOMPARE(Shown(w), Form());
        QCOMPARE(QApplication::focusWidget(), DatePickerOf(w));
        // Tab goes on through the date and on to the time, with no box in the way.
        for (int press = 0; press < 4 && QApplication::focusWidget() == DatePickerOf(w); ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), TimePickerOf(w));
        QCOMPARE(f.boxes.texts(), boxes);
    }
};

std::unique_ptr<QObject> MakeFieldCheckTests() {
    return std::make_unique<FieldCheckTests>();
}

#include "test_field_checks.moc"
