/*
 * A modal dialog that makes a backup of, or restores, either one planner year's files or the to-do
 * file, as the globals BackupFileCode and BackupMode choose. showModal runs Form_Load, which sets
 * the backdrop, opens the drive and folder lists on the program folder, writes the texts for the
 * mode and centres the window, and then enters exec. The lists choose the target folder, and the
 * main button stays disabled while that folder is the program folder. A run copies the folder into
 * BackupTarget and hands the dialog to a backup or restore function. The run holds a RunLock
 * through lock_, and while lock_ is set the window will not close and shows no pop-up menu.
 * Closing resets the mode globals and ends exec with 1 only after a restore replaced files.
 */
#include "backup/backup1.h"

#include "appearance/backdrop.h"
#include "common/common1.h"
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

using namespace Common1;

namespace {

// The client area's size in twips. The window is fixed at this size plus the menu bar's height.
constexpr int ClientWidthTwips = 7125;
constexpr int ClientHeightTwips = 6135;
constexpr int PathGapTwips = 30;

// Divides by the horizontal twips per pixel, which is clamped to at least 1 so that a zero never
// divides. For example, 7125 twips at 15 twips per pixel gives 475 pixels. Heights also use this
// horizontal ratio.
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
    // Each line runs at 45 degrees from (x, height) to (x + height, 0). Starting x at -height lets
    // the first stripes cover the top-left corner. The stripes are 28 pixels apart and
    // half-transparent white.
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
        // An "&" that has a character after it is dropped and that character is kept, so "E&xit"
        // becomes "Exit" and "&&" becomes "&". An "&" at the very end stays, because the i + 1
        // test fails.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

void showLines(QLabel* label, QString text)
{
    // The texts break lines with '\r', and the label needs '\n'.
    text.replace('\r', '\n');
    label->setText(withoutAccessKeys(text));
}

// A folder as the button rule compares it: with one slash at its end, upper-cased.
QString ruleForm(QString folder)
{
    // For example, "c:/quillory" and "C:/Quillory/" both become "C:/QUILLORY/", so case and a
    // trailing slash do not matter.
    if (!folder.endsWith('/')) folder += '/';
    return rt::trim(folder).toUpper();
}

// Both to-do codes count; every other code means a planner year.
bool isToDo() { return BackupFileCode == BackUpToDoFile || BackupFileCode == RestoreToDoFile; }

}  // namespace

Backup1::Backup1(QWidget* parent) : QDialog(parent)
{
    setObjectName("Backup1");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    platform::watchAccessKeys(this);

    menuBar = new QMenuBar(this);
    mO = menuBar->addMenu("&Options");
    mO->setObjectName("mO");
    mOM = mO->addAction("&Make Backup Disk", this, [this] { mOM_Click(); });
    mOR = mO->addAction("&Restore Files from Disk", this, [this] { mOR_Click(); });
    mO->addSeparator();
    mOE = mO->addAction("E&xit", this, [this] { mOE_Click(); });
    // Both commands start disabled. Drive1_Change enables the one for the current mode.
    mOM->setEnabled(false);
    mOR->setEnabled(false);

    auto* client = new QWidget(this);
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, twipsToPixels(ClientWidthTwips), menuHeight);
    client->setGeometry(0, menuHeight, twipsToPixels(ClientWidthTwips), twipsToPixels(ClientHeightTwips));
    setFixedSize(twipsToPixels(ClientWidthTwips), menuHeight + twipsToPixels(ClientHeightTwips));

    Image1 = new QLabel(client);
    Image1->setScaledContents(true);
    Image1->setPixmap(builtInPicture());
    platform::placeTwips(Image1, 60, 0, 7005, 6075);

    SSPanel1 = new QFrame(client);
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Raised);
    SSPanel1->setAutoFillBackground(true);
    platform::placeTwips(SSPanel1, 330, 350, 6465, 5485);

    auto label = [this](const QString& text, int l, int t, int w, int h) {
        auto* lab = new QLabel(text, SSPanel1);
        platform::placeTwips(lab, l, t, w, h);
        return lab;
    };
    Label3 = label("", 0, 0, 6450, 316);
    Label1 = label("", 150, 233, 6210, 1314);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Label4 = label("Path:", 1305, 1547, 405, 233);
    Label4->adjustSize();  // the font of this system may need more than the planned width
    // Label5 is placed at Label4's planned width here. showPath moves it once Label4's real width
    // is known.
    Label5 = label("", 1305 + 405 + PathGapTwips, 1547, 100, 233);
    Label2[0] = label("Drives:", 330, 1931, 1455, 216);
    Label2[1] = label("Folders:", 330, 2301, 1455, 216);

    Drive1 = new platform::DriveList(SSPanel1);
    Drive1->setObjectName("Drive1");
    platform::placeTwips(Drive1, 1830, 1885, 2850, 315);
    Dir1 = new platform::FolderList(SSPanel1);
    Dir1->setObjectName("Dir1");
    platform::placeTwips(Dir1, 1830, 2280, 2850, 1215);

    // The status panel is a framed label in blue. It stays hidden until setStatus first shows it.
    SSPanel2 = label("", 90, 3694, 6300, 450);
    SSPanel2->setFrameShape(QFrame::Panel);
    SSPanel2->setFrameShadow(QFrame::Sunken);
    SSPanel2->setAlignment(Qt::AlignCenter);
    QPalette blue = SSPanel2->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    SSPanel2->setPalette(blue);
    SSPanel2->hide();

    ProgressBar1 = new QProgressBar(SSPanel1);
    ProgressBar1->setTextVisible(false);
    platform::placeTwips(ProgressBar1, 575, 4185, 5355, 405);
    ProgressBar1->hide();

    SSCommand2 = new QPushButton("&Make Backup", SSPanel1);
    SSCommand2->setObjectName("SSCommand2");
    platform::placeTwips(SSCommand2, 300, 4770, 2800, 516);
    SSCommand1 = new QPushButton("E&xit", SSPanel1);
    SSCommand1->setObjectName("SSCommand1");
    platform::placeTwips(SSCommand1, 3390, 4770, 2805, 516);
    // With autoDefault off, pressing Enter in the dialog does not press either button.
    SSCommand2->setAutoDefault(false);
    SSCommand1->setAutoDefault(false);

    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
    connect(Drive1, &platform::DriveList::driveChanged, this, [this] { Drive1_Change(); });
    connect(Dir1, &platform::FolderList::pathChanged, this, [this] { Dir1_Change(); });
    // A right-button release over these four controls opens the Options menu through eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(SSCommand1),
                       static_cast<QWidget*>(SSCommand2), static_cast<QWidget*>(SSPanel1)})
        w->installEventFilter(this);
}

Backup1::~Backup1() = default;

int Backup1::showModal()
{
    // Form_Load runs before exec, so the texts, the lists and the position are set before the
    // window shows.
    Form_Load();
    return exec();
}

void Backup1::Form_Load()
{
    // The backdrop: a wallpaper when the setting names one and it loads, else the built-in picture.
    const QString setting = rt::rtrim(BackdropSetting.toString());
    // A wallpaper that fails to load gives a null picture, and the built-in picture then stays.
    if (appearance::isWallpaperName(setting)) {
        const QPixmap picture = appearance::loadWallpaper(setting);
        if (!picture.isNull()) Image1->setPixmap(picture);
    }

    Drive1->refill();
    {
        // The lists open on the program folder, which the button rule never takes as a target.
        const QSignalBlocker quiet(Dir1);
        // Signals are blocked so that Dir1_Change does not run during setup, and the outcome of
        // setPath is ignored.
        std::ignore = Dir1->setPath(platform::ProgramFolder::root());
    }
    Label5->setText(Drive1->drive().root);
    Label5->adjustSize();

    // For a planner year, ScratchNum becomes the year, clamped to 16 bits. With ScratchNum 2024,
    // the texts say "2024 Quillory File".
    if (!isToDo()) BackupYear = rt::saturate16(ScratchNum);
    familyWord_ = isToDo() ? QStringLiteral("To Do Files") : rt::plainNumberText(ScratchNum) + " Quillory File";
    const QString& w = familyWord_;
    setWindowTitle("Backup " + w);
    showLines(Label1, "This utility allows you to make a backup disk(s) of the " + w +
                          " contained within this program.  To make the backup disk(s), first insert a blank "
                          "formatted disk in Drive a: or select location for backup, then select Drive or location "
                          "from the Drives and or Folders lists below, then Click the &Make Backup Button and follow "
                          "directions as they appear.");
    // In restore mode, Label1 moves up to the top and grows 173 twips taller for its longer
    // caution text. The main button is renamed, and the backup menu command is hidden.
    if (BackupMode == BackupModeRestore) {
        setWindowTitle("Restore " + w + " from Backup Media");
        platform::placeTwips(Label1, 150, 60, 6210, 1314 + 173);
        showLines(Label1, "Restore " + w + " from backup media to Quillory Program.\rCAUTION: RESTORE FUNCTION WILL "
                          "FIRST ERASE ALL EXISTING " + w.toUpper() + " IN THE PROGRAM AND THEN RESTORE FILES.\r"
                          "To restore, first place backup disk in Drive a: or select backup files location, then "
                          "select Drive and or folder from the Drive/Folders lists below, then Click &Restore " + w +
                          " Button and follow directions as they appear.");
        SSCommand2->setText("&Restore " + w);
        mOM->setVisible(false);
    } else {
        mOR->setVisible(false);
    }
    // The lists sit on the program folder at this point, so the main button starts disabled until
    // another folder is picked.
    applyButtonRule();

    // Centred on the main window (on the screen when there is none).
    int left = platform::screen().widthTwips() / 2 - platform::widthTwips(*this) / 2;
    int top = platform::screen().heightTwips() / 2 - platform::heightTwips(*this) / 2;
    if (QWidget* main = placement::mainWindow()) {
        left = platform::leftTwips(*main) + platform::widthTwips(*main) / 2 - platform::widthTwips(*this) / 2;
        top = platform::topTwips(*main) + platform::heightTwips(*main) / 2 - platform::heightTwips(*this) / 2;
    }
    platform::moveTwips(*this, left, top);
    platform::letPendingEventsRun();
}

void Backup1::Form_Unload()
{
    // Both mode globals return to 0, so whoever opens the dialog next must set them again.
    BackupMode = 0;
    BackupFileCode = 0;
}

// ---- Drive and folder ---------------------------------------------------------------------------

void Backup1::showPath()
{
    // The path text follows Label4's actual width plus the gap, since Label4 may have grown in
    // adjustSize.
    Label5->move(Label4->x() + Label4->width() + twipsToPixels(PathGapTwips), Label5->y());
    Label5->setText(Dir1->path());
    Label5->adjustSize();
}

void Backup1::applyButtonRule()
{
    const QString program = platform::ProgramFolder::root();
    // Two tests are made. The text form catches differences of case or a trailing slash. The
    // canonical paths catch two spellings of the same folder, such as a link or "..".
    const bool sameFolder = ruleForm(Dir1->path()) == ruleForm(program) ||
                            QFileInfo(Dir1->path()).canonicalFilePath() == QFileInfo(program).canonicalFilePath();
    SSCommand2->setEnabled(!sameFolder);
}

void Backup1::Dir1_Change()
{
    showPath();
    applyButtonRule();
}

void Backup1::Drive1_Change()
{
    const platform::Volume drive = Drive1->drive();
    // setPath is only tried when the drive reports itself ready.
    const bool opened = drive.ready && Dir1->setPath(drive.root);
    if (opened) {
        Dir1->refresh();
        applyButtonRule();
    } else {
        std::ignore = platform::dialogs().message(
            {"Device/Drive is Unavailable!", "Device/Drive Error", platform::Buttons::OKOnly, platform::Icon::Critical});
        // Back once to the program folder's volume; a failure there is told but not chased further.
        if (!inDriveChange_) {
            inDriveChange_ = true;
            const QList<platform::Volume> all = platform::volumes().list();
            if (!all.isEmpty()) std::ignore = Drive1->setDrive(all.first().root);
            inDriveChange_ = false;
        }
        // The main button is disabled after a failure, even if the fallback enabled it. The next
        // folder change applies the rule again.
        SSCommand2->setEnabled(false);
    }
    showPath();
    (BackupMode == BackupModeRestore ? mOR : mOM)->setEnabled(true);
}

// ---- Operations ---------------------------------------------------------------------------------

void Backup1::takeTarget()
{
    // The target always ends in a slash. For example, "D:/Backup" becomes "D:/Backup/", while
    // "A:/" stays as it is.
    BackupTarget = Dir1->path();
    if (!BackupTarget.endsWith('/')) BackupTarget += '/';
}

// The Exit button and the Exit command both go through close, so closeEvent decides.
void Backup1::SSCommand1_Click() { mOE_Click(); }

void Backup1::SSCommand2_Click()
{
    if (BackupMode == BackupModeRestore)
        mOR_Click();
    else
        mOM_Click();
}

void Backup1::mOM_Click()
{
    takeTarget();
    const QString questionWord = isToDo() ? QStringLiteral("To Do") : rt::numberText(BackupYear) + " Quillory";
    BackupAnswer = qint16(platform::dialogs().message(
        {"This utility will first Delete all existing " + questionWord + " files\rlocated in Path: " + Label5->text() +
             "\r\rProceed?",
         "Delete Files", platform::Buttons::YesNoCancel, platform::Icon::Question, 2}));
    // Only Yes starts the run. No or Cancel only hide the progress bar below.
    if (BackupAnswer == platform::Yes) {
        setStatus("Deleting Old Files");
        platform::letPendingEventsRun();
        backup::BackupResult result;
        {
            platform::RunLock lock;
            // lock_ points at the stack lock only during the call. It is cleared before the lock
            // is destroyed, so it never outlives it.
            lock_ = &lock;
            result = isToDo() ? backup::backupToDoFile(BackupTarget, *this)
                              : backup::backupPlannerYear(BackupYear, BackupTarget, *this);
            lock_ = nullptr;
        }
        switch (result) {
        case backup::BackupResult::GaveUp:
            // A run given up also clears ScratchNum.
            ScratchNum = 0;
            setStatus("Backup Terminated by User");
            break;
        case backup::BackupResult::Complete: setStatus("Backup Complete"); break;
        case backup::BackupResult::Failed: setStatus("Backup Failed"); break;
        }
        ShowNormalPointer();
    }
    // The bar is hidden in every outcome, including a No answer.
    ProgressBar1->hide();
}

void Backup1::mOR_Click()
{
    // Unlike the backup, no question is asked here before the run.
    takeTarget();
    backup::RestoreResult result;
    {
        platform::RunLock lock;
        lock_ = &lock;
        result = isToDo() ? backup::restoreToDoFile(BackupTarget, *this)
                          : backup::restorePlannerYear(BackupYear, BackupTarget, *this);
        lock_ = nullptr;
    }
    switch (result) {
    case backup::RestoreResult::Replaced:
        // restored_ makes closing return 1. The button and the command are disabled, so a second
        // restore cannot run from this dialog.
        restored_ = true;
        setStatus("Restoration Completed");
        SSCommand2->setEnabled(false);
        mOR->setEnabled(false);
        break;
    case backup::RestoreResult::Cancelled: setStatus("Restore Cancelled - Files Unchanged"); break;
    case backup::RestoreResult::Failed: setStatus("Restore Failed - Files Unchanged"); break;
    case backup::RestoreResult::Refused:
    // Refused and Declined leave the status panel as it was.
    case backup::RestoreResult::Declined: break;
    }
    ShowNormalPointer();
    ProgressBar1->hide();
}

void Backup1::mOE_Click() { close(); }

void Backup1::closeEvent(QCloseEvent* event)
{
    // Closing is refused while a run holds the lock.
    if (lock_) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
    // exec returns 1 after a restore that replaced files, and 0 otherwise.
    done(restored_ ? 1 : 0);
}

// Esc does not close the window: Exit does.
void Backup1::reject() {}

// ---- Right-button pop-up ------------------------------------------------------------------------

void Backup1::popupAtPointer()
{
    // The pop-up menu is only offered between runs.
    if (!lock_) mO->exec(QCursor::pos());
}

void Backup1::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) popupAtPointer();
    QDialog::mouseReleaseEvent(event);
}

bool Backup1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        popupAtPointer();
        // The release is consumed, so the watched control does not also handle it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- What the runs show -------------------------------------------------------------------------

void Backup1::setStatus(const QString& text)
{
    // The first status shown reveals the panel, and it stays visible after that.
    SSPanel2->setText(text);
    SSPanel2->show();
}

// Only the text is cleared, and the panel stays visible.
void Backup1::clearStatus() { SSPanel2->clear(); }

void Backup1::setProgressMaximum(int maximum) { ProgressBar1->setMaximum(maximum); }

void Backup1::setProgress(int value)
{
    // The bar repaints itself at once on every visible change, which would paint it for every record; with
    // its updates held it only asks for a paint, and the run's event turns paint it on their own pace.
    ProgressBar1->setUpdatesEnabled(false);
    ProgressBar1->setValue(value);
    ProgressBar1->setUpdatesEnabled(true);
}

void Backup1::setProgressVisible(bool visible) { ProgressBar1->setVisible(visible); }

void Backup1::letEventsRun(bool now)
{
    if (!lock_)
        platform::letPendingEventsRun();
    else if (now)
        lock_->letEventsRunNow();
    else
        lock_->letEventsRunIfDue();
}
