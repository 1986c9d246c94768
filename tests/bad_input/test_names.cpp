// Medicine and location names of every kind, added in the configuration
// window: listed there, offered in the entry form, found again by the save's
// lookup, shown in the entry list and selected again by a recall.
#include "config_fixture.h"
#include "form_driver.h"
#include "input_driver.h"
#include "resources/config_ids.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "dialog_driver.h"
#include "resources/config_ids.h"
#include "resources/main_ids.h"
#include "shell/app.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// What differs between the medicine half and the location half of the configuration window, so
// that one test body can serve both. The table name is also put into queries and into the expected
// error text.
struct ListIds {
    int list;
    int field;
    int add;
    const char* table;
};
constexpr ListIds kMedicines{ConfigIds::kMedicineList, ConfigIds::kMedicineName, ConfigIds::kMedicineAdd,
                             "medtype"};
constexpr ListIds kLocations{ConfigIds::kLocationList, ConfigIds::kLocationName, ConfigIds::kLocationAdd,
                             "medlocation"};

// One row in each table, with id 1. A name added by a test therefore gets id 2, which the tests
// look for, and the other half of an entry always has something to select.
const std::string kOthers = "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
                            "INSERT INTO medlocation (id, name) VALUES (1, 'Thigh');";
const QString kSaved = QStringLiteral("Entry Saved!");

// Clicks into the field, enters the name and checks that the field holds it unchanged. Typing
// first selects what is there, so the name replaces it. A failed check returns from here alone,
// and the caller carries on.
void EnterName(CDialog& dialog, int field, const QString& name, bool pasted) {
    auto* edit = dialog.ControlAs<QLineEdit>(field);
    QVERIFY(edit != nullptr);
    ClickThroughWindow(edit);
    if (pasted) {
        PasteText(edit, name);
    } else {
        edit->selectAll();
        Keys(edit, name);
    }
    QCOMPARE(edit->text(), name);
}

// Lengths count UTF-16 units, in which the emoji takes two, so a piece has 11. After 910 pieces
// the text has 10,010 units; the cut to 10,000 leaves 909 whole pieces and a final "P", and splits
// no emoji.
QString TenThousandCharacters() {
    const QString piece = QString::fromUtf8("Pen-Ж-中-😀-");
    QString name;
    while (name.size() < 10000) {
        name += piece;
    }
    return name.left(10000);
}

// The configuration window's list index of exactly text, or -1.
int IndexOf(const QStringList& items, const QString& text) {
    // The comparison is exact and heeds letter case, so "insulin" is not found at "Insulin".
    return static_cast<int>(items.indexOf(text));
}

// Double-clicks a list item where it shows: near its left end, since a very
// long name reaches far beyond the window.
bool DoubleClickShown(CDialog& dialog, int list, int row) {
    auto* box = dialog.ControlAs<QListWidget>(list);
    // This also catches the -1 that IndexOf returns for a name that is not listed.
    if (box == nullptr || row < 0 || row >= box->count()) {
        return false;
    }
    // Scrolling must come first: the item's rectangle is given for the current scroll position,
    // and a row out of view could not be clicked.
    box->scrollToItem(box->item(row));
    const QRect rect = box->visualItemRect(box->item(row));
    // The rectangle is relative to the viewport, while the click goes to the dialog's window, so
    // the point is mapped from one to the other.
    const QPoint at = box->viewport()->mapTo(&dialog, QPoint(rect.left() + 8, rect.center().y()));
    QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, {}, at);
    // True means that the click was sent, not that the dialog picked anything; callers check the
    // picked id themselves.
    return true;
}

} // namespace

// Follows names through the configuration window, the entry form, the list and the file. Names
// that differ only slightly must stay apart, and a name with a NUL must be refused.
class NameTests : public QObject {
    Q_OBJECT

  private slots:
    void nameTravelsFromConfigurationToEntry_data() {
        QTest::addColumn<bool>("medicines");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pasted");
        // The flag says whether the name is pasted rather than typed. The control characters are
        // written in several pieces because a hex escape takes in every hex digit after it:
        // "\x01c" would be the single character 0x1c.
        const QList<std::tuple<const char*, QString, bool>> names{
            {"Greek", QString::fromUtf8("Ινσουλίνη ταχεία"), false},
            {"Cyrillic", QString::fromUtf8("Инсулин короткий"), false},
            {"Arabic", QString::fromUtf8("إنسولين سريع"), false},
            {"Hebrew", QString::fromUtf8("אינסולין מהיר"), false},
            {"CJK", QString::fromUtf8("インスリン 胰岛素 인슐린"), false},
            {"Devanagari", QString::fromUtf8("इंसुलिन पेन"), false},
            {"emoji and flags", QString::fromUtf8("💉 Pen 👩‍⚕️ 🇫🇷"), false},
            {"decomposed accent", QString::fromUtf8("Lantus e\u0301te\u0301"), false},
            {"statement fragment", QStringLiteral("'); DROP TABLE entry; --"), false},
            {"always true", QStringLiteral("' OR '1'='1"), false},
            {"doubled quotes", QStringLiteral("''"), false},
            {"percent", QStringLiteral("%"), false},
            {"underscore", QStringLiteral("_"), false},
            {"backslash", QStringLiteral("\\"), false},
            {"double quotes kept", QStringLiteral("\"Rapid\" pen"), false},
            {"blanks around", QStringLiteral("  Pen  "), false},
            {"control characters",
             QString::fromUtf8("a\tb\x01"
                               "c\x1f"
                               "d\x7f"
                               "e\u0085f\u2028g\u00a0h"),
             true},
            {"line break", QStringLiteral("upper\nlower"), true},
            {"ten thousand characters", TenThousandCharacters(), true},
        };
        // Each of the 19 names runs once as a medicine and once as a location, which makes 38
        // rows.
        for (const bool medicines : {true, false}) {
            for (const auto& [tag, name, pasted] : names) {
                QTest::addRow("%s, %s", medicines ? "medicine" : "location", tag)
                    << medicines << name << pasted;
            }
        }
    }

    // Adds the name in the configuration window, then saves an entry with it, recalls that entry
    // and saves it again. The name is compared at each stop, so a failure shows where it was
    // changed or lost.
    void nameTravelsFromConfigurationToEntry() {
        QFETCH(bool, medicines);
        QFETCH(QString, name);
        QFETCH(bool, pasted);
        const ListIds& ids = medicines ? kMedicines : kLocations;
        MainWindowFixture f(kOthers);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;

        QStringList listed;
        // These keep their starting values if the double-click does not reach the item, and the
        // comparison with 2 further down then fails.
        int pickedId = 0;
        QString pickedName;
        DialogDriver driver;
        // Runs while Configure has the window open. What the window shows is copied into the
        // variables outside, to be checked after it has closed.
        driver.next([&](CDialog& dialog) {
            EnterName(dialog, ids.field, name, pasted);
            ClickControl(dialog, ids.add);
            listed = ListItems(dialog, ids.list);
            // Picking it in the list finds its row again.
            if (DoubleClickShown(dialog, ids.list, IndexOf(listed, name))) {
                auto* config = qobject_cast<CVQConfigDlg*>(&dialog);
                QVERIFY(config != nullptr);
                pickedId = medicines ? config->PickedMedicineId() : config->PickedLocationId();
                pickedName = dialog.ControlAs<QLineEdit>(ids.field)->text();
            }
            ClickControl(dialog, kIdOk);
        });
        Configure(f);
        // "Done!" is the only box, so adding the name raised no message of its own.
        QCOMPARE(f.boxes.texts(), QStringList({"Done!"}));
        // Id 2 is the row added after the one in kOthers. Comparing bytes as hex shows differences
        // that look the same on screen, such as a decomposed accent turned into a precomposed one.
        QCOMPARE(StoredHex(f.db, std::string("SELECT hex(name) FROM ") + ids.table + " WHERE id=2"),
                 Utf8Hex(name));
        QVERIFY2(listed.contains(name), qPrintable(Readable(name)));
        QCOMPARE(pickedId, 2);
        QCOMPARE(pickedName, name);

        // The form was open before the name existed, so its selection list must have taken in the
        // new name since.
        SortedComboBox* combo = medicines ? MedicineComboOf(w) : LocationComboOf(w);
        QVERIFY2(ComboItems(combo).contains(name), qPrintable(Readable(name)));
        // The name goes into the half under test; the other half uses the row from kOthers.
        Fill(w, {medicines ? name : "Lantus", medicines ? "Thigh" : name, "1", "2", "3", "4", "n"});
        QCOMPARE(SelectedText(combo), name);
        // Removes "Done!", so that OnlyBox sees just the box of the save.
        f.boxes.clear();
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        // Medicine id, then location id: "2|1" is the new medicine with Thigh, "1|2" is Lantus
        // with the new location.
        QCOMPARE(TextsOf(f.db.rows("SELECT medid, locid FROM entry")),
                 QStringList({medicines ? "2|1" : "1|2"}));
        QCOMPARE(ListedRows(w).size(), std::size_t(1));
        // Column 1 of the list shows the medicine, column 3 the location.
        QCOMPARE(ListedRows(w)[0][medicines ? 1 : 3], name);

        Activate(w, 0);
        QCOMPARE(SelectedText(combo), name);
        // The exact lookup must lead to the selected item, not to another that resembles it.
        QCOMPARE(combo->currentIndex(), combo->FindStringExact(name));
        // Saved again unchanged, it keeps its medicine and location.
        Click(w, MainIds::kSave);
        QCOMPARE(f.boxes.texts(), QStringList({kSaved, kSaved}));
        QCOMPARE(TextsOf(f.db.rows("SELECT medid, locid FROM entry")),
                 QStringList({medicines ? "2|1" : "1|2"}));
    }

    // Two stored names that look alike; each is picked, saved and recalled as itself.
    void similarNamesStayApart_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("chosen"); // id 1 (first) or 2 (second)
        // Each pair would fall together under a looser comparison: one that ignores case or
        // blanks, compares only the beginning, or normalises accents.
        const QList<std::tuple<const char*, QString, QString>> pairs{
            {"letter case", "Insulin", "insulin"},
            {"trailing blank", "Insulin", "Insulin "},
            {"leading blank", "Insulin", " Insulin"},
            {"begins the other", "Insulin", "Insulin Glargine"},
            {"decomposed and precomposed", QString::fromUtf8("Caf\u00e9"), QString::fromUtf8("Cafe\u0301")},
            {"Greek case", QString::fromUtf8("ΑΛΦΑ"), QString::fromUtf8("αλφα")},
        };
        for (const auto& [tag, first, second] : pairs) {
            // Both names of a pair are picked in turn. With one alone, a lookup that settles for
            // the first or the last match could pass.
            for (const int chosen : {1, 2}) {
                QTest::addRow("%s, pick %s", tag, chosen == 1 ? "first" : "second")
                    << first << second << chosen;
            }
        }
    }

    void similarNamesStayApart() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, chosen);
        // Both tables get the same two names under the same ids, so an entry made with the chosen
        // name must store that id twice, as in "2|2".
        const std::string a = SqlTextLiteral(first.toStdString());
        const std::string b = SqlTextLiteral(second.toStdString());
        MainWindowFixture f("INSERT INTO medtype (id, name) VALUES (1, " + a + "), (2, " + b + ");" +
                            "INSERT INTO medlocation (id, name) VALUES (1, " + a + "), (2, " + b + ");");
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        const QString name = chosen == 1 ? first : second;

        // The configuration window finds the row of the item double-clicked.
        QList<int> picked;
        DialogDriver driver;
        driver.next([&](CDialog& dialog) {
            auto* config = qobject_cast<CVQConfigDlg*>(&dialog);
            QVERIFY(config != nullptr);
            // One opening of the window covers both lists, and it is left with Cancel because
            // nothing is to be changed.
            for (const ListIds* ids : {&kMedicines, &kLocations}) {
                QVERIFY(DoubleClickRow(dialog, ids->list, IndexOf(ListItems(dialog, ids->list), name)));
                picked.append(ids == &kMedicines ? config->PickedMedicineId() : config->PickedLocationId());
                QCOMPARE(dialog.ControlAs<QLineEdit>(ids->field)->text(), name);
            }
            ClickControl(dialog, kIdCancel);
        });
        Configure(f);
        // A check that fails in the handler ends it early, which leaves the list short and makes
        // this comparison fail too.
        QCOMPARE(picked, QList<int>({chosen, chosen}));

        Fill(w, {name, name, "1", "", "", "", ""});
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        const QString id = QString::number(chosen);
        QCOMPARE(TextsOf(f.db.rows("SELECT medid, locid FROM entry")), QStringList({id + "|" + id}));
        QCOMPARE(ListedRows(w)[0][1], name);
        QCOMPARE(ListedRows(w)[0][3], name);

        // Recalled with the other name selected beforehand.
        Pick(MedicineComboOf(w), chosen == 1 ? second : first);
        Pick(LocationComboOf(w), chosen == 1 ? second : first);
        Activate(w, 0);
        QCOMPARE(SelectedText(MedicineComboOf(w)), name);
        QCOMPARE(SelectedText(LocationComboOf(w)), name);
        Click(w, MainIds::kSave);
        QCOMPARE(f.boxes.texts(), QStringList({kSaved, kSaved}));
        QCOMPARE(TextsOf(f.db.rows("SELECT medid, locid FROM entry")), QStringList({id + "|" + id}));
    }

    // After a double-click the list marks the first item that begins with the
    // picked name, letter case ignored: another item than the one picked.
    void pickedItemIsMarkedByItsBeginning_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("marked");
        // With case ignored, "Insulin" begins with "insulin" as well and is met first, so it is
        // marked although row 2 was picked. In the next row no earlier item begins with the longer
        // name, so it is marked itself.
        QTest::newRow("other letter case") << "insulin"
                                           << "Insulin";
        QTest::newRow("longer name") << "Insulin Glargine"
                                     << "Insulin Glargine";
    }

    void pickedItemIsMarkedByItsBeginning() {
        QFETCH(QString, clicked);
        QFETCH(QString, marked);
        ConfigFixture f("INSERT INTO medtype (id, name) VALUES (1, 'Insulin'), (2, 'insulin'),"
                        " (3, 'Insulin Glargine');");
        QCOMPARE(f.open(), 0);
        QVERIFY(f.doubleClick(ConfigIds::kMedicineList, clicked));
        QCOMPARE(f.text(ConfigIds::kMedicineName), clicked);
        // The ids are those of the INSERT above: 2 for "insulin", 3 for "Insulin Glargine".
        QCOMPARE(f.window->PickedMedicineId(), clicked == "insulin" ? 2 : 3);
        QCOMPARE(f.selected(ConfigIds::kMedicineList), marked);
        // Delete still goes by the picked row, whatever the list marks.
        const QString pickedRow = QStringLiteral("%1|%2").arg(f.window->PickedMedicineId()).arg(clicked);
        // The answer has to be waiting before the click, since Delete asks while the click is
        // being handled.
        f.boxes.answerNext(kIdOk);
        f.click(ConfigIds::kMedicineDelete);
        QCOMPARE(f.boxes.texts().size(), 2);
        QVERIFY(!f.stored("medtype").contains(pickedRow));
        // Two of three rows remain, so nothing beyond the picked row was deleted.
        QCOMPARE(f.stored("medtype").size(), 2);
    }

    void nameWithANulIsRefused_data() {
        QTest::addColumn<bool>("medicines");
        QTest::newRow("medicine") << true;
        QTest::newRow("location") << false;
    }

    // The field takes the name with its NUL, but Add must end in one error box and leave table,
    // list and field as they were.
    void nameWithANulIsRefused() {
        QFETCH(bool, medicines);
        const ListIds& ids = medicines ? kMedicines : kLocations;
        ConfigFixture f(kOthers);
        QCOMPARE(f.open(), 0);
        const QString name = QStringLiteral("Pen") + QChar(0) + QStringLiteral("Max");
        EnterName(*f.window, ids.field, name, true);
        f.click(ids.add);
        QCOMPARE(f.boxes.calls().size(), std::size_t(1));
        const QString text = f.boxes.texts().front();
        // Only the beginning is compared, up to the table name; the rest of the statement is left
        // open.
        QVERIFY2(text.startsWith(
                     QStringLiteral("Error - The diary could not be written (it may be locked by another "
                                    "program, read-only or damaged).\nError while Query Execution...\n"
                                    "INSERT INTO ") +
                     ids.table),
                 qPrintable(Readable(text)));
        // The row from kOthers is still the only one, in the table and in the list.
        QCOMPARE(f.stored(ids.table).size(), 1);
        QCOMPARE(f.items(ids.list).size(), 1);
        QCOMPARE(f.text(ids.field), name);
    }
};

std::unique_ptr<QObject> MakeNameTests() {
    return std::make_unique<NameTests>();
}

#include "test_names.moc"
