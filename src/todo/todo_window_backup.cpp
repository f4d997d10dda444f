// Backing the to-do file up and restoring it, through the backup window.

#include "todo/todo_window.h"

#include "common/shared.h"
#include "data/todo_file.h"
#include "platform/quoted_file.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"
#include "windows/window_opener.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>

using namespace shared;

namespace {

// What a file held and when it was written, to tell whether a run rewrote it. Read as the window
// reads it: a FIFO, a device or an endless file in its place is told as unreadable at once, never
// waited on or read whole.
struct FileStamp {
    bool exists = false;
    QDateTime modified;
    platform::ReadResult read = platform::ReadResult::Missing;
    QList<QByteArray> lines;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path)
{
    FileStamp stamp;
    const QFileInfo info(path);
    stamp.exists = info.exists();
    if (!stamp.exists) return stamp;
    stamp.modified = info.lastModified();
    stamp.read = platform::readLines(path, stamp.lines);
    return stamp;
}

}  // namespace

void ToDoWindow::updateUtilitiesMenu()
{
    toDoGrid->setCurrentCell(1, 1);
    // Only an item that is more than blanks makes a list worth backing up or exporting.
    bool found = false;
    for (int r = 1; r < toDoGrid->rows() && !found; ++r) found = !rt::ltrim(toDoGrid->textAt(r, 1)).isEmpty();
    backupAction->setEnabled(found && BackupWindowBuilt);
    exportAction->setEnabled(found);
    restoreAction->setEnabled(BackupWindowBuilt);
}

void ToDoWindow::backupToDoFileToDisk()
{
    if (gridChanged_ == 1) {
        const int answer = askSaveBeforeExit();
        if (answer == platform::Cancel) return;
        // The save failed and has been told: a backup now would copy the file without the edits.
        if (answer == platform::Yes && gridChanged_ == 1) return;
        // After No the edits stay unsaved (gridChanged_ stays 1); the backup copies the file as saved.
    }
    windows::opener().showBackup({windows::BackupRequest::File::ToDoList, windows::BackupRequest::Action::Backup});
    runActivation();
    shared::showNormalPointer();
}

void ToDoWindow::restoreToDoFileFromDisk()
{
    const FileStamp before = stampOf(data::toDoFilePath());
    windows::opener().showBackup({windows::BackupRequest::File::ToDoList, windows::BackupRequest::Action::Restore});
    // Looked up again: a restore into an empty folder may give the name another case. Only a restored file
    // replaces the grid; a restore that did not happen leaves unsaved edits alone.
    if (!(stampOf(data::toDoFilePath()) == before)) onLoad();
    // Back from the backup window, whatever it did: the window is laid out and shown as on any
    // return to it, its backdrop picture over the window as it now is.
    runActivation();
    platform::letPendingEventsRun();
    shared::showNormalPointer();
}
