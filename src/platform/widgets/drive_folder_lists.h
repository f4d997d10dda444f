#pragma once
// The drive list and the folder list of the backup window. The drive list offers the volumes of
// platform::volumes(); the folder list shows the folders from the root down to the open one, then
// the folders inside it; opening an entry (double click, Enter) makes it the open folder.

#include "platform/volumes.h"

#include <QComboBox>
#include <QListWidget>

namespace platform {

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
    // Fills the list again from the volumes service, the first volume chosen, without a change event.
    void refill();
    // The chosen volume (empty when the list is empty).
    Volume drive() const;
    // Chooses the volume whose root is `root`; raises driveChanged when the choice changes.
    // False when no volume has that root.
    bool setDrive(const QString& root);

signals:
    void driveChanged();

private:
    QList<Volume> volumes_;
};

class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);
    // The open folder, without a slash at its end (the root is "/").
    QString path() const { return path_; }
    // Opens the folder; raises pathChanged when it differs from the open one. False when it cannot be
    // read, which leaves the list as it was.
    bool setPath(const QString& folder);
    // Reads the open folder's subfolders again.
    void refresh();

signals:
    void pathChanged();

private:
    QString path_;
};

}  // namespace platform
