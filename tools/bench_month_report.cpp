// Month report benchmark: a full December (31 days of 14 entries) listed from its year file and laid
// out as the month report, against a baseline measured in the same run: a raw read of the same 31
// records plus measuring the same texts in the same font. Each side runs 20 times a round, 15
// rounds alternated, and the median round counts. Prints both times and their ratio.
//
// Built with the tests (the test build's bench_month_report target, as it uses the test doubles'
// fixed clock); scripts/bench runs it and reads its INFO line.

#include "bench_line.h"
#include "common/shared.h"
#include "data/day_record.h"
#include "planner/month_list.h"
#include "platform/program_folder.h"
#include "platform/record_file.h"
#include "print/planner_reports.h"
#include "print/report_font.h"
#include "support/doubles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Year = 2026;
constexpr int Month = 12;
constexpr int Builds = 20;
constexpr int Rounds = 15;

void storeFullMonth()
{
    for (int d = 1; d <= 31; ++d) {
        data::DayRecord day;
        for (int k = 0; k < data::DaySlotCount; ++k) {
            day.SlotTime[k] = data::DayRecord::fitField(QStringLiteral("%1:00 AM").arg(k % 12 + 1), data::SlotTimeWidth);
            day.SlotText[k] = data::DayRecord::fitField(
                QStringLiteral("Appointment number %1 of day %2 with a longer text").arg(k + 1).arg(d),
                data::SlotTextWidth);
        }
        day.DayFlag = data::DayRecord::fitField("Full", data::DayFlagWidth);
        if (!data::storeDayRecord(Year, data::dayRecordNumber(d, Month), day)) std::fprintf(stderr, "store failed\n");
    }
}

double reportRun(int& pages)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < Builds; ++i) {
        const planner::MonthList list = planner::readMonthList(Year, Month);
        QList<print::MonthReportRow> rows;
        for (const planner::MonthListRow& r : list.rows) rows.append({r.day, r.time, r.entry});
        print::PageWriter w;
        print::buildMonthReport(w, rows, Month, Year, 0);
        pages = w.pageCount();
    }
    return t.nsecsElapsed() / 1e6;
}

double baselineRun(double& sink)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < Builds; ++i) {
        platform::RecordFile file(platform::ProgramFolder::path(data::plannerYearFile(Year)), data::DayRecordLength);
        if (!file.open()) return 0;
        print::PageWriter w;
        print::applyReportFont(w);
        const QFont font = w.font.font();
        QByteArray bytes;
        for (int d = 1; d <= 31; ++d) {
            if (file.read(data::dayRecordNumber(d, Month), bytes) != platform::RecordFile::ReadStatus::Read) continue;
            data::DayRecord day = data::DayRecord::fromBytes(bytes);
            for (int k = 0; k < data::DaySlotCount; ++k) {
                sink += platform::textWidthTwips(font, planner::dayLabel(d).leftJustified(25));
                sink += platform::textWidthTwips(font, day.SlotTime[k].trimmed());
                sink += platform::textWidthTwips(font, day.SlotText[k].trimmed());
            }
        }
    }
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::install(std::make_unique<testing_support::FixedClock>(QDateTime(QDate(2026, 12, 12), QTime(9, 5))));
    QTemporaryDir dir;
    platform::ProgramFolder::setRoot(dir.path());
    shared::DateStyle = "USA";
    shared::PrintFontName = settings::StoredVariant::fromString("Liberation Serif");
    shared::PrintFontSize = settings::StoredVariant::fromInteger(14);
    shared::PrintFontColor = settings::StoredVariant::fromLong(0);
    storeFullMonth();

    std::vector<double> reports, baselines;
    int pages = 0;
    double sink = 0;
    for (int round = 0; round < Rounds; ++round) {
        reports.push_back(reportRun(pages) / Builds);
        baselines.push_back(baselineRun(sink) / Builds);
    }
    const double report = bench::median(reports), baseline = bench::median(baselines);
    std::printf("rows:                 %d (%d pages)\n", 31 * data::DaySlotCount, pages);
    std::printf("month report:         %.2f ms\n", report);
    std::printf("read and measure:     %.2f ms\n", baseline);
    if (sink < 0) std::printf("%f\n", sink);  // keeps the measuring from being dropped
    bench::infoLine("month report", report, baseline, "ms");
    return 0;
}
