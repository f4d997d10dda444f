#include "windows/working_window.h"
#include "common/shared.h"
#include "platform/widgets/window_geometry.h"
#include "support/fixture.h"

using testing_support::ProgramTest;

namespace {

class WorkingWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        shared::resetAll();
    }
};

class PlainWorkingWindow : public WorkingWindow {};

// In the full-screen display a working window opens maximised; its restore button must give the
// program's windowed size on the screen, not a window as large as the screen.
TEST_F(WorkingWindowTest, MaximisedWindowRestoresToTheWindowedSizeCentred)
{
    const struct { qint16 height, width; int expectedHeight, expectedWidth; } cases[] = {
        {0, 0, 9000, 12000},         // no stored size: the minimum
        {9600, 13050, 9600, 13050},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " x " << c.width);
        shared::CurrentDisplay = shared::DisplayMode::FullScreen;
        shared::WinHeight = c.height;
        shared::WinWidth = c.width;
        PlainWorkingWindow window;
        window.loadAndShow();
        settle();
        ASSERT_TRUE(window.isMaximized());
        const QRect normal = window.normalGeometry();
        EXPECT_EQ(normal.height(), c.expectedHeight / 15);
        EXPECT_EQ(normal.width(), c.expectedWidth / 15);
        EXPECT_NEAR(normal.center().x(), 1920 / 2, 1);
        EXPECT_NEAR(normal.center().y(), 1080 / 2, 1);
        window.showNormal();
        settle();
        EXPECT_GE(window.frameGeometry().top(), 0);
        EXPECT_NEAR(platform::heightTwips(window), c.expectedHeight, 150);
        EXPECT_NEAR(platform::widthTwips(window), c.expectedWidth, 150);
        window.close();
        settle();
    }
}

}  // namespace
