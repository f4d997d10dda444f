/*
 * Lays out printed pages in twips and paints them on any paged device, and holds the one installed
 * printer service. Fonts are made at twips scale and unhinted, so a width from textWidthTwips
 * matches what a painter scaled to twips draws. paintJob scales the painter from device dots to
 * twips, then places each sheet on the paper with sheetOnPaper; printJobToPdf feeds it a PDF
 * writer whose paper has no margins. offeredPdfPath and rememberPdfFolder share the last PDF
 * folder of this run. printer() stops the program unless install() has run first.
 */
#include "platform/printer.h"

#include "platform/services.h"

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The service printer() hands out; install swaps it and returns the one it held.
std::unique_ptr<Printer> printerSlot;
// Some sixty times a sheet's height: larger than any text that is meant to show.
constexpr double LargestFontTwips = 1'000'000;
// Empty until rememberPdfFolder gets a path; offeredPdfPath starts from it when set.
QString lastPdfFolder;
}

QFont twipsFont(const QString& family, double points, bool bold, bool italic, bool underline, bool strikeOut)
{
    QFont font(family);
    // Sizes below a twip would give an invalid font; a size that is no number counts as the
    // smallest, and one far beyond any sheet is held where the font's whole-number size can keep it.
    const double twips = points * TwipsPerPoint;
    // 10 points gives 200 twips, so pixel size 200; 0.01 points gives 0.2 twips, raised to 1.
    font.setPixelSize(std::isnan(twips) ? 1 : qRound(std::clamp(twips, 1.0, LargestFontTwips)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::PreferMatch));
    return font;
}

double textWidthTwips(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

double lineHeightTwips(const QFont& font) { return QFontMetricsF(font).lineSpacing(); }

double ascentTwips(const QFont& font) { return QFontMetricsF(font).ascent(); }

QString resolvedFamily(const QString& requested) { return QFontInfo(QFont(requested)).family(); }

QSizeF PageSetup::sheetTwips() const
{
    const QSizeF points = QPageSize(paper).size(QPageSize::Point);
    const QSizeF twips = points * TwipsPerPoint;
    return orientation == Orientation::Landscape ? twips.transposed() : twips;
}

QTransform sheetOnPaper(const QSizeF& sheetTwips, const QRectF& printableTwips)
{
    if (sheetTwips.isEmpty() || printableTwips.isEmpty()) return {};
    // Letter (12240 by 15840 twips) on a printable area of 11520 by 15120 gives min(0.941, 0.955)
    // = 0.941; a larger area still gives 1.
    const double scale =
        qMin(1.0, qMin(printableTwips.width() / sheetTwips.width(), printableTwips.height() / sheetTwips.height()));
    // The scaled sheet's centre lands on the printable area's centre, leaving equal margins on
    // both sides.
    const QPointF origin = printableTwips.center() - QPointF(sheetTwips.width(), sheetTwips.height()) * scale / 2;
    return QTransform::fromTranslate(origin.x(), origin.y()).scale(scale, scale);
}

bool paintJob(QPagedPaintDevice& device, const PrintJob& job)
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The painter starts at the paper's top left edge (full page); the printer's margins only tell
    // where its ink can go.
    QPageLayout layout = device.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QRectF printable = layout.fullRect().marginsRemoved(layout.minimumMargins());
    const QTransform place = sheetOnPaper(
        job.setup.sheetTwips(), QRectF(printable.topLeft() * TwipsPerPoint, printable.size() * TwipsPerPoint));
    // Device dots per twip: at the PDF writer's 1200 dots to the inch, 1200 / 1440 ≈ 0.833.
    const double scaleX = device.logicalDpiX() / TwipsPerInch;
    const double scaleY = device.logicalDpiY() / TwipsPerInch;
    for (int i = 0; i < job.pageCount; ++i) {
        // The device already starts on a first page, so only later pages ask for a new one.
        if (i > 0 && !device.newPage()) return false;
        painter.save();
        painter.scale(scaleX, scaleY);
        // Combined after the dot scale, so a point from paintPage goes through the sheet placement
        // before the twips-to-dots scale.
        painter.setTransform(place, true);
        // save and restore give each page the same starting transform and painter state.
        job.paintPage(painter, i);
        painter.restore();
    }
    return painter.end();
}

bool printJobToPdf(const PrintJob& job, const QString& path)
{
    QPdfWriter writer(path);
    writer.setTitle(job.title);
    writer.setResolution(1200);
    writer.setPageLayout(
        QPageLayout(QPageSize(job.paper.paper),
                    job.paper.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(0, 0, 0, 0)));
    return paintJob(writer, job);
}

QString offeredPdfPath(const QString& title)
{
    QString folder = lastPdfFolder;
    if (folder.isEmpty()) {
        // A Documents folder that is not there would make the dialog refuse the name.
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    }
    const QString stem =
        (title.isEmpty() ? QStringLiteral("Quillory") : title) + u' ' + clock().today().toString(Qt::ISODate);
    const QDir dir(folder);
    QString path = dir.filePath(stem + QStringLiteral(".pdf"));
    // The first taken name moves on to " (2)", then " (3)", until a free name is found.
    for (int n = 2; QFileInfo::exists(path); ++n) path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
    return path;
}

void rememberPdfFolder(const QString& pdfPath)
{
    lastPdfFolder = pdfPath.isEmpty() ? QString() : QFileInfo(pdfPath).absolutePath();
}

Printer& printer()
{
    if (!printerSlot) qFatal("platform: the printer service was used before it was installed");
    return *printerSlot;
}

std::unique_ptr<Printer> install(std::unique_ptr<Printer> s)
{
    std::unique_ptr<Printer> old = std::move(printerSlot);
    printerSlot = std::move(s);
    return old;
}

}  // namespace platform
