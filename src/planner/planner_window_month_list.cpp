// The month list: every entry of the month shown in the date picker on one grid, read from the
// year file and never written back. Opened and closed by View Entire Month, View Month and side
// button 4; closed by its own Close and by Esc.

#include "planner/planner_window.h"

#include "data/day_record.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/window_geometry.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

const char* const MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

// Share of the grid's width per column: day, time, entry.
constexpr double ColumnShares[] = {0.156, 0.2, 0.64};
const char* const Headings[] = {"Day", "Time", "Appointment/Activity"};

}  // namespace

void PlannerWindow::buildMonthListPanel()
{
    // The panel covers the day page. It is as high as the page (shorter than its design height),
    // so its buttons sit a little higher than designed to stay whole.
    platform::placeTwips(monthListPanel, 15, 0, 9675, 6780);

    monthListCaption = new QLabel(monthListPanel);
    monthListCaption->setObjectName("monthListCaption");
    monthListCaption->setAlignment(Qt::AlignCenter);
    QFont bold = monthListCaption->font();
    bold.setBold(true);
    monthListCaption->setFont(bold);
    // The caption is the panel's own: a right click on it is a right click on the panel.
    monthListCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
    platform::placeTwips(monthListCaption, 60, 60, 9555, 360);

    monthList = new platform::Grid(monthListPanel);
    monthList->setObjectName("monthList");
    monthList->setFixedRows(1);
    monthList->setFixedCols(0);
    monthList->setEditable(false);
    monthList->setScrollTips(true);
    platform::placeTwips(monthList, 1900, 449, 6100, 5843);
    connect(monthList, &platform::Grid::scrollTip, this, [this](int row) { showScrollTip(row); });

    printMonthButton = new QPushButton("Print &Month", monthListPanel);
    printMonthButton->setObjectName("printMonthButton");
    platform::placeTwips(printMonthButton, 2900, 6360, 1800, 329);
    connect(printMonthButton, &QPushButton::clicked, this, [this] { printMonthList(); });
    closeMonthListButton = new QPushButton("&Close", monthListPanel);
    closeMonthListButton->setObjectName("closeMonthListButton");
    platform::placeTwips(closeMonthListButton, 5175, 6360, 1800, 329);
    closeMonthListButton->setAutoDefault(true);
    connect(closeMonthListButton, &QPushButton::clicked, this, [this] { closeMonthList(); });
}

void PlannerWindow::toggleMonthList()
{
    // The menu item ticks itself when chosen; its tick shows the list's state, which changes only
    // below.
    viewMonthAction->setChecked(!monthListPanel->isHidden());
    setStatusText(QStringLiteral("View Month"));
    if (entriesChanged_ == 1 && askSaveBeforeNextAction() == platform::Yes && entriesChanged_ == 1) {
        // The rows could not be saved: the day sheet stays as it is, with them on it.
        setStatusText(windowTitle());
        return;
    }
    timeList->hide();
    if (viewMonthAction->isChecked()) {
        closeMonthList();
        return;
    }

    monthList->setRows(1);
    monthList->setRows(2);
    const int month = datePicker->month();
    const int year = datePicker->year();
    monthListMonth_ = int(month);
    monthListYear_ = int(year);
    monthListTitle_ = month >= 1 && month <= 12
                          ? QString::fromLatin1(MonthNames[month - 1]) + QLatin1Char(' ') + QString::number(year)
                          : QString();
    monthListCaption->setText(monthListTitle_);

    monthList->setCols(3);
    const int gridWidth = monthList->widthTwips();
    for (int c = 0; c < 3; ++c) {
        monthList->setColWidthTwips(c, int(std::lround(ColumnShares[c] * gridWidth)));
        monthList->setFixedAlignment(c, Qt::AlignCenter);
        monthList->setTextAt(0, c, QString::fromLatin1(Headings[c]));
    }
    monthList->setColAlignment(0, Qt::AlignCenter);
    monthList->setColAlignment(1, Qt::AlignCenter);
    monthList->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);

    // The list reads the year file of the day last loaded, walking the picker's month.
    const planner::MonthList list = planner::readMonthList(SelYear, month);
    CurDay = list.lastRecord;
    monthListRows_ = list.rows;  // a month without entries has one empty row
    monthList->setRows(1 + int(monthListRows_.size()));
    for (int i = 0; i < monthListRows_.size(); ++i) {
        monthList->setTextAt(i + 1, 0, monthListRows_[i].day);
        monthList->setTextAt(i + 1, 1, monthListRows_[i].time);
        monthList->setTextAt(i + 1, 2, monthListRows_[i].entry);
    }
    monthList->setTopRow(1);

    gridBackgroundAction->setEnabled(true);
    sideButtons[0]->setEnabled(sideButtonOffered(0));
    // The list covers the day page: what it covers is hidden with it, so that no key can reach
    // the rows or the page's buttons (a save of rows the question has emptied) while it is up.
    // The Calendar Options panel stays as it was, behind the list.
    hiddenUnderMonthList_.clear();
    for (QWidget* w : dayPage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == monthListPanel || w == calendarOptionsPanel || w->isHidden()) continue;
        w->hide();
        hiddenUnderMonthList_ << w;
    }
    monthListPanel->raise();
    monthListPanel->show();
    monthList->setFocus();
    viewMonthAction->setChecked(true);
    clearEntriesAction->setEnabled(false);
    saveAction->setEnabled(false);

    if (!list.complete) {
        platform::dialogs().message(
            {QStringLiteral("Not every day of this month could be read from the year file ")
                 + platform::ProgramFolder::path(data::plannerYearFile(SelYear))
                 + QStringLiteral(".\rThe list shows the days before the first one that could not be read."),
             QStringLiteral("View Month"), platform::Buttons::OKOnly, platform::Icon::Exclamation});
    }
}

void PlannerWindow::closeMonthList()
{
    viewMonthAction->setChecked(false);
    clearEntriesAction->setEnabled(true);
    saveAction->setEnabled(true);
    loadDay();
    monthListPanel->hide();
    for (QWidget* w : std::as_const(hiddenUnderMonthList_)) w->show();
    hiddenUnderMonthList_.clear();
    sideButtons[0]->setEnabled(false);
    gridBackgroundAction->setEnabled(false);
    exitButton->setFocus();
    setStatusText(windowTitle());
}

void PlannerWindow::showScrollTip(int row)
{
    monthList->setScrollTipText(QStringLiteral(" Row ") + QString::number(row) + QStringLiteral(": ")
                                + monthList->textAt(row, 0) + QStringLiteral(" "));
}
