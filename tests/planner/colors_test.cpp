// The planner's colours: what its records give at load, the Options colour commands and the
// question that saves them at closing.

#include "planner_fixture.h"

#include "appearance/backdrop.h"
#include "appearance/window_colors.h"
#include "common/settings_store.h"
#include "platform/file_faults.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/month_view.h"
#include "print/print_preview.h"
#include "support/planner_window_controls.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace testing_support::planner_window;

using appearance::ColorTarget;

namespace {

constexpr qint32 Face = appearance::ButtonFaceColorNumber;
constexpr qint32 WindowBack = appearance::WindowBackgroundColorNumber;

class PlannerColorsTest : public PlannerTest {
protected:
    void SetUp() override
    {
        PlannerTest::SetUp();
        shared::CurrentPanelColor = "Default";
    }
    void closeAndSettle(PlannerWindow& p)
    {
        p.close();
        settle();
    }
    static qint32 panelNumber(PlannerWindow& p) { return ColorTarget::back(mainPanel(p)).number(); }
    static qint32 textNumber(QLineEdit* box) { return ColorTarget::text(box).number(); }
};

// Each value in every record of the planner: the colours shown and the grid background kept.
TEST_F(PlannerColorsTest, LoadTable)
{
    // The designed colours, from a first run with no settings file.
    PlannerWindow& first = open();
    const qint32 designedPanel = panelNumber(first);
    const qint32 designedText = textNumber(timeBoxes(first, 0));
    const qint32 designedGrid = ColorTarget::gridBack(monthList(first)).number();
    EXPECT_EQ(designedGrid, WindowBack);  // the month list takes the default grid colour
    closeAndSettle(first);

    const std::optional<qint32> keep;
    const struct {
        const char* value;
        std::optional<qint32> panel, text, grid;
        QString background;
        bool picture;
    } cases[] = {
        {nullptr, keep, keep, WindowBack, QString::number(WindowBack), false},
        {"Default", Face, keep, WindowBack, QString::number(WindowBack), false},
        {"default", keep, keep, WindowBack, QString::number(WindowBack), false},
        {"32768", 32768, 32768, 32768, "32768", false},
        {"-2147483633", Face, Face, Face, "-2147483633", false},
        {"12abc", keep, keep, WindowBack, QString::number(WindowBack), false},
        {"WP7", keep, keep, keep, "WP7", true},  // the grid keeps its back colour under the picture
        {"wp7", keep, keep, keep, "wp7", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "none");
        QFile::remove(path("GColor2.Fil"));
        if (c.value) {
            for (int r : {20, 21, 33}) ASSERT_TRUE(settings::writeSettingString(settings::GColor2, r, c.value));
        }
        PlannerWindow& p = open();
        const qint32 panel = c.panel.value_or(designedPanel);
        EXPECT_EQ(panelNumber(p), panel);
        const QWidget* targets[] = {dayPage(p),
                                    clockLabel(p),
                                    printOptions(p),
                                    rowRecurrenceButtons(p, 13),
                                    weekdayOptions(p, 6),
                                    recurrenceFrames(p, 4),
                                    printOptions(p)->sampleFrame};
        for (const QWidget* target : targets)
            EXPECT_EQ(ColorTarget::back(const_cast<QWidget*>(target)).number(), panel)
                << target->objectName().toStdString();
        if (c.panel) {
            const QColor shown = *appearance::colorFromNumber(panel);
            // As the eye sees it: option buttons fill their background from a role of their own.
            for (QWidget* option : std::initializer_list<QWidget*>{sortTimeOptions(p, 1), rowRecurrenceButtons(p, 0),
                                                                   rangeEndOptions(p, 1)})
                EXPECT_EQ(option->grab().toImage().pixelColor(0, 0), shown) << option->objectName().toStdString();
            EXPECT_EQ(printOptions(p)->preview->displayBackColor(), shown);
            EXPECT_EQ(printOptions(p)->preview->displayShadowColor(), shown);
        }
        // The hidden panels keep the default colour.
        EXPECT_EQ(datePicker(p)->palette().color(QPalette::Window), *appearance::colorFromNumber(Face));

        const qint32 text = c.text.value_or(designedText);
        EXPECT_EQ(textNumber(timeBoxes(p, 0)), text);
        EXPECT_EQ(textNumber(entryBoxes(p, 13)), text);
        if (c.text) {
            EXPECT_EQ(ColorTarget::gridText(monthList(p)).number(), text);
        }
        EXPECT_EQ(shared::PrintFontColor.toNumber(), ColorTarget::gridText(monthList(p)).number());

        if (c.grid) {
            EXPECT_EQ(ColorTarget::gridBack(monthList(p)).number(), *c.grid);
        }
        EXPECT_EQ(p.testState().gridBackground.toString(), c.background);
        EXPECT_EQ(!monthList(p)->wallpaper().isNull(), c.picture);
        EXPECT_EQ(p.testState().colorsChanged, 0);
        closeAndSettle(p);
    }
}

TEST_F(PlannerColorsTest, SavingAtClosingThenForAllWindows)
{
    ASSERT_TRUE(settings::writeSettingString(settings::PlannerGridBackgroundRec, "WP3"));
    PlannerWindow& p = open();
    // Panel from the dialog, through the menu item.
    dialogs().expectMessage(platform::Yes);
    dialogs().expectColor(*appearance::colorFromNumber(32768));
    panelColorAction(p)->trigger();
    EXPECT_EQ(panelNumber(p), 32768);
    EXPECT_EQ(p.testState().colorsChanged, 1);
    EXPECT_EQ(p.testState().panelColorDefault, 0);
    EXPECT_EQ(p.statusText(), p.windowTitle());
    // Text through the side button: no question, straight to the dialog on the current text colour.
    dialogs().expectColor(*appearance::colorFromNumber(255));
    sideButtons(p, 2)->trigger();
    EXPECT_EQ(textNumber(entryBoxes(p, 5)), 255);
    EXPECT_EQ(ColorTarget::gridText(monthList(p)).number(), 255);
    EXPECT_EQ(shared::PrintFontColor.toNumber(), 255);

    dialogs().expectMessage(platform::Yes);  // the closing's question
    dialogs().expectMessage(platform::Yes);  // all windows
    closeAndSettle(p);
    const auto& shown = dialogs().shown();
    ASSERT_GE(shown.size(), 2);
    const platform::MessageBox& ask = shown[shown.size() - 2].message;
    EXPECT_EQ(ask.text, "Save changes made to Panel and or Text Color?");
    EXPECT_EQ(ask.title, "Color Changes");
    EXPECT_EQ(ask.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(ask.icon, platform::Icon::Question);
    EXPECT_EQ(shown.back().message.title, "Complete Program Panel Color Update Option");

    const QByteArray file = fileBytes("GColor2.Fil");
    EXPECT_EQ(file.mid(380, 7), QByteArray("\x05\x00"
                                           "32768",
                                           7));
    EXPECT_EQ(file.mid(400, 5), QByteArray("\x03\x00"
                                           "255",
                                           5));
    EXPECT_EQ(settingRecord("GColor2.Fil", 33), storedSetting("WP3"));  // no background choice was made
    for (const settings::SettingKey& key : appearance::allPanelColorRecords())
        EXPECT_EQ(settingRecord(key.file.name, key.record), storedSetting("32768"))
            << key.file.name << " " << key.record;
    EXPECT_EQ(shared::CurrentPanelColor, "32768");

    // Next visit: the stored colours come back; saving the same panel colour asks nothing more.
    PlannerWindow& again = open();
    EXPECT_EQ(panelNumber(again), 32768);
    EXPECT_EQ(textNumber(timeBoxes(again, 0)), 255);
    dialogs().expectColor(*appearance::colorFromNumber(65280));
    textColorAction(again)->trigger();
    dialogs().expectMessage(platform::Yes);
    closeAndSettle(again);
    EXPECT_EQ(dialogs().pendingCount(), 0);
    EXPECT_EQ(settingRecord("GColor2.Fil", 21), storedSetting("65280"));
}

// A panel loaded from "Default" and left alone is written as the system reference it stands for,
// and that differs from "Default" in force: the all-windows question comes, and No writes no more.
TEST_F(PlannerColorsTest, DefaultPanelSavedAsItsReference)
{
    ASSERT_TRUE(settings::writeSettingString(settings::PlannerPanelColorRec, "Default"));
    PlannerWindow& p = open();
    dialogs().expectColor(*appearance::colorFromNumber(255));
    p.chooseTextColor();
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::No);
    closeAndSettle(p);
    EXPECT_EQ(settingRecord("GColor2.Fil", 20), storedSetting("-2147483633"));
    EXPECT_EQ(settingRecord("GColor2.Fil", 21), storedSetting("255"));
    EXPECT_EQ(dialogs().lastMessage().defaultButton, 2);
    EXPECT_EQ(settingRecord("GColor1.Fil", 32), QByteArray());
    EXPECT_EQ(settingRecord("GColor3.Fil", 100), QByteArray());
    EXPECT_EQ(shared::CurrentPanelColor, "Default");

    // The default colour chosen through the question's No is saved as "Default": nothing to offer.
    PlannerWindow& again = open();
    dialogs().expectMessage(platform::No);
    again.choosePanelColor();
    EXPECT_EQ(again.testState().panelColorDefault, 1);
    dialogs().expectMessage(platform::Yes);
    closeAndSettle(again);
    EXPECT_EQ(settingRecord("GColor2.Fil", 20), storedSetting("Default"));
    EXPECT_EQ(dialogs().pendingCount(), 0);
}

// Rows locked (no day chosen) are drawn greyed; the text colour saved is still the one they are
// given to show, not the grey of the moment.
TEST_F(PlannerColorsTest, LockedRowsSaveTheirOwnTextColour)
{
    PlannerWindow& p = open();
    const qint32 text = appearance::numberFromColor(timeBoxes(p, 0)->palette().color(QPalette::Active, QPalette::Text));
    dialogs().expectMessage(platform::OK);
    p.lockRowBoxes();
    ASSERT_FALSE(timeBoxes(p, 0)->isEnabled());
    ASSERT_NE(timeBoxes(p, 0)->palette().color(QPalette::Disabled, QPalette::Text),
              timeBoxes(p, 0)->palette().color(QPalette::Active, QPalette::Text));
    dialogs().expectMessage(platform::No);  // the default colour: no all-windows question follows
    p.choosePanelColor();
    dialogs().expectMessage(platform::Yes);
    closeAndSettle(p);
    EXPECT_EQ(settingRecord("GColor2.Fil", 21), storedSetting(QByteArray::number(text)));
    EXPECT_EQ(dialogs().pendingCount(), 0);
}

TEST_F(PlannerColorsTest, CancelledCommandsChangeNothingAndClosingNoWritesNothing)
{
    PlannerWindow& p = open();
    const QByteArray before = fileBytes("GColor2.Fil");
    const qint32 text = textNumber(timeBoxes(p, 0));
    dialogs().expectMessage(platform::Cancel);
    sideButtons(p, 1)->trigger();
    dialogs().expectMessage(platform::Yes);
    dialogs().expectColor(std::nullopt);
    p.choosePanelColor();
    shared::PrintFontColor = settings::StoredVariant();
    dialogs().expectColor(std::nullopt);
    p.chooseTextColor();
    // The reports take the grid's text colour after every text command, a cancelled one too.
    EXPECT_EQ(shared::PrintFontColor.toNumber(), ColorTarget::gridText(monthList(p)).number());
    EXPECT_EQ(p.testState().colorsChanged, 0);
    EXPECT_EQ(textNumber(timeBoxes(p, 0)), text);
    EXPECT_EQ(p.statusText(), p.windowTitle());

    dialogs().expectColor(*appearance::colorFromNumber(255));
    p.chooseTextColor();
    EXPECT_EQ(p.testState().colorsChanged, 1);
    dialogs().expectMessage(platform::No);
    closeAndSettle(p);
    EXPECT_EQ(fileBytes("GColor2.Fil"), before);
    EXPECT_EQ(dialogs().pendingCount(), 0);
}

// Records of random bytes and numbers that name no colour give the fallbacks; a wallpaper name
// that leads out of the program folder opens nothing; the two never-written records stay so.
TEST_F(PlannerColorsTest, BadRecordsGiveFallbacks)
{
    const QByteArray junk = QByteArray::fromHex("ff7f41414141414141414141414141414141ffff");
    PlannerWindow& clean = open();
    const qint32 designedText = textNumber(timeBoxes(clean, 0));
    closeAndSettle(clean);
    for (const QByteArray& text :
         {QByteArray("16777216"), QByteArray("-5"), QByteArray("99999999999"), QByteArray("WP/../x"), QByteArray()}) {
        SCOPED_TRACE(text.toStdString());
        QByteArray bytes(20 * 33, '\0');
        for (int r : {20, 21, 33}) {
            const QByteArray rec = text.isEmpty() ? junk : storedSetting(text);
            bytes.replace((r - 1) * 20, 20, rec);
        }
        writeFile("GColor2.Fil", bytes);
        // A real picture where "WP/../x" would lead if the name were followed.
        QDir(folder()).mkdir("WP");
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(path("x.jpg"), "JPG"));
        PlannerWindow& p = open();
        EXPECT_EQ(ColorTarget::back(mainPanel(p)).color(), *appearance::colorFromNumber(Face));
        EXPECT_EQ(textNumber(timeBoxes(p, 0)), designedText);
        EXPECT_TRUE(monthList(p)->wallpaper().isNull());
        if (text != "WP/../x") {
            EXPECT_EQ(ColorTarget::gridBack(monthList(p)).number(), WindowBack);
        }
        closeAndSettle(p);
    }
    // A full save for all windows never writes the start-up's record 55 nor GKOLV1 record 10.
    PlannerWindow& p = open();
    dialogs().expectMessage(platform::No);
    p.choosePanelColor();
    shared::CurrentPanelColor = "255";
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::Yes);
    closeAndSettle(p);
    EXPECT_EQ(settingRecord("GColor1.Fil", 55), QByteArray(20, '\0'));
    EXPECT_EQ(settingRecord("GColor1.Fil", 56), storedSetting("Default"));
    EXPECT_FALSE(fileExists("GKOLV1.Fil"));
}

TEST_F(PlannerColorsTest, FailedWriteToldOnce)
{
    PlannerWindow& p = open();
    dialogs().expectColor(*appearance::colorFromNumber(255));
    p.chooseTextColor();
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::OK);  // the failure
    dialogs().expectMessage(platform::No);  // all windows
    platform::FileFaults::failNext(platform::FileFaults::Write, 1);
    closeAndSettle(p);
    const auto& shown = dialogs().shown();
    ASSERT_EQ(shown.size(), 4);  // the colour dialog, the question, the failure, all windows
    EXPECT_EQ(shown[2].message.text, "The colors could not all be saved.\rThe window shows them until it is closed.");
    EXPECT_EQ(shown[2].message.title, "Color Changes");
    EXPECT_EQ(settingRecord("GColor2.Fil", 21), storedSetting("255"));
}

TEST_F(PlannerColorsTest, TheImportPanelShowsThePanelColourNotTheBackdrop)
{
    shared::BackdropSetting = settings::StoredVariant::fromLong(255);  // a red backdrop
    const QColor red(255, 0, 0);
    for (const char* record : {static_cast<const char*>(nullptr), "32768"}) {
        SCOPED_TRACE(record ? record : "no panel record");
        QFile::remove(path("GColor2.Fil"));
        if (record) {
            ASSERT_TRUE(settings::writeSettingString(settings::PlannerPanelColorRec, record));
        }
        PlannerWindow& p = open();
        ASSERT_EQ(p.clientArea->palette().color(QPalette::Window), red);
        // Inside the raised edge, left of the caption and the progress bar.
        const QImage shown = importProgressPanel(p)->grab().toImage();
        const QColor panel = appearance::colorFromNumber(panelNumber(p)).value();
        EXPECT_EQ(shown.pixelColor(4, shown.height() / 2), panel);
        EXPECT_NE(panel, red);
        closeAndSettle(p);
    }
}

}  // namespace
