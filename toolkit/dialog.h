#pragma once

#include "anchor_layout.h"
#include "dialog_template.h"

#include <QDialog>
#include <QHash>

#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QEventLoop;
class DataExchange;

// The system command in a command number; the low four bits are the system's own.
inline constexpr int kScCommandMask = 0xFFF0;
inline constexpr int kScMinimize = 0xF020;
inline constexpr int kScClose = 0xF060;

// A window built from a template and run modally. The run is split so tests
// can do everything up to the event loop and then drive the window:
//   Create(): OnCreate (may refuse: -1), controls, OnInitDialog, show, OnShowWindow
//   Exec():   local event loop until EndDialog; returns the result (1 OK, 2 Cancel)
// A dialog without owner is not modal at all (boxes without owner must stay
// usable beside it); one with an owner blocks only the owner's window.
class CDialog : public QDialog {
    Q_OBJECT
  public:
    // No owner given: the application's main window owns the dialog, if there is one.
    explicit CDialog(int templateId, QWidget* owner = nullptr);
    ~CDialog() override;

    int RunModal();
    int Create();
    int Exec();
    void EndDialog(int result);
    bool IsRunning() const { return running; }
    int Result() const { return runResult; }

    // Copy in (controls into members) when saveAndValidate, else copy out.
    bool UpdateData(bool saveAndValidate = true);

    QWidget* Control(int id) const { return controls.value(id, nullptr); }
    template <class T> T* ControlAs(int id) const { return qobject_cast<T*>(Control(id)); }
    // The label or frame that names control id, if any.
    QWidget* LabelOf(int id) const { return labels.value(id, nullptr); }
    QSize BaseUnits() const { return baseUnits; }

    QMenu* SystemMenu() const { return systemMenu; }
    void AppendSystemMenuSeparator();
    void AppendSystemMenuItem(int command, const QString& text);
    void ShowSystemMenu(const QPoint& globalPos);

    // Runs command as the system menu would.
    void SendSysCommand(int command) { OnSysCommand(command); }
    // Clicks of push button id run handler; for a check box, every change of
    // its state that is not the program's own copying out.
    void OnClicked(int id, std::function<void()> handler);

    const DialogTemplate& Template() const { return dialogTemplate; }
    // A text of the template (the caption, a control's) as the window shows
    // it: translated in the template's textContext.
    QString TemplateText(const QString& english) const;
    // The size the template gives the window, pixels.
    QSize DesignedSize() const { return designedSize; }
    // Where a resizable window's size is remembered in ProgramSettings().
    QString SizeSettingsKey() const;

    // Tests: called with each dialog when its modal loop is about to start.
    using RunHook = std::function<void(CDialog&)>;
    static void SetRunHook(RunHook hook);

  protected:
    virtual bool OnCreate() { return true; }
    virtual bool OnInitDialog();
    virtual void OnShowWindow(bool shown);
    virtual void DoDataExchange(DataExchange& dx);
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnClose();
    virtual void OnSysCommand(int command);
    // The widget of a Custom control, a child of this dialog; nullptr leaves an empty placeholder.
    virtual QWidget* MakeCustomControl(const ControlTemplate& control);

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }
    void done(int result) override { EndDialog(result); }
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void BuildControls();
    QWidget* MakeControl(const ControlTemplate& control);
    bool Resizable() const { return (dialogTemplate.style & kResizable) != 0; }
    // Resizable windows: the anchors of the controls, then the size to start with.
    void AnchorControls(const std::vector<QWidget*>& made);
    void LayOutAnchored();
    void FitTexts(const std::vector<QWidget*>& made);
    // The window of the owner, whose frame tells this one's before it shows; nullptr for none.
    QWidget* OwnerWindow() const;
    void SizeToStart();
    void FitShownWindow();
    void RememberSize();

    // A control of a resizable window as the template places it, and how it follows the window.
    struct Anchored {
        QWidget* widget = nullptr;
        QRect designed;
        ControlAnchor anchor;
        // Labels: the designed place of the control they name; they follow it.
        std::optional<QRect> named;
    };

    const DialogTemplate& dialogTemplate;
    QSize baseUnits;
    QSize designedSize;
    // What the window was widened by for its texts, pixels; none under English.
    int widened = 0;
    std::vector<Anchored> anchored;
    QHash<int, QWidget*> controls;
    QHash<int, QWidget*> labels;
    QMenu* systemMenu = nullptr;
    QEventLoop* loop = nullptr;
    bool created = false;
    bool running = false;
    int runResult = -1;
};
