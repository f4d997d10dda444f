#pragma once
// The backup window: a modal dialog in which the user picks a drive and a folder and backs up or
// restores the to-do list file or one planner year file, as Common1's backup codes ask. Its result
// code is 1 when a restore replaced the file, else 0.

#include "backup/runs.h"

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
}

class Backup1 : public QDialog, private backup::RunView {
    Q_OBJECT
public:
    explicit Backup1(QWidget* parent = nullptr);
    ~Backup1() override;

    // Loads the window for the request in Common1 and shows it modally; returns its result code.
    int showModal();

    void Form_Load();
    void Form_Unload();
    void Drive1_Change();
    void Dir1_Change();
    void SSCommand1_Click();
    void SSCommand2_Click();
    void mOM_Click();
    void mOR_Click();
    void mOE_Click();

    // Window variables.
    QString BackupTarget;  // ends in "/"
    qint16 BackupYear = 0;
    qint16 BackupAnswer = 0;

    QLabel* Image1 = nullptr;
    QFrame* SSPanel1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    std::array<QLabel*, 2> Label2{};
    platform::DriveList* Drive1 = nullptr;
    platform::FolderList* Dir1 = nullptr;
    QLabel* SSPanel2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* SSCommand2 = nullptr;
    QPushButton* SSCommand1 = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* mO = nullptr;
    QAction* mOM = nullptr;
    QAction* mOR = nullptr;
    QAction* mOE = nullptr;

    // The family word of the window's texts ("To Do Files", "2026 Quillory File").
    QString familyWord() const { return familyWord_; }
    bool runIsWorking() const { return lock_ != nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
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
