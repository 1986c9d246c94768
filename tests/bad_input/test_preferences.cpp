// Preference values that the configuration window never writes: texts,
// decimals, huge and negative numbers, NULL. A value is on when its integer
// reading is above 0, in the main window and in the configuration window alike.
#include "config_fixture.h"
#include "form_driver.h"
#include "resources/config_ids.h"

#include "controls.h"
#include "dialog_driver.h"
#include "resources/config_ids.h"
#include "shell/app.h"

#include <QAbstractButton>
#include <QTest>

#include <memory>

namespace {

// The later entry uses Humalog, the second medicine, so a preselected Humalog must come from the
// entry dates and not from being first in the list.
const std::string kDiary = "INSERT INTO medtype (id, name) VALUES (1, 'Lantus'), (2, 'Humalog');"
                           "INSERT INTO medlocation (id, name) VALUES (1, 'Thigh');"
                           "INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) VALUES"
                           " ('2024-05-01 08:00:00', 1, 1, 5, 0, 0, 0, 'a'),"
                           " ('2024-05-02 08:00:00', 2, 1, 6, 0, 0, 0, 'b');";

} // namespace

class PreferenceValueTests : public QObject {
    Q_OBJECT

  private slots:
    void storedSwitchValue_data() {
        QTest::addColumn<QString>("value"); // as an SQL literal
        QTest::addColumn<bool>("on");
        QTest::newRow("text yes") << "'yes'" << false;
        QTest::newRow("text on") << "'on'" << false;
        // The integer reading takes the leading digits and stops at the first other character:
        // '1abc' reads as 1, while '0x10' below stops at the x and reads as 0.
        QTest::newRow("digit then letters") << "'1abc'" << true;
        QTest::newRow("blank then digit") << "' 2'" << true;
        QTest::newRow("tab then digit") << "char(9) || '3'" << true;
        QTest::newRow("plus sign") << "'+3'" << true;
        QTest::newRow("hexadecimal text") << "'0x10'" << false;
        QTest::newRow("empty text") << "''" << false;
        // X'31' is the single byte of the character 1, so the blob reads like the text '1'.
        QTest::newRow("blob holding 1") << "X'31'" << true;
        QTest::newRow("one as a decimal") << "1.0" << true;
        // Decimals lose their fraction before the comparison: 0.5 becomes 0 and is off, 2.7
        // becomes 2 and is on.
        QTest::newRow("one half") << "0.5" << false;
        QTest::newRow("two point seven") << "2.7" << true;
        // Needs the full 64 bits: cut to the low 32 bits, this number would read as -1 and count
        // as off.
        QTest::newRow("largest 64-bit integer") << "9223372036854775807" << true;
        QTest::newRow("beyond 64 bits, stored as a real") << "99999999999999999999" << true;
        QTest::newRow("minus one") << "-1" << false;
        QTest::newRow("hugely negative") << "-99999999999999999999" << false;
        QTest::newRow("NULL") << "NULL" << false;
    }

    void storedSwitchValue() {
        QFETCH(QString, value);
        QFETCH(bool, on);
        const std::string v = value.toStdString();
        // The value goes in as bare SQL, so each row chooses its own storage class. Both switches
        // get the same value and are expected to agree.
        MainWindowFixture f(kDiary + "UPDATE prefs SET lastmed = " + v + ", nextloc = " + v + ";");
        // quote() keeps the storage class visible, telling the text '1' from the number 1. It is
        // read before the window opens, so a write at any later point shows up in the last
        // comparison.
        const auto stored = f.db.rows("SELECT quote(lastmed), quote(nextloc), quote(warntime) FROM prefs");
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // At start: the latest entry's medicine preselected, and the location suggestion.
        QCOMPARE(SelectedText(MedicineComboOf(w)), on ? QStringLiteral("Humalog") : QString());
        if (on) {
            const MessageBoxCall box = OnlyBox(f.boxes);
            QCOMPARE(box.caption, QStringLiteral("Tresvane - Suggestion"));
            QCOMPARE(box.text, QStringLiteral("Your furthest/best choices are...\n\n\tThigh\n"));
        } else {
            QVERIFY(f.boxes.calls().empty());
        }

        // Both start as the opposite of what is expected, so the test fails if the driver's action
        // never runs.
        bool remember = !on;
        bool suggest = !on;
        DialogDriver driver;
        // Queued before Configure, because that click returns after the configuration has ended.
        // The action must therefore close the dialog itself, here with Cancel.
        driver.next([&](CDialog& dialog) {
            remember = dialog.ControlAs<QAbstractButton>(ConfigIds::kRememberLastMedication)->isChecked();
            suggest = dialog.ControlAs<QAbstractButton>(ConfigIds::kSuggestFurthestLocation)->isChecked();
            ClickControl(dialog, kIdCancel);
        });
        Configure(f);
        QCOMPARE(remember, on);
        QCOMPARE(suggest, on);
        // Showing them writes nothing back.
        QCOMPARE(f.db.rows("SELECT quote(lastmed), quote(nextloc), quote(warntime) FROM prefs"), stored);
    }
};

std::unique_ptr<QObject> MakePreferenceValueTests() {
    return std::make_unique<PreferenceValueTests>();
}

#include "test_preferences.moc"
