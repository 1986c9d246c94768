// Notes of every kind: other scripts, emoji, combining marks, control
// characters, statement fragments, a NUL and a megabyte. Each is stored and
// shown back byte for byte, or refused with nothing stored and the form kept.
#include "form_driver.h"
#include "input_driver.h"
#include "resources/find_ids.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "dialog_driver.h"
#include "resources/find_ids.h"
#include "resources/main_ids.h"
#include "shell/app.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The notes exactly as the field hands them to a save.
QString NotesText(const CVQTrackDlg& w) {
    // The notes control must be a MultiLineEdit, as the result of the cast is used directly.
    return qobject_cast<const MultiLineEdit*>(NotesEditOf(w))->Text();
}

const std::string kChoices = "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
                             "INSERT INTO medlocation (id, name) VALUES (1, 'Thigh');";
const QString kSaved = QStringLiteral("Entry Saved!");
const QString kNotFilled = QStringLiteral("Error - Are all Fields Filled?");
// The moment that FixPickers sets, as it is stored and listed. The two must be changed together.
const char* const kStamp = "2021-05-04 10:00:00";
const std::string kNotesHex = "SELECT hex(notes) FROM entry";

// Sets both pickers to a fixed local time, so that the stamp of a saved entry does not depend on
// when the test runs.
void FixPickers(CVQTrackDlg& w) {
    const Moment moment = QDateTime(QDate(2021, 5, 4), QTime(10, 0, 0)).toSecsSinceEpoch();
    DatePickerOf(w)->SetMoment(moment);
    TimePickerOf(w)->SetMoment(moment);
}

// Opens the window on f's diary, fills the form at a fixed moment with the
// note pasted (typing a megabyte key by key is too slow), and clicks Add.
void AddWithPastedNote(MainWindowFixture& f, const QString& note) {
    // A failure here returns from this helper only; a caller that goes on with the entry has to
    // ask currentTestFailed(), as megabyteNote does.
    QCOMPARE(f.open(), 0);
    CVQTrackDlg& w = *f.window;
    FixPickers(w);
    Fill(w, {"Lantus", "Thigh", "", "", "", "", ""});
    // Fill leaves the notes empty, and the paste then supplies them.
    PasteText(NotesEditOf(w), note);
    Click(w, MainIds::kSave);
}

// Every C0 control but the line breaks, which have rows of their own.
QString C0Controls() {
    QString text = QStringLiteral("c0:");
    // Starts at 1 because the NUL has a test of its own. Without line feed and carriage return 29
    // characters remain, the tab among them. The ":end" after them shows whether the text was cut
    // at one of them.
    for (char16_t c = 1; c < 0x20; ++c) {
        if (c != '\n' && c != '\r') {
            text += QChar(c);
        }
    }
    return text + QStringLiteral(":end");
}

// Runs the find window with text pasted into its field.
void FindPasted(CVQTrackDlg& w, const QString& text) {
    // Queued before the click on Find, which opens the window that the handler fills and confirms.
    DialogDriver driver;
    driver.next([&](CDialog& find) {
        auto* field = find.ControlAs<QLineEdit>(FindIds::kText);
        QVERIFY(field != nullptr);
        PasteText(field, text);
        QTest::mouseClick(find.windowHandle(), Qt::LeftButton, {}, CentreIn(&find, find.Control(kIdOk)));
    });
    Click(w, MainIds::kFind);
}

} // namespace

// Each test saves notes through the real form and then compares the bytes in the file, since two
// texts that look alike can differ there.
class NotesTests : public QObject {
    Q_OBJECT

  private slots:
    void noteIsStoredAndShownBackWhole_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("pasted");
        // Typed: what a keyboard or an input method sends.
        QTest::newRow("Greek") << QString::fromUtf8("Καλημέρα, σάκχαρο χαμηλό") << false;
        QTest::newRow("Cyrillic") << QString::fromUtf8("Сахар в норме, ёжик съел") << false;
        QTest::newRow("Arabic") << QString::fromUtf8("السكر طبيعي اليوم") << false;
        QTest::newRow("Hebrew") << QString::fromUtf8("הסוכר תקין היום") << false;
        QTest::newRow("CJK") << QString::fromUtf8("血糖正常。低血糖に注意") << false;
        QTest::newRow("Devanagari") << QString::fromUtf8("रक्त शर्करा सामान्य है") << false;
        QTest::newRow("mixed scripts, right to left inside")
            << QString::fromUtf8("dose 5 ед. — מינון 5 — 剂量 5") << false;
        QTest::newRow("emoji, joiners, skin tone, flags")
            << QString::fromUtf8("👩‍💻 🏳️‍🌈 👨‍👩‍👧 👍🏽 🇩🇪🇯🇵")
            << false;
        // This row and the next look alike but differ in bytes: e with a combining accent is
        // 65CC81, the precomposed letter C3A9. Normalising in either direction would fail one of
        // them.
        QTest::newRow("decomposed accent stays decomposed")
            << QString::fromUtf8("Cafe\u0301 e\u0301te\u0301 n\u0303") << false;
        QTest::newRow("precomposed accent stays precomposed") << QString::fromUtf8("Café été ñ") << false;
        QTest::newRow("line breaks") << QStringLiteral("one\ntwo\n\nfour\n") << false;
        QTest::newRow("tab") << QStringLiteral("before\tafter") << false;
        QTest::newRow("statement fragment") << QStringLiteral("'); DROP TABLE entry; --") << false;
        QTest::newRow("always true") << QStringLiteral("' OR '1'='1") << false;
        QTest::newRow("doubled quotes") << QStringLiteral("''") << false;
        QTest::newRow("wildcards and backslashes") << QStringLiteral("100% _x_ C:\\dir\\ \\' \\\\") << false;
        // The one kind of character that a save drops; the test removes it from the expected text
        // too.
        QTest::newRow("double quotes are removed") << QStringLiteral("he said \"stop\" \"\"") << false;
        // Pasted: characters no key sends.
        QTest::newRow("C0 controls") << C0Controls() << true;
        // Written in two pieces because a hex escape would take the "b" after it as another digit.
        QTest::newRow("DEL and NEL") << QString::fromUtf8("a\x7f"
                                                          "b\u0085c")
                                     << true;
        QTest::newRow("line separator") << QString::fromUtf8("a\u2028b") << true;
        QTest::newRow("no-break space") << QString::fromUtf8("10\u00a0mg") << true;
    }

    // A line break pasted in another form is a line break of the field, stored
    // as the field writes its own; what the user sees does not change.
    void pastedLineBreakIsStoredAsTheFieldsOwn_data() {
        QTest::addColumn<QString>("note");
        QTest::newRow("paragraph separator") << QString::fromUtf8("a\u2029b");
        QTest::newRow("carriage return and line feed") << QStringLiteral("a\r\nb");
        QTest::newRow("lone carriage return") << QStringLiteral("a\rb");
    }

    void pastedLineBreakIsStoredAsTheFieldsOwn() {
        QFETCH(QString, note);
        MainWindowFixture f(kChoices);
        AddWithPastedNote(f, note);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        // All three forms end as 610A62, so a carriage return with its line feed counts as one
        // break, not two.
        QCOMPARE(StoredHex(f.db, kNotesHex), Utf8Hex(QStringLiteral("a\nb")));
    }

    // Saves a new entry with the note, recalls it and saves it again, comparing the stored bytes
    // after both saves and the field after the recall.
    void noteIsStoredAndShownBackWhole() {
        QFETCH(QString, note);
        QFETCH(bool, pasted);
        QString expected = note;
        // For example, he said "stop" "" is expected as he said stop, with the blank after "stop"
        // kept.
        expected.remove(QLatin1Char('"'));
        MainWindowFixture f(kChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        FixPickers(w);
        Fill(w, {"Lantus", "Thigh", "", "", "", "", ""});
        if (pasted) {
            PasteText(NotesEditOf(w), note);
        } else {
            Keys(NotesEditOf(w), note);
            // The keys arrived as meant.
            QCOMPARE(NotesText(w), note);
        }
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        // Compared as hex, and on failure both the stored bytes and a legible form of the expected
        // text are printed.
        QVERIFY2(StoredHex(f.db, kNotesHex) == Utf8Hex(expected),
                 qPrintable("stored " + StoredHex(f.db, kNotesHex) + " for " + Readable(expected)));
        QCOMPARE(ListedRows(w).size(), std::size_t(1));
        QCOMPARE(ListedRows(w)[0][0], QString::fromLatin1(kStamp));

        Activate(w, 0);
        // Gives a legible message if the texts differ early on. It covers the first 80 characters
        // and the length of longer texts, so the full comparison has to follow.
        QCOMPARE(Readable(NotesText(w)), Readable(expected));
        QCOMPARE(NotesText(w), expected);
        // Saving the recalled entry unchanged changes nothing in the file.
        Click(w, MainIds::kSave);
        // The second box belongs to the save of the recalled entry.
        QCOMPARE(f.boxes.texts(), QStringList({kSaved, kSaved}));
        QCOMPARE(StoredHex(f.db, kNotesHex), Utf8Hex(expected));
    }

    // Written by another program: an unchanged Update must not rewrite it.
    void storedNoteSurvivesAnUnchangedUpdate_data() {
        // The same string is what goes into the file and what must still be there afterwards. It
        // is in upper case because the engine's hex() answers that way. 61 and 62 are the letters
        // a and b around the character under test.
        QTest::addColumn<QString>("hex");
        QTest::newRow("carriage return and line feed") << "610D0A62";
        QTest::newRow("lone carriage return") << "610D62";
        QTest::newRow("line separator") << "61E280A862";
        QTest::newRow("no-break space") << "3130C2A06D67";
        QTest::newRow("plain line feed") << "610A62";
    }

    void storedNoteSurvivesAnUnchangedUpdate() {
        QFETCH(QString, hex);
        // The cast puts the given bytes into the column as text, past the form and its handling of
        // line breaks, as another program might have left them.
        MainWindowFixture f(
            kChoices +
            "INSERT INTO entry (id, ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) VALUES "
            "(3, '2021-05-04 10:00:00', 1, 1, 1, 2, 3, 4, CAST(X'" +
            hex.toStdString() + "' AS TEXT));");
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Activate(w, 0);
        // Shows that entry 3 itself is being edited, so the save that follows is an update.
        QCOMPARE(w.RecalledEntryId(), 3);
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        // StoredHex expects a single row, so a save that added an entry would give "<2 rows>" here
        // and fail.
        QCOMPARE(StoredHex(f.db, kNotesHex), hex);
    }

    // A NUL cannot travel in the statement text: the save must fail openly.
    void noteWithANulIsRefused() {
        MainWindowFixture f(kChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        FixPickers(w);
        const QString note = QStringLiteral("before") + QChar(0) + QStringLiteral("after");
        // The four values are filled in as well, so the message about unfilled fields cannot come
        // from an empty one.
        Fill(w, {"Lantus", "Thigh", "1", "2", "3", "4", ""});
        PasteText(NotesEditOf(w), note);
        // The field itself holds the NUL and what follows it, so the refusal comes from the save.
        QCOMPARE(NotesText(w), note);
        // Taken after the paste and before the save, to show afterwards that the refused form was
        // left as it was typed.
        const Form typed = Shown(w);
        Click(w, MainIds::kSave);
        const MessageBoxCall box = OnlyBox(f.boxes);
        QCOMPARE(box.text, kNotFilled);
        QCOMPARE(box.caption, QStringLiteral("Tresvane"));
        QVERIFY(f.db.rows("SELECT * FROM entry").empty());
        QCOMPARE(Shown(w), typed);
        // The button still says "Add", so the refused entry is not treated as one that exists.
        QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Add"));
        QVERIFY(ListedRows(w).empty());
    }

    void megabyteNote() {
        // Mixed scripts on every line; the last word is found by Find.
        const QString line = QString::fromUtf8("Line %1: ok. Ελληνικά, русский, 中文, हिन्दी 😀\tend\n");
        QString note;
        // Grows in blocks of 100 numbered lines, because each test of the size converts the whole
        // note to UTF-8. It stops at 1,048,376 bytes or more, less than one block beyond that.
        for (int i = 0; note.toUtf8().size() < (1 << 20) - 200; i += 100) {
            QString block;
            for (int j = i; j < i + 100; ++j) {
                block += line.arg(j);
            }
            note += block;
        }
        // Placed at the very end, so finding it later shows that the note was stored and searched
        // to its last word.
        note += QStringLiteral("closing word zanzibarquokka");
        const std::string bytes = note.toUtf8().toStdString();
        QVERIFY(bytes.size() >= (1u << 20) - 200);

        // The second entry gives Find something to leave out: the list goes from two rows to one.
        // Its earlier date puts it below the long note, which is expected in row 0.
        MainWindowFixture f(kChoices +
                            "INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes)"
                            " VALUES ('2020-01-01 08:00:00', 1, 1, 0, 0, 0, 0, 'other');");
        AddWithPastedNote(f, note);
        QVERIFY(!QTest::currentTestFailed());
        CVQTrackDlg& w = *f.window;
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        // Selects the long note by its stamp, leaving the other entry out.
        const std::string query = "SELECT notes FROM entry WHERE ts='" + std::string(kStamp) + "'";
        auto stored = f.db.rows(query);
        QCOMPARE(stored.size(), std::size_t(1));
        // Compares whole texts but reports only their sizes, since a failure would otherwise print
        // a megabyte.
        QVERIFY2(
            stored[0][0] == bytes,
            qPrintable(QStringLiteral("stored %1 bytes of %2").arg(stored[0][0].size()).arg(bytes.size())));
        QCOMPARE(ListedRows(w).size(), std::size_t(2));
        QCOMPARE(ListedRows(w)[0][0], QString::fromLatin1(kStamp));

        Activate(w, 0);
        QVERIFY2(
            NotesText(w) == note,
            qPrintable(
                QStringLiteral("recalled %1 characters of %2").arg(NotesText(w).size()).arg(note.size())));
        Click(w, MainIds::kSave);
        QCOMPARE(f.boxes.texts(), QStringList({kSaved, kSaved}));
        stored = f.db.rows(query);
        // The second save must leave one entry at this stamp, with the same bytes as after the
        // first.
        QVERIFY(stored.size() == 1 && stored[0][0] == bytes);

        FindPasted(w, QStringLiteral("zanzibarquokka"));
        QCOMPARE(ListedRows(w).size(), std::size_t(1));
        QCOMPARE(ListedRows(w)[0][0], QString::fromLatin1(kStamp));
        // Still the two boxes of the saves, so the search raised none.
        QCOMPARE(f.boxes.calls().size(), std::size_t(2));
    }
};

std::unique_ptr<QObject> MakeNotesTests() {
    return std::make_unique<NotesTests>();
}

#include "test_notes.moc"
