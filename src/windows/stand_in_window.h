#pragma once
// A working window that, until its own contents are built, holds only what the main menu needs
// of it: it takes the main window's place while open, shows the shared backdrop, centres its
// panel, and hands the screen back when closed.

#include "windows/working_window.h"

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

class StandInWindow : public WorkingWindow {
    Q_OBJECT
public:
    // `caption` is asked at every load (it may carry the family name); the offsets are those by
    // which the window centres its panel on the main window (twips).
    StandInWindow(const QString& name, std::function<QString()> caption, int verticalOffset, int horizontalOffset);

    QWidget* FormArea = nullptr;
    QLabel* Image1 = nullptr;
    QFrame* Panel3D1 = nullptr;
    QPushButton* ExitButton = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    std::function<QString()> caption_;
    int verticalOffset_;
    int horizontalOffset_;
};
