#include "diary_at_start.h"

#include "backup.h"
#include "diary_file.h"
#include "file_check.h"
#include "language.h"
#include "message_box.h"
#include "upgrade.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

namespace {

// The texts of the boxes at start-up.
class DiaryAtStart {
    Q_DECLARE_TR_FUNCTIONS(DiaryAtStart)
};

QString Caption() {
    //: The caption of the boxes at start-up: the program's name, kept as it is.
    return DiaryAtStart::tr("Tresvane");
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The newest backup that can be read; an unreadable one could not be restored.
std::optional<BackupInfo> LatestReadableBackup(DatabaseConnection& connection, const std::string& diaryPath) {
    for (BackupInfo& backup :
         ListBackups(connection, DefaultBackupFolder(diaryPath), BackupStem(diaryPath))) {
        if (backup.entries) {
            return std::move(backup);
        }
    }
    return std::nullopt;
}

// A new diary in place of the empty file.
bool MakeNewInPlace(DatabaseConnection& connection, const std::string& diaryPath) {
    // Only the empty file goes: anything written there meanwhile stays.
    std::error_code error;
    if (std::filesystem::file_size(diaryPath, error) != 0 || error ||
        !std::filesystem::remove(diaryPath, error)) {
        MessageBox(nullptr,
                   DiaryAtStart::tr("The new diary could not be made: %1 is no longer an empty file.")
                       .arg(FromUtf8(FileName(diaryPath))),
                   Caption());
        return false;
    }
    if (MakeNewDiary(connection, diaryPath, true).failure != NewDiaryFailure::kNone) {
        MessageBox(
            nullptr,
            DiaryAtStart::tr("The new diary could not be made in %1.").arg(FromUtf8(FileName(diaryPath))),
            Caption());
        return false;
    }
    return true;
}

bool OfferNewDiary(DatabaseConnection& connection, const std::string& diaryPath, const QString& problem) {
    const int answer =
        //: %1 is what is wrong with the diary file (a sentence without its full stop).
        MessageBox(nullptr, DiaryAtStart::tr("%1.\n\nMake a new, empty diary in its place?").arg(problem),
                   Caption(), DiaryAtStart::tr("Make a new diary"), DiaryAtStart::tr("Quit"));
    return answer == kIdOk && MakeNewInPlace(connection, diaryPath);
}

// When the backup was made, as the user reads dates, to the minute.
QString ShownBackupTime(Moment made) {
    const QDateTime local = QDateTime::fromSecsSinceEpoch(made);
    return ShownDate(local.date()) + QLatin1Char(' ') + local.time().toString(QStringLiteral("HH:mm"));
}

int EntryCount(const BackupInfo& backup) {
    return static_cast<int>(std::min<std::int64_t>(*backup.entries, std::numeric_limits<int>::max()));
}

// The offer of the latest backup in place of a damaged file, kept aside under asideWord if restored.
QString RestoreOfferText(const std::string& diaryPath, const QString& problem, const BackupInfo& backup,
                         Moment now, const std::string& asideWord) {
    //: %1 is what is wrong with the diary file (a sentence without its full stop), %2 when the backup was
    //: made, %3 the diary's file name, %4 the name the file is kept under.
    return DiaryAtStart::tr(
               "%1.\n\nThe latest backup, made on %2, holds %n entries. Restore it? %3 as it is now will be "
               "kept as %4.",
               nullptr, EntryCount(backup))
        .arg(problem, ShownBackupTime(backup.made), FromUtf8(FileName(diaryPath)),
             FromUtf8(FileName(diaryPath) + "." + asideWord + "-" + BackupStamp(now)));
}

bool Restore(DatabaseConnection& connection, const std::string& diaryPath, const BackupInfo& backup,
             Moment now, const std::string& asideWord) {
    const FileOutcome restored = RestoreBackup(connection, backup.path, diaryPath, now, asideWord);
    if (!restored.ok) {
        MessageBox(nullptr,
                   DiaryAtStart::tr("The backup could not be restored: %1.").arg(FromUtf8(restored.error)),
                   Caption());
        return false;
    }
    return true;
}

bool OfferRestore(DatabaseConnection& connection, const std::string& diaryPath, const QString& problem,
                  const BackupInfo& backup, Moment now) {
    const QString text = RestoreOfferText(diaryPath, problem, backup, now, "damaged");
    return MessageBox(nullptr, text, Caption(), DiaryAtStart::tr("Restore"), DiaryAtStart::tr("Quit")) ==
               kIdOk &&
           Restore(connection, diaryPath, backup, now, "damaged");
}

// An empty file where the diary was looks like every entry lost: the backup
// beside it is offered first, a new diary second.
bool OfferRestoreOrNewDiary(DatabaseConnection& connection, const std::string& diaryPath,
                            const QString& problem, const BackupInfo& backup, Moment now) {
    //: %1 is what is wrong with the diary file (a sentence without its full stop), %2 when the backup was
    //: made, %3 the diary's file name, %4 the name the file is kept under.
    const QString text =
        DiaryAtStart::tr("%1.\n\nThe latest backup, made on %2, holds %n entries. Restore it? %3 as it "
                         "is now will be kept as %4.\n\nOr make a new, empty diary in its place.",
                         nullptr, EntryCount(backup))
            .arg(problem, ShownBackupTime(backup.made), FromUtf8(FileName(diaryPath)),
                 FromUtf8(FileName(diaryPath) + ".empty-" + BackupStamp(now)));
    switch (MessageBox(nullptr, text, Caption(), DiaryAtStart::tr("Restore"),
                       DiaryAtStart::tr("Make a new diary"), DiaryAtStart::tr("Quit"))) {
    case kIdOk:
        return Restore(connection, diaryPath, backup, now, "empty");
    case kIdOther:
        return MakeNewInPlace(connection, diaryPath);
    default:
        return false;
    }
}

// The first letter of a clause made the start of a sentence.
QString Sentence(const std::string& clause) {
    QString sentence = FromUtf8(clause);
    if (!sentence.isEmpty()) {
        sentence[0] = sentence[0].toUpper();
    }
    return sentence + QLatin1Char('.');
}

// What the main window answers every save while the diary cannot take it.
QString SaveRefusal(DiaryUpgrade upgrade) {
    //: %1 is the reason, a whole sentence.
    return DiaryAtStart::tr("Error - %1").arg(Sentence(UpgradeRefusal(upgrade)));
}

} // namespace

DiaryKindAtStart UpgradeAtStart(DatabaseConnection& connection, const std::string& diaryPath, Moment now) {
    const DiaryUpgrade upgrade = UpgradeDiaryFile(connection, diaryPath, now);
    DiaryKindAtStart kind;
    switch (upgrade) {
    case DiaryUpgrade::kUpgraded:
        //: "backups/" is the name of a folder: keep it.
        kind.notice = DiaryAtStart::tr("Your diary was upgraded; the copy of it as it was is in backups/");
        break;
    case DiaryUpgrade::kNoBackup:
        kind.notice = DiaryAtStart::tr(
            "Because no backup could be made, your diary was not upgraded to hold insulin doses, "
            "and entries cannot be saved until it is.");
        kind.saveRefusal = SaveRefusal(upgrade).toStdString();
        break;
    case DiaryUpgrade::kNewer:
        kind.notice = Sentence(UpgradeRefusal(upgrade));
        kind.saveRefusal = SaveRefusal(upgrade).toStdString();
        break;
    default:
        break;
    }
    return kind;
}

QString BackUpAtStart(DatabaseConnection& connection, const std::string& diaryPath, Moment now) {
    const DailyBackupResult result = DailyBackup(connection, diaryPath, DefaultBackupFolder(diaryPath), now);
    connection.Close();
    if (result.outcome != DailyBackupResult::kFailed) {
        return {};
    }
    return DiaryAtStart::tr(
               "Today's backup of the diary could not be made: %1.\n\nThe diary itself is unchanged.")
        .arg(FromUtf8(result.backup.error));
}

bool DiaryReadyAtStart(DatabaseConnection& connection, const std::string& diaryPath, Moment now) {
    const DiaryFileCheck check = CheckDiaryFile(connection, diaryPath);
    const QString problem = FromUtf8(DiaryFileMessage(FileName(diaryPath), check));
    switch (check.kind) {
    case DiaryFileKind::kEmptyFile:
        if (const std::optional<BackupInfo> backup = LatestReadableBackup(connection, diaryPath)) {
            return OfferRestoreOrNewDiary(connection, diaryPath, problem, *backup, now);
        }
        return OfferNewDiary(connection, diaryPath, problem);
    case DiaryFileKind::kNotDatabase:
    case DiaryFileKind::kDamaged:
    case DiaryFileKind::kLacksTables:
        if (const std::optional<BackupInfo> backup = LatestReadableBackup(connection, diaryPath)) {
            return OfferRestore(connection, diaryPath, problem, *backup, now);
        }
        MessageBox(nullptr, problem + '.', Caption());
        return false;
    default:
        // A diary, or a file the main window reports as it always has
        // (one it cannot open, or one another program holds).
        return true;
    }
}
