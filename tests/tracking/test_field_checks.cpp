// The warnings of the form's fields when the user leaves them.
#include "diary_rows.h"
#include "form_driver.h"
#include "number_texts.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "resources/main_ids.h"
#include "tracking/number_text.h"

#include <QLineEdit>
#include <QPlainTextEdit>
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
};

std::unique_ptr<QObject> MakeFieldCheckTests() {
    return std::make_unique<FieldCheckTests>();
}

#include "test_field_checks.moc"
