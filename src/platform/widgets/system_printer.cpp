// The system's default printer over Qt PrintSupport.

#include "platform/printer.h"
#include "platform/widgets/widget_services.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace platform {

namespace {

QPageLayout::Orientation layoutOrientation(Orientation o)
{
    return o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Which of a printer's papers is `paper`: the one of its own name, else the first of its size;
// -1 when the printer has none.
int paperIndex(const QList<QPageSize>& sizes, QPageSize::PageSizeId paper)
{
    const QString key = QPageSize(paper).key();
    int match = -1;
    for (int i = 0; i < sizes.size(); ++i) {
        if (sizes[i].id() == paper && (match < 0 || sizes[i].key() == key)) match = i;
    }
    return match;
}

// Qt's print dialog puts a printer's default paper in the printer's properties whenever it builds
// them (when they are first opened, or at Print when they never were), whatever paper the job asked
// for. The job asks for its paper (the printer's own, or the page setup's choice): in the properties
// as they open, where the user may still pick another, and at Print when the user never opened them.
class PaperRequest {
public:
    PaperRequest(QPrintDialog& dialog, QPageSize::PageSizeId paper) : dialog_(dialog), paper_(paper)
    {
        // Pressed comes before the click that opens the properties: the request waits for them.
        if (auto* properties = dialog.findChild<QPushButton*>("properties"))
            QObject::connect(properties, &QPushButton::pressed, &dialog,
                             [this] { QTimer::singleShot(0, &dialog_, [this] { askInProperties(); }); });
    }

    // After Print: the job's paper unless the user saw the properties that hold the choice.
    void applyTo(QPrinter& device) const
    {
        auto* sizes = dialog_.findChild<QComboBox*>("pageSizeCombo");
        if (sizes && sizes == asked_) return;
        const QList<QPageSize> papers = QPrinterInfo(device).supportedPageSizes();
        const int at = paperIndex(papers, paper_);
        if (at >= 0) device.setPageSize(papers[at]);
    }

private:
    void askInProperties()
    {
        auto* sizes = dialog_.findChild<QComboBox*>("pageSizeCombo");
        if (!sizes || sizes == asked_) return;
        asked_ = sizes;
        QList<QPageSize> papers;
        for (int i = 0; i < sizes->count(); ++i) papers.append(sizes->itemData(i).value<QPageSize>());
        const int at = paperIndex(papers, paper_);
        if (at >= 0) sizes->setCurrentIndex(at);
    }

    QPrintDialog& dialog_;
    QPageSize::PageSizeId paper_;
    QPointer<QComboBox> asked_;
};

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
        device.setPageSize(QPageSize(job.paper.paper));
        device.setPageOrientation(layoutOrientation(job.paper.orientation));
        if (!available()) {
            // Without a printer the job goes to a PDF file, whose name the dialog shows and lets change.
            device.setOutputFormat(QPrinter::PdfFormat);
            device.setOutputFileName(offeredPdfPath(job.title));
        }
        device.setFromTo(1, job.pageCount);
        QPrintDialog dialog(&device, QApplication::activeWindow());
        dialog.setMinMax(1, job.pageCount);
        const PaperRequest paper(dialog, job.paper.paper);
        if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
        paper.applyTo(device);
        if (device.outputFormat() == QPrinter::PdfFormat && !device.outputFileName().isEmpty())
            rememberPdfFolder(device.outputFileName());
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

    QPageSize::PageSizeId defaultPaper() const override
    {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return QPageSize::Letter;
        const QPageSize::PageSizeId paper = info.defaultPageSize().id();
        return paper == QPageSize::Custom ? QPageSize::Letter : paper;
    }

private:
    QFont font_ = twipsFont(QApplication::font().family(), PrinterFontPoints);
};

}  // namespace

std::unique_ptr<Printer> systemPrinter() { return std::make_unique<SystemPrinter>(); }

void installSystemPrinter() { install(systemPrinter()); }

}  // namespace platform
