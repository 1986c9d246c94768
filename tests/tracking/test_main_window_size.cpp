// The main window's size: it starts whole on a 1366 by 768 screen with a
// panel, the entry list takes what the user gives the window, the buttons
// under it keep to the bottom edge, and the size is there again next time.
#include "main_window_fixture.h"

#include "dialog_units.h"
#include "resources/dialog_templates.h"
#include "resources/main_ids.h"
#include "shell/app.h"
#include "window_layout.h"

#include <QScreen>
#include <QSettings>
#include <QTest>

#include <map>

namespace {
const QList<int> kBelowTheList{MainIds::kReports, MainIds::kExport, MainIds::kImport};

QSize RememberedSize() {
    return QSettings(QSettings::UserScope, QStringLiteral("tresvane"), QStringLiteral("tresvane"))
        .value(QStringLiteral("windows/%1/size").arg(kMainTemplate))
        .toSize();
}

std::map<int, QRect> Places(const CVQTrackDlg& w) {
    std::map<int, QRect> places;
    for (const ControlTemplate& control : w.Template().controls) {
        if (control.id != kNoId) {
            places[control.id] = w.Control(control.id)->geometry();
        }
    }
    return places;
}
} // namespace

class MainWindowSizeTests : public QObject {
    Q_OBJECT

  private slots:
    void startsWholeOnTheScreen() {
        MainWindowFixture f;
        QCOMPARE(f.open(), 0);
        const QRect area = f.window->screen()->availableGeometry();
        QCOMPARE(area.size(), QSize(1366, 720));
        QVERIFY(area.contains(f.window->frameGeometry()));
        QCOMPARE(f.window->size(), DialogUnitsToPixels(QSize(418, 310), f.window->BaseUnits()));
        QCOMPARE(f.window->size(), f.window->DesignedSize());
        // The form keeps its size, so the window is no smaller than designed.
        QCOMPARE(f.window->minimumSize(), f.window->DesignedSize());
        QVERIFY(f.window->windowFlags() & Qt::WindowMaximizeButtonHint);
    }

    void theListTakesWhatTheWindowGains_data() {
        QTest::addColumn<QSize>("growth");
        QTest::newRow("wider and taller") << QSize(300, 160);
        QTest::newRow("wider only") << QSize(120, 0);
        QTest::newRow("the whole screen") << QSize();
    }

    void theListTakesWhatTheWindowGains() {
        QFETCH(QSize, growth);
        MainWindowFixture f;
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        if (!growth.isValid()) {
            growth = w.screen()->availableGeometry().size() - w.frameGeometry().size();
        }
        const std::map<int, QRect> designed = Places(w);
        // The form's labels touch their fields by a pixel or two as designed; growing adds nothing to that.
        const QStringList designedFaults = LayoutFaults(w);
        ResizeWindow(w, w.size() + growth);
        QCOMPARE(w.size(), w.DesignedSize() + growth);

        const QRect list = designed.at(MainIds::kEntryList);
        QCOMPARE(w.Control(MainIds::kEntryList)->geometry(), QRect(list.topLeft(), list.size() + growth));
        for (const int id : kBelowTheList) {
            QCOMPARE(w.Control(id)->geometry(), designed.at(id).translated(0, growth.height()));
        }
        // The form and its buttons stay where they are.
        for (const auto& [id, place] : designed) {
            if (id != MainIds::kEntryList && !kBelowTheList.contains(id)) {
                QVERIFY2(w.Control(id)->geometry() == place, qPrintable(QString::number(id)));
            }
        }
        QCOMPARE(LayoutFaults(w), designedFaults);
    }

    void theSizeIsThereNextTime() {
        MainWindowFixture f;
        QCOMPARE(f.open(), 0);
        const QSize left = f.window->DesignedSize() + QSize(200, 100);
        ResizeWindow(*f.window, left);
        f.window->EndDialog(kIdCancel);
        QCOMPARE(RememberedSize(), left);

        f.diary.window.reset();
        theApp.mainWindow = nullptr;
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.window->size(), left);
        QCOMPARE(f.window->Control(MainIds::kEntryList)->size(),
                 DialogUnitsToPixels(QRect(7, 126, 404, 157), f.window->BaseUnits()).size() +
                     QSize(200, 100));
        QVERIFY(f.window->screen()->availableGeometry().contains(f.window->frameGeometry()));
    }

    // A size kept from a bigger screen is cut to this one.
    void aSizeFromABiggerScreenIsCutToThisOne() {
        MainWindowFixture f;
        QCOMPARE(f.open(), 0);
        const QStringList designedFaults = LayoutFaults(*f.window);
        f.window->EndDialog(kIdCancel);
        f.diary.window.reset();
        theApp.mainWindow = nullptr;
        QSettings(QSettings::UserScope, QStringLiteral("tresvane"), QStringLiteral("tresvane"))
            .setValue(QStringLiteral("windows/%1/size").arg(kMainTemplate), QSize(2560, 1400));
        QCOMPARE(f.open(), 0);
        const QRect area = f.window->screen()->availableGeometry();
        QCOMPARE(f.window->frameGeometry().size(), area.size());
        QVERIFY(area.contains(f.window->frameGeometry()));
        QCOMPARE(LayoutFaults(*f.window), designedFaults);
    }
};

std::unique_ptr<QObject> MakeMainWindowSizeTests() {
    return std::make_unique<MainWindowSizeTests>();
}

#include "test_main_window_size.moc"
