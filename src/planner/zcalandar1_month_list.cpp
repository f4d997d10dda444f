// The month list: every entry of the month shown in the date picker on one grid, read from the
// year file and never written back. Opened and closed by View Entire Month, View Month and side
// button 4; closed by its own Close and by Esc.

#include "planner/zcalandar1.h"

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

void Zcalandar1::buildMonthListPanel()
{
    // The panel covers the day page. It is as high as the page (shorter than its design height),
    // so its buttons sit a little higher than designed to stay whole.
    platform::placeTwips(SSPanel3, 15, 0, 9675, 6780);

    SSPanel3Caption = new QLabel(SSPanel3);
    SSPanel3Caption->setObjectName("SSPanel3Caption");
    SSPanel3Caption->setAlignment(Qt::AlignCenter);
    QFont bold = SSPanel3Caption->font();
    bold.setBold(true);
    SSPanel3Caption->setFont(bold);
    // The caption is the panel's own: a right click on it is a right click on the panel.
    SSPanel3Caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    platform::placeTwips(SSPanel3Caption, 60, 60, 9555, 360);

    VSGd1 = new platform::Grid(SSPanel3);
    VSGd1->setObjectName("VSGd1");
    VSGd1->setFixedRows(1);
    VSGd1->setFixedCols(0);
    VSGd1->setEditable(false);
    VSGd1->setScrollTips(true);
    platform::placeTwips(VSGd1, 1900, 449, 6100, 5843);
    connect(VSGd1, &platform::Grid::scrollTip, this, [this](int row) { VSGd1_BeforeScrollTip(row); });

    Command6 = new QPushButton("Print &Month", SSPanel3);
    Command6->setObjectName("Command6");
    platform::placeTwips(Command6, 2900, 6360, 1800, 329);
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    Command5 = new QPushButton("&Close", SSPanel3);
    Command5->setObjectName("Command5");
    platform::placeTwips(Command5, 5175, 6360, 1800, 329);
    Command5->setAutoDefault(true);
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

void Zcalandar1::mOV_Click()
{
    // The menu item ticks itself when chosen; its tick shows the list's state, which changes only
    // below.
    mOV->setChecked(!SSPanel3->isHidden());
    setStatusText(QStringLiteral("View Month"));
    if (EntriesChanged == 1 && AskSaveBeforeNextAction() == platform::Yes && EntriesChanged == 1) {
        // The rows could not be saved: the day sheet stays as it is, with them on it.
        setStatusText(windowTitle());
        return;
    }
    Combo1->hide();
    if (mOV->isChecked()) {
        Command5_Click();
        return;
    }

    VSGd1->setRows(1);
    VSGd1->setRows(2);
    const int month = MonthView1->month();
    const int year = MonthView1->year();
    MonthListMonth = Integer(month);
    MonthListYear = Integer(year);
    MonthListTitle = month >= 1 && month <= 12
                         ? QString::fromLatin1(MonthNames[month - 1]) + QLatin1Char(' ') + QString::number(year)
                         : QString();
    SSPanel3Caption->setText(MonthListTitle);

    VSGd1->setCols(3);
    const int gridWidth = VSGd1->widthTwips();
    for (int c = 0; c < 3; ++c) {
        VSGd1->setColWidthTwips(c, int(std::lround(ColumnShares[c] * gridWidth)));
        VSGd1->setFixedAlignment(c, Qt::AlignCenter);
        VSGd1->setTextAt(0, c, QString::fromLatin1(Headings[c]));
    }
    VSGd1->setColAlignment(0, Qt::AlignCenter);
    VSGd1->setColAlignment(1, Qt::AlignCenter);
    VSGd1->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);

    // The list reads the year file of the day last loaded, walking the picker's month.
    const planner::MonthList list = planner::readMonthList(SelYear, month);
    CurDay = list.lastRecord;
    MonthListRows = list.rows;  // a month without entries has one empty row
    VSGd1->setRows(1 + int(MonthListRows.size()));
    for (int i = 0; i < MonthListRows.size(); ++i) {
        VSGd1->setTextAt(i + 1, 0, MonthListRows[i].day);
        VSGd1->setTextAt(i + 1, 1, MonthListRows[i].time);
        VSGd1->setTextAt(i + 1, 2, MonthListRows[i].entry);
    }
    VSGd1->setTopRow(1);

    mOGrid->setEnabled(true);
    SideButtons[0]->setEnabled(sideButtonOffered(0));
    // The list covers the day page: what it covers is hidden with it, so that no key can reach
    // the rows or the page's buttons (a save of rows the question has emptied) while it is up.
    // The Calendar Options panel stays as it was, behind the list.
    HiddenUnderMonthList.clear();
    for (QWidget* w : SSPanel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == SSPanel3 || w == SSPanel6 || w->isHidden()) continue;
        w->hide();
        HiddenUnderMonthList << w;
    }
    SSPanel3->raise();
    SSPanel3->show();
    VSGd1->setFocus();
    mOV->setChecked(true);
    mOClr->setEnabled(false);
    mOS->setEnabled(false);

    if (!list.complete) {
        platform::dialogs().message(
            {QStringLiteral("Not every day of this month could be read from the year file ")
                 + platform::ProgramFolder::path(data::PlannerYearFile(SelYear))
                 + QStringLiteral(".\rThe list shows the days before the first one that could not be read."),
             QStringLiteral("View Month"), platform::Buttons::OKOnly, platform::Icon::Exclamation});
    }
}

void Zcalandar1::Command5_Click()
{
    mOV->setChecked(false);
    mOClr->setEnabled(true);
    mOS->setEnabled(true);
    LoadDay();
    SSPanel3->hide();
    for (QWidget* w : std::as_const(HiddenUnderMonthList)) w->show();
    HiddenUnderMonthList.clear();
    SideButtons[0]->setEnabled(false);
    mOGrid->setEnabled(false);
    Command2->setFocus();
    setStatusText(windowTitle());
}

void Zcalandar1::VSGd1_BeforeScrollTip(int row)
{
    VSGd1->setScrollTipText(QStringLiteral(" Row ") + QString::number(row) + QStringLiteral(": ")
                            + VSGd1->textAt(row, 0) + QStringLiteral(" "));
}
