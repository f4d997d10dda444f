#include "appearance/backdrop.h"

#include "common/shared.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <cmath>
#include <limits>

namespace appearance {

namespace {

constexpr qint32 HighestRgbNumber = 0xFFFFFF;
constexpr quint32 SystemColorBase = 0x80000000u;

// System colour n of the stored numbers (0x80000000 + n), taken from the application's palette
// so that the defaults follow the desktop's theme as they followed the system's before.
std::optional<QColor> systemColor(quint32 index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 2: return palette.color(QPalette::Highlight);         // active title bar
    case 4: return palette.color(QPalette::Window);            // menu bar
    case 5: return palette.color(QPalette::Base);              // window background
    case 6: return palette.color(QPalette::Shadow);            // window frame
    case 7: return palette.color(QPalette::WindowText);        // menu text
    case 8: return palette.color(QPalette::Text);              // window text
    case 9: return palette.color(QPalette::HighlightedText);   // title bar text
    case 12: return palette.color(QPalette::Mid);              // application workspace
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);           // button face
    case 16: return palette.color(QPalette::Dark);             // button shadow
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);  // grey text
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);            // button highlight
    case 21: return palette.color(QPalette::Shadow);           // 3D dark shadow
    case 22: return palette.color(QPalette::Midlight);         // 3D light
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    default: return std::nullopt;
    }
}

// The built-in picture of a file name, matched without regard to case as the program folder is.
QString builtinWallpaperPath(const QString& fileName)
{
    const QDir dir(QStringLiteral(":/wallpapers"));
    const QStringList names = dir.entryList(QDir::Files);
    for (const QString& name : names)
        if (name.compare(fileName, Qt::CaseInsensitive) == 0) return dir.filePath(name);
    return {};
}

// The file a wallpaper name opens: the program folder's copy first, then the built-in one.
// The name comes from a settings record a user may have edited, so anything that could lead
// outside the program folder opens nothing.
QString wallpaperPath(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return {};
    const QString fileName = name + QStringLiteral(".jpg");
    const QString local = platform::ProgramFolder::path(fileName);
    if (QFileInfo(local).isFile()) return local;
    return builtinWallpaperPath(fileName);
}

QPixmap readPicture(const QString& name, const QSize& scaledSize)
{
    const QString path = wallpaperPath(name);
    if (path.isEmpty()) return {};
    QImageReader reader(path);
    if (scaledSize.isValid()) reader.setScaledSize(scaledSize);
    const QImage image = reader.read();
    if (image.isNull()) return {};
    return QPixmap::fromImage(image);
}

}  // namespace

std::optional<QColor> colorFromNumber(double number)
{
    if (!std::isfinite(number)) return std::nullopt;
    // A colour property takes a 32-bit number, rounded half to even as the runtime rounded.
    const double rounded = std::nearbyint(number);
    if (rounded < double(std::numeric_limits<qint32>::min()) || rounded > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    const qint32 value = qint32(rounded);
    if (value >= 0) {
        if (value > HighestRgbNumber) return std::nullopt;
        return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    }
    return systemColor(quint32(value) - SystemColorBase);
}

qint32 numberFromColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return qint32(rgb.red()) | (qint32(rgb.green()) << 8) | (qint32(rgb.blue()) << 16);
}

std::optional<QColor> backdropColor(const settings::StoredVariant& setting)
{
    if (setting.isEmpty()) return std::nullopt;
    if (setting.isNumber()) return colorFromNumber(setting.toNumber());
    // A text converts only when it is a number as a whole ("def" and wallpaper names do not).
    const QString text = rt::trim(setting.toString());
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok) return std::nullopt;
    return colorFromNumber(number);
}

bool isWallpaperName(const QString& value) { return value.left(2).toUpper() == QLatin1String("WP"); }

QPixmap loadWallpaper(const QString& name) { return readPicture(name, QSize()); }

QPixmap loadWallpaperThumbnail(const QString& name, const QSize& size)
{
    // Decoding straight to the small size never holds the full picture.
    if (size.isEmpty()) return {};
    return readPicture(name, size);
}

void applyBackdropOnLoad(QWidget& window, QLabel& image1, const QSize& area)
{
    image1.setGeometry(QRect(QPoint(0, 0), area));
    const settings::StoredVariant& setting = shared::BackdropSetting;
    if (isWallpaperName(setting.toString())) {
        // Shown by the activation. A load that runs again on the shown window (after a restore)
        // leaves the picture in sight.
        const QPixmap picture = loadWallpaper(setting.toString());
        if (!picture.isNull()) image1.setPixmap(picture);
        return;
    }
    if (const std::optional<QColor> color = backdropColor(setting)) setBackColor(window, *color);
    image1.hide();
}

void applyBackdropOnActivate(QLabel& image1)
{
    if (isWallpaperName(shared::BackdropSetting.toString())) image1.show();
}

void setBackColor(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    // A button fills its background from its own role (an option button's is the button face).
    if (widget.backgroundRole() != QPalette::Window) palette.setColor(widget.backgroundRole(), color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace appearance
