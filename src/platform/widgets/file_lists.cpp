/*
 * Implements the lists of file_lists.h. The drive list holds volume roots as its item text, so
 * drive() is simply the current text. Every setter the program calls blocks signals, so
 * driveChanged comes only from a user's activation. folderChanged comes only after a user's
 * activation opened a readable folder. The drive list fills itself on construction and starts on
 * the program folder's volume, remembering that folder for it.
 */
#include "platform/widgets/file_lists.h"

#include "platform/program_folder.h"
#include "platform/volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform {

namespace {

// A non-empty directory path needs read and search (execute) permission.
bool readableFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

}  // namespace

// ---- Drives -----------------------------------------------------------------------------------

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this] { emit driveChanged(); });
    // The list is filled before setDriveOf so the program folder's root can be found; setDriveOf
    // also records the program folder as that drive's folder.
    refresh();
    setDriveOf(ProgramFolder::root());
}

void DriveList::refresh()
{
    // Read before clear(); a drive that has gone since leaves index 0, the first root.
    const QString chosen = drive();
    const QSignalBlocker quiet(this);
    clear();
    addItems(volumes().roots());
    const int at = findText(chosen);
    setCurrentIndex(at >= 0 ? at : 0);
}

QString DriveList::drive() const { return currentText(); }

bool DriveList::setDrive(const QString& name)
{
    // Only "c:", in any case, is translated, to the root that holds the program folder; other
    // names must equal a listed root.
    const QString root = name.compare(QLatin1String("c:"), Qt::CaseInsensitive) == 0
                             ? volumeOf(ProgramFolder::root(), volumes().roots())
                             : name;
    const int at = findText(root);
    if (at < 0) return false;
    // Blocked, so a choice made by the program raises no driveChanged.
    const QSignalBlocker quiet(this);
    setCurrentIndex(at);
    return true;
}

void DriveList::setDriveOf(const QString& folder)
{
    const QString root = volumeOf(folder, volumes().roots());
    int at = findText(root);
    // An unlisted root gets one re-read of the volumes; if it is still unlisted, nothing changes
    // and nothing is remembered.
    if (at < 0) {
        refresh();
        at = findText(root);
    }
    if (at < 0) return;
    const QSignalBlocker quiet(this);
    setCurrentIndex(at);
    folders_[root] = QDir::cleanPath(folder);
}

// Falls back to the root itself when no folder was remembered for it.
QString DriveList::currentFolder() const { return folders_.value(drive(), drive()); }

// ---- Folders ----------------------------------------------------------------------------------

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // folderChanged fires only when the activated entry's folder could be read and opened.
        if (setPath(item->data(Qt::UserRole).toString())) emit folderChanged();
    });
}

bool FolderList::setPath(const QString& folder)
{
    if (!readableFolder(folder)) return false;
    path_ = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QSignalBlocker quiet(this);
    clear();
    // The way down from the root, each level indented one step further, then the folders inside.
    QStringList levels;
    // For "/home/a" the levels are "/", "/home", "/home/a", shown with 0, 2 and 4 spaces;
    // subfolders follow at 6.
    for (QDir d(path_);;) {
        levels.prepend(d.absolutePath());
        if (!d.cdUp()) break;
    }
    int depth = 0;
    for (const QString& level : levels) {
        const QString name = level == QLatin1String("/") ? level : QFileInfo(level).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + name, this);
        item->setData(Qt::UserRole, level);
        ++depth;
    }
    // The open folder, the last level, is selected before the subfolders are added.
    setCurrentRow(count() - 1);
    const QFileInfoList inside =
        QDir(path_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : inside) {
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + sub.fileName(), this);
        item->setData(Qt::UserRole, sub.absoluteFilePath());
    }
    return true;
}

// ---- Files ------------------------------------------------------------------------------------

FileList::FileList(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, [this] { emit fileClicked(); });
}

void FileList::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    refresh();
}

bool FileList::setPath(const QString& folder)
{
    if (!readableFolder(folder)) return false;
    path_ = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    refresh();
    return true;
}

void FileList::refresh()
{
    const QSignalBlocker quiet(this);
    clear();
    if (path_.isEmpty()) return;
    // The wildcard must match the whole name, without regard to case; hidden files count.
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern_),
                                   QRegularExpression::CaseInsensitiveOption);
    const QStringList names = QDir(path_).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        if (match.match(name).hasMatch()) addItem(name);
}

QString FileList::fileName() const { return currentItem() ? currentItem()->text() : QString(); }

}  // namespace platform
