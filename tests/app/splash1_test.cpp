#include "app/splash1.h"
#include "common/common1.h"
#include "support/fixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

using testing_support::ProgramTest;

namespace {

class Splash1Test : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Common1::ResetAll();
    }
    // Fails the test rather than hanging when the splash does not close by itself.
    static void watchdog(Splash1& splash)
    {
        QTimer::singleShot(10000, &splash, [&splash] {
            if (splash.isVisible()) {
                ADD_FAILURE() << "the splash did not close by itself";
                splash.done(-1);
            }
        });
    }
};

// Swallows what a window hears when the window manager gives it the focus.
class FocusBlocker : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::WindowActivate:
        case QEvent::ActivationChange:
        case QEvent::FocusIn:
            return true;
        default:
            return false;
        }
    }
};

TEST_F(Splash1Test, CentredOnTheScreen)
{
    const struct {
        int widthPx, heightPx, tpp;
    } screens[] = {{1920, 1080, 15}, {1024, 768, 15}, {2560, 1440, 12}};
    for (const auto& s : screens) {
        SCOPED_TRACE(testing::Message() << s.widthPx << "x" << s.heightPx << " at " << s.tpp);
        setScreen(s.widthPx * s.tpp, s.heightPx * s.tpp, s.tpp);
        Splash1 splash;
        splash.Form_Load();
        EXPECT_EQ(splash.pos(), QPoint((s.widthPx - splash.width()) / 2, (s.heightPx - splash.height()) / 2));
        EXPECT_FALSE(splash.isVisible());
    }
}

TEST_F(Splash1Test, ShowsTheProductVersionAndMaker)
{
    Splash1 splash;
    EXPECT_EQ(splash.size(), QSize(480, 300));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.ProductName->text(), "Quillory");
    EXPECT_EQ(splash.VersionLabel->text(), "Version 5.0");
    EXPECT_EQ(splash.MakerName->text(), "Quillory Software");
}

TEST_F(Splash1Test, ClosesByItselfAfterTwoPauses)
{
    // Half a second past the minute: each pause ends when the second has moved on by two.
    clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 5, 0, 500)));
    const QDateTime before = clock().now();
    Splash1 splash;
    watchdog(splash);
    EXPECT_EQ(splash.showModal(), 0);
    EXPECT_FALSE(splash.isVisible());
    const qint64 paused = before.msecsTo(clock().now());
    EXPECT_GE(paused, 2000);
    EXPECT_LE(paused, 4000);
    EXPECT_EQ(clock().now().time().second(), 4);
}

TEST_F(Splash1Test, PausesStartOnShowingNotOnLoad)
{
    Splash1 splash;
    splash.Form_Load();
    QCoreApplication::processEvents();
    EXPECT_EQ(clock().sleptMs(), 0);

    // Shown without its modal loop, and never told that it became active or got the focus.
    FocusBlocker blocker;
    splash.installEventFilter(&blocker);
    splash.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }, 5000));
    EXPECT_GE(clock().sleptMs(), 2000);

    // A second showing pauses again.
    splash.removeEventFilter(&blocker);
    const qint64 first = clock().sleptMs();
    watchdog(splash);
    splash.showModal();
    EXPECT_GE(clock().sleptMs() - first, 2000);
}

}  // namespace
