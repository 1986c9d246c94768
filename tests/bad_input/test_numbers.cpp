// The four numeric fields at their edges: what the check on leaving a field
// says, what a save stores (value and storage class) or that it refuses, and
// what the list and a recall show back.
#include "config_fixture.h"
#include "form_driver.h"
#include "input_driver.h"

#include "shell/app.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <map>
#include <memory>

namespace {

const std::string kChoices = "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
                             "INSERT INTO medlocation (id, name) VALUES (1, 'Thigh');";
const QString kSaved = QStringLiteral("Entry Saved!");
const QString kNotFilled = QStringLiteral("Error - Are all Fields Filled?");

struct Field {
    const char* column;
    int listColumn; // -1: not listed
    const char* warning;
};
const std::map<int, Field> kFields = {
    {1004, {"plvl", 3, "Pain Level should be whole number."}},
    {1006, {"plvlprv", 4, "Pain Level Previous should be whole number."}},
    {1008, {"rlvl", -1, "Relief Level should be whole number."}},
    {1010, {"rtime", 5, "Relief Time should be whole number."}},
};

// Whether the one stored value is the number literal stands for, and of this
// storage class; the failure names what is stored instead.
void CheckStored(const TempDatabase& db, const char* column, const QString& expected) {
    const QString literal = expected.section(QLatin1Char(' '), 0, 0);
    const QString type = expected.section(QLatin1Char(' '), 1);
    const std::string c(column);
    const auto rows = db.rows("SELECT typeof(" + c + "), " + c + " = " + literal.toStdString() + ", quote(" +
                              c + ") FROM entry");
    QCOMPARE(rows.size(), std::size_t(1));
    QVERIFY2(QString::fromStdString(rows[0][0]) == type && rows[0][1] == "1",
             qPrintable(QStringLiteral("stored %1 %2, not %3 %4")
                            .arg(QString::fromStdString(rows[0][2]), QString::fromStdString(rows[0][0]),
                                 literal.left(40), type)));
}

QString Digits(int count, char first) {
    QString digits(count, QLatin1Char('7'));
    digits[0] = QLatin1Char(first);
    return digits;
}

// 1.7976931348623157e308, the largest double, written out.
const QString kLargestDouble = QStringLiteral("17976931348623157") + QString(292, QLatin1Char('0'));
// The same double as "%f" prints it: its exact decimal value.
const QString kLargestDoubleShown = QStringLiteral("179769313486231570814527423731704356798070567525844996598"
                                                   "9174768031572607800285387605895586327668781715404"
                                                   "589535143824642343213268894641827684675467035375169860499"
                                                   "1057655128207624549009038932894407586850845513394"
                                                   "230458323690322294816580855933212334827479782620414472316"
                                                   "8738177180919299881250404026184124858368.000000");
const QString kLongFraction = QStringLiteral("0.") + QString(100, QLatin1Char('3'));

} // namespace

class NumberTests : public QObject {
    Q_OBJECT

  private slots:
    void numberText_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("warned");
        // Empty: the save is refused. Else the value as stored, then its storage class.
        QTest::addColumn<QString>("stored");
        // What the list and the recalled field show, and what an unchanged
        // Update of the recalled entry then stores (empty: refused).
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("storedAgain");
        auto row = [](const char* tag, int field, const QString& typed, bool warned, const QString& stored,
                      const QString& shown, const QString& again) {
            QTest::newRow(tag) << field << typed << warned << stored << shown << again;
        };
        row("zero", 1004, "0", false, "0 integer", "0", "0 integer");
        row("minus zero", 1004, "-0", true, "0 integer", "0", "0 integer");
        row("plus zero", 1004, "+0", true, "0 integer", "0", "0 integer");
        row("double zero", 1004, "00", false, "0 integer", "0", "0 integer");
        row("leading zeros", 1004, "007", false, "7 integer", "7", "7 integer");
        row("trailing point", 1004, "1.", false, "1 integer", "1", "1 integer");
        row("leading point", 1004, ".1", false, "0.1 real", "0.100000", "0.1 real");
        row("lone point", 1004, ".", false, "", "", "");
        row("minus, leading point", 1004, "-.5", true, "-0.5 real", "-0.500000", "-0.5 real");
        row("plus, leading point", 1004, "+.5", true, "0.5 real", "0.500000", "0.5 real");
        row("blank after the sign", 1004, "- 5", true, "", "", "");
        row("blanks around", 1004, " 5 ", true, "5 integer", "5", "5 integer");
        row("tab before", 1004, "\t5", true, "5 integer", "5", "5 integer");
        row("line break after", 1004, "5\n", true, "5 integer", "5", "5 integer");
        row("Arabic-Indic digits", 1004, QString::fromUtf8("١٢"), true, "", "", "");
        row("full-width digits", 1004, QString::fromUtf8("１２"), true, "", "", "");
        row("exponent", 1004, "1e3", true, "", "", "");
        row("hexadecimal", 1004, "0x10", true, "", "", "");
        row("inf", 1004, "inf", true, "", "", "");
        row("nan", 1004, "nan", true, "", "", "");
        row("decimal comma", 1004, "1,5", true, "", "", "");
        row("digit separator", 1004, "1_000", true, "", "", "");
        row("largest 64-bit integer", 1004, "9223372036854775807", false, "9223372036854775807 integer",
            "9223372036854775807", "9223372036854775807 integer");
        // Beyond 64 bits the engine keeps the nearest double.
        row("one above it", 1004, "9223372036854775808", false, "9223372036854775808 real",
            "9223372036854775808.000000", "9223372036854775808 real");
        row("one below the smallest", 1004, "-9223372036854775809", true, "-9223372036854775808.0 real",
            "-9223372036854775808.000000", "-9223372036854775808.0 real");
        row("largest double written out", 1004, kLargestDouble, false, "1.7976931348623157e308 real",
            kLargestDoubleShown, "1.7976931348623157e308 real");
        // Six decimals come back, so an unchanged Update rounds the stored value.
        row("hundred-digit fraction", 1004, kLongFraction, false, kLongFraction + " real", "0.333333",
            "0.333333 real");
        // No double holds it: it must not turn into an infinity.
        row("four hundred digits", 1004, Digits(400, '9'), false, "", "", "");
        row("calories, decimal", 1006, "6.5", false, "6.5 real", "6.500000", "6.5 real");
        row("calories, exponent", 1006, "1e3", true, "", "", "");
        row("A1c, decimal", 1008, "6.5", false, "6.5 real", "6.500000", "6.5 real");
        row("A1c, letters", 1008, "x", true, "", "", "");
        row("A1c, four hundred digits", 1008, Digits(400, '1'), false, "", "", "");
        row("carbohydrates, minus, leading point", 1010, "-.5", true, "-0.5 real", "-0.500000", "-0.5 real");
        row("carbohydrates, letters", 1010, "x", true, "", "", "");
    }

    void numberText() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(bool, warned);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, storedAgain);
        const Field& about = kFields.at(field);
        MainWindowFixture f(kChoices);
        QVERIFY(OpenActive(f));
        CVQTrackDlg& w = *f.window;
        Fill(w, {"Lantus", "Thigh", "1", "1", "1", "1", "n"});
        auto* edit = w.ControlAs<QLineEdit>(field);
        edit->setFocus(Qt::MouseFocusReason);
        // Tabs and line breaks come in pasted; a key would move on or press Add.
        if (typed.contains(QLatin1Char('\t')) || typed.contains(QLatin1Char('\n'))) {
            PasteText(edit, typed);
        } else {
            edit->selectAll();
            Keys(edit, typed);
        }
        QCOMPARE(edit->text(), typed);
        w.notesEdit->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.boxes.texts(), warned ? QStringList({about.warning}) : QStringList());
        QCOMPARE(edit->text(), typed);

        // The warned field has the focus back, so clicking Add leaves it again.
        f.boxes.clear();
        Click(w, 1016);
        const QStringList before = warned ? QStringList({about.warning}) : QStringList();
        if (stored.isEmpty()) {
            QCOMPARE(f.boxes.texts(), before + QStringList({kNotFilled}));
            QVERIFY(f.db.rows("SELECT * FROM entry").empty());
            QCOMPARE(edit->text(), typed);
            QCOMPARE(w.saveButton->text(), QStringLiteral("Add"));
            return;
        }
        QCOMPARE(f.boxes.texts(), before + QStringList({kSaved}));
        CheckStored(f.db, about.column, stored);
        if (about.listColumn >= 0) {
            QCOMPARE(ListedRows(w)[0][about.listColumn], shown);
        }
        Activate(w, 0);
        QCOMPARE(edit->text(), shown);
        f.boxes.clear();
        Click(w, 1016);
        QCOMPARE(f.boxes.texts(), QStringList({storedAgain.isEmpty() ? kNotFilled : kSaved}));
        CheckStored(f.db, about.column, storedAgain.isEmpty() ? stored : storedAgain);
    }
};

std::unique_ptr<QObject> MakeNumberTests() {
    return std::make_unique<NumberTests>();
}

#include "test_numbers.moc"
