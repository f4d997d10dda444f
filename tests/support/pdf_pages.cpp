/*
 * Runs poppler's pdfinfo and pdftoppm as child processes and reads their results. pdfFacts parses
 * pdfinfo's text for the page count and each page's size. pdfPageImage renders one page to a grey
 * PGM in a scratch folder and loads it, and inkColumns scans such an image for the bounds of its
 * dark pixels. When a tool is missing or fails, the results stay at their empty defaults: zero
 * facts, a null image, and ink bounds of -1.
 */
#include "support/pdf_pages.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace testing_support {

PdfFacts pdfFacts(const QString& pdf)
{
    QProcess p;
    // -f 1 -l 100000 makes pdfinfo print a "Page N size:" line for each page, not only the first.
    // Each tool run waits at most 60 seconds.
    p.start("pdfinfo", {"-f", "1", "-l", "100000", pdf});
    p.waitForFinished(60000);
    const QString info = QString::fromLocal8Bit(p.readAllStandardOutput());
    PdfFacts facts;
    const auto pages = QRegularExpression("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption).match(info);
    if (pages.hasMatch()) facts.pages = pages.captured(1).toInt();
    // A line such as "Page    2 size: 595.276 x 841.89 pts" adds 595.276 x 841.89 to sizes, and
    // width and height copy the first page's size.
    const QRegularExpression size("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts",
                                  QRegularExpression::MultilineOption);
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        facts.sizes.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    if (!facts.sizes.isEmpty()) {
        facts.width = facts.sizes.first().width();
        facts.height = facts.sizes.first().height();
    }
    return facts;
}

QImage pdfPageImage(const QString& pdf, int page)
{
    QTemporaryDir scratch;
    const QString base = QDir(scratch.path()).filePath("page");
    QProcess p;
    const QString n = QString::number(page);
    p.start("pdftoppm",
            {"-r", "72", "-gray", "-aa", "no", "-aaVector", "no", "-f", n, "-l", n, "-singlefile", pdf, base});
    p.waitForFinished(60000);
    return QImage(base + ".pgm");
}

// Pixels outside the image are never ink; dark means a grey value below 128 out of 255.
bool isInk(const QImage& page, int x, int y) { return page.valid(x, y) && qGray(page.pixel(x, y)) < 128; }

InkColumns inkColumns(const QImage& page)
{
    InkColumns ink;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (!isInk(page, x, y)) continue;
            // right and bottom start at -1, so the first inked pixel sets them. Because rows are
            // scanned downward, top is the first row with ink and bottom the last.
            if (ink.left < 0 || x < ink.left) ink.left = x;
            if (x > ink.right) ink.right = x;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
        }
    }
    return ink;
}

// Measures page 1.
InkColumns inkColumns(const QString& pdf) { return inkColumns(pdfPageImage(pdf)); }

}  // namespace testing_support
