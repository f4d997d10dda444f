#pragma once
// The drive, folder and file lists of a window that lets the user pick where a file goes: a drive is a
// mounted volume (platform::volumes()), a folder list shows the way from the drive's root down to the
// chosen folder and the folders inside it, a file list shows the files of one folder that match a
// pattern. Setting a list from the program raises no event; the signals come from the user only.
// A list that cannot be pointed somewhere says so (false) and stays where it was.

#include <QComboBox>
#include <QHash>
#include <QListWidget>
#include <QString>

namespace platform {

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
    // Reads the mounted volumes again; the chosen drive stays when it is still there.
    void refresh();
    // The chosen drive's root.
    QString drive() const;
    // A drive by its root; "c:" in any case names the volume of the program folder. False, and
    // nothing changes, for a drive that is not there.
    bool setDrive(const QString& name);
    // Chooses the drive that holds `folder` and remembers the folder as that drive's own.
    void setDriveOf(const QString& folder);
    // The folder last shown on the chosen drive: at first its root, the program folder on its drive.
    QString currentFolder() const;

signals:
    void driveChanged();

private:
    QHash<QString, QString> folders_;  // root -> the folder last shown there
};

class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);
    QString path() const { return path_; }
    // False when the folder cannot be read.
    bool setPath(const QString& folder);

signals:
    // The user opened another folder of the list (double click or Enter).
    void folderChanged();

private:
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
