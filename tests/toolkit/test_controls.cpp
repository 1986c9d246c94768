// The sorted drop-down and list box, the date and time pickers, and the form
// exchange between controls and members.
#include "controls.h"
#include "data_exchange.h"
#include "toolkit_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTextCursor>

namespace {
QStringList Items(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) {
        items.append(combo.itemText(i));
    }
    return items;
}

QStringList Items(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) {
        items.append(list.item(i)->text());
    }
    return items;
}

// Expected moments are written in UTC because a local time can be ambiguous: in the hour repeated
// in autumn, two moments share one clock reading.
qint64 Utc(int year, int month, int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC).toSecsSinceEpoch();
}

// Every member the exchange handles, bound to the form dialog's controls.
class FormDialog : public CDialog {
  public:
    FormDialog() : CDialog(kFormDialog) {}
    std::string smbg;
    std::string medicine;
    std::string notes;
    std::string place;
    int remember = 0;
    std::int64_t date = 0;
    std::int64_t time = 0;
    SortedComboBox* medicineBox = nullptr;
    SortedListBox* placesBox = nullptr;

  protected:
    // One list of bindings serves both directions: UpdateData(true) copies controls into members,
    // UpdateData(false) copies members into controls. The two pointers are set by the time Create
    // returns, so tests can fill the boxes straight afterwards.
    void DoDataExchange(DataExchange& dx) override {
        dx.Control(kMedicineCombo, medicineBox);
        dx.Control(kPlacesList, placesBox);
        dx.Text(kSmbgEdit, smbg);
        dx.Text(kMedicineCombo, medicine);
        dx.Text(kNotesEdit, notes);
        dx.Text(kPlacesList, place);
        dx.Check(kRememberCheck, remember);
        dx.Moment(kDatePicker, date);
        dx.Moment(kTimePicker, time);
    }
};

// The tests below refer to rows of the sorted list by number, so changing either list shifts their
// expected indexes. Three items begin with "insulin" in differing case, which is what the search
// tests rely on.
const QStringList kMedicines{"Insulin Glargine", "metformin", "Insulin", "Aspart", "insulin lispro"};
const QStringList kMedicinesSorted{"Aspart", "Insulin", "Insulin Glargine", "insulin lispro", "metformin"};
} // namespace

// Qt Test calls a function's _data partner first and then the function once per row, with QFETCH
// reading the columns by name. A failed QCOMPARE or QVERIFY returns from the function at once.
// Expected local times assume the test time zone set in main before the tests start: one hour
// ahead of UTC in winter, two in summer.
class ControlTests : public QObject {
    Q_OBJECT

  private slots:
    void sortedControlsOrderIgnoringCase_data() {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("mixed order and case") << kMedicines << kMedicinesSorted;
        QTest::newRow("reversed") << QStringList{"c", "B", "a"} << QStringList{"a", "B", "c"};
        // The three spellings of apple compare equal, so they stay in the order they were added,
        // and so do the two of banana. A sort that broke ties by case would change this.
        QTest::newRow("equal items keep insertion order")
            << QStringList{"apple", "Banana", "APPLE", "Apple", "banana"}
            << QStringList{"apple", "APPLE", "Apple", "Banana", "banana"};
        // Ö is expected after z, which is the order of character codes and not that of a
        // dictionary. The empty text comes before everything else.
        QTest::newRow("non-ASCII and empty") << QStringList{QString::fromUtf8("Öl"), "", "Ol", "zebra"}
                                             << QStringList{"", "Ol", "zebra", QString::fromUtf8("Öl")};
    }

    void sortedControlsOrderIgnoringCase() {
        QFETCH(QStringList, added);
        QFETCH(QStringList, shown);
        SortedComboBox combo;
        SortedListBox list;
        for (const QString& item : added) {
            // The returned index is checked at once, because a later insertion ahead of the item
            // would shift it.
            const int comboAt = combo.AddString(item);
            QCOMPARE(combo.itemText(comboAt), item);
            const int listAt = list.AddString(item);
            QCOMPARE(list.item(listAt)->text(), item);
        }
        QCOMPARE(Items(combo), shown);
        QCOMPARE(Items(list), shown);
        // Filling selects nothing.
        QCOMPARE(combo.currentIndex(), -1);
        // A plain QComboBox makes the first item put into it current, which must not show here: a
        // form would then store a choice the user never made.
        QCOMPARE(combo.SelectedText(), QString());
        QVERIFY(list.selectedItems().isEmpty());
        QCOMPARE(list.SelectedText(), QString());
    }

    void unsortedControlsKeepInsertionOrder() {
        // The second constructor argument turns the sorting off, so the same AddString has to
        // append.
        SortedComboBox combo(nullptr, false);
        SortedListBox list(nullptr, false);
        for (const QString& item : kMedicines) {
            combo.AddString(item);
            list.AddString(item);
        }
        QCOMPARE(Items(combo), kMedicines);
        QCOMPARE(Items(list), kMedicines);
    }

    void addingKeepsTheSelectedItem() {
        SortedComboBox combo;
        combo.AddString(QStringLiteral("Insulin"));
        QVERIFY(combo.SelectExact(QStringLiteral("Insulin")));
        // Aspart sorts ahead of the selected item and pushes it from index 0 to 1, while metformin
        // goes in behind it. The selection has to follow the item and not stay at the number.
        combo.AddString(QStringLiteral("Aspart"));
        combo.AddString(QStringLiteral("metformin"));
        QCOMPARE(combo.SelectedText(), QStringLiteral("Insulin"));
        QCOMPARE(combo.currentIndex(), 1);
        combo.ResetContent();
        QCOMPARE(combo.count(), 0);
        QCOMPARE(combo.SelectedText(), QString());
    }

    // A leading item stays ahead of the sorted ones, whatever they sort as, and
    // a reset forgets it.
    void leadingItemsStayFirst() {
        SortedComboBox combo;
        // Added before the leading items, so that those must be placed ahead of an item already
        // there.
        combo.AddString(QStringLiteral("Lantus"));
        QCOMPARE(combo.AddLeadingString(QStringLiteral("No injection")), 0);
        QCOMPARE(combo.AddLeadingString(QStringLiteral("Zeta first too")), 1);
        // "No injection" repeats the text of a leading item and must still get a sorted place of
        // its own. "!bang" sorts ahead of letters, so it would come first if the leading items
        // were not kept apart.
        for (const QString& item : {QStringLiteral("Aspart"), QStringLiteral("No injection"),
                                    QStringLiteral("!bang"), QStringLiteral("zinc")}) {
            combo.AddString(item);
        }
        QCOMPARE(combo.LeadingCount(), 2);
        QCOMPARE(Items(combo), (QStringList{"No injection", "Zeta first too", "!bang", "Aspart", "Lantus",
                                            "No injection", "zinc"}));
        QCOMPARE(combo.currentIndex(), -1);
        // The list's own name, not the leading item that reads the same.
        QVERIFY(combo.SelectSortedExact(QStringLiteral("No injection")));
        // Two leading items take 0 and 1, then come "!bang" 2, "Aspart" 3, "Lantus" 4 and the
        // sorted "No injection" 5.
        QCOMPARE(combo.currentIndex(), 5);
        // This text exists only among the leading items, so the search of the sorted part fails
        // and the selection stays at 5.
        QVERIFY(!combo.SelectSortedExact(QStringLiteral("Zeta first too")));
        QCOMPARE(combo.currentIndex(), 5);
        // SelectExact searches the leading items too and so stops at the first of the two equal
        // texts.
        QVERIFY(combo.SelectExact(QStringLiteral("No injection")));
        QCOMPARE(combo.currentIndex(), 0);
        combo.ResetContent();
        QCOMPARE(combo.LeadingCount(), 0);
        // With a leading count left over from before the reset, "a" could not get ahead of "b".
        combo.AddString(QStringLiteral("b"));
        combo.AddString(QStringLiteral("a"));
        QCOMPARE(Items(combo), (QStringList{"a", "b"}));
    }

    // The index column is the row in kMedicinesSorted, or -1 where nothing may match. The failing
    // texts come close to real items, so a search by prefix or one ignoring case would be caught.
    void selectExactMatchesWholeTextAndCase_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::newRow("exact") << "Insulin" << 1;
        QTest::newRow("longer item is no match") << "Insulin G" << -1;
        QTest::newRow("other case is no match") << "insulin" << -1;
        QTest::newRow("prefix of a shorter item is no match") << "Insuli" << -1;
        QTest::newRow("case differs in the middle") << "Insulin glargine" << -1;
        QTest::newRow("second of two similar") << "insulin lispro" << 3;
        QTest::newRow("empty") << "" << -1;
    }

    void selectExactMatchesWholeTextAndCase() {
        QFETCH(QString, text);
        QFETCH(int, index);
        SortedComboBox combo;
        for (const QString& item : kMedicines) {
            combo.AddString(item);
        }
        QCOMPARE(combo.FindStringExact(text), index);
        // No match leaves the selection as it was: first with none, then with one.
        QCOMPARE(combo.SelectExact(text), index >= 0);
        // Nothing was selected before, so -1 is right after a failed search as well, and one
        // expected value covers both outcomes.
        QCOMPARE(combo.currentIndex(), index);
        // Row 4 is not the expected index of any data row, so a match has to move the selection
        // and a failed search has to leave it visibly in place.
        combo.setCurrentIndex(4);
        QCOMPARE(combo.SelectExact(text), index >= 0);
        QCOMPARE(combo.currentIndex(), index >= 0 ? index : 4);
        QCOMPARE(combo.SelectedText(), combo.itemText(combo.currentIndex()));
    }

    void exchangeCopiesTheSelectedItemInAndLeavesDropDownsAloneOut() {
        FormDialog dialog;
        QCOMPARE(dialog.Create(), 0);
        QVERIFY(dialog.medicineBox != nullptr);
        QVERIFY(dialog.placesBox != nullptr);
        for (const QString& item : kMedicines) {
            dialog.medicineBox->AddString(item);
            dialog.placesBox->AddString(item);
        }
        // With no item selected, copying in must overwrite these with empty text and not leave the
        // old value standing.
        dialog.medicine = "stale";
        dialog.place = "stale";
        QVERIFY(dialog.UpdateData(true));
        QCOMPARE(dialog.medicine, std::string());
        QCOMPARE(dialog.place, std::string());

        QVERIFY(dialog.medicineBox->SelectExact(QStringLiteral("insulin lispro")));
        // Row 2 of the sorted list is "Insulin Glargine"; in the order of adding it would have
        // been "Insulin".
        dialog.placesBox->setCurrentRow(2);
        QVERIFY(dialog.UpdateData(true));
        QCOMPARE(dialog.medicine, std::string("insulin lispro"));
        QCOMPARE(dialog.place, std::string("Insulin Glargine"));

        // Both members now name an item other than the selected one, so the copy out shows the
        // difference: the drop-down keeps "insulin lispro", the list box moves to "metformin".
        dialog.medicine = "Aspart";
        dialog.place = "metformin";
        QVERIFY(dialog.UpdateData(false));
        QCOMPARE(Items(*dialog.medicineBox), kMedicinesSorted);
        QCOMPARE(Items(*dialog.placesBox), kMedicinesSorted);
        QCOMPARE(dialog.medicineBox->SelectedText(), QStringLiteral("insulin lispro"));
        // A list box, unlike a drop-down, shows the item the member names.
        QCOMPARE(dialog.placesBox->SelectedText(), QStringLiteral("metformin"));
    }

    void exchangeOutSelectsTheListItemThatBeginsWithTheText_data() {
        QTest::addColumn<int>("selectedBefore");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("selectedAfter");
        // kMedicinesSorted: Aspart, Insulin, Insulin Glargine, insulin lispro, metformin
        QTest::newRow("whole text") << -1 << "metformin" << 4;
        QTest::newRow("beginning only") << -1 << "met" << 4;
        QTest::newRow("case ignored") << -1 << "ASP" << 0;
        // Rows 1, 2 and 3 all begin with this text. The search has to take the first from the top,
        // although row 4 was selected before.
        QTest::newRow("first of several beginnings") << 4 << "insulin" << 1;
        QTest::newRow("longer text skips the shorter item") << -1 << "Insulin Glargine" << 2;
        // Row 1 is shorter than the text and row 2 differs at its last letter, so row 3 is the
        // first that fits.
        QTest::newRow("other case of a later item") << 0 << "INSULIN L" << 3;
        // Every item begins with the empty text, so without a special case this would select row
        // 0.
        QTest::newRow("empty leaves the selection") << 3 << "" << 3;
        QTest::newRow("empty leaves no selection") << -1 << "" << -1;
        QTest::newRow("no match leaves the selection") << 2 << "Zinc" << 2;
        QTest::newRow("text longer than any item") << 1 << "metformin XR" << 1;
        // The test runs one way only: the item must begin with the text. "Aspart" is the beginning
        // of "Aspartame", and that does not count.
        QTest::newRow("item beginning the text is no match") << -1 << "Aspartame" << -1;
    }

    void exchangeOutSelectsTheListItemThatBeginsWithTheText() {
        QFETCH(int, selectedBefore);
        QFETCH(QString, value);
        QFETCH(int, selectedAfter);
        FormDialog dialog;
        QCOMPARE(dialog.Create(), 0);
        for (const QString& item : kMedicines) {
            dialog.placesBox->AddString(item);
        }
        QCOMPARE(Items(*dialog.placesBox), kMedicinesSorted);
        // -1 stands for a list in which nothing has been selected yet.
        if (selectedBefore >= 0) {
            dialog.placesBox->setCurrentRow(selectedBefore);
        }
        dialog.place = value.toStdString();
        QVERIFY(dialog.UpdateData(false));
        const auto selected = dialog.placesBox->selectedItems();
        QCOMPARE(selected.size(), selectedAfter < 0 ? 0 : 1);
        if (selectedAfter >= 0) {
            QCOMPARE(dialog.placesBox->row(selected.first()), selectedAfter);
            // A list widget tracks its current row apart from its selection, so both are checked;
            // keyboard movement starts from the current row.
            QCOMPARE(dialog.placesBox->currentRow(), selectedAfter);
        }
        QCOMPARE(Items(*dialog.placesBox), kMedicinesSorted);
        // Copied back in, the member holds the whole text of the item shown.
        QVERIFY(dialog.UpdateData(true));
        // "met" therefore comes back as "metformin", and a text that matched nothing, such as
        // "Aspartame" with no selection, comes back empty.
        QCOMPARE(QString::fromStdString(dialog.place),
                 selectedAfter < 0 ? QString() : kMedicinesSorted.at(selectedAfter));
    }

    // The lines column marks texts with line breaks. They go through the multi-line field only,
    // since a one-line field cannot give them back unchanged.
    void exchangeCarriesUtf8Texts_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("lines");
        QTest::newRow("ASCII") << QByteArray("5.4") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("accents and dash") << QByteArray("Frühstück – nüchtern, 6,1 mmol/l") << false;
        QTest::newRow("emoji") << QByteArray("🩸💉 ok 🍎") << false;
        QTest::newRow("CJK") << QByteArray("血糖値") << false;
        QTest::newRow("spaces kept") << QByteArray("  padded  ") << false;
        QTest::newRow("quote") << QByteArray("it's \"fine\"") << false;
        QTest::newRow("line breaks") << QByteArray("line 1\nline 2\n\nline 4\n") << true;
        QTest::newRow("line breaks and emoji") << QByteArray("Pizza 🍕\nspäter\tmehr") << true;
    }

    void exchangeCarriesUtf8Texts() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, lines);
        // Members hold UTF-8 bytes and controls hold QString, so the value is kept in both forms
        // and each side is compared in its own.
        const std::string value = bytes.toStdString();
        const QString text = QString::fromUtf8(bytes);
        FormDialog dialog;
        QCOMPARE(dialog.Create(), 0);
        auto* notes = dialog.ControlAs<MultiLineEdit>(kNotesEdit);
        auto* smbg = dialog.ControlAs<QLineEdit>(kSmbgEdit);

        // Out: members into controls.
        dialog.notes = value;
        if (!lines) {
            dialog.smbg = value;
        }
        QVERIFY(dialog.UpdateData(false));
        QCOMPARE(notes->toPlainText(), text);
        if (!lines) {
            QCOMPARE(smbg->text(), text);
        }

        // In: controls into members, as typed.
        dialog.notes = "before";
        dialog.smbg = "before";
        notes->clear();
        // Inserting at the cursor changes the text the way typing does, where setting the whole
        // text would be closer to what the exchange itself does.
        notes->insertPlainText(text);
        smbg->clear();
        if (!lines) {
            smbg->insert(text);
        }
        QVERIFY(dialog.UpdateData(true));
        QCOMPARE(dialog.notes, value);
        // For texts with line breaks the one-line field was only cleared, so its member must go
        // from "before" to empty.
        QCOMPARE(dialog.smbg, lines ? std::string() : value);
    }

    // The text document keeps its own line breaks; what it was given comes back
    // unchanged until the user edits, and what the user enters keeps its characters.
    void multiLineFieldGivesBackItsText_data() {
        // The given column is the text put in, which must come back exactly while unedited. The
        // shown column is what the field holds once a real edit makes its own text count.
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::newRow("carriage return and line feed") << "a\r\nb"
                                                       << "a\nb";
        QTest::newRow("lone carriage return") << "a\rb"
                                              << "a\nb";
        QTest::newRow("paragraph separator") << QString::fromUtf8("a\u2029b") << "a\nb";
        // QTextDocument's toPlainText would turn this separator into a line feed and the no-break
        // space of the next row into an ordinary space. Both must survive an edit, so reading the
        // field that way would lose them.
        QTest::newRow("line separator") << QString::fromUtf8("a\u2028b") << QString::fromUtf8("a\u2028b");
        QTest::newRow("no-break space") << QString::fromUtf8("10\u00a0mg") << QString::fromUtf8("10\u00a0mg");
    }

    void multiLineFieldGivesBackItsText() {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        FormDialog dialog;
        QCOMPARE(dialog.Create(), 0);
        auto* notes = dialog.ControlAs<MultiLineEdit>(kNotesEdit);
        dialog.notes = given.toStdString();
        QVERIFY(dialog.UpdateData(false));
        // Nothing was touched between the two copies, so "a\r\nb" must keep its carriage return
        // although the document holds only a line break.
        QVERIFY(dialog.UpdateData(true));
        QCOMPARE(QString::fromStdString(dialog.notes), given);

        // Edited and edited back: the text as given still stands.
        notes->moveCursor(QTextCursor::End);
        // The document changes twice and ends as it began. A mere flag for "has been edited" would
        // fail here; the field's content has to be compared with what it held when the text was
        // given.
        notes->insertPlainText(QStringLiteral("x"));
        notes->textCursor().deletePreviousChar();
        QVERIFY(dialog.UpdateData(true));
        QCOMPARE(QString::fromStdString(dialog.notes), given);

        // Really edited: the field's own text, its characters kept.
        notes->moveCursor(QTextCursor::End);
        // Now the content differs, so "a\r\nb" comes back as "a\nb!": the document's line break
        // and the typed character.
        notes->insertPlainText(QStringLiteral("!"));
        QVERIFY(dialog.UpdateData(true));
        QCOMPARE(QString::fromStdString(dialog.notes), shown + "!");
    }

    // A narrow field given a long text shows its start, not its end.
    void oneLineFieldShowsANewTextFromItsStart_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("recalled decimal") << "9.800000";
        QTest::newRow("longer than the field") << "Insulin glargine 300 units per millilitre, pen";
    }

    void oneLineFieldShowsANewTextFromItsStart() {
        QFETCH(QString, text);
        FormDialog dialog;
        QCOMPARE(dialog.Create(), 0);
        auto* smbg = dialog.ControlAs<QLineEdit>(kSmbgEdit);
        // Earlier text leaves the cursor behind its last character, and QLineEdit's setText puts
        // it at the end of the new text too. The exchange therefore has to move it to 0 itself.
        smbg->setText(QStringLiteral("typed"));
        dialog.smbg = text.toStdString();
        QVERIFY(dialog.UpdateData(false));
        QCOMPARE(smbg->text(), text);
        QCOMPARE(smbg->cursorPosition(), 0);
        QVERIFY(!smbg->hasSelectedText());
        // The same text again leaves the user's cursor where it is.
        smbg->setCursorPosition(3);
        // Setting the text anew would move the cursor away from 3, so the exchange must not
        // rewrite a text that is already there.
        QVERIFY(dialog.UpdateData(false));
        QCOMPARE(smbg->cursorPosition(), 3);
    }

    // The handler of a check box hears of every change the user makes, once,
    // and of none the exchange makes.
    void checkBoxHandlerHearsEverySwitchOnce_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("space") << "space";
        QTest::newRow("accessible toggle") << "accessible toggle";
        QTest::newRow("accessible press") << "accessible press";
    }

    void checkBoxHandlerHearsEverySwitchOnce() {
        QFETCH(QString, way);
        FormDialog dialog;
        QCOMPARE(dialog.Create(), 0);
        auto* box = dialog.ControlAs<QCheckBox>(kRememberCheck);
        // Recording the state on each call checks two things at once: how often the handler ran,
        // and that the box had already switched when it did.
        QList<bool> heard;
        dialog.OnClicked(kRememberCheck, [&] { heard.append(box->isChecked()); });
        // The exchange switches the box on and off again, which would give two calls if changes
        // made by code were reported. It also leaves the box unchecked, so the user's switch below
        // must report true.
        dialog.remember = 1;
        QVERIFY(dialog.UpdateData(false));
        dialog.remember = 0;
        QVERIFY(dialog.UpdateData(false));
        QVERIFY(heard.isEmpty());

        if (way == "mouse") {
            QTest::mouseClick(box, Qt::LeftButton);
        } else if (way == "space") {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
        } else {
            // Assistive programs switch the box through this interface, without a mouse or key
            // event, so a handler tied to those events would miss them.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
            QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
            accessible->actionInterface()->doAction(way == "accessible toggle"
                                                        ? QAccessibleActionInterface::toggleAction()
                                                        : QAccessibleActionInterface::pressAction());
        }
        // A press is an animated click that lands a little later.
        QTRY_COMPARE(heard, QList<bool>{true});
        // The line above returns as soon as one call has arrived. The wait gives a second,
        // unwanted call time to show up.
        QTest::qWait(200);
        QCOMPARE(heard, QList<bool>{true});
    }

    void exchangeCarriesCheckBoxes_data() {
        QTest::addColumn<int>("member");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("copiedBack");
        QTest::newRow("unchecked") << 0 << false << 0;
        QTest::newRow("checked") << 1 << true << 1;
        // Copying back gives 1 and not 7: the box keeps only whether it is checked, so the
        // member's original number is lost.
        QTest::newRow("any non-zero checks") << 7 << true << 1;
    }

    void exchangeCarriesCheckBoxes() {
        QFETCH(int, member);
        QFETCH(bool, checked);
        QFETCH(int, copiedBack);
        FormDialog dialog;
        QCOMPARE(dialog.Create(), 0);
        auto* box = dialog.ControlAs<QCheckBox>(kRememberCheck);
        dialog.remember = member;
        QVERIFY(dialog.UpdateData(false));
        QCOMPARE(box->isChecked(), checked);
        QVERIFY(dialog.UpdateData(true));
        QCOMPARE(dialog.remember, copiedBack);
        // A click reverses the state set from the member, so both directions of switching are read
        // back over the rows.
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(dialog.UpdateData(true));
        QCOMPARE(dialog.remember, checked ? 0 : 1);
    }

    void pickerHoldsTheMoment_data() {
        QTest::addColumn<qint64>("moment");
        QTest::addColumn<QDateTime>("local");
        QTest::newRow("winter") << Utc(2024, 1, 15, 7, 30, 15)
                                << QDateTime(QDate(2024, 1, 15), QTime(8, 30, 15));
        // 22:05 UTC is 00:05 the next day in summer time, so the date shown differs from the UTC
        // date.
        QTest::newRow("summer") << Utc(2024, 7, 1, 22, 5) << QDateTime(QDate(2024, 7, 2), QTime(0, 5));
        QTest::newRow("before the clocks go forward")
            << Utc(2024, 3, 31, 0, 59, 59) << QDateTime(QDate(2024, 3, 31), QTime(1, 59, 59));
        // One second after the row before, the clock shows 03:00:00 instead of 01:59:59; the hour
        // from 02:00 does not exist on this day.
        QTest::newRow("after the clocks go forward")
            << Utc(2024, 3, 31, 1, 0) << QDateTime(QDate(2024, 3, 31), QTime(3, 0));
        // This row and the next both show 02:30 but are an hour apart. The picker has to remember
        // the moment it was given, since the time shown cannot tell them apart.
        QTest::newRow("first of the repeated hour")
            << Utc(2024, 10, 27, 0, 30) << QDateTime(QDate(2024, 10, 27), QTime(2, 30));
        QTest::newRow("second of the repeated hour")
            << Utc(2024, 10, 27, 1, 30) << QDateTime(QDate(2024, 10, 27), QTime(2, 30));
        // Zero is a moment like any other here and does not mean that no time is set.
        QTest::newRow("epoch") << qint64(0) << QDateTime(QDate(1970, 1, 1), QTime(1, 0));
    }

    void pickerHoldsTheMoment() {
        QFETCH(qint64, moment);
        QFETCH(QDateTime, local);
        // A picker of either kind carries the full date and time, though it is meant for editing
        // just one of them.
        for (const auto kind : {DateTimePicker::Date, DateTimePicker::Time}) {
            DateTimePicker picker(kind);
            picker.SetMoment(moment);
            QCOMPARE(picker.GetMoment(), moment);
            QCOMPARE(picker.date(), local.date());
            QCOMPARE(picker.time(), local.time());
        }
    }

    void datePickerEditKeepsTheTimeOfDay_data() {
        QTest::addColumn<qint64>("moment");
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<qint64>("result");
        QTest::newRow("same season") << Utc(2024, 1, 15, 7, 30, 15) << QDate(2024, 2, 1)
                                     << Utc(2024, 2, 1, 7, 30, 15);
        // 09:15:30 UTC is 10:15:30 by the winter clock. The same clock time a day later falls in
        // summer time, which is 08:15:30 UTC, so adding 24 hours would be an hour off.
        QTest::newRow("onto the day the clocks go forward")
            << Utc(2024, 3, 30, 9, 15, 30) << QDate(2024, 3, 31) << Utc(2024, 3, 31, 8, 15, 30);
        // 11:00 UTC is 12:00 by the winter clock. On 26 October summer time still holds, so 12:00
        // there is 10:00 UTC.
        QTest::newRow("back into winter time")
            << Utc(2024, 10, 28, 11, 0) << QDate(2024, 10, 26) << Utc(2024, 10, 26, 10, 0);
        QTest::newRow("across years")
            << Utc(2023, 12, 31, 22, 59, 59) << QDate(2024, 1, 2) << Utc(2024, 1, 2, 22, 59, 59);
    }

    void datePickerEditKeepsTheTimeOfDay() {
        QFETCH(qint64, moment);
        QFETCH(QDate, picked);
        QFETCH(qint64, result);
        DateTimePicker picker(DateTimePicker::Date);
        picker.SetMoment(moment);
        // As a user edit: the widget's own change signal, with a time of day the picker must ignore.
        picker.setDateTime(QDateTime(picked, QTime(4, 44, 44)));
        // The time of day comes from the moment set before, seconds included, and not from the
        // 4:44:44 that came with the date.
        QCOMPARE(picker.GetMoment(), result);
    }

    void timePickerEditKeepsTheDate_data() {
        QTest::addColumn<qint64>("moment");
        QTest::addColumn<QTime>("picked");
        QTest::addColumn<qint64>("result");
        QTest::newRow("winter") << Utc(2024, 1, 15, 7, 30) << QTime(21, 45, 10)
                                << Utc(2024, 1, 15, 20, 45, 10);
        // The clock goes from 01:30 to 03:30, but only one hour passes, because the hour between
        // 02:00 and 03:00 is skipped.
        QTest::newRow("across the clocks going forward")
            << Utc(2024, 3, 31, 0, 30) << QTime(3, 30) << Utc(2024, 3, 31, 1, 30);
        // 05:00 UTC is already past the change, so the local day is back on winter time and 23:00
        // is 22:00 UTC.
        QTest::newRow("late on the day the clocks go back")
            << Utc(2024, 10, 27, 5, 0) << QTime(23, 0) << Utc(2024, 10, 27, 22, 0);
    }

    void timePickerEditKeepsTheDate() {
        QFETCH(qint64, moment);
        QFETCH(QTime, picked);
        QFETCH(qint64, result);
        DateTimePicker picker(DateTimePicker::Time);
        picker.SetMoment(moment);
        // A date the picker must ignore comes along with the edited time.
        picker.setDateTime(QDateTime(QDate(2001, 5, 5), picked));
        // Only the time of day is taken from the edit; the date remains that of the moment set
        // before.
        QCOMPARE(picker.GetMoment(), result);
    }

    void setMomentIsNoEdit() {
        DateTimePicker picker(DateTimePicker::Date);
        picker.SetMoment(Utc(2024, 5, 1, 10, 0));
        // Taken for an edit of the date, this would keep the first moment's 12:00 local time and
        // give 1 March 2020, 11:00 UTC. The second moment must replace the first whole, 00:30
        // local time on 1 March.
        picker.SetMoment(Utc(2020, 2, 29, 23, 30));
        QCOMPARE(picker.GetMoment(), Utc(2020, 2, 29, 23, 30));
    }

    void exchangeCarriesMoments() {
        FormDialog dialog;
        QCOMPARE(dialog.Create(), 0);
        dialog.date = Utc(2024, 3, 30, 9, 15);
        // Both members start from the same moment, 10:15 local time, so an edit that leaked from
        // one picker into the other would show.
        dialog.time = Utc(2024, 3, 30, 9, 15);
        QVERIFY(dialog.UpdateData(false));
        auto* date = dialog.ControlAs<DateTimePicker>(kDatePicker);
        auto* time = dialog.ControlAs<DateTimePicker>(kTimePicker);
        date->setDate(QDate(2024, 3, 31));
        time->setTime(QTime(18, 0));
        QVERIFY(dialog.UpdateData(true));
        // The date moves into summer time and keeps 10:15, which is 08:15 UTC. The time picker
        // stays on 30 March, still winter time, where 18:00 is 17:00 UTC.
        QCOMPARE(dialog.date, Utc(2024, 3, 31, 8, 15));
        QCOMPARE(dialog.time, Utc(2024, 3, 30, 17, 0));
    }

    void datePickerShowsAFourDigitYear_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("en_GB") << "en_GB";
        QTest::newRow("de_DE") << "de_DE";
        QTest::newRow("ko_KR") << "ko_KR";
        QTest::newRow("ja_JP") << "ja_JP";
    }

    void datePickerShowsAFourDigitYear() {
        QFETCH(QString, locale);
        // A default-constructed QLocale is a copy of the present default, so it serves to put that
        // back.
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        DateTimePicker picker(DateTimePicker::Date);
        // Restored before the first check, because a failing check leaves the function and later
        // tests would run in the wrong locale. Only the picker's construction sees the changed
        // default.
        QLocale::setDefault(previous);
        picker.SetMoment(Utc(2031, 8, 9, 10, 0));
        // Four letters y in the format stand for a full year. Short date formats of some locales
        // have two, which would show 2031 as 31.
        QCOMPARE(picker.displayFormat().count(QLatin1Char('y')), 4);
        QVERIFY2(picker.text().contains(QStringLiteral("2031")), qPrintable(picker.text()));
        QVERIFY(picker.calendarPopup());
    }

    void timePickerShowsSeconds() {
        DateTimePicker picker(DateTimePicker::Time);
        picker.SetMoment(Utc(2024, 8, 9, 6, 7, 8));
        // August is summer time, two hours ahead of UTC. Hour, minute and second differ, so
        // exchanged parts would be seen, and each needs its leading zero.
        QCOMPARE(picker.text(), QStringLiteral("08:07:08"));
    }
};

std::unique_ptr<QObject> MakeControlTests() {
    return std::make_unique<ControlTests>();
}

#include "test_controls.moc"
