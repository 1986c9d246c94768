// Search texts that a LIKE pattern or a statement could misread: wildcards,
// quotes, statement fragments, a NUL, emoji, other scripts and long texts.
// A search lists matching entries and never changes the file.
#include "form_driver.h"
#include "input_driver.h"
#include "resources/find_ids.h"
#include "resources/main_ids.h"

#include "dialog_driver.h"
#include "resources/find_ids.h"
#include "resources/main_ids.h"
#include "shell/app.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

// Appends whole pieces, then cuts to exactly length UTF-16 units, so the last piece may be
// partial. The piece must not be empty, or the loop would never end.
QString Repeated(const QString& piece, int length) {
    QString text;
    while (text.size() < length) {
        text += piece;
    }
    return text.left(length);
}

// Ten thousand characters of mixed scripts, and a Greek text whose pattern
// is longer in bytes than the engine takes by default (50,000).
const QString kLong = Repeated(QString::fromUtf8("long Ωμέγα Жук 長い 😀 "), 10000);
// The eight letters fit 3,250 times into 26,000, and each takes two bytes in UTF-8: 52,000 bytes.
const QString kLonger = Repeated(QString::fromUtf8("αβγδεζηθ"), 26000);

std::string Literal(const QString& text) {
    return SqlTextLiteral(text.toUtf8().toStdString());
}

// Builds one INSERT of 14 entries that differ only in time stamp and note. Note n is stamped with
// day n of February 2022, so the stamps in the list tell which notes a search found.
std::string Diary() {
    std::string sql = "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
                      "INSERT INTO medlocation (id, name) VALUES (1, 'Thigh');"
                      "INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) VALUES ";
    // The position of a note is its number in Stamps: a note put in between shifts all later ones,
    // and the expected lists in searchText_data with them. "100% sure" with "100 mg", and "a_b"
    // with "axb", are there to show a wildcard matching more than itself.
    const QStringList notes{
        "100% sure",
        "100 mg",
        "a_b",
        "axb",
        "C:\\dir\\file",
        "it's",
        "two '' quotes",
        "'); DROP TABLE entry; --",
        QString::fromUtf8("👩‍💻 coding 🇩🇪"),
        QString::fromUtf8("Doză 5 ед. 剂量 نعم"),
        QString::fromUtf8("ΑΛΦΑ upper"),
        QString::fromUtf8("αλφα lower"),
        "before " + kLong + " after",
        "before " + kLonger + " after",
    };
    for (int i = 0; i < notes.size(); ++i) {
        // Days below 10 get a leading zero so that the stamps equal those Stamps builds: i = 8
        // gives 2022-02-09, i = 9 gives 2022-02-10.
        sql += (i > 0 ? ", " : "") + std::string("('2022-02-") + (i + 1 < 10 ? "0" : "") +
               std::to_string(i + 1) + " 09:15:00', 1, 1, 1, 2, 3, 4, " + Literal(notes[i]) + ")";
    }
    return sql + ";";
}

// Time stamps of the entries whose note is number n (1-based) above, newest first.
QStringList Stamps(std::initializer_list<int> days) {
    QStringList stamps;
    for (const int day : days) {
        // Each day goes in front of the earlier ones, so days must be passed in ascending order:
        // {1, 2} gives 2022-02-02, then 2022-02-01.
        stamps.prepend(QStringLiteral("2022-02-%1 09:15:00").arg(day, 2, 10, QLatin1Char('0')));
    }
    return stamps;
}

// Column 0 of the list holds the time stamp, which is enough to identify an entry of Diary.
QStringList Listed(const CVQTrackDlg& w) {
    QStringList stamps;
    for (const QStringList& row : ListedRows(w)) {
        stamps.append(row[0]);
    }
    return stamps;
}

// The handler is queued before the click on Find, because that click opens the window it works on.
// A failed check inside it leaves only the handler, not this function or the test.
void Find(CVQTrackDlg& w, const QString& text, bool pasted) {
    DialogDriver driver;
    driver.next([&](CDialog& find) {
        auto* field = find.ControlAs<QLineEdit>(FindIds::kText);
        QVERIFY(field != nullptr);
        field->setFocus();
        if (pasted) {
            PasteText(field, text);
        } else {
            Keys(field, text);
        }
        // Checked before OK is clicked, so that a field that cut or changed the text is not
        // mistaken for a faulty search.
        QCOMPARE(field->text(), text);
        QTest::mouseClick(find.windowHandle(), Qt::LeftButton, {}, CentreIn(&find, find.Control(kIdOk)));
    });
    Click(w, MainIds::kFind);
    QCOMPARE(driver.captions(), QStringList({"Find Entry"}));
}

} // namespace

class FindTextTests : public QObject {
    Q_OBJECT

  private slots:
    void searchText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QStringList>("found");
        const QStringList all = Stamps({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        // The wildcards keep their pattern meaning: more is listed than holds the text.
        QTest::newRow("percent alone: everything") << "%" << false << all;
        // The typed percent sign also matches a run without one, so "100 mg" is found beside "100%
        // sure".
        QTest::newRow("percent after digits: any run") << "100%" << false << Stamps({1, 2});
        QTest::newRow("underscore alone: everything") << "_" << false << all;
        QTest::newRow("underscore inside: any character") << "a_b" << false << Stamps({3, 4});
        QTest::newRow("backslash is plain") << "\\dir\\" << false << Stamps({5});
        // Notes 6, 7 and 8 hold at least one quote; the next row needs two in succession, which
        // only note 7 has.
        QTest::newRow("one quote") << "'" << false << Stamps({6, 7, 8});
        QTest::newRow("two quotes") << "''" << false << Stamps({7});
        QTest::newRow("statement fragment") << "'); DROP TABLE entry; --" << false << Stamps({8});
        // Taken as plain text this occurs in no note. Read as part of the condition, it could list
        // entries that do not hold it.
        QTest::newRow("always true") << "' OR '1'='1" << false << QStringList();
        QTest::newRow("double quote") << "\"" << false << QStringList();
        QTest::newRow("emoji with joiner") << QString::fromUtf8("👩‍💻") << false << Stamps({9});
        QTest::newRow("flag") << QString::fromUtf8("🇩🇪") << false << Stamps({9});
        QTest::newRow("mixed scripts") << QString::fromUtf8("5 ед. 剂量 ن") << false << Stamps({10});
        QTest::newRow("ASCII letters ignore case") << "UPPER" << false << Stamps({11});
        // The engine folds the case of ASCII letters only.
        QTest::newRow("Greek capitals find capitals only")
            << QString::fromUtf8("ΑΛΦΑ") << false << Stamps({11});
        QTest::newRow("Greek small letters find small only")
            << QString::fromUtf8("αλφα") << false << Stamps({12});
        // Cut at the NUL, the text would be "it" and would find note 6, "it's"; the empty list
        // shows that it was not cut.
        QTest::newRow("NUL: nothing holds one") << QStringLiteral("it") + QChar(0) << true << QStringList();
        QTest::newRow("ten thousand characters") << kLong << true << Stamps({13});
        // The engine refuses patterns over 50,000 bytes; a search that cannot run lists
        // nothing, without a word, like any list that cannot be filled.
        QTest::newRow("twenty-six thousand Greek letters: beyond the engine's limit")
            << kLonger << true << QStringList();
    }

    void searchText() {
        QFETCH(QString, text);
        QFETCH(bool, pasted);
        QFETCH(QStringList, found);
        MainWindowFixture f(Diary());
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // All entries are listed at first, so a shorter list afterwards comes from the search.
        QCOMPARE(Listed(w).size(), 14);
        // Taken before the search and compared after it. The notes are read as hex so that their
        // bytes are compared, and ORDER BY keeps the two results in the same order.
        const auto entries =
            f.db.rows("SELECT id, ts, medid, locid, plvl, hex(notes) FROM entry ORDER BY id");
        // The table definitions are compared as well, so a dropped or added table shows even if
        // the entries could still be read.
        const auto tables = f.db.rows("SELECT type, name, sql FROM sqlite_master ORDER BY name");

        Find(w, text, pasted);
        QCOMPARE(Listed(w), found);
        // The window keeps the search text whole, NUL included, even when nothing was found.
        QCOMPARE(QString::fromStdString(w.FindText()), text);
        QVERIFY(f.boxes.calls().empty());
        QVERIFY(f.db.rows("SELECT id, ts, medid, locid, plvl, hex(notes) FROM entry ORDER BY id") == entries);
        QVERIFY(f.db.rows("SELECT type, name, sql FROM sqlite_master ORDER BY name") == tables);
    }
};

std::unique_ptr<QObject> MakeFindTextTests() {
    return std::make_unique<FindTextTests>();
}

#include "test_find_text.moc"
