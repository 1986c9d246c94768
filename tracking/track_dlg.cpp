/*
 * Brings the main window up, joins its controls to the methods that do the work, and sees it
 * through showing, painting and closing. OnCreate refuses the window when the diary cannot be
 * opened, OnInitDialog connects buttons, timer and focus checks, and OnShowWindow then loads
 * preferences, choices and entries. DoDataExchange ties the controls to the form's members, which
 * the class's methods read and write through UpdateData. The flag closing tells the focus checks
 * that the user is leaving.
 */
#include "track_dlg.h"

#include "about_dlg.h"
#include "controls.h"
#include "data_exchange.h"
#include "focus_watch.h"
#include "main_database.h"
#include "message_box.h"
#include "report_list.h"
#include "resources/dialog_templates.h"
#include "resources/main_ids.h"
#include "resources/resource_loader.h"
#include "resources/string_table.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

CVQTrackDlg::CVQTrackDlg(MainDiary& mainDiary, QWidget* owner)
    : CDialog(kMainTemplate, owner), diary(mainDiary), appIcon(LoadIconResource(kAppIcon)) {}

CVQTrackDlg::~CVQTrackDlg() = default;

// False keeps the window from coming up. The path is tested before Open so that a missing name
// gets its own message.
bool CVQTrackDlg::OnCreate() {
    if (!CDialog::OnCreate()) {
        return false;
    }
    if (diary.Path().empty()) {
        MessageBox(nullptr, Tracking::tr("No database name entered..."), QStringLiteral("Tresvane"));
        return false;
    }
    if (!diary.Open()) {
        MessageBox(nullptr, Tracking::tr("Unable to open database file..."), QStringLiteral("Tresvane"));
        return false;
    }
    return true;
}

bool CVQTrackDlg::OnInitDialog() {
    // Must precede the connects below: entryList and medicineCombo are null until DoDataExchange
    // sets them.
    CDialog::OnInitDialog();
    const QString about = LoadResourceString(kAboutMenuString);
    if (!about.isEmpty()) {
        AppendSystemMenuSeparator();
        AppendSystemMenuItem(kAboutCommand, about);
    }
    setWindowIcon(appIcon);
    InsertEntryListColumns();
    OnClicked(MainIds::kSave, [this] { SaveEntry(); });
    OnClicked(MainIds::kDelete, [this] { DeleteEntry(); });
    OnClicked(MainIds::kFind, [this] { OnFind(); });
    OnClicked(MainIds::kNewSuggest, [this] { OnNewSuggest(); });
    OnClicked(MainIds::kAbout, [this] { OnAbout(); });
    OnClicked(MainIds::kConfigure, [this] { OnConfigure(); });
    OnClicked(MainIds::kReports, [this] { OnReports(); });
    OnClicked(MainIds::kExport, [this] { OnExport(); });
    OnClicked(MainIds::kImport, [this] { OnImport(); });
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, [this] { FollowClock(); });
    // Often enough that the pickers show each second as it comes.
    clock->start(200);
    connect(entryList, &QAbstractItemView::activated, this, [this] { OnEntryListActivate(); });
    // Programmatic changes too: a reset, a recall, the last medicine.
    connect(medicineCombo, &QComboBox::currentIndexChanged, this, [this] { FollowMedicineChoice(); });
    WatchFocusLoss(Control(MainIds::kSmbg), [this] { CheckSmbgField(); });
    WatchFocusLoss(Control(MainIds::kCalories), [this] { CheckCaloriesField(); });
    WatchFocusLoss(Control(MainIds::kA1c), [this] { CheckA1cField(); });
    WatchFocusLoss(Control(MainIds::kCarbs), [this] { CheckCarbsField(); });
    WatchFocusLoss(Control(MainIds::kDose), [this] { CheckDoseField(); });
    WatchFocusLoss(Control(MainIds::kMedicine), [this] { CheckMedicineChoice(); });
    WatchFocusLoss(Control(MainIds::kLocation), [this] { CheckLocationChoice(); });
    // A drop-down the user comes to is checked again when left.
    for (const int id : {MainIds::kMedicine, MainIds::kLocation}) {
        QWidget* choice = Control(id);
        // From here on the drop-down no longer counts as emptied by the program, so leaving it
        // without a choice warns again.
        WatchFocusEntry(choice, [this, choice] { emptiedChoices.removeAll(choice); });
    }
    return true;
}

// The preferences come first because prefNextLoc decides whether a site is suggested. The
// suggestion is a message box, so the list is filled once the user has answered it.
void CVQTrackDlg::OnShowWindow(bool shown) {
    CDialog::OnShowWindow(shown);
    LoadPreferences();
    LoadChoices();
    if (prefNextLoc > 0) {
        SuggestLocations();
    }
    LoadEntryList();
}

// Serves both directions: UpdateData(true) brings the controls' contents into the members,
// UpdateData(false) puts the members back. A member read without the first may be stale.
void CVQTrackDlg::DoDataExchange(DataExchange& dx) {
    CDialog::DoDataExchange(dx);
    dx.Moment(MainIds::kDate, entryDate);
    dx.Moment(MainIds::kTime, entryTime);
    dx.Text(MainIds::kSmbg, smbgText);
    dx.Text(MainIds::kCalories, caloriesText);
    dx.Text(MainIds::kA1c, a1cText);
    dx.Text(MainIds::kCarbs, carbsText);
    dx.Text(MainIds::kMedicine, medicineText);
    dx.Text(MainIds::kDose, doseText);
    dx.Text(MainIds::kLocation, locationText);
    dx.Text(MainIds::kNotes, notesText);
    dx.Control(MainIds::kEntryList, entryList);
    dx.Control(MainIds::kMedicine, medicineCombo);
    dx.Control(MainIds::kLocation, locationCombo);
    dx.Control(MainIds::kNotes, notesEdit);
    dx.Control(MainIds::kDate, datePicker);
    dx.Control(MainIds::kTime, timePicker);
    dx.Control(MainIds::kSave, saveButton);
    dx.Control(MainIds::kSmbg, smbgEdit);
    dx.Control(MainIds::kCalories, caloriesEdit);
    dx.Control(MainIds::kA1c, a1cEdit);
    dx.Control(MainIds::kCarbs, carbsEdit);
    dx.Control(MainIds::kDose, doseEdit);
}

void CVQTrackDlg::OnSysCommand(int command) {
    // Bits outside the mask are dropped first, so they cannot hide the About command.
    if ((command & kScCommandMask) == kAboutCommand) {
        OnAbout();
    } else {
        CDialog::OnSysCommand(command);
    }
}

// Escape meant for a drop-down's list, or a close box hit by mistake, must not
// throw away an entry typed but not yet added.
void CVQTrackDlg::OnCancel() {
    if (FormChanged()) {
        // Set before the question because the message box takes the focus, and a drop-down left
        // empty would otherwise warn as well. Declining clears it, so later checks warn again.
        closing = true;
        const int answer = MessageBox(this, Tracking::tr("Discard the entry you have not saved?"), {},
                                      MessageButtons::OkCancel);
        if (answer != kIdOk) {
            closing = false;
            return;
        }
    }
    CDialog::OnCancel();
}

void CVQTrackDlg::OnClose() {
    closing = true;
    CDialog::OnClose();
}

// Suggests whatever prefNextLoc says. LoadChoices resets the form first, so what was typed is
// gone.
void CVQTrackDlg::OnNewSuggest() {
    LoadChoices();
    SuggestLocations();
    LoadEntryList();
}

void CVQTrackDlg::OnAbout() {
    CAboutDlg about;
    about.RunModal();
}

// The added 1 rounds an odd gap up: a client 101 wide with an icon 32 wide gives (69 + 1) / 2 =
// 35, while 100 gives 69 / 2 = 34.
QPoint MinimisedIconPosition(const QSize& client, const QSize& icon) {
    return {(client.width() - icon.width() + 1) / 2, (client.height() - icon.height() + 1) / 2};
}

// To be called from paintEvent only: Qt allows a painter on a widget just during its paint event.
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
