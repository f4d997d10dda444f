/*
 * Builds a fixed-size modal about window of named child widgets placed in twips on a raised panel,
 * and routes its keys and clicks to private handlers. The constructor creates and places
 * everything. onLoad positions the window relative to the main window or the screen and fills the
 * name and rights labels. showModal calls onLoad before exec, so that order holds for each
 * showing. eventFilter dispatches key presses on the OK button and mouse releases on the button,
 * background, address label and badge; keyPressEvent maps F1 to help and swallows Esc.
 */
#include "app/about_box.h"

#include "app/main_menu_window.h"
#include "app/splash_screen.h"
#include "common/shared.h"
#include "platform/services.h"
#include "platform/widgets/window_geometry.h"
#include "platform/widgets/window_keys.h"
#include "windows/working_window.h"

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

// Window client size in twips; at 15 twips per pixel the constructor makes it 461 by 472 pixels.
constexpr int ClientWidthTwips = 6915;
constexpr int ClientHeightTwips = 7080;
// The window sits this far below the main window's centre.
constexpr int BelowCentreTwips = 200;

// Lines separated by a lone carriage return; showLines converts them into line breaks.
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
    // The parameter is a copy, so the replace leaves the constant passed in unchanged.
    text.replace('\r', '\n');
    label->setText(text);
}

// Handles queued events other than user input, so onLoad's work is processed without acting on
// clicks or keys made meanwhile.
void letEventsRun() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// The small picture that acknowledges the toolkit and links to its site.
QPixmap toolkitBadge(const QSize& size)
{
    QPixmap pm(size);
    // Transparent first, so the pixels outside the rounded corners stay clear.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x41, 0xCD, 0x52));
    // The half-pixel inset keeps the antialiased outline inside the pixmap.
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

// Opened by onOkKeyDown after the credits code; lines end with a lone carriage return.
QString AboutBox::creditsText()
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

QString AboutBox::versionText()
{
    return QStringLiteral(
        "Quillory is written by Quillory Software.\r"
        "\r"
        "Earlier editions: 2006-2025\r"
        "Current edition: Version 5.0, 2026\r"
        "Last update: December 1, 2026");
}

// The fixed-size and customise hints keep only the title, system menu and close button on the
// frame.
AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setModal(true);
    setWindowTitle("About Quillory");
    platform::watchAccessKeys(this);
    // The hook gets the window and a callback that runs onActivate; no member keeps it.
    new ActivationHook(this, [this] { onActivate(); });
    // qMax(1, …) prevents a division by zero when the screen reports zero twips per pixel.
    const int tppX = qMax(1, platform::screen().twipsPerPixelX());
    const int tppY = qMax(1, platform::screen().twipsPerPixelY());
    // Rounds to the nearest pixel rather than truncating the division.
    setFixedSize(qRound(double(ClientWidthTwips) / tppX), qRound(double(ClientHeightTwips) / tppY));
    setAutoFillBackground(true);

    // The reference label is not shown: the window only takes its back colour.
    colorReference = new QLabel(this);
    // Object names let each child be looked up by findChild.
    colorReference->setObjectName("colorReference");
    colorReference->setAutoFillBackground(true);
    QPalette refPal = colorReference->palette();
    refPal.setColor(QPalette::Window, QColor(0x2A, 0x3C, 0x66));
    colorReference->setPalette(refPal);
    platform::placeTwips(colorReference, 120, 6960, 120, 120);
    // Hidden; onLoad copies its Window colour onto the dialog.
    colorReference->hide();

    mainPanel = new QFrame(this);
    mainPanel->setObjectName("mainPanel");
    mainPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    mainPanel->setLineWidth(2);
    mainPanel->setAutoFillBackground(true);
    // The panel keeps the ordinary face colour; the window's own back colour shows as a border.
    QPalette panelPal = mainPanel->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText})
        panelPal.setColor(role, panelPal.color(role));
    mainPanel->setPalette(panelPal);
    // Inset 120 twips on each side: 120 + 6675 + 120 = 6915 wide and 120 + 6840 + 120 = 7080 high.
    // The dialog's own colour therefore frames the panel.
    platform::placeTwips(mainPanel, 120, 120, 6675, 6840);

    // Spread over the panel beneath the other controls, so it catches right-clicks on empty space.
    clickArea = new QLabel(mainPanel);
    clickArea->setObjectName("clickArea");
    // Must follow the panel's placeTwips, because it copies the panel's rect at this moment; a
    // later resize of the panel is not followed.
    clickArea->setGeometry(mainPanel->rect());

    pictureLabel = new QLabel(mainPanel);
    pictureLabel->setObjectName("pictureLabel");
    platform::placeTwips(pictureLabel, 240, 240, 2400, 1500);
    pictureLabel->setPixmap(
        QPixmap::fromImage(splashPicture()).scaled(pictureLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // An index loop, so each label's name carries its index: textLabels_0 and textLabels_1.
    for (std::size_t i = 0; i < textLabels.size(); ++i) {
        textLabels[i] = new QLabel(mainPanel);
        textLabels[i]->setObjectName(QStringLiteral("textLabels_%1").arg(i));
        textLabels[i]->setWordWrap(true);
    }
    QFont titleFont("Times New Roman");
    titleFont.setPointSize(20);
    titleFont.setBold(true);
    textLabels[0]->setFont(titleFont);
    textLabels[0]->setAlignment(Qt::AlignCenter);
    platform::placeTwips(textLabels[0], 2760, 240, 3720, 1500);
    platform::placeTwips(textLabels[1], 240, 1920, 6195, 1560);

    webSiteCaption = new QLabel("Web Site:", mainPanel);
    webSiteCaption->setObjectName("webSiteCaption");
    platform::placeTwips(webSiteCaption, 240, 3660, 1100, 300);
    webSiteLink = new QLabel(QString::fromLatin1(MainMenuWindow::WebSiteAddress), mainPanel);
    webSiteLink->setObjectName("webSiteLink");
    QPalette linkPal = webSiteLink->palette();
    linkPal.setColor(QPalette::WindowText, Qt::blue);
    webSiteLink->setPalette(linkPal);
    platform::placeTwips(webSiteLink, 1380, 3660, 5055, 300);
    // The filter turns a left-button release inside the label into opening the site.
    webSiteLink->installEventFilter(this);

    toolkitLink = new QLabel(mainPanel);
    toolkitLink->setObjectName("toolkitLink");
    platform::placeTwips(toolkitLink, 240, 4140, 1500, 600);
    // The badge takes the label's size, so the label must be placed before it is drawn.
    toolkitLink->setPixmap(toolkitBadge(toolkitLink->size()));
    toolkitLink->installEventFilter(this);

    termsLabel = new QLabel(mainPanel);
    termsLabel->setObjectName("termsLabel");
    termsLabel->setWordWrap(true);
    termsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::placeTwips(termsLabel, 240, 4920, 6195, 1140);
    termsLabel->setText(CopyingTerms);

    okButton = new QPushButton("OK", mainPanel);
    okButton->setObjectName("okButton");
    // The default button is the one Enter activates.
    okButton->setDefault(true);
    platform::placeTwips(okButton, 5100, 6180, 1335, 420);
    connect(okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });
    // The filter catches F9 and right-button releases on the button.
    okButton->installEventFilter(this);

    // Kept at the bottom of the panel's stacking order, so clicks on other controls reach them and
    // only empty space lands here.
    clickArea->lower();
    clickArea->installEventFilter(this);

    // Never put in a menu bar; the right-click handlers pop it up. As a child of the dialog, it is
    // deleted with it.
    popupMenu = new QMenu("Opt", this);
    popupMenu->setObjectName("popupMenu");
    okAction = popupMenu->addAction("OK");
    okAction->setObjectName("okAction");
    connect(okAction, &QAction::triggered, this, [this] { onPopupOkTriggered(); });
}

int AboutBox::showModal()
{
    // onLoad first, so position and texts are ready before exec shows the window.
    onLoad();
    return exec();
}

void AboutBox::onLoad()
{
    // Centred over the main window, a little below its centre; centred on the screen when
    // there is no main window.
    int left = 0;
    int top = 0;
    // With a main window 15000 by 11000 twips at 0,0 and this one 6915 by 7080: left = 7500 − 3457
    // = 4043, top = 5500 − 3540 + 200 = 2160.
    if (QWidget* main = placement::mainWindow()) {
        left = platform::leftTwips(*main) + platform::widthTwips(*main) / 2 - platform::widthTwips(*this) / 2;
        top = platform::topTwips(*main) + platform::heightTwips(*main) / 2 - platform::heightTwips(*this) / 2
              + BelowCentreTwips;
    } else {
        left = platform::screen().widthTwips() / 2 - platform::widthTwips(*this) / 2;
        top = platform::screen().heightTwips() / 2 - platform::heightTwips(*this) / 2 + BelowCentreTwips;
    }
    // The same formulas against the screen's size apply when mainWindow yields null.
    platform::moveTwips(*this, left, top);
    showLines(textLabels[0], NameAndVersion);
    showLines(textLabels[1], RightsNotice);
    QPalette pal = palette();
    // The dialog fills its own background, so this colour shows in the strip around the panel.
    pal.setColor(QPalette::Window, colorReference->palette().color(QPalette::Window));
    setPalette(pal);
    // Processes the move and text changes before exec begins.
    letEventsRun();
}

void AboutBox::onActivate() { shared::showNormalPointer(); }

// exec returns QDialog::Accepted.
void AboutBox::onOkClicked() { accept(); }

// Closing from the pop-up goes through the same path as the button.
void AboutBox::onPopupOkTriggered() { onOkClicked(); }

void AboutBox::onOkKeyDown(int key)
{
    // Other keys are left to the button.
    if (key != Qt::Key_F9) return;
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

void AboutBox::onOkMouseUp(Qt::MouseButton button, const QPoint& globalPos)
{
    // The pop-up appears at the release point, given in screen coordinates.
    if (button == Qt::RightButton) popupMenu->popup(globalPos);
}

void AboutBox::onBackgroundMouseUp(Qt::MouseButton button, const QPoint& globalPos)
{
    if (button == Qt::RightButton) popupMenu->popup(globalPos);
}

void AboutBox::openWebSite() { platform::browser().open(QString::fromLatin1(MainMenuWindow::WebSiteAddress)); }

void AboutBox::openToolkitWebSite() { platform::browser().open(QString::fromLatin1(ToolkitWebSiteAddress)); }

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == okButton && event->type() == QEvent::KeyPress) {
        onOkKeyDown(static_cast<QKeyEvent*>(event)->key());
        // Returning false passes the key on, so the button still reacts to Enter and Space.
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        // The position is in the watched widget's coordinates, so this tests the widget's own
        // rect.
        const bool inside = widget->rect().contains(mouse->position().toPoint());
        // Not consumed: the release continues to QDialog::eventFilter, so the button's own click
        // still fires after a left release.
        if (watched == okButton) {
            onOkMouseUp(mouse->button(), mouse->globalPosition().toPoint());
        } else if (watched == clickArea) {
            onBackgroundMouseUp(mouse->button(), mouse->globalPosition().toPoint());
        } else if (watched == webSiteLink && mouse->button() == Qt::LeftButton && inside) {
            openWebSite();
            // Consumed; the label gets no further handling of this release.
            return true;
        } else if (watched == toolkitLink && mouse->button() == Qt::LeftButton && inside) {
            openToolkitWebSite();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    // The window's help context: F1 anywhere in it opens the program overview.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        platform::help().showTopic(HelpContextId);
        return;
    }
    // The window closes only by its OK button or its pop-up, not by Esc.
    if (event->key() == Qt::Key_Escape) {
        // Accepted but not passed on, because QDialog::keyPressEvent would reject and close the
        // dialog on Esc.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
