#pragma once
// The print-preview control: holds a document written through its PageWriter, shows one page at a
// time (whole page, or page width with scrolling), prints the document through the printer's
// dialog, copies the shown page to the clipboard as a picture and opens the page setup. Changing
// the zoom or the page shown repaints what is held; nothing is measured or rebuilt.

#include "print/page_writer.h"

#include <QAbstractScrollArea>

namespace print {

// Action codes.
enum PreviewAction {
    ActionPrintDocument = 9,
    ActionCopyPage = 10,
    ActionPrintAll = 12,
    ActionPrinterSetup = 13,
    ActionPageSetup = 14,
};

// What an action did.
enum class ActionResult { Done, Cancelled, Failed, Ignored };

class PrintPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int ZoomWholePage = 3;
    static constexpr int ZoomPageWidth = 4;

    explicit PrintPreview(QWidget* parent = nullptr);

    PageWriter& writer() { return writer_; }
    const PageWriter& writer() const { return writer_; }
    // Preview mode: builders switch it on before each build; this control always previews.
    void setPreview(bool) {}

    int zoom() const { return zoom_; }
    void setZoom(int mode);
    int shownPage() const { return shownPage_; }  // from 1
    void setShownPage(int page);
    int pageCount() const { return qMax(1, writer_.pageCount()); }
    bool guideLines() const { return guideLines_; }
    void setGuideLines(bool on);
    // The colours round the sheet.
    void setDisplayColors(const QColor& back, const QColor& shadow);
    QColor displayBackColor() const { return back_; }
    QColor displayShadowColor() const { return shadow_; }

    // Refreshes the view after a build (the page shown is kept where it still exists).
    void refresh();
    ActionResult action(int code);

    // The sheet's rectangle in the viewport at the present zoom and scroll (for tests and pointer maps).
    QRectF sheetRect() const;
    // The paper's rectangle: the sheet's own, or the printer's paper the sheet is placed on.
    QRectF paperRect() const;

signals:
    // The pointer moved over the preview; the position in twips on the sheet.
    void pointerMoved(QPointF twips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollRange();
    QSizeF sheetSize() const;
    QSizeF paperSize() const;

    PageWriter writer_;
    int zoom_ = ZoomWholePage;
    int shownPage_ = 1;
    bool guideLines_ = false;
    QColor back_ = QColor(128, 128, 128);
    QColor shadow_ = QColor(64, 64, 64);
};

}  // namespace print
