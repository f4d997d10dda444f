// The spreadsheet export: the export panel, its drive, folder and file lists, and the tab-delimited
// file the grid writes.

#include "todo/todo1.h"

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

QString ToDo1::exportNotice(const QString& folder)
{
    return "A non-formatted Spreadsheet File (tab-delimited text file) will be saved in the program folder:  \r\r"
           + folder;
}

void ToDo1::buildExportPanel()
{
    platform::placeTwips(SSPanel2, 1100, 900, 8400, 4680);
    label(SSPanel2, "Drives:", 120, 120, 2700, 240);
    Drive1 = new platform::DriveList(SSPanel2);
    Drive1->setObjectName("Drive1");
    platform::placeTwips(Drive1, 120, 360, 2700, 330);
    label(SSPanel2, "Folders:", 120, 780, 2700, 240);
    Dir1 = new platform::FolderList(SSPanel2);
    Dir1->setObjectName("Dir1");
    platform::placeTwips(Dir1, 120, 1020, 2700, 2760);
    label(SSPanel2, "File:", 2940, 120, 2400, 240);
    File1 = new platform::FileList(SSPanel2);
    File1->setObjectName("File1");
    platform::placeTwips(File1, 2940, 360, 2400, 3420);

    Label100 = label(SSPanel2, QString(), 5460, 120, 2820, 1560, true);
    Label100->setObjectName("Label100");
    label(SSPanel2, "Path:", 5460, 1740, 2820, 240);
    Label24 = label(SSPanel2, QString(), 5460, 1980, 2820, 600, true);
    Label24->setObjectName("Label24");
    Label101 = label(SSPanel2, QString(), 5460, 2640, 2820, 240);
    Label101->setObjectName("Label101");
    Text3 = new QLineEdit(SSPanel2);
    Text3->setObjectName("Text3");
    platform::applyFileTextRule(*Text3);
    platform::placeTwips(Text3, 5460, 2880, 2820, 330);
    Label102 = label(SSPanel2, QString(), 5460, 3270, 2820, 600, true);
    Label102->setObjectName("Label102");

    SSCommand3 = new QPushButton("Export File to Selected Folder", SSPanel2);
    SSCommand3->setObjectName("SSCommand3");
    platform::placeTwips(SSCommand3, 2940, 3990, 3000, 480);
    SSCommand4 = new QPushButton("Close", SSPanel2);
    SSCommand4->setObjectName("SSCommand4");
    platform::placeTwips(SSCommand4, 6060, 3990, 2220, 480);

    // The lists start in the program folder and keep their place for the window's life.
    File1->setPattern("*.xls");
    const QString home = platform::ProgramFolder::root();
    Drive1->refill();
    Drive1->setDriveOf(home);
    std::ignore = Dir1->setPath(home);   // the program folder is created when missing
    std::ignore = File1->setPath(home);  // an unreadable one shows empty lists

    connect(Drive1, &platform::DriveList::driveChanged, this, [this] { Drive1_Change(); });
    connect(Dir1, &platform::FolderList::pathChanged, this, [this] { Dir1_Change(); });
    connect(File1, &platform::FileList::fileClicked, this, [this] { File1_Click(); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
}

void ToDo1::mUExcel_Click()
{
    // Every opening exports to the program folder under the default name; the lists stay where they were.
    platform::setBoxText(*Text3, DefaultName);
    Label24->setText(platform::ProgramFolder::root());
    platform::letPendingEventsRun();
    SSPanel2->show();
    SSPanel2->raise();
    // The keyboard goes with the panel: left on a control the panel covers, a key or Tab would
    // reach what the user cannot see.
    Text3->setFocus();
    Label100->setText(shown(exportNotice(Label24->text())));
    Label101->setText("With the following name:");
    Label102->setText("Note: If File already exists it will be replaced with this file!");
    setStatusText("Export File in Excel/Spreadsheet Format");
}

void ToDo1::Drive1_Change()
{
    Label24->setText(withSeparator(Dir1->path()));
    if (!File1->setPath(Label24->text())) {
        platform::dialogs().message(
            {"Device Unavailable!  ", "Device Status", platform::Buttons::OKOnly, platform::Icon::Exclamation});
        const QSignalBlocker quiet(Drive1);    // the program's own choice is no change of drive
        std::ignore = Drive1->setDrive("c:");  // the program folder's drive is always there
        return;
    }
    bool opened = false;
    {
        const QSignalBlocker quiet(Dir1);  // the folder's change is handled just below
        opened = Dir1->setPath(Drive1->currentFolder());
    }
    if (!opened) {
        platform::dialogs().message({"Device/Drive is Unavailable!", "Device/Drive Error", platform::Buttons::OKOnly,
                                     platform::Icon::Critical});
        const QSignalBlocker quiet(Drive1);
        if (!Drive1->setDrive("C:")) std::ignore = Drive1->setDrive("c:");  // the same drive either way
        return;
    }
    Dir1_Change();
    File1->refresh();
    platform::letPendingEventsRun();
    File1->refresh();
    platform::letPendingEventsRun();
}

void ToDo1::Dir1_Change()
{
    Drive1->setDriveOf(Dir1->path());
    Label24->setText(withSeparator(Dir1->path()));
    if (!File1->setPath(Label24->text())) {
        platform::dialogs().message(
            {"Device Unavailable!  ", "Device Status", platform::Buttons::OKOnly, platform::Icon::Exclamation});
        const QSignalBlocker quiet(Drive1);    // the program's own choice is no change of drive
        std::ignore = Drive1->setDrive("c:");  // the program folder's drive is always there
        return;
    }
    platform::letPendingEventsRun();
    Label100->setText(shown(exportNotice(Label24->text())));
    platform::letPendingEventsRun();
}

void ToDo1::File1_Click()
{
    Label24->setText(File1->path());
    SSCommand4->setEnabled(true);
    platform::setBoxText(*Text3, rt::trim(File1->fileName()));
    platform::letPendingEventsRun();
}

void ToDo1::SSCommand3_Click()
{
    // The ending is read from the name as typed: blanks after ".xls" make it wrong.
    const QString typed = Text3->text();
    const QString name = rt::trim(typed);
    // The name is a file in the chosen folder: a folder part ("../up.xls", "/tmp/x.xls") would write
    // somewhere the user did not choose.
    const bool namesAFolder = name.contains(u'/') || name.contains(u'\\') || name == u"." || name == u"..";
    if (name.isEmpty() || namesAFolder || typed.right(4).remove(u' ').toUpper() != QLatin1String(".XLS")) {
        platform::dialogs().message(
            {"File Name is Missing or Incorrect", "Export Error", platform::Buttons::OKOnly, platform::Icon::Critical});
        return;
    }
    const QString target = platform::ProgramFolder::resolveIn(rt::trim(Label24->text()), name);
    VSGd1->commitEdit();
    // Written whole through a temporary file: a failure leaves any earlier export as it was.
    if (!VSGd1->saveTabText(target)) {
        platform::dialogs().message(
            {"Permission to create file Denied!\rFile may be in use by another program!\r"
             "Close other program and try exporting again",
             "Export Error", platform::Buttons::OKOnly, platform::Icon::Critical});
        return;
    }
    File1->refresh();
    platform::dialogs().message({"Export Completed to selected location!", "Export Function", platform::Buttons::OKOnly,
                                 platform::Icon::Information});
}

void ToDo1::SSCommand4_Click()
{
    SSPanel2->hide();
    setStatusText(windowTitle());
}
