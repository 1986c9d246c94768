// A resizable window: its controls follow the template's anchors, it starts at
// its designed places, within the screen, and at the size it had last time.
#include "anchor_layout.h"
#include "dialog_units.h"
#include "program_settings.h"
#include "toolkit_fixture.h"
#include "window_layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

Q_DECLARE_METATYPE(QMargins)

namespace {
QRect Designed(const CDialog& dialog, int id) {
    return DialogUnitsToPixels(TemplateControl(kGrowDialog, id).rect, dialog.BaseUnits());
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
};

std::unique_ptr<QObject> MakeDialogResizeTests() {
    return std::make_unique<DialogResizeTests>();
}

#include "test_dialog_resize.moc"
