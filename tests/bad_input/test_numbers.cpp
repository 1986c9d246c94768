// The four numeric fields at their edges: what the check on leaving a field
// says, what a save stores (value and storage class) or that it refuses, and
// what the list and a recall show back.
#include "config_fixture.h"
#include "form_driver.h"
#include "input_driver.h"
#include "number_texts.h"
#include "resources/main_ids.h"

#include "resources/main_ids.h"
#include "shell/app.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <map>
#include <memory>

namespace {

// One medicine and one location are enough for Fill to pick by name. With the other fields valid,
// the number under test decides whether the save goes through.
const std::string kChoices = "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
                             "INSERT INTO medlocation (id, name) VALUES (1, 'Thigh');";
const QString kSaved = QStringLiteral("Entry Saved!");
const QString kNotFilled = QStringLiteral("Error - Are all Fields Filled?");

// What differs from one numeric field to the next; the test body is shared. listColumn is an index
// into a row of ListedRows, and -1 makes the test skip the list check.
struct Field {
    const char* column;
    int listColumn; // -1: not listed
    const char* warning;
};
// Keyed by control id and read with at(), which throws for an unknown id, so a field named in a
// data row needs an entry here first.
const std::map<int, Field> kFields = {
    {MainIds::kSmbg, {"plvl", 4, "Pain Level should be whole number."}},
    {MainIds::kCalories, {"plvlprv", 5, "Pain Level Previous should be whole number."}},
    {MainIds::kA1c, {"rlvl", -1, "Relief Level should be whole number."}},
    {MainIds::kCarbs, {"rtime", 6, "Relief Time should be whole number."}},
};

// A failed QVERIFY2 by default returns from this helper alone: the test is marked as failed, but
// its remaining lines still run.
void CheckStored(const TempDatabase& db, const char* column, const QString& expected) {
    const QString wrong = StoredNumberMismatch(db, column, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

} // namespace

class NumberTests : public QObject {
    Q_OBJECT

  private slots:
    void numberText_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<NumberText>("number");
        // The texts every level shares, in SMBG.
        for (const NumberText& number : NumberTexts()) {
            QTest::newRow(number.tag) << MainIds::kSmbg << number;
        }
        // The other fields take the same texts to their own columns.
        auto row = [](const char* tag, int field, const QString& typed, bool warns, const QString& stored,
                      const QString& shown) {
            QTest::newRow(tag) << field
                               << NumberText{.tag = tag,
                                             .typed = typed,
                                             .warns = warns,
                                             .stored = stored,
                                             .shown = shown,
                                             .storedAgain = stored};
        };
        // A decimal passes the check on leaving without a warning, although the warning text
        // speaks of whole numbers.
        row("calories, decimal", MainIds::kCalories, "6.5", false, "6.5 real", "6.5");
        row("calories, exponent", MainIds::kCalories, "1e3", true, "", "");
        row("A1c, decimal", MainIds::kA1c, "6.5", false, "6.5 real", "6.5");
        row("A1c, letters", MainIds::kA1c, "x", true, "", "");
        // A 1 and 399 sevens make 400 digits, far beyond the largest double (about 1.8e308). The
        // check on leaving says nothing, yet the save refuses it.
        row("A1c, four hundred digits", MainIds::kA1c, QStringLiteral("1") + QString(399, QLatin1Char('7')),
            false, "", "");
        // A warning does not decide the save: "-.5" warns and is still stored as -0.5, while "x"
        // below warns and is refused.
        row("carbohydrates, minus, leading point", MainIds::kCarbs, "-.5", true, "-0.5 real", "-0.5");
        row("carbohydrates, letters", MainIds::kCarbs, "x", true, "", "");
    }

    void numberText() {
        QFETCH(int, field);
        QFETCH(NumberText, number);
        // The names bind by position, in the order NumberText declares its members, so a change to
        // that struct has to be matched here.
        const auto& [tag, typed, warned, literal, stored, shown, storedAgain] = number;
        const Field& about = kFields.at(field);
        MainWindowFixture f(kChoices);
        QVERIFY(OpenActive(f));
        CVQTrackDlg& w = *f.window;
        // Valid values go in first, then the field under test is overwritten, so a refusal can be
        // put down to that field.
        Fill(w, {"Lantus", "Thigh", "1", "1", "1", "1", "n"});
        auto* edit = w.ControlAs<QLineEdit>(field);
        // The check runs on leaving the field, so the field must hold the focus before the move to
        // the notes.
        edit->setFocus(Qt::MouseFocusReason);
        Enter(edit, typed);
        QCOMPARE(edit->text(), typed);
        NotesEditOf(w)->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.boxes.texts(), warned ? QStringList({about.warning}) : QStringList());
        QCOMPARE(edit->text(), typed);

        // The warned field has the focus back, so clicking Add leaves it again.
        f.boxes.clear();
        Click(w, MainIds::kSave);
        const QStringList before = warned ? QStringList({about.warning}) : QStringList();
        // An empty stored value stands for a refused save. Then no row may exist, the typed text
        // must stay for correction, and the button must still read "Add".
        if (stored.isEmpty()) {
            QCOMPARE(f.boxes.texts(), before + QStringList({kNotFilled}));
            QVERIFY(f.db.rows("SELECT * FROM entry").empty());
            QCOMPARE(edit->text(), typed);
            QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Add"));
            return;
        }
        QCOMPARE(f.boxes.texts(), before + QStringList({kSaved}));
        CheckStored(f.db, about.column, stored);
        if (about.listColumn >= 0) {
            QCOMPARE(ListedRows(w)[0][about.listColumn], shown);
        }
        // Recalls the entry just saved, so the field now shows the value read back: "-.5" comes
        // back as "-0.5".
        Activate(w, 0);
        QCOMPARE(edit->text(), shown);
        f.boxes.clear();
        Click(w, MainIds::kSave);
        // One box is expected here, without a warning before it, even for numbers that warned when
        // first typed.
        QCOMPARE(f.boxes.texts(), QStringList({storedAgain.isEmpty() ? kNotFilled : kSaved}));
        // If the second save is refused, the value from the first save must still be there
        // untouched.
        CheckStored(f.db, about.column, storedAgain.isEmpty() ? stored : storedAgain);
    }
};

// Lets main list this class by a function name while the class itself stays private to its source
// file.
std::unique_ptr<QObject> MakeNumberTests() {
    return std::make_unique<NumberTests>();
}

#include "test_numbers.moc"
