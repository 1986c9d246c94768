#include "track_dlg.h"

#include "entry_statements.h"
#include "main_database.h"
#include "report_list.h"
#include "stored_values.h"
#include "wait_cursor.h"

#include <algorithm>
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
        diary.Records().Query(diary.Connection(), statement);
        // The list holds at most the texts the record set holds.
        rows->Reserve(static_cast<std::size_t>(std::max(diary.Records().rowCount, 0)),
                      diary.Records().TextBytes());
        std::array<std::string_view, 6> cells;
        constexpr int kIdColumn = 8;
        while (!diary.Records().IsEnd()) {
            int column = 0;
            for (std::string_view& cell : cells) {
                cell = diary.Records().GetText(column++).value_or(std::string_view());
            }
            // Oldest first from the query, each on top: the newest ends up first.
            // The id goes with the row: a recall by its time stamp would find
            // whichever entry shares it first.
            rows->InsertItemAtTop(cells, ReadInteger(diary.Records().GetText(kIdColumn).value_or("")));
            diary.Records().MoveNext();
        }
        diary.Records().Close();
    }
    rows->EndBatch();
    // A reload follows a save, a delete or a search: its top row, the newest entry, is what to see.
    entryList->scrollToTop();
}
