#pragma once
// What a printed PDF file holds, as poppler's tools see it.

#include <QString>

namespace testing_support {

// The PDF checks: the page count and the size of the first page in points, from pdfinfo.
struct PdfFacts {
    int pages = 0;
    double width = 0;
    double height = 0;
};
PdfFacts pdfFacts(const QString& pdf);
// The leftmost and rightmost columns (in points, at 72 dots an inch) with ink on page 1; -1 when
// the page is blank.
struct InkColumns {
    int left = -1;
    int right = -1;
};
InkColumns inkColumns(const QString& pdf);

}  // namespace testing_support
