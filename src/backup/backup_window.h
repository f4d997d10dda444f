#pragma once
// The backup window: a modal dialog in which the user picks a drive and a folder and backs up or
// restores the to-do list file or one planner year file, as its request asks. Its result code is 1
// when a restore replaced the file, else 0.

#include "backup/runs.h"
#include "windows/window_opener.h"

#include <QDialog>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QFrame;

namespace platform {
class DriveList;
class FolderList;
class RunLock;
}  // namespace platform

class BackupWindow : public QDialog, private backup::RunView {
    Q_OBJECT
public:
    explicit BackupWindow(const windows::BackupRequest& request, QWidget* parent = nullptr);
    ~BackupWindow() override;

    // Loads the window for its request and shows it modally; returns its result code.
    int showModal();

    void onLoad();
    const windows::BackupRequest& request() const { return request_; }
    // The Options menu's commands, as the menu gives them.
    void chooseBackup();
    void chooseRestore();
    void onExitTriggered();

    // The family word of the window's texts ("To Do Files", "2026 Quillory File").
    QString familyWord() const { return familyWord_; }
    bool runIsWorking() const { return lock_ != nullptr; }

    // What the tests read; the program itself never calls this.
    struct TestState {
        const QString& backupTarget;
        int backupYear;
        int backupAnswer;
    };
    TestState testState() const { return {backupTarget_, backupYear_, backupAnswer_}; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onDriveChanged();
    void onFolderChanged();
    void onExitClicked();
    void runBackupOrRestore();

    bool isToDo() const { return request_.file == windows::BackupRequest::File::ToDoList; }
    bool isRestore() const { return request_.action == windows::BackupRequest::Action::Restore; }

    const windows::BackupRequest request_;
    // Window variables.
    QString backupTarget_;  // ends in "/"
    int backupYear_ = 0;
    int backupAnswer_ = 0;

    QLabel* pictureLabel = nullptr;
    QFrame* mainPanel = nullptr;
    QLabel* topStrip = nullptr;
    QLabel* instructionsLabel = nullptr;
    QLabel* pathCaption = nullptr;
    QLabel* pathLabel = nullptr;
    std::array<QLabel*, 2> listCaptions{};
    platform::DriveList* driveList = nullptr;
    platform::FolderList* folderList = nullptr;
    QLabel* statusPanel = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* runButton = nullptr;
    QPushButton* exitButton = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* optionsMenu = nullptr;
    QAction* backupAction = nullptr;
    QAction* restoreAction = nullptr;
    QAction* exitAction = nullptr;

    void setStatus(const QString& text) override;
    void clearStatus() override;
    void setProgressMaximum(int maximum) override;
    void setProgress(int value) override;
    void setProgressVisible(bool visible) override;
    void letEventsRun(bool now) override;

    void applyButtonRule();
    void showPath();
    void takeTarget();
    void popupAtPointer();

    QString familyWord_;
    bool restored_ = false;
    bool inDriveChange_ = false;
    platform::RunLock* lock_ = nullptr;
};
