/*
 * Lists the mounted volumes with a display name and a ready flag, putting the volume that holds
 * the program folder first. It also finds which listed volume a path lies on. The volume service
 * is built on first use and can be replaced through install.
 */
#include "platform/volumes.h"

#include "platform/program_folder.h"

#include <QDir>
#include <QStorageInfo>

namespace platform {

namespace {

class MountedVolumes : public Volumes {
public:
    QList<Volume> list() const override
    {
        QList<Volume> result;
        const QString programRoot = QStorageInfo(ProgramFolder::root()).rootPath();
        for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
            if (!info.isValid()) continue;
            Volume v;
            v.root = info.rootPath();
            // A display name that differs from the root shows both, as "Data  (/mnt/data)";
            // otherwise the root alone.
            v.name = info.displayName() == v.root ? v.root : info.displayName() + "  (" + v.root + ")";
            v.ready = info.isReady() && QDir(v.root).isReadable();
            // The program folder's volume goes to the front; the others keep the order Qt reports
            // them in.
            if (v.root == programRoot)
                result.prepend(v);
            else
                result.append(v);
        }
        return result;
    }
};

// Function-local static, created on the first call.
std::unique_ptr<Volumes>& installed()
{
    static std::unique_ptr<Volumes> current;
    return current;
}

}  // namespace

Volumes& volumes()
{
    if (!installed()) installed() = std::make_unique<MountedVolumes>();
    return *installed();
}

std::unique_ptr<Volumes> install(std::unique_ptr<Volumes> s)
{
    std::unique_ptr<Volumes> old = std::move(installed());
    installed() = std::move(s);
    return old;
}

// The longest listed root that equals the path or lies above it wins. For "/home/u/x" with roots
// "/" and "/home" the result is "/home". A path under no longer root gives "/".
QString volumeOf(const QString& path, const QList<Volume>& volumes)
{
    const QString clean = QDir::cleanPath(path);
    QString best = QStringLiteral("/");
    for (const Volume& volume : volumes) {
        const QString r = QDir::cleanPath(volume.root);
        // Appending '/' stops "/home" from matching "/homework"; a root that already ends in '/',
        // such as "/", is used as it is.
        const bool under = clean == r || clean.startsWith(r.endsWith(u'/') ? r : r + u'/');
        if (under && r.size() > best.size()) best = r;
    }
    return best;
}

}  // namespace platform
