#pragma once
// Colour numbers, wallpapers and the rule by which every window shows the shared backdrop.

#include "common/settings_store.h"

#include <QColor>
#include <QPixmap>
#include <QString>

#include <optional>

class QLabel;
class QWidget;

namespace appearance {

// The back colour of a label left at the platform's default: the system button-face colour.
inline constexpr qint32 ButtonFaceColorNumber = qint32(0x8000000F);
// The backdrop of a first start: hexadecimal FF0000 in the stored byte order, bright blue.
inline constexpr qint32 FirstStartBackdropNumber = 16711680;

// A colour number as stored: 0 to 16777215 is blue, green and red bytes (red lowest);
// a negative number 0x80000000 + n names system colour n (button face is 15). nullopt for a
// number that names no colour.
std::optional<QColor> colorFromNumber(double number);
qint32 numberFromColor(const QColor& color);

// The tagged backdrop setting taken as a colour number; nullopt when it holds a wallpaper
// name, any other text that is not a number as a whole, or Empty.
std::optional<QColor> backdropColor(const settings::StoredVariant& setting);

// A value counts as a wallpaper name when its first two characters, upper-cased, are "WP".
bool isWallpaperName(const QString& value);

// The picture of a wallpaper name ("WP5"): the file "WP5.jpg" of the program folder when there
// is one (found whatever its case), else the built-in picture of that name. A null pixmap when
// neither exists or the file cannot be read.
QPixmap loadWallpaper(const QString& name);
// The same, decoded straight to `size` (stretched), so the full picture is never held;
// a null pixmap for an empty size.
QPixmap loadWallpaperThumbnail(const QString& name, const QSize& size);

// How a working window (planner, to-do list, calendar maker) shows the backdrop. `image1` is its
// backdrop picture, placed at 0, 0; `window` the widget that carries its back colour.
// On load: the picture is sized to `area` (the main window's size, which the working window takes
// over) and takes the wallpaper, which the activation shows; a colour setting becomes the window's
// back colour and hides the picture.
void applyBackdropOnLoad(QWidget& window, QLabel& image1, const QSize& area);
// On activation: a wallpaper setting shows the picture.
void applyBackdropOnActivate(QLabel& image1);
// Sets a widget's back colour (it fills its background with it). The colour passes to children
// that fill their own background and have not been given a colour of their own.
void setBackColor(QWidget& widget, const QColor& color);

}  // namespace appearance
