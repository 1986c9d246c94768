// The language the program speaks and the forms of its numbers and dates:
// which translation a locale loads, and that a shown number reads back as the
// stored one in every language.
#include "language.h"
#include "translate.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

class LanguageFormTests : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this after each data row, also when a failed comparison has left the test
    // early, so no translation leaks into the next row.
    void cleanup() { InstallTranslations(QLocale::c()); }

    void loadsTheTranslationOfTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("C") << "C"
                           << "";
        // An empty language stands for the built-in English texts, so American English expects no
        // translation, just as the C locale does.
        QTest::newRow("American English") << "en_US"
                                          << "";
        QTest::newRow("German") << "de_DE"
                                << "de";
        // The country plays no part in the reported language: de_AT has to give plain "de", as
        // de_DE does.
        QTest::newRow("Austrian German") << "de_AT"
                                         << "de";
        QTest::newRow("Belgian Dutch") << "nl_BE"
                                       << "nl";
        QTest::newRow("Polish") << "pl_PL"
                                << "pl";
        QTest::newRow("Brazilian Portuguese, not translated") << "pt_BR"
                                                              << "";
    }
    void loadsTheTranslationOfTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        InstallTranslations(QLocale(locale));
        QCOMPARE(TranslationLanguage(), language);
        // Without a translation the stored forms are shown, whatever the locale writes.
        if (language.isEmpty()) {
            QCOMPARE(ShownLocale().language(), QLocale::C);
        }
    }

    // The rows show the same stored number, 6.1, and the same stored time stamp in the forms of
    // different locales. American English expects the stored form, not month first, since no
    // translation is loaded for it.
    void numbersAndDatesAsTheLanguageWrites_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shownNumber");
        QTest::addColumn<QString>("shownTimestamp");
        QTest::newRow("C") << "C"
                           << "6.1"
                           << "2026-03-05 07:04:09";
        QTest::newRow("American English") << "en_US"
                                          << "6.1"
                                          << "2026-03-05 07:04:09";
        QTest::newRow("German") << "de_DE"
                                << "6,1"
                                << "05.03.2026 07:04:09";
        QTest::newRow("French") << "fr_FR"
                                << "6,1"
                                << "05/03/2026 07:04:09";
        QTest::newRow("Dutch") << "nl_NL"
                               << "6,1"
                               << "05-03-2026 07:04:09";
        // Polish drops the leading zero of the day but keeps that of the month, so 2026-03-05
        // becomes 5.03.2026.
        QTest::newRow("Polish") << "pl_PL"
                                << "6,1"
                                << "5.03.2026 07:04:09";
    }
    void numbersAndDatesAsTheLanguageWrites() {
        QFETCH(QString, locale);
        QFETCH(QString, shownNumber);
        QFETCH(QString, shownTimestamp);
        InstallTranslations(QLocale(locale));
        QCOMPARE(ShownNumber(QStringLiteral("6.1")), shownNumber);
        // The overload for a double takes the number of decimals; with one decimal it has to agree
        // with the overload for stored text.
        QCOMPARE(ShownNumber(6.1, 1), shownNumber);
        QCOMPARE(ShownTimestamp(u"2026-03-05 07:04:09"), shownTimestamp);
        // What is shown, and a point, read back as the stored form; no group separator creeps in.
        QCOMPARE(TypedNumber(shownNumber), QStringLiteral("6.1"));
        // German groups thousands with a point, yet a typed 6.1 has to stay 6.1 and not turn into
        // 61.
        QCOMPARE(TypedNumber(QStringLiteral("6.1")), QStringLiteral("6.1"));
        // The two overloads are compared with each other instead of a fixed text, so one line
        // serves every row.
        QCOMPARE(ShownNumber(1234.5, 1), ShownNumber(QStringLiteral("1234.5")));
        // A text that is not a time stamp is left as it is.
        QCOMPARE(ShownTimestamp(u"yesterday"), QStringLiteral("yesterday"));
    }

    // Translate works with std::string, so its result is held against Qt's own lookup for the same
    // context and source. The fixed German text is needed as well: if both lookups fell back to
    // English, they would still agree with each other.
    void theFoldersWithoutQtSpeakTheSameLanguage() {
        InstallTranslations(QLocale(QStringLiteral("de_DE")));
        const std::string german = Translate("MenuEntry", "Diabetes Diary");
        QCOMPARE(QString::fromStdString(german), QCoreApplication::translate("MenuEntry", "Diabetes Diary"));
        QCOMPARE(QString::fromStdString(german), QStringLiteral("Diabetes-Tagebuch"));
        // Switching back within the same test shows that Translate follows the translation now
        // installed and returns the source text when there is none.
        InstallTranslations(QLocale::c());
        QCOMPARE(Translate("MenuEntry", "Diabetes Diary"), std::string("Diabetes Diary"));
    }

    void pseudoTextKeepsPlaceholdersAndGrows_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("label") << "Date:";
        QTest::newRow("placeholders and a mnemonic") << "&Delete %1 of %n entries?";
        QTest::newRow("two lines") << "First line\nsecond line";
    }
    void pseudoTextKeepsPlaceholdersAndGrows() {
        QFETCH(QString, text);
        const QString pseudo = PseudoText(text);
        QVERIFY(pseudo.startsWith(QChar(kPseudoOpen)));
        QVERIFY(pseudo.endsWith(QChar(kPseudoClose)));
        // The source has to survive as one unbroken piece, which keeps %1, %n, the mnemonic's
        // ampersand and the line break intact. Growth can therefore only be added around it.
        QVERIFY(pseudo.contains(text));
        // At least 40 % longer, plus two characters for the markers. Multiplying before dividing
        // matters in whole numbers: "Date:" has 5 characters, 5 * 14 / 10 gives 7, so 9 are
        // required.
        QVERIFY(pseudo.size() >= text.size() * 14 / 10 + 2);
        // An empty text gets no markers, so a control without text stays without one.
        QVERIFY(PseudoText(QString()).isEmpty());
    }
};

std::unique_ptr<QObject> MakeLanguageFormTests() {
    return std::make_unique<LanguageFormTests>();
}

#include "test_language_forms.moc"
