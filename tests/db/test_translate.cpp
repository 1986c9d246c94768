// FormatText puts the arguments where the pattern's %1 to %9 stand, in any
// order, so that a translation may move them; what names no argument stays.
#include "translate.h"

#include <QTest>

#include <memory>
#include <string>
#include <vector>

// QtTest keeps column values in QVariant, so types that Qt does not know must be declared before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<std::string>)

class TranslateTests : public QObject {
    Q_OBJECT

  private slots:
    // QtTest calls this slot first and then runs the slot of the same name without _data once for
    // each row.
    void formatTextPlacesTheArguments_data() {
        QTest::addColumn<std::string>("pattern");
        QTest::addColumn<std::vector<std::string>>("arguments");
        QTest::addColumn<std::string>("text");
        using Args = std::vector<std::string>;
        QTest::newRow("in order") << std::string("%1 fields, %2 expected") << Args{"7", "8"}
                                  << std::string("7 fields, 8 expected");
        QTest::newRow("reordered") << std::string("oczekiwano %2, jest %1") << Args{"7", "8"}
                                   << std::string("oczekiwano 8, jest 7");
        QTest::newRow("one twice") << std::string("\"%1\" in \"%1\"") << Args{"sgv"}
                                   << std::string("\"sgv\" in \"sgv\"");
        // Two arguments for three places: %1 and %2 are filled, and %3 stays in the text as it was
        // written.
        QTest::newRow("missing argument")
            << std::string("%1 reads only as %2 or %3") << Args{"'1/2/24'", "dmy"}
            << std::string("'1/2/24' reads only as dmy or %3");
        QTest::newRow("no arguments")
            << std::string("header on line %1") << Args{} << std::string("header on line %1");
        // In %%1 the first percent sign is plain text and the %1 after it is a place, so the
        // argument x gives %x. There is no escape for a percent sign, and %0 is not a place, as
        // the numbers start at 1.
        QTest::newRow("% not followed by a digit")
            << std::string("100% of %1, 50 %, %n and %%1 and %0") << Args{"x"}
            << std::string("100% of x, 50 %, %n and %x and %0");
        // The last percent sign has no character after it, so looking for a digit must not run
        // past the end of the pattern.
        QTest::newRow("% at the end") << std::string("%1 %") << Args{"a"} << std::string("a %");
        // An argument's own %2 is text, not a place for the next argument.
        QTest::newRow("argument holding a placeholder")
            << std::string("%1 then %2") << Args{"%2", "b"} << std::string("%2 then b");
        // The characters around the places and in the arguments take several bytes in UTF-8 and
        // must come through whole.
        QTest::newRow("UTF-8 around")
            << std::string("plik «%1» — %2") << Args{"ä.csv", "ż"} << std::string("plik «ä.csv» — ż");
    }

    void formatTextPlacesTheArguments() {
        QFETCH(std::string, pattern);
        QFETCH(std::vector<std::string>, arguments);
        QFETCH(std::string, text);
        std::string formatted;
        // A braced list has its length fixed in the source, so the vector is spelled out once for
        // each size. The default branch reads two elements and ignores further ones: a row with
        // three arguments needs a case of its own.
        switch (arguments.size()) {
        case 0:
            formatted = FormatText(pattern, {});
            break;
        case 1:
            formatted = FormatText(pattern, {arguments[0]});
            break;
        default:
            formatted = FormatText(pattern, {arguments[0], arguments[1]});
            break;
        }
        QCOMPARE(formatted, text);
    }

    // Without a translator (the folders without Qt on their own), the English
    // text comes back, the count in place of %n.
    void translateWithoutATranslatorGivesTheEnglish() {
        QCOMPARE(Translate("Import", "not a JSON object"), std::string("not a JSON object"));
        // The count 3 replaces %n, while %1 is left standing for a later FormatText.
        QCOMPARE(Translate("Import", "wrong column count: %n fields, %1 expected", nullptr, 3),
                 std::string("wrong column count: 3 fields, %1 expected"));
    }
};

std::unique_ptr<QObject> MakeTranslateTests() {
    return std::make_unique<TranslateTests>();
}

#include "test_translate.moc"
