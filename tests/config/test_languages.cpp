// The Configure window in another language: the medicine kinds and the
// messages it makes translated, the kinds still stored by what they are.
#include "config_fixture.h"
#include "resources/config_ids.h"

#include "controls.h"
#include "language.h"

#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {
// Kinds are stored as fixed words, not as the text shown. Both tests act on Humalog, id 2: its
// kind goes from rapid to long in one, and its entries block the delete in the other.
const std::string kMedicines = "INSERT INTO medtype (id, name, kind) VALUES (1, 'Lantus', 'long'),"
                               " (2, 'Humalog', 'rapid');";

// The window owns the box, so the pointer is good only as long as the fixture lives.
SortedComboBox* KindOf(const ConfigFixture& f) {
    return f.window->ControlAs<SortedComboBox>(ConfigIds::kMedicineKind);
}
} // namespace

// Each data row installs its translation first and opens the window after that, so that the window
// is built with the language already in place. Translations belong to the whole application and
// outlive the window.
class ConfigLanguageTests : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this after each data row, even a failed one, so no language carries over into
    // the next row or into other tests.
    void cleanup() { InstallTranslations(QLocale::c()); }

    // The names are in the order of the box, and that order is what links them to the stored
    // words: place 0 is rapid and place 1 is long. A translation may change the text but not the
    // order.
    void kindsInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("kinds");
        QTest::newRow("German") << "de_DE"
                                << QStringList{"Schnell wirkend (Mahlzeit, Korrektur)",
                                               "Lang wirkend (basal)", "Mischinsulin",
                                               "Anderes (kein Insulin)"};
        QTest::newRow("French") << "fr_FR"
                                << QStringList{QString::fromUtf8("Rapide (repas et corrections)"),
                                               QString::fromUtf8("Lente (basale)"),
                                               QString::fromUtf8("Mélange"),
                                               QString::fromUtf8("Autre (pas d'insuline)")};
        QTest::newRow("Polish") << "pl_PL"
                                << QStringList{QString::fromUtf8("Szybkodziałająca (posiłki, korekty)"),
                                               QString::fromUtf8("Długodziałająca (bazalna)"),
                                               QString::fromUtf8("Mieszanka"),
                                               QString::fromUtf8("Inny lek (nie insulina)")};
    }

    // Offered in the language, each whole in the field; picking one by the
    // keyboard stores the kind of its place, whatever its text.
    void kindsInTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QStringList, kinds);
        InstallTranslations(QLocale(locale));
        ConfigFixture f(kMedicines);
        QCOMPARE(f.open(), 0);
        SortedComboBox* kind = KindOf(f);
        QCOMPARE(ComboItems(kind), kinds);
        QStyleOptionComboBox option;
        option.initFrom(kind);
        // The style works out the part of the box left for text, without frame and arrow. Each
        // name's width in the box's own font must fit in it; a longer translation fails, with the
        // name in the message.
        const QRect textArea =
            kind->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, kind);
        for (const QString& name : kinds) {
            QVERIFY2(kind->fontMetrics().horizontalAdvance(name) <= textArea.width(), qPrintable(name));
        }
        f.window->activateWindow();
        // Tab moves the focus reliably only in an active window, so the test waits for that before
        // it sends keys.
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        auto* list = f.window->ControlAs<QListWidget>(ConfigIds::kMedicineList);
        const QList<QListWidgetItem*> found = list->findItems(QStringLiteral("Humalog"), Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        // The item's rectangle is in viewport coordinates, so the click has to go to the viewport
        // and not to the list. A single click is enough to show the medicine's kind.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
        QCOMPARE(kind->currentText(), kinds[0]);
        QTest::keyClick(list, Qt::Key_Tab);
        QCOMPARE(f.window->focusWidget(), kind);
        // One step down goes from place 0 to place 1. The new kind is stored at once, without a
        // click on Add, and as "long" in all three languages.
        QTest::keyClick(kind, Qt::Key_Down);
        QCOMPARE(kind->currentText(), kinds[1]);
        QCOMPARE(f.db.rows("SELECT kind FROM medtype WHERE id = 2"),
                 (std::vector<TempDatabase::Row>{{"long"}}));
        QVERIFY(f.boxes.calls().empty());
    }

    // The count of entries that keep a medicine from being deleted, in each of
    // the language's plural forms (Polish has three).
    void refusedDeleteCountsInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("message");
        const QString german = QString::fromUtf8(
            " dieses Medikament, daher kann es nicht gelöscht werden, ohne die Einträge auszublenden. "
            "Benennen Sie es stattdessen um.");
        QTest::newRow("German, one") << "de_DE" << 1
                                     << QString::fromUtf8(
                                            "1 Eintrag verwendet dieses Medikament, daher kann es "
                                            "nicht gelöscht werden, ohne diesen Eintrag "
                                            "auszublenden. Benennen Sie es stattdessen um.");
        QTest::newRow("German, two") << "de_DE" << 2 << QString::fromUtf8("2 Einträge verwenden") + german;
        const QString polish = QString::fromUtf8(
            " tego leku, więc nie można go usunąć bez ukrycia tych wpisów. Zamiast tego można zmienić "
            "jego nazwę.");
        QTest::newRow("Polish, one") << "pl_PL" << 1
                                     << QString::fromUtf8(
                                            "1 wpis używa tego leku, więc nie można go usunąć bez "
                                            "ukrycia tego wpisu. Zamiast tego można zmienić jego "
                                            "nazwę.");
        QTest::newRow("Polish, few") << "pl_PL" << 3 << QString::fromUtf8("3 wpisy używają") + polish;
        QTest::newRow("Polish, many") << "pl_PL" << 5 << QString::fromUtf8("5 wpisów używa") + polish;
        QTest::newRow("English, one") << "C" << 1
                                      << "1 entry uses this medicine, so it cannot be deleted without hiding "
                                         "them. Rename it instead.";
    }

    void refusedDeleteCountsInTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(int, entries);
        QFETCH(QString, message);
        InstallTranslations(QLocale(locale));
        // The entries made below all point at site 1, so it has to exist.
        std::string setup = kMedicines + "INSERT INTO medlocation (id, name) VALUES (1, 'Thigh');";
        for (int i = 0; i < entries; ++i) {
            // Gives each entry its own day: 3 entries get 2026-01-01 to 2026-01-03. The "0" is
            // fixed text, so this works for up to 9 entries.
            setup += "INSERT INTO entry (ts, medid, locid) VALUES ('2026-01-0" + std::to_string(i + 1) +
                     " 07:30:00', 2, 1);";
        }
        ConfigFixture f(setup);
        QCOMPARE(f.open(), 0);
        // Delete acts on the medicine picked by the double click.
        QVERIFY(f.doubleClick(ConfigIds::kMedicineList, QStringLiteral("Humalog")));
        f.click(ConfigIds::kMedicineDelete);
        QCOMPARE(f.boxes.texts(), QStringList{message});
        // The message alone would not show that the delete was held back, so the row itself is
        // looked up as well.
        QCOMPARE(f.db.rows("SELECT count(*) FROM medtype WHERE id = 2").front().front(), std::string("1"));
    }
};

std::unique_ptr<QObject> MakeConfigLanguageTests() {
    return std::make_unique<ConfigLanguageTests>();
}

#include "test_languages.moc"
