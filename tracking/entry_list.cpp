#include "track_dlg.h"

#include "entry_statements.h"
#include "main_database.h"
#include "record_set.h"
#include "report_list.h"
#include "stored_values.h"
#include "wait_cursor.h"

#include <array>

void CVQTrackDlg::InsertEntryListColumns() {
    entryList->InsertColumn(0, QStringLiteral("Timestamp"), 115, Qt::AlignLeft);
    entryList->InsertColumn(1, QStringLiteral("Medicine"), 140, Qt::AlignLeft);
    entryList->InsertColumn(2, QStringLiteral("Location"), 100, Qt::AlignLeft);
    entryList->InsertColumn(3, QStringLiteral("SMBG"), 50, Qt::AlignHCenter);
    entryList->InsertColumn(4, QStringLiteral("Cal"), 50, Qt::AlignHCenter);
    entryList->InsertColumn(5, QStringLiteral("Carbs"), 50, Qt::AlignHCenter);
}

void CVQTrackDlg::LoadEntryList() {
    FillEntryList(kEntryListStatement);
}

void CVQTrackDlg::FillEntryList(const std::string& statement) {
    const CWaitCursor wait;
    ReportModel* rows = entryList->Model();
    // The view is told once, after the whole list is in.
    rows->BeginBatch();
    rows->DeleteAllItems();
    if (diary.Open()) {
        // Walked straight from the engine, not held in the record set first:
        // the list keeps its own copy of each row's texts, and asks the engine
        // only for the columns it shows, each once.
        std::array<std::string_view, 6> cells;
        WalkRows(diary.Connection(), statement, [&](WalkedRow& row) {
            for (int column = 0; column < 3; ++column) {
                cells[static_cast<std::size_t>(column)] = row.EngineText(column);
            }
            // Numbers as the form shows them after a recall: a real in its
            // shortest exact form ("122.8", "120").
            for (int column = 3; column < 6; ++column) {
                cells[static_cast<std::size_t>(column)] = row.Stored(column).text;
            }
            // Oldest first from the query, each on top: the newest ends up first.
            // The id goes with the row: a recall by its time stamp would find
            // whichever entry shares it first.
            rows->InsertItemAtTop(cells, ReadInteger(row.EngineText(kListedIdColumn)));
        });
    }
    rows->EndBatch();
    // A reload follows a save, a delete or a search: its top row, the newest entry, is what to see.
    entryList->scrollToTop();
}
