#pragma once
// The drives the backup window offers: the mounted volumes of this machine, the program folder's
// volume first. Tests install a list of their own (temporary folders, one of them not ready).

#include <QList>
#include <QString>

#include <memory>

namespace platform {

struct Volume {
    QString name;   // what the drive list shows
    QString root;   // the folder the volume is mounted on
    bool ready = true;  // false: no medium in it, or it cannot be read
};

class Volumes {
public:
    virtual ~Volumes() = default;
    virtual QList<Volume> list() const = 0;
};

Volumes& volumes();
std::unique_ptr<Volumes> install(std::unique_ptr<Volumes> s);

}  // namespace platform
