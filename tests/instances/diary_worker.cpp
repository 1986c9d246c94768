// One copy of the program at work: the real main window, offscreen, on the
// diary in the current folder, entering a scripted burst through its controls.
//
//   diary_worker <tag> <count> [--delete-every K] [--year Y]
//
// Entry n of the burst is Planned(tag, Y, n). After every K-th save the oldest
// entry it saved and has not deleted yet is recalled from the list and deleted.
// One line per step on stdout, flushed at once so a kill loses none:
//   saving <id>                 the click on Add is next
//   saved <id>                  the box said "Entry Saved!"
//   failed <id> <box texts>     any other answer (texts joined by " | ", line breaks as \n)
//   deleting <id>               the recall and delete of <id> begin
//   deleted <id>                the box said "Deleted!"
//   delete-failed <id> <texts>
//   recall-failed <id> <why>    the form never showed <id>, so nothing was deleted
//   recall-wrong <id> <shown>   the row of <id> brought another stored entry into the form
//   retry <id> <why>[: details] what a user would do again (reload with New/Suggest, double-click again)
#include "burst.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "report_list.h"
#include "resources/main_ids.h"
#include "shell/app.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <deque>
#include <memory>

namespace {

const QString kSaved = QStringLiteral("Entry Saved!");

struct Plan {
    QString tag;
    int count = 0;
    int deleteEvery = 0;
    int year = 2001;
};

void Report(const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

QString OneLine(const QStringList& texts) {
    if (texts.isEmpty()) {
        return QStringLiteral("<no message>");
    }
    return texts.join(QStringLiteral(" | ")).replace('\n', QStringLiteral("\\n"));
}

class Burst : public QObject {
    Q_OBJECT
  public:
    explicit Burst(Plan planned) : plan(std::move(planned)) {}

  private slots:
    void run() {
        MessageBoxRecorder boxes;
        DiaryWindow diary;
        QCOMPARE(diary.open(), 0);
        CVQTrackDlg& w = *diary.window;
        std::deque<int> kept;
        for (int n = 1; n <= plan.count; ++n) {
            if (Save(w, boxes, Planned(plan.tag, plan.year, n))) {
                kept.push_back(n);
            }
            if (plan.deleteEvery > 0 && n % plan.deleteEvery == 0 && !kept.empty()) {
                Delete(w, boxes, Planned(plan.tag, plan.year, kept.front()));
                kept.pop_front();
            }
        }
    }

  private:
    // A user starts over with New/Suggest while the form still holds a recalled
    // entry, or when a drop-down lacks the names (it was filled while the file was busy).
    static void ReadyForNew(CVQTrackDlg& w, const PlannedEntry& e) {
        for (int attempt = 0;; ++attempt) {
            const bool fresh = w.RecalledEntryId() < 0 && SaveButtonOf(w)->text() == QStringLiteral("Add");
            const bool offered = MedicineComboOf(w)->FindStringExact(e.form.medicine) >= 0 &&
                                 LocationComboOf(w)->FindStringExact(e.form.location) >= 0;
            if (fresh && offered) {
                return;
            }
            const QString why = fresh ? QStringLiteral("choices missing") : QStringLiteral("form not new");
            if (attempt == 3) {
                Report(QStringLiteral("retry %1 gave up, %2").arg(e.identity, why));
                return;
            }
            Report(QStringLiteral("retry %1 %2").arg(e.identity, why));
            Click(w, MainIds::kNewSuggest);
        }
    }

    static bool Save(CVQTrackDlg& w, MessageBoxRecorder& boxes, const PlannedEntry& e) {
        ReadyForNew(w, e);
        DatePickerOf(w)->SetMoment(e.moment);
        TimePickerOf(w)->SetMoment(e.moment);
        Fill(w, e.form);
        boxes.clear();
        Report(QStringLiteral("saving ") + e.identity);
        Click(w, MainIds::kSave);
        if (boxes.texts() == QStringList{kSaved}) {
            Report(QStringLiteral("saved ") + e.identity);
            return true;
        }
        Report(QStringLiteral("failed %1 %2").arg(e.identity, OneLine(boxes.texts())));
        return false;
    }

    // Recalls the entry by double-clicking its row, then deletes it only when
    // the form shows that very entry.
    static void Delete(CVQTrackDlg& w, MessageBoxRecorder& boxes, const PlannedEntry& e) {
        Report(QStringLiteral("deleting ") + e.identity);
        int row = ListedRowOf(w, e.timestamp);
        for (int attempt = 0; row < 0 && attempt < 3; ++attempt) {
            Report(QStringLiteral("retry %1 not listed").arg(e.identity));
            Click(w, MainIds::kNewSuggest);
            row = ListedRowOf(w, e.timestamp);
        }
        if (row < 0) {
            Report(QStringLiteral("recall-failed %1 not listed").arg(e.identity));
            return;
        }
        bool recalled = false;
        for (int attempt = 0; !recalled && attempt < 3; ++attempt) {
            EntryListOf(w)->scrollTo(EntryListOf(w)->model()->index(row, 0));
            boxes.clear();
            const std::int64_t idBefore = w.RecalledEntryId();
            Activate(w, row);
            recalled = NotesEditOf(w)->toPlainText() == e.identity && w.RecalledEntryId() >= 0;
            if (!recalled && EntryListOf(w)->SelectedRow() == row && w.RecalledEntryId() >= 0 &&
                w.RecalledEntryId() != idBefore) {
                Report(QStringLiteral("recall-wrong %1 form shows \"%2\", id %3")
                           .arg(e.identity, OneLine({NotesEditOf(w)->toPlainText()}))
                           .arg(w.RecalledEntryId()));
                Click(w, MainIds::kNewSuggest);
                return;
            }
            if (!recalled) {
                Report(QStringLiteral(
                           "retry %1 recall missed: showed \"%2\", id %3, button \"%4\", row %5 selected of "
                           "wanted %6; boxes: %7")
                           .arg(e.identity, OneLine({NotesEditOf(w)->toPlainText()}))
                           .arg(w.RecalledEntryId())
                           .arg(SaveButtonOf(w)->text())
                           .arg(EntryListOf(w)->SelectedRow())
                           .arg(row)
                           .arg(OneLine(boxes.texts())));
            }
        }
        if (!recalled) {
            Report(QStringLiteral("recall-failed %1 missed: form shows \"%2\"")
                       .arg(e.identity, OneLine({NotesEditOf(w)->toPlainText()})));
            Click(w, MainIds::kNewSuggest);
            return;
        }
        const QString question =
            QStringLiteral("Are you sure you wish to delete %1?").arg(w.RecalledEntryId());
        boxes.clear();
        boxes.answerNext(kIdOk);
        Click(w, MainIds::kDelete);
        if (boxes.texts() == QStringList{question, QStringLiteral("Deleted!")}) {
            Report(QStringLiteral("deleted ") + e.identity);
            return;
        }
        Report(QStringLiteral("delete-failed %1 %2").arg(e.identity, OneLine(boxes.texts())));
        Click(w, MainIds::kNewSuggest);
    }

    Plan plan;
};

bool ReadPlan(const QStringList& args, Plan& plan) {
    if (args.size() < 3) {
        return false;
    }
    bool ok = false;
    plan.tag = args[1];
    plan.count = args[2].toInt(&ok);
    for (qsizetype i = 3; ok && i + 1 < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--delete-every")) {
            plan.deleteEvery = args[i + 1].toInt(&ok);
        } else if (args[i] == QStringLiteral("--year")) {
            plan.year = args[i + 1].toInt(&ok);
        } else {
            ok = false;
        }
    }
    return ok && args.size() % 2 == 1 && !plan.tag.isEmpty() && plan.count >= 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Plan plan;
    if (!ReadPlan(QCoreApplication::arguments(), plan)) {
        std::fputs("usage: diary_worker <tag> <count> [--delete-every K] [--year Y]\n", stderr);
        return 2;
    }
    QCoreApplication::setApplicationName(QStringLiteral("tresvane"));
    UseTimeZone(kTestTimeZone);
    RegisterProgramResources();
    Burst burst(plan);
    // Qt Test's own log goes to stderr: stdout carries only the outcomes.
    const QStringList testArgs{QCoreApplication::arguments().first(), QStringLiteral("-o"),
                               QStringLiteral("/dev/stderr,txt"), QStringLiteral("-nocrashhandler")};
    return QTest::qExec(&burst, testArgs);
}

#include "diary_worker.moc"
