#pragma once
// What the planner, to-do and calendar windows share: they take the main window's place while
// they are open and hand it back when they close. In the windowed display a working window opens
// exactly over the main window's rectangle, and the main window comes back where the working
// window was left; in the full-screen display both are maximised.

#include <QMainWindow>
#include <QSize>

class QFrame;
class QLabel;

namespace appearance {
class WindowColors;
struct WindowColorSetup;
}  // namespace appearance

#include <functional>
#include <initializer_list>

namespace placement {

// The main menu window, which every working window places itself against.
void setMainWindow(QWidget* window);
QWidget* mainWindow();
// The main window's client and frame sizes: its own while it shows, else those it had when a working
// window last hid it (the place that window took), which stay when the window manager changes a
// hidden maximised window's size.
void noteMainWindowShown(const QWidget& main);
QSize mainWindowClientSize();
QSize mainWindowFrameSize();

// The program's windows (not its message boxes) note here when they become the active window.
// True when the user comes from another of the program's windows (or none), which is when a
// window's activation runs; false when it only gets the focus back from one of its own boxes.
bool noteWindowActivated(const QWidget* form);

// Gives a window that is about to be maximised the program's windowed size (never below the
// minimum), centred on the screen: the size and place its restore button gives back.
void placeAtWindowedSize(QWidget& window);

}  // namespace placement

// Runs a window's activation, queued, when the window is shown and when the user comes back to
// it from another of the program's windows; never after the window's own message boxes.
class ActivationHook : public QObject {
    Q_OBJECT
public:
    ActivationHook(QWidget* window, std::function<void()> activate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void queue();

    QWidget* window_;
    std::function<void()> activate_;
    bool queued_ = false;
};

class WorkingWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit WorkingWindow(QWidget* parent = nullptr);
    ~WorkingWindow() override;

    // Runs the load the first time (and again after an unload), then shows the window.
    void loadAndShow();
    bool isLoaded() const { return loaded_; }

    // The closing has run and the window is gone from the screen; its owner deletes it (a closed
    // window opens next time as a new one).
    Q_SIGNAL void unloaded();

    // Every working window that is loaded now, so that Exit can close them through their own closing.
    static QList<WorkingWindow*> loadedWindows();
    // Closes every loaded working window; false when one of them refused (a cancelled save question).
    static bool closeAll();

    // The window's area under its panels, the backdrop picture laid on it (hidden until the
    // backdrop is a wallpaper) and the hidden label whose back colour is the window's default colour.
    QWidget* clientArea = nullptr;
    QLabel* backdropImage = nullptr;
    QLabel* defaultColorReference = nullptr;

    // The first panel of the status bar (hidden in every window's layout).
    QString statusText() const;
    // The panel colour command: the question, then the default colour or the colour dialog.
    void choosePanelColor();

protected:
    // A panel "is shown" by its own visibility flag, whether or not the window is on screen.
    static bool isShown(const QWidget* panel) { return panel && !panel->isHidden(); }

    // Load: the placement by the display mode is done before it runs.
    virtual void onLoad() {}
    // Activation: runs when the window is shown and when the user returns to it from another
    // window of the program. The main window is hidden before it runs.
    virtual void onActivate() {}
    // The closing; returns false to keep the window open (a cancelled save question).
    virtual bool confirmClose() { return true; }
    virtual void onUnload() {}

    // Makes clientArea the central widget with backdropImage and defaultColorReference on it, and gives the status bar,
    // hidden in every window's layout, its restore panels. Constructors call it first.
    void buildClientArea();
    // A raised 3D panel of the window's layout, in the default panel colour (panels never show the
    // backdrop through).
    static QFrame* makePanel(QWidget* parent, const char* name);
    // The right button over each of `controls` (and nowhere else) calls `offer` with the control and
    // the position: the window's Options pop-up comes from the controls that carry it.
    void routeContextMenus(const QList<QWidget*>& controls, std::function<void(QWidget*, const QPoint&)> offer);

    // Whether the right button over `control` offers the window's Options pop-up: it is one of
    // `controls`, or lies inside one of `wholeControls` (a grid, a date picker: one control each,
    // whatever they are built of).
    bool offersPopupOver(const QWidget* control, const QList<QWidget*>& controls,
                         std::initializer_list<const QWidget*> wholeControls) const;

    void setStatusText(const QString& text);

    // The window's colours (appearance::WindowColors): made from the window's setup, to which this
    // adds defaultColorReference, the colour variables below, the status text and the caption (the
    // window title).
    void makeColors(appearance::WindowColorSetup setup);
    void loadColorSettings();
    // The closing's question; Yes saves. Returns the answer.
    int askSaveColorChanges();
    appearance::WindowColors* colors_ = nullptr;
    int colorsChanged_ = 0;
    int panelColorDefault_ = 0;

    // Centres `panel` on the main window's size, less the offsets (twips).
    void centreOnMainWindow(QWidget& panel, int verticalOffset, int horizontalOffset) const;

    // The whole activation, run by the window itself when the user comes back to it from a modal
    // window of the program (the backup window), which the activation hook does not count.
    void runActivation();
    // The backdrop picture covers the window's client area at its current size: the activation
    // places it so, and it follows the area whenever the window changes size.
    void coverWithBackdrop();

    // Maximised in the full-screen display, else exactly over the main window.
    void placeOverMainWindow();
    // The area the window's backdrop picture covers: the main window's size (the working window
    // takes the main window's place), or the window's own without a main window.
    QSize mainWindowArea() const;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideMainWindow();
    void handBackToMainWindow();

    bool loaded_ = false;
};
