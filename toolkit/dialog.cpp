/*
 * Turns a dialog template into a window and runs it in a local event loop. Create builds the
 * controls, fits them to translated texts, records which ones follow a resize, lets OnInitDialog
 * fill them and shows the window; Exec then waits until EndDialog stores a result. The OK button,
 * Cancel button, close request and system menu reach EndDialog through virtual handlers, so a
 * derived dialog can step in at each. The flags created and running and the value runResult tell
 * these steps how far the run has come, and EndDialog may come even before the loop starts.
 * Positions are worked out in pixels from the template's font, and a resizable window starts with
 * the size it last had.
 */
#include "dialog.h"

#include "anchor_layout.h"
#include "application.h"
#include "controls.h"
#include "data_exchange.h"
#include "dialog_units.h"
#include "language.h"
#include "program_settings.h"
#include "report_list.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace {
// One hook for all dialogs; Exec skips it while it is empty, so setting an empty function turns it
// off again.
CDialog::RunHook runHook;

// The dialog keeps a reference to the result for its whole life, so an unknown id gets a static
// empty template and never a temporary.
const DialogTemplate& TemplateOrEmpty(int id) {
    static const DialogTemplate empty;
    const DialogTemplate* found = FindDialogTemplate(id);
    return found ? *found : empty;
}

QWidget* DefaultOwner(QWidget* owner) {
    if (owner == nullptr && CWinApp::Instance() != nullptr) {
        return CWinApp::Instance()->mainWindow;
    }
    return owner;
}

// Qt's own placement leaves room for a frame only a window manager adds, so
// without one the window would sit off centre.
QPoint CentredOn(const QRect& area, const QSize& size) {
    // An area at 0,0 of 1366 x 768 and a size of 400 x 300 give (483, 234). A size larger than the
    // area gives a position before the area's corner.
    return {area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2};
}

bool IsStatic(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Frame || kind == ControlKind::Icon;
}

// What the window manager adds around a shown window; nothing before it shows.
QMargins FrameOf(const QWidget* window) {
    // An invisible window has no frame to measure, so callers get zero margins and reckon with the
    // client size alone.
    if (window == nullptr || !window->isVisible()) {
        return {};
    }
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The first entry for the id wins. Controls without an id share kNoId, so that value must never
// match an entry.
std::optional<ControlAnchor> AnchorOf(const DialogTemplate& dialog, int id) {
    if (id == kNoId) {
        return std::nullopt;
    }
    for (const ControlAnchorOf& entry : dialog.anchors) {
        if (entry.id == id) {
            return entry.anchor;
        }
    }
    return std::nullopt;
}

// The windows are made for a screen of 1366 pixels' width at the least; a
// window widened for its texts still fits one, frame and all.
constexpr int kNarrowestScreen = 1366;
} // namespace

// Controls are not made here: OnCreate and MakeCustomControl are virtual, and a derived class's
// versions are not reachable from this constructor. Create makes them later.
CDialog::CDialog(int templateId, QWidget* owner)
    : QDialog(DefaultOwner(owner)), dialogTemplate(TemplateOrEmpty(templateId)) {
    // The base units are measured from the font, so the template's font must be set first; later
    // conversions to pixels rest on them.
    setFont(QFont(dialogTemplate.fontFamily, dialogTemplate.pointSize));
    baseUnits = DialogBaseUnits(font());
    setWindowTitle(TemplateText(dialogTemplate.caption));
    Qt::WindowFlags flags = (parentWidget() ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dialogTemplate.style & kMinimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (Resizable()) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
    setWindowModality(parentWidget() ? Qt::WindowModal : Qt::NonModal);

    // Each item carries its command number as data, and the one connection to triggered serves
    // items appended later as well.
    systemMenu = new QMenu(this);
    systemMenu->addAction(tr("Minimise"))->setData(kScMinimize);
    QAction* close = systemMenu->addAction(tr("Close"));
    close->setData(kScClose);
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(systemMenu, &QMenu::triggered, this,
            [this](QAction* action) { OnSysCommand(action->data().toInt()); });
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(shortcut, &QShortcut::activated, this, [this] { ShowSystemMenu(mapToGlobal(QPoint(0, 0))); });
}

CDialog::~CDialog() {
    if (loop != nullptr) {
        loop->quit();
    }
}

void CDialog::SetRunHook(RunHook hook) {
    runHook = std::move(hook);
}

// Returns -1 when Create fails. A dialog that OnInitDialog already ended with a result of zero or
// more still goes through Exec, which hands back that result without starting a loop.
int CDialog::RunModal() {
    if (Create() < 0) {
        return -1;
    }
    return Exec();
}

// Builds the window once. A further call only reports 0 while the dialog runs and -1 after it has
// ended; after a refusal by OnCreate, created is still false, so Create may be tried again.
int CDialog::Create() {
    if (created) {
        return running ? 0 : -1;
    }
    if (!OnCreate()) {
        runResult = -1;
        return -1;
    }
    BuildControls();
    // Sized before OnInitDialog, so that handler already finds the controls at their starting
    // places.
    if (Resizable()) {
        SizeToStart();
    }
    // Set before OnInitDialog, because that handler may call EndDialog, which clears running and
    // sets the result. Setting them afterwards would undo the ending.
    created = true;
    running = true;
    runResult = -1;
    // True asks for the focus to go to the first usable control in template order; false leaves it
    // where the handler put it. The test is isHidden because isVisible is false for every control
    // until the window shows.
    if (OnInitDialog()) {
        for (const ControlTemplate& control : dialogTemplate.controls) {
            QWidget* widget = Control(control.id);
            if (widget != nullptr && widget->isEnabled() && !widget->isHidden() &&
                widget->focusPolicy() != Qt::NoFocus) {
                widget->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    // Skipped when OnInitDialog has ended the dialog, so such a window never appears.
    if (running) {
        const bool centre = (dialogTemplate.style & kCentreOnScreen) != 0;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        if (centre) {
            move(CentredOn(area, size()));
        }
        show();
        // Comes before the second centring, which needs the final size.
        if (Resizable()) {
            FitShownWindow();
        }
        if (centre && frameGeometry().size() != size()) {
            // The frame is known once shown; centre the whole window, frame included.
            move(CentredOn(area, frameGeometry().size()));
        }
        OnShowWindow(true);
    }
    // A dialog ended early still counts as created if its result is zero or more: EndDialog(2) in
    // OnInitDialog gives 0 here and 2 from Exec, while EndDialog(-1) gives -1.
    return running || runResult >= 0 ? 0 : -1;
}

int CDialog::Exec() {
    if (running && runHook) {
        runHook(*this);
    }
    // Asked again because the hook may have ended the dialog; a loop started then would have
    // nobody to quit it.
    if (running) {
        QEventLoop local;
        // Points to the local loop only while it runs, so EndDialog can tell whether there is one
        // to quit.
        loop = &local;
        local.exec(QEventLoop::DialogExec);
        loop = nullptr;
    }
    return runResult;
}

// Works with or without a loop, so handlers can call it during Create. The size is saved before
// hide, since it is kept only for a visible window, and the result is set before the loop quits,
// since Exec returns it.
void CDialog::EndDialog(int result) {
    if (created && Resizable() && isVisible()) {
        RememberSize();
    }
    runResult = result;
    running = false;
    hide();
    if (loop != nullptr) {
        loop->quit();
    }
}

// DoDataExchange is one function for both directions; the exchange object tells each call which
// way to copy.
bool CDialog::UpdateData(bool saveAndValidate) {
    DataExchange exchange(*this, saveAndValidate);
    DoDataExchange(exchange);
    return true;
}

// Fills the controls from the members. An override that returns without calling this one must copy
// them out itself.
bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnShowWindow(bool) {}

void CDialog::DoDataExchange(DataExchange&) {}

// The members take the controls' values before the run ends, so the caller can read them after
// RunModal.
void CDialog::OnOK() {
    if (UpdateData(true)) {
        EndDialog(kIdOk);
    }
}

// Copies nothing back, so the members keep what they held before the user's unsaved edits.
void CDialog::OnCancel() {
    EndDialog(kIdCancel);
}

void CDialog::OnClose() {
    OnCancel();
}

void CDialog::OnSysCommand(int command) {
    // The low four bits are dropped before comparing: 0xF063 becomes 0xF060 and closes. Numbers of
    // appended items arrive here too and do nothing unless an override handles them.
    switch (command & kScCommandMask) {
    case kScMinimize:
        showMinimized();
        break;
    case kScClose:
        OnClose();
        break;
    default:
        break;
    }
}

QWidget* CDialog::MakeCustomControl(const ControlTemplate&) {
    return nullptr;
}

void CDialog::closeEvent(QCloseEvent* event) {
    // The window decides for itself how a close request ends the run.
    event->ignore();
    if (running) {
        OnClose();
    }
}

// Until AnchorControls has run the list is empty, so resizes while building move no control.
void CDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOutAnchored();
}

void CDialog::contextMenuEvent(QContextMenuEvent* event) {
    QWidget* child = childAt(event->pos());
    // Bare background, labels and group boxes count as the window itself and open its menu.
    if (child == nullptr || qobject_cast<QLabel*>(child) != nullptr ||
        qobject_cast<QGroupBox*>(child) != nullptr) {
        ShowSystemMenu(event->globalPos());
        event->accept();
    }
}

void CDialog::AppendSystemMenuSeparator() {
    systemMenu->addSeparator();
}

void CDialog::AppendSystemMenuItem(int command, const QString& text) {
    systemMenu->addAction(text)->setData(command);
}

void CDialog::ShowSystemMenu(const QPoint& globalPos) {
    systemMenu->popup(globalPos);
}

// The control must already exist, so call this from OnInitDialog or later; earlier the lookup
// finds nothing and no handler is connected. Each call adds a handler, beside the OnOK or OnCancel
// connection those two buttons already have.
void CDialog::OnClicked(int id, std::function<void()> handler) {
    auto* button = ControlAs<QAbstractButton>(id);
    if (button == nullptr) {
        return;
    }
    // A check box is also switched without a click, by assistive technology's
    // toggle action; a click toggles it too, so toggled alone reaches the handler once.
    if (button->isCheckable()) {
        connect(button, &QAbstractButton::toggled, this, [handler = std::move(handler)] { handler(); });
    } else {
        connect(button, &QAbstractButton::clicked, this, [handler = std::move(handler)] { handler(); });
    }
}

// Without a context, or for an empty text, the English comes back unchanged.
QString CDialog::TemplateText(const QString& english) const {
    if (dialogTemplate.textContext == nullptr || english.isEmpty()) {
        return english;
    }
    return QCoreApplication::translate(dialogTemplate.textContext, english.toUtf8().constData());
}

// Never returns null: a Custom control without a widget falls through to an empty placeholder. The
// list of made widgets therefore keeps step with the template's controls. The dialog is the parent
// and deletes them.
QWidget* CDialog::MakeControl(const ControlTemplate& control) {
    const bool sorted = (control.style & kUnsorted) == 0;
    const QString text = TemplateText(control.text);
    switch (control.kind) {
    case ControlKind::Label:
        return new QLabel(text, this);
    case ControlKind::Frame:
        return new QGroupBox(text, this);
    case ControlKind::Icon: {
        auto* picture = new QLabel(this);
        const QSize size = DialogUnitsToPixels(control.rect.size(), baseUnits);
        picture->setPixmap(FindIcon(control.resource).pixmap(size));
        return picture;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto* button = new QPushButton(text, this);
        button->setDefault(control.kind == ControlKind::DefaultPushButton);
        return button;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(text, this);
    case ControlKind::Edit:
        return new QLineEdit(this);
    case ControlKind::MultiLineEdit:
        return new MultiLineEdit(this);
    case ControlKind::DropDownList:
        return new SortedComboBox(this, sorted);
    case ControlKind::ListBox:
        return new SortedListBox(this, sorted);
    case ControlKind::DatePicker:
        return new DateTimePicker(DateTimePicker::Date, this);
    case ControlKind::TimePicker:
        return new DateTimePicker(DateTimePicker::Time, this);
    case ControlKind::ReportList: {
        auto* list = new ReportList(this);
        list->SetCopiesWhole((control.style & kCopiesWhole) != 0);
        return list;
    }
    case ControlKind::Custom:
        if (QWidget* custom = MakeCustomControl(control)) {
            return custom;
        }
        break;
    }
    return new QWidget(this);
}

void CDialog::BuildControls() {
    designedSize = DialogUnitsToPixels(dialogTemplate.size, baseUnits);
    if (Resizable()) {
        resize(designedSize);
    } else {
        setFixedSize(designedSize);
    }
    QWidget* previous = nullptr;
    // Holds one widget per template control, in the same order, including those without an id;
    // FitTexts and AnchorControls pair the two lists by index.
    std::vector<QWidget*> made;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = MakeControl(control);
        made.push_back(widget);
        QRect place = DialogUnitsToPixels(control.rect, baseUnits);
        if (control.kind == ControlKind::DropDownList) {
            // The template's height includes the dropped list; the closed box is one line.
            place.setHeight(widget->sizeHint().height());
        }
        widget->setGeometry(place);
        if (control.style & kHidden) {
            widget->hide();
        }
        if (control.style & kRightAlign) {
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
        }
        if (IsStatic(control.kind)) {
            widget->setFocusPolicy(Qt::NoFocus);
            if (control.kind == ControlKind::Frame) {
                // A frame goes beneath its siblings, or it could cover the controls it surrounds
                // and take their clicks.
                widget->lower();
            }
        } else {
            // Tab order follows template order, with static controls left out of the chain.
            if (previous != nullptr) {
                setTabOrder(previous, widget);
            }
            previous = widget;
        }
        if (control.id != kNoId) {
            controls.insert(control.id, widget);
        }
        if (control.id == kIdOk || control.id == kIdCancel) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                const bool ok = control.id == kIdOk;
                // The handlers are called at the click through virtual dispatch, so overrides are
                // honoured.
                connect(button, &QAbstractButton::clicked, this, [this, ok] { ok ? OnOK() : OnCancel(); });
            }
        }
    }
    // Needs every control in place, and must precede AnchorControls, which records the places that
    // result.
    FitTexts(made);
    // Labels name their controls to screen readers, in the language shown.
    for (std::size_t i = 0; i < made.size(); ++i) {
        const ControlTemplate& control = dialogTemplate.controls[i];
        QWidget* named = control.buddy == kNoId ? nullptr : Control(control.buddy);
        if (named == nullptr) {
            continue;
        }
        // Drops the shortcut mark, so "&Name" is read out as "Name".
        const QString name = TemplateText(control.text).remove(QLatin1Char('&'));
        if (auto* label = qobject_cast<QLabel*>(made[i])) {
            label->setBuddy(named);
            // Item views do not take their name from a label that is their buddy.
            if (qobject_cast<QAbstractItemView*>(named) != nullptr) {
                named->setAccessibleName(name);
            }
        } else {
            named->setAccessibleName(name);
        }
        labels.insert(control.buddy, made[i]);
        if (QWidget* second = control.alsoNames == kNoId ? nullptr : Control(control.alsoNames)) {
            second->setAccessibleName(name);
        }
    }
    if (Resizable()) {
        AnchorControls(made);
    }
}

// The template places its controls for the English texts; a translation
// longer than the room they leave pushes what lies beside it (PushForTexts),
// so no text is cut. English keeps the designed places.
void CDialog::FitTexts(const std::vector<QWidget*>& made) {
    if (TranslationLanguage().isEmpty()) {
        return;
    }
    std::vector<WidthNeed> needs;
    bool cut = false;
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (dialogTemplate.controls[i].style & kHidden) {
            continue;
        }
        // Controls that report 0 can never count as cut, but they still go into the list so that
        // they can be pushed.
        const int needed = TextWidthNeeded(made[i]);
        cut = cut || needed > made[i]->width();
        needs.push_back({made[i]->geometry(), needed});
    }
    if (!cut) {
        return;
    }
    const QMargins frame = FrameOf(OwnerWindow());
    // On a screen 1920 wide with 8 pixels of frame on each side, the limit is 1366 - 16 = 1350.
    const int widest =
        std::min(kNarrowestScreen, screen()->availableGeometry().width()) - frame.left() - frame.right();
    const PushedLayout pushed = PushForTexts(needs, designedSize.width(), widest);
    // Hidden controls were left out of needs, so placed has its own index: for shown A, hidden B
    // and shown C, C takes placed[1]. B keeps its template place.
    std::size_t next = 0;
    for (std::size_t i = 0; i < made.size(); ++i) {
        if ((dialogTemplate.controls[i].style & kHidden) == 0) {
            made[i]->setGeometry(pushed.placed[next++]);
        }
    }
    // Must be taken before designedSize changes: a window going from 500 to 560 gives 60, which
    // SizeToStart adds to the template's minimum width.
    widened = pushed.width - designedSize.width();
    designedSize.setWidth(pushed.width);
    if (Resizable()) {
        resize(designedSize);
    } else {
        setFixedSize(designedSize);
    }
}

// A dialog that is itself the main window has no other window to take a frame from.
QWidget* CDialog::OwnerWindow() const {
    QWidget* owner = parentWidget() != nullptr        ? parentWidget()->window()
                     : CWinApp::Instance() != nullptr ? CWinApp::Instance()->mainWindow
                                                      : nullptr;
    return owner == this ? nullptr : owner;
}

QString CDialog::SizeSettingsKey() const {
    return QStringLiteral("windows/%1/size").arg(dialogTemplate.id);
}

void CDialog::AnchorControls(const std::vector<QWidget*>& made) {
    for (std::size_t i = 0; i < made.size(); ++i) {
        const ControlTemplate& control = dialogTemplate.controls[i];
        Anchored placed{made[i], made[i]->geometry(), {}, std::nullopt};
        // An anchor of its own goes before one taken from the named control. Controls with neither
        // are not recorded and stay where they are.
        if (const std::optional<ControlAnchor> own = AnchorOf(dialogTemplate, control.id)) {
            placed.anchor = *own;
        } else if (const std::optional<ControlAnchor> named = AnchorOf(dialogTemplate, control.buddy);
                   named && (control.kind == ControlKind::Label || control.kind == ControlKind::Frame)) {
            // A frame surrounds what it names and changes size with it; a label goes along.
            placed.anchor = *named;
            if (control.kind == ControlKind::Label) {
                placed.named = Control(control.buddy)->geometry();
            }
        } else {
            continue;
        }
        anchored.push_back(placed);
    }
}

void CDialog::LayOutAnchored() {
    // Growth is measured from the designed size and applied to the designed places, never to the
    // current ones, so repeated resizing does not drift. A window designed 400 wide and now 460
    // has grown by 60; below the designed size the growth is negative.
    const QSize growth = size() - designedSize;
    for (const Anchored& placed : anchored) {
        placed.widget->setGeometry(
            placed.named ? FollowingLabelRect(placed.designed, *placed.named, placed.anchor, growth)
                         : AnchoredRect(placed.designed, placed.anchor, growth));
    }
}

// The size remembered, or the designed one, no bigger than the screen takes
// with the frame the owner's window shows (this window's is not known before it shows).
void CDialog::SizeToStart() {
    const QMargins frame = FrameOf(OwnerWindow());
    const QSize area = screen()->availableGeometry().size();
    // Without a minimum in the template, the designed size is the smallest allowed.
    QSize minimum = designedSize;
    if (!dialogTemplate.minimumSize.isEmpty()) {
        minimum = DialogUnitsToPixels(dialogTemplate.minimumSize, baseUnits);
        // Widened for the texts as the window was.
        minimum.setWidth(minimum.width() + widened);
    }
    setMinimumSize(FittedWindowSize(minimum, {}, area, frame));
    QSize wanted = designedSize;
    const QSize remembered = ProgramSettings()->value(SizeSettingsKey()).toSize();
    // Nothing stored yet reads as an invalid size, and the designed one stands.
    if (remembered.isValid() && !remembered.isEmpty()) {
        wanted = remembered;
    }
    resize(FittedWindowSize(wanted, minimumSize(), area, frame));
    // Called directly because Qt holds back the resize event of a window not yet shown, and sends
    // none when the size stays the same.
    LayOutAnchored();
}

// Once the frame is known: the whole window, frame included, on the screen's free area.
void CDialog::FitShownWindow() {
    const QRect area = screen()->availableGeometry();
    const QSize fitted = FittedWindowSize(size(), minimumSize(), area.size(), FrameOf(this));
    if (fitted != size()) {
        resize(fitted);
    }
    // Read after the resize, so the position is worked out for the fitted size.
    const QRect outer = frameGeometry();
    // For an area from 0 to 1366 and a window 400 wide at x 1100, the highest x is 966 and the
    // window moves there. The max keeps the upper bound from falling below the lower when the
    // window is wider than the area; it then sits at the left edge.
    const int x =
        std::clamp(outer.x(), area.x(), std::max(area.x(), area.x() + area.width() - outer.width()));
    const int y =
        std::clamp(outer.y(), area.y(), std::max(area.y(), area.y() + area.height() - outer.height()));
    if (x != outer.x() || y != outer.y()) {
        move(x, y);
    }
}

// Written only when it changed: every write replaces the settings file and waits
// for the disk twice (its lock and the file), which closing a window should not.
void CDialog::RememberSize() {
    // A maximised or full-screen window is remembered by the size it returns to. The frame is not
    // included, which matches the resize in SizeToStart.
    const QSize kept = isMaximized() || isFullScreen() ? normalGeometry().size() : size();
    if (!kept.isValid() || kept.isEmpty()) {
        return;
    }
    const auto settings = ProgramSettings();
    if (settings->value(SizeSettingsKey()).toSize() != kept) {
        settings->setValue(SizeSettingsKey(), kept);
    }
}
