#include "app/splash_screen.h"

#include "common/shared.h"
#include "platform/services.h"
#include "platform/widgets/window_geometry.h"

#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QResource>
#include <QShowEvent>
#include <QTimer>

#include <charconv>

namespace {

// How long a shown window may wait for its first paint before the pauses start regardless:
// a window that is never exposed must not hold up the start-up.
constexpr int PaintWaitMs = 500;

const char* const PicturePath = ":/art/splash.ppm";

}  // namespace

// The picture's pixels where they lie in the program: a binary PPM as the drawing tool writes it
// ("P6", width, height, 255, each separated by one white space, then three bytes a pixel), kept
// uncompressed among the resources. An image reader would load and query every image plugin
// first, which cost more than the rest of the splash together. Anything else is read by Qt.
QImage splashPicture()
{
    const QResource resource(PicturePath);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QImage(PicturePath);
    const char* at = reinterpret_cast<const char*>(resource.data());
    const char* const end = at + resource.size();
    auto field = [&](int& value) {
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc() || next == end || !QChar::isSpace(static_cast<uchar>(*next))) return false;
        at = next + 1;
        return true;
    };
    int width = 0, height = 0, maximum = 0;
    const bool plain = end - at > 3 && at[0] == 'P' && at[1] == '6' && QChar::isSpace(static_cast<uchar>(at[2]));
    if (plain) at += 3;
    if (!plain || !field(width) || !field(height) || !field(maximum) || maximum != 255 || width <= 0 || height <= 0
        || width > 4096 || height > 4096 || end - at < qint64(width) * height * 3)
        return QImage(PicturePath);
    return QImage(reinterpret_cast<const uchar*>(at), width, height, width * 3, QImage::Format_RGB888);
}

namespace {

// A text the picture already shows, kept for screen readers. It draws nothing: its letters, laid
// out and drawn in a transparent colour, showed nothing and cost start-up time.
class OverlayText : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {}
};

QLabel* overlayText(QWidget* parent, const QString& text, const QRect& area)
{
    auto* label = new OverlayText(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(area);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::transparent);
    label->setPalette(pal);
    return label;
}

}  // namespace

SplashScreen::SplashScreen(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(true);
    setWindowTitle("Quillory");
    // The size without converting the picture: it is converted only while the window is shown.
    const QSize pictureSize = splashPicture().size();
    const QSize size = pictureSize.isValid() ? pictureSize : QSize(480, 300);
    setFixedSize(size);
    // Where the picture letters its three texts (it is 480 x 300 pixels).
    productName = overlayText(this, "Quillory", QRect(215, 75, 240, 80));
    productName->setObjectName("productName");
    versionLabel = overlayText(this, "Version 5.0", QRect(270, 160, 130, 32));
    versionLabel->setObjectName("versionLabel");
    makerName = overlayText(this, "Quillory Software", QRect(255, 234, 160, 28));
    makerName->setObjectName("makerName");
}

int SplashScreen::showModal()
{
    onLoad();
    // A busy pointer would load its cursor theme as this window is made, before it can paint; the
    // pointer the caller set goes up again once the window is on screen, before the pauses.
    pointerForPauses_ = platform::pointer().current();
    if (*pointerForPauses_ != platform::PointerKind::Default) platform::pointer().set(platform::PointerKind::Default);
    return exec();
}

void SplashScreen::onLoad()
{
    platform::Screen& screen = platform::screen();
    const int top = screen.heightTwips() / 2 - platform::heightTwips(*this) / 2;
    const int left = screen.widthTwips() / 2 - platform::widthTwips(*this) / 2;
    platform::moveTwips(*this, left, top);
    platform::letPendingEventsRun();
}

void SplashScreen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous()) return;  // restored by the window system, not a new showing
    // Converted once to the screen's pixel form, so that each paint copies; not a pixmap, which
    // would stay in Qt's pixmap cache.
    if (picture_.isNull()) picture_ = splashPicture().convertToFormat(QImage::Format_RGB32);
    // Normally the first paint starts the pauses; the timer covers a window that is never exposed.
    pausesPending_ = true;
    queuePauses(PaintWaitMs);
}

void SplashScreen::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous()) return;
    // Shown once a run: neither the decoded picture nor the window's own buffer on the X server
    // (over half a megabyte each) is kept for the rest of it. The native window goes once the
    // hiding has unwound; a later showing makes a new one.
    picture_ = QImage();
    QTimer::singleShot(0, this, [this] {
        if (!isVisible()) destroy();
    });
    // Closed before its pauses: the caller still gets its pointer back.
    if (pointerForPauses_) platform::pointer().set(*pointerForPauses_);
    pointerForPauses_.reset();
}

void SplashScreen::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    if (!picture_.isNull()) painter.drawImage(rect(), picture_);
    painter.end();
    // Queued, so that the window reaches the screen before anything blocks the thread.
    if (pausesPending_) queuePauses(0);
}

void SplashScreen::queuePauses(int delayMs)
{
    QTimer::singleShot(delayMs, this, [this] {
        if (!pausesPending_ || !isVisible()) return;
        pausesPending_ = false;
        runPausesAndClose();
    });
}

void SplashScreen::runPausesAndClose()
{
    // The pauses handle no events: the caller's pointer goes up now or not at all.
    if (pointerForPauses_ && *pointerForPauses_ != platform::PointerKind::Default)
        platform::pointer().set(*pointerForPauses_);
    pointerForPauses_.reset();
    platform::letPendingEventsRun();
    shared::pauseTwoSeconds();
    shared::pauseTwoSeconds();
    platform::letPendingEventsRun();
    done(0);
}
