// The system's default printer over Qt PrintSupport.

#include "platform/printer.h"
#include "platform/widgets/widget_services.h"

#include <QApplication>
#include <QDir>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace platform {

namespace {

QPageLayout::Orientation layoutOrientation(Orientation o)
{
    return o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

class SystemPrinter : public Printer {
public:
    bool available() const override { return !QPrinterInfo::defaultPrinter().isNull(); }

    bool selectFont(const QString& name) override
    {
        if (!available()) return false;
        font_ = twipsFont(name, PrinterFontPoints);
        return true;
    }

    std::optional<QString> selectedFontName() const override
    {
        if (!available()) return std::nullopt;
        return QFontInfo(font_).family();
    }

    double textWidth(const QString& text) const override { return textWidthTwips(font_, text); }

    PrintOutcome print(const PrintJob& job) override
    {
        QPrinter device(QPrinter::HighResolution);
        device.setDocName(job.title);
        device.setFullPage(true);
        device.setPageSize(QPageSize(job.setup.paper));
        device.setPageOrientation(layoutOrientation(job.setup.orientation));
        if (!available()) {
            // Without a printer the job goes to a PDF file, whose name the dialog shows and lets change.
            device.setOutputFormat(QPrinter::PdfFormat);
            QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            if (folder.isEmpty()) folder = QDir::homePath();
            device.setOutputFileName(QDir(folder).filePath((job.title.isEmpty() ? "Quillory" : job.title) + ".pdf"));
        }
        device.setFromTo(1, job.pageCount);
        QPrintDialog dialog(&device, QApplication::activeWindow());
        dialog.setMinMax(1, job.pageCount);
        if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
        PrintJob chosen = job;
        int first = 0;
        if (device.printRange() == QPrinter::PageRange && device.fromPage() > 0) {
            first = device.fromPage() - 1;
            chosen.pageCount = qMin(job.pageCount, device.toPage()) - first;
            chosen.paintPage = [&job, first](QPainter& p, int i) { job.paintPage(p, first + i); };
        }
        device.setFullPage(true);
        return paintJob(device, chosen) ? PrintOutcome::Printed : PrintOutcome::Failed;
    }

    bool pageSetup(PageSetup& setup) override
    {
        QPrinter device;
        device.setPageSize(QPageSize(setup.paper));
        device.setPageOrientation(layoutOrientation(setup.orientation));
        QPageSetupDialog dialog(&device, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted) return false;
        const QPageLayout layout = device.pageLayout();
        setup.paper = layout.pageSize().id();
        if (setup.paper == QPageSize::Custom) setup.paper = QPageSize::Letter;
        setup.orientation =
            layout.orientation() == QPageLayout::Landscape ? Orientation::Landscape : Orientation::Portrait;
        return true;
    }

private:
    QFont font_ = twipsFont(QApplication::font().family(), PrinterFontPoints);
};

}  // namespace

std::unique_ptr<Printer> systemPrinter() { return std::make_unique<SystemPrinter>(); }

void installSystemPrinter() { install(systemPrinter()); }

}  // namespace platform
