#pragma once
// The drive, folder and file lists of the windows that let the user pick where files go (the backup
// window, the to-do export panel). The drive list offers the volumes of platform::volumes(); the
// folder list shows the folders from the root down to the open one, then the folders inside it;
// opening an entry (double click, Enter) makes it the open folder; the file list shows the files of
// one folder that match a pattern. A list that cannot be pointed somewhere says so (false) and stays
// where it was.

#include "platform/volumes.h"

#include <QComboBox>
#include <QHash>
#include <QListWidget>
#include <QString>

namespace platform {

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
    // Fills the list again from the volumes service without a change event: the chosen volume stays
    // when it is still there, else the first is chosen.
    void refill();
    // The chosen volume (empty when the list is empty).
    Volume drive() const;
    // Chooses the volume whose root is `root` ("c:" in any case names the program folder's volume);
    // raises driveChanged when the choice changes. False, and nothing changes, when no volume has that
    // root.
    bool setDrive(const QString& root);
    // Chooses the volume that holds `folder`, without a change event, and remembers the folder as that
    // volume's own.
    void setDriveOf(const QString& folder);
    // The folder last remembered on the chosen volume; its root when there is none.
    QString currentFolder() const;

signals:
    void driveChanged();

private:
    QList<Volume> volumes_;
    QHash<QString, QString> folders_;  // root -> the folder last shown there
};

class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);
    // The open folder, without a slash at its end (the root is "/").
    QString path() const { return path_; }
    // Opens the folder and reads it again; raises pathChanged when it differs from the open one. False
    // when it cannot be read, which leaves the list as it was.
    bool setPath(const QString& folder);
    // Reads the open folder's subfolders again.
    void refresh();

signals:
    // The open folder changed, or the user opened the open one again (double click or Enter).
    void pathChanged();

private:
    bool open(const QString& folder, bool byUser);

    QString path_;
};

class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);
    // Names matching this pattern, without regard to case ("*.xls").
    void setPattern(const QString& pattern);
    QString path() const { return path_; }
    // False when the folder's files cannot be listed.
    bool setPath(const QString& folder);
    void refresh();
    // The name picked, empty when none.
    QString fileName() const;

signals:
    void fileClicked();

private:
    QString path_;
    QString pattern_ = QStringLiteral("*");
};

}  // namespace platform
