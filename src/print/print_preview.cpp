/*
 * Draws the held document's shown page on white paper with a drop shadow, scaled to the viewport,
 * and maps zoom, scroll bar, keys and wheel onto the page shown. Sizes come from the built
 * document when it has pages, else from the writer's page setup and paper. The writer's
 * documentChanged callback calls refresh, which keeps the shown page in range and resets the
 * scroll range. paperRect and sheetRect are worked out afresh at each paint and pointer move from
 * zoom, scroll value and viewport size. Actions print the document from a copy of it, copy the
 * shown page as an image, or open the page setup.
 */
#include "print/print_preview.h"

#include "platform/services.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace print {

namespace {
constexpr int Gap = 12;  // pixels round the sheet
}

PrintPreview::PrintPreview(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true);
    // Every rebuild through the writer refreshes the view, so a build that leaves fewer pages
    // cannot leave the shown page past the end.
    writer_.documentChanged = [this] { refresh(); };
    updateScrollRange();
}

QSizeF PrintPreview::sheetSize() const
{
    const Document& d = writer_.document();
    // With nothing built, the page setup's sheet gives the preview a size to draw.
    return d.pages.empty() ? writer_.pageSetup().sheetTwips() : d.sheet;
}

QSizeF PrintPreview::paperSize() const
{
    const Document& d = writer_.document();
    return d.pages.empty() ? writer_.paper().sheetTwips() : d.paper;
}

QRectF PrintPreview::paperRect() const
{
    const QSizeF paper = paperSize();
    // Room is held at 1 pixel or more, so a tiny or hidden viewport never gives a zero or negative
    // scale.
    const QSizeF room(qMax(1, viewport()->width() - 2 * Gap), qMax(1, viewport()->height() - 2 * Gap));
    double scale = room.width() / paper.width();
    // Page width fits the width only; whole page takes the smaller of the two scales. Example:
    // room 600 by 400, paper 12240 by 15840 twips: width scale 0.049, height scale 0.025, so the
    // paper is drawn about 309 by 400 pixels.
    if (zoom_ != ZoomPageWidth) scale = qMin(scale, room.height() / paper.height());
    const QSizeF size = paper * scale;
    const double x = (viewport()->width() - size.width()) / 2;
    // At page width the paper starts Gap below the top, moved up by the scroll value; whole page
    // centres it vertically.
    const double y = zoom_ == ZoomPageWidth ? Gap - verticalScrollBar()->value() : (viewport()->height() - size.height()) / 2;
    return QRectF(QPointF(x, y), size);
}

QRectF PrintPreview::sheetRect() const
{
    // Where the printer puts the sheet on its paper, with no margin the preview could know of.
    const QRectF paper = paperRect();
    const QSizeF paperTwips = paperSize();
    const QSizeF sheet = sheetSize();
    // The mapping from sheetOnPaper is applied to the sheet's own rectangle to find where it lands
    // on the paper, in twips.
    const QRectF onPaper =
        platform::sheetOnPaper(sheet, QRectF(QPointF(0, 0), paperTwips)).mapRect(QRectF(QPointF(0, 0), sheet));
    // One scale serves both axes, as paperRect keeps the paper's proportions.
    const double scale = paper.width() / paperTwips.width();
    return QRectF(paper.topLeft() + onPaper.topLeft() * scale, onPaper.size() * scale);
}

void PrintPreview::updateScrollRange()
{
    QScrollBar* bar = verticalScrollBar();
    if (zoom_ != ZoomPageWidth) {
        // Whole page never scrolls, as the paper always fits.
        bar->setRange(0, 0);
        return;
    }
    const QSizeF paper = paperSize();
    // The paper's full pixel height at page width plus both gaps; the range is what exceeds the
    // viewport. Example: viewport 424 by 400, paper 12240 by 15840: height 400 × 1.294 + 24 ≈ 542,
    // range 0 to 142.
    const double height = (viewport()->width() - 2 * Gap) * paper.height() / paper.width() + 2 * Gap;
    bar->setPageStep(viewport()->height());
    bar->setSingleStep(20);
    bar->setRange(0, qMax(0, qRound(height) - viewport()->height()));
}

void PrintPreview::setZoom(int mode)
{
    // Any mode other than page width falls back to whole page.
    zoom_ = mode == ZoomPageWidth ? ZoomPageWidth : ZoomWholePage;
    updateScrollRange();
    viewport()->update();
}

void PrintPreview::setShownPage(int page)
{
    // Clamped to 1..pageCount (at least 1 even when empty), and the scroll returns to the page's
    // top.
    shownPage_ = qBound(1, page, pageCount());
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void PrintPreview::setGuideLines(bool on)
{
    guideLines_ = on;
    viewport()->update();
}

void PrintPreview::setDisplayColors(const QColor& back, const QColor& shadow)
{
    back_ = back;
    shadow_ = shadow;
    viewport()->update();
}

void PrintPreview::refresh()
{
    shownPage_ = qBound(1, shownPage_, pageCount());
    updateScrollRange();
    viewport()->update();
}

ActionResult PrintPreview::action(int code)
{
    switch (code) {
    case ActionPrintDocument:
    case ActionPrintAll: {
        // An empty document prints nothing and reports Ignored, not Failed.
        if (writer_.document().pages.empty()) return ActionResult::Ignored;
        const Document doc = writer_.document();
        platform::PrintJob job;
        job.title = doc.name;
        job.setup = writer_.pageSetup();
        job.paper = writer_.paper();
        job.pageCount = int(doc.pages.size());
        // The lambda holds its own copy of the document, so the job draws from it whatever the
        // writer does meanwhile.
        job.paintPage = [doc](QPainter& p, int i) { paintPage(p, doc.pages[size_t(i)]); };
        switch (platform::printer().print(job)) {
        case platform::PrintOutcome::Printed: return ActionResult::Done;
        case platform::PrintOutcome::Cancelled: return ActionResult::Cancelled;
        case platform::PrintOutcome::Failed: return ActionResult::Failed;
        }
        // Reached only for an outcome outside the three above.
        return ActionResult::Failed;
    }
    case ActionCopyPage: {
        // Copying an empty document counts as Failed.
        if (writer_.document().pages.empty()) return ActionResult::Failed;
        const QImage image = pageImage(writer_.document(), shownPage_ - 1);
        platform::clipboard().setImage(image);
        // Success is judged by reading the clipboard back; a null image there is Failed.
        return platform::clipboard().image().isNull() ? ActionResult::Failed : ActionResult::Done;
    }
    case ActionPageSetup: {
        platform::PageSetup setup = writer_.pageSetup();
        // The dialog edits a local copy; the writer takes it only when the dialog is confirmed.
        if (!platform::printer().pageSetup(setup)) return ActionResult::Cancelled;
        writer_.setPageSetup(setup);
        return ActionResult::Done;
    }
    default:
        // The printer setup has no use in this program.
        return ActionResult::Ignored;
    }
}

void PrintPreview::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), back_);
    const QRectF paper = paperRect();
    // Shadow first, offset 4 pixels down and right, so the white paper drawn next covers all of it
    // but the offset edge.
    p.fillRect(paper.translated(4, 4), shadow_);
    p.fillRect(paper, Qt::white);
    const QRectF sheet = sheetRect();
    paintPageInto(p, writer_.document(), shownPage_ - 1, sheet);
    if (guideLines_) {
        // Margins are in twips; s turns them into pixels at the present scale.
        const double s = sheet.width() / sheetSize().width();
        const QRectF margins(sheet.left() + writer_.marginLeft * s, sheet.top() + writer_.marginTop * s,
                             sheet.width() - (writer_.marginLeft + writer_.marginRight) * s,
                             sheet.height() - (writer_.marginTop + writer_.marginBottom) * s);
        p.setPen(QPen(Qt::gray, 0, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(margins);
    }
    // The page indicator is drawn in the bottom-right corner only for more than one page.
    if (pageCount() > 1) {
        const QString indicator = QString("Page %1 of %2").arg(shownPage_).arg(pageCount());
        const QRect box = p.fontMetrics().boundingRect(indicator).adjusted(-4, -2, 4, 2);
        const QRect at(viewport()->width() - box.width() - 4, viewport()->height() - box.height() - 4, box.width(),
                       box.height());
        p.fillRect(at, QColor(255, 255, 225));
        p.setPen(Qt::black);
        p.drawText(at, Qt::AlignCenter, indicator);
    }
}

void PrintPreview::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The scroll range depends on the viewport's size, so every resize recomputes it.
    updateScrollRange();
}

void PrintPreview::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown: setShownPage(shownPage_ + 1); break;
    case Qt::Key_PageUp: setShownPage(shownPage_ - 1); break;
    case Qt::Key_Home: setShownPage(1); break;
    case Qt::Key_End: setShownPage(pageCount()); break;
    // Other keys go to the base class, which decides acceptance itself.
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

void PrintPreview::wheelEvent(QWheelEvent* event)
{
    // One notch is 120; smaller deltas round to zero and are swallowed without scrolling.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0) return event->accept();
    QScrollBar* bar = verticalScrollBar();
    // Scrolling within a page first; at its end the wheel turns to the next page.
    if (zoom_ == ZoomPageWidth && ((steps < 0 && bar->value() < bar->maximum()) || (steps > 0 && bar->value() > 0))) {
        // Wheel down (negative steps) scrolls down three single steps, 60 pixels, per notch.
        bar->setValue(bar->value() - steps * bar->singleStep() * 3);
    } else {
        // Past a page's end the wheel moves one page per notch; setShownPage stops at the first
        // and last.
        setShownPage(shownPage_ - steps);
    }
    event->accept();
}

void PrintPreview::mouseMoveEvent(QMouseEvent* event)
{
    const QRectF sheet = sheetRect();
    const double s = sheetSize().width() / sheet.width();
    // Pixels back to twips: the offset from the sheet's top-left times twips per pixel; points off
    // the sheet give negative or oversized values.
    emit pointerMoved((event->position() - sheet.topLeft()) * s);
    QAbstractScrollArea::mouseMoveEvent(event);
}

// Only a repaint is needed, as paperRect reads the scroll value itself.
void PrintPreview::scrollContentsBy(int, int) { viewport()->update(); }

}  // namespace print
