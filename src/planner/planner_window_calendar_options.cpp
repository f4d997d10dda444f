// The Calendar Options panel: how many months the date picker shows, week numbers, the first day
// of the week and the mark on today; applied at once, stored when the panel closes.

#include "planner/planner_window.h"

#include "common/settings_store.h"
#include "common/shared.h"
#include "platform/services.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/window_geometry.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace shared;

namespace {

// The side buttons the panel shuts while it is open: every one but its own, Help and Exit.
constexpr int ButtonsShutByPanel = 7;

// Checks the button at index. When that changes the group's choice, the button's toggled signal
// runs the group's handler through the wiring in buildCalendarOptionsPanel, so the date picker is
// redrawn as well. A button that is already checked emits nothing.
template <std::size_t N>
void choose(const std::array<QRadioButton*, N>& group, int index)
{
    // A stored value no button stands for leaves the group's choice as it was.
    if (index >= 0 && index < int(N)) group[std::size_t(index)]->setChecked(true);
}

}  // namespace

// Builds four groups of radio buttons and a Close button, placed in twips, and connects each group
// to its handler. A button's index is the value its handler stores, except for the week start,
// which is stored one higher.
void PlannerWindow::buildCalendarOptionsPanel()
{
    // Over the rows, within the day page.
    platform::placeTwips(calendarOptionsPanel, 4460, 0, 5300, 6780);
    auto* title = new QLabel("Calendar Options", calendarOptionsPanel);
    title->setAlignment(Qt::AlignCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    platform::placeTwips(title, 60, 90, 5180, 300);

    // Every group box has the same left edge and width; only its top and height differ.
    auto frame = [this](const char* name, const char* caption, int top, int height) {
        auto* box = new QGroupBox(caption, calendarOptionsPanel);
        box->setObjectName(name);
        platform::placeTwips(box, 240, top, 4820, height);
        return box;
    };
    // A radio button is placed inside its group box, so its left and top count from the box.
    auto option = [](QWidget* frame, const char* caption, int left, int top, int width) {
        auto* b = new QRadioButton(caption, frame);
        platform::placeTwips(b, left, top, width, 300);
        return b;
    };

    monthsShownFrame = frame("monthsShownFrame", "Number of Months to Display", 480, 1080);
    monthsShownOptions[0] = option(monthsShownFrame, "One Month (1)", 240, 330, 4300);
    monthsShownOptions[1] = option(monthsShownFrame, "Two Months (2)", 240, 660, 4300);
    weekNumbersFrame = frame("weekNumbersFrame", "Display the Week Numbers", 1680, 1080);
    // Index 0 means show: applyCalendarOptions shows week numbers only when the value is 0.
    weekNumberOptions[0] = option(weekNumbersFrame, "Yes (Display)", 240, 330, 4300);
    weekNumberOptions[1] = option(weekNumbersFrame, "No (Don't Display)", 240, 660, 4300);
    todayMarkFrame = frame("todayMarkFrame", "Display Today's Date", 2880, 760);
    // The indices run against the screen order: index 1 is Yes, because applyCalendarOptions shows
    // the mark for any nonzero value.
    todayMarkOptions[1] = option(todayMarkFrame, "Yes", 240, 360, 2000);
    todayMarkOptions[0] = option(todayMarkFrame, "No", 2520, 360, 2000);
    weekStartFrame = frame("weekStartFrame", "Start Week With", 3760, 2360);
    const char* days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // Sunday to Wednesday fill the left column and Thursday to Saturday the right, in rows 480
    // twips apart. Friday (i = 5) goes to left 2520, top 330 + 480 = 810.
    for (int i = 0; i < 7; ++i)
        weekStartOptions[i] = option(weekStartFrame, days[i], i < 4 ? 240 : 2520, 330 + 480 * (i % 4), 2200);

    closeCalendarOptionsButton = new QPushButton("&Close", calendarOptionsPanel);
    closeCalendarOptionsButton->setObjectName("closeCalendarOptionsButton");
    platform::placeTwips(closeCalendarOptionsButton, 1790, 6230, 1470, 454);
    // Close, the panel's side button and Esc all close the panel through this same call, which
    // stores the options.
    connect(closeCalendarOptionsButton, &QPushButton::clicked, this, [this] { closeCalendarOptions(); });

    // A choice runs its handler when it changes, whether the user or the program made it.
    auto wire = [this](auto& group, const char* name, void (PlannerWindow::*handler)(int)) {
        for (int i = 0; i < int(group.size()); ++i) {
            group[std::size_t(i)]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
            connect(group[std::size_t(i)], &QRadioButton::toggled, this, [this, handler, i](bool on) {
                if (on) (this->*handler)(i);
            });
        }
    };
    wire(monthsShownOptions, "monthsShownOptions", &PlannerWindow::chooseMonthsShown);
    wire(weekNumberOptions, "weekNumberOptions", &PlannerWindow::chooseWeekNumbers);
    wire(weekStartOptions, "weekStartOptions", &PlannerWindow::chooseWeekStart);
    wire(todayMarkOptions, "todayMarkOptions", &PlannerWindow::chooseTodayMark);
}

// The week start is kept 1-based, with Sunday as 1, so a stored 2 checks index 1, Monday. Any
// button this newly checks runs its handler and so redraws the picker.
void PlannerWindow::selectCalendarOptionButtons()
{
    choose(monthsShownOptions, monthsShownOption_);
    choose(weekNumberOptions, weekNumbersOption_);
    choose(weekStartOptions, weekStartOption_ - 1);
    choose(todayMarkOptions, todayMarkOption_);
}

// Shuts side buttons 0 to 6, reads the four options from the settings file and shows them on the
// buttons. The Options menu and Copy stay off until closeCalendarOptions turns them on again.
void PlannerWindow::openCalendarOptions()
{
    for (int i = 0; i < ButtonsShutByPanel; ++i) sideButtons[std::size_t(i)]->setEnabled(false);
    setStatusText("Calendar Display Options");
    {
        // A file that cannot be read leaves the options as they are.
        settings::SettingsAccess file(settings::SWR2);
        file.readInteger(settings::CalMonthsOptRec.record, monthsShownOption_);
        file.readInteger(settings::CalWeekNumOptRec.record, weekNumbersOption_);
        file.readInteger(settings::CalStartDayRec.record, weekStartOption_);
        file.readInteger(settings::CalTodayOptRec.record, todayMarkOption_);
    }
    selectCalendarOptionButtons();
    optionsMenu->menuAction()->setEnabled(false);
    copyAction->setEnabled(false);
    calendarOptionsPanel->raise();
    calendarOptionsPanel->show();
}

void PlannerWindow::closeCalendarOptions()
{
    bool stored = true;
    {
        settings::SettingsAccess file(settings::SWR2);
        // Each write is called before && looks at stored, so a failed write does not skip the
        // writes after it. stored ends false if any write failed.
        stored = file.writeInteger(settings::CalMonthsOptRec.record, monthsShownOption_) && stored;
        stored = file.writeInteger(settings::CalWeekNumOptRec.record, weekNumbersOption_) && stored;
        stored = file.writeInteger(settings::CalStartDayRec.record, weekStartOption_) && stored;
        stored = file.writeInteger(settings::CalTodayOptRec.record, todayMarkOption_) && stored;
    }
    optionsMenu->menuAction()->setEnabled(true);
    copyAction->setEnabled(true);
    calendarOptionsPanel->hide();
    // The side buttons come back as the window's state offers them: the grid background selector
    // only while its menu item is enabled.
    for (int i = 0; i < ButtonsShutByPanel; ++i) sideButtons[std::size_t(i)]->setEnabled(sideButtonOffered(i));
    platform::letPendingEventsRun();
    setStatusText(windowTitle());
    // The failure is reported only after the panel is hidden and the window restored; the chosen
    // options stay in use.
    if (!stored) {
        platform::dialogs().message(
            {"The calendar display options could not be saved.\r"
             "They are used until the planner is closed.",
             "Calendar Display Options", platform::Buttons::OKOnly, platform::Icon::Exclamation});
    }
}

void PlannerWindow::chooseMonthsShown(int index)
{
    monthsShownOption_ = qint16(index);
    applyCalendarOptions();
}

void PlannerWindow::chooseWeekNumbers(int index)
{
    weekNumbersOption_ = qint16(index);
    applyCalendarOptions();
}

void PlannerWindow::chooseWeekStart(int index)
{
    // Button indices 0 to 6 are stored as 1 to 7, the form that openCalendarOptions reads and
    // selectCalendarOptionButtons expects.
    weekStartOption_ = qint16(index + 1);
    applyCalendarOptions();
}

void PlannerWindow::chooseTodayMark(int index)
{
    todayMarkOption_ = qint16(index);
    applyCalendarOptions();
}

void PlannerWindow::applyCalendarOptions()
{
    // Months and week numbers are applied only when both hold 0 or 1. A months value of 1 with a
    // week-number value of 3 changes neither, while the week start and the today mark are applied
    // whatever they hold.
    const bool known =
        (monthsShownOption_ == 0 || monthsShownOption_ == 1) && (weekNumbersOption_ == 0 || weekNumbersOption_ == 1);
    if (known) {
        // A value of 1 shows two months; 0 shows one.
        datePicker->setMonthsShown(monthsShownOption_ == 1 ? 2 : 1);
        datePicker->setShowWeekNumbers(weekNumbersOption_ == 0);
    }
    datePicker->setStartOfWeek(weekStartOption_);
    datePicker->setShowToday(todayMarkOption_ != 0);
    // The picker is sized to its own hint and centred in its panel with integer halves: a 400-wide
    // panel and a 301-wide picker give x = 200 - 150 = 50.
    datePicker->resize(datePicker->sizeHint());
    datePicker->move(datePickerPanel->width() / 2 - datePicker->width() / 2,
                     datePickerPanel->height() / 2 - datePicker->height() / 2);
    platform::letPendingEventsRun();
}
