// The main window's backdrop and its Background Selector: the backdrop every window shows is a
// colour, the window's default colour or one of sixteen wallpapers, chosen here and written to
// the settings store as soon as a button chooses it.

#include "app/startfrm.h"

#include "appearance/backdrop.h"
#include "appearance/grid_background_selector.h"
#include "common/common1.h"
#include "common/settings_store.h"
#include "platform/runtime.h"
#include "platform/services.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using settings::StoredVariant;

namespace {

// Label1 keeps the platform's default back colour for labels, the system button-face colour;
// it is the main window's default backdrop.
constexpr qint32 Label1BackColorNumber = appearance::ButtonFaceColorNumber;

// Shows the setting in force: a wallpaper in the backdrop picture, a colour as the back colour.
// A picture that cannot be read leaves the one shown before; a setting that is no colour leaves
// the window's colour.
void reshowSetting(Startfrm& w)
{
    const QString text = Common1::BackdropSetting.toString();
    if (appearance::isWallpaperName(text)) {
        const QPixmap picture = appearance::loadWallpaper(text);
        if (!picture.isNull()) w.Image1->setPixmap(picture);
        w.Image1->show();
    } else {
        if (const std::optional<QColor> color = appearance::backdropColor(Common1::BackdropSetting))
            w.setBackColor(*color);
        w.Image1->hide();
    }
}

}  // namespace

void Startfrm::buildBackgroundSelector()
{
    appearance::BackgroundSelectorHost& host = *this;
    backgroundSelector_ = std::make_unique<appearance::BackgroundSelector>(
        FormArea, QStringLiteral("SSPanel4"), QStringLiteral("Background Selector"), QStringLiteral("Command1"), host);
    SSPanel4 = backgroundSelector_->panel();
    Image3 = backgroundSelector_->thumbnails();
    Shape2 = backgroundSelector_->frame();
    Command1 = backgroundSelector_->buttons();
}

void Startfrm::selectorThumbnailClicked(int index) { Image3_Click(index); }

void Startfrm::selectorButtonClicked(int index) { Command1_Click(index); }

void Startfrm::selectorPreview(const QString& name)
{
    // A preview only: the setting, the file and the window's colour stay as they are.
    PendingBackdrop.clear();
    const QPixmap picture = appearance::loadWallpaper(name);
    if (!picture.isNull()) Image1->setPixmap(picture);
    PendingBackdrop = name;
    Image1->show();
}

QPoint Startfrm::selectorPlace(const QSize& panelSize) const
{
    return {FormArea->width() / 2 - panelSize.width() / 2, Panel3D7->y()};
}

void Startfrm::selectorStatus(const QString& text) { setStatusText(text); }

void Startfrm::selectorOpening(bool wallpaperInForce) { Image1->setVisible(wallpaperInForce); }

void Startfrm::setBackColor(const QColor& color) { appearance::setBackColor(*FormArea, color); }

QColor Startfrm::backColor() const { return FormArea->palette().color(QPalette::Window); }

void Startfrm::LoadMainBackground()
{
    // A failed read leaves the setting as it was.
    if (!backdropUnsaved_) settings::ReadSettingVariant(settings::BackdropRec, Common1::BackdropSetting);
    StoredVariant& setting = Common1::BackdropSetting;
    // Neither fallback is written back: the file keeps what it holds until a button saves.
    if (setting.isEmpty() || (setting.isString() && setting.toString().isEmpty()))
        setting = StoredVariant::fromLong(appearance::FirstStartBackdropNumber);
    else if (setting.isString() && rt::rtrim(setting.toString()) == QLatin1String("Def"))
        setting = StoredVariant::fromLong(Label1BackColorNumber);

    reshowSetting(*this);

    settings::ReadSettingString(settings::MainPanelColorRec, Common1::CurrentPanelColor);
    if (rt::trim(Common1::CurrentPanelColor).isEmpty()) Common1::CurrentPanelColor = QStringLiteral("Default");

    Image1->setGeometry(FormArea->rect());
}

void Startfrm::SaveMainBackground()
{
    if (BackdropChoice == ChoiceDefault) Common1::BackdropSetting = StoredVariant::fromString(QStringLiteral("Def"));
    backdropUnsaved_ = !settings::WriteSettingVariant(settings::BackdropRec, Common1::BackdropSetting);
    if (backdropUnsaved_)
        platform::dialogs().message({"The background could not be saved.\rIt is shown until Quillory is closed.",
                                     "Background Selector", platform::Buttons::OKOnly, platform::Icon::Exclamation});
}

void Startfrm::mOBC_Click()
{
    // The opening compares the setting without upper-casing: a hand-written "wp3" is shown at
    // start-up but hidden here, and marks no thumbnail.
    if (backgroundSelector_->toggle(Common1::BackdropSetting.toString())) BackdropSelectorOpen = SelectorOpen;
    else BackdropSelectorOpen = 0;
}

void Startfrm::Image3_Click(int index) { backgroundSelector_->chooseThumbnail(index); }

void Startfrm::Command1_Click(int index)
{
    CloseBackgroundSelector();
    switch (index) {
    case 0: {  // "&Select Color Background"
        Image1->hide();
        std::optional<QColor> start;
        if (appearance::isWallpaperName(Common1::BackdropSetting.toString()))
            start = appearance::colorFromNumber(appearance::FirstStartBackdropNumber);
        else
            start = appearance::backdropColor(Common1::BackdropSetting);
        // A setting that is no colour opens the dialog on the colour the window shows.
        if (!start) start = backColor();
        setBackColor(*start);
        const std::optional<QColor> chosen = platform::dialogs().chooseColor(*start);
        if (!chosen) {
            platform::letPendingEventsRun();
            reshowSetting(*this);
            platform::letPendingEventsRun();
            setStatusText("Main Menu");
            return;
        }
        Common1::BackdropSetting = StoredVariant::fromLong(appearance::numberFromColor(*chosen));
        setBackColor(*chosen);
        BackdropChoice = 0;
        setStatusText("Main Menu");
        SaveMainBackground();
        break;
    }
    case 1: {  // "Use &Default Background"
        Image1->hide();
        Common1::BackdropSetting = StoredVariant::fromLong(Label1BackColorNumber);
        if (const std::optional<QColor> face = appearance::colorFromNumber(Label1BackColorNumber)) setBackColor(*face);
        BackdropChoice = ChoiceDefault;
        SaveMainBackground();
        // Stored as "Def", but held as the colour's number so other windows can apply it.
        Common1::BackdropSetting = StoredVariant::fromLong(Label1BackColorNumber);
        setStatusText("Main Menu");
        break;
    }
    case 2:  // "Use &Above Background"
        if (!PendingBackdrop.isEmpty()) {
            Common1::BackdropSetting = StoredVariant::fromString(PendingBackdrop);
            BackdropChoice = ChoiceWallpaper;
            SaveMainBackground();
            // The selector may have been reopened since the preview, which hides the picture
            // under a colour setting: show what was stored, not what happens to be on screen.
            reshowSetting(*this);
            setStatusText("Main Menu");
        }
        break;
    case 3:  // "&Cancel"
        reshowSetting(*this);
        platform::letPendingEventsRun();
        setStatusText("Main Menu");
        break;
    default:
        return;
    }
    platform::letPendingEventsRun();
    BackdropChoice = 0;
}

void Startfrm::CloseBackgroundSelector()
{
    if (BackdropSelectorOpen != SelectorOpen) return;
    backgroundSelector_->close();
    BackdropSelectorOpen = 0;
}
