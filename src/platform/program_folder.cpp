#include "platform/program_folder.h"

#include "platform/quoted_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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
    const QString probe = QDir(root()).filePath(QLatin1String(WriteCheckFile));
    if (!writeLines(probe, {QByteArrayLiteral("check")})) return false;
    QFile::remove(probe);
    return true;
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
