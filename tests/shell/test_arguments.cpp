// What the program is started with changes nothing: Qt's own options
// (-reverse, -style) must not reach it. Each run makes the application object
// itself, so this executable has none of its own.
#include "dialog_driver.h"
#include "message_box_recorder.h"
#include "temp_database.h"
#include "test_runner.h"

#include "shell/app.h"

#include <QApplication>
#include <QStyle>
#include <QTest>

#include <vector>

namespace {
// What one run showed. The fields keep their defaults, left to right and an empty style, if the
// handler is never called.
struct Seen {
    Qt::LayoutDirection application = Qt::LeftToRight;
    Qt::LayoutDirection window = Qt::LeftToRight;
    QString style;
};

// Runs the program with these arguments after its name and looks at the main window.
Seen RunWith(const QStringList& arguments) {
    TempDatabase db;
    MessageBoxRecorder boxes;
    DialogDriver driver;
    Seen seen;
    // The values are copied out while the window is up, because the application object belongs to
    // the run and cannot be asked once RunProgram has returned.
    driver.next([&](CDialog& window) {
        seen.application = QGuiApplication::layoutDirection();
        seen.window = window.layoutDirection();
        seen.style = QApplication::style()->name();
        window.EndDialog(kIdCancel);
    });
    // These byte arrays own the characters that argv points to, so they must outlive the call. The
    // list is filled completely before the first pointer is taken.
    std::vector<QByteArray> texts{QByteArrayLiteral("tresvane")};
    for (const QString& argument : arguments) {
        texts.push_back(argument.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& text : texts) {
        argv.push_back(text.data());
    }
    // The closing null follows the C convention for argv and is not counted: with "-reverse"
    // alone, the count passed is 2 while argv holds 3 entries.
    argv.push_back(nullptr);
    theApp.splashWait = std::chrono::milliseconds(0);
    const int result = RunProgram(static_cast<int>(texts.size()), argv.data());
    theApp.splashWait = std::chrono::milliseconds(5000);
    // A run that went wrong puts its outcome in place of the style name, so a failed comparison
    // prints it, for example "<ended 1 after 1 boxes>".
    if (result != 0 || !boxes.calls().empty()) {
        seen.style = QStringLiteral("<ended %1 after %2 boxes>").arg(result).arg(boxes.calls().size());
    }
    return seen;
}
} // namespace

class ArgumentTests : public QObject {
    Q_OBJECT

  private slots:
    // The style option is given both as two words and as one joined by an equals sign, since Qt
    // accepts either form.
    void qtOptionsChangeNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("mirrored") << QStringList{"-reverse"};
        QTest::newRow("another style") << QStringList{"-style", "windows"};
        QTest::newRow("another style, one word") << QStringList{"-style=windows"};
        QTest::newRow("several") << QStringList{"-reverse", "-style", "windows", "ignored.s3db"};
    }

    void qtOptionsChangeNothing() {
        QFETCH(QStringList, arguments);
        const Seen plain = RunWith({});
        QCOMPARE(plain.application, Qt::LeftToRight);
        // If the plain run already used the windows style, the rows asking for that style would
        // pass even when the option took effect.
        QVERIFY(plain.style.compare(QStringLiteral("windows"), Qt::CaseInsensitive) != 0);
        const Seen given = RunWith(arguments);
        QCOMPARE(given.application, plain.application);
        QCOMPARE(given.window, plain.window);
        QCOMPARE(given.style, plain.style);
    }
};

int main(int argc, char** argv) {
    // The return type is spelled out so that the lambda yields a pointer to QObject, as the
    // factories elsewhere do, and not one to ArgumentTests.
    return RunTestClasses(argc, argv,
                          {[]() -> std::unique_ptr<QObject> { return std::make_unique<ArgumentTests>(); }});
}

#include "test_arguments.moc"
