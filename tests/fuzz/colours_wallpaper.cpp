// The colour and wallpaper records: any bytes as a colour file (GColor1 to GColor3) or as the
// backdrop file GKOLV1, read as the windows and the main menu read them; a colour number read
// keeps its number through its text, and a picture outside the program folder is never opened.

#include "fuzz_support.h"

#include "appearance/backdrop.h"
#include "appearance/window_colors.h"
#include "common/settings_store.h"
#include "platform/runtime.h"

#include <QDir>
#include <QImage>
#include <QPixmap>

namespace {

// A picture in the folder above the program folder, of a size no wallpaper has: a wallpaper name
// that climbs out of the program folder ("WP/../../x") would find it.
constexpr QSize OutsideSize(7, 3);

void placeOutsidePictures()
{
    QImage image(OutsideSize, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (const char* name : {"x", "WP", "WPx", "wp1", "WP1"})
        if (!image.save(fuzz::outside() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".jpg"), "JPG"))
            fuzz::fail("cannot write the outside picture");
    // "WP" as a folder of the program folder, so that "WP/../../x" is a path the system resolves.
    QDir().mkpath(fuzz::path(QStringLiteral("WP")));
}

void checkPicture(const QString& name)
{
    const QPixmap whole = appearance::loadWallpaper(name);
    fuzz::check(whole.isNull() || whole.size() != OutsideSize, "a picture outside the program folder was opened", name);
    const QPixmap thumb = appearance::loadWallpaperThumbnail(name, QSize(5, 5));
    fuzz::check(thumb.isNull() || thumb.size() == QSize(5, 5), "a thumbnail of the wrong size", name);
    fuzz::check(whole.isNull() == thumb.isNull(), "a wallpaper opens whole but not as a thumbnail", name);
}

void checkColourText(const QString& text)
{
    const std::optional<qint32> number = appearance::colorNumberFromText(rt::rtrim(text));
    if (!number) return;
    fuzz::check(appearance::colorNumberFromText(appearance::colorNumberText(*number)) == number,
                "a colour number changed through its text", text);
    std::ignore = appearance::colorFromNumber(*number);
}

constexpr settings::SettingKey ColourRecords[] = {
    settings::ToDoPanelColorRec,        settings::ToDoGridBackgroundRec, settings::ToDoGridTextColorRec,
    settings::MainPanelColorRec,        settings::PlannerPanelColorRec,  settings::PlannerTextColorRec,
    settings::PlannerGridBackgroundRec, settings::CalendarPanelColorRec,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool placed = [] {
        placeOutsidePictures();
        return true;
    }();
    Q_UNUSED(placed);
    if (size < 1) return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0: {
        // The backdrop record, as the main menu loads it.
        fuzz::writeFile(QString::fromLatin1(settings::GKOLV1.name), rest);
        settings::StoredVariant setting;
        if (!settings::readSettingVariant(settings::BackdropRec, setting)) return 0;
        std::ignore = appearance::backdropColor(setting);
        if (appearance::isWallpaperName(setting.toString())) checkPicture(setting.toString());
        break;
    }
    case 1: {
        // Every colour record of the three colour files.
        for (const settings::SettingsFile& file : {settings::GColor1, settings::GColor2, settings::GColor3})
            fuzz::writeFile(QString::fromLatin1(file.name), rest);
        for (const settings::SettingKey& key : ColourRecords) {
            QString text;
            if (settings::readSettingString(key, text)) checkColourText(text);
        }
        break;
    }
    default:
        // A wallpaper name however it came: the selector's list, an edited record.
        checkPicture(QString::fromUtf8(rest));
        checkColourText(QString::fromUtf8(rest));
        break;
    }
    return 0;
}
