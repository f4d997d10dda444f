#include "app/splash_screen.h"
#include "common/shared.h"
#include "support/controls.h"
#include "support/fixture.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QResource>
#include <QTest>
#include <QTimer>

using testing_support::ProgramTest;

namespace {

class SplashScreenTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        shared::resetAll();
    }
    // Fails the test rather than hanging when the splash does not close by itself.
    static void watchdog(SplashScreen& splash)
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
        case QEvent::FocusIn: return true;
        default: return false;
        }
    }
};

TEST_F(SplashScreenTest, CentredOnTheScreen)
{
    const struct {
        int widthPx, heightPx, tpp;
    } screens[] = {{1920, 1080, 15}, {1024, 768, 15}, {2560, 1440, 12}};
    for (const auto& s : screens) {
        SCOPED_TRACE(testing::Message() << s.widthPx << "x" << s.heightPx << " at " << s.tpp);
        setScreen(s.widthPx * s.tpp, s.heightPx * s.tpp, s.tpp);
        SplashScreen splash;
        splash.onLoad();
        EXPECT_EQ(splash.pos(), QPoint((s.widthPx - splash.width()) / 2, (s.heightPx - splash.height()) / 2));
        EXPECT_FALSE(splash.isVisible());
    }
}

TEST_F(SplashScreenTest, ShowsTheProductVersionAndMaker)
{
    SplashScreen splash;
    EXPECT_EQ(splash.size(), QSize(480, 300));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(testing_support::control<QLabel>(splash, "productName")->text(), "Quillory");
    EXPECT_EQ(testing_support::control<QLabel>(splash, "versionLabel")->text(), "Version 5.0");
    EXPECT_EQ(testing_support::control<QLabel>(splash, "makerName")->text(), "Quillory Software");
}

TEST_F(SplashScreenTest, ClosesByItselfAfterTwoPauses)
{
    // Half a second past the minute: each pause ends when the second has moved on by two.
    clock().set(QDateTime(QDate(2026, 12, 12), QTime(9, 5, 0, 500)));
    const QDateTime before = clock().now();
    SplashScreen splash;
    watchdog(splash);
    EXPECT_EQ(splash.showModal(), 0);
    EXPECT_FALSE(splash.isVisible());
    const qint64 paused = before.msecsTo(clock().now());
    EXPECT_GE(paused, 2000);
    EXPECT_LE(paused, 4000);
    EXPECT_EQ(clock().now().time().second(), 4);
}

// Notes, at every sleep of a pause, whether the busy pointer is up.
class PointerWatchingClock : public platform::Clock {
public:
    QDateTime now() const override { return t; }
    void sleepMs(int ms) override
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busyAtEverySleep = busyAtEverySleep && cursor && cursor->shape() == Qt::WaitCursor;
        ++sleeps;
        t = t.addMSecs(ms);
    }
    QDateTime t{QDate(2026, 12, 12), QTime(9, 5, 0, 500)};
    bool busyAtEverySleep = true;
    int sleeps = 0;
};

// A busy pointer asked for before any window is on screen goes up with the splash, before its
// pauses (which handle no events), and stays up through them.
TEST_F(SplashScreenTest, BusyPointerAskedBeforeAnyWindowShowsDuringThePauses)
{
    auto recorded = platform::install(std::unique_ptr<platform::Pointer>());  // the real pointer
    auto watching = std::make_unique<PointerWatchingClock>();
    PointerWatchingClock* clock = watching.get();
    auto fixed = platform::install(std::unique_ptr<platform::Clock>(std::move(watching)));
    platform::pointer().set(platform::PointerKind::Busy);
    SplashScreen splash;
    watchdog(splash);
    splash.showModal();
    EXPECT_GT(clock->sleeps, 0);
    EXPECT_TRUE(clock->busyAtEverySleep);
    EXPECT_EQ(platform::pointer().current(), platform::PointerKind::Busy);
    platform::pointer().set(platform::PointerKind::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    platform::install(std::move(fixed));
    platform::install(std::move(recorded));
}

// The picture is read where it lies in the program, without Qt's image reader: every pixel must
// still be the one Qt's own reader decodes from the stored file, in the window and in the picture.
TEST_F(SplashScreenTest, PictureIsTheStoredFilePixelForPixel)
{
    const QImage decoded = QImage(":/art/splash.ppm").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(decoded.size(), QSize(480, 300));
    const QImage picture = splashPicture();
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), decoded);
    // Stored uncompressed, so the picture is the program's own bytes, not an unpacked copy.
    const QResource stored(":/art/splash.ppm");
    const auto* first = stored.data();
    EXPECT_TRUE(picture.constBits() >= first && picture.constBits() < first + stored.size());
    SplashScreen splash;
    EXPECT_EQ(splash.size(), decoded.size());
}

// The picture is not kept between showings, and a later showing draws it again.
TEST_F(SplashScreenTest, DrawsItsPictureAgainAfterItClosed)
{
    const QImage picture = QImage(":/art/splash.ppm").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    SplashScreen splash;
    watchdog(splash);
    splash.showModal();
    splash.show();
    const QImage shot = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), picture.size());
    EXPECT_EQ(shot, picture);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }, 5000));
}

TEST_F(SplashScreenTest, PausesStartOnShowingNotOnLoad)
{
    SplashScreen splash;
    splash.onLoad();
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
