// Files and folders the file modes keep us from reading or writing. As root,
// ctest runs these without the capabilities that override file modes
// (setpriv), so that the modes mean something.
#include "diary_fixture.h"

#include "backup.h"
#include "database_connection.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace {

// Takes read or write permission away from a diary or a folder and checks that the file check, a
// backup and a restore each report the failure in exact words. initTestCase comes first, because a
// process that file modes do not bind would meet none of these failures. The backup and restore
// tests also compare snapshots of the temporary folder from before and after the lock, so a
// leftover partial file fails them.
constexpr const char* kLocked = "locked";

// Takes the permissions away for one scope, so that the temporary folder can
// always be removed afterwards.
class Permissions {
  public:
    // The old permissions are read in the initializer list, before the body changes them; read
    // later, they would already be the restricted ones and the destructor would bring nothing
    // back.
    Permissions(const QString& file, QFile::Permissions permissions)
        : path(file), previous(QFile::permissions(file)) {
        QFile::setPermissions(file, permissions);
    }
    ~Permissions() { QFile::setPermissions(path, previous); }
    Permissions(const Permissions&) = delete;
    Permissions& operator=(const Permissions&) = delete;

  private:
    QString path;
    QFile::Permissions previous;
};

// Without the write bit, entries can be listed and opened, but none can be created, renamed or
// removed.
const QFile::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner;

Moment JuneFirst() {
    return LocalMoment(2025, 6, 1, 8);
}

} // namespace

class FileModeTests : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (!FileModesBind()) {
            QFAIL("file modes do not bind this process: run it without CAP_DAC_OVERRIDE, "
                  "e.g. setpriv --bounding-set=-dac_override,-dac_read_search");
        }
    }

    void unreadableDiary() {
        TempDatabase db;
        // Declared after db, so it is destroyed first and the diary is readable again before the
        // temporary folder goes.
        const Permissions none(kDiary, {});
        DatabaseConnection connection;
        const DiaryFileCheck check = CheckDiaryFile(connection, kDiary);
        QCOMPARE(static_cast<int>(check.kind), static_cast<int>(DiaryFileKind::kUnreadable));
        QCOMPARE(DiaryFileMessage(kDiary, check),
                 std::string("tresvn_diab.s3db cannot be read: permission denied"));
    }

    void backupFolderNotWritable_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("error");
        QTest::newRow("read-only backup folder")
            << kLocked << "cannot write in the backup folder 'locked': Permission denied";
        // Here the folder itself has to be created inside the locked one, so making it fails
        // before there is anything to write in.
        QTest::newRow("backup folder cannot be made")
            << "locked/backups"
            << "cannot make the backup folder 'locked/backups': Permission denied";
    }
    void backupFolderNotWritable() {
        QFETCH(QString, folder);
        QFETCH(QString, error);
        TempDatabase db;
        QVERIFY(QDir().mkdir(kLocked));
        const auto before = Snapshot(db.folder().toStdString());
        DatabaseConnection connection;
        // Declared outside the block so that the result outlives the guard and is checked with the
        // permissions back.
        FileOutcome made;
        {
            const Permissions readOnly(kLocked, kReadOnlyFolder);
            made = MakeBackup(connection, kDiary, folder.toStdString(), JuneFirst());
        }
        QVERIFY(!made.ok);
        QCOMPARE(QString::fromStdString(made.error), error);
        QVERIFY(Snapshot(db.folder().toStdString()) == before);
    }

    void restoreBesideAReadOnlyDiary() {
        TempDatabase db;
        QVERIFY(QDir().mkdir(kLocked));
        // Only the diary's folder is locked. The backup lies outside it and stays readable, so the
        // step that fails is placing the copy beside the diary.
        const std::string diary = std::string(kLocked) + "/" + kDiary;
        MakeFileState(diary, "good");
        MakeFileState("backup.s3db", "good");
        const auto before = Snapshot(db.folder().toStdString());
        DatabaseConnection connection;
        FileOutcome restored;
        {
            const Permissions readOnly(kLocked, kReadOnlyFolder);
            restored = RestoreBackup(connection, "backup.s3db", diary, JuneFirst());
        }
        QCOMPARE(restored.error,
                 "cannot restore '" + diary +
                     "' from 'backup.s3db': cannot copy the backup beside the diary: Permission denied");
        QVERIFY(Snapshot(db.folder().toStdString()) == before);
    }
};

std::unique_ptr<QObject> MakeFileModeTests() {
    return std::make_unique<FileModeTests>();
}

#include "test_file_modes.moc"
