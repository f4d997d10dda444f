/*
 * Checks the about window: its designed size and texts, the hidden code box behind F9 on OK, help
 * on F1, that Esc leaves it open, its place 200 twips below the main window's centre, the modal
 * showing, the right-button pop-up and the web links. Each test builds a fresh AboutBox after
 * shared::resetAll, and open() runs the load and a non-blocking show so keys and clicks can reach
 * the visible window. The fixture's dialogs(), help(), pointer() and browser() record what the
 * window asked for, and a box's answer must be queued before the key or click that raises it.
 */
#include "app/about_box.h"
#include "app/main_menu_window.h"
#include "common/shared.h"
#include "platform/widgets/window_geometry.h"
#include "support/controls.h"
#include "support/fixture.h"
#include "support/keys.h"
#include "windows/working_window.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using testing_support::control;
using testing_support::ProgramTest;

namespace {

class AboutBoxTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        shared::resetAll();
        // A new window for every test, so no placement, pop-up or dialog result carries over from
        // one test to the next.
        about = std::make_unique<AboutBox>();
    }
    void TearDown() override
    {
        // A pop-up left open by a failing test would otherwise still be showing when its parent
        // window is destroyed.
        if (popupMenu()->isVisible()) popupMenu()->hide();
        about.reset();
        // Clears the main window registered by the placement tests, whose QMainWindow lived on the
        // test's stack and is already gone.
        placement::setMainWindow(nullptr);
        ProgramTest::TearDown();
    }
    // Shown without blocking, as the modal showing would show it.
    void open()
    {
        // The load runs first because it sets the texts and the place; show alone would skip them.
        about->onLoad();
        about->show();
        settle();
    }
    // Centre points in twips of a window's outer rectangle.
    static QPoint centreTwips(const QWidget& w)
    {
        // Outer rectangle, frame included, so the centres compare what the user sees of both
        // windows.
        return {platform::leftTwips(w) + platform::widthTwips(w) / 2,
                platform::topTwips(w) + platform::heightTwips(w) / 2};
    }
    // Within one pixel (15 twips) of rounding; once shown, also half of what the frame added.
    void expectPlacedBelowCentreOf(const QWidget& main)
    {
        const QPoint a = centreTwips(*about);
        const QPoint m = centreTwips(main);
        // The frame's extra size in pixels; it is zero before the window is shown, which leaves
        // only the rounding tolerance.
        const QSize frame = about->frameGeometry().size() - about->geometry().size();
        // Tolerance is one pixel of rounding plus half the frame in twips: a frame adding 2 pixels
        // of width gives 15 + 2 * 15 / 2 = 30 twips.
        EXPECT_NEAR(a.x(), m.x(), 15 + frame.width() * 15 / 2);
        // The about window's centre lies 200 twips below the main window's centre.
        EXPECT_NEAR(a.y() - m.y(), 200, 15 + frame.height() * 15 / 2);
    }

    QPushButton* okButton() const { return control<QPushButton>(*about, "okButton"); }
    QMenu* popupMenu() const { return control<QMenu>(*about, "popupMenu"); }
    QAction* okAction() const { return control<QAction>(*about, "okAction"); }
    QLabel* label(const char* name) const { return control<QLabel>(*about, name); }

    std::unique_ptr<AboutBox> about;
};

TEST_F(AboutBoxTest, ShowsTheDesignedWindow)
{
    open();
    EXPECT_EQ(about->windowTitle(), "About Quillory");
    // Client area 6915 x 7080 twips at 15 twips per pixel.
    EXPECT_EQ(about->width(), 461);
    EXPECT_EQ(about->height(), 472);
    // The window offers neither a minimise nor a maximise button.
    EXPECT_FALSE(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(control<QLabel>(*about, "textLabels", 0)->text(), "Quillory\nVersion 5.0");
    const QString notice = control<QLabel>(*about, "textLabels", 1)->text();
    for (const char* part : {"Quillory Software", "2006-2026", "All rights reserved.", "Qt toolkit"})
        EXPECT_TRUE(notice.contains(part)) << part;
    // The notice has at least four lines.
    EXPECT_GE(notice.count('\n'), 3);
    EXPECT_EQ(label("webSiteCaption")->text(), "Web Site:");
    EXPECT_EQ(label("webSiteLink")->text(), QString::fromLatin1(MainMenuWindow::WebSiteAddress));
    EXPECT_EQ(label("webSiteLink")->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_FALSE(label("termsLabel")->text().isEmpty());
    EXPECT_FALSE(label("pictureLabel")->pixmap().isNull());
    EXPECT_FALSE(label("toolkitLink")->pixmap().isNull());
    EXPECT_EQ(okButton()->text(), "OK");
    EXPECT_EQ(popupMenu()->title(), "Opt");
    EXPECT_EQ(okAction()->text(), "OK");
    // The window's back colour is taken from the hidden reference label, so both palettes must
    // agree.
    EXPECT_EQ(about->palette().color(QPalette::Window), label("colorReference")->palette().color(QPalette::Window));
}

TEST_F(AboutBoxTest, ActivationSetsTheNormalPointer)
{
    // Set Busy beforehand so the test can see that opening changes it back to Default.
    pointer().set(platform::PointerKind::Busy);
    open();
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
}

TEST_F(AboutBoxTest, AccessCodesOpenTheirBoxes)
{
    // Which box a typed code should raise; None means only the code box itself appears.
    enum Box { None, Credits, Version };
    const struct {
        const char* typed;
        Box box;
    } cases[] = {
        {"KIWO", Credits},   {"kiwo", Credits},   {"KiWo", Credits}, {"QUANDEL", Version},    {"quandel", Version},
        {"TORVEX", Version}, {"torVex", Version}, {" KIWO", None},   {"KIWO ", None},         {" torvex ", None},
        {"", None},          {"KIW", None},       {"KIWOS", None},   {"QUANDELTORVEX", None},
    };
    // The box stays open across every case, so each code is typed into the same window.
    open();
    okButton()->setFocus();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Clearing the record before each case lets the counts below refer to this case alone.
        dialogs().clear();
        dialogs().expectInput(c.typed);
        // Only a recognised code raises a second box, and that box needs its OK answer queued.
        if (c.box != None) dialogs().expectMessage(platform::OK);
        QTest::keyClick(okButton(), Qt::Key_F9);

        const auto& shown = dialogs().shown();
        // Matching ignores case but not spaces or extra letters: "KiWo" and "torVex" open their
        // boxes, while " KIWO", "KIW" and "KIWOS" raise only the code box.
        ASSERT_EQ(shown.size(), c.box == None ? 1 : 2);
        ASSERT_TRUE(shown[0].isInput);
        EXPECT_EQ(shown[0].input.prompt, "Enter Code Now");
        EXPECT_EQ(shown[0].input.title, "Code Box");
        EXPECT_EQ(shown[0].input.preset, "");
        // The code box opens at a fixed place of 2800, 1800 twips, whatever the window's position.
        EXPECT_EQ(shown[0].input.placeTwips, std::optional<QPoint>(QPoint(2800, 1800)));
        if (c.box != None) {
            const platform::MessageBox& box = shown[1].message;
            EXPECT_EQ(box.text, c.box == Credits ? AboutBox::creditsText() : AboutBox::versionText());
            EXPECT_EQ(box.title, "Software Information");
            EXPECT_EQ(box.icon, platform::Icon::Information);
            EXPECT_EQ(box.buttons, platform::Buttons::OKOnly);
        }
        // Neither a match nor a mismatch closes the about window.
        EXPECT_TRUE(about->isVisible()) << "the code box does not close the about window";
    }
}

TEST_F(AboutBoxTest, BoxTextsSayWhatTheyMustInCarriageReturnLines)
{
    // Static texts, so they are checked without opening the window.
    const QString credits = AboutBox::creditsText();
    const QString version = AboutBox::versionText();
    for (const QString& text : {credits, version}) {
        // Lines are split by carriage returns only; the test wants at least two of them in each
        // text.
        EXPECT_FALSE(text.contains('\n'));
        EXPECT_GE(text.count('\r'), 2);
    }
    EXPECT_TRUE(credits.contains("Quillory Software"));
    EXPECT_TRUE(credits.contains("Qt"));
    EXPECT_TRUE(version.contains("written by Quillory Software"));
    EXPECT_TRUE(version.contains("2006"));
    EXPECT_TRUE(version.contains("2026"));
    EXPECT_TRUE(version.contains("Last update"));
    EXPECT_NE(credits, version);
}

TEST_F(AboutBoxTest, OnlyF9OnTheOkButtonAsksForTheCode)
{
    open();
    // Any box here would be unexpected and fail the test.
    QTest::keyClick(okButton(), Qt::Key_F8);
    QTest::keyClick(okButton(), Qt::Key_K);
    // F9 sent to the window itself or to its main panel asks nothing; only F9 with the OK button
    // as target does.
    QTest::keyClick(about.get(), Qt::Key_F9);
    QTest::keyClick(control<QFrame>(*about, "mainPanel"), Qt::Key_F9);
    EXPECT_TRUE(dialogs().shown().isEmpty());

    // An empty answer stands for Cancel: the code box is shown once and nothing further follows.
    dialogs().expectInput("");  // Cancel
    QTest::keyClick(okButton(), Qt::Key_F9);
    EXPECT_EQ(dialogs().shown().size(), 1);
    EXPECT_TRUE(about->isVisible());
}

TEST_F(AboutBoxTest, F1AnywhereOpensTheProgramOverview)
{
    open();
    // F1 on the button and on the window each ask for topic 1000; F2 asks for nothing.
    QTest::keyClick(okButton(), Qt::Key_F1);
    QTest::keyClick(about.get(), Qt::Key_F1);
    QTest::keyClick(okButton(), Qt::Key_F2);
    EXPECT_EQ(help().topics, (QList<int>{1000, 1000}));
    EXPECT_TRUE(about->isVisible());
}

TEST_F(AboutBoxTest, EscDoesNotCloseTheWindow)
{
    open();
    // Esc is tried both on the focused button and on the window.
    for (QWidget* target : {static_cast<QWidget*>(okButton()), static_cast<QWidget*>(about.get())}) {
        QTest::keyClick(target, Qt::Key_Escape);
        settle();
        EXPECT_TRUE(about->isVisible());
    }
    // The dialog result stays 0, so Esc neither accepted nor rejected the window.
    EXPECT_EQ(about->result(), 0);
}

TEST_F(AboutBoxTest, PlacedBelowTheCentreOfAWindowedMainWindow)
{
    QMainWindow main;
    // A windowed main window at a known place; the about window must be placed below its centre.
    main.setGeometry(130, 90, 900, 640);
    main.show();
    settle();
    placement::setMainWindow(&main);
    about->onLoad();
    expectPlacedBelowCentreOf(main);

    // Moved elsewhere, the next opening follows it.
    main.move(20, 30);
    settle();
    // The place is worked out at each load from where the main window is now, not remembered from
    // the first load.
    about->onLoad();
    expectPlacedBelowCentreOf(main);
}

TEST_F(AboutBoxTest, PlacedBelowTheCentreOfAMaximisedMainWindow)
{
    QMainWindow main;
    main.setGeometry(130, 90, 300, 200);
    // Maximised from a small size, so the check proves the placement uses the maximised rectangle
    // and not the restored 300 x 200 one.
    main.showMaximized();
    settle();
    ASSERT_TRUE(main.isMaximized());
    ASSERT_GT(main.width(), 300);
    placement::setMainWindow(&main);
    about->onLoad();
    expectPlacedBelowCentreOf(main);
}

TEST_F(AboutBoxTest, ShowModalLoadsAndReturnsWhenOkCloses)
{
    QMainWindow main;
    main.setGeometry(200, 100, 1000, 700);
    main.show();
    settle();
    placement::setMainWindow(&main);
    // Pressed once the modal showing is under way.
    QTimer presser;
    QObject::connect(&presser, &QTimer::timeout, [this] {
        if (about->isVisible()) okButton()->click();
    });
    // Every 10 ms the timer clicks OK once the window is visible, which is how OK gets pressed
    // while showModal blocks.
    presser.start(10);
    // A guard: after 5 seconds it fails the test and ends the modal loop so the test cannot hang.
    QTimer::singleShot(5000, about.get(), [this] {
        if (about->isVisible()) {
            ADD_FAILURE() << "OK did not close the about window";
            about->done(-1);
        }
    });
    // showModal runs the load itself, as the label text and the placement checked after it show.
    EXPECT_EQ(about->showModal(), QDialog::Accepted);
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(control<QLabel>(*about, "textLabels", 0)->text(), "Quillory\nVersion 5.0");
    expectPlacedBelowCentreOf(main);
}

TEST_F(AboutBoxTest, RightButtonOverOkOrLabel3PopsUpTheMenuWhoseItemCloses)
{
    open();
    // A left click on OK closes the window, as the OK button does.
    QTest::mouseClick(okButton(), Qt::LeftButton);
    EXPECT_FALSE(about->isVisible()) << "a left click on OK closes";
    EXPECT_FALSE(popupMenu()->isVisible());

    open();
    // A left click on the click area and a right click on the web link both leave the pop-up
    // hidden.
    QTest::mouseClick(label("clickArea"), Qt::LeftButton);
    QTest::mouseClick(label("webSiteLink"), Qt::RightButton);
    EXPECT_FALSE(popupMenu()->isVisible());
    // The right button over the click area pops up the menu, and hiding it leaves the window open.
    QTest::mouseClick(label("clickArea"), Qt::RightButton);
    EXPECT_TRUE(popupMenu()->isVisible());
    popupMenu()->hide();
    EXPECT_TRUE(about->isVisible());

    // Over OK the right button pops up the menu instead of pressing the button.
    QTest::mouseClick(okButton(), Qt::RightButton);
    ASSERT_TRUE(popupMenu()->isVisible());
    EXPECT_TRUE(about->isVisible()) << "a right click on OK does not press it";
    // The menu's OK item closes the window just as the button does.
    okAction()->trigger();
    popupMenu()->hide();
    EXPECT_FALSE(about->isVisible());
}

TEST_F(AboutBoxTest, WebLinksOpenTheirAddresses)
{
    open();
    // Right clicks on the links open nothing; only left clicks send their addresses to the
    // browser, in click order.
    QTest::mouseClick(label("webSiteLink"), Qt::RightButton);
    QTest::mouseClick(label("toolkitLink"), Qt::RightButton);
    EXPECT_TRUE(browser().addresses.isEmpty());
    QTest::mouseClick(label("webSiteLink"), Qt::LeftButton);
    QTest::mouseClick(label("toolkitLink"), Qt::LeftButton);
    EXPECT_EQ(browser().addresses,
              (QStringList{QString::fromLatin1(MainMenuWindow::WebSiteAddress), "https://www.qt.io"}));
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

}  // namespace

namespace {

// An access key of the about window reaches only what the user can see and use.
TEST_F(AboutBoxTest, AccessKeysReachOnlyWhatTheUserCanSeeAndUse)
{
    open();
    // Shared check that each access key of the window lands only on a visible, enabled control.
    testing_support::expectAccessKeysReachOnlyUsableControls(about.get());
}

}  // namespace
