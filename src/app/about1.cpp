/*
 * Builds a fixed-size modal about window out of child widgets placed in twips on a raised panel,
 * and handles its keys and clicks. The constructor creates and places every widget. Form_Load then
 * positions the window and fills the two text labels. showModal runs Form_Load before exec, and
 * that order is needed before the window appears. eventFilter routes key presses on the OK button,
 * and mouse releases on the button, the background label, the address label and the badge, to the
 * handler methods. keyPressEvent takes F1 and swallows Esc.
 */
#include "app/about1.h"

#include "app/startfrm.h"
#include "common/common1.h"
#include "windows/working_window.h"
#include "platform/services.h"
#include "platform/widgets/window_geometry.h"
#include "platform/widgets/window_keys.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

// Client size in twips. The constructor divides it by the screen's twips per pixel, so at 15 twips
// per pixel the window is 461 by 472 pixels.
constexpr int ClientWidthTwips = 6915;
constexpr int ClientHeightTwips = 7080;
// The window sits this far below the main window's centre.
constexpr int BelowCentreTwips = 200;

// Each line ends with a lone carriage return, which showLines turns into a line break when
// Form_Load displays it.
const QString NameAndVersion = QStringLiteral("Quillory\rVersion 5.0");
const QString RightsNotice = QStringLiteral(
    "Quillory Software\r"
    "2006-2026\r"
    "All rights reserved.\r"
    "The grid and the print preview are built on the Qt toolkit,\r"
    "\u00A9 The Qt Company Ltd. and other contributors.");
const QString CopyingTerms = QStringLiteral(
    "Quillory may be copied and passed on free of charge for personal use, provided that it is "
    "passed on whole and unchanged, with its help and this notice. It may not be sold, or made part "
    "of anything that is sold, without the written permission of Quillory Software.");

// Labels show the carriage-return separated lines of the texts as line breaks.
void showLines(QLabel* label, QString text)
{
    // The text is taken by value, so the replace never alters the shared constant passed in.
    text.replace('\r', '\n');
    label->setText(text);
}

// Handles pending events other than mouse and keyboard input, so nothing the user does is acted on
// in the middle of Form_Load.
void letEventsRun() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// The small picture that acknowledges the toolkit and links to its site.
QPixmap toolkitBadge(const QSize& size)
{
    QPixmap pm(size);
    // The transparent fill keeps the corners outside the rounded rectangle see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x41, 0xCD, 0x52));
    // The half-pixel inset keeps the antialiased edge of the rectangle inside the pixmap.
    p.drawRoundedRect(QRectF(pm.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const QString text = QStringLiteral("Built with Qt");
    QFont font = p.font();
    font.setBold(true);
    // As large as fits; bounded, since the font may have no smaller sizes.
    for (int px = qMax(6, size.height() * 2 / 5); px > 6; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).horizontalAdvance(text) <= size.width() - 8) break;
    }
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(pm.rect(), Qt::AlignCenter, text);
    return pm;
}

}  // namespace

// Shown by Command1_KeyDown in a message box after the matching code is typed.
QString About1::creditsText()
{
    return QStringLiteral(
        "Quillory 5.0 Credits\r"
        "\r"
        "Design and programming: Quillory Software\r"
        "Help pages and pictures: Quillory Software\r"
        "Testing: Quillory Software\r"
        "Windows, grid and print preview: the Qt toolkit,\r"
        "by The Qt Company and the Qt Project\r"
        "\r"
        "Thank you for using Quillory.");
}

QString About1::versionText()
{
    return QStringLiteral(
        "Quillory is written by Quillory Software.\r"
        "\r"
        "Earlier editions: 2006-2025\r"
        "Current edition: Version 5.0, 2026\r"
        "Last update: December 1, 2026");
}

// The fixed-size hint plus the customise hint limits the title bar to a title, a system menu and a
// close button.
About1::About1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setModal(true);
    setWindowTitle("About Quillory");
    platform::watchAccessKeys(this);
    // The hook is made with the window and its callback, and is not kept in a member;
    // Form_Activate runs through that callback.
    new ActivationHook(this, [this] { Form_Activate(); });
    // qMax(1, …) keeps a zero report from the screen from dividing by zero below.
    const int tppX = qMax(1, platform::screen().twipsPerPixelX());
    const int tppY = qMax(1, platform::screen().twipsPerPixelY());
    // Dividing as double and rounding gives the nearest pixel instead of truncating.
    setFixedSize(qRound(double(ClientWidthTwips) / tppX), qRound(double(ClientHeightTwips) / tppY));
    setAutoFillBackground(true);

    // The reference label is not shown: the window only takes its back colour.
    Label2 = new QLabel(this);
    Label2->setAutoFillBackground(true);
    QPalette refPal = Label2->palette();
    refPal.setColor(QPalette::Window, QColor(0x2A, 0x3C, 0x66));
    Label2->setPalette(refPal);
    platform::placeTwips(Label2, 120, 6960, 120, 120);
    // Never shown; Form_Load reads only its Window colour.
    Label2->hide();

    SSPanel1 = new QFrame(this);
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1->setLineWidth(2);
    SSPanel1->setAutoFillBackground(true);
    // The panel keeps the ordinary face colour; the window's own back colour shows as a border.
    QPalette panelPal = SSPanel1->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText})
        panelPal.setColor(role, panelPal.color(role));
    SSPanel1->setPalette(panelPal);
    // Placed 120 twips in on every side: 120 + 6675 + 120 = 6915 and 120 + 6840 + 120 = 7080. This
    // leaves a 120-twip strip of the window's back colour around the panel.
    platform::placeTwips(SSPanel1, 120, 120, 6675, 6840);

    // Spread over the panel beneath the other controls, so it catches right-clicks on empty space.
    Label3 = new QLabel(SSPanel1);
    // Must come after the panel is placed, since it copies the panel's rect as it is now; a later
    // change to the panel's size is not followed.
    Label3->setGeometry(SSPanel1->rect());

    Image2 = new QLabel(SSPanel1);
    platform::placeTwips(Image2, 240, 240, 2400, 1500);
    // Scaled once, to the label's size at this point, keeping the aspect ratio. A resource that
    // fails to load gives a null pixmap and an empty label.
    Image2->setPixmap(QPixmap(":/art/splash.png").scaled(Image2->size(), Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation));

    // The reference to the pointer is what stores each new label into the array.
    for (QLabel*& label : Label1) {
        label = new QLabel(SSPanel1);
        label->setWordWrap(true);
    }
    QFont titleFont("Times New Roman");
    titleFont.setPointSize(20);
    titleFont.setBold(true);
    Label1[0]->setFont(titleFont);
    Label1[0]->setAlignment(Qt::AlignCenter);
    platform::placeTwips(Label1[0], 2760, 240, 3720, 1500);
    platform::placeTwips(Label1[1], 240, 1920, 6195, 1560);

    Label4 = new QLabel("Web Site:", SSPanel1);
    platform::placeTwips(Label4, 240, 3660, 1100, 300);
    Label5 = new QLabel(QString::fromLatin1(Startfrm::WebSiteAddress), SSPanel1);
    QPalette linkPal = Label5->palette();
    linkPal.setColor(QPalette::WindowText, Qt::blue);
    Label5->setPalette(linkPal);
    platform::placeTwips(Label5, 1380, 3660, 5055, 300);
    // Left-button releases inside this label open the site through eventFilter.
    Label5->installEventFilter(this);

    Image3 = new QLabel(SSPanel1);
    platform::placeTwips(Image3, 240, 4140, 1500, 600);
    // The badge is drawn at the label's current size, so the label must be placed first.
    Image3->setPixmap(toolkitBadge(Image3->size()));
    Image3->installEventFilter(this);

    Label6 = new QLabel(SSPanel1);
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::placeTwips(Label6, 240, 4920, 6195, 1140);
    Label6->setText(CopyingTerms);

    Command1 = new QPushButton("OK", SSPanel1);
    // As the default button, it is the one Enter presses.
    Command1->setDefault(true);
    platform::placeTwips(Command1, 5100, 6180, 1335, 420);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // The filter sees F9 presses and right-button releases on the button.
    Command1->installEventFilter(this);

    // Lowering keeps it beneath every sibling. Clicks on controls reach the controls; only clicks
    // on empty panel space land here.
    Label3->lower();
    Label3->installEventFilter(this);

    // The menu is never put in a menu bar; the right-click handlers pop it up. As a child of the
    // dialog, it is deleted with it.
    mO = new QMenu("Opt", this);
    mOOK = mO->addAction("OK");
    connect(mOOK, &QAction::triggered, this, [this] { mOOK_Click(); });
}

int About1::showModal()
{
    // Runs before exec, so the position and texts are set before the window first shows.
    Form_Load();
    return exec();
}

void About1::Form_Load()
{
    // Centred over the main window, a little below its centre; centred on the screen when
    // there is no main window.
    int left = 0;
    int top = 0;
    // With a main window 15000 twips wide at left 0, the left edge is 0 + 7500 − 3457 = 4043. With
    // it 11000 high at top 0, the top is 5500 − 3540 + 200 = 2160.
    if (QWidget* main = placement::mainWindow()) {
        left = platform::leftTwips(*main) + platform::widthTwips(*main) / 2 - platform::widthTwips(*this) / 2;
        top = platform::topTwips(*main) + platform::heightTwips(*main) / 2 - platform::heightTwips(*this) / 2
              + BelowCentreTwips;
    } else {
        left = platform::screen().widthTwips() / 2 - platform::widthTwips(*this) / 2;
        top = platform::screen().heightTwips() / 2 - platform::heightTwips(*this) / 2 + BelowCentreTwips;
    }
    platform::moveTwips(*this, left, top);
    showLines(Label1[0], NameAndVersion);
    showLines(Label1[1], RightsNotice);
    QPalette pal = palette();
    // Copies the hidden label's colour to the window; the window fills its own background, so the
    // colour shows as the border around the panel.
    pal.setColor(QPalette::Window, Label2->palette().color(QPalette::Window));
    setPalette(pal);
    // Lets the move and the new texts be processed before exec starts.
    letEventsRun();
}

void About1::Form_Activate() { Common1::ShowNormalPointer(); }

// exec then returns QDialog::Accepted.
void About1::Command1_Click() { accept(); }

void About1::mOOK_Click() { Command1_Click(); }

void About1::Command1_KeyDown(int key)
{
    // Any other key is left to the button's own handling.
    if (key != Qt::Key_F9) return;
    // The upper-casing makes the codes case-insensitive.
    const QString code =
        platform::dialogs().input({"Enter Code Now", "Code Box", QString(), QPoint(2800, 1800)}).toUpper();
    QString text;
    if (code == "KIWO")
        text = creditsText();
    else if (code == "QUANDEL" || code == "TORVEX")
        text = versionText();
    else
        return;
    platform::dialogs().message(
        {text, "Software Information", platform::Buttons::OKOnly, platform::Icon::Information, 1});
}

void About1::Command1_MouseUp(Qt::MouseButton button, const QPoint& globalPos)
{
    // The menu opens where the button was released.
    if (button == Qt::RightButton) mO->popup(globalPos);
}

void About1::Label3_MouseUp(Qt::MouseButton button, const QPoint& globalPos)
{
    if (button == Qt::RightButton) mO->popup(globalPos);
}

void About1::Label5_Click() { platform::browser().open(QString::fromLatin1(Startfrm::WebSiteAddress)); }

void About1::Image3_Click() { platform::browser().open(QString::fromLatin1(ToolkitWebSiteAddress)); }

bool About1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Command1 && event->type() == QEvent::KeyPress) {
        Command1_KeyDown(static_cast<QKeyEvent*>(event)->key());
        // Returning false lets the button still handle the key, so Enter and Space still click it.
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        // This test is done in the watched widget's own coordinates.
        const bool inside = widget->rect().contains(mouse->position().toPoint());
        // The button and background label are not consumed here. The event falls through to
        // QDialog::eventFilter, so the button's own click still fires.
        if (watched == Command1) {
            Command1_MouseUp(mouse->button(), mouse->globalPosition().toPoint());
        } else if (watched == Label3) {
            Label3_MouseUp(mouse->button(), mouse->globalPosition().toPoint());
        } else if (watched == Label5 && mouse->button() == Qt::LeftButton && inside) {
            Label5_Click();
            // Consumed, so the label does nothing further with the release.
            return true;
        } else if (watched == Image3 && mouse->button() == Qt::LeftButton && inside) {
            Image3_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void About1::keyPressEvent(QKeyEvent* event)
{
    // The window's help context: F1 anywhere in it opens the program overview.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        platform::help().showTopic(HelpContextId);
        return;
    }
    // The window closes only by its OK button or its pop-up, not by Esc.
    if (event->key() == Qt::Key_Escape) {
        // Accepted without calling QDialog::keyPressEvent, which would reject and close the dialog
        // on Esc.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

