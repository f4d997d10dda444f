#include "platform/printer.h"
#include "platform/widgets/widget_services.h"

#include "support/fixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

using testing_support::ProgramTest;

namespace {

// The system printer with its real print dialog, on a machine without a printer: the dialog
// prints to a PDF file. The test plays the user: it reads the file name the dialog offers, may
// type another, and presses Print.
class SystemPrinterTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        scripted_ = platform::install(std::unique_ptr<platform::Printer>());
        platform::installSystemPrinter();
        if (platform::printer().available())
            GTEST_SKIP() << "this machine has a default printer, so the dialog would print to it and not to a file";
        ASSERT_TRUE(QDir().mkpath(path("first")));
        ASSERT_TRUE(QDir().mkpath(path("second")));
        platform::rememberPdfFolder(path("first/x.pdf"));
    }

    void TearDown() override
    {
        if (scripted_) platform::install(std::move(scripted_));
        platform::rememberPdfFolder({});
        ProgramTest::TearDown();
    }

    // Prints a one-page job through the dialog. `typed`, when given, replaces the file name offered.
    // Returns the name the dialog offered.
    QString printThroughDialog(const QString& title, const QString& typed = {})
    {
        QString offered;
        QObject untilReturned;  // no answer left behind for a later test when no dialog came
        QTimer::singleShot(0, &untilReturned, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return ADD_FAILURE() << "no print dialog";
            // The output file box is the one that shows a PDF file's name.
            for (QLineEdit* box : dialog->findChildren<QLineEdit*>()) {
                if (!box->text().endsWith(".pdf")) continue;
                offered = box->text();
                if (!typed.isEmpty()) box->setText(typed);
            }
            dialog->accept();
        });
        platform::PrintJob job;
        job.title = title;
        job.pageCount = 1;
        job.paintPage = [](QPainter& p, int) { p.drawText(1440, 1440, "Page"); };
        EXPECT_EQ(platform::printer().print(job), platform::PrintOutcome::Printed) << title.toStdString();
        return offered;
    }

    static bool isPdf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
    }

    std::unique_ptr<platform::Printer> scripted_;
};

TEST_F(SystemPrinterTest, ReportsPrintedInARowGetTheirOwnFilesInTheFolderUsedLast)
{
    EXPECT_EQ(printThroughDialog("To Do List"), path("first/To Do List 2026-12-12.pdf"));
    EXPECT_EQ(printThroughDialog("Month List"), path("first/Month List 2026-12-12.pdf"));
    EXPECT_TRUE(isPdf(path("first/To Do List 2026-12-12.pdf")));
    EXPECT_TRUE(isPdf(path("first/Month List 2026-12-12.pdf")));

    // The same report again: a new file beside the first, which stays as it was.
    const QByteArray before = fileBytes("first/To Do List 2026-12-12.pdf");
    EXPECT_EQ(printThroughDialog("To Do List"), path("first/To Do List 2026-12-12 (2).pdf"));
    EXPECT_TRUE(isPdf(path("first/To Do List 2026-12-12 (2).pdf")));
    EXPECT_EQ(fileBytes("first/To Do List 2026-12-12.pdf"), before);

    // The user saves one into another folder: the next report is offered there.
    printThroughDialog("Appointments", path("second/Dentist.pdf"));
    EXPECT_TRUE(isPdf(path("second/Dentist.pdf")));
    EXPECT_FALSE(fileExists("first/Appointments 2026-12-12.pdf"));
    EXPECT_EQ(printThroughDialog("Calendar"), path("second/Calendar 2026-12-12.pdf"));
    EXPECT_TRUE(isPdf(path("second/Calendar 2026-12-12.pdf")));
}

}  // namespace
