#pragma once
// The drives the backup window and the to-do export offer: the mounted volumes of this machine, the
// program folder's volume first. Tests install a list of their own (temporary folders, one of them not
// ready).

#include <QList>
#include <QString>

#include <memory>

namespace platform {

struct Volume {
    QString name;       // what the drive list shows
    QString root;       // the folder the volume is mounted on
    bool ready = true;  // false: no medium in it, or it cannot be read
};

class Volumes {
public:
    virtual ~Volumes() = default;
    virtual QList<Volume> list() const = 0;
};

Volumes& volumes();
// Replaces the service (null restores the production one); the previous one is handed back.
std::unique_ptr<Volumes> install(std::unique_ptr<Volumes> s);

// The root, among `volumes`, of the volume that holds `path`: the longest root it lies under; "/" when
// none does.
QString volumeOf(const QString& path, const QList<Volume>& volumes);

}  // namespace platform
