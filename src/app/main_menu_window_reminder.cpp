// The reminder of today's entries on the main window.

#include "app/main_menu_window.h"

#include "appearance/backdrop.h"
#include "common/shared.h"
#include "data/day_record.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/window_geometry.h"

#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace shared;

namespace {
// Wide enough for the longest date ("September 30, 2026") beside the clock ("10:00 PM").
constexpr int ReminderPanelWidth = 3600;
}  // namespace

void MainMenuWindow::buildReminderPanel()
{
    reminderPanel = new QFrame(clientArea);
    reminderPanel->setObjectName("reminderPanel");
    reminderPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    reminderPanel->setLineWidth(2);
    reminderPanel->setAutoFillBackground(true);
    platform::placeTwips(reminderPanel, 60, 60, ReminderPanelWidth, 1560);
    if (auto face = appearance::colorFromNumber(appearance::ButtonFaceColorNumber))
        appearance::setBackColor(*reminderPanel, *face);
    reminderPanel->hide();

    reminderClickArea = new QLabel(reminderPanel);  // lies over the panel and takes its right-clicks
    reminderClickArea->setObjectName("reminderClickArea");
    platform::placeTwips(reminderClickArea, 60, 135, ReminderPanelWidth - 120, 1380);
    reminderCaption = new QLabel("Quillory Reminder", reminderPanel);
    reminderCaption->setObjectName("reminderCaption");
    reminderCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont bold = reminderCaption->font();
    bold.setBold(true);
    reminderCaption->setFont(bold);
    platform::placeTwips(reminderCaption, 30, 30, ReminderPanelWidth - 60, 300);
    reminderDateLabel = new QLabel(reminderPanel);
    reminderDateLabel->setObjectName("reminderDateLabel");
    platform::placeTwips(reminderDateLabel, 215, 345, 2100, 286);
    reminderClock = new QLabel(reminderPanel);
    reminderClock->setObjectName("reminderClock");
    platform::placeTwips(reminderClock, 2430, 345, 1000, 286);
    reminderText = new QLabel("You have an appointment or activity listed for today.", reminderPanel);
    reminderText->setObjectName("reminderText");
    reminderText->setWordWrap(true);
    platform::placeTwips(reminderText, 255, 560, ReminderPanelWidth - 510, 658);
    viewReminderButton = new QPushButton("&View", reminderPanel);
    viewReminderButton->setObjectName("viewReminderButton");
    platform::placeTwips(viewReminderButton, 450, 1200, 1100, 300);
    closeReminderButton = new QPushButton("&Close", reminderPanel);
    closeReminderButton->setObjectName("closeReminderButton");
    platform::placeTwips(closeReminderButton, ReminderPanelWidth - 450 - 1100, 1200, 1100, 300);
    connect(viewReminderButton, &QPushButton::clicked, this, [this] { viewReminder(); });
    connect(closeReminderButton, &QPushButton::clicked, this, [this] { closeReminder(); });

    reminderTimer = new QTimer(this);
    reminderTimer->setObjectName("reminderTimer");
    reminderTimer->setInterval(1000);
    connect(reminderTimer, &QTimer::timeout, this, [this] { updateReminderClock(); });
}

void MainMenuWindow::checkTodaysReminder()
{
    if (reminderChecked_ != 0) return;
    reminderChecked_ = 1;
    const QDate today = platform::clock().today();
    reminderDateLabel->setText(rt::formatDate(today, DateStyle == "OTHER" ? "d mmmm yyyy" : "mmmm d, yyyy"));
    reminderRecNo_ = int(data::dayRecordNumber(today));
    // A year file that cannot be read leaves the day without "Full": no reminder, no message.
    if (data::readDayRecord(today.year(), reminderRecNo_, reminderDay_) != data::DayReadStatus::Read) return;
    if (!reminderDay_.isFull()) return;
    for (const QString& text : reminderDay_.SlotText) {
        if (!rt::rtrim(text).isEmpty()) {
            todayHasEntries_ = true;
            return;
        }
    }
}

// The clock only sets a label: while the window is hidden behind a working window (or minimised)
// nobody sees it, so it waits instead of waking the program every second, and shows the time at
// once when the window is back.
void MainMenuWindow::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (!reminderTimer->isActive()) return;
    reminderTimer->stop();
    clockPaused_ = true;
}

void MainMenuWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!clockPaused_) return;
    clockPaused_ = false;
    // View, Close or opening the planner may have ended the reminder meanwhile.
    if (!todayHasEntries_ || !reminderPanel->isVisibleTo(this)) return;
    updateReminderClock();
    reminderTimer->start();
}

void MainMenuWindow::updateReminderClock()
{
    reminderClock->setText(rt::formatDate(platform::clock().now(), "h:nn AM/PM"));
}

void MainMenuWindow::viewReminder()
{
    openPlanner();
    reminderPanel->hide();
    reminderTimer->stop();
    todayHasEntries_ = false;
}

void MainMenuWindow::closeReminder()
{
    reminderPanel->hide();
    reminderTimer->stop();
    todayHasEntries_ = false;
}
