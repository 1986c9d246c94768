#include "diary_at_start.h"

#include "backup.h"
#include "diary_file.h"
#include "file_check.h"
#include "message_box.h"
#include "upgrade.h"

#include <QDateTime>

#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

const QString kCaption = QStringLiteral("Tresvane");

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
                   QStringLiteral("The new diary could not be made: %1 is no longer an empty file.")
                       .arg(FromUtf8(FileName(diaryPath))),
                   kCaption);
        return false;
    }
    if (MakeNewDiary(connection, diaryPath, true).failure != NewDiaryFailure::kNone) {
        MessageBox(
            nullptr,
            QStringLiteral("The new diary could not be made in %1.").arg(FromUtf8(FileName(diaryPath))),
            kCaption);
        return false;
    }
    return true;
}

bool OfferNewDiary(DatabaseConnection& connection, const std::string& diaryPath, const QString& problem) {
    const int answer =
        MessageBox(nullptr, problem + QStringLiteral(".\n\nMake a new, empty diary in its place?"), kCaption,
                   QStringLiteral("Make a new diary"), QStringLiteral("Quit"));
    return answer == kIdOk && MakeNewInPlace(connection, diaryPath);
}

// The offer of the latest backup; the file, if restored, kept aside under asideWord.
QString RestoreOfferText(const std::string& diaryPath, const QString& problem, const BackupInfo& backup,
                         Moment now, const std::string& asideWord) {
    return problem +
           QStringLiteral(".\n\nThe latest backup, made on %1, holds %2 entries. Restore it? %3 as it is "
                          "now will be kept as %4.")
               .arg(QDateTime::fromSecsSinceEpoch(backup.made).toString(QStringLiteral("yyyy-MM-dd HH:mm")))
               .arg(*backup.entries)
               .arg(FromUtf8(FileName(diaryPath)),
                    FromUtf8(FileName(diaryPath) + "." + asideWord + "-" + BackupStamp(now)));
}

bool Restore(DatabaseConnection& connection, const std::string& diaryPath, const BackupInfo& backup,
             Moment now, const std::string& asideWord) {
    const FileOutcome restored = RestoreBackup(connection, backup.path, diaryPath, now, asideWord);
    if (!restored.ok) {
        MessageBox(nullptr,
                   QStringLiteral("The backup could not be restored: %1.").arg(FromUtf8(restored.error)),
                   kCaption);
        return false;
    }
    return true;
}

bool OfferRestore(DatabaseConnection& connection, const std::string& diaryPath, const QString& problem,
                  const BackupInfo& backup, Moment now) {
    const QString text = RestoreOfferText(diaryPath, problem, backup, now, "damaged");
    return MessageBox(nullptr, text, kCaption, QStringLiteral("Restore"), QStringLiteral("Quit")) == kIdOk &&
           Restore(connection, diaryPath, backup, now, "damaged");
}

// An empty file where the diary was looks like every entry lost: the backup
// beside it is offered first, a new diary second.
bool OfferRestoreOrNewDiary(DatabaseConnection& connection, const std::string& diaryPath,
                            const QString& problem, const BackupInfo& backup, Moment now) {
    const QString text = RestoreOfferText(diaryPath, problem, backup, now, "empty") +
                         QStringLiteral("\n\nOr make a new, empty diary in its place.");
    switch (MessageBox(nullptr, text, kCaption, QStringLiteral("Restore"), QStringLiteral("Make a new diary"),
                       QStringLiteral("Quit"))) {
    case kIdOk:
        return Restore(connection, diaryPath, backup, now, "empty");
    case kIdOther:
        return MakeNewInPlace(connection, diaryPath);
    default:
        return false;
    }
}

// The first letter of a clause made the start of a sentence.
std::string Sentence(std::string clause) {
    if (!clause.empty()) {
        clause[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(clause[0])));
    }
    return clause + '.';
}

} // namespace

DiaryKindAtStart UpgradeAtStart(DatabaseConnection& connection, const std::string& diaryPath, Moment now) {
    const DiaryUpgrade upgrade = UpgradeDiaryFile(connection, diaryPath, now);
    DiaryKindAtStart kind;
    switch (upgrade) {
    case DiaryUpgrade::kUpgraded:
        kind.notice = QStringLiteral("Your diary was upgraded; the copy of it as it was is in backups/");
        break;
    case DiaryUpgrade::kNoBackup:
        kind.notice = QStringLiteral("Because no backup could be made, your diary was not upgraded to hold "
                                     "insulin doses, and entries cannot be saved until it is.");
        kind.saveRefusal = "Error - " + Sentence(UpgradeRefusal(upgrade));
        break;
    case DiaryUpgrade::kNewer:
        kind.notice = FromUtf8(Sentence(UpgradeRefusal(upgrade)));
        kind.saveRefusal = "Error - " + Sentence(UpgradeRefusal(upgrade));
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
    return QStringLiteral(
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
        MessageBox(nullptr, problem + '.', kCaption);
        return false;
    default:
        // A diary, or a file the main window reports as it always has
        // (one it cannot open, or one another program holds).
        return true;
    }
}
