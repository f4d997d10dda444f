// The to-do window's colours: what its records give at load, the Options colour commands and the
// question that saves them at closing.

#include "todo_fixture.h"

#include "appearance/backdrop.h"
#include "appearance/window_colors.h"
#include "common/settings_store.h"
#include "print/print_preview.h"
#include "support/todo_window_controls.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>

using namespace testing_support::todo_window;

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
        shared::CurrentPanelColor = "Default";
    }
    QByteArray record(int number) const { return settingRecord("GColor1.Fil", number); }
    void closeAndSettle(ToDoWindow& w)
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
            for (int r : {32, 33, 34}) ASSERT_TRUE(settings::writeSettingString(settings::GColor1, r, c.value));
        }
        ToDoWindow& w = open();
        EXPECT_EQ(ColorTarget::back(mainPanel(w)).number(), c.panel);
        for (QWidget* target :
             std::initializer_list<QWidget*>{exportPanel(w), printOptions(w), printOptions(w)->sampleFrame})
            EXPECT_EQ(ColorTarget::back(target).number(), c.panel) << target->objectName().toStdString();
        const QColor shown = *appearance::colorFromNumber(c.panel);
        EXPECT_EQ(printOptions(w)->preview->displayBackColor(), shown);
        EXPECT_EQ(printOptions(w)->preview->displayShadowColor(), shown);
        // The other panels keep the default colour.
        EXPECT_EQ(sectionPanels(w, 0)->palette().color(QPalette::Window), *appearance::colorFromNumber(Face));

        EXPECT_EQ(ColorTarget::gridText(toDoGrid(w)).number(), c.text);
        EXPECT_EQ(shared::PrintFontColor.toNumber(), c.text);
        if (!c.picture) {  // under a picture the grid keeps its back colour
            EXPECT_EQ(ColorTarget::gridBack(toDoGrid(w)).number(), c.grid);
        }
        EXPECT_EQ(w.testState().gridBackground.toString(), c.background);
        EXPECT_EQ(!toDoGrid(w)->wallpaper().isNull(), c.picture);
        closeAndSettle(w);
    }
}

TEST_F(ToDoColorsTest, DefaultPanelAndGridTextSavedAtClosing)
{
    ToDoWindow& w = open();
    // The default colour through the question's No: the main panel and the panels that follow it.
    dialogs().expectMessage(platform::No);
    panelColorAction(w)->trigger();
    EXPECT_EQ(ColorTarget::back(exportPanel(w)).number(), Face);
    EXPECT_EQ(w.testState().panelColorDefault, 1);
    EXPECT_EQ(w.statusText(), w.windowTitle());
    // Grid text through the side button; the reports take it.
    dialogs().expectColor(*appearance::colorFromNumber(255));
    sideButtons(w, 1)->trigger();
    EXPECT_EQ(ColorTarget::gridText(toDoGrid(w)).number(), 255);
    EXPECT_EQ(shared::PrintFontColor.toNumber(), 255);
    EXPECT_EQ(w.testState().colorsChanged, 1);

    dialogs().expectMessage(platform::Yes);
    closeAndSettle(w);
    EXPECT_EQ(dialogs().lastMessage().text, "Save changes made to Panel and or Text Color?");
    EXPECT_EQ(dialogs().lastMessage().title, "Color Changes");
    EXPECT_EQ(record(32), storedSetting("Default"));
    EXPECT_EQ(record(34), storedSetting("255"));
    EXPECT_EQ(record(33), QByteArray(20, '\0'));  // no background choice: not written
    EXPECT_EQ(dialogs().pendingCount(), 0);       // "Default" is in force: no all-windows question

    // A window saving the panel colour in force is not asked either.
    shared::CurrentPanelColor = "32768";
    ToDoWindow& again = open();
    EXPECT_EQ(ColorTarget::back(mainPanel(again)).number(), Face);
    dialogs().expectMessage(platform::Yes);
    dialogs().expectColor(*appearance::colorFromNumber(32768));
    sideButtons(again, 2)->trigger();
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
        ASSERT_TRUE(settings::writeSettingString(settings::ToDoGridBackgroundRec, "WP9"));
        ToDoWindow& w = open();
        std::ignore = ColorTarget::gridBack(toDoGrid(w)).take(32768);
        w.testState().backgroundChoice = c.choice;
        w.testState().gridBackground = settings::StoredVariant::fromString(c.background);
        w.testState().colorsChanged = 1;
        dialogs().expectMessage(platform::Yes);
        dialogs().expectMessage(platform::No);  // all windows: the dark cyan panel is new
        closeAndSettle(w);
        EXPECT_EQ(record(33), c.written);
    }

    // A load (also the one after a restore) starts without a pending choice or default panel.
    ToDoWindow& w = open();
    w.testState().backgroundChoice = appearance::WallpaperBackground;
    w.testState().panelColorDefault = 1;
    w.onLoad();
    EXPECT_EQ(w.testState().backgroundChoice, 0);
    EXPECT_EQ(w.testState().panelColorDefault, 0);
}

TEST_F(ToDoColorsTest, GridTextMayNotBeTheGridsBackColour)
{
    ToDoWindow& w = open();
    const qint32 text = ColorTarget::gridText(toDoGrid(w)).number();
    dialogs().expectColor(toDoGrid(w)->backColor());
    dialogs().expectMessage(platform::OK);
    w.chooseTextColor();
    EXPECT_EQ(dialogs().lastMessage().title, "Color Conflict");
    EXPECT_EQ(ColorTarget::gridText(toDoGrid(w)).number(), text);
    EXPECT_EQ(w.testState().colorsChanged, 0);
    EXPECT_EQ(w.statusText(), w.windowTitle());
}

}  // namespace
