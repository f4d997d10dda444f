// The main window's backdrop and its Background Selector: the backdrop every window shows is a
// colour, the window's default colour or one of sixteen wallpapers, chosen here and written to
// the settings store as soon as a button chooses it.

#include "app/startfrm.h"

#include "appearance/backdrop.h"
#include "common/common1.h"
#include "common/settings_store.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/window_geometry.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>

using settings::StoredVariant;

namespace {

// Selector layout, in twips. The panel sits at the top edge of the title panel and fits inside it.
constexpr int ThumbLeft = 240;
constexpr int ThumbTop = 480;
constexpr int ThumbWidth = 1200;
constexpr int ThumbHeight = 900;
constexpr int ThumbGap = 150;
constexpr int FrameMargin = 30;  // the frame surrounds a thumbnail by this much on every side
constexpr int ButtonTop = ThumbTop + 4 * ThumbHeight + 3 * ThumbGap + 240;
constexpr int ButtonWidth = 2600;
constexpr int ButtonHeight = 420;
constexpr int ButtonGap = 90;
constexpr int PanelWidth = ThumbLeft + 4 * ThumbWidth + 3 * ThumbGap + ThumbLeft;
constexpr int PanelHeight = ButtonTop + 2 * ButtonHeight + ButtonGap + 180;

// Label1 keeps the platform's default back colour for labels, the system button-face colour;
// it is the main window's default backdrop.
constexpr qint32 Label1BackColorNumber = appearance::ButtonFaceColorNumber;

// A picture that reports a left click, as the thumbnails do.
class ClickableLabel : public QLabel {
public:
    ClickableLabel(QWidget* parent, std::function<void()> onClick) : QLabel(parent), onClick_(std::move(onClick)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        pressed_ = event->button() == Qt::LeftButton;
        QLabel::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool click =
            pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        pressed_ = false;
        QLabel::mouseReleaseEvent(event);
        if (click && onClick_) onClick_();
    }

private:
    std::function<void()> onClick_;
    bool pressed_ = false;
};

int pixelsX(int twips) { return qRound(double(twips) / qMax(1, platform::screen().twipsPerPixelX())); }
int pixelsY(int twips) { return qRound(double(twips) / qMax(1, platform::screen().twipsPerPixelY())); }

// Appearance 1 is the raised 3D border; 0 the flat one that marks the chosen thumbnail.
void setAppearance(QLabel* thumbnail, int appearance)
{
    thumbnail->setProperty("Appearance", appearance);
    if (appearance == 1) {
        thumbnail->setFrameStyle(QFrame::Panel | QFrame::Raised);
        thumbnail->setLineWidth(2);
    } else {
        thumbnail->setFrameStyle(QFrame::Box | QFrame::Plain);
        thumbnail->setLineWidth(1);
    }
}

QString wallpaperName(int number) { return QStringLiteral("WP%1").arg(number); }

// Frames a thumbnail: the frame's top left corner lies FrameMargin twips above and left of it.
void frameThumbnail(QFrame* shape, const QLabel* thumbnail)
{
    shape->move(thumbnail->x() - pixelsX(FrameMargin), thumbnail->y() - pixelsY(FrameMargin));
}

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
    SSPanel4 = new QFrame(FormArea);
    SSPanel4->setObjectName("SSPanel4");
    SSPanel4->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel4->setLineWidth(2);
    // Its own colour, so the backdrop colour given to the window does not pass to it.
    if (const std::optional<QColor> face = appearance::colorFromNumber(Label1BackColorNumber))
        appearance::setBackColor(*SSPanel4, *face);
    platform::placeTwips(SSPanel4, 0, 0, PanelWidth, PanelHeight);

    auto* caption = new QLabel("Background Selector", SSPanel4);
    caption->setObjectName("SSPanel4Caption");
    caption->setAlignment(Qt::AlignCenter);
    QFont captionFont = caption->font();
    captionFont.setBold(true);
    caption->setFont(captionFont);
    platform::placeTwips(caption, ThumbLeft, 90, PanelWidth - 2 * ThumbLeft, 300);

    // The frame is made before the thumbnails so that they lie over it and only its rim shows.
    Shape2 = new QFrame(SSPanel4);
    Shape2->setObjectName("Shape2");
    Shape2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape2->setLineWidth(2);
    platform::placeTwips(Shape2, 0, 0, ThumbWidth + 2 * FrameMargin, ThumbHeight + 2 * FrameMargin);
    Shape2->hide();

    for (int i = 0; i < int(Image3.size()); ++i) {
        auto* thumbnail = new ClickableLabel(SSPanel4, [this, i] { Image3_Click(i); });
        thumbnail->setObjectName(QStringLiteral("Image3_%1").arg(i));
        thumbnail->setScaledContents(true);
        thumbnail->setCursor(Qt::PointingHandCursor);
        setAppearance(thumbnail, 1);
        platform::placeTwips(thumbnail, ThumbLeft + (i % 4) * (ThumbWidth + ThumbGap),
                             ThumbTop + (i / 4) * (ThumbHeight + ThumbGap), ThumbWidth, ThumbHeight);
        Image3[i] = thumbnail;
    }

    const char* const captions[] = {"&Select Color Background", "Use &Default Background", "Use &Above Background",
                                    "&Cancel"};
    for (int i = 0; i < int(Command1.size()); ++i) {
        auto* button = new QPushButton(captions[i], SSPanel4);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        platform::placeTwips(button, ThumbLeft + (i % 2) * (PanelWidth - 2 * ThumbLeft - ButtonWidth),
                   ButtonTop + (i / 2) * (ButtonHeight + ButtonGap), ButtonWidth, ButtonHeight);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[i] = button;
    }
    // Nothing to use until a thumbnail has been clicked.
    Command1[2]->setEnabled(false);

    SSPanel4->hide();
}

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
    Common1::ShowBusyPointer();
    // Loaded even when this call only closes the selector again.
    for (int n = 1; n <= int(Image3.size()); ++n) {
        QLabel* thumbnail = Image3[n - 1];
        thumbnail->setPixmap(appearance::loadWallpaperThumbnail(wallpaperName(n), thumbnail->size()));
        setAppearance(thumbnail, 1);
    }
    platform::letPendingEventsRun();
    Shape2->hide();

    if (!SSPanel4->isHidden()) {
        CloseBackgroundSelector();
        Common1::ShowNormalPointer();
        return;
    }

    setStatusText("Background Selector");
    // Marked without upper-casing: a hand-written "wp3" is a wallpaper elsewhere but not here.
    const QString text = Common1::BackdropSetting.toString();
    if (text.left(2) == QLatin1String("WP")) {
        Image1->show();
        // A number outside 1 to 16 points at no thumbnail, so nothing is marked.
        const int k = rt::saturate16(rt::leadingNumber(text.mid(2)) - 1);
        if (k >= 0 && k < int(Image3.size())) {
            setAppearance(Image3[k], 0);
            frameThumbnail(Shape2, Image3[k]);
            Shape2->show();
        }
    } else {
        Image1->hide();
    }

    platform::letPendingEventsRun();
    SSPanel4->move(FormArea->width() / 2 - SSPanel4->width() / 2, Panel3D7->y());
    SSPanel4->show();
    SSPanel4->raise();
    BackdropSelectorOpen = SelectorOpen;
    Common1::ShowNormalPointer();
}

void Startfrm::Image3_Click(int index)
{
    if (index < 0 || index >= int(Image3.size())) return;
    Command1[2]->setEnabled(true);
    Shape2->hide();
    for (QLabel* thumbnail : Image3) setAppearance(thumbnail, 1);
    frameThumbnail(Shape2, Image3[index]);
    PendingBackdrop.clear();
    setAppearance(Image3[index], 0);

    // A preview only: the setting, the file and the window's colour stay as they are.
    const QString name = wallpaperName(index + 1);
    const QPixmap picture = appearance::loadWallpaper(name);
    if (!picture.isNull()) Image1->setPixmap(picture);
    PendingBackdrop = name;
    Image1->show();
    Shape2->show();
    platform::letPendingEventsRun();
}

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
    SSPanel4->hide();
    // The pictures are held only while the selector is open.
    for (QLabel* thumbnail : Image3) thumbnail->clear();
    BackdropSelectorOpen = 0;
}
