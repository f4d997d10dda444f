/*
 * Implements the drive, folder and file lists. DriveList copies the volume list at each refill and
 * answers drive, setDrive and setDriveOf from that copy. It is empty until refill is first called
 * and sees a newly mounted volume only after a refill. folders_ remembers, for each volume root,
 * the folder last set there. FolderList rebuilds its items from path_ in refresh, and user
 * activation goes through open with byUser set.
 */
#include "platform/widgets/drive_folder_lists.h"

#include "platform/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStyle>

#include <tuple>

namespace platform {

namespace {

// An empty path is refused outright; a folder also needs read and search (execute) permission, and
// QDir must be able to list it.
bool readableFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable() && QDir(folder).isReadable();
}

}  // namespace

// ---- Drives -----------------------------------------------------------------------------------

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this](int) { emit driveChanged(); });
}

void DriveList::refill()
{
    // Taken before clear(), which drops the current index; an empty list gives an empty root, so
    // the first volume is chosen.
    const QString chosen = drive().root;
    const QSignalBlocker quiet(this);
    volumes_ = volumes().list();
    clear();
    int at = 0;
    for (int i = 0; i < volumes_.size(); ++i) {
        const Volume& v = volumes_[i];
        addItem(v.ready ? v.name : v.name + "  (not ready)");
        if (!chosen.isEmpty() && v.root == chosen) at = i;
    }
    // A chosen root that is no longer listed leaves at at 0, so the first volume is chosen.
    if (!volumes_.isEmpty()) setCurrentIndex(at);
}

Volume DriveList::drive() const
{
    const int i = currentIndex();
    return i >= 0 && i < volumes_.size() ? volumes_[i] : Volume{};
}

bool DriveList::setDrive(const QString& root)
{
    // Only "c:" is translated, to the root of the listed volume that holds the program folder; any
    // other text must equal a root exactly.
    const QString wanted =
        root.compare(QLatin1String("c:"), Qt::CaseInsensitive) == 0 ? volumeOf(ProgramFolder::root(), volumes_) : root;
    for (int i = 0; i < volumes_.size(); ++i) {
        if (volumes_[i].root != wanted) continue;
        if (i != currentIndex()) {
            {
                // The blocker has its own scope because it also blocks this object's driveChanged,
                // which is raised only once the blocker is gone. Choosing the drive already chosen
                // returns true without a signal.
                const QSignalBlocker quiet(this);
                setCurrentIndex(i);
            }
            emit driveChanged();
        }
        return true;
    }
    return false;
}

void DriveList::setDriveOf(const QString& folder)
{
    auto find = [this](const QString& root) {
        for (int i = 0; i < volumes_.size(); ++i)
            if (volumes_[i].root == root) return i;
        return -1;
    };
    // volumeOf gives "/" when no root holds the folder, and find then fails if "/" is not listed.
    QString root = volumeOf(folder, volumes_);
    int at = find(root);
    if (at < 0) {
        refill();  // a volume mounted since the list was filled
        root = volumeOf(folder, volumes_);
        at = find(root);
    }
    // If the root is still unlisted after one refill, nothing is chosen and the folder is not
    // remembered.
    if (at < 0) return;
    const QSignalBlocker quiet(this);
    setCurrentIndex(at);
    // Stored cleaned, so "/mnt/a/x/../y/" is remembered as "/mnt/a/y"; the folder need not exist.
    folders_[root] = QDir::cleanPath(folder);
}

QString DriveList::currentFolder() const
{
    const QString root = drive().root;
    return folders_.value(root, root);
}

// ---- Folders ----------------------------------------------------------------------------------

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    // An entry whose folder cannot be read leaves the list as it was, and the failure is not
    // reported.
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { std::ignore = open(item->data(Qt::UserRole).toString(), true); });
}

bool FolderList::setPath(const QString& folder) { return open(folder, false); }

bool FolderList::open(const QString& folder, bool byUser)
{
    if (!readableFolder(folder)) return false;
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const bool changed = clean != path_;
    path_ = clean;
    refresh();
    // A user reopening the open folder still gets pathChanged; a program call with the same folder
    // does not.
    if (changed || byUser) emit pathChanged();
    return true;
}

void FolderList::refresh()
{
    const QSignalBlocker quiet(this);
    clear();
    if (path_.isEmpty()) return;
    const QIcon opened = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    // The open folder and those above it, the root first, each indented under the one before.
    QStringList chain;
    // For "/home/a" the chain is "/", "/home", "/home/a"; the loop stops at the root or where cdUp
    // refuses.
    for (QDir dir(path_);;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp()) break;
    }
    int depth = 0;
    for (const QString& folder : chain) {
        const QString name = folder == "/" ? folder : QFileInfo(folder).fileName();
        // Two spaces per level give "/", "  home", "    a", then the subfolders at six spaces. The
        // full path kept in UserRole is what activation opens.
        auto* item = new QListWidgetItem(opened, QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, folder);
        ++depth;
    }
    setCurrentRow(count() - 1);
    const QStringList inside = QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : inside) {
        auto* item = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, QDir(path_).filePath(name));
    }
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
    // The wildcard must match the whole name, ignoring case: "*.xls" takes "Sums.XLS" but not
    // "sums.xlsx".
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern_),
                                   QRegularExpression::CaseInsensitiveOption);
    const QStringList names = QDir(path_).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        if (match.match(name).hasMatch()) addItem(name);
}

QString FileList::fileName() const { return currentItem() ? currentItem()->text() : QString(); }

}  // namespace platform
