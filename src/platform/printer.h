#pragma once
// The default printer as the program sees it: whether there is one, the font it has selected, the
// width of a text in that font, its paper, printing a job through the print dialog and the page setup. Tests
// install a scripted printer (tests/support/doubles.h).

#include <QFont>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPainter;

namespace platform {

inline constexpr double TwipsPerInch = 1440;
inline constexpr double TwipsPerPoint = 20;

// A font at twips scale: its pixel size is its size in twips, and it is laid out unhinted, so a
// width measured with it is the width drawn on a painter scaled from twips, on any device.
QFont twipsFont(const QString& family, double points, bool bold = false, bool italic = false,
                bool underline = false, bool strikeOut = false);
double textWidthTwips(const QFont& font, const QString& text);
// The height of one line of text in the font (ascent and descent plus the font's leading).
double lineHeightTwips(const QFont& font);
double ascentTwips(const QFont& font);
// The family the font system really uses for a requested name.
QString resolvedFamily(const QString& requested);

enum class Orientation { Portrait = 0, Landscape = 1 };

struct PageSetup {
    Orientation orientation = Orientation::Portrait;
    QPageSize::PageSizeId paper = QPageSize::Letter;
    // The whole sheet in twips, turned by the orientation.
    QSizeF sheetTwips() const;
    bool operator==(const PageSetup&) const = default;
};

struct PrintJob {
    QString title;
    // The sheet the pages are laid out on.
    PageSetup setup;
    // The paper the job asks the printer for: the printer's own (its default or the page setup's
    // choice). A page with a fixed layout on another sheet is placed on it by sheetOnPaper.
    PageSetup paper;
    int pageCount = 0;
    // Draws page `index` (from 0) on a painter whose units are twips from the paper's top left edge.
    std::function<void(QPainter&, int index)> paintPage;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// Where the laid-out sheet lands on the paper a device prints on, from sheet twips to paper twips
// (from the paper's top left edge): the whole sheet inside the paper's printable area, with one
// uniform scale that never enlarges, centred. The identity when the paper is the laid-out sheet and
// prints to its edges; a smaller paper or an unprintable margin shrinks the page instead of cutting
// off its frame.
QTransform sheetOnPaper(const QSizeF& sheetTwips, const QRectF& printableTwips);

// Draws every page of the job on a device, each sheet placed on the device's paper by sheetOnPaper;
// false when the device would not take the painting (a file that cannot be written, a printer that
// went away).
bool paintJob(QPagedPaintDevice& device, const PrintJob& job);
// Prints the job to a PDF file without a dialog.
bool printJobToPdf(const PrintJob& job, const QString& path);

// Without a printer the print dialog writes a PDF file. It offers the job's title (or "Quillory") and today's date
// ("To Do List 2026-12-12.pdf") in the folder printed to last in this run (at first the Documents
// folder, or home when there is none), numbered ("... (2).pdf") when that name is taken, so that
// printing a report never replaces an earlier one unasked.
QString offeredPdfPath(const QString& title);
// The folder of a PDF file the user printed to, offered for the next job; an empty path forgets it.
void rememberPdfFolder(const QString& pdfPath);

class Printer {
public:
    virtual ~Printer() = default;
    // Whether the system has a default printer.
    virtual bool available() const = 0;
    // Asks the default printer for a font by name; false when there is no printer to ask.
    virtual bool selectFont(const QString& name) = 0;
    // The family the printer reports for the font it selected last; nullopt without a printer.
    virtual std::optional<QString> selectedFontName() const = 0;
    // The width of a text in twips in the printer's current font (10 points).
    virtual double textWidth(const QString& text) const = 0;
    // Shows the print dialog and prints the job; to a PDF file when the system has no printer.
    virtual PrintOutcome print(const PrintJob& job) = 0;
    // Shows the page setup on `setup`; false (and `setup` unchanged) when cancelled.
    virtual bool pageSetup(PageSetup& setup) = 0;
    // The paper the default printer is loaded with (its default paper); Letter without a printer
    // or when its paper has no standard size.
    virtual QPageSize::PageSizeId defaultPaper() const = 0;
};

// The printer's size of the font it selects.
inline constexpr double PrinterFontPoints = 10;

Printer& printer();
std::unique_ptr<Printer> install(std::unique_ptr<Printer> s);

}  // namespace platform
