#pragma once
// The splash window: shown modally once per run from the main window's load. It closes itself
// after two pauses, which start when the window is first shown and painted rather than when it
// gets the focus, so a window manager that never gives it the focus cannot stall the start-up.

#include <QDialog>
#include <QImage>

#include <optional>

class QLabel;
namespace platform {
enum class PointerKind;
}

// The splash's picture (480 x 300 pixels), read where it lies in the program: the image shares
// the program's own bytes, so it costs no memory until it is converted or scaled.
QImage splashPicture();

class SplashScreen : public QDialog {
    Q_OBJECT
public:
    explicit SplashScreen(QWidget* parent = nullptr);

    // Load, then the modal showing; returns when the window has closed itself.
    int showModal();

    // Centres the window on the screen and lets pending window events run.
    void onLoad();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Two pauses with the window on screen, then the window closes, ending the modal showing.
    void runPausesAndClose();
    void queuePauses(int delayMs);

    QImage picture_;
    bool pausesPending_ = false;  // set by each showing, cleared when its pauses start
    // The pointer the modal showing's caller had set, held back until the window has painted.
    std::optional<platform::PointerKind> pointerForPauses_;
    // The picture (drawn by the window itself) carries the lettering; these labels lie
    // transparently over it so that screen readers (and tests) find the same texts there.
    QLabel* productName = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* makerName = nullptr;
};
