#include "track_dlg.h"

#include "entry_statements.h"
#include "language.h"
#include "main_database.h"
#include "record_set.h"
#include "report_list.h"
#include "wait_cursor.h"

#include <array>
#include <functional>

namespace {
// A column of the entry list statement as the list shows it; a number as the
// form shows it after a recall: a real in its shortest exact form ("122.8",
// "120", "0.05").
struct ShownColumn {
    int column;
    bool number;
};
// Time stamp, medicine, its dose beside it, location, SMBG, calories, carbohydrates.
constexpr std::array<ShownColumn, 7> kShownColumns = {{
    {0, false},
    {1, false},
    {kListedDoseColumn, true},
    {2, false},
    {3, true},
    {4, true},
    {5, true},
}};
} // namespace

void CVQTrackDlg::InsertEntryListColumns() {
    //: The entry list's headings: kept short, the columns are narrow.
    entryList->InsertColumn(0, Tracking::tr("Timestamp"), 115, Qt::AlignLeft);
    entryList->InsertColumn(1, Tracking::tr("Medicine"), 140, Qt::AlignLeft);
    //: Insulin units (the dose).
    entryList->InsertColumn(2, Tracking::tr("Units"), 45, Qt::AlignHCenter);
    //: The injection site.
    entryList->InsertColumn(3, Tracking::tr("Location"), 100, Qt::AlignLeft);
    //: Self-measured blood glucose: the reading.
    entryList->InsertColumn(4, Tracking::tr("SMBG"), 50, Qt::AlignHCenter);
    //: Calories, shortened.
    entryList->InsertColumn(5, Tracking::tr("Cal"), 50, Qt::AlignHCenter);
    //: Carbohydrates, shortened.
    entryList->InsertColumn(6, Tracking::tr("Carbs"), 50, Qt::AlignHCenter);
}

void CVQTrackDlg::LoadEntryList() {
    FillEntryList([](int diaryVersion) { return std::string(EntryListStatement(diaryVersion)); });
}

void CVQTrackDlg::FillEntryList(const std::function<std::string(int diaryVersion)>& statementFor) {
    const CWaitCursor wait;
    ReportModel* rows = entryList->Model();
    // The view is told once, after the whole list is in.
    rows->BeginBatch();
    rows->DeleteAllItems();
    if (diary.Open()) {
        const std::string statement = statementFor(ReadableDiaryVersion(diary.Connection()));
        // Walked straight from the engine, not held in the record set first:
        // the list keeps its own copy of each row's texts, and asks the engine
        // only for the columns it shows, each once.
        std::array<std::string_view, kShownColumns.size()> cells;
        // Asked once: in the C locale the stored texts are what the list shows, row after row untouched.
        const bool localized = ShownLocale().language() != QLocale::C;
        std::array<std::string, kShownColumns.size()> localizedCells;
        WalkRows(diary.Connection(), statement, [&](WalkedRow& row) {
            for (std::size_t cell = 0; cell < cells.size(); ++cell) {
                const ShownColumn shown = kShownColumns[cell];
                cells[cell] = shown.number ? row.Stored(shown.column).text : row.EngineText(shown.column);
            }
            if (localized) {
                // The time stamp with the locale's date, the numbers with its
                // decimal separator; medicine and site as stored.
                for (std::size_t cell = 0; cell < cells.size(); ++cell) {
                    const ShownColumn shown = kShownColumns[cell];
                    if (shown.number || shown.column == 0) {
                        const QString stored =
                            QString::fromUtf8(cells[cell].data(), static_cast<qsizetype>(cells[cell].size()));
                        localizedCells[cell] =
                            (shown.number ? ShownNumber(stored) : ShownTimestamp(stored)).toStdString();
                        cells[cell] = localizedCells[cell];
                    }
                }
            }
            // Oldest first from the query, each on top: the newest ends up first.
            // The id goes with the row: a recall by its time stamp would find
            // whichever entry shares it first.
            rows->InsertItemAtTop(cells, row.Integer(kListedIdColumn));
        });
    }
    rows->EndBatch();
    // A reload follows a save, a delete or a search: its top row, the newest entry, is what to see.
    entryList->scrollToTop();
}
