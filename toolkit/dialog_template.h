#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// A window described as data, positions in dialog units, controls in tab order.
inline constexpr int kNoId = -1;
// Commands that end a run, and the answers of message boxes.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

enum class ControlKind {
    Label,      // static text
    Frame,      // group box around other controls
    Icon,       // picture of an icon resource
    PushButton, //
    DefaultPushButton,
    CheckBox,
    Edit,          // one line
    MultiLineEdit, // several lines, Enter starts a new line
    DropDownList,  // pick only, sorted
    ListBox,       // sorted
    DatePicker,
    TimePicker,
    ReportList,
    Custom, // made by the dialog itself (CDialog::MakeCustomControl)
};

// Style bits beyond the kind.
enum ControlStyle : unsigned {
    kNoStyle = 0,
    kHidden = 1u << 0,
    kRightAlign = 1u << 1,
    kVerticalScroll = 1u << 2,
    kUnsorted = 1u << 3,
    // Report lists: Ctrl+C copies every row, headings first, as tab-separated lines.
    kCopiesWhole = 1u << 4,
};

struct ControlTemplate {
    int id = kNoId;
    ControlKind kind = ControlKind::Label;
    QString text;
    QRect rect; // dialog units
    // Labels and frames: the control they name for assistive technology.
    int buddy = kNoId;
    unsigned style = kNoStyle;
    int resource = 0; // icon resource of an Icon control
    // Frames with a buddy: one more control they name, for a group that holds
    // a field as well as a list.
    int alsoNames = kNoId;
};

enum DialogStyle : unsigned {
    kDialogPlain = 0,
    kMinimizeBox = 1u << 0,
    kCentreOnScreen = 1u << 1,
    // The user may resize (and maximise) the window; its controls follow the
    // template's anchors and its size is remembered for the next time.
    kResizable = 1u << 2,
};

// How a control of a resizable window follows the window's size: the share,
// in percent, of the change in the window's width that its left and right
// edges move by, and of the change in height that its top and bottom edges
// move by. All zero keeps the control where the template puts it; shares
// between 0 and 100 let controls side by side split what the window gains.
struct ControlAnchor {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
inline constexpr ControlAnchor kGrowRightDown{0, 0, 100, 100};
inline constexpr ControlAnchor kMoveRight{100, 0, 100, 0};
inline constexpr ControlAnchor kMoveDown{0, 100, 0, 100};
inline constexpr ControlAnchor kMoveRightDown{100, 100, 100, 100};

struct ControlAnchorOf {
    int id = kNoId;
    ControlAnchor anchor;
};

struct DialogTemplate {
    int id = 0;
    // The translation context of the caption and the controls' texts, which
    // are English (QT_TRANSLATE_NOOP); nullptr shows them as they are.
    const char* textContext = nullptr;
    QString caption;
    QSize size; // dialog units
    QString fontFamily = QStringLiteral("MS Shell Dlg");
    int pointSize = 8;
    unsigned style = kDialogPlain;
    std::vector<ControlTemplate> controls;
    // Resizable windows: the anchors of controls by id; a control not named
    // here stays put, except a label or frame that names a control, which
    // follows that control.
    std::vector<ControlAnchorOf> anchors;
    // Resizable windows: the smallest size, dialog units; empty for the
    // designed size.
    QSize minimumSize;
};

// Templates are program resources; the program registers its lookup at start.
using TemplateLookup = const DialogTemplate* (*)(int id);
void SetTemplateLookup(TemplateLookup lookup);
const DialogTemplate* FindDialogTemplate(int id);

// Icon controls show program resources through this lookup.
class QIcon;
using IconLookup = QIcon (*)(int id);
void SetIconLookup(IconLookup lookup);
QIcon FindIcon(int id);
