#include "track_dlg.h"

#include "about_dlg.h"
#include "controls.h"
#include "data_exchange.h"
#include "focus_watch.h"
#include "main_database.h"
#include "message_box.h"
#include "report_list.h"
#include "resources/dialog_templates.h"
#include "resources/resource_loader.h"
#include "resources/string_table.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

CVQTrackDlg::CVQTrackDlg(QWidget* owner)
    : CDialog(kMainTemplate, owner), appIcon(LoadIconResource(kAppIcon)) {}

CVQTrackDlg::~CVQTrackDlg() = default;

bool CVQTrackDlg::OnCreate() {
    if (!CDialog::OnCreate()) {
        return false;
    }
    if (databaseFileName.empty()) {
        MessageBox(nullptr, QStringLiteral("No database name entered..."), QStringLiteral("Tresvane"));
        return false;
    }
    if (!mainConnection.Open(databaseFileName)) {
        MessageBox(nullptr, QStringLiteral("Unable to open database file..."), QStringLiteral("Tresvane"));
        return false;
    }
    return true;
}

bool CVQTrackDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const QString about = LoadResourceString(kAboutMenuString);
    if (!about.isEmpty()) {
        AppendSystemMenuSeparator();
        AppendSystemMenuItem(kAboutCommand, about);
    }
    setWindowIcon(appIcon);
    InsertEntryListColumns();
    OnClicked(1016, [this] { SaveEntry(); });
    OnClicked(1018, [this] { DeleteEntry(); });
    OnClicked(1017, [this] { OnFind(); });
    OnClicked(1019, [this] { OnNewSuggest(); });
    OnClicked(1020, [this] { OnAbout(); });
    OnClicked(1021, [this] { OnConfigure(); });
    connect(entryList, &QAbstractItemView::activated, this, [this] { OnEntryListActivate(); });
    WatchFocusLoss(Control(1004), [this] { CheckSmbgField(); });
    WatchFocusLoss(Control(1006), [this] { CheckCaloriesField(); });
    WatchFocusLoss(Control(1008), [this] { CheckA1cField(); });
    WatchFocusLoss(Control(1010), [this] { CheckCarbsField(); });
    WatchFocusLoss(Control(1012), [this] { CheckMedicineChoice(); });
    WatchFocusLoss(Control(1013), [this] { CheckLocationChoice(); });
    return true;
}

void CVQTrackDlg::OnShowWindow(bool shown) {
    CDialog::OnShowWindow(shown);
    LoadPreferences();
    LoadChoices();
    if (prefNextLoc > 0) {
        SuggestLocations();
    }
    LoadEntryList();
}

void CVQTrackDlg::DoDataExchange(DataExchange& dx) {
    CDialog::DoDataExchange(dx);
    dx.Moment(1001, entryDate);
    dx.Moment(1002, entryTime);
    dx.Text(1004, smbgText);
    dx.Text(1006, caloriesText);
    dx.Text(1008, a1cText);
    dx.Text(1010, carbsText);
    dx.Text(1012, medicineText);
    dx.Text(1013, locationText);
    dx.Text(1014, notesText);
    dx.Control(1015, entryList);
    dx.Control(1012, medicineCombo);
    dx.Control(1013, locationCombo);
    dx.Control(1014, notesEdit);
    dx.Control(1001, datePicker);
    dx.Control(1002, timePicker);
    dx.Control(1016, saveButton);
    dx.Control(1004, smbgEdit);
    dx.Control(1006, caloriesEdit);
    dx.Control(1008, a1cEdit);
    dx.Control(1010, carbsEdit);
}

void CVQTrackDlg::OnSysCommand(int command) {
    if ((command & 0xFFF0) == kAboutCommand) {
        OnAbout();
    } else {
        CDialog::OnSysCommand(command);
    }
}

void CVQTrackDlg::OnClose() {
    closing = true;
    CDialog::OnClose();
}

void CVQTrackDlg::OnNewSuggest() {
    LoadChoices();
    SuggestLocations();
    LoadEntryList();
}

void CVQTrackDlg::OnAbout() {
    CAboutDlg about;
    about.RunModal();
}

QPoint MinimisedIconPosition(const QSize& client, const QSize& icon) {
    return {(client.width() - icon.width() + 1) / 2, (client.height() - icon.height() + 1) / 2};
}

void CVQTrackDlg::OnPaint() {
    QPainter painter(this);
    const int side = style()->pixelMetric(QStyle::PM_LargeIconSize);
    const QSize icon(side, side);
    painter.eraseRect(rect());
    painter.drawPixmap(MinimisedIconPosition(size(), icon), appIcon.pixmap(icon));
}

void CVQTrackDlg::paintEvent(QPaintEvent* event) {
    // Window managers draw minimised windows themselves; where one asks us to
    // paint a minimised window, it shows the icon.
    if (isMinimized()) {
        OnPaint();
    } else {
        CDialog::paintEvent(event);
    }
}
