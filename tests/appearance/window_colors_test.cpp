#include "appearance/window_colors.h"

#include "appearance/backdrop.h"
#include "common/settings_store.h"
#include "common/shared.h"
#include "platform/file_faults.h"
#include "support/fixture.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

using appearance::ColorTarget;
using appearance::ColorWindow;
using settings::StoredVariant;
using testing_support::ProgramTest;

namespace {

QColor resolved(qint32 number) { return *appearance::colorFromNumber(number); }

// A window's colour controls built from plain widgets, shaped like the planner, the to-do list or
// the calendar maker: a main panel and one more panel target, a row box and a grid (a text box
// here) for the text colour, the grid's reference box and the default colour reference.
struct ColourWindow {
    explicit ColourWindow(ColorWindow kind)
    {
        panel = new QFrame(&form);
        other = new QFrame(&form);
        label2 = new QLabel(&form);
        gridRef = new QLineEdit(&form);
        grid = new QLineEdit(&form);
        row = new QLineEdit(&form);
        appearance::markDefaultReferences(*label2, gridRef);

        appearance::WindowColorSetup s;
        s.window = kind;
        s.mainPanel = panel;
        s.panelTargets.push_back(ColorTarget::back(other));
        s.defaultPanelReference = label2;
        s.colorsChanged = &colorsChanged;
        s.panelColorDefault = &panelColorDefault;
        s.setStatusText = [this](const QString& text) { status = text; };
        s.caption = [] { return QStringLiteral("Caption"); };
        const auto withGrid = [&] {
            s.gridBack = ColorTarget::boxBack(grid);
            s.setGridPicture = [this](const QPixmap& p) { picture = p; };
            s.defaultGridReference = gridRef;
            s.backgroundChoice = &backgroundChoice;
            s.gridBackground = &gridBackground;
        };
        switch (kind) {
        case ColorWindow::Planner:
            s.panelRecord = settings::PlannerPanelColorRec;
            s.textRecord = settings::PlannerTextColorRec;
            s.gridRecord = settings::PlannerGridBackgroundRec;
            s.textTargets = {ColorTarget::text(row), ColorTarget::text(grid)};
            s.textConflictColor = [this] { return ColorTarget::boxBack(gridRef).color(); };
            withGrid();
            break;
        case ColorWindow::ToDo:
            s.panelRecord = settings::ToDoPanelColorRec;
            s.textRecord = settings::ToDoGridTextColorRec;
            s.gridRecord = settings::ToDoGridBackgroundRec;
            s.panelFallback = appearance::WindowColorSetup::PanelFallback::Fixed;
            s.panelFallbackNumber = appearance::ToDoPanelFallbackNumber;
            s.textFallbackNumber = 0;
            s.textTargets = {ColorTarget::text(grid)};
            s.textConflictColor = [this] { return ColorTarget::boxBack(grid).color(); };
            withGrid();
            break;
        case ColorWindow::Calendar:
            s.panelRecord = settings::CalendarPanelColorRec;
            s.panelFallback = appearance::WindowColorSetup::PanelFallback::DefaultColor;
            break;
        }
        colors = std::make_unique<appearance::WindowColors>(std::move(s), nullptr);
    }
    qint32 panelNumber() const { return ColorTarget::back(panel).number(); }
    qint32 otherNumber() const { return ColorTarget::back(other).number(); }
    void setPanelTextColor(const QColor& c)
    {
        QPalette p = panel->palette();
        p.setColor(QPalette::WindowText, c);
        panel->setPalette(p);
    }

    QWidget form;
    QFrame* panel;
    QFrame* other;
    QLabel* label2;
    QLineEdit* gridRef;
    QLineEdit* grid;
    QLineEdit* row;
    int colorsChanged = 0, panelColorDefault = 0, backgroundChoice = 0;
    StoredVariant gridBackground;
    QString status;
    QPixmap picture;
    std::unique_ptr<appearance::WindowColors> colors;
};

class WindowColorsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        shared::resetAll();
        shared::CurrentPanelColor = "Default";
    }
    void writeRecord(const settings::SettingKey& key, const QString& value)
    {
        ASSERT_TRUE(settings::writeSettingString(key, value));
    }
};

TEST_F(WindowColorsTest, ColourTextsAreWholeNumbersThatNameAColour)
{
    const struct {
        const char* text;
        std::optional<qint32> number;
    } cases[] = {
        {"32768", 32768},
        {"0", 0},
        {" 255 ", 255},
        {"16777215", 16777215},
        {"-2147483633", qint32(0x8000000F)},
        {"16777216", {}},
        {"-5", {}},
        {"99999999999", {}},
        {"12abc", {}},
        {"", {}},
        {"Default", {}},
        {"WP7", {}},
        {"1e3", {}},
        {"+5", {}},
        {"WP/../x", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(appearance::colorNumberFromText(c.text), c.number) << c.text;
}

TEST_F(WindowColorsTest, ControlsKeepTheNumberTheyWereGiven)
{
    ColourWindow w(ColorWindow::Planner);
    const ColorTarget panel = ColorTarget::back(w.panel);
    ASSERT_TRUE(panel.take(appearance::ButtonFaceColorNumber));
    EXPECT_EQ(panel.number(), appearance::ButtonFaceColorNumber);  // a reference stays a reference
    EXPECT_EQ(panel.color(), resolved(appearance::ButtonFaceColorNumber));
    // A text that is no colour number is refused; the control keeps its colour and number.
    EXPECT_FALSE(panel.takeText("12abc"));
    EXPECT_FALSE(panel.take(-5));
    EXPECT_EQ(panel.number(), appearance::ButtonFaceColorNumber);
    // A colour set past the target since is what a save writes.
    appearance::setBackColor(*w.panel, QColor(255, 0, 0));
    EXPECT_EQ(panel.number(), 255);
}

// The load of the calendar maker's one record: "Default" and anything that is no colour number
// give the default colour, passed on to the other targets.
TEST_F(WindowColorsTest, CalendarShapedLoadFallsBackToTheDefaultColour)
{
    const qint32 face = appearance::ButtonFaceColorNumber;
    const struct {
        const char* value;
        qint32 panel;
    } cases[] = {
        {nullptr, face},       {"Default", face}, {"default", face}, {"32768", 32768},
        {"-2147483633", face}, {"12abc", face},   {"WP7", face},     {" 255 ", 255},
    };
    for (const auto& c : cases) {
        QFile::remove(path("GColor3.Fil"));
        if (c.value) writeRecord(settings::CalendarPanelColorRec, c.value);
        ColourWindow w(ColorWindow::Calendar);
        std::ignore = ColorTarget::back(w.panel).take(255);  // a designed colour the load replaces
        w.colors->loadColorSettings();
        EXPECT_EQ(w.panelNumber(), c.panel) << (c.value ? c.value : "none");
        EXPECT_EQ(w.otherNumber(), c.panel) << (c.value ? c.value : "none");
    }
}

// Every row of the conflict table: which new colour is refused in which window and mode.
TEST_F(WindowColorsTest, ConflictTable)
{
    enum Mode { PanelNo, PanelYes, Text };
    const struct {
        ColorWindow window;
        Mode mode;
        bool refused;
    } rows[] = {
        {ColorWindow::Planner, PanelNo, true},   {ColorWindow::Planner, PanelYes, true},
        {ColorWindow::Planner, Text, true},      {ColorWindow::ToDo, PanelNo, false},
        {ColorWindow::ToDo, PanelYes, false},    {ColorWindow::ToDo, Text, true},
        {ColorWindow::Calendar, PanelNo, false}, {ColorWindow::Calendar, PanelYes, true},
    };
    const QColor picked(10, 20, 30);
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << int(r.window) << " mode " << r.mode);
        dialogs().clear();
        ColourWindow w(r.window);
        std::ignore = ColorTarget::back(w.panel).take(65280);
        std::ignore = ColorTarget::back(w.other).take(65280);
        std::ignore = ColorTarget::text(w.row).take(65280);
        std::ignore = ColorTarget::text(w.grid).take(65280);
        // The clash: the panel's text is in the colour about to be applied, or the text colour
        // picked is the colour it is drawn on.
        QColor clash = r.mode == PanelNo ? resolved(appearance::ButtonFaceColorNumber) : picked;
        if (r.mode == Text) {
            std::ignore = ColorTarget::boxBack(r.window == ColorWindow::ToDo ? w.grid : w.gridRef)
                              .take(appearance::numberFromColor(picked));
        } else {
            w.setPanelTextColor(clash);
        }
        if (r.mode != Text) dialogs().expectMessage(r.mode == PanelNo ? platform::No : platform::Yes);
        if (r.mode != PanelNo) dialogs().expectColor(picked);
        if (r.refused) dialogs().expectMessage(platform::OK);

        if (r.mode == Text)
            w.colors->chooseTextColor();
        else
            w.colors->choosePanelColor();

        EXPECT_EQ(dialogs().pendingCount(), 0);
        if (r.refused) {
            const platform::MessageBox& box = dialogs().lastMessage();
            EXPECT_EQ(box.text, "Selected Color would cause a conflict with Text and Background Colors!");
            EXPECT_EQ(box.title, "Color Conflict");
            EXPECT_EQ(box.icon, platform::Icon::Critical);
            EXPECT_EQ(box.buttons, platform::Buttons::OKOnly);
            EXPECT_EQ(w.colorsChanged, 0);
            EXPECT_EQ(w.panelNumber(), 65280);
            EXPECT_EQ(ColorTarget::text(w.grid).number(), 65280);
            EXPECT_EQ(w.status, "Caption");
        } else {
            EXPECT_EQ(w.colorsChanged, 1);
            EXPECT_EQ(w.panelColorDefault, r.mode == PanelNo ? 1 : 0);
            const qint32 expected =
                r.mode == PanelNo ? appearance::ButtonFaceColorNumber : appearance::numberFromColor(picked);
            EXPECT_EQ(w.panelNumber(), expected);
            EXPECT_EQ(w.otherNumber(), expected);
            // Only the calendar maker leaves "Panel Color" in its status bar.
            EXPECT_EQ(w.status, r.window == ColorWindow::Calendar ? "Panel Color" : "Caption");
        }
    }
}

TEST_F(WindowColorsTest, PanelQuestionAndDialogStart)
{
    ColourWindow w(ColorWindow::Calendar);
    std::ignore = ColorTarget::back(w.panel).take(appearance::ButtonFaceColorNumber);
    dialogs().expectMessage(platform::Yes);
    dialogs().expectColor(std::nullopt);
    w.colors->choosePanelColor();
    const auto& shown = dialogs().shown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].message.text,
              "Select New Color or Use System Default Color?\r\rYes = Color Selection Panel "
              "will appear.\rNo = Current System Default Color will be selected.");
    EXPECT_EQ(shown[0].message.title, "Panel Color");
    EXPECT_EQ(shown[0].message.buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(shown[0].message.icon, platform::Icon::Information);
    EXPECT_EQ(shown[0].message.defaultButton, 1);
    // The dialog opens on the colour shown, the system reference resolved.
    EXPECT_TRUE(shown[1].isColor);
    EXPECT_EQ(shown[1].colorStart, resolved(appearance::ButtonFaceColorNumber));
    EXPECT_EQ(w.colorsChanged, 0);
    EXPECT_EQ(w.status, "Caption");

    // Cancel at the question changes nothing either.
    dialogs().expectMessage(platform::Cancel);
    w.colors->choosePanelColor();
    EXPECT_EQ(w.colorsChanged, 0);
    EXPECT_EQ(w.panelNumber(), appearance::ButtonFaceColorNumber);
}

TEST_F(WindowColorsTest, CalendarShapedSaveAsksItsOwnQuestionAndWritesRecord100)
{
    ColourWindow w(ColorWindow::Calendar);
    w.colors->loadColorSettings();
    w.panelColorDefault = 1;
    dialogs().expectMessage(platform::Yes);
    EXPECT_EQ(w.colors->askSaveColorChanges(), platform::Yes);
    const platform::MessageBox& box = dialogs().shown().at(0).message;
    EXPECT_EQ(box.text, "Save changes made to Panel Color?");
    EXPECT_EQ(box.title, "Panel Color Changes");
    EXPECT_EQ(box.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(box.icon, platform::Icon::Question);
    // "Default" equals the colour in force: no all-windows question.
    EXPECT_EQ(settingRecord("GColor3.Fil", 100), storedSetting("Default"));
    EXPECT_EQ(dialogs().shown().size(), 1);
}

// The all-windows offer: Yes writes the 37 records, every one at its offset; No and Cancel write
// nothing; a failed write is told once and leaves the colour in force as it was.
TEST_F(WindowColorsTest, PanelColourForAllWindows)
{
    const auto& records = appearance::allPanelColorRecords();
    ASSERT_EQ(records.size(), 37u);

    for (int answer : {platform::No, platform::Cancel}) {
        dialogs().expectMessage(answer);
        EXPECT_EQ(appearance::savePanelColorForAll("32768"), answer);
        EXPECT_FALSE(fileExists("GColor1.Fil") || fileExists("GColor2.Fil") || fileExists("GColor3.Fil"));
        EXPECT_EQ(shared::CurrentPanelColor, "Default");
    }
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "Save Panel Color Changes for ALL of the Program Functions?");
    EXPECT_EQ(box.title, "Complete Program Panel Color Update Option");
    EXPECT_EQ(box.buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(box.icon, platform::Icon::Question);
    EXPECT_EQ(box.defaultButton, 2);

    // A neighbouring setting stays as it was.
    ASSERT_TRUE(settings::writeSettingString(settings::PlannerTextColorRec, "255"));
    dialogs().expectMessage(platform::Yes);
    EXPECT_EQ(appearance::savePanelColorForAll("32768"), platform::Yes);
    for (const settings::SettingKey& key : records)
        EXPECT_EQ(settingRecord(key.file.name, key.record), storedSetting("32768"))
            << key.file.name << " " << key.record;
    EXPECT_EQ(settingRecord("GColor2.Fil", 21), storedSetting("255"));
    EXPECT_EQ(shared::CurrentPanelColor, "32768");

    // One write fails: one message, the others are written, the colour in force stays.
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::OK);
    platform::FileFaults::failNext(platform::FileFaults::Write, 1, 20);
    appearance::savePanelColorForAll("255");
    EXPECT_EQ(dialogs().lastMessage().title, "Complete Program Panel Color Update Option");
    EXPECT_EQ(dialogs().lastMessage().icon, platform::Icon::Exclamation);
    EXPECT_EQ(shared::CurrentPanelColor, "32768");
    EXPECT_EQ(settingRecord("GColor3.Fil", 105), storedSetting("255"));
}

// Grid background values: a wallpaper name is kept as written and its picture shown; "Default"
// and anything that is no colour give the default grid colour; nothing reads outside the folder.
TEST_F(WindowColorsTest, GridBackgroundValues)
{
    const qint32 window = appearance::WindowBackgroundColorNumber;
    const struct {
        const char* value;
        bool picture;
        QString kept;
        qint32 gridNumber;
    } cases[] = {
        {"WP7", true, "WP7", 65280},
        {"wp7", true, "wp7", 65280},
        {"WP/../x", false, "WP/../x", 65280},
        {"Default", false, QString::number(window), window},
        {"32768", false, "32768", 32768},
        {"12abc", false, QString::number(window), window},
        {"", false, QString::number(window), window},
    };
    for (const auto& c : cases) {
        ColourWindow w(ColorWindow::ToDo);
        std::ignore = ColorTarget::boxBack(w.grid).take(65280);
        w.colors->applyGridBackground(c.value);
        EXPECT_EQ(!w.picture.isNull(), c.picture) << c.value;
        EXPECT_EQ(w.gridBackground.toString(), c.kept) << c.value;
        EXPECT_EQ(ColorTarget::boxBack(w.grid).number(), c.gridNumber) << c.value;
    }
}

}  // namespace
