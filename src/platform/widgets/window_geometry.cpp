/*
 * Converts window and child-widget geometry between twips and pixels using the screen service's
 * twips-per-pixel ratios. Reads use the frame geometry, so a window's size includes its frame. The
 * size setters subtract the frame's extra size before resizing the client area, and moves place
 * the frame's top left.
 */
#include "platform/widgets/window_geometry.h"

#include "platform/services.h"

#include <QWidget>

namespace platform {

namespace {
// Clamping to 1 keeps a zero ratio from the screen service from zeroing every read and dividing by
// zero in the setters.
int tppX() { return qMax(1, screen().twipsPerPixelX()); }
int tppY() { return qMax(1, screen().twipsPerPixelY()); }
// What the frame adds to the client area; nothing until a window manager has framed the window.
QSize frameExtra(const QWidget& w) { return w.frameGeometry().size() - w.geometry().size(); }
}  // namespace

int heightTwips(const QWidget& window) { return window.frameGeometry().height() * tppY(); }
int widthTwips(const QWidget& window) { return window.frameGeometry().width() * tppX(); }
int topTwips(const QWidget& window) { return window.frameGeometry().top() * tppY(); }
int leftTwips(const QWidget& window) { return window.frameGeometry().left() * tppX(); }

void setHeightTwips(QWidget& window, int twips)
{
    // Example: 6000 twips at 15 twips per pixel is 400 pixels, and a 30-pixel frame leaves 370 for
    // the client area; the result is never below 1 pixel.
    window.resize(window.width(), qMax(1, qRound(double(twips) / tppY()) - frameExtra(window).height()));
}

void setWidthTwips(QWidget& window, int twips)
{
    window.resize(qMax(1, qRound(double(twips) / tppX()) - frameExtra(window).width()), window.height());
}

void moveTwips(QWidget& window, int leftTwips, int topTwips)
{
    window.move(qRound(double(leftTwips) / tppX()), qRound(double(topTwips) / tppY()));
}

void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(qRound(double(left) / tppX()), qRound(double(top) / tppY()), qRound(double(width) / tppX()),
                        qRound(double(height) / tppY()));
}

}  // namespace platform
