#pragma once
// The backup and restore runs of the two data families: the to-do list file, copied item by item, and
// one planner year file, copied record by record. A backup spans as many disks as it needs, with a
// descriptor file on each; a restore reads them back in order. The runs know nothing of the window:
// they report through a RunView and ask their questions through platform::dialogs().

#include <QString>

namespace backup {

// What a run shows in its window while it works.
class RunView {
public:
    virtual ~RunView() = default;
    // The status panel: the text, and the panel shown.
    virtual void setStatus(const QString& text) = 0;
    // The status panel emptied; whether it is shown does not change.
    virtual void clearStatus() = 0;
    virtual void setProgressMaximum(int maximum) = 0;
    virtual void setProgress(int value) = 0;
    virtual void setProgressVisible(bool visible) = 0;
    // Lets the window repaint: `now`, or when a turn is due.
    virtual void letEventsRun(bool now) = 0;
};

enum class BackupResult {
    Complete,
    GaveUp,  // the user cancelled at a disk prompt
    Failed,  // told to the user in a message
};

enum class RestoreResult {
    Replaced,   // the live file now holds the backup
    Refused,    // no first disk of the family: nothing asked, nothing changed
    Declined,   // the user said no to the question
    Cancelled,  // the user cancelled at a disk prompt: the live file is as it was
    Failed,     // told to the user in a message: the live file is as it was
};

// The highest day record number of a planner year file, and the one after it that ends a set.
inline constexpr int YearRecordCount = 431;
inline constexpr int YearSetEnd = YearRecordCount + 1;
inline constexpr int YearRecordLength = 900;

// The file names on the medium.
QString plannerDescriptorName(int year);   // "Disk2026.Bbk"
QString plannerBackupName(int year);       // " 2026.Bb1"
inline constexpr const char* ToDoDescriptorName = "DiskInfo.Tbk";
inline constexpr const char* ToDoBackupName = "ToDoActv.Tb1";

// `target` is the folder on the medium, ending in "/".
BackupResult backupPlannerYear(int year, const QString& target, RunView& view);
RestoreResult restorePlannerYear(int year, const QString& target, RunView& view);
BackupResult backupToDoFile(const QString& target, RunView& view);
RestoreResult restoreToDoFile(const QString& target, RunView& view);

// The disk prompts. Lines are separated by a carriage return alone.
// "Disk is Full." and the disk to insert; OK only, or OK and Cancel when the same disk was put back.
int promptNextBackupDisk(int diskNumber, bool withCancel = false);
// Asks for a new blank disk: 1 OK, 2 Cancel (closing the box is Cancel).
int promptNewBlankDisk();
// No backup disk of the family was found; the status panel is emptied.
void showBackupDiskNotFound(RunView& view);

}  // namespace backup
