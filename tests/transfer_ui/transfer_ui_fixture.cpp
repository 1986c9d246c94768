/*
 * Helpers that turn a dialog into its concrete window, find and work its controls, and read or
 * write the files the tests compare. Preview joins them for the import: it queues a file answer
 * and a handler, then clicks the button of the main window. Failures take two ways. Helpers that
 * must return a value stop the whole program with qFatal or return a telling placeholder, while
 * the void ones use QVERIFY and QCOMPARE, which record the failure and leave the helper but not
 * the test that called it.
 */
#include "transfer_ui_fixture.h"

#include "controls.h"
#include "report_list.h"
#include "resources/main_ids.h"

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTest>

// A reference cannot say "none", so a window of another type ends the run here, with its title in
// the message.
CVQExportDlg& AsExport(CDialog& dialog) {
    auto* window = qobject_cast<CVQExportDlg*>(&dialog);
    if (window == nullptr) {
        qFatal("not the Export window: %s", qPrintable(dialog.windowTitle()));
    }
    return *window;
}

QComboBox* ComboOf(const CDialog& dialog, int id) {
    return dialog.ControlAs<QComboBox>(id);
}

DateTimePicker* PickerOf(const CDialog& dialog, int id) {
    return dialog.ControlAs<DateTimePicker>(id);
}

ReportList* ListOf(const CDialog& dialog, int id) {
    return dialog.ControlAs<ReportList>(id);
}

CVQImportDlg& AsImport(CDialog& dialog) {
    auto* window = qobject_cast<CVQImportDlg*>(&dialog);
    if (window == nullptr) {
        qFatal("not the Import window: %s", qPrintable(dialog.windowTitle()));
    }
    return *window;
}

// Reads the model and not the painted view, so rows scrolled out of sight are included; a list
// without items gives an empty result.
QStringList ShownRows(const ReportList* list) {
    const ReportModel* model = list->Model();
    QStringList rows;
    for (int row = 0; row < model->ItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            cells << model->ItemText(row, column);
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

void ChooseItem(QComboBox* combo, const QString& text) {
    const int wanted = combo->findText(text, Qt::MatchExactly);
    QVERIFY2(wanted >= 0, qPrintable(text));
    combo->setFocus(Qt::TabFocusReason);
    // One key press moves one item: from index 0 to 2 takes Down twice. With nothing chosen the
    // index is -1, so Down is right there too.
    const Qt::Key key = wanted > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up;
    while (combo->currentIndex() != wanted) {
        const int before = combo->currentIndex();
        QTest::keyClick(combo, key);
        // A key press that moves nothing fails here; without this check the loop would never end.
        QVERIFY(combo->currentIndex() != before);
    }
}

QString LabelText(const CDialog& dialog, int id) {
    auto* label = dialog.ControlAs<QLabel>(id);
    // The placeholder makes a missing label show up in the caller's comparison, with its id,
    // instead of crashing the test.
    return label != nullptr ? label->text() : QStringLiteral("<no label %1>").arg(id);
}

void CheckNamed(const CDialog& dialog, int id, const QString& name) {
    QWidget* control = dialog.Control(id);
    QVERIFY2(control != nullptr, qPrintable(name));
    if (qobject_cast<QComboBox*>(control) != nullptr) {
        auto* label = qobject_cast<QLabel*>(dialog.LabelOf(id));
        QVERIFY2(label != nullptr, qPrintable(name));
        QCOMPARE(label->text(), name);
        // The right text is not enough: the buddy link is what ties the label to its control.
        QCOMPARE(label->buddy(), control);
        return;
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY2(accessible != nullptr, qPrintable(name));
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

QString WriteFile(const QString& name, const std::string& bytes) {
    QFile file(name);
    // A write that stores fewer bytes than asked counts as a failure, so no test goes on with half
    // a file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        qFatal("cannot write %s", qPrintable(name));
    }
    return QDir::current().absoluteFilePath(name);
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // The placeholder keeps a file that cannot be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

QByteArray ToolExport(const QStringList& options) {
    QProcess process;
    process.start(TRESVANE_DB_TOOL, QStringList{"export", TempDatabase::kFileName} + options);
    // -1 waits without a time limit. A tool that could not be started makes waitForFinished return
    // false and ends here as well.
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        qFatal("tresvane-db export failed: %s", process.readAllStandardError().constData());
    }
    return process.readAllStandardOutput();
}

// The literals join into one string of three statements; the medicine and the site come first
// because the entry refers to both by id 1.
std::string OneEntryDiary() {
    return "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
           "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left');"
           "INSERT INTO entry (ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes) "
           "VALUES ('2024-01-01 08:00:00', 1, 6.5, 120, 45, 7.1, 1, 'fine');";
}

void Preview(TransferFixture& f, const QString& file, const std::function<void(CVQImportDlg&)>& action) {
    f.files.answerNext(file);
    DialogDriver driver;
    driver.next([&](CDialog& dialog) { action(AsImport(dialog)); });
    ClickThroughWindow(f.window().Control(MainIds::kImport));
    // The caption in the language the program speaks ("Tresvane - Import" in English).
    QCOMPARE(driver.captions(),
             QStringList({QCoreApplication::translate("ImportWindow", "Tresvane - Import")}));
}
