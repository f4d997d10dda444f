// The spreadsheet export: the export panel, its drive, folder and file lists, and the tab-delimited
// file the grid writes.

#include "todo/todo_window.h"

#include "platform/program_folder.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/drive_folder_lists.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/window_geometry.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w, int h, bool wrap = false)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::placeTwips(l, x, y, w, h);
    return l;
}

// Labels show the program's line separator as a line break.
QString shown(const QString& text) { return QString(text).replace(u'\r', u'\n'); }

QString withSeparator(QString folder)
{
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

const QString DefaultName = QStringLiteral("ToDoList.xls");

}  // namespace

QString ToDoWindow::exportNotice(const QString& folder)
{
    return "A non-formatted Spreadsheet File (tab-delimited text file) will be saved in the program folder:  \r\r"
           + folder;
}

void ToDoWindow::buildExportPanel()
{
    platform::placeTwips(exportPanel, 1100, 900, 8400, 4680);
    label(exportPanel, "Drives:", 120, 120, 2700, 240);
    driveList = new platform::DriveList(exportPanel);
    driveList->setObjectName("driveList");
    platform::placeTwips(driveList, 120, 360, 2700, 330);
    label(exportPanel, "Folders:", 120, 780, 2700, 240);
    folderList = new platform::FolderList(exportPanel);
    folderList->setObjectName("folderList");
    platform::placeTwips(folderList, 120, 1020, 2700, 2760);
    label(exportPanel, "File:", 2940, 120, 2400, 240);
    fileList = new platform::FileList(exportPanel);
    fileList->setObjectName("fileList");
    platform::placeTwips(fileList, 2940, 360, 2400, 3420);

    exportNoticeLabel = label(exportPanel, QString(), 5460, 120, 2820, 1560, true);
    exportNoticeLabel->setObjectName("exportNoticeLabel");
    label(exportPanel, "Path:", 5460, 1740, 2820, 240);
    exportFolderLabel = label(exportPanel, QString(), 5460, 1980, 2820, 600, true);
    exportFolderLabel->setObjectName("exportFolderLabel");
    exportNameLabel = label(exportPanel, QString(), 5460, 2640, 2820, 240);
    exportNameLabel->setObjectName("exportNameLabel");
    exportNameBox = new QLineEdit(exportPanel);
    exportNameBox->setObjectName("exportNameBox");
    platform::applyFileTextRule(*exportNameBox);
    platform::placeTwips(exportNameBox, 5460, 2880, 2820, 330);
    replaceNoteLabel = label(exportPanel, QString(), 5460, 3270, 2820, 600, true);
    replaceNoteLabel->setObjectName("replaceNoteLabel");

    exportButton = new QPushButton("Export File to Selected Folder", exportPanel);
    exportButton->setObjectName("exportButton");
    platform::placeTwips(exportButton, 2940, 3990, 3000, 480);
    closeExportButton = new QPushButton("Close", exportPanel);
    closeExportButton->setObjectName("closeExportButton");
    platform::placeTwips(closeExportButton, 6060, 3990, 2220, 480);

    // The lists start in the program folder and keep their place for the window's life.
    fileList->setPattern("*.xls");
    const QString home = platform::ProgramFolder::root();
    driveList->refill();
    driveList->setDriveOf(home);
    std::ignore = folderList->setPath(home);  // the program folder is created when missing
    std::ignore = fileList->setPath(home);    // an unreadable one shows empty lists

    connect(driveList, &platform::DriveList::driveChanged, this, [this] { onDriveChanged(); });
    connect(folderList, &platform::FolderList::pathChanged, this, [this] { onFolderChanged(); });
    connect(fileList, &platform::FileList::fileClicked, this, [this] { onFileClicked(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { exportFile(); });
    connect(closeExportButton, &QPushButton::clicked, this, [this] { closeExportPanel(); });
}

void ToDoWindow::openExportPanel()
{
    // Every opening exports to the program folder under the default name; the lists stay where they were.
    platform::setBoxText(*exportNameBox, DefaultName);
    exportFolderLabel->setText(platform::ProgramFolder::root());
    platform::letPendingEventsRun();
    exportPanel->show();
    exportPanel->raise();
    // The keyboard goes with the panel: left on a control the panel covers, a key or Tab would
    // reach what the user cannot see.
    exportNameBox->setFocus();
    exportNoticeLabel->setText(shown(exportNotice(exportFolderLabel->text())));
    exportNameLabel->setText("With the following name:");
    replaceNoteLabel->setText("Note: If File already exists it will be replaced with this file!");
    setStatusText("Export File in Excel/Spreadsheet Format");
}

void ToDoWindow::onDriveChanged()
{
    exportFolderLabel->setText(withSeparator(folderList->path()));
    if (!fileList->setPath(exportFolderLabel->text())) {
        platform::dialogs().message(
            {"Device Unavailable!  ", "Device Status", platform::Buttons::OKOnly, platform::Icon::Exclamation});
        const QSignalBlocker quiet(driveList);    // the program's own choice is no change of drive
        std::ignore = driveList->setDrive("c:");  // the program folder's drive is always there
        return;
    }
    bool opened = false;
    {
        const QSignalBlocker quiet(folderList);  // the folder's change is handled just below
        opened = folderList->setPath(driveList->currentFolder());
    }
    if (!opened) {
        platform::dialogs().message({"Device/Drive is Unavailable!", "Device/Drive Error", platform::Buttons::OKOnly,
                                     platform::Icon::Critical});
        const QSignalBlocker quiet(driveList);
        if (!driveList->setDrive("C:")) std::ignore = driveList->setDrive("c:");  // the same drive either way
        return;
    }
    onFolderChanged();
    fileList->refresh();
    platform::letPendingEventsRun();
    fileList->refresh();
    platform::letPendingEventsRun();
}

void ToDoWindow::onFolderChanged()
{
    driveList->setDriveOf(folderList->path());
    exportFolderLabel->setText(withSeparator(folderList->path()));
    if (!fileList->setPath(exportFolderLabel->text())) {
        platform::dialogs().message(
            {"Device Unavailable!  ", "Device Status", platform::Buttons::OKOnly, platform::Icon::Exclamation});
        const QSignalBlocker quiet(driveList);    // the program's own choice is no change of drive
        std::ignore = driveList->setDrive("c:");  // the program folder's drive is always there
        return;
    }
    platform::letPendingEventsRun();
    exportNoticeLabel->setText(shown(exportNotice(exportFolderLabel->text())));
    platform::letPendingEventsRun();
}

void ToDoWindow::onFileClicked()
{
    exportFolderLabel->setText(fileList->path());
    closeExportButton->setEnabled(true);
    platform::setBoxText(*exportNameBox, rt::trim(fileList->fileName()));
    platform::letPendingEventsRun();
}

void ToDoWindow::exportFile()
{
    // The ending is read from the name as typed: blanks after ".xls" make it wrong.
    const QString typed = exportNameBox->text();
    const QString name = rt::trim(typed);
    // The name is a file in the chosen folder: a folder part ("../up.xls", "/tmp/x.xls") would write
    // somewhere the user did not choose.
    const bool namesAFolder = name.contains(u'/') || name.contains(u'\\') || name == u"." || name == u"..";
    if (name.isEmpty() || namesAFolder || typed.right(4).remove(u' ').toUpper() != QLatin1String(".XLS")) {
        platform::dialogs().message(
            {"File Name is Missing or Incorrect", "Export Error", platform::Buttons::OKOnly, platform::Icon::Critical});
        return;
    }
    const QString target = platform::ProgramFolder::resolveIn(rt::trim(exportFolderLabel->text()), name);
    toDoGrid->commitEdit();
    // Written whole through a temporary file: a failure leaves any earlier export as it was.
    if (!toDoGrid->saveTabText(target)) {
        platform::dialogs().message(
            {"Permission to create file Denied!\rFile may be in use by another program!\r"
             "Close other program and try exporting again",
             "Export Error", platform::Buttons::OKOnly, platform::Icon::Critical});
        return;
    }
    fileList->refresh();
    platform::dialogs().message({"Export Completed to selected location!", "Export Function", platform::Buttons::OKOnly,
                                 platform::Icon::Information});
}

void ToDoWindow::closeExportPanel()
{
    exportPanel->hide();
    setStatusText(windowTitle());
}
