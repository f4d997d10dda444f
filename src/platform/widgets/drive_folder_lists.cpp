#include "platform/widgets/drive_folder_lists.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

#include <tuple>

namespace platform {

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this](int) { emit driveChanged(); });
}

void DriveList::refill()
{
    const QSignalBlocker quiet(this);
    volumes_ = volumes().list();
    clear();
    for (const Volume& v : volumes_) addItem(v.ready ? v.name : v.name + "  (not ready)");
    if (!volumes_.isEmpty()) setCurrentIndex(0);
}

Volume DriveList::drive() const
{
    const int i = currentIndex();
    return i >= 0 && i < volumes_.size() ? volumes_[i] : Volume{};
}

bool DriveList::setDrive(const QString& root)
{
    for (int i = 0; i < volumes_.size(); ++i) {
        if (volumes_[i].root != root) continue;
        if (i != currentIndex()) {
            {
                const QSignalBlocker quiet(this);
                setCurrentIndex(i);
            }
            emit driveChanged();
        }
        return true;
    }
    return false;
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { std::ignore = setPath(item->data(Qt::UserRole).toString()); });
}

bool FolderList::setPath(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !QDir(folder).isReadable()) return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    if (clean == path_) return true;
    path_ = clean;
    refresh();
    emit pathChanged();
    return true;
}

void FolderList::refresh()
{
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    // The open folder and those above it, the root first, each indented under the one before.
    QStringList chain;
    for (QDir dir(path_);; ) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp()) break;
    }
    int depth = 0;
    for (const QString& folder : chain) {
        const QString name = folder == "/" ? folder : QFileInfo(folder).fileName();
        auto* item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + name, this);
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

}  // namespace platform
