// Every window under the pseudo language: each text the program shows went
// through translation (it carries the markers), and no label, button, check
// box or frame cuts a text 40 % longer than the English, nor does the window
// leave the smallest screen it is made for.
#include "window_texts.h"

#include "dialog_driver.h"
#include "dialog_input.h"
#include "file_dialog_answers.h"
#include "main_window_fixture.h"

#include "language.h"
#include "resources/main_ids.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>

namespace {
// A file of another program, as the Import window previews it.
const char* const kImportFileName = "meter.csv";
// DiaryData lists the four headings of the first line again, so a heading changed here has to be
// changed there too.
const char* const kImportFile = "Date;Glucose;Carbs;Note\n"
                                "05/03/2024 07:30;5,5;40;breakfast\n"
                                "13/03/2024 19:05;7,25;;\n";

// The entry refers to the medication and the place by their id, 100, so all three rows belong
// together.
const char* const kDiary = "INSERT INTO medtype (id, name) VALUES (100, 'Lantus');"
                           "INSERT INTO medlocation (id, name) VALUES (100, 'Abdomen left');"
                           "INSERT INTO entry (ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes) "
                           "VALUES ('2024-01-01 08:00:00', 100, 6.5, 120, 45, 7.1, 100, 'fine');";

// What the diary and the file hold: shown as they are in any language.
QSet<QString> DiaryData(const TempDatabase& db, const QString& importPath) {
    QSet<QString> data;
    // The names are read back from the database instead of being repeated from kDiary, so a row
    // that came from elsewhere is excused as well.
    for (const TempDatabase::Row& row : db.rows(
             "SELECT name FROM medtype UNION SELECT name FROM medlocation UNION SELECT notes FROM entry")) {
        data.insert(QString::fromStdString(row.at(0)));
    }
    for (const char* heading : {"Date", "Glucose", "Carbs", "Note"}) {
        data.insert(QString::fromLatin1(heading));
    }
    data.insert(importPath);
    return data;
}

// Compares the window including its title bar and borders with the part of the screen that panels
// leave free. A misfit is appended to the list instead of ending the test, so it is reported along
// with the faults of the texts.
void ExpectFits(const CDialog& window, QStringList& faults) {
    const QSize area = window.screen()->availableGeometry().size();
    const QSize outer = window.frameGeometry().size();
    if (outer.width() > area.width() || outer.height() > area.height()) {
        faults.append(QStringLiteral("%1: the window, %2x%3, does not fit the screen's %4x%5")
                          .arg(window.windowTitle())
                          .arg(outer.width())
                          .arg(outer.height())
                          .arg(area.width())
                          .arg(area.height()));
    }
}
} // namespace

class PseudoLanguageTests : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each row, and so before the fixture in the test builds a window whose texts are
    // to be translated.
    void init() { InstallPseudoTranslation(); }
    void cleanup() { InstallTranslations(QLocale::c()); }

    void everyTextTranslatedAndWhole_data() {
        QTest::addColumn<int>("button");
        // kNoId stands for the main window itself; the other rows name the button in it that opens
        // the window to look at.
        QTest::newRow("main") << kNoId;
        QTest::newRow("Find") << MainIds::kFind;
        QTest::newRow("About") << MainIds::kAbout;
        QTest::newRow("Configure") << MainIds::kConfigure;
        QTest::newRow("Reports") << MainIds::kReports;
        QTest::newRow("Export") << MainIds::kExport;
        QTest::newRow("Import") << MainIds::kImport;
    }

    void everyTextTranslatedAndWhole() {
        QFETCH(int, button);
        MainWindowFixture f(kDiary);
        FileDialogAnswers files;
        QFile file(QString::fromLatin1(kImportFileName));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kImportFile) > 0);
        // Closing writes the buffered text out, so the file is complete before the Import window
        // is given its path.
        file.close();
        const QString importPath = QDir::current().absoluteFilePath(file.fileName());
        QCOMPARE(f.open(), 0);
        const QSet<QString> data = DiaryData(f.db, importPath);

        QStringList faults;
        // Guards against an empty success: if the window never opened, the list of faults would be
        // empty too and the test would pass.
        bool looked = false;
        if (button == kNoId) {
            faults = PseudoFaults(*f.window, data);
            ExpectFits(*f.window, faults);
            looked = true;
        } else {
            if (button == MainIds::kImport) {
                // The answer has to be waiting before the click below, since the test only regains
                // control once that click has been dealt with.
                files.answerNext(importPath);
            }
            DialogDriver driver;
            // Registered before the click because the window has to be examined and closed while
            // ClickThroughWindow runs. The callback only collects: a failing QVERIFY in it would
            // leave the lambda, not the test.
            driver.next([&](CDialog& window) {
                faults = PseudoFaults(window, data);
                // Comes after PseudoFaults, whose result is assigned to the list and would
                // overwrite anything appended earlier.
                ExpectFits(window, faults);
                looked = true;
                // Without this the opened window would stay up and the click would not come to its
                // end.
                window.EndDialog(kIdCancel);
            });
            ClickThroughWindow(f.window->Control(button));
        }
        QVERIFY(looked);
        // One line each, as Qt Test cuts a long failure message short.
        for (const QString& fault : faults) {
            qWarning().noquote() << fault;
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 texts escape translation or are cut, each in a line above")
                                .arg(faults.size())));
    }
};

std::unique_ptr<QObject> MakePseudoLanguageTests() {
    return std::make_unique<PseudoLanguageTests>();
}

#include "test_pseudo_language.moc"
