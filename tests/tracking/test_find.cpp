// Find: the find window, what a search lists, and how the list and findText
// fare when the window is cancelled or the diary cannot be read.
#include "form_driver.h"
#include "resources/find_ids.h"
#include "resources/main_ids.h"

#include "dialog_driver.h"
#include "dialog_units.h"
#include "report_list.h"
#include "resources/find_ids.h"
#include "resources/main_ids.h"
#include "shell/app.h"
#include "tracking/find_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <map>
#include <memory>

namespace {

// Whole numbers only: the first row of a result decides how a column's numbers
// print in every row, and the first row differs from one search to the next.
const std::string kDiary =
    "INSERT INTO medtype (id, name) VALUES (1, 'Lantus'), (2, 'Humalog'), (3, 'Apidra');"
    "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left'), (2, 'Thigh right'), (3, '-Old scar'),"
    " (4, 'Arm');"
    "INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) VALUES"
    " ('2021-03-04 08:00:00', 1, 1, 110, 300, 40, 6, 'Before BREAKFAST'),"
    " ('2021-03-05 12:00:00', 2, 2, 140, 650, 70, 6, 'Pizza at Mario''s'),"
    " ('2021-03-05 18:00:00', 1, 3, 95, 0, 20, 6, '50% less, walk.run'),"
    " ('2021-03-06 07:30:00', 2, 1, 82, 0, 0, 6, 'walk_run  then rest'),"
    " ('2021-03-06 21:00:00', 1, 2, 160, 100, 15, 6, 'dose moved to 21:00'),"
    " ('2021-03-07 09:00:00', 3, 1, 120, 0, 0, 6, 'breakfast, medicine gone'),"
    " ('2021-03-07 10:00:00', 1, 4, 120, 0, 0, 6, 'breakfast, site gone'),"
    " ('2021-03-08 13:15:00', 2, 2, 130, 0, 0, 6, 'Übelkeit am Mittag'),"
    " ('2021-03-09 06:00:00', 1, 1, 101, 0, 0, 6, NULL);"
    // A reading without an injection, and a dose.
    "INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes, dose) VALUES"
    " ('2021-03-10 07:00:00', NULL, NULL, 99, 0, 0, 6, 'fasting, no injection', NULL),"
    " ('2021-03-10 08:00:00', 2, 1, 99, 0, 0, 6, 'pen', 8.5);"
    // The two entries of 2021-03-07 lose their medicine and their site.
    "DELETE FROM medtype WHERE id = 3; DELETE FROM medlocation WHERE id = 4;";

// Every listed row of kDiary by its time stamp, as the list shows it.
// A name that is gone or was never given shows empty.
const std::map<QString, QStringList> kRows = {
    {"2021-03-04 08:00:00", {"2021-03-04 08:00:00", "Lantus", "", "Abdomen left", "110", "300", "40"}},
    {"2021-03-05 12:00:00", {"2021-03-05 12:00:00", "Humalog", "", "Thigh right", "140", "650", "70"}},
    {"2021-03-05 18:00:00", {"2021-03-05 18:00:00", "Lantus", "", "-Old scar", "95", "0", "20"}},
    {"2021-03-06 07:30:00", {"2021-03-06 07:30:00", "Humalog", "", "Abdomen left", "82", "0", "0"}},
    {"2021-03-06 21:00:00", {"2021-03-06 21:00:00", "Lantus", "", "Thigh right", "160", "100", "15"}},
    {"2021-03-07 09:00:00", {"2021-03-07 09:00:00", "", "", "Abdomen left", "120", "0", "0"}},
    {"2021-03-07 10:00:00", {"2021-03-07 10:00:00", "Lantus", "", "", "120", "0", "0"}},
    {"2021-03-08 13:15:00", {"2021-03-08 13:15:00", "Humalog", "", "Thigh right", "130", "0", "0"}},
    {"2021-03-09 06:00:00", {"2021-03-09 06:00:00", "Lantus", "", "Abdomen left", "101", "0", "0"}},
    {"2021-03-10 07:00:00", {"2021-03-10 07:00:00", "", "", "", "99", "0", "0"}},
    {"2021-03-10 08:00:00", {"2021-03-10 08:00:00", "Humalog", "8.5", "Abdomen left", "99", "0", "0"}},
};

// The full list, newest first.
const QStringList kAll = {"2021-03-10 08:00:00", "2021-03-10 07:00:00", "2021-03-09 06:00:00",
                          "2021-03-08 13:15:00", "2021-03-07 10:00:00", "2021-03-07 09:00:00",
                          "2021-03-06 21:00:00", "2021-03-06 07:30:00", "2021-03-05 18:00:00",
                          "2021-03-05 12:00:00", "2021-03-04 08:00:00"};
// Newest first, because RowsOf keeps the order it is given and the comparison with the list
// includes the order.
const QStringList kNamesGone = {"2021-03-07 10:00:00", "2021-03-07 09:00:00"};

// The fixed order by id makes two snapshots, taken before and after a search, comparable row by
// row.
const std::string kStoredEntries = "SELECT * FROM entry ORDER BY id";
// Includes the sql text, so a table, index or view that a search added, dropped or altered would
// show up as a difference.
const std::string kStoredTables = "SELECT type, name, sql FROM sqlite_master ORDER BY name";

// Turns time stamps into the full rows expected in the list, in the same order. An empty list
// gives an empty vector, the expectation for a search without a match. A time stamp missing from
// kRows makes at() throw instead of passing unnoticed.
std::vector<QStringList> RowsOf(const QStringList& timestamps) {
    std::vector<QStringList> rows;
    for (const QString& ts : timestamps) {
        rows.push_back(kRows.at(ts));
    }
    return rows;
}

} // namespace

// Each test opens a main window on kDiary. Tests that only need a search result call RunFind;
// those that look inside the find window give a DialogDriver a step to run on it, and that step
// also has to end the window. The step must be registered before Find is pressed, because the
// lines after the press already read the outcome.
class FindTests : public QObject {
    Q_OBJECT

  private slots:
    void findWindowOpensOverTheMainWindow() {
        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        DialogDriver driver;
        // The checks in this step return from the lambda only, not from the test function, so the
        // caption check after the click is what shows that the window came up.
        driver.next([&](CDialog& find) {
            QCOMPARE(find.windowTitle(), QStringLiteral("Find Entry"));
            QCOMPARE(find.parentWidget(), &w);
            QCOMPARE(find.windowModality(), Qt::WindowModal);
            QVERIFY(find.windowFlags() & Qt::WindowSystemMenuHint);
            QVERIFY(!(find.windowFlags() & Qt::WindowMinimizeButtonHint));
            // Equal minimum and maximum sizes mean that the user cannot resize the window.
            QCOMPARE(find.minimumSize(), find.maximumSize());
            // The size is given in dialog units and converted with the window's own base units, so
            // the check does not depend on one fixed pixel size.
            QCOMPARE(find.size(), DialogUnitsToPixels(QSize(236, 58), find.BaseUnits()));
            // The text field has the focus; Find, first in the tab order, is the default, so Enter finds.
            QCOMPARE(find.focusWidget(), find.Control(FindIds::kText));
            QVERIFY(find.ControlAs<QPushButton>(kIdOk)->isDefault());
            // The list ends with the control it starts with, so the four comparisons also check
            // that Tab wraps round from Match case to Find.
            const QList<int> order{kIdOk, kIdCancel, FindIds::kText, FindIds::kMatchCase, kIdOk};
            for (int i = 1; i < order.size(); ++i) {
                QWidget* next = find.Control(order[i - 1])->nextInFocusChain();
                // The focus chain is a ring of all widgets in the window, including the window
                // itself, labels and inner parts of controls. Those that take no focus or are not
                // direct children of the window are passed over.
                while (next->focusPolicy() == Qt::NoFocus || next->parentWidget() != &find) {
                    next = next->nextInFocusChain();
                }
                QCOMPARE(next, find.Control(order[i]));
            }
            QVERIFY(find.ControlAs<QLineEdit>(FindIds::kText)->text().isEmpty());
            QVERIFY(!find.ControlAs<QCheckBox>(FindIds::kMatchCase)->isChecked());
            // The main window takes no input meanwhile: New/Suggest would show its box.
            ClickThroughWindow(w.Control(MainIds::kNewSuggest));
            QVERIFY(f.boxes.calls().empty());
            ClickThroughWindow(find.Control(kIdCancel));
        });
        ClickThroughWindow(w.Control(MainIds::kFind));
        QCOMPARE(driver.captions(), QStringList{"Find Entry"});
        // Cancelling before any search leaves the full list as it was.
        QCOMPARE(ListedRows(w), RowsOf(kAll));
    }

    // Places are x, y, width and height in dialog units. The buttons end at 179 + 50 = 229, which
    // leaves 7 of the window's 236 units, the same margin the label has on the left.
    void findWindowControls_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Find") << kIdOk << "default button"
                              << "Find" << QRect(179, 12, 50, 14);
        QTest::newRow("Cancel") << kIdCancel << "button"
                                << "Cancel" << QRect(179, 29, 50, 14);
        // The label has the same id as the edit field, so the kind column decides which of the two
        // is looked up.
        QTest::newRow("label") << FindIds::kText << "label"
                               << "Find what:" << QRect(7, 8, 35, 8);
        QTest::newRow("field") << FindIds::kText << "edit"
                               << "" << QRect(17, 18, 156, 14);
        QTest::newRow("Match case") << FindIds::kMatchCase << "check box"
                                    << "Match case" << QRect(19, 38, 52, 10);
    }

    void findWindowControls() {
        QFETCH(int, id);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        DialogDriver driver;
        driver.next([&](CDialog& find) {
            QWidget* control = kind == "label" ? find.LabelOf(id) : find.Control(id);
            QVERIFY(control != nullptr);
            // Uses the same conversion as the window size, so the controls and the window scale
            // together.
            QCOMPARE(control->geometry(), DialogUnitsToPixels(place, find.BaseUnits()));
            if (kind == "label") {
                auto* label = qobject_cast<QLabel*>(control);
                QVERIFY(label != nullptr);
                QCOMPARE(label->text(), text);
                // The buddy ties the label to the field it describes, which is also why one id
                // serves for both.
                QCOMPARE(label->buddy(), find.Control(FindIds::kText));
            } else if (kind == "edit") {
                auto* edit = qobject_cast<QLineEdit*>(control);
                QVERIFY(edit != nullptr);
                QCOMPARE(edit->text(), text);
            } else if (kind == "check box") {
                auto* box = qobject_cast<QCheckBox*>(control);
                QVERIFY(box != nullptr);
                QCOMPARE(box->text(), text);
                // A third, partly checked state would have no meaning for a yes or no option.
                QVERIFY(!box->isTristate());
            } else {
                auto* button = qobject_cast<QPushButton*>(control);
                QVERIFY(button != nullptr);
                QCOMPARE(button->text(), text);
                // Both kinds of button end up in this branch: Find has to be the default button
                // and Cancel must not be.
                QCOMPARE(button->isDefault(), kind == "default button");
            }
            // Ends the window from within the step, without going through a button, since this
            // test is only about the controls.
            find.EndDialog(kIdCancel);
        });
        ClickThroughWindow(f.window->Control(MainIds::kFind));
    }

    // The found column lists time stamps newest first, as the list must show them. The text is
    // looked for in the notes and in the time stamp, and a match in either is enough.
    void searchListsTheMatchingEntries_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QStringList>("found");
        const QStringList none;
        // These are the three notes with the word in them, one of them in capitals; two belong to
        // entries whose medicine or site is gone.
        const QStringList breakfast{"2021-03-07 10:00:00", "2021-03-07 09:00:00", "2021-03-04 08:00:00"};
        const QStringList pizza{"2021-03-05 12:00:00"};
        QTest::newRow("small letters find capitals") << "breakfast" << false << breakfast;
        QTest::newRow("mixed case") << "bReAkFaSt" << false << breakfast;
        QTest::newRow("Match case ticked changes nothing") << "breakfast" << true << breakfast;
        // The doubled quote in kDiary is SQL for a single one, and only the note with Mario's
        // contains it.
        QTest::newRow("quote alone") << "'" << false << pizza;
        QTest::newRow("word with a quote") << "Mario's" << false << pizza;
        // Unquoted, this would turn the condition into "... OR 1 OR ..." and list all.
        QTest::newRow("quote cannot end the text") << "zz' OR 1 OR 'x" << false << none;
        // The percent sign acts as a LIKE wildcard. The entry with NULL notes is found too,
        // through its time stamp, because NULL LIKE '%' is not true.
        QTest::newRow("percent alone lists all") << "%" << false << kAll;
        QTest::newRow("percent inside matches a run") << "Pizza%Mario" << false << pizza;
        // The underscore stands for any one character, so both "walk_run" and "walk.run" match.
        QTest::newRow("underscore matches one character")
            << "walk_run" << false << QStringList{"2021-03-06 07:30:00", "2021-03-05 18:00:00"};
        QTest::newRow("one space: in every time stamp") << " " << false << kAll;
        // Only the note "walk_run  then rest" has two spaces in a row; time stamps have one.
        QTest::newRow("two spaces") << "  " << false << QStringList{"2021-03-06 07:30:00"};
        QTest::newRow("date as stored")
            << "2021-03-05" << false << QStringList{"2021-03-05 18:00:00", "2021-03-05 12:00:00"};
        QTest::newRow("time as stored") << "07:30" << false << QStringList{"2021-03-06 07:30:00"};
        // This entry matches in its notes and in its time stamp, and must still take only one row.
        QTest::newRow("notes and time stamp: listed once")
            << "21:00" << false << QStringList{"2021-03-06 21:00:00"};
        QTest::newRow("medicine or site deleted: found") << "gone" << false << kNamesGone;
        QTest::newRow("their day") << "2021-03-07" << false << kNamesGone;
        QTest::newRow("reading without an injection")
            << "no injection" << false << QStringList{"2021-03-10 07:00:00"};
        QTest::newRow("entry with a dose") << "pen" << false << QStringList{"2021-03-10 08:00:00"};
        // SQLite's LIKE folds case for ASCII letters only. Capital and small U umlaut count as
        // different characters, so the exact spelling finds the note and the small one in the next
        // row does not.
        QTest::newRow("other letters: exact") << "Übel" << false << QStringList{"2021-03-08 13:15:00"};
        QTest::newRow("other letters: no case folding") << "übel" << false << none;
        QTest::newRow("no match") << "insulin pump" << false << none;
    }

    void searchListsTheMatchingEntries() {
        QFETCH(QString, text);
        QFETCH(bool, matchCase);
        QFETCH(QStringList, found);
        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        // Starting from the full list shows that the rows seen later come from the search.
        QCOMPARE(ListedRows(*f.window), RowsOf(kAll));
        // The snapshots are taken after open(), so anything that opening the diary writes is not
        // blamed on the search.
        const auto entries = f.db.rows(kStoredEntries);
        const auto tables = f.db.rows(kStoredTables);

        RunFind(*f.window, text, Ending::FindButton, matchCase);
        QCOMPARE(ListedRows(*f.window), RowsOf(found));
        // fromStdString reads UTF-8, so the rows with an umlaut also check the encoding in which
        // the text is kept.
        QCOMPARE(QString::fromStdString(f.window->FindText()), text);
        // A search changes nothing, says nothing.
        QVERIFY(f.boxes.calls().empty());
        QCOMPARE(f.db.rows(kStoredEntries), entries);
        QCOMPARE(f.db.rows(kStoredTables), tables);
    }

    // The Ending value travels through the table as an int and is cast back where it is used.
    void endingTheFindWindow_data() {
        QTest::addColumn<int>("ending");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Find button") << int(Ending::FindButton) << true;
        QTest::newRow("Enter") << int(Ending::EnterKey) << true;
        QTest::newRow("Escape") << int(Ending::EscapeKey) << false;
        QTest::newRow("Cancel button") << int(Ending::CancelButton) << false;
        QTest::newRow("close box") << int(Ending::CloseBox) << false;
    }

    void endingTheFindWindow() {
        QFETCH(int, ending);
        QFETCH(bool, accepted);
        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // A first search leaves three rows, so each outcome of the second is distinct: 3 rows if
        // it was cancelled, 1 if "pizza" was searched, 11 if the list was wrongly reset.
        RunFind(w, "breakfast");
        QCOMPARE(ListedRows(w),
                 RowsOf({"2021-03-07 10:00:00", "2021-03-07 09:00:00", "2021-03-04 08:00:00"}));

        RunFind(w, "pizza", static_cast<Ending>(ending));
        if (accepted) {
            QCOMPARE(ListedRows(w), RowsOf({"2021-03-05 12:00:00"}));
            QCOMPARE(w.FindText(), "pizza");
        } else {
            // Cancelled: the last search result and its text stay.
            QCOMPARE(ListedRows(w),
                     RowsOf({"2021-03-07 10:00:00", "2021-03-07 09:00:00", "2021-03-04 08:00:00"}));
            QCOMPARE(w.FindText(), "breakfast");
        }
        QVERIFY(f.boxes.calls().empty());
    }

    // Keys typed as soon as Find opens go into its text field; Enter, or Tab on to Find, searches.
    void typingAtOnceSearches_data() {
        QTest::addColumn<bool>("tabToFind");
        QTest::newRow("Enter") << false;
        QTest::newRow("Tab to Find, Space") << true;
    }

    void typingAtOnceSearches() {
        QFETCH(bool, tabToFind);
        MainWindowFixture f(kDiary);
        QVERIFY(OpenActive(f));
        CVQTrackDlg& w = *f.window;
        // Puts the focus on the Find button, so that the Space key sent after the step is set up
        // opens the window.
        w.Control(MainIds::kFind)->setFocus(Qt::TabFocusReason);
        DialogDriver driver;
        driver.next([&](CDialog& find) {
            // As a window manager does with a new window.
            find.activateWindow();
            // Activation arrives through the event loop, so the test waits for it; before that,
            // the application's focus widget need not belong to the find window.
            QTRY_COMPARE(QApplication::activeWindow(), &find);
            // The keys go to whatever has the focus, without a click or setFocus on the field, so
            // the text arriving there proves the initial focus.
            TypeKeys(QApplication::focusWidget(), QStringLiteral("pizza"));
            QCOMPARE(find.ControlAs<QLineEdit>(FindIds::kText)->text(), QStringLiteral("pizza"));
            if (tabToFind) {
                // The first Tab goes from the text field to Match case, the second on to Find.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), find.Control(kIdOk));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            } else {
                // Enter in the text field presses the default button, which is Find.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            // The key press itself must have ended the window by now, as nothing else in this step
            // closes it.
            QVERIFY(!find.IsRunning());
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(driver.captions(), QStringList{"Find Entry"});
        QCOMPARE(ListedRows(w), RowsOf({"2021-03-05 12:00:00"}));
        QCOMPARE(w.FindText(), "pizza");
        QVERIFY(f.boxes.calls().empty());
    }

    void emptyTextBringsBackTheFullList() {
        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        const std::vector<QStringList> atStart = ListedRows(w);
        QCOMPARE(atStart, RowsOf(kAll));
        RunFind(w, "walk_run");
        // Makes sure the list was really narrowed, or the return to the full list would prove
        // nothing.
        QCOMPARE(ListedRows(w).size(), std::size_t(2));

        RunFind(w, "");
        QCOMPARE(ListedRows(w), atStart);
        // The empty text replaces "walk_run"; it is not treated like a cancelled search, which
        // would keep the old text.
        QCOMPARE(w.FindText(), "");
        QVERIFY(f.boxes.calls().empty());
    }

    void findWindowOpensEmptyAfterASearch() {
        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // Match case is ticked here so that both controls have something from the last search to
        // forget.
        RunFind(w, "Mario", Ending::FindButton, true);
        QCOMPARE(ListedRows(w), RowsOf({"2021-03-05 12:00:00"}));

        DialogDriver driver;
        driver.next([](CDialog& find) {
            QVERIFY(find.ControlAs<QLineEdit>(FindIds::kText)->text().isEmpty());
            QVERIFY(!find.ControlAs<QCheckBox>(FindIds::kMatchCase)->isChecked());
            ClickThroughWindow(find.Control(kIdCancel));
        });
        ClickThroughWindow(w.Control(MainIds::kFind));
        QCOMPARE(driver.captions(), QStringList{"Find Entry"});
        // The window opened blank, yet cancelling it keeps both the result and the text of the
        // earlier search.
        QCOMPARE(ListedRows(w), RowsOf({"2021-03-05 12:00:00"}));
        QCOMPARE(w.FindText(), "Mario");
    }

    void searchWithoutTheDiary_data() {
        QTest::addColumn<QString>("problem");
        QTest::newRow("engine not loaded") << "engine";
        QTest::newRow("file is a folder") << "folder";
        QTest::newRow("table missing") << "table";
    }

    void searchWithoutTheDiary() {
        QFETCH(QString, problem);
        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        QCOMPARE(ListedRows(w), RowsOf(kAll));
        // The flag is kept so that it can be put back after the search; in the folder and table
        // cases it does not change and restoring it has no effect.
        const bool loaded = w.Diary().Connection().libraryLoaded;
        if (problem == "engine") {
            w.Diary().Connection().libraryLoaded = false;
        } else if (problem == "folder") {
            // The file has to go first, because mkdir fails while something of that name exists.
            // SQLite cannot open a folder as a database.
            QVERIFY(QFile::remove(TempDatabase::kFileName));
            QVERIFY(QDir().mkdir(TempDatabase::kFileName));
        } else {
            // The entry table and its three breakfast notes are still there, but without the table
            // of sites the list must come out empty.
            f.db.exec("DROP TABLE medlocation;");
        }
        RunFind(w, "breakfast");
        // Put back before the checks, since a failing check would leave the function and skip this
        // line.
        w.Diary().Connection().libraryLoaded = loaded;
        // Emptied, not left showing the entries of before; and no message.
        QCOMPARE(EntryListOf(w)->Model()->ItemCount(), 0);
        QVERIFY(f.boxes.calls().empty());
        // The text is taken over even though the search itself could not read the diary.
        QCOMPARE(w.FindText(), "breakfast");
    }
};

// Hands the tests out as a plain QObject, which is all QTest needs to run the slots, so the class
// itself can stay in this source.
std::unique_ptr<QObject> MakeFindTests() {
    return std::make_unique<FindTests>();
}

#include "test_find.moc"
