// The calendar maker's panel colour: what its record gives at load, Panel Color, and the question
// that saves it at closing.

#include "calendar_fixture.h"
#include "support/calendar_maker_window_controls.h"

#include "appearance/backdrop.h"
#include "appearance/window_colors.h"
#include "common/settings_store.h"
#include "platform/widgets/month_view.h"
#include "print/print_preview.h"

#include <QAction>
#include <QFile>

using namespace testing_support::calendar_maker_window;

using appearance::ColorTarget;

namespace {

constexpr qint32 Face = appearance::ButtonFaceColorNumber;

class CalendarColorsTest : public CalendarTest {
protected:
    void SetUp() override
    {
        CalendarTest::SetUp();
        shared::CurrentPanelColor = "Default";
    }
    QByteArray record100() const { return settingRecord("GColor3.Fil", 100); }
};

TEST_F(CalendarColorsTest, RecordGivesThePanelThePageSurroundAndThePicker)
{
    const struct {
        const char* value;
        qint32 panel;
    } cases[] = {
        {nullptr, Face}, {"Default", Face}, {"default", Face}, {"32768", 32768}, {" 255 ", 255}, {"12abc", Face},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "none");
        QFile::remove(path("GColor3.Fil"));
        if (c.value) {
            ASSERT_TRUE(settings::writeSettingString(settings::CalendarPanelColorRec, c.value));
        }
        CalendarMakerWindow& w = open();
        EXPECT_EQ(ColorTarget::back(mainPanel(w)).number(), c.panel);
        const QColor shown = *appearance::colorFromNumber(c.panel);
        EXPECT_EQ(pagePreview(w)->displayBackColor(), shown);
        EXPECT_EQ(pagePreview(w)->displayShadowColor(), shown);
        EXPECT_EQ(ColorTarget::back(datePicker(w)).color(), shown);
        w.close();
        settle();
    }
}

TEST_F(CalendarColorsTest, PanelColorIsAskedAboutOnceAtClosing)
{
    CalendarMakerWindow& w = open();
    ASSERT_TRUE(panelColorAction(w)->isEnabled());
    dialogs().expectMessage(platform::Yes);
    dialogs().expectColor(*appearance::colorFromNumber(32768));
    panelColorAction(w)->trigger();
    EXPECT_EQ(ColorTarget::back(mainPanel(w)).number(), 32768);
    EXPECT_EQ(w.testState().colorsChanged, 1);
    EXPECT_EQ(w.statusText(), "Panel Color");  // the calendar maker leaves it there

    // No writes nothing; the next opening shows the stored colour again.
    dialogs().expectMessage(platform::No);
    w.close();
    settle();
    EXPECT_EQ(dialogs().lastMessage().text, "Save changes made to Panel Color?");
    EXPECT_EQ(dialogs().lastMessage().title, "Panel Color Changes");
    EXPECT_EQ(record100().count(char(0)), record100().size());  // nothing written

    CalendarMakerWindow& again = open();
    EXPECT_EQ(ColorTarget::back(mainPanel(again)).number(), Face);
    dialogs().expectMessage(platform::Yes);
    dialogs().expectColor(*appearance::colorFromNumber(32768));
    panelColorAction(again)->trigger();
    dialogs().expectMessage(platform::Yes);  // save
    dialogs().expectMessage(platform::No);   // not for every window
    again.close();
    settle();
    EXPECT_EQ(record100(), storedSetting("32768"));
    EXPECT_EQ(dialogs().pendingCount(), 0);

    // The default colour by No is saved as "Default", the same text as the colour in force: no
    // question for every window.
    CalendarMakerWindow& third = open();
    EXPECT_EQ(ColorTarget::back(mainPanel(third)).number(), 32768);
    dialogs().expectMessage(platform::No);
    panelColorAction(third)->trigger();
    EXPECT_EQ(ColorTarget::back(mainPanel(third)).number(), Face);
    EXPECT_EQ(third.testState().panelColorDefault, 1);
    dialogs().expectMessage(platform::Yes);
    third.close();
    settle();
    EXPECT_EQ(record100(), storedSetting("Default"));
    EXPECT_EQ(dialogs().pendingCount(), 0);
}

}  // namespace
