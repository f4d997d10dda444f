// The to-do window's colours: what its records give at load, the Options colour commands and the
// question that saves them at closing.

#include "todo_fixture.h"

#include "appearance/backdrop.h"
#include "appearance/window_colors.h"
#include "common/settings_store.h"
#include "print/print_preview.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>

using appearance::ColorTarget;

namespace {

constexpr qint32 Face = appearance::ButtonFaceColorNumber;
constexpr qint32 WindowBack = appearance::WindowBackgroundColorNumber;
constexpr qint32 DarkCyan = 8421376;

class ToDoColorsTest : public ToDoTest {
protected:
    void SetUp() override
    {
        ToDoTest::SetUp();
        Common1::CurrentPanelColor = "Default";
    }
    QByteArray record(int number) const { return settingRecord("GColor1.Fil", number); }
    void closeAndSettle(ToDo1& w)
    {
        w.close();
        settle();
    }
};

// Each value in every record of the to-do list: the colours shown and the grid background kept.
TEST_F(ToDoColorsTest, LoadTable)
{
    const struct {
        const char* value;
        qint32 panel, text, grid;
        QString background;
        bool picture;
    } cases[] = {
        {nullptr, DarkCyan, 0, WindowBack, QString::number(WindowBack), false},
        {"Default", Face, 0, WindowBack, QString::number(WindowBack), false},
        {"default", DarkCyan, 0, WindowBack, QString::number(WindowBack), false},
        {"32768", 32768, 32768, 32768, "32768", false},
        {"-2147483633", Face, Face, Face, "-2147483633", false},
        {"12abc", DarkCyan, 0, WindowBack, QString::number(WindowBack), false},
        {"WP7", DarkCyan, 0, WindowBack, "WP7", true},
        {"wp7", DarkCyan, 0, WindowBack, "wp7", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "none");
        QFile::remove(path("GColor1.Fil"));
        if (c.value) {
            for (int r : {32, 33, 34}) ASSERT_TRUE(settings::WriteSettingString(settings::GColor1, r, c.value));
        }
        ToDo1& w = open();
        EXPECT_EQ(ColorTarget::back(w.Panel3D1).number(), c.panel);
        for (QWidget* target : std::initializer_list<QWidget*>{w.SSPanel2, w.SSPanel80, w.SSPanel80->SampleFrame})
            EXPECT_EQ(ColorTarget::back(target).number(), c.panel) << target->objectName().toStdString();
        const QColor shown = *appearance::colorFromNumber(c.panel);
        EXPECT_EQ(w.SSPanel80->VSPrinter1->displayBackColor(), shown);
        EXPECT_EQ(w.SSPanel80->VSPrinter1->displayShadowColor(), shown);
        // The other panels keep the default colour.
        EXPECT_EQ(w.Panel3D2[0]->palette().color(QPalette::Window), *appearance::colorFromNumber(Face));

        EXPECT_EQ(ColorTarget::gridText(w.VSGd1).number(), c.text);
        EXPECT_EQ(Common1::PrintFontColor.toNumber(), c.text);
        if (!c.picture) {  // under a picture the grid keeps its back colour
            EXPECT_EQ(ColorTarget::gridBack(w.VSGd1).number(), c.grid);
        }
        EXPECT_EQ(w.GridBackground.toString(), c.background);
        EXPECT_EQ(!w.VSGd1->wallpaper().isNull(), c.picture);
        closeAndSettle(w);
    }
}

TEST_F(ToDoColorsTest, DefaultPanelAndGridTextSavedAtClosing)
{
    ToDo1& w = open();
    // The default colour through the question's No: the main panel and the panels that follow it.
    dialogs().expectMessage(platform::No);
    w.mOC->trigger();
    EXPECT_EQ(ColorTarget::back(w.SSPanel2).number(), Face);
    EXPECT_EQ(w.PanelColorDefault, 1);
    EXPECT_EQ(w.statusText(), w.windowTitle());
    // Grid text through the side button; the reports take it.
    dialogs().expectColor(*appearance::colorFromNumber(255));
    w.SideButtons[1]->trigger();
    EXPECT_EQ(ColorTarget::gridText(w.VSGd1).number(), 255);
    EXPECT_EQ(Common1::PrintFontColor.toNumber(), 255);
    EXPECT_EQ(w.ColorsChanged, 1);

    dialogs().expectMessage(platform::Yes);
    closeAndSettle(w);
    EXPECT_EQ(dialogs().lastMessage().text, "Save changes made to Panel and or Text Color?");
    EXPECT_EQ(dialogs().lastMessage().title, "Color Changes");
    EXPECT_EQ(record(32), storedSetting("Default"));
    EXPECT_EQ(record(34), storedSetting("255"));
    EXPECT_EQ(record(33), QByteArray(20, '\0'));  // no background choice: not written
    EXPECT_EQ(dialogs().pendingCount(), 0);       // "Default" is in force: no all-windows question

    // A window saving the panel colour in force is not asked either.
    Common1::CurrentPanelColor = "32768";
    ToDo1& again = open();
    EXPECT_EQ(ColorTarget::back(again.Panel3D1).number(), Face);
    dialogs().expectMessage(platform::Yes);
    dialogs().expectColor(*appearance::colorFromNumber(32768));
    again.SideButtons[2]->trigger();
    dialogs().expectMessage(platform::Yes);
    closeAndSettle(again);
    EXPECT_EQ(record(32), storedSetting("32768"));
    EXPECT_EQ(dialogs().pendingCount(), 0);
}

// Record 33 follows the background selector's last decision, and a load starts without one.
TEST_F(ToDoColorsTest, GridBackgroundRecordFollowsTheChoice)
{
    const struct {
        qint16 choice;
        const char* background;
        QByteArray written;
    } cases[] = {
        {appearance::ColorBackground, "WP5", storedSetting("32768")},
        {appearance::DefaultBackground, "WP5", storedSetting("Default")},
        {appearance::WallpaperBackground, "WP5", storedSetting("WP5")},
        {appearance::NoBackgroundChoice, "WP5", storedSetting("WP9")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        ASSERT_TRUE(settings::WriteSettingString(settings::ToDoGridBackgroundRec, "WP9"));
        ToDo1& w = open();
        std::ignore = ColorTarget::gridBack(w.VSGd1).take(32768);
        w.BackgroundChoice = c.choice;
        w.GridBackground = settings::StoredVariant::fromString(c.background);
        w.ColorsChanged = 1;
        dialogs().expectMessage(platform::Yes);
        dialogs().expectMessage(platform::No);  // all windows: the dark cyan panel is new
        closeAndSettle(w);
        EXPECT_EQ(record(33), c.written);
    }

    // A load (also the one after a restore) starts without a pending choice or default panel.
    ToDo1& w = open();
    w.BackgroundChoice = appearance::WallpaperBackground;
    w.PanelColorDefault = 1;
    w.Form_Load();
    EXPECT_EQ(w.BackgroundChoice, 0);
    EXPECT_EQ(w.PanelColorDefault, 0);
}

TEST_F(ToDoColorsTest, GridTextMayNotBeTheGridsBackColour)
{
    ToDo1& w = open();
    const qint32 text = ColorTarget::gridText(w.VSGd1).number();
    dialogs().expectColor(w.VSGd1->backColor());
    dialogs().expectMessage(platform::OK);
    w.mOTC_Click();
    EXPECT_EQ(dialogs().lastMessage().title, "Color Conflict");
    EXPECT_EQ(ColorTarget::gridText(w.VSGd1).number(), text);
    EXPECT_EQ(w.ColorsChanged, 0);
    EXPECT_EQ(w.statusText(), w.windowTitle());
}

}  // namespace
