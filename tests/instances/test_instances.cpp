// Whole copies of the program on one diary file: a burst of saves killed at
// an arbitrary point, and two copies saving and deleting at the same time.
// Each copy is diary_worker, the real main window driven through its controls;
// what it reports on stdout is held against what the file holds afterwards.
#include "burst.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "database_connection.h"
#include "report_list.h"
#include "resources/main_ids.h"
#include "shell/app.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <map>

#include <signal.h>

namespace {

const QString kJournal = QStringLiteral("tresvn_diab.s3db-journal");
const QString kSaved = QStringLiteral("Entry Saved!");
const QString kSaveNotWritten = QStringLiteral(
    "Error - The diary could not be written (it may be locked by another program, read-only or "
    "damaged). Nothing was saved; your entry is still in the form.");
// Hang guard only: a worker still running after this is killed and the test fails.
constexpr int kGuardMs = 300'000;
// Saves a worker may make while the test waits to catch one of its writes in the middle.
constexpr int kWritesToCatch = 300;

// The other copy of the program in the middle of a write of its own: it holds
// the write lock while it writes, and keeps readers out while it commits.
const char* const kOtherWriting = "BEGIN IMMEDIATE";
const char* const kOtherCommitting = "BEGIN EXCLUSIVE";

class OtherCopyWriting {
  public:
    OtherCopyWriting(const TempDatabase& db, const char* begin) {
        held = connection.Open(db.filePath()) && connection.Execute(begin);
    }
    ~OtherCopyWriting() {
        if (held) {
            connection.Execute("ROLLBACK");
        }
    }
    OtherCopyWriting(const OtherCopyWriting&) = delete;
    OtherCopyWriting& operator=(const OtherCopyWriting&) = delete;

    bool held = false;

  private:
    DatabaseConnection connection;
};

// Two stored entries, listed newest first: "second" (id 8) above "first" (id 7).
const std::string kTwoEntries =
    std::string(kBurstChoices) +
    "INSERT INTO entry (id, ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes) VALUES"
    " (7, '2020-05-01 08:00:00', 1, 1, 2, 3, 4, 1, 'first'),"
    " (8, '2020-05-02 08:00:00', 2, 5, 6, 7, 8, 2, 'second');";

// A journal that the engine has synced carries its magic number: after a
// kill, such a journal is rolled back by whoever opens the file next.
bool HotJournal() {
    static const QByteArray magic = QByteArray::fromHex("d9d505f920a163d7");
    QFile journal(kJournal);
    return journal.open(QIODevice::ReadOnly) && journal.read(magic.size()) == magic;
}

// What one worker reported, step by step.
struct Outcomes {
    QSet<int> saved;
    QMap<int, QString> failed; // n -> the texts of its boxes
    QSet<int> deleted;
    QMap<int, QString> deleteFailed;
    QMap<int, QString> recallFailed;
    QStringList retries;
    QStringList faults;       // lines that contradict each other or cannot be read
    int savingInFlight = 0;   // a save begun and never answered (only after a kill)
    int deletingInFlight = 0; // likewise a delete
};

Outcomes Parse(const QString& tag, const QStringList& lines) {
    Outcomes out;
    const QString prefix = tag + '-';
    for (const QString& line : lines) {
        const QString kind = line.section(' ', 0, 0);
        const QString identity = line.section(' ', 1, 1);
        const QString text = line.section(' ', 2);
        bool ok = identity.startsWith(prefix);
        const int n = ok ? identity.mid(prefix.size()).toInt(&ok) : 0;
        if (!ok) {
            out.faults.append(QStringLiteral("unreadable line: ") + line);
            continue;
        }
        const bool answersSave = kind == QStringLiteral("saved") || kind == QStringLiteral("failed");
        const bool answersDelete =
            kind == QStringLiteral("deleted") || kind == QStringLiteral("delete-failed") ||
            kind == QStringLiteral("recall-failed") || kind == QStringLiteral("recall-wrong");
        if ((answersSave && out.savingInFlight != n) || (answersDelete && out.deletingInFlight != n)) {
            out.faults.append(QStringLiteral("answer to no request: ") + line);
        }
        if (kind == QStringLiteral("saving")) {
            out.savingInFlight = n;
        } else if (kind == QStringLiteral("saved")) {
            out.saved.insert(n);
        } else if (kind == QStringLiteral("failed")) {
            out.failed.insert(n, text);
        } else if (kind == QStringLiteral("deleting")) {
            out.deletingInFlight = n;
        } else if (kind == QStringLiteral("deleted")) {
            out.deleted.insert(n);
        } else if (kind == QStringLiteral("delete-failed")) {
            out.deleteFailed.insert(n, text);
        } else if (kind == QStringLiteral("recall-failed")) {
            out.recallFailed.insert(n, text);
        } else if (kind == QStringLiteral("recall-wrong")) {
            out.faults.append(QStringLiteral("the row of one entry recalled another: ") + line);
        } else if (kind == QStringLiteral("retry")) {
            out.retries.append(identity + ' ' + text);
        } else {
            out.faults.append(QStringLiteral("unknown line: ") + line);
        }
        if (answersSave) {
            out.savingInFlight = 0;
        }
        if (answersDelete) {
            out.deletingInFlight = 0;
        }
    }
    return out;
}

// Stored entries by their notes: time stamp, medicine, location and the four numbers.
std::map<QString, std::vector<QStringList>> StoredEntries(const TempDatabase& db) {
    std::map<QString, std::vector<QStringList>> stored;
    const auto rows = db.rows("SELECT e.notes, e.ts, m.name, l.name, e.plvl, e.plvlprv, e.rlvl, e.rtime"
                              " FROM entry e LEFT JOIN medtype m ON m.id = e.medid"
                              " LEFT JOIN medlocation l ON l.id = e.locid");
    for (const TempDatabase::Row& row : rows) {
        QStringList values;
        for (std::size_t i = 1; i < row.size(); ++i) {
            values.append(QString::fromStdString(row[i]));
        }
        stored[QString::fromStdString(row[0])].push_back(values);
    }
    return stored;
}

QStringList Expected(const PlannedEntry& e) {
    return {e.timestamp,     e.form.medicine, e.form.location, e.form.smbg,
            e.form.calories, e.form.a1c,      e.form.carbs};
}

// Everything that contradicts what the worker reported; empty when the file agrees.
// After a kill the one save and the one delete that were under way may have
// happened without a report.
QStringList Contradictions(const std::map<QString, std::vector<QStringList>>& stored, const QString& tag,
                           int year, int count, const Outcomes& out) {
    QStringList found = out.faults;
    for (int n = 1; n <= count; ++n) {
        const PlannedEntry e = Planned(tag, year, n);
        const auto it = stored.find(e.identity);
        const std::size_t copies = it == stored.end() ? 0 : it->second.size();
        if (copies > 1) {
            found.append(QStringLiteral("%1 stored %2 times").arg(e.identity).arg(copies));
        }
        if (copies > 0 && it->second.front() != Expected(e)) {
            found.append(QStringLiteral("%1 stored as %2, entered as %3")
                             .arg(e.identity, it->second.front().join('|'), Expected(e).join('|')));
        }
        const bool saved = out.saved.contains(n);
        if (saved && out.failed.contains(n)) {
            found.append(e.identity + QStringLiteral(" reported both saved and failed"));
        }
        if (out.deleted.contains(n)) {
            if (copies > 0) {
                found.append(e.identity + QStringLiteral(" reported deleted, still stored"));
            }
        } else if (saved) {
            if (copies == 0 && out.deletingInFlight != n) {
                found.append(e.identity + QStringLiteral(" reported saved, missing"));
            }
        } else if (out.failed.contains(n)) {
            if (copies > 0) {
                found.append(e.identity + QStringLiteral(" reported failed (%1), stored").arg(out.failed[n]));
            }
        } else if (copies > 0 && out.savingInFlight != n) {
            found.append(e.identity + QStringLiteral(" stored without ever being saved"));
        }
    }
    return found;
}

QStringList EveryTimestamp(const std::map<QString, std::vector<QStringList>>& stored) {
    QStringList all;
    for (const auto& [notes, copies] : stored) {
        for (const QStringList& values : copies) {
            all.append(values.front());
        }
    }
    all.sort();
    return all;
}

QStringList ListedTimestamps(const CVQTrackDlg& w) {
    QStringList all;
    for (const QStringList& row : ListedRows(w)) {
        all.append(row.front());
    }
    all.sort();
    return all;
}

QString Summary(const QString& tag, const Outcomes& out) {
    QMap<QString, int> reasons;
    for (const QString& text : out.failed) {
        ++reasons[QStringLiteral("save: ") + text];
    }
    for (const QString& text : out.deleteFailed) {
        // The id differs from box to box; the wording does not.
        ++reasons[QStringLiteral("delete: ") + text.section(QStringLiteral(" | "), 1).section('=', 0, 0) +
                  "=<id>"];
    }
    for (const QString& text : out.recallFailed) {
        ++reasons[QStringLiteral("recall: ") + text.section(':', 0, 0)];
    }
    for (const QString& retry : out.retries) {
        ++reasons[QStringLiteral("retry: ") + retry.section(' ', 1).section(':', 0, 0)];
    }
    QStringList byText;
    for (auto it = reasons.cbegin(); it != reasons.cend(); ++it) {
        byText.append(QStringLiteral("%1 x %2").arg(it.value()).arg(it.key()));
    }
    return QStringLiteral("%1: %2 saved, %3 failed, %4 deleted, %5 delete failed, %6 recall failed; %7")
        .arg(tag)
        .arg(out.saved.size())
        .arg(out.failed.size())
        .arg(out.deleted.size())
        .arg(out.deleteFailed.size())
        .arg(out.recallFailed.size())
        .arg(byText.join(QStringLiteral("; ")));
}

// One worker process on the diary in folder, its stdout read line by line.
class Worker {
  public:
    Worker(const QString& folder, const QString& name, int count, int deleteEvery, int year) : tag(name) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(folder);
        process.start(QStringLiteral(DIARY_WORKER),
                      {name, QString::number(count), QStringLiteral("--delete-every"),
                       QString::number(deleteEvery), QStringLiteral("--year"), QString::number(year)});
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kGuardMs);
        }
    }

    bool started() { return process.waitForStarted(kGuardMs); }
    bool running() const { return process.state() != QProcess::NotRunning; }

    // Takes the complete lines that arrived; waits up to ms for more first.
    void Read(int ms) {
        if (process.bytesAvailable() == 0 && running()) {
            process.waitForReadyRead(ms);
        }
        while (process.canReadLine()) {
            lines.append(QString::fromUtf8(process.readLine()).chopped(1));
            if (lines.back().startsWith(QStringLiteral("saved "))) {
                ++savedCount;
            }
        }
    }

    // Holds the worker still, and lets it go on.
    void Stop() { ::kill(static_cast<pid_t>(process.processId()), SIGSTOP); }
    void Continue() { ::kill(static_cast<pid_t>(process.processId()), SIGCONT); }

    void Kill() {
        process.kill();
        process.waitForFinished(kGuardMs);
        Read(0); // a line cut off by the kill was never reported
    }

    // Waits for the end within the guard; kills the worker if it does not come.
    bool Finish(const QDeadlineTimer& guard) {
        while (running() && !guard.hasExpired()) {
            Read(100);
        }
        if (running()) {
            Kill();
            return false;
        }
        Read(0);
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QString Errors() { return QString::fromUtf8(process.readAllStandardError()); }

    QString tag;
    QProcess process;
    QStringList lines;
    int savedCount = 0;
};

} // namespace

class InstanceTests : public QObject {
    Q_OBJECT

  private slots:
    // Killed after some saves were reported, or the moment a write has its
    // journal on disk: whatever the next copy of the program opens must hold
    // every reported save once, and be a sound file.
    void killedMidBurst_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("killAfter");   // saves reported before the kill
        QTest::addColumn<int>("deleteEvery"); // 0: saves only
        QTest::addColumn<bool>("atJournal");  // then wait until a write is under way
        QTest::newRow("after the first save") << 2011 << 1 << 0 << false;
        QTest::newRow("while writing, after 7 saves") << 2012 << 7 << 0 << true;
        QTest::newRow("after 23 saves") << 2013 << 23 << 0 << false;
        QTest::newRow("deleting, after 9 saves") << 2014 << 9 << 3 << false;
        QTest::newRow("deleting, while writing, after 16 saves") << 2015 << 16 << 4 << true;
    }

    void killedMidBurst() {
        QFETCH(int, year);
        QFETCH(int, killAfter);
        QFETCH(int, deleteEvery);
        QFETCH(bool, atJournal);
        const int count = 400; // never reached: the kill comes first
        MainWindowFixture f(kBurstChoices);
        Worker worker(f.db.folder(), QStringLiteral("k"), count, deleteEvery, year);
        QVERIFY(worker.started());
        const QDeadlineTimer guard(kGuardMs);
        while (worker.running() && worker.savedCount < killAfter && !guard.hasExpired()) {
            worker.Read(100);
        }
        // Polled without pause to find a write in its short window, once the
        // journal is complete and the file itself may be half written; the
        // worker is held still there, and killed only if the write is still
        // under way, so the kill lands inside it.
        bool caught = false;
        while (atJournal && !caught && worker.running() && worker.savedCount < killAfter + kWritesToCatch &&
               !guard.hasExpired()) {
            worker.Read(0);
            if (HotJournal()) {
                worker.Stop();
                caught = HotJournal();
                if (!caught) {
                    worker.Continue();
                }
            }
        }
        QVERIFY2(worker.running(), qPrintable(QStringLiteral("the worker ended before the kill:\n") +
                                              worker.lines.join('\n') + '\n' + worker.Errors()));
        worker.Kill();
        const bool hot = HotJournal();
        QVERIFY2(!atJournal || hot,
                 qPrintable(QStringLiteral("no write of the worker was caught with its journal complete "
                                           "within %1 saves after the first %2, so the kill did not land "
                                           "while writing")
                                .arg(kWritesToCatch)
                                .arg(killAfter)));
        const QString journalAtKill = hot                       ? QStringLiteral("complete")
                                      : QFile::exists(kJournal) ? QStringLiteral("incomplete")
                                                                : QStringLiteral("none");

        // The next copy of the program meets whatever the kill left, journal included.
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.boxes.texts(), QStringList());
        const QStringList listed = ListedTimestamps(*f.window);
        const bool journalAfterOpen = QFile::exists(kJournal);
        // Opening and listing rolled the interrupted write back, which removes the journal.
        QVERIFY(!(hot && journalAfterOpen));

        QCOMPARE(f.db.rows("PRAGMA integrity_check"), (std::vector<TempDatabase::Row>{{"ok"}}));
        const auto stored = StoredEntries(f.db);
        const Outcomes out = Parse(worker.tag, worker.lines);
        const QStringList wrong = Contradictions(stored, worker.tag, year, count, out);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        QVERIFY2(out.saved.size() >= killAfter, qPrintable(worker.lines.join('\n')));
        QCOMPARE(listed, EveryTimestamp(stored));

        const PlannedEntry saving = Planned(worker.tag, year, out.savingInFlight);
        const PlannedEntry deleting = Planned(worker.tag, year, out.deletingInFlight);
        const auto underWay = [&stored](int n, const PlannedEntry& e) {
            return n == 0 ? QStringLiteral("none")
                          : e.identity + (stored.count(e.identity) ? QStringLiteral(" (stored)")
                                                                   : QStringLiteral(" (not stored)"));
        };
        qInfo().noquote() << QStringLiteral("killed with %1 saves reported; journal at the kill: %2;"
                                            " journal after the next open: %3; save under way: %4;"
                                            " delete under way: %5")
                                 .arg(out.saved.size())
                                 .arg(journalAtKill)
                                 .arg(journalAfterOpen ? "present" : "gone")
                                 .arg(underWay(out.savingInFlight, saving),
                                      underWay(out.deletingInFlight, deleting));
    }

    // Two copies on one file at once, each saving and deleting its own entries.
    // A write that meets the other copy's lock waits for it, so no save is
    // refused; nothing reported saved is lost and nothing is stored twice.
    void twoCopiesAtOnce() {
        const int count = 150;
        const int deleteEvery = 5;
        MainWindowFixture f(kBurstChoices); // its window opens only after the workers end
        const TempDatabase& db = f.db;
        struct Copy {
            QString tag;
            int year;
        };
        const Copy copies[] = {{QStringLiteral("a"), 2001}, {QStringLiteral("b"), 2002}};
        Worker a(db.folder(), copies[0].tag, count, deleteEvery, copies[0].year);
        Worker b(db.folder(), copies[1].tag, count, deleteEvery, copies[1].year);
        QVERIFY(a.started());
        QVERIFY(b.started());
        const QDeadlineTimer guard(kGuardMs);
        while ((a.running() || b.running()) && !guard.hasExpired()) {
            a.Read(50);
            b.Read(50);
        }
        for (Worker* w : {&a, &b}) {
            QVERIFY2(w->Finish(guard), qPrintable(QStringLiteral("worker %1 did not end well:\n%2\n%3")
                                                      .arg(w->tag, w->lines.join('\n'), w->Errors())));
        }

        QCOMPARE(db.rows("PRAGMA integrity_check"), (std::vector<TempDatabase::Row>{{"ok"}}));
        const auto stored = StoredEntries(db);
        std::size_t ours = 0;
        for (std::size_t i = 0; i < 2; ++i) {
            Worker& w = i == 0 ? a : b;
            const Outcomes out = Parse(w.tag, w.lines);
            qInfo().noquote() << Summary(w.tag, out);
            const QStringList wrong = Contradictions(stored, w.tag, copies[i].year, count, out);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
            QCOMPARE(out.savingInFlight, 0);
            QCOMPARE(out.deletingInFlight, 0);
            QCOMPARE(out.saved.size() + out.failed.size(), qsizetype(count));
            // Each copy got its work done in the end, between the other's writes.
            QVERIFY(!out.saved.isEmpty());
            QVERIFY(!out.deleted.isEmpty());
            QVERIFY2(out.failed.isEmpty(),
                     qPrintable(QStringLiteral("%1 saves refused: %2")
                                    .arg(out.failed.size())
                                    .arg(QStringList(out.failed.values()).join(QStringLiteral(" / ")))));
            for (auto it = out.deleteFailed.cbegin(); it != out.deleteFailed.cend(); ++it) {
                QVERIFY2(
                    it.value().contains(QStringLiteral("Error while Query Execution...\\nDELETE FROM entry "
                                                       "where entry.id=")),
                    qPrintable(it.value()));
            }
            ours += static_cast<std::size_t>(out.saved.size() - out.deleted.size());
        }
        QCOMPARE(EveryTimestamp(stored).size(), static_cast<qsizetype>(ours));

        // A third copy opened afterwards lists exactly what the file holds.
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.boxes.texts(), QStringList());
        QCOMPARE(ListedTimestamps(*f.window), EveryTimestamp(stored));
    }

    // The other copy holds its lock past the wait (this test lets go only when
    // the action has ended): what the user is told, and what is left.
    void saveWhileTheOtherCopyWrites_data() {
        QTest::addColumn<QByteArray>("lock");
        QTest::addColumn<int>("listedMeanwhile");
        QTest::addColumn<QString>("refused");
        QTest::newRow("other copy writing (lock held past the wait: named as such)")
            << QByteArray(kOtherWriting) << 2 << kSaveNotWritten;
        // The list is read again after the refusal and comes back empty.
        // The medicine and site cannot even be looked up: the file is named all the same.
        QTest::newRow("other copy committing (lock held past the wait: named as such)")
            << QByteArray(kOtherCommitting) << 0 << kSaveNotWritten;
    }

    void saveWhileTheOtherCopyWrites() {
        QFETCH(QByteArray, lock);
        QFETCH(int, listedMeanwhile);
        QFETCH(QString, refused);
        MainWindowFixture f(kTwoEntries);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        const PlannedEntry e = Planned(QStringLiteral("s"), 2030, 1);
        DatePickerOf(w)->SetMoment(e.moment);
        TimePickerOf(w)->SetMoment(e.moment);
        Fill(w, e.form);
        {
            OtherCopyWriting other(f.db, lock.constData());
            QVERIFY(other.held);
            Click(w, MainIds::kSave);
            QCOMPARE(f.boxes.texts(), QStringList{refused});
            QCOMPARE(Shown(w), e.form);
            QCOMPARE(ListedRows(w).size(), std::size_t(listedMeanwhile));
        }
        QVERIFY(StoredEntries(f.db).count(e.identity) == 0);

        // Nothing of the attempt is left behind: Add again stores the entry once.
        f.boxes.clear();
        Click(w, MainIds::kSave);
        QCOMPARE(f.boxes.texts(), QStringList{kSaved});
        const auto stored = StoredEntries(f.db);
        QCOMPARE(stored.at(e.identity), std::vector<QStringList>{Expected(e)});
        QCOMPARE(stored.size(), std::size_t(3));
        QCOMPARE(ListedRows(w).size(), std::size_t(3));
    }

    void recallWhileTheOtherCopyCommitsFailsSilently() {
        MainWindowFixture f(kTwoEntries);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Activate(w, 1);
        QCOMPARE(NotesEditOf(w)->toPlainText(), QStringLiteral("first"));
        {
            OtherCopyWriting other(f.db, kOtherCommitting);
            QVERIFY(other.held);
            Activate(w, 0); // the user asks for "second"
            QCOMPARE(EntryListOf(w)->SelectedRow(), 0);
        }
        // Nothing tells that the recall failed: the form still holds "first" under
        // "Update", with "second" highlighted in the list...
        QCOMPARE(f.boxes.texts(), QStringList());
        QCOMPARE(NotesEditOf(w)->toPlainText(), QStringLiteral("first"));
        QCOMPARE(w.RecalledEntryId(), 7);
        QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Update"));
        // ...and Delete offers "first", by an id that does not tell the two apart.
        f.boxes.answerNext(kIdCancel);
        Click(w, MainIds::kDelete);
        QCOMPARE(f.boxes.texts(), QStringList{QStringLiteral("Are you sure you wish to delete 7?")});
        QCOMPARE(StoredEntries(f.db).size(), std::size_t(2));
    }

    void deleteWhileTheOtherCopyWrites() {
        MainWindowFixture f(kTwoEntries);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Activate(w, 0);
        QCOMPARE(w.RecalledEntryId(), 8);
        const QString question = QStringLiteral("Are you sure you wish to delete 8?");
        {
            OtherCopyWriting other(f.db, kOtherWriting);
            QVERIFY(other.held);
            f.boxes.answerNext(kIdOk);
            Click(w, MainIds::kDelete);
            QCOMPARE(
                f.boxes.texts(),
                (QStringList{
                    question,
                    QStringLiteral("Error while Query Execution...\nDELETE FROM entry where entry.id=8")}));
        }
        QCOMPARE(StoredEntries(f.db).size(), std::size_t(2));
        QCOMPARE(w.RecalledEntryId(), 8);
        QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Update"));

        f.boxes.clear();
        f.boxes.answerNext(kIdOk);
        Click(w, MainIds::kDelete);
        QCOMPARE(f.boxes.texts(), (QStringList{question, QStringLiteral("Deleted!")}));
        const auto stored = StoredEntries(f.db);
        QCOMPARE(stored.size(), std::size_t(1));
        QCOMPARE(stored.count(QStringLiteral("first")), std::size_t(1));
    }

    // New/Suggest while the other copy commits: every read of the reset fails
    // silently, so the diary looks empty and the suggestion says there were no injections.
    void reloadWhileTheOtherCopyCommitsShowsAnEmptyDiary() {
        MainWindowFixture f(kTwoEntries);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        QCOMPARE(ListedRows(w).size(), std::size_t(2));
        {
            OtherCopyWriting other(f.db, kOtherCommitting);
            QVERIFY(other.held);
            Click(w, MainIds::kNewSuggest);
            QCOMPARE(f.boxes.texts(), QStringList{QStringLiteral("Anywhere because no recent injections.")});
            QVERIFY(ListedRows(w).empty());
            QCOMPARE(OfferedMedicines(w), QStringList());
            QCOMPARE(ComboItems(LocationComboOf(w)), QStringList());
        }
        QCOMPARE(StoredEntries(f.db).size(), std::size_t(2));

        f.boxes.clear();
        Click(w, MainIds::kNewSuggest);
        QCOMPARE(f.boxes.texts().size(), 1);
        QVERIFY2(f.boxes.texts().front().startsWith(QStringLiteral("Your furthest/best choices are...")),
                 qPrintable(f.boxes.texts().front()));
        QCOMPARE(ListedRows(w).size(), std::size_t(2));
        QCOMPARE(OfferedMedicines(w).size(), 3);
    }
};

int main(int argc, char** argv) {
    return RunWindowTests(argc, argv,
                          {[]() -> std::unique_ptr<QObject> { return std::make_unique<InstanceTests>(); }});
}

#include "test_instances.moc"
