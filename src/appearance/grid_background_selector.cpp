// The background selector panel shared by the main window, the planner and the to-do window.

#include "appearance/grid_background_selector.h"

#include "appearance/backdrop.h"
#include "common/shared.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/window_geometry.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>

namespace appearance {

namespace {

// Layout, in twips.
constexpr int ThumbLeft = 240;
constexpr int ThumbTop = 480;
constexpr int ThumbWidth = 1200;
constexpr int ThumbHeight = 900;
constexpr int ThumbGap = 150;
constexpr int FrameMargin = 30;  // the frame surrounds a thumbnail by this much on every side
// Worked in twips: the buttons start 240 below the fourth thumbnail row, at 480 + 4·900 + 3·150 +
// 240 = 4770.
constexpr int ButtonTop = ThumbTop + 4 * ThumbHeight + 3 * ThumbGap + 240;
constexpr int ButtonWidth = 2600;
constexpr int ButtonHeight = 420;
constexpr int ButtonGap = 90;
// Four thumbnails and three gaps with the left margin repeated on the right: 240 + 4800 + 450 +
// 240 = 5730 twips wide.
constexpr int PanelWidth = ThumbLeft + 4 * ThumbWidth + 3 * ThumbGap + ThumbLeft;
// Two button rows, their gap and a bottom margin under ButtonTop: 4770 + 840 + 90 + 180 = 5880
// twips high.
constexpr int PanelHeight = ButtonTop + 2 * ButtonHeight + ButtonGap + 180;

// A picture that reports a left click, as the thumbnails do.
class ClickableLabel : public QLabel {
public:
    // The callback is held by value and runs only on a completed left click, never on press alone.
    ClickableLabel(QWidget* parent, std::function<void()> onClick) : QLabel(parent), onClick_(std::move(onClick)) {}

protected:
    // Remembers whether this press was a left one, so a release can tell a click from a drag that
    // began elsewhere.
    void mousePressEvent(QMouseEvent* event) override
    {
        pressed_ = event->button() == Qt::LeftButton;
        QLabel::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A click needs a left press on this label and a left release still inside it; releasing
        // outside cancels it.
        const bool click =
            pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        // Cleared before the callback runs, so a callback that opens a dialog cannot leave a stale
        // press behind.
        pressed_ = false;
        QLabel::mouseReleaseEvent(event);
        // The base handler runs first and the callback last, as the callback may close or rebuild
        // the panel.
        if (click && onClick_) onClick_();
    }

private:
    std::function<void()> onClick_;
    bool pressed_ = false;
};

// Twips to pixels, rounded, with the divisor held at least 1 so a zero screen ratio cannot divide
// by zero: 30 twips at 15 twips per pixel give 2 pixels.
int pixelsX(int twips) { return qRound(double(twips) / qMax(1, platform::screen().twipsPerPixelX())); }
int pixelsY(int twips) { return qRound(double(twips) / qMax(1, platform::screen().twipsPerPixelY())); }

}  // namespace

// Builds every child at once and leaves the panel hidden; the thumbnails stay empty until toggle
// loads them.
BackgroundSelector::BackgroundSelector(QWidget* parent, const QString& panelName, const QString& caption,
                                       const QString& buttonName, BackgroundSelectorHost& host)
    : host_(host), caption_(caption)
{
    panel_ = new QFrame(parent);
    panel_->setObjectName(panelName);
    panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel_->setLineWidth(2);
    // Its own colour, so a colour given to the window does not pass to it.
    if (const std::optional<QColor> face = colorFromNumber(ButtonFaceColorNumber)) setBackColor(*panel_, *face);
    platform::placeTwips(panel_, 0, 0, PanelWidth, PanelHeight);

    auto* title = new QLabel(caption, panel_);
    title->setObjectName(panelName + QStringLiteral("Caption"));
    title->setAlignment(Qt::AlignCenter);
    QFont captionFont = title->font();
    captionFont.setBold(true);
    title->setFont(captionFont);
    // The title spans the thumbnail area, 5730 − 2·240 = 5250 twips wide, above the first row at
    // 480.
    platform::placeTwips(title, ThumbLeft, 90, PanelWidth - 2 * ThumbLeft, 300);

    // The frame is made before the thumbnails so that they lie over it and only its rim shows.
    frame_ = new QFrame(panel_);
    frame_->setObjectName("thumbnailFrame");
    frame_->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame_->setLineWidth(2);
    // 1260 by 960 twips, a FrameMargin larger than a thumbnail on each side; it sits at the origin
    // until frameThumbnail moves it.
    platform::placeTwips(frame_, 0, 0, ThumbWidth + 2 * FrameMargin, ThumbHeight + 2 * FrameMargin);
    frame_->hide();

    for (int i = 0; i < int(thumbnails_.size()); ++i) {
        // The click only reports the index to the host; the host decides whether to call
        // chooseThumbnail.
        auto* thumbnail = new ClickableLabel(panel_, [this, i] { host_.selectorThumbnailClicked(i); });
        thumbnail->setObjectName(QStringLiteral("thumbnails_%1").arg(i));
        thumbnail->setScaledContents(true);
        thumbnail->setCursor(Qt::PointingHandCursor);
        setAppearance(thumbnail, 1);
        // Index i goes to column i % 4 and row i / 4: thumbnail 6 lands at x = 240 + 2·1350 =
        // 2940, y = 480 + 1·1050 = 1530.
        platform::placeTwips(thumbnail, ThumbLeft + (i % 4) * (ThumbWidth + ThumbGap),
                             ThumbTop + (i / 4) * (ThumbHeight + ThumbGap), ThumbWidth, ThumbHeight);
        thumbnails_[i] = thumbnail;
    }

    const char* const captions[] = {"&Select Color Background", "Use &Default Background", "Use &Above Background",
                                    "&Cancel"};
    for (int i = 0; i < int(buttons_.size()); ++i) {
        auto* button = new QPushButton(captions[i], panel_);
        button->setObjectName(buttonName + QStringLiteral("_%1").arg(i));
        // Even buttons sit at the left margin and odd ones at 240 + 5250 − 2600 = 2890, so their
        // right edge meets the right margin; buttons 2 and 3 form the second row at 4770 + 510 =
        // 5280.
        platform::placeTwips(button, ThumbLeft + (i % 2) * (PanelWidth - 2 * ThumbLeft - ButtonWidth),
                             ButtonTop + (i / 2) * (ButtonHeight + ButtonGap), ButtonWidth, ButtonHeight);
        // panel_ is the connection's context, so the connection ends with the panel.
        QObject::connect(button, &QPushButton::clicked, panel_, [this, i] { host_.selectorButtonClicked(i); });
        buttons_[i] = button;
    }
    // Nothing to use until a thumbnail has been clicked.
    buttons_[2]->setEnabled(false);

    panel_->hide();
}

// wallpaperName(3) gives "WP3"; the number is not range-checked.
QString BackgroundSelector::wallpaperName(int number) { return QStringLiteral("WP%1").arg(number); }

int BackgroundSelector::markedThumbnail(const QString& setting)
{
    // Compared without upper-casing: a hand-written "wp3" is a wallpaper elsewhere but marks
    // nothing here. A number outside 1 to 16 points at no thumbnail.
    if (setting.left(2) != QLatin1String("WP")) return -1;
    // The digits after "WP", less one, are kept only as 0 to 15: "WP12" marks thumbnail 11, "WP17"
    // gives 16 and so -1.
    const int k = rt::saturate16(rt::leadingNumber(setting.mid(2)) - 1);
    return k >= 0 && k < 16 ? k : -1;
}

void BackgroundSelector::setAppearance(QLabel* thumbnail, int appearance)
{
    // Appearance 1 is the raised 3D border; 0 the flat one that marks the chosen thumbnail.
    thumbnail->setProperty("Appearance", appearance);
    if (appearance == 1) {
        thumbnail->setFrameStyle(QFrame::Panel | QFrame::Raised);
        thumbnail->setLineWidth(2);
    } else {
        thumbnail->setFrameStyle(QFrame::Box | QFrame::Plain);
        thumbnail->setLineWidth(1);
    }
}

void BackgroundSelector::frameThumbnail(int index)
{
    const QLabel* thumbnail = thumbnails_[index];
    // The frame goes up and left by the margin in pixels, so it surrounds the thumbnail at its
    // current pixel place.
    frame_->move(thumbnail->x() - pixelsX(FrameMargin), thumbnail->y() - pixelsY(FrameMargin));
}

// isHidden reflects the panel's own hide state, whatever its parent shows.
bool BackgroundSelector::isOpen() const { return !panel_->isHidden(); }

bool BackgroundSelector::toggle(const QString& setting)
{
    // Every thumbnail is reloaded at its current size and reset to raised before the open check,
    // so a closing call also loads them.
    shared::showBusyPointer();
    for (int n = 1; n <= int(thumbnails_.size()); ++n) {
        QLabel* thumbnail = thumbnails_[n - 1];
        thumbnail->setPixmap(loadWallpaperThumbnail(wallpaperName(n), thumbnail->size()));
        setAppearance(thumbnail, 1);
    }
    platform::letPendingEventsRun();
    frame_->hide();

    if (isOpen()) {
        // close clears the pictures just loaded.
        close();
        shared::showNormalPointer();
        return false;
    }

    // The host writes the status first, then gets the opening notice, then the setting's thumbnail
    // is framed.
    host_.selectorStatus(caption_);
    host_.selectorOpening(setting.left(2) == QLatin1String("WP"));
    if (const int k = markedThumbnail(setting); k >= 0) {
        setAppearance(thumbnails_[k], 0);
        frameThumbnail(k);
        frame_->show();
    }

    platform::letPendingEventsRun();
    // The host places the panel after pending events have run, using the panel's size.
    panel_->move(host_.selectorPlace(panel_->size()));
    panel_->show();
    // Raised so the panel covers any sibling drawn over the same area.
    panel_->raise();
    shared::showNormalPointer();
    return true;
}

void BackgroundSelector::chooseThumbnail(int index)
{
    // An index outside 0 to 15 leaves the buttons, the frame and the preview as they were.
    if (index < 0 || index >= int(thumbnails_.size())) return;
    buttons_[2]->setEnabled(true);
    frame_->hide();
    // Every thumbnail is raised again before one is flattened, so at most one shows as chosen.
    for (QLabel* thumbnail : thumbnails_) setAppearance(thumbnail, 1);
    frameThumbnail(index);
    setAppearance(thumbnails_[index], 0);
    // Thumbnail index 0 previews "WP1".
    host_.selectorPreview(wallpaperName(index + 1));
    frame_->show();
    platform::letPendingEventsRun();
}

void BackgroundSelector::close()
{
    // Clearing the pixmaps releases the sixteen pictures until the next toggle loads them.
    panel_->hide();
    // The pictures are held only while the selector is open.
    for (QLabel* thumbnail : thumbnails_) thumbnail->clear();
}

}  // namespace appearance
