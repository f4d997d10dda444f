#include "platform/volumes.h"

#include <QDir>
#include <QStorageInfo>

namespace platform {

namespace {

class SystemVolumes : public Volumes {
public:
    QStringList roots() const override
    {
        QStringList roots{QStringLiteral("/")};
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
            const QString root = volume.rootPath();
            if (!volume.isValid() || !volume.isReady() || roots.contains(root)) continue;
            // The system's own file systems are no place for a user's files; removable media under
            // /run/media are.
            const bool system =
                root.startsWith(QLatin1String("/proc")) || root.startsWith(QLatin1String("/sys"))
                || root.startsWith(QLatin1String("/dev"))
                || (root.startsWith(QLatin1String("/run")) && !root.startsWith(QLatin1String("/run/media/")));
            if (!system) roots << root;
        }
        return roots;
    }
};

std::unique_ptr<Volumes>& slot()
{
    static std::unique_ptr<Volumes> s;
    return s;
}

}  // namespace

Volumes& volumes()
{
    if (!slot()) slot() = std::make_unique<SystemVolumes>();
    return *slot();
}

std::unique_ptr<Volumes> install(std::unique_ptr<Volumes> s)
{
    std::unique_ptr<Volumes> old = std::move(slot());
    slot() = std::move(s);
    return old;
}

QString volumeOf(const QString& path, const QStringList& roots)
{
    const QString clean = QDir::cleanPath(path);
    QString best = QStringLiteral("/");
    for (const QString& root : roots) {
        const QString r = QDir::cleanPath(root);
        const bool under = clean == r || clean.startsWith(r.endsWith(u'/') ? r : r + u'/');
        if (under && r.size() > best.size()) best = r;
    }
    return best;
}

}  // namespace platform
