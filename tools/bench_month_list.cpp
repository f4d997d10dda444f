// Month list benchmark: how long the planner takes to list a full month (31 days of 14 entries,
// 434 rows), against a yardstick run in the same process: a raw read of the same 31 records
// (900 bytes each, straight from the file) and a plain QTableWidget filled with the same 434 rows.
// The table is the grid's size and shows as many rows as the grid (the grid's row height, no row
// numbers), so both paint the same cells.
// Each measure is the median of its runs, the two alternated; the ratio is program / yardstick.
// Built with the tests (the test build's bench_month_list target); scripts/bench runs it and
// reads its INFO line.
//
//   bench_month_list [runs]     runs of each (default 21, at least 15)
//
// It works in a fresh temporary program folder, so no user data is read or written.

#include "bench_line.h"
#include "data/day_record.h"
#include "planner/planner_window.h"
#include "platform/program_folder.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/month_view.h"
#include "support/planner_window_controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace testing_support::planner_window;

namespace {

constexpr int Year = 2027;
constexpr int Month = 1;  // January: records 11, 21, ... 311
constexpr int Days = 31;

void storeFullMonth()
{
    for (int d = 1; d <= Days; ++d) {
        data::DayRecord day;
        for (int s = 0; s < data::DaySlotCount; ++s) {
            day.SlotTime[s] = data::DayRecord::fitField(QString("%1:00 AM").arg(s % 12 + 1), data::SlotTimeWidth);
            day.SlotText[s] = data::DayRecord::fitField(
                QString("Entry %1 of day %2, a fairly long text").arg(s + 1).arg(d), data::SlotTextWidth);
        }
        day.DayFlag = data::DayRecord::fitField("Full", data::DayFlagWidth);
        if (!data::storeDayRecord(Year, data::dayRecordNumber(d, Month), day)) {
            std::fprintf(stderr, "could not write the year file\n");
            std::exit(1);
        }
    }
}

// Runs the posted events until none is left, paints included: a paint a step leaves behind is
// that step's, not the next one's.
void settle()
{
    for (int i = 0; i < 4; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// The yardstick: the month's 31 records read raw, their 434 entries into a plain table.
qint64 yardstick(QTableWidget& table)
{
    QElapsedTimer t;
    t.start();
    QFile file(platform::ProgramFolder::path(data::plannerYearFile(Year)));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    table.setRowCount(0);
    table.setColumnCount(3);
    table.setRowCount(Days * data::DaySlotCount);
    int row = 0;
    for (int d = 1; d <= Days; ++d) {
        file.seek(qint64(data::dayRecordNumber(d, Month) - 1) * data::DayRecordLength);
        const QByteArray bytes = file.read(data::DayRecordLength);
        for (int s = 0; s < data::DaySlotCount; ++s) {
            table.setItem(row, 0, new QTableWidgetItem(s == 0 ? QString::number(d) : QString()));
            table.setItem(row, 1, new QTableWidgetItem(QString::fromLatin1(bytes.mid(s * 10, 10)).trimmed()));
            table.setItem(row, 2, new QTableWidgetItem(QString::fromLatin1(bytes.mid(140 + s * 50, 50)).trimmed()));
            ++row;
        }
    }
    settle();
    return t.nsecsElapsed();
}

// The program: the planner's own View Month, from the save-question check to the shown list.
qint64 program(PlannerWindow& planner)
{
    QElapsedTimer t;
    t.start();
    planner.toggleMonthList();
    settle();
    const qint64 ns = t.nsecsElapsed();
    if (monthList(planner)->rows() != 1 + Days * data::DaySlotCount) {
        std::fprintf(stderr, "the list has %d rows\n", monthList(planner)->rows());
        std::exit(1);
    }
    planner.closeMonthList();  // closing (and reloading the day) is not timed
    settle();
    return ns;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(15, std::atoi(argv[1])) : 21;
    QTemporaryDir folder;
    platform::ProgramFolder::setRoot(folder.path());
    storeFullMonth();

    PlannerWindow planner;
    planner.resize(1280, 800);
    mainPanel(planner)->show();
    planner.show();
    datePicker(planner)->setValue(QDate(Year, Month, 15));
    planner.loadDay();
    // One run of each warms the caches and is not counted.
    program(planner);
    QTableWidget table;
    table.resize(monthList(planner)->size());
    table.verticalHeader()->hide();
    table.verticalHeader()->setDefaultSectionSize(monthList(planner)->rowHeight(0));
    table.show();
    settle();
    yardstick(table);
    std::vector<double> ours, theirs;
    for (int i = 0; i < runs; ++i) {
        ours.push_back(program(planner) / 1e6);
        theirs.push_back(yardstick(table) / 1e6);
    }
    const double a = bench::median(ours), b = bench::median(theirs);
    std::printf("month list (434 rows), median of %d: %.2f ms\n", runs, a);
    std::printf("raw read + plain table,  median of %d: %.2f ms\n", runs, b);
    bench::infoLine("month list", a, b, "ms");
    return 0;
}
