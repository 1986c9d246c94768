// The import's messages under a translation: a refused row's reason and the
// import's error in the language loaded, with their numbers in place and the
// plural form the count asks for; English again once English is loaded.
#include "transfer_fixture.h"

#include "database_connection.h"
#include "foreign.h"
#include "language.h"

#include <QLocale>
#include <QTest>

#include <sstream>

namespace {

const std::string kHeader = "timestamp,medicine,site,smbg,calories,a1c,carbs,notes\n";
const std::string kGood = "2024-01-01 08:00:00,insulin aspart,Abdomen left,6.5,120,7.1,45,fine\n";

} // namespace

// The language is state of the whole process: a test loads the one it needs before it imports, and
// cleanup puts English back.
class TranslatedMessageTests : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this after each data row, also after one that failed. Without it the next test
    // would start with the German or Polish texts still loaded.
    void cleanup() { InstallTranslations(QLocale::c()); }

    // The first German row has seven fields. The second has all eight but a 30 February, so its
    // reason quotes a value instead of a count. The Polish rows with 1, 3 and 5 fields reach the
    // three forms in turn: pole, pola, pól.
    void refusedRowSaysWhyInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<std::string>("row");
        QTest::addColumn<std::string>("reason");
        QTest::newRow("German") << "de_DE" << std::string("2024-01-02 08:00:00,a,b,1,2,3,4\n")
                                << std::string("falsche Spaltenzahl: 7 Felder, 8 erwartet");
        QTest::newRow("German, a date") << "de_DE" << std::string("2024-02-30 08:00:00,a,b,1,2,3,4,n\n")
                                        << std::string("kein Datum mit Uhrzeit (YYYY-MM-DD HH:MM:SS): "
                                                       "'2024-02-30 08:00:00'");
        // Polish has three plural forms: one, a few (2-4) and many.
        QTest::newRow("Polish, one field")
            << "pl_PL" << std::string("x\n")
            << std::string("nieprawidłowa liczba kolumn: 1 pole, oczekiwano 8");
        QTest::newRow("Polish, three fields")
            << "pl_PL" << std::string("x,y,z\n")
            << std::string("nieprawidłowa liczba kolumn: 3 pola, oczekiwano 8");
        QTest::newRow("Polish, five fields")
            << "pl_PL" << std::string("v,w,x,y,z\n")
            << std::string("nieprawidłowa liczba kolumn: 5 pól, oczekiwano 8");
        QTest::newRow("English") << "C" << std::string("v,w,x,y,z\n")
                                 << std::string("wrong column count: 5 fields, 8 expected");
    }

    void refusedRowSaysWhyInTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(std::string, row);
        QFETCH(std::string, reason);
        // Has to come before the import, because the outcome carries the reason as finished text
        // in the language loaded at that time.
        InstallTranslations(QLocale(locale));
        TempDatabase db;
        const ImportOutcome outcome = ImportText(db.filePath(), kHeader + kGood + row);
        QCOMPARE(outcome.refused, (std::vector<RefusedRow>{{3, reason}}));
        // The good row is counted as added although written is false: without an option to skip
        // refused rows, a single one holds back the whole import.
        QCOMPARE(outcome.added, std::int64_t{1});
        QVERIFY(!outcome.written);
    }

    // The error of the import as a whole: the file is not the export it was taken for.
    void importErrorSaysWhyInTheLanguage_data() {
        // start and end enclose the list of missing columns, so the rows here do not depend on the
        // full list or its order.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<std::string>("start");
        QTest::addColumn<std::string>("end");
        QTest::newRow("German") << "de_DE" << std::string("keine der ersten 30 Zeilen enthält die Spalten ")
                                << std::string(
                                       " (erwartet für: Dexcom-Clarity-Export); nur englischsprachige "
                                       "Exporte werden gelesen: Exportieren Sie die Datei erneut auf "
                                       "Englisch oder importieren Sie sie mit einer Zuordnung ihrer "
                                       "Spalten");
        QTest::newRow("English") << "C" << std::string("no line among the first 30 has the columns ")
                                 << std::string(" of a Dexcom Clarity export; only English exports are read: "
                                                "export the file again in English, or import it with a "
                                                "mapping of its columns");
    }

    void importErrorSaysWhyInTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(std::string, start);
        QFETCH(std::string, end);
        InstallTranslations(QLocale(locale));
        TempDatabase db;
        // German titles, so the search for the English ones finds nothing. It ends after these two
        // lines, although the message speaks of the first 30.
        std::istringstream file("Index,Zeitstempel,Ereignistyp\n1,2024-01-01T08:00:00,EGV\n");
        // Chosen by its id and not from the content, so the Dexcom reader gets the file whatever
        // its titles are.
        const ForeignFormat* dexcom = ForeignFormatById("dexcom");
        QVERIFY(dexcom != nullptr);
        // Reads from file, which is declared earlier and therefore outlives it.
        ForeignEntrySource source(dexcom->open(file), ForeignImportChoices{});
        DatabaseConnection connection;
        const ImportOutcome outcome = ImportEntries(connection, db.filePath(), source, ImportOptions{});
        // The failure is reported in outcome.error and not thrown, so the test can compare its
        // text.
        QVERIFY2(outcome.error.starts_with(start) && outcome.error.ends_with(end), outcome.error.c_str());
        // The columns named between them are the export's own titles, never translated.
        QVERIFY2(outcome.error.find("Timestamp") != std::string::npos, outcome.error.c_str());
        QVERIFY(!outcome.written);
    }
};

// Hands the tests over as a QObject that the caller owns, since the class is defined in this
// source file.
std::unique_ptr<QObject> MakeTranslatedMessageTests() {
    return std::make_unique<TranslatedMessageTests>();
}

#include "test_translated_messages.moc"
