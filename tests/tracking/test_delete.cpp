// Deleting the recalled entry: the question, the removal, and a refusal.
#include "diary_rows.h"
#include "form_driver.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "resources/main_ids.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// Drives the delete button of a window opened on a temporary diary. A test recalls an entry by
// activating its row, queues the answer to the coming question, clicks, and then compares the
// places that have to agree: the table, the entry list and the form with its recalled id. The
// answer has to be queued before the click, because the question is put and answered while the
// click is still being handled.
class DeleteTests : public QObject {
    Q_OBJECT

  private slots:
    void deleteAsksAndRemovesTheRecalledEntry() {
        MainWindowFixture f(kAwkwardChoices + EntryWithId(17, "2011-03-05 08:04:09", 1, 1) +
                            EntryWithId(18, "2011-03-06 08:00:00", 2, 2));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // The newest entry is listed first, so 17, a day older than 18, is in row 1.
        Activate(w, 1);
        QCOMPARE(w.RecalledEntryId(), 17);
        // Edits on screen do not matter: the stored entry goes.
        Type(SmbgEditOf(w), "1");

        // Cancel leaves the table, the recall and the typed 1 as they were, so the second click
        // can ask about 17 again.
        f.boxes.answerNext(kIdCancel);
        Click(w, MainIds::kDelete);
        const MessageBoxCall question = OnlyBox(f.boxes);
        QCOMPARE(question.text, QStringLiteral("Are you sure you wish to delete 17?"));
        QCOMPARE(question.caption, QStringLiteral("Delete Entry?"));
        QCOMPARE(question.buttons, MessageButtons::OkCancel);
        QCOMPARE(question.owner, &w);
        QCOMPARE(f.db.rows("SELECT id FROM entry ORDER BY id").size(), std::size_t(2));
        QCOMPARE(w.RecalledEntryId(), 17);
        QCOMPARE(SmbgEditOf(w)->text(), QStringLiteral("1"));

        f.boxes.clear();
        f.boxes.answerNext(kIdOk);
        Click(w, MainIds::kDelete);
        QCOMPARE(f.boxes.texts(), (QStringList{question.text, QStringLiteral("Deleted!")}));
        QCOMPARE(f.boxes.calls().back().caption, QStringLiteral("tresvane"));
        QCOMPARE(f.boxes.calls().back().owner, &w);
        QCOMPARE(f.db.rows("SELECT id FROM entry"), (std::vector<TempDatabase::Row>{{"18"}}));
        QCOMPARE(Shown(w), Form());
        QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Add"));
        const auto listed = ListedRows(w);
        QCOMPARE(listed.size(), std::size_t(1));
        QCOMPARE(listed[0][0], QStringLiteral("2011-03-06 08:00:00"));

        // The deletion ended the recall, so this click has no entry to work on: it shows the error
        // without a question, and 18 stays.
        f.boxes.clear();
        Click(w, MainIds::kDelete);
        const MessageBoxCall again = OnlyBox(f.boxes);
        QCOMPARE(again.text, QStringLiteral("Error: No saved entry found to delete."));
        QCOMPARE(again.caption, QStringLiteral("Error"));
        QCOMPARE(again.owner, &w);
        QCOMPARE(f.db.rows("SELECT id FROM entry").size(), std::size_t(1));
    }

    // The trigger aborts the DELETE inside SQLite, so the removal fails after the user has agreed.
    // The second box then shows the statement, while the recall, the button and the list stay as
    // before the click.
    void deleteRefusedByTheEngine() {
        MainWindowFixture f(
            kAwkwardChoices + EntryWithId(17, "2011-03-05 08:04:09", 1, 1) +
            "CREATE TRIGGER keep BEFORE DELETE ON entry BEGIN SELECT RAISE(ABORT, 'no'); END;");
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        Activate(w, 0);
        f.boxes.answerNext(kIdOk);
        Click(w, MainIds::kDelete);
        QCOMPARE(f.boxes.texts().size(), 2);
        QCOMPARE(f.boxes.texts().back(),
                 QStringLiteral("Error while Query Execution...\nDELETE FROM entry where entry.id=17"));
        QCOMPARE(w.RecalledEntryId(), 17);
        QCOMPARE(SaveButtonOf(w)->text(), QStringLiteral("Update"));
        QCOMPARE(ListedRows(w).size(), std::size_t(1));
        QCOMPARE(f.db.rows("SELECT id FROM entry").size(), std::size_t(1));
    }
};

std::unique_ptr<QObject> MakeDeleteTests() {
    return std::make_unique<DeleteTests>();
}

#include "test_delete.moc"
