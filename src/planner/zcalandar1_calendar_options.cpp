// The Calendar Options panel: how many months the date picker shows, week numbers, the first day
// of the week and the mark on today; applied at once, stored when the panel closes.

#include "planner/zcalandar1.h"

#include "common/common1.h"
#include "common/settings_store.h"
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

using namespace Common1;

namespace {

// The side buttons the panel shuts while it is open: every one but its own, Help and Exit.
constexpr int ButtonsShutByPanel = 7;

// Checks the button at the given index. When this changes the group's choice, the button's toggled
// signal runs the handler that wire connected, so selecting a stored value also applies it to the
// date picker.
template <std::size_t N>
void choose(const std::array<QRadioButton*, N>& group, int index)
{
    // A stored value no button stands for leaves the group's choice as it was.
    if (index >= 0 && index < int(N)) group[std::size_t(index)]->setChecked(true);
}

}  // namespace

// Must run before selectCalendarOptionButtons or mOCal_Click, because it fills the SSOption arrays
// and connects their handlers.
void Zcalandar1::buildCalendarOptionsPanel()
{
    // Over the rows, within the day page.
    platform::placeTwips(SSPanel6, 4460, 0, 5300, 6780);
    auto* title = new QLabel("Calendar Options", SSPanel6);
    title->setAlignment(Qt::AlignCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    platform::placeTwips(title, 60, 90, 5180, 300);

    // Every group box has the same left edge and width inside SSPanel6; only its top and height
    // differ.
    auto frame = [this](const char* name, const char* caption, int top, int height) {
        auto* box = new QGroupBox(caption, SSPanel6);
        box->setObjectName(name);
        platform::placeTwips(box, 240, top, 4820, height);
        return box;
    };
    // Each button's parent is its group box. Radio buttons are exclusive among their siblings, so
    // each frame forms its own group of choices.
    auto option = [](QWidget* frame, const char* caption, int left, int top, int width) {
        auto* b = new QRadioButton(caption, frame);
        platform::placeTwips(b, left, top, width, 300);
        return b;
    };

    // The frames are stacked with a gap of 120 twips. For example, the first spans 480 to 1560 and
    // the next starts at 1680. The last ends at 6120, just above the Close button at 6230.
    SSFrame2 = frame("SSFrame2", "Number of Months to Display", 480, 1080);
    SSOption2[0] = option(SSFrame2, "One Month (1)", 240, 330, 4300);
    SSOption2[1] = option(SSFrame2, "Two Months (2)", 240, 660, 4300);
    SSFrame3 = frame("SSFrame3", "Display the Week Numbers", 1680, 1080);
    SSOption3[0] = option(SSFrame3, "Yes (Display)", 240, 330, 4300);
    SSOption3[1] = option(SSFrame3, "No (Don't Display)", 240, 660, 4300);
    SSFrame5 = frame("SSFrame5", "Display Today's Date", 2880, 760);
    // Yes is index 1 and No is index 0, so the index equals CalTodayOpt, which is read as "shown"
    // when non-zero.
    SSOption5[1] = option(SSFrame5, "Yes", 240, 360, 2000);
    SSOption5[0] = option(SSFrame5, "No", 2520, 360, 2000);
    SSFrame4 = frame("SSFrame4", "Start Week With", 3760, 2360);
    const char* days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // Sunday to Wednesday fill the left column and Thursday to Saturday the right. For example,
    // Thursday (i = 4) goes at left 2520, top 330, and Saturday (i = 6) at top 330 + 960 = 1290.
    for (int i = 0; i < 7; ++i)
        SSOption4[i] = option(SSFrame4, days[i], i < 4 ? 240 : 2520, 330 + 480 * (i % 4), 2200);

    Command14 = new QPushButton("&Close", SSPanel6);
    Command14->setObjectName("Command14");
    platform::placeTwips(Command14, 1790, 6230, 1470, 454);
    connect(Command14, &QPushButton::clicked, this, [this] { Command14_Click(); });

    // A choice runs its handler when it changes, whether the user or the program made it.
    auto wire = [this](auto& group, const char* name, void (Zcalandar1::*handler)(int)) {
        for (int i = 0; i < int(group.size()); ++i) {
            group[std::size_t(i)]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
            // Only the newly checked button calls its handler. The button losing its check emits
            // toggled(false), which is ignored, so one change applies the options once.
            connect(group[std::size_t(i)], &QRadioButton::toggled, this, [this, handler, i](bool on) {
                if (on) (this->*handler)(i);
            });
        }
    };
    wire(SSOption2, "SSOption2", &Zcalandar1::SSOption2_Click);
    wire(SSOption3, "SSOption3", &Zcalandar1::SSOption3_Click);
    wire(SSOption4, "SSOption4", &Zcalandar1::SSOption4_Click);
    wire(SSOption5, "SSOption5", &Zcalandar1::SSOption5_Click);
}

// CalStartDay counts from 1 and the buttons from 0. For example, a stored 2 checks SSOption4[1],
// Monday.
void Zcalandar1::selectCalendarOptionButtons()
{
    choose(SSOption2, CalMonthsOpt);
    choose(SSOption3, CalWeekNumOpt);
    choose(SSOption4, CalStartDay - 1);
    choose(SSOption5, CalTodayOpt);
}

void Zcalandar1::mOCal_Click()
{
    // Shuts side buttons 0 to 6, using the member ScratchNum as the counter.
    for (ScratchNum = 1; ScratchNum <= ButtonsShutByPanel; ScratchNum = ScratchNum + 1)
        SideButtons[std::size_t(ScratchNum - 1)]->setEnabled(false);
    setStatusText("Calendar Display Options");
    {
        // A file that cannot be read leaves the options as they are.
        settings::SettingsAccess file(settings::SWR2);
        file.readInteger(settings::CalMonthsOptRec.record, CalMonthsOpt);
        file.readInteger(settings::CalWeekNumOptRec.record, CalWeekNumOpt);
        file.readInteger(settings::CalStartDayRec.record, CalStartDay);
        file.readInteger(settings::CalTodayOptRec.record, CalTodayOpt);
    }
    // The buttons are selected after the read, so values that differ from the current choice take
    // effect on the date picker before the panel is shown.
    selectCalendarOptionButtons();
    // These stay disabled while the panel is open. Command14_Click enables them again.
    mO->menuAction()->setEnabled(false);
    mECopy->setEnabled(false);
    SSPanel6->raise();
    SSPanel6->show();
}

void Zcalandar1::Command14_Click()
{
    bool stored = true;
    {
        settings::SettingsAccess file(settings::SWR2);
        // The write comes before "&& stored", so all four records are attempted even after an
        // earlier failure.
        stored = file.writeInteger(settings::CalMonthsOptRec.record, CalMonthsOpt) && stored;
        stored = file.writeInteger(settings::CalWeekNumOptRec.record, CalWeekNumOpt) && stored;
        stored = file.writeInteger(settings::CalStartDayRec.record, CalStartDay) && stored;
        stored = file.writeInteger(settings::CalTodayOptRec.record, CalTodayOpt) && stored;
    }
    mO->menuAction()->setEnabled(true);
    mECopy->setEnabled(true);
    SSPanel6->hide();
    for (ScratchNum = 1; ScratchNum <= ButtonsShutByPanel; ScratchNum = ScratchNum + 1)
        SideButtons[std::size_t(ScratchNum - 1)]->setEnabled(sideButtonOffered(ScratchNum - 1));
    platform::letPendingEventsRun();
    setStatusText(windowTitle());
    // The warning comes only after the panel is hidden and the controls are restored. The values
    // remain in use in memory.
    if (!stored) {
        platform::dialogs().message({"The calendar display options could not be saved.\r"
                                     "They are used until the planner is closed.",
                                     "Calendar Display Options", platform::Buttons::OKOnly,
                                     platform::Icon::Exclamation});
    }
}

void Zcalandar1::SSOption2_Click(int index)
{
    // Index 0 means one month and 1 means two, the values ApplyCalendarDisplayOptions expects.
    CalMonthsOpt = Integer(index);
    ApplyCalendarDisplayOptions();
}

void Zcalandar1::SSOption3_Click(int index)
{
    CalWeekNumOpt = Integer(index);
    ApplyCalendarDisplayOptions();
}

void Zcalandar1::SSOption4_Click(int index)
{
    // Converts the 0-based button index back to the stored 1-based day. For example, index 0
    // (Sunday) is stored as 1.
    CalStartDay = Integer(index + 1);
    ApplyCalendarDisplayOptions();
}

void Zcalandar1::SSOption5_Click(int index)
{
    CalTodayOpt = Integer(index);
    ApplyCalendarDisplayOptions();
}

void Zcalandar1::ApplyCalendarDisplayOptions()
{
    // A months or week-number value other than 0 or 1 skips both of those settings and leaves the
    // view as it was. The start day and today mark are still applied.
    const bool known = (CalMonthsOpt == 0 || CalMonthsOpt == 1) && (CalWeekNumOpt == 0 || CalWeekNumOpt == 1);
    if (known) {
        MonthView1->setMonthsShown(CalMonthsOpt == 1 ? 2 : 1);
        // 0 is the "Yes (Display)" button.
        MonthView1->setShowWeekNumbers(CalWeekNumOpt == 0);
    }
    MonthView1->setStartOfWeek(CalStartDay);
    MonthView1->setShowToday(CalTodayOpt != 0);
    // The month count changes the view's size, so it is resized and then centred in SSPanel2. For
    // example, a panel 600 wide and a view 400 wide gives x = 300 − 200 = 100.
    MonthView1->resize(MonthView1->sizeHint());
    MonthView1->move(SSPanel2->width() / 2 - MonthView1->width() / 2,
                     SSPanel2->height() / 2 - MonthView1->height() / 2);
    platform::letPendingEventsRun();
}
