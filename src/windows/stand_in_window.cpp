/*
 * Builds a bare working window: a hidden backdrop label under a raised panel holding the name and
 * an Exit button. Form_Load sets the caption, asked anew each time, and the backdrop from the main
 * window's area. Form_Activate refreshes the backdrop and centres the panel.
 */
#include "windows/stand_in_window.h"

#include "appearance/backdrop.h"
#include "common/common1.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StandInWindow::StandInWindow(const QString& name, std::function<QString()> caption, int verticalOffset,
                             int horizontalOffset)
    : caption_(std::move(caption)), verticalOffset_(verticalOffset), horizontalOffset_(horizontalOffset)
{
    FormArea = new QWidget(this);
    setCentralWidget(FormArea);
    Image1 = new QLabel(FormArea);
    Image1->setScaledContents(true);
    Image1->hide();
    Panel3D1 = new QFrame(FormArea);
    Panel3D1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3D1->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(Panel3D1);
    auto* title = new QLabel(name, Panel3D1);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    ExitButton = new QPushButton("E&xit", Panel3D1);
    layout->addWidget(ExitButton);
    // Given a fixed size before Form_Activate centres it by that size.
    Panel3D1->resize(320, 140);
    // Exit goes through close(), so the usual closing runs: confirmation, unload and showing the
    // main window again.
    connect(ExitButton, &QPushButton::clicked, this, &QWidget::close);
}

void StandInWindow::Form_Load()
{
    setWindowTitle(caption_());
    appearance::applyBackdropOnLoad(*FormArea, *Image1, mainWindowArea());
}

void StandInWindow::Form_Activate()
{
    appearance::applyBackdropOnActivate(*Image1);
    centreOnMainWindow(*Panel3D1, verticalOffset_, horizontalOffset_);
    // Ends the busy pointer the main menu set while this window opened.
    Common1::ShowNormalPointer();
}
