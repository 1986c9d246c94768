#include "backup.h"

#include "database_connection.h"
#include "diary_file.h"
#include "file_check.h"
#include "result_code.h"
#include "translate.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <set>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const char* kBackupExtension = ".s3db";
constexpr std::size_t kStampLength = 17; // YYYY-MM-DD_HHMMSS
constexpr const char* kPartSuffix = ".part";
constexpr const char* kRestoringSuffix = ".restoring";
// The engine's own files beside a database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

std::tm LocalFields(Moment moment) {
    const std::time_t t = static_cast<std::time_t>(moment);
    std::tm fields{};
    localtime_r(&t, &fields);
    return fields;
}

FileOutcome Failed(std::string error) {
    FileOutcome outcome;
    outcome.error = std::move(error);
    return outcome;
}

FileOutcome Done(std::string path) {
    FileOutcome outcome;
    outcome.ok = true;
    outcome.path = std::move(path);
    return outcome;
}

// Built by appending: GCC 12 misreads "'" + text + "'" as overlapping copies.
std::string Quoted(const fs::path& path) {
    std::string quoted(1, '\'');
    quoted.append(path.string()).push_back('\'');
    return quoted;
}

std::string SystemError(int error) {
    return std::strerror(error);
}

// Why the engine stopped, about the file it was reading.
std::string EngineFailure(int code) {
    switch (static_cast<SqliteResult>(code)) {
    case SqliteResult::kBusy:
    case SqliteResult::kLocked:
        return Translate("Backup", "it is in use by another program");
    case SqliteResult::kCorrupt:
        return Translate("Backup", "it is damaged");
    case SqliteResult::kNotADatabase:
        return Translate("Backup", "it is not a database");
    case SqliteResult::kFull:
        return Translate("Backup", "the disk is full");
    case SqliteResult::kReadOnly:
    case SqliteResult::kCantOpen:
        return Translate("Backup", "the copy cannot be written");
    case SqliteResult::kIoError:
        return Translate("Backup", "a read or a write failed");
    default:
        //: %1 is the engine's error number.
        return FormatText(Translate("Backup", "the SQLite engine failed (error %1)"), {std::to_string(code)});
    }
}

// Nothing when path is an ordinary file; opening anything else would make one.
std::optional<std::string> NotAFile(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return Translate("Backup", "no such file");
    }
    if (status.type() == fs::file_type::none) {
        return error.message();
    }
    if (status.type() != fs::file_type::regular) {
        return Translate("Backup", "it is not a file");
    }
    return std::nullopt;
}

// Writes the file's bytes to the disk before a name points at it.
bool SyncFile(const fs::path& path, int flags) {
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

// Starts writing the file's bytes to the disk without waiting for them, so
// that the disk works while the check reads the copy; the fsync before the
// rename still waits until they are all there. Only a hint: a system that
// cannot (or a failure here) leaves it all to that fsync.
void StartWritingOut(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return;
    }
    ::sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(descriptor);
}

// Makes renames in a folder last; some file systems cannot, which is no failure.
void SyncFolder(const fs::path& file) {
    const fs::path folder = file.parent_path();
    SyncFile(folder.empty() ? fs::path(".") : folder, O_RDONLY | O_DIRECTORY);
}

// The folders that making folder would create, deepest first.
std::vector<fs::path> MissingFolders(const fs::path& folder) {
    std::vector<fs::path> missing;
    std::error_code ignored;
    for (fs::path path = folder;
         !path.empty() && fs::symlink_status(path, ignored).type() == fs::file_type::not_found;
         path = path.parent_path()) {
        missing.push_back(path);
        if (path == path.parent_path()) {
            break;
        }
    }
    return missing;
}

// stem's backups in folder, with the moment each name carries.
std::vector<std::pair<Moment, fs::path>> FindBackups(const std::string& folder, const std::string& stem) {
    std::vector<std::pair<Moment, fs::path>> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) {
            continue;
        }
        if (const auto made = BackupNameMoment(it->path().filename().string(), stem)) {
            found.emplace_back(*made, it->path());
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a > b; });
    return found;
}

// Renames done so far, so that a failure half way can put every name back.
class Renames {
  public:
    bool Rename(const fs::path& from, const fs::path& to, std::string& error) {
        std::error_code failure;
        fs::rename(from, to, failure);
        if (failure) {
            //: %1 and %2 are file names, %3 the system's reason.
            error = FormatText(Translate("Backup", "cannot rename %1 to %2: %3"),
                               {Quoted(from), Quoted(to), failure.message()});
            return false;
        }
        done.emplace_back(from, to);
        return true;
    }
    void Undo() {
        for (auto it = done.rbegin(); it != done.rend(); ++it) {
            std::error_code ignored;
            fs::rename(it->second, it->first, ignored);
        }
        done.clear();
    }

  private:
    std::vector<std::pair<fs::path, fs::path>> done;
};

// The file and its engine companions renamed to target and target's companion
// names; nothing already at those names is replaced.
bool MoveWithCompanions(const fs::path& path, const fs::path& target, Renames& renames, std::string& error) {
    std::vector<std::pair<fs::path, fs::path>> moves = {{path, target}};
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = path.string() + suffix;
        std::error_code ignored;
        if (fs::exists(fs::symlink_status(companion, ignored))) {
            moves.emplace_back(companion, target.string() + suffix);
        }
    }
    for (const auto& [from, to] : moves) {
        std::error_code ignored;
        if (fs::exists(fs::symlink_status(to, ignored))) {
            error = FormatText(Translate("Backup", "%1 already exists"), {Quoted(to)});
            return false;
        }
    }
    for (const auto& [from, to] : moves) {
        if (!renames.Rename(from, to, error)) {
            renames.Undo();
            return false;
        }
    }
    return true;
}

// The page cache of the connections that copy and check a backup. Each page
// passes through once, in order, so a larger cache holds nothing that is read
// again; the engine's default (about 2 MB) only costs fresh memory to fault in
// at every opening and to miss in the processor's caches. With this one the
// copy of 100 000 entries took about half the processor time, the check about
// two thirds.
constexpr const char* kPassingCache = "PRAGMA cache_size = 32";

// Copies every page of source's database into part, as the engine's own
// backup does: no row is read and no index built again. Written without a
// journal or a sync: nobody reads part before MakeBackup has checked and
// synced it, and a stop half way leaves only part, which is not a backup.
// The engine's result code.
int CopyPages(sqlite3* source, const fs::path& part) {
    sqlite3* copy = nullptr;
    int code = sqliteApi.open(EnginePath(part.string()).c_str(), &copy);
    if (IsResult(code, SqliteResult::kOk)) {
        const std::string settings =
            std::string("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; ") + kPassingCache;
        code = sqliteApi.exec(copy, settings.c_str(), nullptr, nullptr, nullptr);
    }
    if (IsResult(code, SqliteResult::kOk)) {
        sqlite3_backup* backup = sqliteApi.backup_init(copy, "main", source, "main");
        // All pages in one step, so that no writer's change can start it over.
        const int stepped =
            backup == nullptr ? ResultValue(SqliteResult::kError) : sqliteApi.backup_step(backup, -1);
        code = backup == nullptr ? stepped : sqliteApi.backup_finish(backup);
        if (IsResult(code, SqliteResult::kOk) && !IsResult(stepped, SqliteResult::kDone)) {
            code = IsResult(stepped, SqliteResult::kOk) ? ResultValue(SqliteResult::kError) : stepped;
        }
    }
    // The engine hands out a handle even when it cannot open the file.
    sqliteApi.close(copy);
    return code;
}

// Copies the committed state of the diary into part, an empty file of ours;
// returns why not, or nothing. Page by page where the engine can, otherwise
// by VACUUM INTO, which writes every row again.
std::optional<std::string> CopyDiary(DatabaseConnection& connection, const std::string& diaryPath,
                                     const fs::path& part) {
    if (!OpenExisting(connection, diaryPath, false)) {
        return Translate("Backup", "the SQLite engine cannot open it");
    }
    int code = ResultValue(SqliteResult::kOk);
    if (sqliteApi.CanCopyPages()) {
        // A setting of this opening only; it touches no page.
        connection.Execute(kPassingCache);
        code = CopyPages(connection.handle, part);
    } else {
        code = AskEngine(connection, "VACUUM INTO " + SqlTextLiteral(EnginePath(part.string()))).code;
    }
    connection.Close();
    if (!IsResult(code, SqliteResult::kOk)) {
        return EngineFailure(code);
    }
    return std::nullopt;
}

std::int64_t PeriodKey(Moment moment, char period) {
    const std::tm f = LocalFields(moment);
    if (period == 'd') {
        return (f.tm_year + 1900) * 10000LL + (f.tm_mon + 1) * 100 + f.tm_mday;
    }
    if (period == 'm') {
        return (f.tm_year + 1900) * 100LL + f.tm_mon + 1;
    }
    char week[16];
    std::strftime(week, sizeof week, "%G%V", &f);
    return std::stoll(week);
}

} // namespace

std::string BackupStamp(Moment moment) {
    const std::tm fields = LocalFields(moment);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H%M%S", &fields);
    return text;
}

std::string BackupStem(const std::string& diaryPath) {
    return fs::path(diaryPath).stem().string();
}

std::string DefaultBackupFolder(const std::string& diaryPath) {
    return (fs::path(diaryPath).parent_path() / "backups").string();
}

std::string BackupFileName(const std::string& stem, Moment made) {
    return stem + "-" + BackupStamp(made) + kBackupExtension;
}

std::optional<Moment> BackupNameMoment(const std::string& fileName, const std::string& stem) {
    const std::string prefix = stem + "-";
    const std::string extension = kBackupExtension;
    if (fileName.size() != prefix.size() + kStampLength + extension.size() || !fileName.starts_with(prefix) ||
        !fileName.ends_with(extension)) {
        return std::nullopt;
    }
    const std::string stamp = fileName.substr(prefix.size(), kStampLength);
    std::tm fields{};
    int year = 0;
    if (std::sscanf(stamp.c_str(), "%4d-%2d-%2d_%2d%2d%2d", &year, &fields.tm_mon, &fields.tm_mday,
                    &fields.tm_hour, &fields.tm_min, &fields.tm_sec) != 6) {
        return std::nullopt;
    }
    fields.tm_year = year - 1900;
    fields.tm_mon -= 1;
    fields.tm_isdst = -1;
    const Moment made = static_cast<Moment>(std::mktime(&fields));
    // Only a stamp this program could have written: this also refuses days
    // that do not exist and signs or blanks that the scan let through.
    if (BackupStamp(made) != stamp) {
        return std::nullopt;
    }
    return made;
}

std::optional<std::string> BackupProblem(DatabaseConnection& connection, const std::string& path) {
    // The table list and the deep check on one opening: the schema is read once.
    const DiaryFileCheck check = OpenCheckedDiaryFile(connection, path);
    if (check.kind != DiaryFileKind::kOk) {
        return DiaryFileReason(check);
    }
    connection.Execute(kPassingCache);
    const EngineAnswer answer = AskEngine(connection, "PRAGMA quick_check");
    connection.Close();
    if (!IsResult(answer.code, SqliteResult::kOk)) {
        return EngineFailure(answer.code);
    }
    if (answer.rows.size() == 1 && answer.rows[0].at(0) == "ok") {
        return std::nullopt;
    }
    //: PRAGMA quick_check is the engine's command: it stays as it is; %1 is what it reports, in English.
    return FormatText(Translate("Backup", "it is damaged: PRAGMA quick_check reports \"%1\""),
                      {answer.rows.empty() ? std::string() : answer.rows[0].at(0)});
}

FileOutcome MakeBackup(DatabaseConnection& connection, const std::string& diaryPath,
                       const std::string& backupDir, Moment now) {
    const auto cannot = [&diaryPath](const std::string& why) {
        //: %1 is the diary's file name, %2 why not.
        return FormatText(Translate("Backup", "cannot back up %1: %2"), {Quoted(diaryPath), why});
    };
    if (const auto problem = NotAFile(diaryPath)) {
        return Failed(cannot(*problem));
    }
    // Folders made here go again when the backup fails.
    const std::vector<fs::path> made = MissingFolders(backupDir);
    const auto fail = [&made](const std::string& error) {
        for (const fs::path& folder : made) {
            std::error_code ignored;
            fs::remove(folder, ignored);
        }
        return Failed(error);
    };
    std::error_code error;
    fs::create_directories(backupDir, error);
    if (error) {
        //: %1 is a folder's name, %2 the system's reason.
        return fail(FormatText(Translate("Backup", "cannot make the backup folder %1: %2"),
                               {Quoted(backupDir), error.message()}));
    }
    const fs::path target = fs::path(backupDir) / BackupFileName(BackupStem(diaryPath), now);
    if (fs::exists(fs::symlink_status(target, error))) {
        return fail(
            cannot(FormatText(Translate("Backup", "a backup named %1 already exists"), {Quoted(target)})));
    }
    // Made here first, so that the file removed after a failure is surely ours.
    const fs::path part = target.string() + kPartSuffix;
    const int descriptor = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        //: %1 is a folder's name, %2 the system's reason.
        return fail(FormatText(Translate("Backup", "cannot write in the backup folder %1: %2"),
                               {Quoted(backupDir), SystemError(errno)}));
    }
    ::close(descriptor);

    std::string failure;
    if (const auto problem = CopyDiary(connection, diaryPath, part)) {
        failure = cannot(*problem);
    } else if (StartWritingOut(part); const auto damage = BackupProblem(connection, part.string())) {
        //: %1 is the diary's file name, %2 what the check found.
        failure = FormatText(Translate("Backup", "the copy of %1 failed its check and was deleted: %2"),
                             {Quoted(diaryPath), *damage});
    } else if (!SyncFile(part, O_RDONLY)) {
        //: %1 is the diary's file name, %2 the system's reason.
        failure = FormatText(Translate("Backup", "cannot write the copy of %1 to the disk: %2"),
                             {Quoted(diaryPath), SystemError(errno)});
    } else {
        fs::rename(part, target, error);
        if (error) {
            //: %1 is the copy's file name, %2 the system's reason.
            failure = FormatText(Translate("Backup", "cannot name the copy %1: %2"),
                                 {Quoted(target), error.message()});
        }
    }
    if (!failure.empty()) {
        fs::remove(part, error);
        return fail(failure);
    }
    SyncFolder(target);
    return Done(target.string());
}

bool BackupDueToday(const std::string& backupDir, const std::string& stem, Moment today) {
    const std::string day = FormatDatePart(today);
    const auto backups = FindBackups(backupDir, stem);
    return std::none_of(backups.begin(), backups.end(),
                        [&](const auto& backup) { return FormatDatePart(backup.first) == day; });
}

std::vector<Moment> BackupsToKeep(const std::vector<Moment>& made, Moment now) {
    struct Tier {
        char period;
        std::size_t count;
    };
    static constexpr Tier kTiers[] = {{'d', 7}, {'w', 4}, {'m', 12}};

    std::vector<Moment> sorted = made;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::vector<Moment> kept;
    std::vector<Moment> candidates;
    for (const Moment moment : sorted) {
        (moment > now ? kept : candidates).push_back(moment);
    }
    for (const Tier& tier : kTiers) {
        std::vector<Moment> chosen;
        std::int64_t lastKey = 0;
        for (const Moment moment : candidates) {
            const std::int64_t key = PeriodKey(moment, tier.period);
            if (!chosen.empty() && key == lastKey) {
                continue;
            }
            if (chosen.size() == tier.count) {
                break;
            }
            chosen.push_back(moment);
            lastKey = key;
        }
        if (chosen.empty()) {
            continue;
        }
        kept.insert(kept.end(), chosen.begin(), chosen.end());
        // The next tier takes only what lies in earlier periods than this tier's oldest.
        const std::int64_t oldest = PeriodKey(chosen.back(), tier.period);
        std::erase_if(candidates, [&](Moment moment) { return PeriodKey(moment, tier.period) >= oldest; });
    }
    return kept;
}

Rotation RotateBackups(const std::string& backupDir, const std::string& stem, Moment now) {
    const auto backups = FindBackups(backupDir, stem);
    std::vector<Moment> made;
    for (const auto& backup : backups) {
        made.push_back(backup.first);
    }
    const std::vector<Moment> keep = BackupsToKeep(made, now);
    const std::set<Moment> kept(keep.begin(), keep.end());
    Rotation rotation;
    for (const auto& [moment, path] : backups) {
        if (kept.contains(moment)) {
            continue;
        }
        std::error_code error;
        (fs::remove(path, error) ? rotation.removed : rotation.failed).push_back(path.string());
    }
    return rotation;
}

std::vector<BackupInfo> ListBackups(DatabaseConnection& connection, const std::string& backupDir,
                                    const std::string& stem) {
    std::vector<BackupInfo> list;
    for (const auto& [moment, path] : FindBackups(backupDir, stem)) {
        BackupInfo info;
        info.path = path.string();
        info.made = moment;
        std::error_code error;
        const std::uintmax_t bytes = fs::file_size(path, error);
        info.bytes = error ? 0 : bytes;
        if (OpenExisting(connection, info.path, true)) {
            const EngineAnswer count = AskEngine(connection, "SELECT count(*) FROM entry");
            if (IsResult(count.code, SqliteResult::kOk) && count.rows.size() == 1) {
                info.entries = ReadInteger(count.rows[0].at(0));
            }
            connection.Close();
        }
        list.push_back(std::move(info));
    }
    return list;
}

FileOutcome MoveAside(const std::string& path, const std::string& word, Moment now) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) {
        //: %1 is a file name, %2 why not.
        return Failed(FormatText(Translate("Backup", "cannot move %1 aside: %2"),
                                 {Quoted(path), Translate("Backup", "no such file")}));
    }
    const std::string target = path + "." + word + "-" + BackupStamp(now);
    Renames renames;
    std::string failure;
    if (!MoveWithCompanions(path, target, renames, failure)) {
        return Failed(FormatText(Translate("Backup", "cannot move %1 aside: %2"), {Quoted(path), failure}));
    }
    SyncFolder(target);
    return Done(target);
}

FileOutcome RestoreBackup(DatabaseConnection& connection, const std::string& backupPath,
                          const std::string& diaryPath, Moment now, const std::string& asideWord) {
    const auto cannot = [&](const std::string& why) {
        //: %1 is the diary's file name, %2 the backup's, %3 why not.
        return Failed(FormatText(Translate("Backup", "cannot restore %1 from %2: %3"),
                                 {Quoted(diaryPath), Quoted(backupPath), why}));
    };
    if (const auto problem = NotAFile(backupPath)) {
        //: %1 says what is wrong with the backup file, such as "no such file".
        return cannot(FormatText(Translate("Backup", "the backup: %1"), {*problem}));
    }
    std::error_code error;
    const fs::file_status diaryStatus = fs::symlink_status(diaryPath, error);
    const bool diaryExists = fs::exists(diaryStatus);
    if (diaryExists && fs::equivalent(backupPath, diaryPath, error)) {
        return cannot(Translate("Backup", "they are the same file"));
    }
    if (diaryExists && !fs::is_regular_file(diaryStatus)) {
        return cannot(FormatText(Translate("Backup", "%1 is not a file"), {Quoted(diaryPath)}));
    }
    if (const auto problem = BackupProblem(connection, backupPath)) {
        return cannot(FormatText(Translate("Backup", "the backup is not usable: %1"), {*problem}));
    }

    // The copy is complete and on the disk before the diary is touched.
    const fs::path copy = diaryPath + kRestoringSuffix;
    fs::remove(copy, error);
    if (!fs::copy_file(backupPath, copy, error) || !SyncFile(copy, O_RDONLY)) {
        const std::string why = error ? error.message() : SystemError(errno);
        fs::remove(copy, error);
        //: %1 is the system's reason.
        return cannot(FormatText(Translate("Backup", "cannot copy the backup beside the diary: %1"), {why}));
    }

    // Held until the copy is in place: no program is half way through a
    // change of the diary, and none starts one meanwhile. A diary the engine
    // cannot read cannot be locked either, and needs no lock. Nor does an
    // empty file, which the engine would start to fill with a journal of its own.
    if (diaryExists && fs::file_size(diaryPath, error) > 0 && !error &&
        OpenExisting(connection, diaryPath, false)) {
        const int code = AskEngine(connection, "BEGIN EXCLUSIVE").code;
        if (IsResult(code, SqliteResult::kBusy) || IsResult(code, SqliteResult::kLocked)) {
            connection.Close();
            fs::remove(copy, error);
            return cannot(Translate("Backup", "the diary is in use by another program"));
        }
    }
    Renames renames;
    std::string failure;
    const std::string aside = diaryPath + "." + asideWord + "-" + BackupStamp(now);
    if ((!diaryExists || MoveWithCompanions(diaryPath, aside, renames, failure)) &&
        renames.Rename(copy, diaryPath, failure)) {
        connection.Close();
        SyncFolder(diaryPath);
        return Done(diaryExists ? aside : std::string());
    }
    renames.Undo();
    connection.Close();
    fs::remove(copy, error);
    return cannot(failure);
}

DailyBackupResult DailyBackup(DatabaseConnection& connection, const std::string& diaryPath,
                              const std::string& backupDir, Moment now) {
    DailyBackupResult result;
    result.diary = CheckDiaryFile(connection, diaryPath);
    if (result.diary.kind != DiaryFileKind::kOk) {
        result.outcome = DailyBackupResult::kDiaryNotUsable;
        return result;
    }
    if (!BackupDueToday(backupDir, BackupStem(diaryPath), now)) {
        return result;
    }
    result.backup = MakeBackup(connection, diaryPath, backupDir, now);
    if (!result.backup.ok) {
        result.outcome = DailyBackupResult::kFailed;
        return result;
    }
    result.outcome = DailyBackupResult::kMade;
    result.rotation = RotateBackups(backupDir, BackupStem(diaryPath), now);
    return result;
}
