#pragma once
// A working window opened over a plain main window, as the main menu opens it: a fresh window
// each time it is opened after a close, other windows' openings recorded, not done.

#include "common/shared.h"
#include "support/fixture.h"
#include "support/recording_opener.h"
#include "windows/window_instance.h"
#include "windows/working_window.h"

#include <QMainWindow>
#include <QRect>

#include <memory>

namespace testing_support {

template <class Window>
class WorkingWindowTest : public ProgramTest {
protected:
    // The main window's place and the display mode the window opens in.
    explicit WorkingWindowTest(QRect mainGeometry = QRect(100, 80, 1000, 760),
                               shared::DisplayMode display = shared::DisplayMode::Windowed)
        : mainGeometry_(mainGeometry), display_(display)
    {}

    void SetUp() override
    {
        ProgramTest::SetUp();
        shared::resetAll();
        shared::DateStyle = "USA";
        shared::CurrentDisplay = display_;
        auto opener = std::make_unique<RecordingOpener>();
        opener_ = opener.get();
        windows::installOpener(std::move(opener));
        main = std::make_unique<QMainWindow>();
        main->setGeometry(mainGeometry_);
        placement::setMainWindow(main.get());
        main->show();
    }
    void TearDown() override
    {
        if (Window* window = forms.existing()) {
            forgetUnsavedChanges(*window);
            window->close();
        }
        settle();
        main.reset();
        ProgramTest::TearDown();
    }
    // Clears the changed flags a test left set, so that the closing asks nothing.
    virtual void forgetUnsavedChanges(Window& window) = 0;

    // Opens the window as the main menu does: a window closed before opens as a new one.
    Window& open()
    {
        Window& window = forms.get();
        window.loadAndShow();
        settle();
        return window;
    }
    // The other windows this one asks for are recorded, not opened.
    RecordingOpener& opener() { return *opener_; }

    std::unique_ptr<QMainWindow> main;
    windows::WindowInstance<Window> forms;

private:
    QRect mainGeometry_;
    shared::DisplayMode display_;
    RecordingOpener* opener_ = nullptr;
};

}  // namespace testing_support
