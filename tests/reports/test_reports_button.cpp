// The Reports button of the main window: the window it opens, owned by the
// main window and modal to it, and the main window as it was afterwards.
#include "form_driver.h"
#include "reports_fixture.h"

#include "dialog_driver.h"
#include "report_list.h"
#include "resources/main_ids.h"
#include "resources/reports_ids.h"

#include "controls.h"
#include "shell/app.h"

#include <QLineEdit>
#include <QTest>

namespace {
// Two readings, which is the figure expected in the first row of the statistics table.
std::string Diary() {
    return "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
           "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left');" +
           ReadingInsert(1, "08:00:00", 100) + ReadingInsert(2, "08:00:00", 50);
}

CVQReportsDlg& AsReports(CDialog& dialog) {
    auto* reports = qobject_cast<CVQReportsDlg*>(&dialog);
    // The function returns a reference and has no null to give back, so a window of another kind
    // ends the whole program.
    if (reports == nullptr) {
        qFatal("not the Reports window: %s", qPrintable(dialog.windowTitle()));
    }
    return *reports;
}
} // namespace

class ReportsButtonTests : public QObject {
    Q_OBJECT

  private slots:
    void opensTheReportsOwnedByTheMainWindow() {
        // Done by hand because this test uses the main window's fixture, not ReportsFixture, whose
        // constructor would do it.
        ForgetReportSettings();
        MainWindowFixture f(Diary());
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // A typed value and the listed rows are noted before the click, to be compared once the
        // Reports window has closed.
        SmbgEditOf(w)->setText("7.5");
        const std::vector<QStringList> listed = ListedRows(w);
        DialogDriver driver;
        std::string path;
        QWidget* owner = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        QString readings;
        // The handler is set up before the click that opens the window. It copies what it sees
        // into the variables outside, because the comparisons come after Cancel has closed the
        // window.
        driver.next([&](CDialog& dialog) {
            CVQReportsDlg& reports = AsReports(dialog);
            path = reports.DatabasePath();
            owner = dialog.parentWidget();
            modality = dialog.windowModality();
            readings = reports.ControlAs<ReportList>(ReportsIds::kStatistics)->Model()->ItemText(0, 1);
            QVERIFY(dialog.isVisible());
            // New/Suggest would show a suggestion box if the click got through.
            ClickThroughWindow(w.Control(MainIds::kNewSuggest));
            ClickControl(dialog, kIdCancel);
        });
        ClickThroughWindow(w.Control(MainIds::kReports));
        QCOMPARE(driver.captions(), QStringList({"Tresvane - Reports"}));
        QCOMPARE(path, w.Diary().Path());
        QCOMPARE(owner, &w);
        QCOMPARE(modality, Qt::WindowModal);
        QCOMPARE(readings, QStringLiteral("2"));
        // This also shows that the click on New/Suggest made while the Reports window was open had
        // no effect.
        QVERIFY(f.boxes.calls().empty());
        // The main window as it was.
        QVERIFY(w.IsRunning());
        QCOMPARE(SmbgEditOf(w)->text(), QStringLiteral("7.5"));
        QCOMPARE(ListedRows(w), listed);
    }

    // With an empty diary name the button must lead to one message and no window, and leave the
    // main window running with its typed value.
    void refusedReportsLeaveTheMainWindowAsItWas() {
        MainWindowFixture f(Diary());
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        SmbgEditOf(w)->setText("7.5");
        {
            // Both noName and the driver live to the end of this block, so the click happens while
            // they are in force and the checks further down run after they are gone.
            const DiaryFileName noName(w.Diary(), "");
            // Strict: a Reports window that ran its loop would fail the test.
            DialogDriver driver;
            ClickThroughWindow(w.Control(MainIds::kReports));
            QVERIFY(driver.captions().isEmpty());
        }
        QCOMPARE(f.boxes.texts(), QStringList({"No database name entered..."}));
        // The box must belong to something other than the main window, even though the button
        // pressed is there.
        QVERIFY(f.boxes.calls().front().owner != &w);
        QVERIFY(w.IsRunning());
        QCOMPARE(SmbgEditOf(w)->text(), QStringLiteral("7.5"));
    }
};

std::unique_ptr<QObject> MakeReportsButtonTests() {
    return std::make_unique<ReportsButtonTests>();
}

#include "test_reports_button.moc"
