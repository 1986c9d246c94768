// Where file dialogs start: the folder of the last file picked, else the user's documents.
#include "file_dialog.h"
#include "program_settings.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {
// A home folder of the test's own for its lifetime, so the documents folder is
// one the test makes or leaves out; the user's own is never read.
class TemporaryHome {
  public:
    // The old values are read here, before the body overwrites them. The folder is declared first
    // and so already exists.
    TemporaryHome() : home(qgetenv("HOME")), config(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", folder.path().toLocal8Bit());
        // On Unix systems Qt also looks for the place of the documents folder in the configuration
        // directory, so moving HOME alone could still lead to the user's own.
        qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral(".config")).toLocal8Bit());
    }
    ~TemporaryHome() {
        qputenv("HOME", home);
        // qgetenv gives an empty value for an unset variable, so empty is put back as unset.
        if (config.isEmpty()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", config);
        }
    }
    // A copy would put the variables back a second time, perhaps while another home is in use.
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString path() const { return folder.path(); }
    QString documents() const { return QDir(folder.path()).filePath(QStringLiteral("Documents")); }

  private:
    QTemporaryDir folder;
    QByteArray home;
    QByteArray config;
};

// Answers each dialog with the next answer and keeps where it started.
class Answers {
  public:
    explicit Answers(std::vector<QString> given) : answers(std::move(given)) {
        // The responder keeps a pointer to this object, so the object must not be copied and has
        // to withdraw the responder when it goes.
        SetFileDialogResponder([this](const FileDialogCall& call) {
            started.push_back(call.suggested);
            if (answers.empty()) {
                // An empty name stands for a cancelled dialog, so running out of answers means
                // cancelling.
                return QString();
            }
            QString answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
    }
    ~Answers() { SetFileDialogResponder({}); }
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;

    std::vector<QString> started;

  private:
    std::vector<QString> answers;
};
} // namespace

class FileDialogTests : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test and each data row, so a folder remembered by one cannot steer the
    // next.
    void init() { ProgramSettings()->remove(QStringLiteral("files")); }

    void startsInTheDocumentsFolder_data() {
        QTest::addColumn<bool>("documentsThere");
        QTest::addColumn<QString>("name");
        QTest::newRow("saving, documents there") << true << QStringLiteral("report.pdf");
        // The empty name also selects the mode: the test opens when there is no name and saves
        // when there is one.
        QTest::newRow("opening, documents there") << true << QString();
        QTest::newRow("no documents folder: home") << false << QStringLiteral("report.pdf");
    }

    void startsInTheDocumentsFolder() {
        QFETCH(bool, documentsThere);
        QFETCH(QString, name);
        const TemporaryHome home;
        if (documentsThere) {
            QVERIFY(QDir().mkpath(home.documents()));
            // Makes sure that Qt really looks inside the temporary home; otherwise the expected
            // paths below would be wrong for a reason unrelated to file dialogs.
            QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), home.documents());
        }
        Answers answers({});
        const FileDialogMode mode = name.isEmpty() ? FileDialogMode::kOpen : FileDialogMode::kSave;
        QCOMPARE(AskFileName(nullptr, mode, QStringLiteral("Pick"), name, QString()), QString());
        const QString folder = documentsThere ? home.documents() : home.path();
        QCOMPARE(answers.started.size(), std::size_t{1});
        // Saving suggests the folder joined with the name, such as Documents/report.pdf in the
        // temporary home; opening suggests the folder alone.
        QCOMPARE(answers.started.front(), name.isEmpty() ? folder : QDir(folder).filePath(name));
        // A cancelled dialog remembers no folder.
        QVERIFY(!ProgramSettings()->contains(QStringLiteral("files/last-folder")));
    }

    void startsWhereTheLastFileWas() {
        const TemporaryHome home;
        QVERIFY(QDir().mkpath(home.documents()));
        // Has to last until the second dialog has been asked, since a remembered folder that no
        // longer exists is passed over.
        const QTemporaryDir elsewhere;
        const QString picked = QDir(elsewhere.path()).filePath(QStringLiteral("diary.csv"));
        // The first dialog picks the file, the second is cancelled; what matters of the second is
        // where it starts.
        Answers answers({picked, QString()});
        QCOMPARE(AskFileName(nullptr, FileDialogMode::kSave, QStringLiteral("Export"),
                             QStringLiteral("a.csv"), {}),
                 picked);
        QCOMPARE(AskFileName(nullptr, FileDialogMode::kOpen, QStringLiteral("Import"), {}, {}), QString());
        QCOMPARE(answers.started.size(), std::size_t{2});
        // init cleared the remembered folder, so the first dialog still starts in the documents.
        QCOMPARE(answers.started[0], QDir(home.documents()).filePath(QStringLiteral("a.csv")));
        // Saving and opening share the one folder.
        QCOMPARE(answers.started[1], elsewhere.path());
    }

    void aFolderGoneSinceIsLeftForTheDocuments() {
        const TemporaryHome home;
        QVERIFY(QDir().mkpath(home.documents()));
        QString gone;
        {
            // Ends with this block, which deletes the folder from disk while its path stays
            // remembered in the settings.
            const QTemporaryDir removed;
            gone = removed.path();
            Answers answers({QDir(gone).filePath(QStringLiteral("report.pdf"))});
            AskFileName(nullptr, FileDialogMode::kSave, QStringLiteral("Save"), QStringLiteral("report.pdf"),
                        {});
        }
        // The precondition of the test: if the folder were still there, starting in it would be
        // correct.
        QVERIFY(!QDir(gone).exists());
        // A new object with an empty list, so front() below is the start of the second dialog and
        // not of the first.
        Answers answers({});
        AskFileName(nullptr, FileDialogMode::kSave, QStringLiteral("Save"), QStringLiteral("report.pdf"), {});
        QCOMPARE(answers.started.front(), QDir(home.documents()).filePath(QStringLiteral("report.pdf")));
    }
};

std::unique_ptr<QObject> MakeFileDialogTests() {
    return std::make_unique<FileDialogTests>();
}

#include "test_file_dialog.moc"
