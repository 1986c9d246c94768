/*
 * Holds the table of typed numbers with their expected results, and compares a stored number with
 * such an expectation. MakeTable builds the rows through two helpers, one for texts that are saved
 * and one for texts that are refused. NumberTexts keeps the single copy, and AddNumberTextRows
 * hands it to QTest as data rows. The stored expectation is one string, value and storage class
 * with a blank between, which StoredNumberMismatch splits again, so both sides must keep that
 * form.
 */
#include "number_texts.h"

#include <QTest>

namespace {

// The given first digit is followed by sevens: Digits(400, '9') is a 9 and 399 sevens. The count
// must be at least 1, because the first character is overwritten.
QString Digits(int count, char first) {
    QString digits(count, QLatin1Char('7'));
    digits[0] = QLatin1Char(first);
    return digits;
}

// 1.7976931348623157e308, the largest double, written out.
const QString kLargestDouble = QStringLiteral("17976931348623157") + QString(292, QLatin1Char('0'));
// The same double as the list and the form show it: its exact decimal value.
const QString kLargestDoubleShown = QStringLiteral("179769313486231570814527423731704356798070567525844996598"
                                                   "9174768031572607800285387605895586327668781715404"
                                                   "589535143824642343213268894641827684675467035375169860499"
                                                   "1057655128207624549009038932894407586850845513394"
                                                   "230458323690322294816580855933212334827479782620414472316"
                                                   "8738177180919299881250404026184124858368");
// 10^307, and the double nearest to it, written out exactly.
const QString kTenTo307 = QStringLiteral("1") + QString(307, QLatin1Char('0'));
// The nearest double lies just below 10^307, so the shown text has 307 digits, starting with a run
// of nines, where the typed one has 308.
const QString kTenTo307Shown =
    QStringLiteral("999999999999999986031059760256457771700264183812636387524966073588"
                   "356585267274384906484641422896066678637928039265461539335317285025"
                   "210333627595237061539701073069166468937517856903985107314633964162"
                   "326607112672001102016955330401859645781268856194720117148846117292"
                   "1822139066929851282122002676667750021070848");
// Has far more digits than a double can keep: this text and 0.3333333333333333 both read as the
// double nearest to one third.
const QString kLongFraction = QStringLiteral("0.") + QString(100, QLatin1Char('3'));

std::vector<NumberText> MakeTable() {
    // Builds a row for a text that is saved. Value and class are joined, so "6.5" and "real"
    // become "6.5 real", and the same string serves as storedAgain: an unchanged Update must not
    // alter the value. A row whose second save differs cannot be made with this helper. Without a
    // literal the field stays empty, which means that the row does not pin it.
    auto same = [](const char* tag, const QString& typed, bool warns, const QString& value,
                   const QString& storageClass, const QString& shown, const QString& literal = {}) {
        const QString stored = value + QLatin1Char(' ') + storageClass;
        return NumberText{.tag = tag,
                          .typed = typed,
                          .warns = warns,
                          .literal = literal,
                          .stored = stored,
                          .shown = shown,
                          .storedAgain = stored};
    };
    // Leaves stored empty, which is what marks the text as refused. The warning is given
    // separately, since a lone point is refused without one while "abc" is refused with one.
    auto refused = [](const char* tag, const QString& typed, bool warns) {
        return NumberText{.tag = tag, .typed = typed, .warns = warns};
    };
    // The arguments after the warning flag are value, class, shown text and literal. In the row
    // for "007" the literal keeps the zeros as typed, while the stored value is "7 integer" and
    // the shown text "7". The tags become the names of the data rows, so each should stay distinct
    // for a failure to point at one case.
    return {
        // Plain digits, with or without one point anywhere: no warning.
        same("zero", "0", false, "0", "integer", "0", "0"),
        same("double zero", "00", false, "0", "integer", "0"),
        same("leading zeros", "007", false, "7", "integer", "7", "007"),
        same("whole", "120", false, "120", "integer", "120", "120"),
        same("beyond 32 bits", "4294967296", false, "4294967296", "integer", "4294967296", "4294967296"),
        same("decimal", "6.5", false, "6.5", "real", "6.5", "6.5"),
        // Passed as 1.0; the column's numeric affinity keeps a whole real as an integer.
        same("trailing point", "1.", false, "1", "integer", "1", "1.0"),
        same("leading point", ".1", false, "0.1", "real", "0.1", "0.1"),
        refused("lone point", ".", false),
        // A new entry takes 0 for an empty field; the update of an emptied one is refused.
        same("empty", "", false, "0", "integer", "0"),
        same("largest 64-bit integer", "9223372036854775807", false, "9223372036854775807", "integer",
             "9223372036854775807"),
        // Beyond 64 bits the engine keeps the nearest double.
        same("one above it", "9223372036854775808", false, "9223372036854775808", "real",
             "9223372036854775808"),
        same("near the largest double", kTenTo307, false, "1e307", "real", kTenTo307Shown, kTenTo307),
        same("largest double written out", kLargestDouble, false, "1.7976931348623157e308", "real",
             kLargestDoubleShown),
        // The shortest exact text comes back, so an unchanged Update stores the same value.
        NumberText{.tag = "hundred-digit fraction",
                   .typed = kLongFraction,
                   .stored = kLongFraction + " real",
                   .shown = "0.3333333333333333",
                   .storedAgain = kLongFraction + " real"},
        // No double holds these: they must not turn into an infinity.
        refused("beyond the largest double", QStringLiteral("1") + QString(309, QLatin1Char('0')), false),
        refused("four hundred digits", Digits(400, '9'), false),
        refused("negative, beyond the largest double",
                QStringLiteral("-") + QString(400, QLatin1Char('9')) + QStringLiteral(".5"), true),
        // Signs and blanks: the field warns, the save takes them.
        same("negative", "-3", true, "-3", "integer", "-3", "-3"),
        same("minus zero", "-0", true, "0", "integer", "0"),
        same("plus sign", "+4", true, "4", "integer", "4", "4"),
        same("plus zero", "+0", true, "0", "integer", "0"),
        same("minus, leading point", "-.5", true, "-0.5", "real", "-0.5", "-0.5"),
        same("plus, leading point", "+.5", true, "0.5", "real", "0.5"),
        same("blanks around", " 5 ", true, "5", "integer", "5", "5"),
        same("tab before", "\t5", true, "5", "integer", "5", "5"),
        same("tabs around", "\t7\t", true, "7", "integer", "7", "7"),
        same("line break after", "5\n", true, "5", "integer", "5"),
        same("one below the smallest", "-9223372036854775809", true, "-9223372036854775808.0", "real",
             "-9223372036854775808.0"),
        // Anything else: the field warns and the save refuses.
        refused("sign alone", "-", true),
        refused("plus alone", "+", true),
        refused("two signs", "--3", true),
        refused("blank after the sign", "- 5", true),
        refused("sign after", "3-", true),
        refused("blank inside", "6 5", true),
        refused("blanks only", "   ", true),
        refused("two points", "1.2.3", true),
        refused("letters", "abc", true),
        refused("digits then letters", "12a", true),
        refused("sum", "1+1", true),
        refused("exponent", "1e3", true),
        refused("hexadecimal", "0x10", true),
        refused("inf", "inf", true),
        refused("nan", "nan", true),
        refused("NULL", "NULL", true),
        refused("decimal comma", "1,5", true),
        refused("digit separator", "1_000", true),
        refused("Arabic-Indic digits", QString::fromUtf8("\u0661\u0662"), true),
        refused("full-width digits", QString::fromUtf8("\uff11\uff12"), true),
        refused("quoted", "'1'", true),
        refused("statement end", "1;", true),
        refused("closing bracket", "1)", true),
        refused("statement", "1); DROP TABLE entry; --", true),
    };
}

} // namespace

// The table is built on the first call and not while the program loads, because MakeTable uses the
// string constants above, which must be initialised by then. The reference stays valid until the
// program ends.
const std::vector<NumberText>& NumberTexts() {
    static const std::vector<NumberText> table = MakeTable();
    return table;
}

// Meant for a test's data function, where QTest wants the column before the first row. The test
// function then fetches a NumberText under the name "number".
void AddNumberTextRows() {
    QTest::addColumn<NumberText>("number");
    for (const NumberText& number : NumberTexts()) {
        QTest::newRow(number.tag) << number;
    }
}

// Lets the engine itself compare, so that different spellings of one value match. For the column
// plvl and "0.5 real" the query is SELECT typeof(plvl), plvl = 0.5, quote(plvl) FROM entry, and a
// match gives "real", "1" and the value as text. Column and value go into the statement as they
// are, so expected must hold an SQL literal. The empty string of a refused row would make the
// statement invalid, and rows would throw.
QString StoredNumberMismatch(const TempDatabase& db, const std::string& column, const QString& expected) {
    const QString value = expected.section(QLatin1Char(' '), 0, 0);
    const QString type = expected.section(QLatin1Char(' '), 1);
    const auto rows = db.rows("SELECT typeof(" + column + "), " + column + " = " + value.toStdString() +
                              ", quote(" + column + ") FROM entry");
    if (rows.size() != 1) {
        return QStringLiteral("%1 rows stored").arg(rows.size());
    }
    // The class is checked besides the value because the engine holds 1 = 1.0 to be true. For a
    // stored null the comparison yields null, not "1", so that counts as a mismatch too.
    if (QString::fromStdString(rows[0][0]) == type && rows[0][1] == "1") {
        return {};
    }
    // Long values are cut to 40 characters to keep the message readable, so two that differ later
    // on can look alike here.
    return QStringLiteral("stored %1 %2, not %3 %4")
        .arg(QString::fromStdString(rows[0][2]).left(40), QString::fromStdString(rows[0][0]), value.left(40),
             type);
}
