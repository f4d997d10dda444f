// The main window's backdrop and its Background Selector: the backdrop every window shows is a
// colour, the window's default colour or one of sixteen wallpapers, chosen here and written to
// the settings store as soon as a button chooses it.

#include "app/main_menu_window.h"

#include "appearance/backdrop.h"
#include "appearance/grid_background_selector.h"
#include "common/settings_store.h"
#include "common/shared.h"
#include "platform/runtime.h"
#include "platform/services.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using settings::StoredVariant;

namespace {

// defaultColorReference keeps the platform's default back colour for labels, the system button-face colour;
// it is the main window's default backdrop.
constexpr qint32 DefaultBackdropColorNumber = appearance::ButtonFaceColorNumber;

// Shows the setting in force: a wallpaper in the backdrop picture, a colour as the back colour.
// A picture that cannot be read leaves the one shown before; a setting that is no colour leaves
// the window's colour.
void reshowSetting(MainMenuWindow& w, QLabel& backdropImage)
{
    const QString text = shared::BackdropSetting.toString();
    if (appearance::isWallpaperName(text)) {
        const QPixmap picture = appearance::loadWallpaper(text);
        if (!picture.isNull()) backdropImage.setPixmap(picture);
        backdropImage.show();
    } else {
        if (const std::optional<QColor> color = appearance::backdropColor(shared::BackdropSetting))
            w.setBackColor(*color);
        backdropImage.hide();
    }
}

}  // namespace

void MainMenuWindow::buildBackgroundSelector()
{
    appearance::BackgroundSelectorHost& host = *this;
    backgroundSelector_ = std::make_unique<appearance::BackgroundSelector>(
        clientArea, QStringLiteral("backgroundSelectorPanel"), QStringLiteral("Background Selector"),
        QStringLiteral("selectorButtons"), host);
    backgroundSelectorPanel = backgroundSelector_->panel();
    thumbnails = backgroundSelector_->thumbnails();
    thumbnailFrame = backgroundSelector_->frame();
    selectorButtons = backgroundSelector_->buttons();
}

void MainMenuWindow::selectorThumbnailClicked(int index) { onThumbnailClicked(index); }

void MainMenuWindow::selectorButtonClicked(int index) { onSelectorButtonClicked(index); }

void MainMenuWindow::selectorPreview(const QString& name)
{
    // A preview only: the setting, the file and the window's colour stay as they are.
    pendingBackdrop_.clear();
    const QPixmap picture = appearance::loadWallpaper(name);
    if (!picture.isNull()) backdropImage->setPixmap(picture);
    pendingBackdrop_ = name;
    backdropImage->show();
}

QPoint MainMenuWindow::selectorPlace(const QSize& panelSize) const
{
    return {clientArea->width() / 2 - panelSize.width() / 2, titlePanel->y()};
}

void MainMenuWindow::selectorStatus(const QString& text) { setStatusText(text); }

void MainMenuWindow::selectorOpening(bool wallpaperInForce) { backdropImage->setVisible(wallpaperInForce); }

void MainMenuWindow::setBackColor(const QColor& color) { appearance::setBackColor(*clientArea, color); }

QColor MainMenuWindow::backColor() const { return clientArea->palette().color(QPalette::Window); }

void MainMenuWindow::loadBackdrop()
{
    // A failed read leaves the setting as it was.
    if (!backdropUnsaved_) settings::readSettingVariant(settings::BackdropRec, shared::BackdropSetting);
    StoredVariant& setting = shared::BackdropSetting;
    // Neither fallback is written back: the file keeps what it holds until a button saves.
    if (setting.isEmpty() || (setting.isString() && setting.toString().isEmpty()))
        setting = StoredVariant::fromLong(appearance::FirstStartBackdropNumber);
    else if (setting.isString() && rt::rtrim(setting.toString()) == QLatin1String("Def"))
        setting = StoredVariant::fromLong(DefaultBackdropColorNumber);

    reshowSetting(*this, *backdropImage);

    settings::readSettingString(settings::MainPanelColorRec, shared::CurrentPanelColor);
    if (rt::trim(shared::CurrentPanelColor).isEmpty()) shared::CurrentPanelColor = QStringLiteral("Default");

    backdropImage->setGeometry(clientArea->rect());
}

void MainMenuWindow::saveBackdrop()
{
    if (backdropChoice_ == ChoiceDefault) shared::BackdropSetting = StoredVariant::fromString(QStringLiteral("Def"));
    backdropUnsaved_ = !settings::writeSettingVariant(settings::BackdropRec, shared::BackdropSetting);
    if (backdropUnsaved_)
        platform::dialogs().message({"The background could not be saved.\rIt is shown until Quillory is closed.",
                                     "Background Selector", platform::Buttons::OKOnly, platform::Icon::Exclamation});
}

void MainMenuWindow::toggleBackgroundSelector()
{
    // The opening compares the setting without upper-casing: a hand-written "wp3" is shown at
    // start-up but hidden here, and marks no thumbnail.
    if (backgroundSelector_->toggle(shared::BackdropSetting.toString()))
        backdropSelectorOpen_ = true;
    else
        backdropSelectorOpen_ = false;
}

void MainMenuWindow::onThumbnailClicked(int index) { backgroundSelector_->chooseThumbnail(index); }

void MainMenuWindow::onSelectorButtonClicked(int index)
{
    closeBackgroundSelector();
    switch (index) {
    case 0: {  // "&Select Color Background"
        backdropImage->hide();
        std::optional<QColor> start;
        if (appearance::isWallpaperName(shared::BackdropSetting.toString()))
            start = appearance::colorFromNumber(appearance::FirstStartBackdropNumber);
        else
            start = appearance::backdropColor(shared::BackdropSetting);
        // A setting that is no colour opens the dialog on the colour the window shows.
        if (!start) start = backColor();
        setBackColor(*start);
        const std::optional<QColor> chosen = platform::dialogs().chooseColor(*start);
        if (!chosen) {
            platform::letPendingEventsRun();
            reshowSetting(*this, *backdropImage);
            platform::letPendingEventsRun();
            setStatusText("Main Menu");
            return;
        }
        shared::BackdropSetting = StoredVariant::fromLong(appearance::numberFromColor(*chosen));
        setBackColor(*chosen);
        backdropChoice_ = 0;
        setStatusText("Main Menu");
        saveBackdrop();
        break;
    }
    case 1: {  // "Use &Default Background"
        backdropImage->hide();
        shared::BackdropSetting = StoredVariant::fromLong(DefaultBackdropColorNumber);
        if (const std::optional<QColor> face = appearance::colorFromNumber(DefaultBackdropColorNumber))
            setBackColor(*face);
        backdropChoice_ = ChoiceDefault;
        saveBackdrop();
        // Stored as "Def", but held as the colour's number so other windows can apply it.
        shared::BackdropSetting = StoredVariant::fromLong(DefaultBackdropColorNumber);
        setStatusText("Main Menu");
        break;
    }
    case 2:  // "Use &Above Background"
        if (!pendingBackdrop_.isEmpty()) {
            shared::BackdropSetting = StoredVariant::fromString(pendingBackdrop_);
            backdropChoice_ = ChoiceWallpaper;
            saveBackdrop();
            // The selector may have been reopened since the preview, which hides the picture
            // under a colour setting: show what was stored, not what happens to be on screen.
            reshowSetting(*this, *backdropImage);
            setStatusText("Main Menu");
        }
        break;
    case 3:  // "&Cancel"
        reshowSetting(*this, *backdropImage);
        platform::letPendingEventsRun();
        setStatusText("Main Menu");
        break;
    default: return;
    }
    platform::letPendingEventsRun();
    backdropChoice_ = 0;
}

void MainMenuWindow::closeBackgroundSelector()
{
    if (!backdropSelectorOpen_) return;
    backgroundSelector_->close();
    backdropSelectorOpen_ = false;
}
