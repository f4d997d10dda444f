#pragma once
// Window sizes and positions in twips, the unit in which sizes are stored and compared.
// A window's height and width are its outer size, frame and title bar included.

class QWidget;

namespace platform {

int heightTwips(const QWidget& window);
int widthTwips(const QWidget& window);
int topTwips(const QWidget& window);
int leftTwips(const QWidget& window);
void setHeightTwips(QWidget& window, int twips);
void setWidthTwips(QWidget& window, int twips);
void moveTwips(QWidget& window, int leftTwips, int topTwips);
// Places a child widget at a position and size given in twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

}  // namespace platform
