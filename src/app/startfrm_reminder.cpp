// The reminder of today's entries on the main window.

#include "app/startfrm.h"

#include "appearance/backdrop.h"
#include "common/common1.h"
#include "data/day_record.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/window_geometry.h"

#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace Common1;

namespace {
// Wide enough for the longest date ("September 30, 2026") beside the clock ("10:00 PM").
constexpr int ReminderPanelWidth = 3600;
}  // namespace

void Startfrm::buildReminderPanel()
{
    SSPanel2 = new QFrame(FormArea);
    SSPanel2->setObjectName("SSPanel2");
    SSPanel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel2->setLineWidth(2);
    SSPanel2->setAutoFillBackground(true);
    platform::placeTwips(SSPanel2, 60, 60, ReminderPanelWidth, 1560);
    if (auto face = appearance::colorFromNumber(appearance::ButtonFaceColorNumber))
        appearance::setBackColor(*SSPanel2, *face);
    SSPanel2->hide();

    Label5 = new QLabel(SSPanel2);  // lies over the panel and takes its right-clicks
    Label5->setObjectName("Label5");
    platform::placeTwips(Label5, 60, 135, ReminderPanelWidth - 120, 1380);
    SSPanel2Caption = new QLabel("Quillory Reminder", SSPanel2);
    SSPanel2Caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont bold = SSPanel2Caption->font();
    bold.setBold(true);
    SSPanel2Caption->setFont(bold);
    platform::placeTwips(SSPanel2Caption, 30, 30, ReminderPanelWidth - 60, 300);
    Label2 = new QLabel(SSPanel2);
    Label2->setObjectName("Label2");
    platform::placeTwips(Label2, 215, 345, 2100, 286);
    Label4 = new QLabel(SSPanel2);
    Label4->setObjectName("Label4");
    platform::placeTwips(Label4, 2430, 345, 1000, 286);
    Label3 = new QLabel("You have an appointment or activity listed for today.", SSPanel2);
    Label3->setObjectName("Label3");
    Label3->setWordWrap(true);
    platform::placeTwips(Label3, 255, 560, ReminderPanelWidth - 510, 658);
    Command2 = new QPushButton("&View", SSPanel2);
    Command2->setObjectName("Command2");
    platform::placeTwips(Command2, 450, 1200, 1100, 300);
    Command3 = new QPushButton("&Close", SSPanel2);
    Command3->setObjectName("Command3");
    platform::placeTwips(Command3, ReminderPanelWidth - 450 - 1100, 1200, 1100, 300);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
}

void Startfrm::CheckTodaysReminder()
{
    if (ReminderChecked != 0) return;
    ReminderChecked = 1;
    const QDate today = platform::clock().today();
    Label2->setText(rt::formatDate(today, DateStyle == "OTHER" ? "d mmmm yyyy" : "mmmm d, yyyy"));
    ReminderRecNo = Integer(data::DayRecordNumber(today));
    // A year file that cannot be read leaves the day without "Full": no reminder, no message.
    if (data::ReadDayRecord(today.year(), ReminderRecNo, ReminderDay) != data::DayReadStatus::Read) return;
    if (!ReminderDay.isFull()) return;
    for (const QString& text : ReminderDay.SlotText) {
        if (!rt::rtrim(text).isEmpty()) {
            ReminderFlag = TodayHasEntries;
            return;
        }
    }
}

// The clock only sets a label: while the window is hidden behind a working window (or minimised)
// nobody sees it, so it waits instead of waking the program every second, and shows the time at
// once when the window is back.
void Startfrm::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (!Timer2->isActive()) return;
    Timer2->stop();
    clockPaused_ = true;
}

void Startfrm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!clockPaused_) return;
    clockPaused_ = false;
    // View, Close or opening the planner may have ended the reminder meanwhile.
    if (ReminderFlag != TodayHasEntries || !SSPanel2->isVisibleTo(this)) return;
    Timer2_Timer();
    Timer2->start();
}

void Startfrm::Timer2_Timer() { Label4->setText(rt::formatDate(platform::clock().now(), "h:nn AM/PM")); }

void Startfrm::Command2_Click()
{
    mFP_Click();
    SSPanel2->hide();
    Timer2->stop();
    ReminderFlag = 0;
}

void Startfrm::Command3_Click()
{
    SSPanel2->hide();
    Timer2->stop();
    ReminderFlag = 0;
}
