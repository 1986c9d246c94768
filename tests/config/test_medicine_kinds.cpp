// The kind of each medicine: shown for the medicine selected in the list,
// stored at once when the user changes it, given to a medicine as it is added.
#include "config_fixture.h"
#include "resources/config_ids.h"

#include "controls.h"

#include <QAccessible>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {
const QStringList kKindNames{"Rapid-acting (meals and corrections)", "Long-acting (basal)", "Mixed",
                             "Other (not insulin)"};
const QString kOther = QStringLiteral("Other (not insulin)");
const std::string kMedicines =
    "INSERT INTO medtype (id, name, kind) VALUES (1, 'Lantus', 'long'), (2, 'Humalog', 'rapid'),"
    " (3, 'Metformin', NULL), (4, 'Odd one', 'weird'), (5, 'Mixtard', 'mixed');";
const char* const kStoredKinds = "SELECT id, name, kind FROM medtype ORDER BY id";

SortedComboBox* KindOf(const ConfigFixture& f) {
    return f.window->ControlAs<SortedComboBox>(ConfigIds::kMedicineKind);
}

// Clicks the medicine's name in the list, as the user selects it.
void Select(const ConfigFixture& f, const QString& name) {
    auto* list = f.window->ControlAs<QListWidget>(ConfigIds::kMedicineList);
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    QCOMPARE(f.selected(ConfigIds::kMedicineList), name);
}
} // namespace

class MedicineKindTests : public QObject {
    Q_OBJECT

  private slots:
    void kindsOfferedInOrder() {
        ConfigFixture f(kMedicines);
        QCOMPARE(f.open(), 0);
        QCOMPARE(ComboItems(KindOf(f)), kKindNames);
        QVERIFY(KindOf(f)->isEnabled());
        QVERIFY(f.window->KeepsMedicineKinds());
        // Nothing selected: what a new medicine would be.
        QCOMPARE(KindOf(f)->currentText(), kOther);
        // Named for assistive technology by its label; the drop-down's own name is the kind it shows.
        QAccessibleInterface* kind = QAccessible::queryAccessibleInterface(KindOf(f));
        QVERIFY(kind != nullptr);
        QStringList labels;
        for (const auto& [label, relation] : kind->relations(QAccessible::Label)) {
            labels << label->text(QAccessible::Name);
        }
        QCOMPARE(labels, QStringList{"Kind:"});
        // Each kind shows whole in the closed drop-down.
        QStyleOptionComboBox option;
        option.initFrom(KindOf(f));
        const QRect textArea = KindOf(f)->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                  QStyle::SC_ComboBoxEditField, KindOf(f));
        for (const QString& name : kKindNames) {
            QVERIFY2(KindOf(f)->fontMetrics().horizontalAdvance(name) <= textArea.width(), qPrintable(name));
        }
    }

    void selectingShowsTheKind_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("long") << "Lantus" << kKindNames[1];
        QTest::newRow("rapid") << "Humalog" << kKindNames[0];
        QTest::newRow("mixed") << "Mixtard" << kKindNames[2];
        QTest::newRow("not said") << "Metformin" << kOther;
        QTest::newRow("another program's word") << "Odd one" << kOther;
    }

    // Showing a kind stores nothing.
    void selectingShowsTheKind() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        ConfigFixture f(kMedicines);
        QCOMPARE(f.open(), 0);
        const auto stored = f.db.rows(kStoredKinds);
        Select(f, name);
        QCOMPARE(KindOf(f)->currentText(), shown);
        QVERIFY(f.boxes.calls().empty());
        QCOMPARE(f.db.rows(kStoredKinds), stored);
    }

    // Reached with Tab from the list, changed with the arrow keys, each change stored at once.
    void arrowsStoreTheKindAtOnce() {
        ConfigFixture f(kMedicines);
        QCOMPARE(f.open(), 0);
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        Select(f, "Humalog");
        QTest::keyClick(f.window->Control(ConfigIds::kMedicineList), Qt::Key_Tab);
        QCOMPARE(f.window->focusWidget(), KindOf(f));
        QTest::keyClick(KindOf(f), Qt::Key_Down);
        QCOMPARE(KindOf(f)->currentText(), kKindNames[1]);
        QCOMPARE(f.db.rows("SELECT kind FROM medtype WHERE id = 2"),
                 (std::vector<TempDatabase::Row>{{"long"}}));
        QTest::keyClick(KindOf(f), Qt::Key_Down);
        QTest::keyClick(KindOf(f), Qt::Key_Down);
        QCOMPARE(f.db.rows("SELECT kind FROM medtype WHERE id = 2"),
                 (std::vector<TempDatabase::Row>{{"other"}}));
        QTest::keyClick(KindOf(f), Qt::Key_Home);
        QCOMPARE(f.db.rows(kStoredKinds), (std::vector<TempDatabase::Row>{{"1", "Lantus", "long"},
                                                                          {"2", "Humalog", "rapid"},
                                                                          {"3", "Metformin", "<null>"},
                                                                          {"4", "Odd one", "weird"},
                                                                          {"5", "Mixtard", "mixed"}}));
        // The list keeps its selection; the kind shown is still the stored one.
        QCOMPARE(f.selected(ConfigIds::kMedicineList), QStringLiteral("Humalog"));
        Select(f, "Lantus");
        Select(f, "Humalog");
        QCOMPARE(KindOf(f)->currentText(), kKindNames[0]);
        QVERIFY(f.boxes.calls().empty());
    }

    // A new medicine is "Other (not insulin)" unless another kind is chosen before Add.
    void newMedicineTakesTheKindChosenBeforeAdding() {
        ConfigFixture f(kMedicines);
        QCOMPARE(f.open(), 0);
        QTest::keyClick(KindOf(f), Qt::Key_Home);
        QCOMPARE(KindOf(f)->currentText(), kKindNames[0]);
        const auto before = f.db.rows(kStoredKinds);
        f.type(ConfigIds::kMedicineName, "Fiasp");
        f.click(ConfigIds::kMedicineAdd);
        QCOMPARE(f.boxes.texts(), QStringList({"Done!"}));
        QCOMPARE(f.db.rows("SELECT kind FROM medtype WHERE name = 'Fiasp'"),
                 (std::vector<TempDatabase::Row>{{"rapid"}}));
        QCOMPARE(f.db.rows(kStoredKinds).size(), before.size() + 1);
        // The next one starts again as not insulin.
        QCOMPARE(KindOf(f)->currentText(), kOther);
        f.boxes.clear();
        f.type(ConfigIds::kMedicineName, "Vitamin D");
        f.click(ConfigIds::kMedicineAdd);
        QCOMPARE(f.boxes.texts(), QStringList({"Done!"}));
        QCOMPARE(f.db.rows("SELECT kind FROM medtype WHERE name = 'Vitamin D'"),
                 (std::vector<TempDatabase::Row>{{"other"}}));
    }

    // Clear readies the form for a new medicine: the list's selection goes, and with it its kind.
    void clearLeavesTheSelectedKind() {
        ConfigFixture f(kMedicines);
        QCOMPARE(f.open(), 0);
        Select(f, "Lantus");
        QCOMPARE(KindOf(f)->currentText(), kKindNames[1]);
        f.click(ConfigIds::kMedicineClear);
        QCOMPARE(f.selected(ConfigIds::kMedicineList), QString());
        QCOMPARE(KindOf(f)->currentText(), kOther);
        QTest::keyClick(KindOf(f), Qt::Key_Up);
        QCOMPARE(f.db.rows("SELECT kind FROM medtype WHERE id = 1"),
                 (std::vector<TempDatabase::Row>{{"long"}}));
    }

    void kindOfAMedicineGoneMeanwhile() {
        ConfigFixture f(kMedicines);
        QCOMPARE(f.open(), 0);
        Select(f, "Humalog");
        f.db.exec("DELETE FROM medtype WHERE id = 2;");
        QTest::keyClick(KindOf(f), Qt::Key_Down);
        QCOMPARE(f.boxes.texts(),
                 QStringList({"Nothing was changed: the name picked is no longer in the list."}));
        QVERIFY(!f.items(ConfigIds::kMedicineList).contains("Humalog"));
        QCOMPARE(f.db.rows("SELECT count(*) FROM medtype"), (std::vector<TempDatabase::Row>{{"4"}}));
    }

    // A diary of the first kind keeps no kinds: the choice is shown disabled and
    // empty, and a medicine is added without one.
    void diaryOfTheFirstKindShowsNoKind() {
        ConfigFixture f(std::string(kDiaryOfTheFirstKind) + "INSERT INTO medtype (name) VALUES ('Lantus');");
        QCOMPARE(f.open(), 0);
        QVERIFY(!f.window->KeepsMedicineKinds());
        QVERIFY(!KindOf(f)->isEnabled());
        QCOMPARE(KindOf(f)->currentIndex(), -1);
        Select(f, "Lantus");
        QCOMPARE(KindOf(f)->currentIndex(), -1);
        f.type(ConfigIds::kMedicineName, "Fiasp");
        f.click(ConfigIds::kMedicineAdd);
        QCOMPARE(f.boxes.texts(), QStringList({"Done!"}));
        QCOMPARE(f.db.rows("SELECT * FROM medtype ORDER BY id"),
                 (std::vector<TempDatabase::Row>{{"1", "Lantus"}, {"2", "Fiasp"}}));
    }
};

std::unique_ptr<QObject> MakeMedicineKindTests() {
    return std::make_unique<MedicineKindTests>();
}

#include "test_medicine_kinds.moc"
