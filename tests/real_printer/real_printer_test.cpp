// The to-do list report and the calendar page printed through the print dialog to a real print
// server (a private cupsd with cups-pdf queues whose paper is A4), and the sheets that come out.

#include "private_cups.h"
#include "support/pdf_pages.h"
#include "support/todo_window_controls.h"

#include "calendar/calendar_fixture.h"
#include "platform/widgets/widget_services.h"
#include "print/print_options_panel.h"
#include "todo/todo_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>

#include <unistd.h>

#include <array>
#include <functional>
#include <memory>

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

// What the user does in the print dialog before pressing Print: the printer picked (empty: the
// default, as the dialog offers it) and the paper picked in its properties (empty: as offered).
struct DialogChoice {
    QString printer;
    QString paper;
};

void answerPrintDialog(const DialogChoice& choice)
{
    whenDialogShows(
        [](QWidget& w) { return qobject_cast<QPrintDialog*>(&w) != nullptr; },
        [choice](QWidget& w) {
            auto& dialog = static_cast<QPrintDialog&>(w);
            if (!choice.printer.isEmpty()) {
                auto* printers = dialog.findChild<QComboBox*>("printers");
                ASSERT_TRUE(printers);
                const int at = printers->findText(choice.printer);
                ASSERT_GE(at, 0) << choice.printer.toStdString();
                printers->setCurrentIndex(at);
            }
            if (!choice.paper.isEmpty()) {
                auto* properties = dialog.findChild<QPushButton*>("properties");
                ASSERT_TRUE(properties);
                // The properties open on the paper the page is laid out on (Letter),
                // once the page has asked for it; then the user picks another.
                auto polls = std::make_shared<int>(0);
                whenDialogShows(
                    [&dialog, polls](QWidget& m) {
                        auto* sizes = m.findChild<QComboBox*>("pageSizeCombo");
                        return &m != &dialog && sizes
                               && (sizes->currentData().value<QPageSize>().id() == QPageSize::Letter || ++*polls > 200);
                    },
                    [paper = choice.paper](QWidget& m) {
                        auto* sizes = m.findChild<QComboBox*>("pageSizeCombo");
                        EXPECT_EQ(sizes->currentData().value<QPageSize>().id(), QPageSize::Letter);
                        const int at = sizes->findText(paper, Qt::MatchStartsWith);
                        EXPECT_GE(at, 0) << paper.toStdString();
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
    double scale = 1, x0 = 0;
};
// Left, bottom, right, top, in points.
using Margins = std::array<double, 4>;

Placement place(double sheetW, double sheetH, double paperW, double paperH, const Margins& margin)
{
    const double roomW = paperW - margin[0] - margin[2];
    const double roomH = paperH - margin[1] - margin[3];
    const double scale = std::min({1.0, roomW / sheetW, roomH / sheetH});
    return {scale, margin[0] + (roomW - sheetW * scale) / 2};
}

constexpr Margins NoMargin = {0, 0, 0, 0};
constexpr Margins QueueMargin = {PrivateCups::Margin[0], PrivateCups::Margin[1], PrivateCups::Margin[2],
                                 PrivateCups::Margin[3]};

struct PaperCase {
    const char* name;
    DialogChoice choice;
    double paperW, paperH;
    Margins margin;
};

const PaperCase paperCases[] = {
    // The dialog as it opens: the paper the page is laid out on.
    {"AsLaidOut", {}, LetterW, LetterH, NoMargin},
    // The user picks the queue's own A4: narrower than Letter.
    {"A4Picked", {{}, "A4"}, A4W, A4H, NoMargin},
    // A printer that cannot print to the edges.
    {"Margins", {PrivateCups::MarginQueue, "A4"}, A4W, A4H, QueueMargin},
    {"MarginsLetter", {PrivateCups::MarginQueue, {}}, LetterW, LetterH, QueueMargin},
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

    // Prints through `print`, the dialog answered as `paper` says, and checks the sheet that comes
    // out: one page of that paper, whose leftmost and rightmost ink are the laid-out Letter sheet's
    // `left` and `right` (points) where the sheet lands on the paper, inside its printable area.
    void printAndCheck(const PaperCase& paper, double left, double right, const std::function<void()>& print)
    {
        const int job = privateCups().nextJob();
        answerPrintDialog(paper.choice);
        print();
        EXPECT_TRUE(this->dialogs().shown().isEmpty()) << "the print was reported as failed";
        QString why;
        const QString pdf = privateCups().waitForPdf(job, &why);
        ASSERT_FALSE(pdf.isEmpty()) << why.toStdString();

        const PdfFacts facts = testing_support::pdfFacts(pdf);
        EXPECT_EQ(facts.pages, 1);
        EXPECT_NEAR(facts.width, paper.paperW, 1);
        EXPECT_NEAR(facts.height, paper.paperH, 1);
        const Placement at = place(LetterW, LetterH, paper.paperW, paper.paperH, paper.margin);
        const InkColumns ink = testing_support::inkColumns(pdf);
        EXPECT_NEAR(ink.left, at.x0 + left * at.scale, 1.5);
        EXPECT_NEAR(ink.right, at.x0 + right * at.scale, 1.5);
        EXPECT_GE(ink.left, paper.margin[0]);
        EXPECT_LE(ink.right, paper.paperW - paper.margin[2]);
    }

private:
    std::unique_ptr<platform::Printer> saved_;
};

class RealPrinterToDo : public RealPrinter<ToDoTest>, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(RealPrinterToDo, TheWholeFramedListPrintsOnTheSheet)
{
    const PaperCase& paper = GetParam();
    writeFile("TODOActv.FIL", toDoFile({{"Pay the rent", "Friday - Dec 11, 26", ""},
                                        {"Call the plumber about the leaking kitchen tap", "", ""}}));
    ToDoWindow& w = open();
    testing_support::todo_window::barButtons(w, 4)->click();
    ASSERT_FALSE(testing_support::todo_window::printOptions(w)->isHidden());
    // The frame's sides are 100 twips (5 points) in from the laid-out sheet's edges.
    printAndCheck(paper, 5, LetterW - 5,
                  [&] { testing_support::todo_window::printOptions(w)->commandButtons[4]->click(); });
}

INSTANTIATE_TEST_SUITE_P(Papers, RealPrinterToDo, ::testing::ValuesIn(paperCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RealPrinterCalendar : public RealPrinter<CalendarTest>, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(RealPrinterCalendar, TheWholeMonthPrintsOnTheSheet)
{
    const PaperCase& paper = GetParam();
    writeFile("202612.Fil", monthFile({{12, 1, "Call Ann"}, {31, 1, "New Year's Eve party"}}, defaultFontLines()));
    CalendarMakerWindow& c = open();
    const print::Document& laidOut = page(c);
    const QSizeF sheet = laidOut.sheet / 20;     // points
    ASSERT_EQ(sheet, QSizeF(LetterW, LetterH));  // the month is laid out on Letter, upright
    double right = 0, left = sheet.width();
    for (const print::Cell& cell : cells(c)) {
        right = std::max(right, cell.rect.right() / 20);
        left = std::min(left, cell.rect.left() / 20);
    }
    ASSERT_GT(right, left);

    // The table's outer lines are the page's leftmost and rightmost ink.
    printAndCheck(paper, left, right, [&] { c.printPage(); });
}

INSTANTIATE_TEST_SUITE_P(Papers, RealPrinterCalendar, ::testing::ValuesIn(paperCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
