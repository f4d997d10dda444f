// Every label and caption of the main, reminder, about and splash windows shows its whole text at
// the fonts used, also with the longest texts the program puts in them.

#include "support/text_fit.h"
#include "app/about_box.h"
#include "app/main_menu_window.h"
#include "app/program_windows.h"
#include "app/splash_screen.h"
#include "common/shared.h"
#include "platform/runtime.h"
#include "support/fixture.h"
#include "support/main_menu_window_controls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLocale>

#include <optional>

using testing_support::ProgramTest;
using testing_support::textFits;

using namespace testing_support::main_menu_window;

namespace {

// Each test gets freshly reset shared state and its own program windows, which are built after the
// base fixture's setup and destroyed before its teardown.
class TextFitTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        shared::resetAll();
        // This is set after resetAll, so the reset cannot undo it.
        shared::SplashShown = true;
        programWindows_.emplace();
    }
    void TearDown() override
    {
        // The windows are destroyed before the base teardown, the reverse of the order SetUp built
        // them in.
        programWindows_.reset();
        ProgramTest::TearDown();
    }
    std::optional<program_windows::ProgramWindows> programWindows_;

    // Every label and button under `root` fits its own text.
    static void expectOwnTextsFit(const QWidget& root)
    {
        // findChildren searches recursively, so labels nested in layouts or frames are checked
        // too. Each failure names the widget and the text that did not fit.
        for (const QLabel* label : root.findChildren<QLabel*>())
            EXPECT_TRUE(textFits(*label)) << label->objectName().toStdString() << ": " << label->text().toStdString();
        for (const QAbstractButton* button : root.findChildren<QAbstractButton*>())
            EXPECT_TRUE(textFits(*button)) << button->objectName().toStdString() << ": "
                                           << button->text().toStdString();
    }
};

TEST_F(TextFitTest, TheHelperTellsCutTextFromWholeText)
{
    QLabel label;
    // On a 60x20 label "Mon" fits, but a long single line is too wide and four lines are too tall.
    label.setGeometry(0, 0, 60, 20);
    EXPECT_TRUE(textFits(label, "Mon"));
    EXPECT_FALSE(textFits(label, "December 12, 2026 and more"));
    EXPECT_FALSE(textFits(label, "one\ntwo\nthree\nfour"));
    // With word wrap on and 200 pixels of height, short words wrap to fit, but one unbroken word
    // wider than 60 pixels cannot wrap and fails.
    label.setWordWrap(true);
    label.resize(60, 200);
    EXPECT_TRUE(textFits(label, "a few short words wrap here"));
    EXPECT_FALSE(textFits(label, "Unbreakablewordfarwiderthanthelabel"));
}

TEST_F(TextFitTest, MainWindowAndReminderShowTheirWholeTexts)
{
    MainMenuWindow w;
    w.loadAndShow();
    // settle lets pending events run, so the window's geometry is final before any text is
    // measured.
    settle();
    expectOwnTextsFit(w);
}

TEST_F(TextFitTest, ReminderFitsTheLongestDatesAndTimes)
{
    MainMenuWindow w;
    w.loadAndShow();
    settle();
    for (const char* locale : {"en_US", "en_GB"}) {
        setLocale(locale);
        for (int month = 1; month <= 12; ++month) {
            // The last day of each month gives a two-digit day with every month name, and each
            // date is tried in both patterns under both locales.
            const QDate date(2026, month, QDate(2026, month, 1).daysInMonth());
            for (const char* pattern : {"mmmm d, yyyy", "d mmmm yyyy"}) {
                const QString text = rt::formatDate(date, pattern);
                EXPECT_TRUE(textFits(*reminderDateLabel(w), text)) << locale << ": " << text.toStdString();
            }
        }
    }
    EXPECT_TRUE(textFits(*reminderDateLabel(w), "September 30, 2026"));
    EXPECT_TRUE(textFits(*reminderDateLabel(w), "30 September 2026"));
    // All 1440 minutes of the day are tried; for example, minute 750 is 12:30. ASSERT stops at the
    // first failure rather than report hundreds.
    for (int minute = 0; minute < 24 * 60; ++minute) {
        const QDateTime at(QDate(2026, 12, 12), QTime(minute / 60, minute % 60));
        const QString text = rt::formatDate(at, "h:nn AM/PM");
        ASSERT_TRUE(textFits(*reminderClock(w), text)) << text.toStdString();
    }
}

TEST_F(TextFitTest, AboutAndSplashShowTheirWholeTexts)
{
    AboutBox about;
    // onLoad runs first so that the about box's labels hold their texts, while the splash screen
    // is checked just as it was built.
    about.onLoad();
    expectOwnTextsFit(about);
    SplashScreen splash;
    expectOwnTextsFit(splash);
}

}  // namespace
