#include "platform/program_folder.h"

#include "platform/file_faults.h"
#include "platform/save_temporaries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {
QString& currentRoot()
{
    static QString root;
    return root;
}
}  // namespace

QString ProgramFolder::defaultRoot()
{
    const QByteArray home = qgetenv("QUILLORY_HOME");
    if (!home.isEmpty()) return QDir(QString::fromLocal8Bit(home)).absolutePath();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data.isEmpty() ? QDir::homePath() + "/.local/share" : data).filePath("Quillory");
}

QString ProgramFolder::root()
{
    QString& root = currentRoot();
    if (root.isEmpty()) root = defaultRoot();
    // Made again if it went away; the look first is cheaper than a make that finds it there.
    if (!QFileInfo(root).isDir()) QDir().mkpath(root);
    return root;
}

void ProgramFolder::setRoot(const QString& folder) { currentRoot() = QDir(folder).absolutePath(); }

bool ProgramFolder::canWrite()
{
    const QString folder = root();
    if (FileFaults::strike(FileFaults::OpenForWriting)) return false;
    // A fresh name of the program's own temporary form, made new and never through a link: whatever
    // stands in the folder under any name, the check neither writes into it nor removes it.
    QByteArray probe;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        probe = QFile::encodeName(QDir(folder).filePath(newSaveTemporaryName(QStringLiteral("Quillory-write-check"))));
        fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST && errno != EINTR) return false;
    }
    if (fd < 0) return false;
    // A folder on a full disk or under a size limit takes the name but not the bytes, or not for good.
    static constexpr char Check[] = "check\r\n";
    ssize_t written = -1;
    if (!FileFaults::strike(FileFaults::Write)) {
        do written = ::write(fd, Check, sizeof Check - 1);
        while (written < 0 && errno == EINTR);
    }
    bool ok = written == ssize_t(sizeof Check - 1) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ::unlink(probe.constData());
    return ok;
}

QString ProgramFolder::path(const QString& bareName)
{
    // A file found under its exact name needs no more: the folder is there. Long runs ask for the
    // same year file at every date.
    const QString& folder = currentRoot();
    if (!folder.isEmpty() && !bareName.isEmpty() && !QDir::isAbsolutePath(bareName)) {
        // The root is a clean absolute path: joining it by hand gives what QDir::filePath gives.
        const QString exact = folder.endsWith(u'/') ? folder + bareName : folder + u'/' + bareName;
        if (QFileInfo::exists(exact)) return exact;
    }
    return resolveIn(root(), bareName);
}

QString ProgramFolder::resolveIn(const QString& folder, const QString& bareName)
{
    QDir dir(folder);
    // The exact spelling wins; otherwise any file whose name differs only in case is that file.
    if (QFileInfo::exists(dir.filePath(bareName))) return dir.filePath(bareName);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (name.compare(bareName, Qt::CaseInsensitive) == 0) return dir.filePath(name);
    return dir.filePath(bareName);
}

}  // namespace platform
