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
    p.start("pdfinfo", {pdf});
    p.waitForFinished(60000);
    const QString info = QString::fromLocal8Bit(p.readAllStandardOutput());
    PdfFacts facts;
    const auto pages = QRegularExpression("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption).match(info);
    if (pages.hasMatch()) facts.pages = pages.captured(1).toInt();
    const auto size =
        QRegularExpression("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts", QRegularExpression::MultilineOption).match(info);
    if (size.hasMatch()) {
        facts.width = size.captured(1).toDouble();
        facts.height = size.captured(2).toDouble();
    }
    return facts;
}

InkColumns inkColumns(const QString& pdf)
{
    QTemporaryDir scratch;
    const QString base = QDir(scratch.path()).filePath("page");
    QProcess p;
    // Without smoothing a hairline is a whole dark pixel wide wherever it falls.
    p.start("pdftoppm",
            {"-r", "72", "-gray", "-aa", "no", "-aaVector", "no", "-f", "1", "-l", "1", "-singlefile", pdf, base});
    p.waitForFinished(60000);
    const QImage page(base + ".pgm");
    InkColumns ink;
    for (int x = 0; x < page.width(); ++x) {
        for (int y = 0; y < page.height(); ++y) {
            if (qGray(page.pixel(x, y)) < 128) {
                if (ink.left < 0) ink.left = x;
                ink.right = x;
                break;
            }
        }
    }
    return ink;
}

}  // namespace testing_support
