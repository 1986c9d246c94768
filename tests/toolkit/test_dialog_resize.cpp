// A resizable window: its controls follow the template's anchors, it starts at
// its designed places, within the screen, and at the size it had last time.
#include "anchor_layout.h"
#include "dialog_units.h"
#include "program_settings.h"
#include "toolkit_fixture.h"
#include "window_layout.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <sys/stat.h>

Q_DECLARE_METATYPE(QMargins)

namespace {
QRect Designed(const CDialog& dialog, int id) {
    return DialogUnitsToPixels(TemplateControl(kGrowDialog, id).rect, dialog.BaseUnits());
}

ino_t SettingsFileInode() {
    struct stat status {};
    return ::stat(QFile::encodeName(ProgramSettings()->fileName()).constData(), &status) == 0 ? status.st_ino
                                                                                              : 0;
}

QSize DesignedSize(const CDialog& dialog) {
    return DialogUnitsToPixels(TestTemplate(kGrowDialog).size, dialog.BaseUnits());
}
} // namespace

class DialogResizeTests : public QObject {
    Q_OBJECT

  private slots:
    // Each test starts with no size remembered.
    void init() { ProgramSettings()->remove(QStringLiteral("windows")); }

    void startsAtTheDesignedSizeAndPlaces() {
        CDialog dialog(kGrowDialog);
        QCOMPARE(dialog.Create(), 0);
        QCOMPARE(dialog.size(), DesignedSize(dialog));
        QCOMPARE(dialog.DesignedSize(), DesignedSize(dialog));
        for (const ControlTemplate& control : TestTemplate(kGrowDialog).controls) {
            QCOMPARE(dialog.Control(control.id)->geometry(), Designed(dialog, control.id));
        }
        QCOMPARE(dialog.minimumSize(), DialogUnitsToPixels(QSize(150, 90), dialog.BaseUnits()));
        QVERIFY(dialog.maximumWidth() > dialog.width());
        QVERIFY(dialog.maximumHeight() > dialog.height());
        QVERIFY(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
        const QStringList faults = LayoutFaults(dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void controlsFollowTheirAnchors_data() {
        QTest::addColumn<QSize>("growth");
        QTest::newRow("wider and taller") << QSize(120, 80);
        QTest::newRow("wider only") << QSize(60, 0);
        QTest::newRow("taller only") << QSize(0, 44);
        QTest::newRow("smaller") << QSize(-70, -40);
    }

    void controlsFollowTheirAnchors() {
        QFETCH(QSize, growth);
        CDialog dialog(kGrowDialog);
        QCOMPARE(dialog.Create(), 0);
        ResizeWindow(dialog, DesignedSize(dialog) + growth);
        QCOMPARE(dialog.size(), DesignedSize(dialog) + growth);
        const int half = growth.width() / 2;
        const int down = growth.height();

        // The list and the chart share the width; both take all the height.
        QCOMPARE(dialog.Control(kGrowList)->geometry(),
                 Designed(dialog, kGrowList).adjusted(0, 0, half, down));
        QCOMPARE(dialog.Control(kGrowChart)->geometry(),
                 Designed(dialog, kGrowChart).adjusted(half, 0, 2 * half, down));
        // OK keeps to the bottom right corner, the field to the bottom, both at their sizes.
        QCOMPARE(dialog.Control(kIdOk)->geometry(), Designed(dialog, kIdOk).translated(growth.width(), down));
        QCOMPARE(dialog.Control(kGrowField)->geometry(), Designed(dialog, kGrowField).translated(0, down));
        // Each label goes along with what it names and never reaches past its right edge.
        QCOMPARE(dialog.Control(kGrowListLabel)->geometry(), Designed(dialog, kGrowListLabel));
        QCOMPARE(dialog.Control(kGrowChartLabel)->geometry(),
                 Designed(dialog, kGrowChartLabel).adjusted(half, 0, half + std::min(0, half), 0));
        const QStringList faults = LayoutFaults(dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

        // Back to the designed size, back to the designed places.
        ResizeWindow(dialog, DesignedSize(dialog));
        for (const ControlTemplate& control : TestTemplate(kGrowDialog).controls) {
            QCOMPARE(dialog.Control(control.id)->geometry(), Designed(dialog, control.id));
        }
    }

    void remembersItsSizeForTheNextTime() {
        QSize left;
        {
            CDialog dialog(kGrowDialog);
            QCOMPARE(dialog.Create(), 0);
            left = DesignedSize(dialog) + QSize(90, 50);
            ResizeWindow(dialog, left);
            dialog.EndDialog(kIdOk);
        }
        QCOMPARE(ProgramSettings()->value(QStringLiteral("windows/%1/size").arg(kGrowDialog)).toSize(), left);
        CDialog again(kGrowDialog);
        QCOMPARE(again.Create(), 0);
        QCOMPARE(again.size(), left);
        QCOMPARE(again.Control(kIdOk)->geometry(), Designed(again, kIdOk).translated(90, 50));

        // Closed at the size it already has, it leaves the settings file as it is: each
        // write would replace the file (a new inode) and wait for the disk.
        const ino_t before = SettingsFileInode();
        QVERIFY(before != 0);
        again.EndDialog(kIdOk);
        QCOMPARE(SettingsFileInode(), before);
    }

    // A size remembered from a bigger screen, or one below the smallest, is not taken as it is.
    void aRememberedSizeFitsTheScreenAndTheMinimum_data() {
        QTest::addColumn<QSize>("remembered");
        QTest::newRow("bigger than the screen") << QSize(9000, 7000);
        QTest::newRow("smaller than the minimum") << QSize(40, 30);
    }

    void aRememberedSizeFitsTheScreenAndTheMinimum() {
        QFETCH(QSize, remembered);
        ProgramSettings()->setValue(QStringLiteral("windows/%1/size").arg(kGrowDialog), remembered);
        CDialog dialog(kGrowDialog);
        QCOMPARE(dialog.Create(), 0);
        const QRect area = dialog.screen()->availableGeometry();
        QVERIFY(area.contains(dialog.frameGeometry()));
        QVERIFY(dialog.width() >= dialog.minimumWidth());
        QVERIFY(dialog.height() >= dialog.minimumHeight());
        if (remembered.width() > area.width()) {
            // All the screen takes, frame and all.
            QCOMPARE(dialog.frameGeometry().size(), area.size());
        } else {
            QCOMPARE(dialog.size(), dialog.minimumSize());
        }
        const QStringList faults = LayoutFaults(dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void fixedWindowsRememberNoSize() {
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        dialog.EndDialog(kIdOk);
        QVERIFY(!ProgramSettings()->contains(QStringLiteral("windows/%1/size").arg(kFormDialog)));
    }

    void fittedWindowSize_data() {
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("fitted");
        QTest::newRow("fits as it is") << QSize(651, 503) << QSize(651, 503) << QSize(1366, 720)
                                       << QMargins(1, 30, 1, 1) << QSize(651, 503);
        QTest::newRow("too tall with its title bar on 1366 by 720")
            << QSize(1225, 711) << QSize(910, 520) << QSize(1366, 720) << QMargins(1, 30, 1, 1)
            << QSize(1225, 689);
        QTest::newRow("too wide") << QSize(2000, 600) << QSize(300, 200) << QSize(1366, 720)
                                  << QMargins(4, 4, 4, 4) << QSize(1358, 600);
        QTest::newRow("below the minimum")
            << QSize(100, 100) << QSize(300, 200) << QSize(1366, 720) << QMargins() << QSize(300, 200);
        QTest::newRow("a minimum bigger than the screen")
            << QSize(300, 200) << QSize(2000, 900) << QSize(1366, 720) << QMargins() << QSize(1366, 720);
    }

    void fittedWindowSize() {
        QFETCH(QSize, wanted);
        QFETCH(QSize, minimum);
        QFETCH(QSize, area);
        QFETCH(QMargins, frame);
        QFETCH(QSize, fitted);
        QCOMPARE(FittedWindowSize(wanted, minimum, area, frame), fitted);
    }

    // Translated texts take the room they need: a control widens to its
    // text, what lies to its right in its row moves along, first into the
    // free room (keeping a gap of 4 pixels, or the designed one if smaller),
    // a frame grows around what it holds, and the window grows by what
    // passes its right edge, up to the widest it may be.
    void pushForTexts_data() {
        QTest::addColumn<QList<QRect>>("controls");
        QTest::addColumn<QList<int>>("needed");
        QTest::addColumn<int>("widest");
        QTest::addColumn<QList<QRect>>("placed");
        QTest::addColumn<int>("width");
        const QRect label(10, 0, 40, 10);
        const QRect field(60, 0, 100, 10);
        QTest::newRow("every text fits: nothing moves")
            << QList<QRect>{label, field} << QList<int>{30, 0} << 1000 << QList<QRect>{label, field} << 300;
        QTest::newRow("a label pushes the field beside it, into the free room")
            << QList<QRect>{label, field} << QList<int>{60, 0} << 1000
            << QList<QRect>{{10, 0, 60, 10}, {74, 0, 100, 10}} << 300;
        QTest::newRow("a field it touches as designed stays touching")
            << QList<QRect>{{10, 0, 41, 10}, {50, 0, 100, 10}} << QList<int>{60, 0} << 1000
            << QList<QRect>{{10, 0, 60, 10}, {69, 0, 100, 10}} << 300;
        QTest::newRow("another row stays put")
            << QList<QRect>{label, field, {60, 20, 100, 10}} << QList<int>{60, 0, 0} << 1000
            << QList<QRect>{{10, 0, 60, 10}, {74, 0, 100, 10}, {60, 20, 100, 10}} << 300;
        QTest::newRow("a frame grows around them and pushes its neighbour, inside the window")
            << QList<QRect>{{5, 0, 160, 50}, label, field, {170, 0, 100, 50}} << QList<int>{0, 60, 0, 0}
            << 1000 << QList<QRect>{{5, 0, 173, 50}, {10, 0, 60, 10}, {74, 0, 100, 10}, {182, 0, 100, 50}}
            << 300;
        QTest::newRow("a column of buttons widens alike")
            << QList<QRect>{{200, 0, 50, 10}, {200, 20, 50, 10}} << QList<int>{80, 0} << 1000
            << QList<QRect>{{200, 0, 80, 10}, {200, 20, 80, 10}} << 300;
        QTest::newRow("past the right edge the window grows")
            << QList<QRect>{label, {60, 0, 230, 10}} << QList<int>{60, 0} << 1000
            << QList<QRect>{{10, 0, 60, 10}, {74, 0, 230, 10}} << 308;
        QTest::newRow("but no wider than the widest: what passes its edge goes back left")
            << QList<QRect>{label, {60, 0, 230, 10}} << QList<int>{60, 0} << 305
            << QList<QRect>{{7, 0, 60, 10}, {71, 0, 230, 10}} << 305;
    }

    void pushForTexts() {
        QFETCH(QList<QRect>, controls);
        QFETCH(QList<int>, needed);
        QFETCH(int, widest);
        QFETCH(QList<QRect>, placed);
        QFETCH(int, width);
        std::vector<WidthNeed> needs;
        for (qsizetype i = 0; i < controls.size(); ++i) {
            needs.push_back({controls[i], needed[i]});
        }
        const PushedLayout layout = PushForTexts(needs, 300, widest);
        QCOMPARE(QList<QRect>(layout.placed.begin(), layout.placed.end()), placed);
        QCOMPARE(layout.width, width);
    }
};

std::unique_ptr<QObject> MakeDialogResizeTests() {
    return std::make_unique<DialogResizeTests>();
}

#include "test_dialog_resize.moc"
