#pragma once
// The mounted volumes a user can pick as drives, by their root folders. Tests install a double.

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

class Volumes {
public:
    virtual ~Volumes() = default;
    // The roots of the mounted volumes that hold the user's files, "/" first.
    virtual QStringList roots() const = 0;
};

Volumes& volumes();
// Replaces the service (null restores the production one); the previous one is handed back.
std::unique_ptr<Volumes> install(std::unique_ptr<Volumes> s);

// The root, among `roots`, of the volume that holds `path`: the longest root it lies under; "/" when
// none does.
QString volumeOf(const QString& path, const QStringList& roots);

}  // namespace platform
