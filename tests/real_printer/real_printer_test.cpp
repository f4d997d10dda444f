// The reports and the calendar page printed through the print dialog to a real print server (a
// private cupsd with cups-pdf queues loaded with A4 and with Letter), and the sheets that come out.

#include "private_cups.h"
#include "support/pdf_pages.h"
#include "support/planner_window_controls.h"
#include "support/todo_window_controls.h"

#include "calendar/calendar_fixture.h"
#include "data/day_record.h"
#include "planner/planner_fixture.h"
#include "platform/widgets/widget_services.h"
#include "print/print_options_panel.h"
#include "todo/todo_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

using testing_support::InkColumns;
using testing_support::PdfFacts;
using testing_support::PrivateCups;
using testing_support::privateCups;

namespace {

// Paper sizes in points, as the queue's driver gives them.
constexpr double LetterW = 612, LetterH = 792;
constexpr double A4W = 595, A4H = 842;

// Stops the server when the last test has run, whatever the tests did.
class StopServer : public ::testing::Environment {
public:
    void TearDown() override { testing_support::stopPrivateCups(); }
};
[[maybe_unused]] const auto* const stopServer = ::testing::AddGlobalTestEnvironment(new StopServer);

// Runs `answer` on the first modal dialog for which `wanted` holds, once it shows.
void whenDialogShows(std::function<bool(QWidget&)> wanted, std::function<void(QWidget&)> answer)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, wanted, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !wanted(*modal)) return;
        timer->stop();
        timer->deleteLater();
        answer(*modal);
    });
    timer->start();
}

QPageSize::PageSizeId shownPaper(const QComboBox& sizes) { return sizes.currentData().value<QPageSize>().id(); }

// What the user does in the print dialog before pressing Print: the printer picked (empty: the
// default, as the dialog offers it) and the paper picked in its properties (none: not opened).
struct DialogChoice {
    QString printer;
    std::optional<QPageSize::PageSizeId> paper;
};

// `asked` is the paper the job asks for: the properties open on it.
void answerPrintDialog(const DialogChoice& choice, QPageSize::PageSizeId asked)
{
    whenDialogShows([](QWidget& w) { return qobject_cast<QPrintDialog*>(&w) != nullptr; },
                    [choice, asked](QWidget& w) {
                        auto& dialog = static_cast<QPrintDialog&>(w);
                        if (!choice.printer.isEmpty()) {
                            auto* printers = dialog.findChild<QComboBox*>("printers");
                            ASSERT_TRUE(printers);
                            const int at = printers->findText(choice.printer);
                            ASSERT_GE(at, 0) << choice.printer.toStdString();
                            printers->setCurrentIndex(at);
                        }
                        if (choice.paper) {
                            auto* properties = dialog.findChild<QPushButton*>("properties");
                            ASSERT_TRUE(properties);
                            // The properties open on the job's paper once the job has asked for it; then the
                            // user picks another.
                            auto polls = std::make_shared<int>(0);
                            whenDialogShows(
                                [&dialog, polls, asked](QWidget& m) {
                                    auto* sizes = m.findChild<QComboBox*>("pageSizeCombo");
                                    return &m != &dialog && sizes && (shownPaper(*sizes) == asked || ++*polls > 200);
                                },
                                [paper = *choice.paper, asked](QWidget& m) {
                                    auto* sizes = m.findChild<QComboBox*>("pageSizeCombo");
                                    EXPECT_EQ(shownPaper(*sizes), asked);
                                    int at = -1;
                                    for (int i = 0; i < sizes->count() && at < 0; ++i)
                                        if (sizes->itemData(i).value<QPageSize>().id() == paper) at = i;
                                    EXPECT_GE(at, 0) << QPageSize::name(paper).toStdString();
                                    sizes->setCurrentIndex(at);
                                    static_cast<QDialog&>(m).accept();
                                });
                            properties->click();
                        }
                        dialog.accept();
                    });
}

// Where a point of the laid-out sheet lands on the paper: the sheet shrunk (never enlarged) to
// the printable area and centred in it.
struct Placement {
    double scale = 1, x0 = 0, y0 = 0;
    double x(double sheetX) const { return x0 + sheetX * scale; }
    double y(double sheetY) const { return y0 + sheetY * scale; }
};
// Left, bottom, right, top, in points.
using Margins = std::array<double, 4>;

Placement place(QSizeF sheet, double paperW, double paperH, const Margins& margin)
{
    const double roomW = paperW - margin[0] - margin[2];
    const double roomH = paperH - margin[1] - margin[3];
    const double scale = std::min({1.0, roomW / sheet.width(), roomH / sheet.height()});
    return {scale, margin[0] + (roomW - sheet.width() * scale) / 2, margin[3] + (roomH - sheet.height() * scale) / 2};
}

constexpr Margins NoMargin = {0, 0, 0, 0};
constexpr Margins QueueMargin = {PrivateCups::Margin[0], PrivateCups::Margin[1], PrivateCups::Margin[2],
                                 PrivateCups::Margin[3]};

struct Queue {
    const char* name;
    QPageSize::PageSizeId paper;
    double w, h;
};
void PrintTo(const Queue& q, std::ostream* os) { *os << q.name; }

const Queue A4Queue{PrivateCups::Queue, QPageSize::A4, A4W, A4H};
const Queue LetterQueue{PrivateCups::LetterQueue, QPageSize::Letter, LetterW, LetterH};

struct PaperCase {
    const char* name;
    Queue queue;  // the server's default printer while the window opens and prints
    DialogChoice choice;
    double paperW, paperH;  // the paper that comes out
    Margins margin;
};

void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.name; }

const PaperCase paperCases[] = {
    // The dialog as it opens: the default printer's own paper.
    {"A4Queue", A4Queue, {}, A4W, A4H, NoMargin},
    {"LetterQueue", LetterQueue, {}, LetterW, LetterH, NoMargin},
    // The user picks Letter on the A4 printer.
    {"LetterPicked", A4Queue, {{}, QPageSize::Letter}, LetterW, LetterH, NoMargin},
    // A printer that cannot print to the edges, picked in the dialog: the job's paper on it.
    {"Margins", A4Queue, {PrivateCups::MarginQueue, {}}, A4W, A4H, QueueMargin},
    {"MarginsLetter", LetterQueue, {PrivateCups::MarginQueue, {}}, LetterW, LetterH, QueueMargin},
};

template <class Window>
class RealPrinter : public Window {
protected:
    void SetUp() override
    {
        Window::SetUp();
        if (geteuid() != 0) GTEST_SKIP() << "a private print server runs its filters as lp, which takes uid 0";
        ASSERT_TRUE(privateCups().running()) << privateCups().error().toStdString();
        saved_ = platform::install(platform::systemPrinter());
    }
    void TearDown() override
    {
        if (saved_) platform::install(std::move(saved_));
        if (!::testing::Test::IsSkipped()) privateCups().removeOwnFiles();
        Window::TearDown();
    }

    // Makes `queue` the default printer, as the windows find it when they open.
    static void useDefault(const Queue& queue)
    {
        QString why;
        ASSERT_TRUE(privateCups().setDefault(queue.name, &why)) << why.toStdString();
        ASSERT_EQ(platform::printer().defaultPaper(), queue.paper) << queue.name;
    }

    // Prints through `print`, the dialog answered with `choice` (the job asks for `asked`), and
    // returns the PDF that came out.
    QString printThroughDialog(const DialogChoice& choice, QPageSize::PageSizeId asked,
                               const std::function<void()>& print)
    {
        const int job = privateCups().nextJob();
        answerPrintDialog(choice, asked);
        print();
        EXPECT_TRUE(this->dialogs().shown().isEmpty()) << "the print was reported as failed";
        QString why;
        const QString pdf = privateCups().waitForPdf(job, &why);
        EXPECT_FALSE(pdf.isEmpty()) << why.toStdString();
        return pdf;
    }

    // Prints one page through `print`, the dialog answered as the case says: the PDF of one page of
    // the case's paper (empty when none came).
    QString printOnePage(const PaperCase& paper, const std::function<void()>& print)
    {
        const QString pdf = printThroughDialog(paper.choice, paper.queue.paper, print);
        if (pdf.isEmpty()) return pdf;
        const PdfFacts facts = testing_support::pdfFacts(pdf);
        EXPECT_EQ(facts.pages, 1);
        expectPaper(facts, paper.paperW, paper.paperH);
        return pdf;
    }

    // Every page of the PDF is the paper.
    static void expectPaper(const PdfFacts& facts, double w, double h)
    {
        ASSERT_EQ(facts.sizes.size(), facts.pages);
        for (const QSizeF& size : facts.sizes) {
            EXPECT_NEAR(size.width(), w, 1);
            EXPECT_NEAR(size.height(), h, 1);
        }
    }

private:
    std::unique_ptr<platform::Printer> saved_;
};

// ---- The sheet on the paper: the to-do list's frame and the calendar's table ---------------------

void expectInsidePrintable(const InkColumns& ink, const PaperCase& paper)
{
    EXPECT_GE(ink.left, paper.margin[0]);
    EXPECT_LE(ink.right, paper.paperW - paper.margin[2]);
    EXPECT_GE(ink.top, paper.margin[3]);
    EXPECT_LE(ink.bottom, paper.paperH - paper.margin[1]);
}

class RealPrinterToDo : public RealPrinter<ToDoTest>, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(RealPrinterToDo, TheWholeFramedListPrintsOnTheSheet)
{
    const PaperCase& paper = GetParam();
    useDefault(paper.queue);
    writeFile("TODOActv.FIL", toDoFile({{"Pay the rent", "Friday - Dec 11, 26", ""},
                                        {"Call the plumber about the leaking kitchen tap", "", ""}}));
    ToDoWindow& w = open();
    testing_support::todo_window::barButtons(w, 4)->click();
    ASSERT_FALSE(testing_support::todo_window::printOptions(w)->isHidden());
    // The list is laid out on the default printer's paper, and the job asks for it.
    const QSizeF sheet = testing_support::todo_window::printOptions(w)->preview->writer().document().sheet / 20;
    EXPECT_EQ(sheet, QSizeF(paper.queue.w, paper.queue.h));

    const QString pdf =
        printOnePage(paper, [&] { testing_support::todo_window::printOptions(w)->commandButtons[4]->click(); });
    ASSERT_FALSE(pdf.isEmpty());
    // The frame's sides are 100 twips (5 points) in from the laid-out sheet's edges, its foot at the
    // bottom margin (one inch up).
    const Placement at = place(sheet, paper.paperW, paper.paperH, paper.margin);
    const InkColumns ink = testing_support::inkColumns(pdf);
    EXPECT_NEAR(ink.left, at.x(5), 1.5);
    EXPECT_NEAR(ink.right, at.x(sheet.width() - 5), 1.5);
    EXPECT_NEAR(ink.bottom, at.y(sheet.height() - 72), 1.5);
    expectInsidePrintable(ink, paper);
}

INSTANTIATE_TEST_SUITE_P(Papers, RealPrinterToDo, ::testing::ValuesIn(paperCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RealPrinterCalendar : public RealPrinter<CalendarTest>, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(RealPrinterCalendar, TheWholeMonthPrintsOnThePrintersPaper)
{
    const PaperCase& paper = GetParam();
    useDefault(paper.queue);
    writeFile("202612.Fil", monthFile({{12, 1, "Call Ann"}, {31, 1, "New Year's Eve party"}}, defaultFontLines()));
    CalendarMakerWindow& c = open();
    const print::Document& laidOut = page(c);
    const QSizeF sheet = laidOut.sheet / 20;     // points
    ASSERT_EQ(sheet, QSizeF(LetterW, LetterH));  // the month keeps its Letter layout, upright
    QRectF frame;
    for (const print::Cell& cell : cells(c)) frame |= QRectF(cell.rect.topLeft() / 20, cell.rect.size() / 20);
    ASSERT_FALSE(frame.isEmpty());

    // The calendar has no page setup: the job asks for the default printer's paper.
    const QString pdf = printOnePage(paper, [&] { c.printPage(); });
    ASSERT_FALSE(pdf.isEmpty());

    // The table's outer lines are the page's leftmost, rightmost and lowest ink, where the Letter
    // sheet lands shrunk (never enlarged) and centred on the paper; the title above stays on it.
    const Placement at = place(sheet, paper.paperW, paper.paperH, paper.margin);
    const QImage image = testing_support::pdfPageImage(pdf);
    const InkColumns ink = testing_support::inkColumns(image);
    EXPECT_NEAR(ink.left, at.x(frame.left()), 1.5);
    EXPECT_NEAR(ink.right, at.x(frame.right()), 1.5);
    EXPECT_NEAR(ink.bottom, at.y(frame.bottom()), 1.5);
    expectInsidePrintable(ink, paper);
    EXPECT_LT(ink.top, at.y(frame.top()));

    // Each of the frame's four sides is drawn along its whole length: ink within a point and a half
    // of the side at a quarter, half and three quarters of the way.
    const auto inkNear = [&image](double x, double y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (testing_support::isInk(image, qRound(x) + dx, qRound(y) + dy)) return true;
        return false;
    };
    for (const double f : {0.25, 0.5, 0.75}) {
        const double x = at.x(frame.left() + frame.width() * f), y = at.y(frame.top() + frame.height() * f);
        EXPECT_TRUE(inkNear(x, at.y(frame.top()))) << "top side at " << f;
        EXPECT_TRUE(inkNear(x, at.y(frame.bottom()))) << "bottom side at " << f;
        EXPECT_TRUE(inkNear(at.x(frame.left()), y)) << "left side at " << f;
        EXPECT_TRUE(inkNear(at.x(frame.right()), y)) << "right side at " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Papers, RealPrinterCalendar, ::testing::ValuesIn(paperCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Every report on the printer's own paper, every page whole -----------------------------------

const Queue queues[] = {A4Queue, LetterQueue};
std::string queueName(const ::testing::TestParamInfo<Queue>& info) { return info.param.name; }

// Where a page's ink can be, in points on the sheet: text runs from their line's top to below the
// baseline, rules and cells as placed.
struct Extent {
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    void add(const QRectF& r)
    {
        left = std::min(left, r.left());
        right = std::max(right, r.right());
        top = std::min(top, r.top());
        bottom = std::max(bottom, r.bottom());
    }
};

QRectF inkBox(const print::TextRun& run)
{
    // A descender reaches some 0.3 of the font size below the baseline.
    return QRectF(QPointF(run.x, run.top) / 20,
                  QPointF(run.x + run.width, run.baseline + run.font.size * 20 * 0.3) / 20);
}

Extent extentOf(const print::Page& page)
{
    Extent e;
    for (const print::Item& item : page.items) {
        if (auto* run = std::get_if<print::TextRun>(&item)) {
            if (!run->text.trimmed().isEmpty()) e.add(inkBox(*run));
        } else if (auto* rule = std::get_if<print::Rule>(&item)) {
            e.add(QRectF(rule->line.p1() / 20, rule->line.p2() / 20).normalized());
        } else if (auto* cell = std::get_if<print::Cell>(&item)) {
            e.add(QRectF(cell->rect.topLeft() / 20, cell->rect.size() / 20));
        }
    }
    return e;
}

// The runs of a page from top to bottom.
std::vector<const print::TextRun*> runsDown(const print::Page& page)
{
    std::vector<const print::TextRun*> runs;
    for (const print::Item& item : page.items)
        if (auto* run = std::get_if<print::TextRun>(&item); run && !run->text.trimmed().isEmpty()) runs.push_back(run);
    std::stable_sort(runs.begin(), runs.end(), [](auto* a, auto* b) { return a->top < b->top; });
    return runs;
}

bool inkIn(const QImage& image, const QRectF& box)
{
    const QRect r = box.adjusted(-1, -1, 1, 1).toAlignedRect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (testing_support::isInk(image, x, y)) return true;
    return false;
}

// Prints the report the panel shows, the dialog as it opens: every page on the queue's paper, one
// to one, and whole: each page's ink reaches as far as the laid-out page and no further, and the
// report's first line (on page 1) and its last one (on the last page) are on the paper. (cups-pdf's
// files carry no text a tool could read back, so the lines are found by their ink.)
template <class Window>
class RealPrinterReports : public RealPrinter<Window>, public ::testing::WithParamInterface<Queue> {
protected:
    void printWhole(print::PrintOptionsPanel& panel, const QString& first, const QString& last, int minPages = 1)
    {
        const Queue& queue = this->GetParam();
        ASSERT_FALSE(panel.isHidden());
        const print::Document& doc = panel.preview->writer().document();
        EXPECT_EQ(doc.sheet / 20, QSizeF(queue.w, queue.h));
        ASSERT_FALSE(doc.pages.empty());
        const auto firstRuns = runsDown(doc.pages.front()), lastRuns = runsDown(doc.pages.back());
        ASSERT_FALSE(firstRuns.empty());
        ASSERT_FALSE(lastRuns.empty());
        EXPECT_EQ(firstRuns.front()->text.trimmed(), first);
        EXPECT_TRUE(lastRuns.back()->text.contains(last)) << lastRuns.back()->text.toStdString();

        const QString pdf = this->printThroughDialog({}, queue.paper, [&] { panel.commandButtons[4]->click(); });
        ASSERT_FALSE(pdf.isEmpty());
        const PdfFacts facts = testing_support::pdfFacts(pdf);
        EXPECT_GE(facts.pages, minPages);
        ASSERT_EQ(facts.pages, int(doc.pages.size()));
        this->expectPaper(facts, queue.w, queue.h);
        for (int i = 0; i < facts.pages; ++i) {
            SCOPED_TRACE(QString("page %1").arg(i + 1).toStdString());
            const print::Page& page = doc.pages[size_t(i)];
            const Extent laidOut = extentOf(page);
            EXPECT_GE(laidOut.left, 0);
            EXPECT_LE(laidOut.right, queue.w);
            EXPECT_GE(laidOut.top, 0);
            EXPECT_LE(laidOut.bottom, queue.h);
            const QImage image = testing_support::pdfPageImage(pdf, i + 1);
            const InkColumns ink = testing_support::inkColumns(image);
            // A glyph's ink starts a little inside its line box; a rule's ink is where it was placed.
            EXPECT_GE(ink.left, laidOut.left - 1.5);
            EXPECT_LE(ink.left, laidOut.left + 3);
            EXPECT_LE(ink.right, laidOut.right + 1.5);
            EXPECT_GE(ink.top, laidOut.top - 1.5);
            EXPECT_LE(ink.top, laidOut.top + 8);
            EXPECT_LE(ink.bottom, laidOut.bottom + 1.5);
            EXPECT_GE(ink.bottom, laidOut.bottom - 8);
            if (i == 0) {
                EXPECT_TRUE(inkIn(image, inkBox(*firstRuns.front()))) << first.toStdString();
            }
            if (i == facts.pages - 1) {
                EXPECT_TRUE(inkIn(image, inkBox(*lastRuns.back()))) << last.toStdString();
            }
        }
    }
};

using RealPrinterToDoReports = RealPrinterReports<ToDoTest>;

TEST_P(RealPrinterToDoReports, TheListAndTheWorksheetPrintWholeOnThePrintersPaper)
{
    this->useDefault(GetParam());
    QList<QStringList> rows;
    for (int i = 1; i <= 75; ++i) rows << QStringList{QString("Errand number %1").arg(i), "", ""};
    writeFile("TODOActv.FIL", toDoFile(rows));
    ToDoWindow& w = open();
    testing_support::todo_window::barButtons(w, 4)->click();
    print::PrintOptionsPanel& panel = *testing_support::todo_window::printOptions(w);
    printWhole(panel, "To Do List", "Errand number 75", 2);

    panel.commandButtons[2]->click();  // Exit: back to the list
    ASSERT_TRUE(panel.isHidden());
    testing_support::todo_window::sideButtons(w, 5)->trigger();
    printWhole(panel, "To Do Item Worksheet", "Actual Date");
}

INSTANTIATE_TEST_SUITE_P(Queues, RealPrinterToDoReports, ::testing::ValuesIn(queues), queueName);

using RealPrinterPlannerReports = RealPrinterReports<PlannerTest>;

TEST_P(RealPrinterPlannerReports, TheDayAndTheMonthPrintWholeOnThePrintersPaper)
{
    this->useDefault(GetParam());
    const auto store = [](int d, const std::function<std::pair<QString, QString>(int)>& slot) {
        data::DayRecord day;
        for (int i = 0; i < data::DaySlotCount; ++i) {
            const auto [time, text] = slot(i);
            day.SlotTime[i] = data::DayRecord::fitField(time, data::SlotTimeWidth);
            day.SlotText[i] = data::DayRecord::fitField(text, data::SlotTextWidth);
        }
        day.DayFlag = data::DayRecord::fitField("Full", data::DayFlagWidth);
        const QDate date(2026, 12, d);
        ASSERT_TRUE(data::storeDayRecord(date.year(), data::dayRecordNumber(date), day));
    };
    // Ten full days run the month list over several pages; today has its first and last slot.
    for (int d = 1; d <= 10; ++d)
        store(d, [d](int i) {
            return std::pair(QString("%1:00 PM").arg(i % 12 + 1), QString("Visit %1 of day %2").arg(i + 1).arg(d));
        });
    const int lastSlot = data::DaySlotCount - 1;
    store(12, [lastSlot](int i) {
        if (i == 0) return std::pair<QString, QString>("8:00 AM", "Breakfast with Ann");
        if (i == lastSlot) return std::pair<QString, QString>("11:00 PM", "Late call to Tokyo");
        return std::pair<QString, QString>();
    });
    PlannerWindow& p = open();
    using namespace testing_support::planner_window;
    print::PrintOptionsPanel& panel = *printOptions(p);
    ASSERT_EQ(entryBoxes(p, lastSlot)->text(), "Late call to Tokyo");

    QTest::mouseClick(printOptionsButton(p), Qt::LeftButton);
    printWhole(panel, "Appointments/Activities For Saturday, December 12, 2026", "Late call to Tokyo");
    panel.commandButtons[2]->click();
    ASSERT_TRUE(panel.isHidden());

    QTest::mouseClick(viewMonthButton(p), Qt::LeftButton);
    QTest::mouseClick(printMonthButton(p), Qt::LeftButton);
    printWhole(panel, "Monthly Calendar For December, 2026", "Late call to Tokyo", 2);
}

INSTANTIATE_TEST_SUITE_P(Queues, RealPrinterPlannerReports, ::testing::ValuesIn(queues), queueName);

}  // namespace
