/*
 * Builds the backup window's fixed layout in twips. On load it fits the texts, title and menu to
 * the request: a backup or a restore of either the to-do list file or one planner year file. The
 * drive and folder lists feed the path label and a rule that disables the run button while the
 * program folder itself is chosen. A backup or restore run gets the window as its RunView, through
 * which it shows status and progress and lets events run. For the whole run, lock_ points at a
 * RunLock on the stack, and while it is set the window cannot be closed and the pop-up menu does
 * not open.
 */
#include "backup/backup_window.h"

#include "appearance/backdrop.h"
#include "common/shared.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/volumes.h"
#include "platform/widgets/drive_folder_lists.h"
#include "platform/widgets/run_lock.h"
#include "platform/widgets/window_geometry.h"
#include "platform/widgets/window_keys.h"
#include "windows/working_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

using namespace shared;

namespace {

constexpr int ClientWidthTwips = 7125;
constexpr int ClientHeightTwips = 6135;
constexpr int PathGapTwips = 30;

// The divisor is held to at least 1 so that a zero ratio cannot divide by zero. At 15 twips per
// pixel, the client width of 7125 becomes 475 pixels.
int twipsToPixels(int twips) { return twips / std::max(1, platform::screen().twipsPerPixelX()); }

// The window's own backdrop picture: pale blue running into white.
QPixmap builtInPicture()
{
    QPixmap pm(403, 228);
    QPainter p(&pm);
    QLinearGradient g(0, 0, pm.width(), pm.height());
    g.setColorAt(0, QColor(0xC8, 0xDC, 0xF5));
    g.setColorAt(0.55, QColor(0xEE, 0xF4, 0xFC));
    g.setColorAt(1, Qt::white);
    p.fillRect(pm.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 150), 6));
    // Translucent white diagonals every 28 pixels. Starting at minus the height lets the first
    // stripes reach into the lower-left corner.
    for (int x = -pm.height(); x < pm.width(); x += 28) p.drawLine(x, pm.height(), x + pm.height(), 0);
    return pm;
}

// The instructions name the buttons by their captions; a label shows the words, without the "&"
// that marks a caption's access key ("&&" stays one "&").
QString withoutAccessKeys(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An "&" skips to the character after it and keeps that one, so "&Make" gives "Make" and
        // "a&&b" gives "a&b". A lone "&" at the very end has no next character and stays.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

void showLines(QLabel* label, QString text)
{
    // The texts mark their line breaks with "\r", which a QLabel does not break on.
    text.replace('\r', '\n');
    label->setText(withoutAccessKeys(text));
}

// A folder as the button rule compares it: with one slash at its end, upper-cased.
QString ruleForm(QString folder)
{
    // "/home/x" and "/home/x/" both become "/HOME/X/", so a trailing slash or a change of case
    // never makes the same folder look different.
    if (!folder.endsWith('/')) folder += '/';
    return rt::trim(folder).toUpper();
}

}  // namespace

BackupWindow::BackupWindow(const windows::BackupRequest& request, QWidget* parent) : QDialog(parent), request_(request)
{
    setObjectName("BackupWindow");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    platform::watchAccessKeys(this);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    optionsMenu = menuBar->addMenu("&Options");
    optionsMenu->setObjectName("optionsMenu");
    backupAction = optionsMenu->addAction("&Make Backup Disk", this, [this] { chooseBackup(); });
    restoreAction = optionsMenu->addAction("&Restore Files from Disk", this, [this] { chooseRestore(); });
    backupAction->setObjectName("backupAction");
    restoreAction->setObjectName("restoreAction");
    optionsMenu->addSeparator();
    exitAction = optionsMenu->addAction("E&xit", this, [this] { onExitTriggered(); });
    exitAction->setObjectName("exitAction");
    // Both commands stay disabled until onDriveChanged enables the one that fits the request.
    backupAction->setEnabled(false);
    restoreAction->setEnabled(false);

    auto* client = new QWidget(this);
    const int menuHeight = menuBar->sizeHint().height();
    // The menu bar sits above the client area, and the fixed dialog size adds its height to the
    // planned client height.
    menuBar->setGeometry(0, 0, twipsToPixels(ClientWidthTwips), menuHeight);
    client->setGeometry(0, menuHeight, twipsToPixels(ClientWidthTwips), twipsToPixels(ClientHeightTwips));
    setFixedSize(twipsToPixels(ClientWidthTwips), menuHeight + twipsToPixels(ClientHeightTwips));

    pictureLabel = new QLabel(client);
    pictureLabel->setObjectName("pictureLabel");
    pictureLabel->setScaledContents(true);
    pictureLabel->setPixmap(builtInPicture());
    platform::placeTwips(pictureLabel, 60, 0, 7005, 6075);

    mainPanel = new QFrame(client);
    mainPanel->setObjectName("mainPanel");
    mainPanel->setFrameShape(QFrame::Panel);
    mainPanel->setFrameShadow(QFrame::Raised);
    mainPanel->setAutoFillBackground(true);
    platform::placeTwips(mainPanel, 330, 350, 6465, 5485);

    auto label = [this](const QString& name, const QString& text, int l, int t, int w, int h) {
        auto* lab = new QLabel(text, mainPanel);
        lab->setObjectName(name);
        platform::placeTwips(lab, l, t, w, h);
        return lab;
    };
    topStrip = label("topStrip", "", 0, 0, 6450, 316);
    instructionsLabel = label("instructionsLabel", "", 150, 233, 6210, 1314);
    instructionsLabel->setWordWrap(true);
    instructionsLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    pathCaption = label("pathCaption", "Path:", 1305, 1547, 405, 233);
    pathCaption->adjustSize();  // the font of this system may need more than the planned width
    // Placed after the caption's planned width plus the gap; showPath moves it again using the
    // caption's real width.
    pathLabel = label("pathLabel", "", 1305 + 405 + PathGapTwips, 1547, 100, 233);
    listCaptions[0] = label("listCaptions_0", "Drives:", 330, 1931, 1455, 216);
    listCaptions[1] = label("listCaptions_1", "Folders:", 330, 2301, 1455, 216);

    driveList = new platform::DriveList(mainPanel);
    driveList->setObjectName("driveList");
    platform::placeTwips(driveList, 1830, 1885, 2850, 315);
    folderList = new platform::FolderList(mainPanel);
    folderList->setObjectName("folderList");
    platform::placeTwips(folderList, 1830, 2280, 2850, 1215);

    statusPanel = label("statusPanel", "", 90, 3694, 6300, 450);
    statusPanel->setFrameShape(QFrame::Panel);
    statusPanel->setFrameShadow(QFrame::Sunken);
    statusPanel->setAlignment(Qt::AlignCenter);
    QPalette blue = statusPanel->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    statusPanel->setPalette(blue);
    statusPanel->hide();

    progressBar = new QProgressBar(mainPanel);
    progressBar->setObjectName("progressBar");
    progressBar->setTextVisible(false);
    platform::placeTwips(progressBar, 575, 4185, 5355, 405);
    progressBar->hide();

    runButton = new QPushButton("&Make Backup", mainPanel);
    runButton->setObjectName("runButton");
    platform::placeTwips(runButton, 300, 4770, 2800, 516);
    exitButton = new QPushButton("E&xit", mainPanel);
    exitButton->setObjectName("exitButton");
    platform::placeTwips(exitButton, 3390, 4770, 2805, 516);
    // With no auto-default button, Enter does not press whichever button has focus.
    runButton->setAutoDefault(false);
    exitButton->setAutoDefault(false);

    connect(exitButton, &QPushButton::clicked, this, [this] { onExitClicked(); });
    connect(runButton, &QPushButton::clicked, this, [this] { runBackupOrRestore(); });
    connect(driveList, &platform::DriveList::driveChanged, this, [this] { onDriveChanged(); });
    connect(folderList, &platform::FolderList::pathChanged, this, [this] { onFolderChanged(); });
    // Right-clicks on these children reach their own widget, not the dialog's mouseReleaseEvent.
    // The filter catches them so the pop-up opens over them too.
    for (QWidget* w : {static_cast<QWidget*>(topStrip), static_cast<QWidget*>(exitButton),
                       static_cast<QWidget*>(runButton), static_cast<QWidget*>(mainPanel)})
        w->installEventFilter(this);
}

BackupWindow::~BackupWindow() = default;

int BackupWindow::showModal()
{
    onLoad();
    return exec();
}

void BackupWindow::onLoad()
{
    // The backdrop: a wallpaper when the setting names one and it loads, else the built-in picture.
    const QString setting = rt::rtrim(BackdropSetting.toString());
    if (appearance::isWallpaperName(setting)) {
        const QPixmap picture = appearance::loadWallpaper(setting);
        if (!picture.isNull()) pictureLabel->setPixmap(picture);
    }

    driveList->refill();
    {
        // The lists open on the program folder, which the button rule never takes as a target.
        const QSignalBlocker quiet(folderList);
        // The blocker keeps this first setPath from reaching onFolderChanged, so the path label
        // keeps the drive root set just below.
        std::ignore = folderList->setPath(platform::ProgramFolder::root());
    }
    pathLabel->setText(driveList->drive().root);
    pathLabel->adjustSize();

    // backupYear_ stays 0 for the to-do list, so only a planner run passes a year to the run
    // functions.
    if (!isToDo()) backupYear_ = rt::saturate16(qint64(request_.year));
    familyWord_ = isToDo() ? QStringLiteral("To Do Files") : rt::plainNumberText(request_.year) + " Quillory File";
    const QString& w = familyWord_;
    setWindowTitle("Backup " + w);
    showLines(instructionsLabel, "This utility allows you to make a backup disk(s) of the " + w +
                          " contained within this program.  To make the backup disk(s), first insert a blank "
                          "formatted disk in Drive a: or select location for backup, then select Drive or location "
                          "from the Drives and or Folders lists below, then Click the &Make Backup Button and follow "
                          "directions as they appear.");
    if (isRestore()) {
        setWindowTitle("Restore " + w + " from Backup Media");
        // The restore text is longer: the label moves up to the top of the panel and grows 173
        // twips.
        platform::placeTwips(instructionsLabel, 150, 60, 6210, 1314 + 173);
        showLines(instructionsLabel, "Restore " + w + " from backup media to Quillory Program.\rCAUTION: RESTORE FUNCTION WILL "
                          "FIRST ERASE ALL EXISTING " + w.toUpper() + " IN THE PROGRAM AND THEN RESTORE FILES.\r"
                          "To restore, first place backup disk in Drive a: or select backup files location, then "
                          "select Drive and or folder from the Drive/Folders lists below, then Click &Restore " + w +
                          " Button and follow directions as they appear.");
        runButton->setText("&Restore " + w);
        // Only the command that fits the request stays in the menu; the other is hidden for the
        // window's life.
        backupAction->setVisible(false);
    } else {
        restoreAction->setVisible(false);
    }
    // The folder list is still on the program folder here, so this disables the run button until
    // another folder is picked.
    applyButtonRule();

    // Centred on the main window (on the screen when there is none).
    int left = platform::screen().widthTwips() / 2 - platform::widthTwips(*this) / 2;
    int top = platform::screen().heightTwips() / 2 - platform::heightTwips(*this) / 2;
    if (QWidget* main = placement::mainWindow()) {
        // Example: a main window at left 1000 and 9000 wide, with this window 7125 wide, gives
        // 1000 + 4500 - 3562 = 1937.
        left = platform::leftTwips(*main) + platform::widthTwips(*main) / 2 - platform::widthTwips(*this) / 2;
        top = platform::topTwips(*main) + platform::heightTwips(*main) / 2 - platform::heightTwips(*this) / 2;
    }
    platform::moveTwips(*this, left, top);
    platform::letPendingEventsRun();
}

// ---- Drive and folder ---------------------------------------------------------------------------

void BackupWindow::showPath()
{
    // The caption was sized to its text in the constructor, so the path starts one gap after the
    // caption's real right edge.
    pathLabel->move(pathCaption->x() + pathCaption->width() + twipsToPixels(PathGapTwips), pathLabel->y());
    pathLabel->setText(folderList->path());
    pathLabel->adjustSize();
}

void BackupWindow::applyButtonRule()
{
    const QString program = platform::ProgramFolder::root();
    const bool sameFolder =
        ruleForm(folderList->path()) == ruleForm(program)
        || QFileInfo(folderList->path()).canonicalFilePath() == QFileInfo(program).canonicalFilePath();
    runButton->setEnabled(!sameFolder);
}

void BackupWindow::onFolderChanged()
{
    showPath();
    applyButtonRule();
}

void BackupWindow::onDriveChanged()
{
    const platform::Volume drive = driveList->drive();
    // setPath is only tried on a ready drive; a drive that is ready but whose root will not open
    // takes the same error path.
    const bool opened = drive.ready && folderList->setPath(drive.root);
    if (opened) {
        folderList->refresh();
        applyButtonRule();
    } else {
        std::ignore = platform::dialogs().message({"Device/Drive is Unavailable!", "Device/Drive Error",
                                                   platform::Buttons::OKOnly, platform::Icon::Critical});
        // Back once to the program folder's volume; a failure there is told but not chased further.
        if (!inDriveChange_) {
            inDriveChange_ = true;
            const QList<platform::Volume> all = platform::volumes().list();
            if (!all.isEmpty()) std::ignore = driveList->setDrive(all.first().root);
            inDriveChange_ = false;
        }
        // Set after any nested call, so the button stays disabled even if the nested call had
        // enabled it.
        runButton->setEnabled(false);
    }
    showPath();
    (isRestore() ? restoreAction : backupAction)->setEnabled(true);
}

// ---- Operations ---------------------------------------------------------------------------------

void BackupWindow::takeTarget()
{
    backupTarget_ = folderList->path();
    // "/media/usb" becomes "/media/usb/", so the run functions can append file names directly.
    if (!backupTarget_.endsWith('/')) backupTarget_ += '/';
}

void BackupWindow::onExitClicked() { onExitTriggered(); }

void BackupWindow::runBackupOrRestore()
{
    if (isRestore())
        chooseRestore();
    else
        chooseBackup();
}

void BackupWindow::chooseBackup()
{
    takeTarget();
    const QString questionWord = isToDo() ? QStringLiteral("To Do") : rt::numberText(backupYear_) + " Quillory";
    // The answer is kept in backupAnswer_ for the tests. Only Yes starts the run; No and Cancel
    // fall through and just hide the bar.
    backupAnswer_ = int(
        platform::dialogs().message({"This utility will first Delete all existing " + questionWord
                                         + " files\rlocated in Path: " + pathLabel->text() + "\r\rProceed?",
                                     "Delete Files", platform::Buttons::YesNoCancel, platform::Icon::Question, 2}));
    if (backupAnswer_ == platform::Yes) {
        setStatus("Deleting Old Files");
        // Lets the status text paint before the run takes over.
        platform::letPendingEventsRun();
        backup::BackupResult result;
        {
            platform::RunLock lock;
            // lock_ is set only while the lock lives. It is cleared before the block ends so it
            // never points at a destroyed lock, and while it is set the close, pop-up and
            // event-pumping paths act differently.
            lock_ = &lock;
            result = isToDo() ? backup::backupToDoFile(backupTarget_, *this)
                              : backup::backupPlannerYear(backupYear_, backupTarget_, *this);
            lock_ = nullptr;
        }
        switch (result) {
        case backup::BackupResult::GaveUp: setStatus("Backup Terminated by User"); break;
        case backup::BackupResult::Complete: setStatus("Backup Complete"); break;
        case backup::BackupResult::Failed: setStatus("Backup Failed"); break;
        }
        // Runs only after a run; a refused question leaves the pointer as it was.
        shared::showNormalPointer();
    }
    progressBar->hide();
}

void BackupWindow::chooseRestore()
{
    takeTarget();
    backup::RestoreResult result;
    {
        platform::RunLock lock;
        lock_ = &lock;
        result = isToDo() ? backup::restoreToDoFile(backupTarget_, *this)
                          : backup::restorePlannerYear(backupYear_, backupTarget_, *this);
        lock_ = nullptr;
    }
    switch (result) {
    case backup::RestoreResult::Replaced:
        // restored_ makes the window close with result 1. The run button and menu command are
        // disabled so the restored file is not replaced a second time from the same window.
        restored_ = true;
        setStatus("Restoration Completed");
        runButton->setEnabled(false);
        restoreAction->setEnabled(false);
        break;
    case backup::RestoreResult::Cancelled: setStatus("Restore Cancelled - Files Unchanged"); break;
    case backup::RestoreResult::Failed: setStatus("Restore Failed - Files Unchanged"); break;
    case backup::RestoreResult::Refused:
    case backup::RestoreResult::Declined: break;
    }
    shared::showNormalPointer();
    progressBar->hide();
}

void BackupWindow::onExitTriggered() { close(); }

void BackupWindow::closeEvent(QCloseEvent* event)
{
    // A close asked for during a run, from the title bar or from Exit, is ignored, because the run
    // is still using the window and its lock.
    if (lock_) {
        event->ignore();
        return;
    }
    event->accept();
    // The result code reaches showModal as exec's return value.
    done(restored_ ? 1 : 0);
}

// Esc does not close the window: Exit does.
void BackupWindow::reject() {}

// ---- Right-button pop-up ------------------------------------------------------------------------

void BackupWindow::popupAtPointer()
{
    // No menu during a run, so Backup or Restore cannot start a second run inside the first.
    if (!lock_) optionsMenu->exec(QCursor::pos());
}

void BackupWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) popupAtPointer();
    QDialog::mouseReleaseEvent(event);
}

bool BackupWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        popupAtPointer();
        // Returning true keeps the watched child from handling the right-button release as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- What the runs show -------------------------------------------------------------------------

void BackupWindow::setStatus(const QString& text)
{
    statusPanel->setText(text);
    // The panel starts hidden and is shown by the first status text.
    statusPanel->show();
}

// Only the text is cleared; the panel stays visible.
void BackupWindow::clearStatus() { statusPanel->clear(); }

void BackupWindow::setProgressMaximum(int maximum) { progressBar->setMaximum(maximum); }

void BackupWindow::setProgress(int value)
{
    // The bar repaints itself at once on every visible change, which would paint it for every record; with
    // its updates held it only asks for a paint, and the run's event turns paint it on their own pace.
    progressBar->setUpdatesEnabled(false);
    progressBar->setValue(value);
    progressBar->setUpdatesEnabled(true);
}

void BackupWindow::setProgressVisible(bool visible) { progressBar->setVisible(visible); }

void BackupWindow::letEventsRun(bool now)
{
    // Outside a run, all pending events run. During a run the lock decides: now runs them at once,
    // otherwise they run only when the lock finds them due.
    if (!lock_)
        platform::letPendingEventsRun();
    else if (now)
        lock_->letEventsRunNow();
    else
        lock_->letEventsRunIfDue();
}
