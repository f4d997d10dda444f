#pragma once
// What a printed PDF file holds, as poppler's tools see it.

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

namespace testing_support {

// The PDF checks: the page count, the size of the first page and of every page in points, from pdfinfo.
struct PdfFacts {
    int pages = 0;
    double width = 0;
    double height = 0;
    QList<QSizeF> sizes;
};
PdfFacts pdfFacts(const QString& pdf);
// Page `page` (from 1) at 72 dots an inch in grey, without smoothing, so a pixel is a point and a
// hairline a whole dark pixel wherever it falls.
QImage pdfPageImage(const QString& pdf, int page = 1);
// The leftmost and rightmost columns, the top and bottom rows (in points) with ink on the page; -1
// when the page is blank.
struct InkColumns {
    int left = -1;
    int right = -1;
    int top = -1;
    int bottom = -1;
};
InkColumns inkColumns(const QImage& page);
InkColumns inkColumns(const QString& pdf);
// Whether the pixel is ink.
bool isInk(const QImage& page, int x, int y);

}  // namespace testing_support
