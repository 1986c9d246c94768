// The Import window in another language: the preview's counts in the
// language's plural forms, its choice of none known by its place, and the
// message after the import.
#include "form_driver.h"
#include "transfer_ui_fixture.h"

#include "controls.h"
#include "language.h"
#include "resources/transfer_ids.h"

#include <QTest>

namespace {
// The columns in the order the two rows below fill them.
const std::string kHeader = "timestamp,medicine,site,smbg,calories,a1c,carbs,notes\n";
} // namespace

class TransferLanguageTests : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this after each test function and each of its data rows, also when a check
    // failed. Translations hold for the whole program, so without it the tests that run next would
    // meet German or Polish texts.
    void cleanup() { InstallTranslations(QLocale::c()); }

    // All rows use the same file and choices; only the language differs. The counts 2, 1 and 0 are
    // picked to need different plural forms.
    void previewCountsInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("none");
        QTest::addColumn<QString>("before"); // the counts with none chosen
        QTest::addColumn<QString>("after");  // and with a medicine and a site
        QTest::addColumn<QString>("done");
        QTest::newRow("German")
            << "de_DE"
            << "(keine)"
            << QString::fromUtf8("2 neue Einträge, 0 bereits im Tagebuch (ausgelassen), 0 "
                                 "abgelehnte Zeilen.")
            << QString::fromUtf8("1 neuer Eintrag, 1 bereits im Tagebuch (ausgelassen), 0 "
                                 "abgelehnte Zeilen.")
            << QString::fromUtf8("1 Eintrag wurde dem Tagebuch hinzugefügt. 1 Eintrag war "
                                 "bereits vorhanden und wurde ausgelassen.");
        // Polish needs more forms than German or English: 1 takes wpis, 2 takes wpisy, and 0 takes
        // the genitive plural, as in wierszy.
        QTest::newRow("Polish") << "pl_PL" << QString::fromUtf8("(brak)")
                                << QString::fromUtf8("2 nowe wpisy, 0 już w dzienniczku (pominięte), 0 "
                                                     "odrzuconych wierszy.")
                                << QString::fromUtf8("1 nowy wpis, 1 już w dzienniczku (pominięte), 0 "
                                                     "odrzuconych wierszy.")
                                << QString::fromUtf8("Dodano do dzienniczka 1 wpis. 1 wpis był już w "
                                                     "dzienniczku i został pominięty.");
        // The C locale stands for the texts as written in the source, without a translation.
        QTest::newRow("English") << "C"
                                 << "(none)"
                                 << "2 new entries, 0 already in the diary (left out), 0 refused rows."
                                 << "1 new entry, 1 already in the diary (left out), 0 refused rows."
                                 << "1 entry was added to your diary. 1 entry was there already and was left "
                                    "out.";
    }

    void previewCountsInTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, none);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, done);
        // Set before the fixture opens the main window, so that its texts and those of the preview
        // are made in this language.
        InstallTranslations(QLocale(locale));
        // A medicine whose name sorts before the parenthesis of none: none stays first.
        TransferFixture f(OneEntryDiary() + "INSERT INTO medtype (id, name) VALUES (2, '!quick');");
        QCOMPARE(f.open(), 0);
        const QString file =
            WriteFile("bare.csv", kHeader + "2024-03-01 08:00:00,,,4,,,,\n" +
                                      "2024-01-01 08:00:00,,Abdomen left,6.5,120,7.1,45,fine\n");
        Preview(f, file, [&](CVQImportDlg& preview) {
            QCOMPARE(ComboItems(ComboOf(preview, ImportIds::kMedicine)),
                     QStringList({none, "!quick", "Lantus"}));
            // The row without a medicine does not yet equal the diary's entry, so both are new:
            // the plural form for 2.
            QCOMPARE(LabelText(preview, ImportIds::kCounts), before);
            ChooseItem(ComboOf(preview, ImportIds::kMedicine), "Lantus");
            ChooseItem(ComboOf(preview, ImportIds::kSite), "Abdomen left");
            // Once Lantus is filled in, that row is a duplicate, which leaves one new entry and
            // asks for the singular.
            QCOMPARE(LabelText(preview, ImportIds::kCounts), after);
            ClickControl(preview, kIdOk);
        });
        QCOMPARE(f.main.boxes.texts(), QStringList{done});
        // The list shows !quick, with id 2, before Lantus, with id 1. The stored medid of 1 proves
        // that the choice is turned into the id of the chosen name, and that the extra first item
        // for none does not shift it.
        QCOMPARE(TextsOf(f.main.db.rows("SELECT ts, medid, locid, plvl FROM entry ORDER BY ts")),
                 QStringList({"2024-01-01 08:00:00|1|1|6.5", "2024-03-01 08:00:00|1|1|4"}));
    }
};

// The class is defined in this source file, so main.cpp gets at it through this function.
std::unique_ptr<QObject> MakeTransferLanguageTests() {
    return std::make_unique<TransferLanguageTests>();
}

#include "test_languages.moc"
