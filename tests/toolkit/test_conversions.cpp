// Pure conversions: dialog units to pixels, a font's base units, report column
// widths, the sorted insert position and the application name.
#include "application.h"
#include "controls.h"
#include "dialog_units.h"
#include "report_list.h"
#include "toolkit_fixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include <cmath>

// Checks the toolkit's conversion helpers against tables of inputs and expected results. Qt Test
// pairs each test slot with the slot of the same name plus _data: the data slot runs first and
// fills the table, then the test slot runs once per row and reads that row with QFETCH. Columns
// are found by name and type, so a changed column has to change in both slots. The slots share no
// members, so none depends on another having run.
class ConversionTests : public QObject {
    Q_OBJECT

  private slots:
    void dialogUnitsToPixels_data() {
        QTest::addColumn<QRect>("units");
        QTest::addColumn<QSize>("base");
        QTest::addColumn<QRect>("pixels");
        // x and width scale by base.width / 4, y and height by base.height / 8, each rounded half away from
        // zero.
        QTest::newRow("exact") << QRect(4, 8, 40, 16) << QSize(6, 13) << QRect(6, 13, 60, 26);
        QTest::newRow("zero") << QRect(0, 0, 0, 0) << QSize(7, 15) << QRect(0, 0, 0, 0);
        // 1 * 7 / 4 is 1.75 and 1 * 13 / 8 is 1.625, both 2; 3 * 7 / 4 is 5.25 and 3 * 13 / 8 is
        // 4.875, both 5.
        QTest::newRow("quarters round") << QRect(1, 1, 3, 3) << QSize(7, 13) << QRect(2, 2, 5, 5);
        // The width scales by itself, not as the distance between scaled edges: 6 units give 10.5,
        // so 11, while edges at 2 and 8 units would give 4 and 14, only 10 apart.
        QTest::newRow("halves round up") << QRect(2, 4, 6, 4) << QSize(7, 13) << QRect(4, 7, 11, 7);
        // Only x (1.25) and y (3.375) lie below the half; the width 3.75 and the height 5.625 go
        // up to 4 and 6.
        QTest::newRow("below half rounds down") << QRect(1, 3, 3, 5) << QSize(5, 9) << QRect(1, 3, 4, 6);
        QTest::newRow("negative half away from zero")
            << QRect(-2, -4, 2, 4) << QSize(7, 13) << QRect(-4, -7, 4, 7);
        QTest::newRow("large") << QRect(372, 290, 1000, 800) << QSize(7, 16) << QRect(651, 580, 1750, 1600);
    }

    void dialogUnitsToPixels() {
        QFETCH(QRect, units);
        QFETCH(QSize, base);
        QFETCH(QRect, pixels);
        QCOMPARE(DialogUnitsToPixels(units, base), pixels);
        // The overload for a bare size has to round exactly as the one for a rectangle does.
        QCOMPARE(DialogUnitsToPixels(units.size(), base), pixels.size());
    }

    void baseUnitsOfAFont_data() {
        QTest::addColumn<QFont>("font");
        // The family need not be installed: the expected values are measured from the same QFont,
        // so they hold for whatever font Qt substitutes.
        QTest::newRow("dialog font") << QFont(QStringLiteral("MS Shell Dlg"), 8);
        QTest::newRow("large") << QFont(QStringLiteral("MS Shell Dlg"), 20);
        QTest::newRow("application font") << QApplication::font();
        QTest::newRow("monospace") << QFont(QStringLiteral("Monospace"), 10);
    }

    void baseUnitsOfAFont() {
        QFETCH(QFont, font);
        const QFontMetrics metrics(font);
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        // Dividing by 52.0 keeps the fraction that the rounding check below needs.
        const double average = metrics.horizontalAdvance(letters) / 52.0;
        const QSize base = DialogBaseUnits(font);
        QVERIFY2(std::abs(base.width() - average) <= 0.5, qPrintable(QString::number(average)));
        QCOMPARE(base.width(), static_cast<int>(std::floor(average + 0.5)));
        QCOMPARE(base.height(), metrics.height());
        QVERIFY(base.width() > 0);
    }

    void reportColumnWidthsGrowWithTheFont_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("base");
        QTest::addColumn<int>("scaled");
        QTest::newRow("classic font") << 100 << QSize(6, 13) << 100;
        // The scale is base.width / 6 with the fraction cut off: 100 * 7 / 6 is 116.67, giving
        // 116.
        QTest::newRow("wider font") << 100 << QSize(7, 15) << 116;
        QTest::newRow("double") << 75 << QSize(12, 26) << 150;
        // Columns never shrink: 100 * 5 / 6 would be 83, but the width stays 100.
        QTest::newRow("narrower font keeps the width") << 100 << QSize(5, 11) << 100;
        QTest::newRow("zero") << 0 << QSize(9, 18) << 0;
    }

    void reportColumnWidthsGrowWithTheFont() {
        QFETCH(int, width);
        QFETCH(QSize, base);
        QFETCH(int, scaled);
        QCOMPARE(ScaledColumnWidth(width, base), scaled);
    }

    void sortedInsertPosition_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        const QStringList items{"apple", "Banana", "banana", "cherry"};
        QTest::newRow("empty") << QStringList() << "x" << 0;
        QTest::newRow("first") << items << "Aardvark" << 0;
        QTest::newRow("last") << items << "date" << 4;
        // A new item goes behind its equals: "Banana" and "banana" hold 1 and 2, so the position
        // is 3.
        QTest::newRow("after equal ignoring case") << items << "BANANA" << 3;
        QTest::newRow("between") << items << "Blueberry" << 3;
        QTest::newRow("equal to first") << items << "APPLE" << 1;
    }

    void sortedInsertPosition() {
        QFETCH(QStringList, items);
        QFETCH(QString, text);
        QFETCH(int, position);
        QCOMPARE(SortedInsertPosition(items, text), position);
    }

    void applicationNameFromPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("installed") << "/usr/bin/tresvane"
                                   << "tresvane";
        QTest::newRow("relative with extension") << "./tresvane.exe"
                                                 << "tresvane";
        // The dot in the folder name does not count, and of the file name only ".x" is cut.
        QTest::newRow("only the last extension goes") << "dir.d/tres.vane.x"
                                                      << "tres.vane";
        QTest::newRow("bare") << "tresvane"
                              << "tresvane";
        QTest::newRow("non-ASCII folder") << QString::fromUtf8("/home/jörg/bin/tresvane") << "tresvane";
    }

    void applicationNameFromPath() {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(ApplicationNameFromPath(path), name);
    }
};

std::unique_ptr<QObject> MakeConversionTests() {
    return std::make_unique<ConversionTests>();
}

#include "test_conversions.moc"
