#include "track_dlg.h"

#include "entry_statements.h"
#include "find_dlg.h"
#include "language.h"

void CVQTrackDlg::OnFind() {
    CVQFindDlg find(this);
    if (find.RunModal() != kIdOk) {
        return;
    }
    findText = find.SearchText();
    // "Match case" is offered but the search ignores it: LIKE decides.
    if (findText.empty()) {
        LoadEntryList();
    } else {
        SearchEntries(findText);
    }
}

void CVQTrackDlg::SearchEntries(const std::string& text) {
    // A date typed as the list shows it in the person's language also finds the stored form.
    const std::string storedDate = StoredDateText(QString::fromStdString(text)).toStdString();
    // Empties the list before it opens the file, so a failed open leaves it empty.
    FillEntryList([&text, &storedDate](int diaryVersion) {
        return SearchEntriesStatement(text, diaryVersion, storedDate);
    });
}
